// Reading a class folder: the table of each pupil's answers, the answers file read
// back whatever an answer holds, and the notes bad input gets instead of a crash.

#include "answers_model.h"
#include "answers_text.h"
#include "class_fixture.h"
#include "platform/cp1251.h"
#include "platform/files.h"
#include "pupil_files/pupil_files.h"
#include "support/case_name.h"
#include "support/shown_text.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace lesson_answers;

namespace {

// The text of any cell for a role, the display text by default.
QString cell(const AnswersModel &model, int row, int column, int role = Qt::DisplayRole)
{
    return model.data(model.index(row, column), role).toString();
}

// The same, but found by task number through columnOf instead of by column index.
QString taskCell(const AnswersModel &model, int row, int task, int role = Qt::DisplayRole)
{
    return cell(model, row, model.columnOf(task), role);
}

}  // namespace

TEST(ClassTable, ShowsOneRowPerPupilWithTheLatestAnswerOfEveryRun)
{
    TempFolder temp;
    ClassFixture f;
    AnswersModel model;
    // The class fixture holds two pupil folders with lesson files and one without. Every task gets
    // a column because no offered list is set here.
    model.setAnswers(readClassFolder(f.folder, f.material));
    EXPECT_TRUE(model.answers().problem.isEmpty());
    ASSERT_EQ(model.rowCount(), 2);
    ASSERT_EQ(model.columnCount(), AnswersModel::kFirstTaskColumn + 33 + 1) << "every task and the score";
    EXPECT_EQ(model.headerData(model.columnOf(33), Qt::Horizontal).toString(), QStringLiteral("Задача 33"));

    // Both runs in one row: the latest answers file, the task file saved during it,
    // and the task file saved in the earlier run.
    const PupilRow &ana = model.answers().rows[0];
    EXPECT_EQ(cell(model, 0, AnswersModel::kPupilColumn), QStringLiteral("Ана Иванова"));
    // Ана's two answers files, the current one and a kept copy, count as two runs merged into one
    // row. The written column shows the latest time.
    EXPECT_EQ(ana.runs, 2);
    EXPECT_EQ(cell(model, 0, AnswersModel::kWrittenColumn), QStringLiteral("14.12.2026 10:20"));
    EXPECT_EQ(cell(model, 0, AnswersModel::kNotesColumn), QString());
    EXPECT_EQ(taskCell(model, 0, 1), QStringLiteral("(✓) 1. Стрелката на Пърс, за…"));
    // The tooltip gives the proposal with the option read, then the source file and its time. It
    // also notes that one more record exists for this task.
    EXPECT_EQ(taskCell(model, 0, 1, Qt::ToolTipRole),
              QStringLiteral(
                  "Предложено: вярно (избран отговор 1)\nQUARN_OTGOVORI.TXT, 14.12.2026 10:20 (и още един запис)"));
    EXPECT_EQ(taskCell(model, 0, 2), QStringLiteral("(✓) ") + ClassFixture::kAnaTask2)
        << "the right option's own words";
    EXPECT_EQ(ana.answer(2)->file, QStringLiteral("QUARN_02.TXT"));
    EXPECT_EQ(ana.answer(3)->text, ClassFixture::kAnaTask3);
    EXPECT_EQ(ana.answer(4)->text, ClassFixture::kAnaTask4);
    EXPECT_EQ(ana.answer(7)->text, ClassFixture::kAnaTask7);
    // The earlier run's answer follows the latest, with the time its kept file's name gives.
    ASSERT_EQ(ana.answers[0].size(), 2u);
    EXPECT_EQ(ana.answers[0][1].text, ClassFixture::kAnaTask1Earlier);
    EXPECT_EQ(ana.answers[0][1].file, QStringLiteral("QUARN_OTGOVORI.2026-12-13_0905.TXT"));
    EXPECT_EQ(formatTime(ana.answers[0][1].written), QStringLiteral("13.12.2026 09:05"));

    // A broken answers file is noted; the pupil's task file still shows.
    EXPECT_EQ(cell(model, 1, AnswersModel::kPupilColumn), QStringLiteral("Борис Петров"));
    // Борис Петров's answers file fails the heading check, so it adds a note and gives no answers.
    // His task 5 file is still read, and every other task shown here stays empty.
    EXPECT_EQ(cell(model, 1, AnswersModel::kNotesColumn),
              QStringLiteral("QUARN_OTGOVORI.TXT не е във вида, в който го пише урокът: първият ред не е "
                             "„Има въведен текст по следните задачи:“."));
    EXPECT_EQ(model.answers().rows[1].answer(5)->text, ClassFixture::kBorisTask5);
    for (int task : {1, 2, 3, 4, 6, 33}) {
        EXPECT_EQ(taskCell(model, 1, task), QString()) << task;
    }

    // A folder with none of the lesson's files is no pupil's: listed apart, with why.
    ASSERT_EQ(model.answers().others.size(), 1u);
    EXPECT_EQ(model.answers().others[0].pupil, QStringLiteral("Васил Стоянов"));
    EXPECT_EQ(model.answers().others[0].notes, QStringList{QStringLiteral("Няма файлове от урока.")});
}

TEST(ClassTable, TheLessonIdentifierNamesTheFilesRead)
{
    TempFolder temp;
    ClassFixture f;
    // Only the identifier differs from the fixture's material, yet no folder yields a row. This
    // shows that file names are matched by the identifier, and all three folders land in others
    // with the same note.
    LessonMaterial other = f.material;
    other.identifier = QStringLiteral("OTHER");
    const ClassAnswers read = readClassFolder(f.folder, other);
    EXPECT_TRUE(read.rows.empty());
    EXPECT_EQ(read.problem, QStringLiteral("В папката „%1“ няма папки на ученици.").arg(f.folder));
    ASSERT_EQ(read.others.size(), 3u);
    for (const PupilRow &row : read.others) {
        EXPECT_EQ(row.notes, QStringList{QStringLiteral("Няма файлове от урока.")}) << row.pupil.toStdString();
    }
}

TEST(ClassTable, TheTeachersOwnFoldersAreSetApart)
{
    TempFolder temp;
    ClassFixture f;
    // Each of these folders gets a valid answers file, so only the choices, not missing files, can
    // set them apart.
    for (const char *name : {"root", "учител", "Петър"}) {
        QDir(f.folder).mkpath(QString::fromUtf8(name));
        ClassFixture::writeAnswers(f.path(QString::fromUtf8(name)), {{1, QStringLiteral("проба")}});
    }
    ReadingChoices choices;
    choices.ownLogins = QStringList{QStringLiteral("root"), QStringLiteral("учител")};
    choices.notPupils = QStringList{QStringLiteral("Петър")};
    const ClassAnswers read = readClassFolder(f.folder, f.material, choices);
    QStringList pupils;
    for (const PupilRow &row : read.rows)
        pupils << row.pupil;
    EXPECT_EQ(pupils, (QStringList{QStringLiteral("Ана Иванова"), QStringLiteral("Борис Петров")}));
    std::map<QString, QString> others;
    for (const PupilRow &row : read.others)
        others[row.pupil] = row.notes.join(QLatin1Char(' '));
    // Own logins and folders the teacher excludes get different notes. Neither kind becomes a row,
    // even though each holds answers.
    EXPECT_EQ(others, (std::map<QString, QString>{
                          {QStringLiteral("root"), QStringLiteral("Папката на потребителя, който чете отговорите.")},
                          {QStringLiteral("учител"), QStringLiteral("Папката на потребителя, който чете отговорите.")},
                          {QStringLiteral("Петър"), QStringLiteral("Изключена от учителя: не е папка на ученик.")},
                          {QStringLiteral("Васил Стоянов"), QStringLiteral("Няма файлове от урока.")}}));
    // The running user's login, looked up by uid, and "root" are both among runningUsersLogins.
    EXPECT_TRUE(runningUsersLogins().contains(loginOf(::getuid())));
    EXPECT_TRUE(runningUsersLogins().contains(QStringLiteral("root")));
}

namespace {

// Each flag changes one thing about how a kept copy of the answers file and a task file are timed
// against the current answers file.
struct MergeCase {
    const char *name;
    bool keptFileTouchedLater;  // the kept file's own time is later than the current file's
    bool clockBehind;           // the current file's time is before the time the kept file's name gives
    bool sameMinute;            // the kept file's name gives the current file's minute
    bool taskFileTies;          // a task file with the current file's time, other words
};

void PrintTo(const MergeCase &c, std::ostream *os) { *os << c.name; }

class RunsMerged : public ::testing::TestWithParam<MergeCase> {};

}  // namespace

// The current answers file is the latest run's, whatever the kept copies' own times or
// a name giving the same minute; of two answers of a run written at once, the answers file's.
TEST_P(RunsMerged, TheCurrentFilesAnswerComesFirst)
{
    TempFolder temp;
    const LessonMaterial material = materialOf(content::loadLesson());
    QDir().mkpath(QStringLiteral("клас/Ана"));
    const QString ana = temp.path(QStringLiteral("клас/Ана"));
    // current is the current answers file's modification time. keptAt, the time written into the
    // kept copy's name, is either the same minute, an hour later (clockBehind) or an hour earlier.
    const QDateTime current{QDate(2026, 12, 14), QTime(10, 20)};
    const QDateTime keptAt = GetParam().sameMinute ? current : current.addSecs(GetParam().clockBehind ? 3600 : -3600);
    // The kept copy is named QUARN_OTGOVORI.<yyyy-MM-dd_HHmm>.TXT and answers task 1 with
    // "по-ранен"; the current file answers it with "последен".
    platform::writeTextFile(
        ana + QStringLiteral("/QUARN_OTGOVORI.") + keptAt.toString(QStringLiteral("yyyy-MM-dd_HHmm")) +
            QStringLiteral(".TXT"),
        {tasks_window::answersHeading(), tasks_window::answersTaskLine(1), QStringLiteral("по-ранен")});
    ClassFixture::writeAnswers(ana, {{1, QStringLiteral("последен")}});
    setModified(ana + QStringLiteral("/QUARN_OTGOVORI.TXT"), current);
    if (GetParam().keptFileTouchedLater) {
        // The "QUARN_OTGOVORI.2*" pattern matches only kept copies, whose names carry a year after
        // the dot. The copies are moved two hours past current, so their own times would put them
        // last.
        for (const QString &name : QDir(ana).entryList({QStringLiteral("QUARN_OTGOVORI.2*")}))
            setModified(ana + QLatin1Char('/') + name, current.addSecs(7200));
    }
    // A task file with exactly the current file's time adds a third answer to task 1. It must
    // still come after the answers file's.
    if (GetParam().taskFileTies) {
        platform::writeText(ana + QStringLiteral("/QUARN_01.TXT"), QStringLiteral("записан в задачата"));
        setModified(ana + QStringLiteral("/QUARN_01.TXT"), current);
    }
    const ClassAnswers read = readClassFolder(QStringLiteral("клас"), material);
    ASSERT_EQ(read.rows.size(), 1u);
    const std::vector<Answer> &task1 = read.rows[0].answers[0];
    // With every flag, "последен" comes first and "по-ранен" last. The count of runs stays 2,
    // because a task file alone adds none.
    ASSERT_EQ(task1.size(), GetParam().taskFileTies ? 3u : 2u);
    EXPECT_EQ(task1[0].text, QStringLiteral("последен"));
    EXPECT_EQ(task1.back().text, QStringLiteral("по-ранен"));
    EXPECT_EQ(read.rows[0].runs, 2);
}

INSTANTIATE_TEST_SUITE_P(LessonAnswers, RunsMerged,
                         ::testing::Values(MergeCase{"KeptFileOlder", false, false, false, false},
                                           MergeCase{"KeptFileCopiedLater", true, false, false, false},
                                           MergeCase{"KeptInTheSameMinute", false, false, true, false},
                                           MergeCase{"TaskFileAtTheSameTime", false, false, false, true},
                                           MergeCase{"ClockOfTheLatestRunBehind", false, true, false, false}),
                         CaseName());

// ---- The answers file read back, whatever the answers hold ----

namespace {

struct RoundTripCase {
    const char *name;
    std::map<int, const char *> answers;
};

void PrintTo(const RoundTripCase &c, std::ostream *os) { *os << c.name; }

class AnswersFileReadBack : public ::testing::TestWithParam<RoundTripCase> {};

// What the lesson writes, as the reader gets it: decoded, line breaks as "\n".
QString writtenByTheLesson(const std::map<int, QString> &answers)
{
    // Puts each answer into a freshly loaded lesson and writes the file through the lesson's own
    // answersFileLines. It then reads the bytes back as Windows-1251 and passes them through
    // asShown.
    content::Lesson lesson = content::loadLesson();
    for (const auto &[task, answer] : answers)
        lesson.AnswerList.set(task, answer);
    const QString name = QStringLiteral("answers.txt");
    platform::writeTextFile(name, tasks_window::answersFileLines(lesson));
    QFile file(name);
    file.open(QIODevice::ReadOnly);
    return asShown(platform::fromCp1251(file.readAll()));
}

}  // namespace

TEST_P(AnswersFileReadBack, GivesEachTaskItsWholeAnswer)
{
    TempFolder temp;
    std::map<int, QString> answers;
    for (const auto &[task, answer] : GetParam().answers)
        answers[task] = QString::fromUtf8(answer);
    // The reader is told the lesson has 33 tasks. It must return exactly the map that was written
    // and report no problem.
    const AnswersText read = readAnswersText(writtenByTheLesson(answers), 33);
    EXPECT_EQ(read.problem, QString());
    EXPECT_EQ(read.answers, answers);
}

// Several answers contain lines shaped like task headings, for an earlier task, the next one, a
// much later one, their own task, or none of the lesson's tasks ("Задача  34", "07", "0", or three
// spaces). The reader must keep each inside its answer rather than start a new task there.
INSTANTIATE_TEST_SUITE_P(
    LessonAnswers, AnswersFileReadBack,
    ::testing::Values(
        RoundTripCase{"SeveralTasks", {{1, "Стрелката на Пърс"}, {2, "16 функции"}, {33, "последната задача"}}},
        RoundTripCase{"AnswerOfSeveralLines", {{4, "първи ред\nвтори ред\n\nчетвърти ред"}, {5, "пета задача"}}},
        RoundTripCase{"AnswerEndingInLineBreaks", {{4, "четири\n\n"}, {9, "\nдевет"}}},
        RoundTripCase{"AnswerHoldingAnEarlierTasksLine",
                      {{3, "виж по-долу\nЗадача  2\nи така нататък"}, {5, "пета задача"}}},
        RoundTripCase{"AnswerStartingWithTheNextTasksLine", {{3, "Задача  4\nxy"}, {6, "шеста задача"}}},
        RoundTripCase{"AnswerHoldingAFarLaterTasksLine",
                      {{1, "виж долу\nЗадача  30\nпродължение"}, {2, "втора задача"}, {5, "пета задача"}}},
        RoundTripCase{"AnswerHoldingItsOwnTaskLine", {{32, "предпоследна"}, {33, "последна\nЗадача  33"}}},
        RoundTripCase{"TaskLinesNoTaskOfTheLessonHas", {{2, "Задача  34\nЗадача  07\nЗадача  0\nЗадача   3\nкрай"}}},
        RoundTripCase{"ANearlyEmptyAnswer", {{6, "   .  "}, {7, "x  y  z"}}},
        RoundTripCase{"OneCharacterAnswers", {{3, "1"}, {4, " 2 "}}}),
    CaseName());

namespace {

struct LayoutCase {
    const char *name;
    const char *text;
    const char *problem;  // what the note says; empty when the text is in the layout
};

void PrintTo(const LayoutCase &c, std::ostream *os) { *os << c.name; }

class AnswersFileLayout : public ::testing::TestWithParam<LayoutCase> {};

}  // namespace

// Every case except HeadingOnly is refused. Refused text gives no answers at all, not the part
// read before the fault, and a lone heading gives no answers with no problem.
TEST_P(AnswersFileLayout, IsRefusedWithItsReasonAndGivesNoAnswers)
{
    const AnswersText read = readAnswersText(QString::fromUtf8(GetParam().text), 33);
    EXPECT_EQ(read.problem, QString::fromUtf8(GetParam().problem));
    EXPECT_TRUE(read.answers.empty());
}

// The heading must be the first line, and a "Задача  N" line for a task from 1 to 33 must follow
// it directly. Each such line needs a non-empty answer line after it.
INSTANTIATE_TEST_SUITE_P(
    LessonAnswers, AnswersFileLayout,
    ::testing::Values(
        LayoutCase{"HeadingOnly", "Има въведен текст по следните задачи:\n", ""},
        LayoutCase{"Empty", "", "първият ред не е „Има въведен текст по следните задачи:“"},
        LayoutCase{"NoHeading", "Задача  1\nотговор\n", "първият ред не е „Има въведен текст по следните задачи:“"},
        LayoutCase{"TextBeforeTheFirstTask", "Има въведен текст по следните задачи:\nотговор\nЗадача  1\nотговор\n",
                   "след заглавието няма ред „Задача  N“ със задача от урока"},
        LayoutCase{"FirstTaskBeyondTheLesson", "Има въведен текст по следните задачи:\nЗадача  34\nотговор\n",
                   "след заглавието няма ред „Задача  N“ със задача от урока"},
        LayoutCase{"TaskLineWithoutAnAnswer", "Има въведен текст по следните задачи:\nЗадача  1\n",
                   "след някой ред „Задача  N“ няма отговор"},
        LayoutCase{"EmptyAnswerLine", "Има въведен текст по следните задачи:\nЗадача  1\n\n",
                   "след някой ред „Задача  N“ няма отговор"}),
    CaseName());

// ---- Bad input in a pupil's folder: a note on the row, never a crash ----

namespace {

struct BadInputCase {
    const char *name;
    // make writes the bad files into the empty pupil folder. note must appear within the row's
    // joined notes.
    void (*make)(const QString &folder);
    const char *note;
    const char *task1;  // what task 1 still shows; nullptr for nothing
};

void PrintTo(const BadInputCase &c, std::ostream *os) { *os << c.name; }

class BadInput : public ::testing::TestWithParam<BadInputCase> {};

// Writes raw bytes without encoding. If the file cannot be opened it writes nothing and says
// nothing.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Encodes as Windows-1251 and turns each "\n" into CR LF, so each added line costs two bytes of
// line end.
QByteArray answersBytes(const QString &text) { return platform::toCp1251(text).replace("\n", "\r\n"); }

// The heading line a valid answers file starts with, as the layout cases require.
const char *const kHeading = "Има въведен текст по следните задачи:\n";

}  // namespace

TEST_P(BadInput, IsNotedOnThePupilsRow)
{
    TempFolder temp;
    const LessonMaterial material = materialOf(content::loadLesson());
    QDir().mkpath(QStringLiteral("клас/ученик"));
    // Each case fills the single folder "клас/ученик". However bad its files, the folder must give
    // one row carrying the note.
    GetParam().make(QDir::current().filePath(QStringLiteral("клас/ученик")));
    const ClassAnswers read = readClassFolder(QStringLiteral("клас"), material);
    ASSERT_EQ(read.rows.size(), 1u);
    const PupilRow &row = read.rows[0];
    EXPECT_TRUE(row.notes.join(QLatin1Char('\n')).contains(QString::fromUtf8(GetParam().note)))
        << row.notes.join(QLatin1Char('\n')).toStdString();
    if (GetParam().task1 == nullptr) {
        EXPECT_EQ(row.answer(1), nullptr);
    } else {
        ASSERT_NE(row.answer(1), nullptr);
        EXPECT_EQ(row.answer(1)->text, QString::fromUtf8(GetParam().task1));
    }
}

INSTANTIATE_TEST_SUITE_P(
    LessonAnswers, BadInput,
    ::testing::Values(
        BadInputCase{"HugeFile",
                     [](const QString &f) {
                         // 3 × kReadLimit filler bytes follow 76 bytes of heading and task lines.
                         // With kReadLimit at 1 MiB that makes the 3145804 the note reports, and
                         // task 1's answer, read from the start of the file, still shows.
                         writeBytes(f + QStringLiteral("/QUARN_OTGOVORI.TXT"),
                                    answersBytes(QString::fromUtf8(kHeading) +
                                                 QStringLiteral("Задача  1\nпърви отговор\nЗадача  2\n")) +
                                        QByteArray(3 * kReadLimit, '\xE0'));
                     },
                     "QUARN_OTGOVORI.TXT е над 1 MiB (3145804 байта); прочетено е само началото му.", "първи отговор"},
        BadInputCase{"ByteWithoutACharacter",
                     [](const QString &f) {
                         // Byte 0x98 maps to no character in Windows-1251. Task 1 still shows its
                         // answer with a replacement character in that byte's place.
                         writeBytes(f + QStringLiteral("/QUARN_OTGOVORI.TXT"),
                                    answersBytes(QString::fromUtf8(kHeading) + QStringLiteral("Задача  1\nотговор ")) +
                                        "\x98 \r\n");
                     },
                     "QUARN_OTGOVORI.TXT съдържа байта 0x98, който няма знак в Windows-1251", "отговор � "},
        BadInputCase{"NotInTheLessonsLayout",
                     [](const QString &f) {
                         platform::writeText(f + QStringLiteral("/QUARN_OTGOVORI.TXT"),
                                             QStringLiteral("Отговори:\n1. да\n"));
                     },
                     "QUARN_OTGOVORI.TXT не е във вида, в който го пише урокът: първият ред не е", nullptr},
        BadInputCase{"NotText",
                     [](const QString &f) {
                         // A lower-case file name is still recognised as the answers file. The
                         // explicit length 11 keeps the embedded zero bytes that a C string would
                         // cut off.
                         writeBytes(f + QStringLiteral("/quarn_otgovori.txt"),
                                    QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11));
                     },
                     "quarn_otgovori.txt не е текстов файл.", nullptr},
        BadInputCase{"CutShort",
                     [](const QString &f) {
                         // The file ends without a final line break, so the note warns it may be
                         // incomplete, yet the partial answer is still shown.
                         writeBytes(f + QStringLiteral("/QUARN_OTGOVORI.TXT"),
                                    answersBytes(QString::fromUtf8(kHeading) + QStringLiteral("Задача  1\nнедовърш")));
                     },
                     "QUARN_OTGOVORI.TXT не завършва с нов ред: може да е непълен.", "недовърш"},
        BadInputCase{"TaskFileWithoutATask",
                     [](const QString &f) {
                         platform::writeText(f + QStringLiteral("/QUARN_00.TXT"),
                                             tasks_window::taskFileText(1, {}, QStringLiteral("нещо"), {}));
                     },
                     "QUARN_00.TXT: отговор, записан без избрана задача.", nullptr},
        BadInputCase{"TaskFileBeyondTheLesson",
                     [](const QString &f) {
                         platform::writeText(f + QStringLiteral("/QUARN_45.TXT"), QStringLiteral("отговор"));
                     },
                     "QUARN_45.TXT: в урока няма задача 45.", nullptr},
        BadInputCase{"TaskFileHoldingTheSolution",
                     [](const QString &f) {
                         // Gathers the lines of Uslowie_L[1], from the index held in
                         // Redowe_L[2].at(1) to its end, each after a "\n". It writes them as task
                         // 3's solution part of the file, which the reader must recognise and
                         // refuse as an answer.
                         const content::Lesson lesson = content::loadLesson();
                         QString solution;
                         for (int r = lesson.Redowe_L[2].at(1).toInt(); r < lesson.Uslowie_L[1].count(); ++r)
                             solution += QStringLiteral("\n") + lesson.Uslowie_L[1].at(r);
                         platform::writeText(f + QStringLiteral("/QUARN_01.TXT"),
                                             tasks_window::taskFileText(3, {}, {}, solution));
                     },
                     "QUARN_01.TXT: записано е решението на автора, не отговор.", nullptr},
        BadInputCase{"TaskFileWithoutTheAnswersHeading",
                     [](const QString &f) {
                         platform::writeText(f + QStringLiteral("/QUARN_01.TXT"),
                                             QStringLiteral("Условие на задачата:\nкоя е функцията"));
                     },
                     "QUARN_01.TXT не е във вида, в който го пише урокът.", nullptr}),
    CaseName());

TEST(ClassFolder, ThatIsEmptyOrMissingIsSaidAndHasNoRows)
{
    TempFolder temp;
    const LessonMaterial material = materialOf(content::loadLesson());
    // The folder holds only a hidden trash folder, which counts as no pupil folder. A missing
    // folder gets a different problem text, and neither gives rows.
    QDir().mkpath(QStringLiteral("празен/.Trash-1000"));
    ClassAnswers read = readClassFolder(QStringLiteral("празен"), material);
    EXPECT_EQ(read.problem, QStringLiteral("В папката „празен“ няма папки на ученици."));
    EXPECT_TRUE(read.rows.empty());

    read = readClassFolder(QStringLiteral("няма-я"), material);
    EXPECT_EQ(read.problem, QStringLiteral("Папката „няма-я“ не съществува."));
    EXPECT_TRUE(read.rows.empty());
}

// Pupils may make entries in a shared class folder, so a folder reached through a link
// there is never read: it would show someone else's answers under a name a pupil chose.
TEST(ClassFolder, LinksAreNotedAndNeverFollowed)
{
    TempFolder temp;
    const LessonMaterial material = materialOf(content::loadLesson());
    QDir().mkpath(QStringLiteral("клас/Ана"));
    QDir().mkpath(QStringLiteral("другаде/Борис"));
    ClassFixture::writeAnswers(temp.path(QStringLiteral("клас/Ана")), {{1, QStringLiteral("отговор на Ана")}});
    ClassFixture::writeAnswers(temp.path(QStringLiteral("другаде/Борис")), {{2, QStringLiteral("отговор на Борис")}});
    // Борис is a link to a folder outside the class. цикъл leads back to the class, пак Ана is a
    // relative link to Ана, and сам points at itself. A link inside Ана's folder leads back to the
    // class.
    ASSERT_TRUE(QFile::link(temp.path(QStringLiteral("другаде/Борис")), temp.path(QStringLiteral("клас/Борис"))));
    ASSERT_TRUE(QFile::link(temp.path(QStringLiteral("клас")), temp.path(QStringLiteral("клас/цикъл"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("Ана"), temp.path(QStringLiteral("клас/пак Ана"))));
    ASSERT_TRUE(QFile::link(temp.path(QStringLiteral("клас/сам")), temp.path(QStringLiteral("клас/сам"))));
    ASSERT_TRUE(QFile::link(temp.path(QStringLiteral("клас")), temp.path(QStringLiteral("клас/Ана/обратно"))));

    const ClassAnswers read = readClassFolder(QStringLiteral("клас"), material);
    std::map<QString, QString> notes;
    for (const PupilRow &row : read.rows)
        notes[row.pupil] = row.notes.join(QLatin1Char(' '));
    // Every link gets a row with a note saying why it was not read. The link inside Ана's folder
    // adds nothing to her notes.
    EXPECT_EQ(notes,
              (std::map<QString, QString>{
                  {QStringLiteral("Ана"), QString()},
                  {QStringLiteral("Борис"), QStringLiteral("Папката е връзка към „%1“ и не е прочетена: папка на "
                                                           "ученик се чете само когато не е връзка.")
                                                .arg(temp.path(QStringLiteral("другаде/Борис")))},
                  {QStringLiteral("пак Ана"), QStringLiteral("Същата папка като „Ана“.")},
                  {QStringLiteral("сам"), QStringLiteral("Връзката не води до папка.")},
                  {QStringLiteral("цикъл"), QStringLiteral("Връзката води към самата папка на класа.")}}));
    ASSERT_EQ(read.rows.size(), 5u);
    ASSERT_NE(read.rows[0].answer(1), nullptr);
    EXPECT_EQ(read.rows[0].answer(1)->text, QStringLiteral("отговор на Ана"));
    // Борис's row has no task 2 answer, although the folder behind the link holds one, so the link
    // was not followed.
    EXPECT_EQ(read.rows[1].answer(2), nullptr);
}

TEST(ClassFolder, AnswersFilesOfBothLessonKindsAreTwoRunsOfOneRow)
{
    TempFolder temp;
    const LessonMaterial material = materialOf(content::loadLesson());
    QDir().mkpath(QStringLiteral("клас/Ана"));
    ClassFixture::writeAnswers(temp.path(QStringLiteral("клас/Ана")),
                               {{1, QStringLiteral("отговор в урок без шифър")}});
    // A second answers file with the _K suffix answers task 2. Its modification time is set later
    // than the plain file's, so the two files count as two runs of one pupil.
    platform::writeTextFile(
        temp.path(QStringLiteral("клас/Ана/QUARN_OTGOVORI_K.TXT")),
        {tasks_window::answersHeading(), tasks_window::answersTaskLine(2), QStringLiteral("отговор в урок с шифър")});
    setModified(temp.path(QStringLiteral("клас/Ана/QUARN_OTGOVORI.TXT")), kEarlierRun);
    setModified(temp.path(QStringLiteral("клас/Ана/QUARN_OTGOVORI_K.TXT")), kLatestRun);
    const ClassAnswers read = readClassFolder(QStringLiteral("клас"), material);
    ASSERT_EQ(read.rows.size(), 1u);
    EXPECT_EQ(read.rows[0].name(), QStringLiteral("Ана"));
    EXPECT_EQ(read.rows[0].runs, 2);
    ASSERT_NE(read.rows[0].answer(2), nullptr);
    // Task 2 comes from the _K file and task 1 from the plain one. The row's name() is the folder
    // name.
    EXPECT_EQ(read.rows[0].answer(2)->file, QStringLiteral("QUARN_OTGOVORI_K.TXT"));
    ASSERT_NE(read.rows[0].answer(1), nullptr);
    EXPECT_EQ(read.rows[0].answer(1)->text, QStringLiteral("отговор в урок без шифър"));
}

TEST(ClassFolder, APupilsFolderOpenedByItselfIsItsOwnRow)
{
    TempFolder temp;
    ClassFixture f;
    // Opening a single pupil's folder instead of the class gives one row named after that folder,
    // holding that pupil's answers.
    const ClassAnswers read = readClassFolder(f.path(QStringLiteral("Борис Петров")), f.material);
    ASSERT_EQ(read.rows.size(), 1u);
    EXPECT_EQ(read.rows[0].pupil, QStringLiteral("Борис Петров"));
    ASSERT_NE(read.rows[0].answer(5), nullptr);
    EXPECT_EQ(read.rows[0].answer(5)->text, ClassFixture::kBorisTask5);
}
