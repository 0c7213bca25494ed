// What reaches the teacher: task files, the chooser that finds tasks, and
// "Допълнително".

#include "messages/messages.h"
#include "platform/cp1251.h"
#include "pupil_files/pupil_files.h"
#include "support/accessibility_on.h"
#include "support/blocked_file.h"
#include "support/case_name.h"
#include "support/file_size_limit.h"
#include "support/find_control.h"
#include "support/temp_folder.h"
#include "task_fixture.h"
#include "tasks_window/urok_n.h"
#include "toolkit/announce.h"
#include "toolkit/menus.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tasks_window;

namespace {

QByteArray fileBytes(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The shipped lesson with every switch on but 25 and 31, offering its first
// `offered` tasks, shown in the tasks window.
class FilesFixture : public TaskFixture {
public:
    explicit FilesFixture(int offered = 33, const std::vector<SwitchValue> &switches = {})
        : TaskFixture({.switches = switches, .offered = offered, .shortTasks = false})
    {
    }
    // Chooses a task as the pupil would, agreeing to leave the one on show.
    void choose(int task)
    {
        boxes->queueAnswer(QMessageBox::Yes);
        session.chooseTaskRow(task - 1);
    }
    // The statement box as the lesson stored it: each row after a line break.
    QString statementOf(int task) const
    {
        QString text;
        const int first = lesson.Redowe_L[1].at(task).toInt();
        const int solution = lesson.Redowe_L[2].at(task).toInt();
        for (int r = first; r < solution; ++r)
            text += QStringLiteral("\r\n") + lesson.Uslowie_L[task].at(r);
        return text;
    }
    template <class T>
    T *control(const char *name) const
    {
        return findControl<T>(*window, QString::fromUtf8(name));
    }
    QPlainTextEdit *answerBox() const { return control<QPlainTextEdit>("Text_Un(0)"); }
    QAction *saveEntry(int mode) const
    {
        return control<QAction>(QStringLiteral("mnu_ZapReshen(%1)").arg(mode).toUtf8());
    }
};

struct SaveCase {
    const char *name;
    int task;  // 0: no task chosen
    int mode;
    const char *answer;
    const char *file;
};

void PrintTo(const SaveCase &c, std::ostream *os) { *os << c.name; }

class TaskFiles : public ::testing::TestWithParam<SaveCase> {};

class FailedTaskSave : public ::testing::TestWithParam<WriteFailureCase> {};

}  // namespace

TEST_P(TaskFiles, HoldExactlyWhatTheEntrySaves)
{
    const SaveCase &c = GetParam();
    FilesFixture f;
    if (c.task > 0)
        f.choose(c.task);
    f.answerBox()->setPlainText(QString::fromUtf8(c.answer));
    f.saveEntry(c.mode)->trigger();
    EXPECT_EQ(f.session.taskFileName(), QString::fromUtf8(c.file));
    const QString answer = QString::fromUtf8(c.answer).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QString expected;
    if (c.mode == 1) {
        expected = QStringLiteral("Условие на задачата:\r\n") + (c.task > 0 ? f.statementOf(c.task) : QString()) +
                   QStringLiteral("Представено решение:\r\n") + answer;
    } else if (c.mode == 2) {
        expected = answer;
    }
    EXPECT_EQ(fileBytes(QString::fromUtf8(c.file)), platform::toCp1251(expected));
    EXPECT_TRUE(f.boxes->shown().size() <= 1u) << "no message beyond the question to leave task 1";
}

INSTANTIATE_TEST_SUITE_P(
    TasksWindow, TaskFiles,
    ::testing::Values(SaveCase{"StatementAndAnswerOfTaskOne", 1, 1, "отговор", "QUARN_01.TXT"},
                      SaveCase{"StatementAndAnswerOfTaskSeven", 7, 1, "ред 1\nред 2", "QUARN_07.TXT"},
                      SaveCase{"AnswerOfTaskTwelve", 12, 2, "x ИЛИ y", "QUARN_12.TXT"},
                      SaveCase{"TaskNineHasALeadingZero", 9, 2, "девет", "QUARN_09.TXT"},
                      SaveCase{"TaskTenHasNone", 10, 2, "десет", "QUARN_10.TXT"},
                      SaveCase{"EmptyAnswerGivesAnEmptyFile", 7, 2, "", "QUARN_07.TXT"},
                      SaveCase{"SolutionBeforeTheTaskClosesIsEmpty", 12, 3, "нещо", "QUARN_12.TXT"},
                      SaveCase{"NoTaskChosen", 0, 1, "само отговор", "QUARN_00.TXT"}),
    CaseName());

TEST(TaskFilesMore, TheSolutionOrItsNoAccessTextIsSavedOnceTheTaskCloses)
{
    for (const int solutions : {1, 0}) {
        FilesFixture f(33, {{content::Switch::LaterSolutions, solutions}});
        f.choose(2);
        f.session.CloseTask();
        f.window->mnu_ZapReshen_Click(3);
        const QByteArray saved = fileBytes(QStringLiteral("QUARN_02.TXT"));
        if (solutions == 1) {
            EXPECT_TRUE(saved.startsWith(platform::toCp1251(QStringLiteral("\r\n       Верният отговор е:="))));
            EXPECT_FALSE(saved.endsWith("\r\n"));
        } else {
            EXPECT_EQ(saved, platform::toCp1251(QStringLiteral("Нямате достъп за раглеждане на решението!")));
        }
    }
}

TEST_P(FailedTaskSave, SaysWhyAndChangesNothing)
{
    FilesFixture f(33, {{content::Switch::TaskList, 0}});
    f.window->applySwitches(f.lesson);  // as the lesson's start-up does: switch 1 off locks the task list
    f.window->openFromLesson();
    f.choose(7);
    f.answerBox()->setPlainText(QStringLiteral("моят отговор"));
    const double remaining = f.session.remainingTime();
    BlockedFile blocked(GetParam().how, QStringLiteral("QUARN_07.TXT"));
    f.control<QTimer>("Timer_n")->start();
    f.saveEntry(2)->trigger();
    ASSERT_EQ(f.boxes->shown().size(), 2u);
    const toolkit::MessageBoxRequest &shown = f.boxes->shown()[1];
    EXPECT_EQ(shown.title, messages::kTitle);
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
    EXPECT_TRUE(shown.text.contains(QStringLiteral("„QUARN_07.TXT“"))) << shown.text.toStdString();
    if (GetParam().how == WriteFailure::FileSizeLimit) {
        EXPECT_THAT(shown.text.toStdString(), ::testing::HasSubstr(std::strerror(EFBIG)));
    }
    EXPECT_TRUE(blocked.leftAsItWas());
    EXPECT_EQ(f.answerBox()->toPlainText(), QStringLiteral("моят отговор"));
    EXPECT_EQ(f.session.remainingTime(), remaining);
    EXPECT_TRUE(f.control<QTimer>("Timer_n")->isActive());
    EXPECT_FALSE(f.control<QListWidget>("List_Un(1)")->isEnabled()) << "only a written file frees the task list";

    blocked.unblock();
    f.saveEntry(2)->trigger();
    EXPECT_EQ(fileBytes(QStringLiteral("QUARN_07.TXT")), platform::toCp1251(QStringLiteral("моят отговор")));
    EXPECT_TRUE(f.control<QListWidget>("List_Un(1)")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(TasksWindow, FailedTaskSave, ::testing::ValuesIn(kWriteFailures), CaseName());

TEST(TaskFilesMore, ALinkAsTheTargetIsRefusedWithItsReasonAndWhatItPointsToIsUntouched)
{
    FilesFixture f;
    f.choose(7);
    const QString secret = f.folder.path(QStringLiteral("private.txt"));
    f.folder.write(QStringLiteral("private.txt"), "private notes");
    ASSERT_EQ(::chmod(QFile::encodeName(secret).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(secret, QStringLiteral("QUARN_07.TXT")));
    f.answerBox()->setPlainText(QStringLiteral("отговор"));
    f.saveEntry(2)->trigger();
    ASSERT_EQ(f.boxes->shown().size(), 1u);
    EXPECT_TRUE(f.boxes->shown()[0].text.contains(QStringLiteral("връзка"))) << f.boxes->shown()[0].text.toStdString();
    EXPECT_EQ(fileBytes(secret), QByteArray("private notes"));
    EXPECT_TRUE(QFileInfo(QStringLiteral("QUARN_07.TXT")).isSymLink());
}

// A second run of the lesson in the same folder writes no task file over the first one's.
TEST(TaskFilesMore, AReadOnlyRunSaysWhyAndWritesNothing)
{
    FilesFixture f;
    f.session.setReadOnly(true);
    f.window->applyReadOnly();
    EXPECT_TRUE(f.window->windowTitle().endsWith(QStringLiteral("(само за четене)")));
    f.choose(7);
    f.answerBox()->setPlainText(QStringLiteral("отговор"));
    f.saveEntry(2)->trigger();
    ASSERT_EQ(f.boxes->shown().size(), 1u);
    EXPECT_EQ(f.boxes->shown()[0].text, messages::taskFileReadOnly(QStringLiteral("QUARN_07.TXT")).text);
    f.choose(8);  // stores task 7's answer, which would refresh the answers file
    EXPECT_EQ(f.lesson.AnswerList.at(7), QStringLiteral("отговор"));
    EXPECT_TRUE(f.session.writeAnswersFile().ok);
    EXPECT_TRUE(QDir().entryList(QDir::Files).isEmpty()) << QDir().entryList(QDir::Files).join(u' ').toStdString();
}

TEST(Chooser, ListsEveryOfferedTaskByLevelAndKindAndPicksByTheLastTwoCharacters)
{
    FilesFixture f(15, {{content::Switch::DifficultyWarning, 1}});
    f.window->openFromLesson();
    f.window->mnu_Tip_Wid_Click();
    Urok_Glos &chooser = *f.window->chooser();
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Тип и сложност на задачи"));
    EXPECT_EQ(chooser.levelList()->toolTip(), QStringLiteral(" Описва във възходящ ред сложността на задачите "));
    EXPECT_EQ(chooser.typeList()->toolTip(),
              QStringLiteral("  Описва във във взъходящ ред типа решение  на задачите "));
    ASSERT_EQ(chooser.levelList()->count(), 15);
    ASSERT_EQ(chooser.typeList()->count(), 15);
    EXPECT_EQ(chooser.levelList()->item(2)->text(), QStringLiteral("Сложност ") +
                                                        f.lesson.Wremena[content::wremena::Levels].at(3) +
                                                        QStringLiteral(" за задача 3"));
    EXPECT_EQ(chooser.typeList()->item(12)->text(),
              f.lesson.Wremena[content::wremena::Kinds].at(13) + QStringLiteral(" за задача 13"));
    EXPECT_EQ(chooser.levelList()->currentRow(), -1);
    EXPECT_TRUE(chooser.isVisible());

    chooser.levelList()->choose(4);
    f.boxes->queueAnswer(QMessageBox::Yes);
    chooser.typeList()->choose(11);  // task 12; the level list lets go of its line
    EXPECT_EQ(chooser.levelList()->currentRow(), -1);
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(f.session.currentTask(), 12);
    EXPECT_EQ(f.lesson.StateList.at(content::state::TaskMarker), QStringLiteral("12"));
    // The first pick (task 5) was asked about and then refused by the scripted "No".
    ASSERT_GE(f.boxes->shown().size(), 2u);
    EXPECT_EQ(f.boxes->shown().back().text, messages::tasksMessage(2).text);

    f.window->mnu_All_zadachi_Click();
    f.window->mnu_Tip_Wid_Click();
    EXPECT_EQ(chooser.levelList()->count(), 33) << "after \"Допълнително\" every task is listed";
}

TEST(MoreTasks, ListsEveryTaskKeepingTheChosenOneOnShow)
{
    FilesFixture f(15);
    EXPECT_EQ(toolkit::caption(f.control<QAction>("mnu_All_zadachi")), QStringLiteral("+ 18 задачи"));
    f.choose(7);
    f.answerBox()->setPlainText(QStringLiteral("седма"));
    f.window->Timer_n_Timer();
    const double remaining = f.session.remainingTime();
    f.control<QAction>("mnu_All_zadachi")->trigger();
    EXPECT_EQ(f.control<QListWidget>("List_Un(1)")->count(), 33);
    EXPECT_EQ(f.control<QListWidget>("List_Un(1)")->item(32)->text(), f.lesson.Uslowie_L[0].at(33));
    EXPECT_EQ(f.control<QListWidget>("List_Un(1)")->currentRow(), 6);
    EXPECT_EQ(f.session.currentTask(), 7);
    EXPECT_EQ(f.answerBox()->toPlainText(), QStringLiteral("седма"));
    EXPECT_DOUBLE_EQ(f.session.remainingTime(), remaining);
    EXPECT_EQ(toolkit::caption(f.control<QAction>("mnu_All_zadachi")), QStringLiteral("+0 задачи"));
    EXPECT_FALSE(f.control<QAction>("mnu_All_zadachi")->isEnabled());
}

TEST(AnswersFile, NamesDifferAndCarryTheLessonIdentifier)
{
    EXPECT_EQ(answersFileName(QStringLiteral("QUARN"), false), QStringLiteral("QUARN_OTGOVORI.TXT"));
    EXPECT_EQ(answersFileName(QStringLiteral("QUARN"), true), QStringLiteral("QUARN_OTGOVORI_K.TXT"));
}

namespace {

struct KeptNameCase {
    const char *name;
    const char *answersFile;
    const char *fileName;
    bool kept;  // when true, written on 13.12.2026 at 09:05
};

void PrintTo(const KeptNameCase &c, std::ostream *os) { *os << c.name; }

class KeptAnswersFileTime : public ::testing::TestWithParam<KeptNameCase> {};

}  // namespace

TEST_P(KeptAnswersFileTime, ReadsBackOnlyTheNamesTheLessonGivesItsKeptFiles)
{
    const KeptNameCase &c = GetParam();
    const std::optional<QDateTime> time =
        keptAnswersFileTime(QString::fromUtf8(c.answersFile), QString::fromUtf8(c.fileName));
    ASSERT_EQ(time.has_value(), c.kept);
    if (c.kept) {
        EXPECT_EQ(*time, QDateTime(QDate(2026, 12, 13), QTime(9, 5)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    TasksWindow, KeptAnswersFileTime,
    ::testing::Values(
        KeptNameCase{"AsTheLessonNamesIt", "QUARN_OTGOVORI.TXT", "QUARN_OTGOVORI.2026-12-13_0905.TXT", true},
        KeptNameCase{"ScrambledLessonsFile", "QUARN_OTGOVORI_K.TXT", "QUARN_OTGOVORI_K.2026-12-13_0905.TXT", true},
        KeptNameCase{"SecondFileOfTheMinute", "QUARN_OTGOVORI.TXT", "QUARN_OTGOVORI.2026-12-13_0905-2.TXT", true},
        KeptNameCase{"InSmallLettersFromAStick", "QUARN_OTGOVORI.TXT", "quarn_otgovori.2026-12-13_0905.txt", true},
        KeptNameCase{"TheOtherLessonsStem", "QUARN_OTGOVORI.TXT", "QUARN_OTGOVORI_K.2026-12-13_0905.TXT", false},
        KeptNameCase{"TheAnswersFileItself", "QUARN_OTGOVORI.TXT", "QUARN_OTGOVORI.TXT", false},
        KeptNameCase{"NoSuchDay", "QUARN_OTGOVORI.TXT", "QUARN_OTGOVORI.2026-12-32_0905.TXT", false},
        KeptNameCase{"HourWithoutItsZero", "QUARN_OTGOVORI.TXT", "QUARN_OTGOVORI.2026-12-13_905.TXT", false},
        KeptNameCase{"SuffixOneIsNeverWritten", "QUARN_OTGOVORI.TXT", "QUARN_OTGOVORI.2026-12-13_0905-1.TXT", false},
        KeptNameCase{"SuffixWithALeadingZero", "QUARN_OTGOVORI.TXT", "QUARN_OTGOVORI.2026-12-13_0905-02.TXT", false},
        KeptNameCase{"AnotherEnding", "QUARN_OTGOVORI.TXT", "QUARN_OTGOVORI.2026-12-13_0905.BAK", false}),
    CaseName());

TEST(KeptAnswersFileTimeMore, ReadsBackWhatTheNameWriterWrites)
{
    const QDateTime written(QDate(2027, 1, 2), QTime(23, 59, 41));
    const QString name = keptAnswersFileName(QStringLiteral("QUARN_OTGOVORI.TXT"), written);
    EXPECT_EQ(keptAnswersFileTime(QStringLiteral("QUARN_OTGOVORI.TXT"), name),
              QDateTime(QDate(2027, 1, 2), QTime(23, 59)));
}

namespace {

struct HandedInCase {
    const char *name;
    const char *answer;
    bool written;
};

void PrintTo(const HandedInCase &c, std::ostream *os) { *os << c.name; }

class HandedIn : public ::testing::TestWithParam<HandedInCase> {};

const QByteArray kHeading = platform::toCp1251(QStringLiteral("Има въведен текст по следните задачи:\r\n"));

}  // namespace

TEST_P(HandedIn, IsEveryAnswerWithSomethingButBlanksAndLineEnds)
{
    const HandedInCase &c = GetParam();
    content::Lesson lesson = content::loadLesson();
    lesson.AnswerList.set(4, QString::fromUtf8(c.answer));
    const QStringList lines = answersFileLines(lesson);
    const QStringList expected = c.written
                                     ? QStringList{answersHeading(), answersTaskLine(4), QString::fromUtf8(c.answer)}
                                     : QStringList{answersHeading()};
    EXPECT_EQ(lines, expected);
}

INSTANTIATE_TEST_SUITE_P(
    AnswersFile, HandedIn,
    ::testing::Values(HandedInCase{"OneCharacter", "1", true}, HandedInCase{"OneCharacterBetweenBlanks", " 2 ", true},
                      HandedInCase{"TheBlankPlaceholder", " ", false},
                      HandedInCase{"ThreeLineEnds", "\r\n\r\n\r\n", false},
                      HandedInCase{"BlanksAndLineEnds", " \n\t\n ", false}, HandedInCase{"Empty", "", false},
                      HandedInCase{"FiveCharacters", "12345", true}, HandedInCase{"SixCharacters", "123456", true},
                      // Five characters with LF alone, seven with CR LF: the length must not decide.
                      HandedInCase{"ShortLinesWithLf", "a\nb\nc", true},
                      HandedInCase{"ShortLinesWithCrLf", "a\r\nb", true}),
    CaseName());

namespace {

// A lesson whose task 2 holds an answer: what a run hands in.
content::Lesson lessonAnswering(const QString &answer)
{
    content::Lesson lesson = content::loadLesson();
    lesson.AnswerList.set(2, answer);
    return lesson;
}

// The answers file, its kept copies, and any temporary file of theirs left behind.
QStringList answersFiles()
{
    return QDir().entryList({QStringLiteral("*QUARN_OTGOVORI*")}, QDir::Files | QDir::Hidden, QDir::Name);
}

const QString kAnswers = QStringLiteral("QUARN_OTGOVORI.TXT");

}  // namespace

// The earlier pupil's file must not be replaced when its copy cannot be made: here the
// new file is short enough to pass a file-size limit that the earlier, longer one meets.
TEST(AnswersFileKeeping, AFailedCopyAsideStopsTheWriteAndSaysWhy)
{
    TempFolder folder;
    const QByteArray earlier =
        kHeading + platform::toCp1251(QStringLiteral("Задача  1\r\n")) + QByteArray(200, 'x') + "\r\n";
    folder.write(kAnswers, earlier);
    const content::Lesson lesson = lessonAnswering(QStringLiteral("ново"));
    AnswersFile file;
    platform::WriteResult result;
    {
        FileSizeLimit limit(150);  // the new file is well under it, the copy of the earlier one over it
        result = file.refresh(lesson);
    }
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error.toStdString(), std::strerror(EFBIG));
    EXPECT_EQ(fileBytes(kAnswers), earlier);
    EXPECT_EQ(answersFiles(), QStringList{kAnswers});
}

// A write that fails after the earlier file was kept, then succeeds: the teacher
// finds the earlier pupil's answers once, not twice.
TEST(AnswersFileKeeping, AFileAlreadyKeptIsNotKeptAgainAfterAFailedWrite)
{
    TempFolder folder;
    const QByteArray earlier = kHeading + platform::toCp1251(QStringLiteral("Задача  1\r\nпредишен\r\n"));
    folder.write(kAnswers, earlier);
    const content::Lesson lesson = lessonAnswering(QStringLiteral("ново"));
    AnswersFile file;
    {
        // Only the last step of the answers file's own write fails; the copy aside is made.
        platform::ScopedRenameStep failing([](const char *from, const char *to) {
            if (QFile::decodeName(to) == kAnswers) {
                errno = EIO;
                return -1;
            }
            return ::rename(from, to);
        });
        const platform::WriteResult result = file.write(lesson);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error.toStdString(), std::strerror(EIO));
    }
    EXPECT_EQ(fileBytes(kAnswers), earlier);
    ASSERT_EQ(answersFiles().size(), 2u);
    ASSERT_TRUE(file.write(lesson).ok);
    const QStringList files = answersFiles();
    ASSERT_EQ(files.size(), 2u) << files.join(u' ').toStdString();
    EXPECT_EQ(fileBytes(files.front()), earlier);
    EXPECT_EQ(fileBytes(kAnswers), kHeading + platform::toCp1251(QStringLiteral("Задача  2\r\nново\r\n")));
}

namespace {

// The texts announced about the answers file while the object lives, in order.
class AnswersFileAnnouncements {
public:
    AnswersFileAnnouncements()
    {
        turnAccessibilityOn();
        said().clear();
        previous_ = QAccessible::installUpdateHandler(&record);
    }
    ~AnswersFileAnnouncements() { QAccessible::installUpdateHandler(previous_); }
    AnswersFileAnnouncements(const AnswersFileAnnouncements &) = delete;
    AnswersFileAnnouncements &operator=(const AnswersFileAnnouncements &) = delete;
    static QStringList &said()
    {
        static QStringList texts;
        return texts;
    }

private:
    static void record(QAccessibleEvent *event)
    {
        // What a screen reader speaks: a notification shown with the text as its name.
        if (event->type() != QAccessible::ObjectShow || event->accessibleInterface() == nullptr ||
            event->accessibleInterface()->role() != QAccessible::Notification)
            return;
        const QString name = event->accessibleInterface()->text(QAccessible::Name);
        if (name.contains(QStringLiteral("OTGOVORI")))
            said() << name;
    }
    QAccessible::UpdateHandler previous_ = nullptr;
};

}  // namespace

// The pupil types on while the file cannot be written: the line says so at the first
// failure and again only when the reason changes or the file is written again, and no
// message box interrupts the typing.
TEST(AnswersFileState, AFailedRefreshIsSaidOnceInALineAndAgainOnlyWhenItChanges)
{
    FilesFixture f;
    AnswersFileAnnouncements announcements;
    const QStringList &said = AnswersFileAnnouncements::said();
    f.window->openFromLesson();
    QLabel *line = f.window->answersFileState();
    EXPECT_FALSE(line->isVisible());
    EXPECT_FALSE(line->accessibleName().isEmpty());
    const auto storeTyped = [&f](int task, const char *text) {
        f.answerBox()->setPlainText(QString::fromUtf8(text));
        for (int i = 0; i < 5; ++i)
            f.window->Timer_n_Timer();
        f.choose(task);  // leaving the task stores its answer
    };

    auto blocked = std::make_unique<BlockedFile>(WriteFailure::FolderInItsPlace, kAnswers);
    storeTyped(2, "първи");
    ASSERT_TRUE(line->isVisible());
    EXPECT_TRUE(line->text().contains(QStringLiteral("„QUARN_OTGOVORI.TXT“"))) << line->text().toStdString();
    EXPECT_TRUE(line->text().contains(QString::fromLocal8Bit(std::strerror(EISDIR)))) << line->text().toStdString();
    EXPECT_EQ(said, QStringList{line->text()});
    const QString first = line->text();

    storeTyped(3, "втори");
    EXPECT_EQ(line->text(), first);
    EXPECT_EQ(said.size(), 1) << "the same failure is not said twice";

    blocked->unblock();
    blocked = std::make_unique<BlockedFile>(WriteFailure::FileSizeLimit, kAnswers);
    storeTyped(4, "трети");
    EXPECT_TRUE(line->text().contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << line->text().toStdString();
    ASSERT_EQ(said.size(), 2);
    EXPECT_EQ(said.back(), line->text());
    blocked->unblock();
    blocked.reset();

    storeTyped(5, "четвърти");
    EXPECT_TRUE(line->text().startsWith(QStringLiteral("Отговорите отново се записват"))) << line->text().toStdString();
    ASSERT_EQ(said.size(), 3);
    EXPECT_EQ(said.back(), line->text());
    EXPECT_TRUE(fileBytes(kAnswers).contains(platform::toCp1251(QStringLiteral("четвърти"))));

    // The last step of the write failing is a failure too, not a success.
    {
        platform::ScopedRenameStep failing([](const char *, const char *) {
            errno = EIO;
            return -1;
        });
        storeTyped(1, "пети");
    }
    EXPECT_TRUE(line->text().contains(QString::fromLocal8Bit(std::strerror(EIO)))) << line->text().toStdString();
    EXPECT_EQ(said.size(), 4);

    for (const toolkit::MessageBoxRequest &shown : f.boxes->shown())
        EXPECT_EQ(shown.text, messages::tasksMessage(2).text) << "only the questions to leave a task";
}
