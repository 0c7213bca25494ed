// The class's answers exported for a spreadsheet and for paper, from the window's
// code and from the command line, and the class folder left as it was.

#include "answers_export.h"
#include "answers_window.h"
#include "class_fixture.h"
#include "offered_tasks.h"
#include "support/case_name.h"
#include "support/temp_folder.h"
#include "toolkit/message_box.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace lesson_answers;

namespace {

// Gives an empty array when the file cannot be opened, so a missing file reads like an empty one.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pages of a PDF: its page objects, not the page tree ("/Type /Pages").
int pageCount(const QByteArray &pdf)
{
    // The lookahead rejects /Pages, so only page objects count, and \s* allows a space between the
    // two names. The pattern is static so it is compiled only once.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    // Latin-1 maps each byte to one character, so the binary streams in the PDF do not upset the
    // count.
    return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

// A CSV file read back by Python's csv module, as a script or a spreadsheet reads it:
// its rows, each a list of fields, a blank line an empty row.
std::vector<QStringList> readByPython(const QString &path)
{
    QProcess python;
    // With strict=True the csv reader fails on bad quoting, which ends the run with a nonzero
    // exit. The utf-8-sig encoding drops a leading byte order mark, and newline='' keeps line ends
    // that sit inside quoted fields.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                                 "    print(json.dumps(list(csv.reader(f, strict=True))))"),
                  path});
    // A timeout, a crash or a nonzero exit records a failure and gives no rows, so the size check
    // that follows fails as well.
    if (!python.waitForFinished(30000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        ADD_FAILURE() << "python3 could not read it: " << python.readAllStandardError().toStdString();
        return {};
    }
    std::vector<QStringList> rows;
    // The script prints all rows as one JSON array of arrays; each inner array becomes a string
    // list.
    for (const QJsonValue row : QJsonDocument::fromJson(python.readAllStandardOutput()).array())
        rows.push_back(row.toVariant().toStringList());
    return rows;
}

// The CSV test skips, rather than fails, when python3 is not on the path.
bool havePython() { return !QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty(); }

// The text of a PDF's pages first..last, as pdftotext reads it.
QString pdfText(const QString &path, int first, int last)
{
    QProcess pdftotext;
    // -f and -l bound the pages, -enc keeps the Cyrillic text as UTF-8, and the trailing - sends
    // the text to standard output. A failed run gives empty text, which the contains checks then
    // reject.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-f"), QString::number(first), QStringLiteral("-l"), QString::number(last),
                     QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// A fixed making time is passed to every export, so the printed timestamp is known in advance.
const QDateTime kMade{QDate(2026, 12, 14), QTime(11, 45)};

}  // namespace

TEST(CsvExport, ReadsBackWithPythonsCsvFieldForField)
{
    if (!havePython())
        GTEST_SKIP() << "python3 is not installed: scripts/install-deps.sh installs it";
    TempFolder temp;
    const LessonMaterial material = materialOf(content::loadLesson());
    const QDateTime written(QDate(2026, 12, 14), QTime(10, 20));
    QDir().mkdir(QStringLiteral("клас"));
    ClassAnswers answers;
    answers.folder = QDir::current().filePath(QStringLiteral("клас"));
    answers.taskCount = material.taskCount();
    // The tasks are shown as 2 then 1, and both the columns and the summary rows follow that
    // order.
    answers.shownTasks = {2, 1};
    answers.shownTasksSource = QStringLiteral("2 предложени задачи от „QUARN.UFG“");
    // Answers a spreadsheet would split, end, or run as a formula.
    const QStringList tricky{QStringLiteral("1, защото \"Пърс\"\r\nи още ред"), QStringLiteral("=1+1"),
                             QStringLiteral("+359 888"), QStringLiteral("-2"), QStringLiteral("@SUM(A1)")};
    // Index 0 of answers and of proposed is task 1, so each of the five pupils answers only task
    // 1. The first pupil's answer is proposed right with option 1; the others are proposed unclear
    // with option 0.
    for (int p = 0; p < static_cast<int>(tricky.size()); ++p) {
        PupilRow row;
        row.pupil = QStringLiteral("Ученик %1").arg(p + 1);
        row.written = written;
        row.answers = {{{tricky[p], QStringLiteral("QUARN_OTGOVORI.TXT"), written}}, {}};
        row.proposed = {p == 0 ? Proposal{1, Mark::Right} : Proposal{0, Mark::Unclear}, {}};
        answers.rows.push_back(row);
    }
    // Several notes come out in one field, joined by a line break.
    answers.rows[1].notes = QStringList{QStringLiteral("първа бележка"), QStringLiteral("втора")};
    // The marks book is kept in the temporary folder, apart from the class folder.
    MarkBook marks = MarkBook::open(temp.path(QStringLiteral("оценки")), answers.folder);
    // The second pupil's teacher mark on task 1 is bound to the digest of that pupil's answer, so
    // the mark applies to this answer.
    ASSERT_TRUE(marks
                    .set(QStringLiteral("Ученик 2"), 1,
                         {Mark::Wrong, QStringLiteral("виж, \"таблицата\""), answerDigest(tricky[1])})
                    .ok);

    const QString path = temp.path(QStringLiteral("клас.csv"));
    ASSERT_TRUE(exportAnswers({answers, material, &marks, kMade}, path).ok);
    const std::vector<QStringList> rows = readByPython(path);
    // The count is 6 rows for the heading and its blank line, 6 for the column heading and the
    // five pupils, 1 blank line, and 3 for the summary heading and its two tasks: 16 in all.
    ASSERT_EQ(rows.size(), 6u + 6 + 1 + 3);

    // What it covers, then a blank line.
    EXPECT_EQ(rows[0], QStringList({QStringLiteral("Отговори на класа"), answers.folder}));
    EXPECT_EQ(rows[1], QStringList({QStringLiteral("Задачи"), answers.shownTasksSource}));
    EXPECT_EQ(rows[2], QStringList({QStringLiteral("Номера на задачите"), QStringLiteral("2, 1")}));
    EXPECT_EQ(rows[3], QStringList({QStringLiteral("Направен"), QStringLiteral("14.12.2026 11:45")}));
    EXPECT_TRUE(rows[5].isEmpty());

    // A row per pupil, in the tasks' order shown: option, mark, whose, answer, comment.
    const QStringList &heading = rows[6];
    // Four leading columns, five for each of the two shown tasks and two totals make 16 columns.
    ASSERT_EQ(heading.size(), 4 + 2 * 5 + 2);
    EXPECT_EQ(
        heading.mid(4, 6),
        QStringList({QStringLiteral("Задача 2: избран отговор"), QStringLiteral("Задача 2: оценка"),
                     QStringLiteral("Задача 2: чия оценка"), QStringLiteral("Задача 2: отговор"),
                     QStringLiteral("Задача 2: бележка на учителя"), QStringLiteral("Задача 1: избран отговор")}));
    EXPECT_EQ(heading.mid(14), QStringList({QStringLiteral("Верни"), QStringLiteral("От задачи")}));
    // Each pupil row has exactly as many fields as the heading, however its answer is quoted.
    for (std::size_t r = 7; r < 12; ++r)
        EXPECT_EQ(rows[r].size(), heading.size()) << r;
    EXPECT_EQ(rows[7].mid(0, 3),
              QStringList({QStringLiteral("Ученик 1"), QString(), QStringLiteral("14.12.2026 10:20")}));
    // Task 2 has no answer, so only its mark column says so. Task 1 shows option 1, a right mark,
    // a proposed source and the answer as written, followed by an empty comment.
    EXPECT_EQ(rows[7].mid(4, 10), QStringList({{},
                                               QStringLiteral("няма отговор"),
                                               {},
                                               {},
                                               {},
                                               QStringLiteral("1"),
                                               QStringLiteral("вярно"),
                                               QStringLiteral("предложена"),
                                               tricky[0],
                                               {}}))
        << "line ends, quotes and commas come back as written";
    // The totals are one right out of the two shown tasks.
    EXPECT_EQ(rows[7].mid(14), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(rows[8][3], QStringLiteral("първа бележка\nвтора"));
    // The teacher's mark replaces the proposal: wrong, by the teacher, with its comment. The
    // formula-like answer gains a leading apostrophe, and the totals read 0 of 2.
    EXPECT_EQ(rows[8].mid(9, 7), QStringList({{},
                                              QStringLiteral("грешно"),
                                              QStringLiteral("учител"),
                                              QStringLiteral("'=1+1"),
                                              QStringLiteral("виж, \"таблицата\""),
                                              QStringLiteral("0"),
                                              QStringLiteral("2")}));
    // Every answer that starts like a formula is kept from running.
    EXPECT_EQ(rows[9][12], QStringLiteral("'+359 888"));
    // A leading minus counts as a formula start too, so -2 gets the same prefix as + and @.
    EXPECT_EQ(rows[10][12], QStringLiteral("'-2"));
    EXPECT_EQ(rows[11][12], QStringLiteral("'@SUM(A1)"));
    // With no teacher's mark, the proposed unclear mark is what shows.
    EXPECT_EQ(rows[10][10], QStringLiteral("неясно"));

    // The share of the class right, a row per task.
    EXPECT_TRUE(rows[12].isEmpty());
    EXPECT_EQ(rows[13], QStringList({QStringLiteral("Задача"), QStringLiteral("Верен отговор"), QStringLiteral("Верни"),
                                     QStringLiteral("Ученици"), QStringLiteral("Дял верни (%)"),
                                     QStringLiteral("Отговорили"), QStringLiteral("По предложена оценка")}));
    // Nobody answered task 2, so it reads 0 right of 5 pupils, 0 % and 0 answered.
    EXPECT_EQ(rows[14],
              QStringList({QStringLiteral("2"), QString::number(material.task(2).rightOption), QStringLiteral("0"),
                           QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
    // For task 1, one right of 5 is 20 %. All 5 answered, and 4 keep the proposed mark because the
    // second pupil's mark is the teacher's.
    EXPECT_EQ(rows[15],
              QStringList({QStringLiteral("1"), QString::number(material.task(1).rightOption), QStringLiteral("1"),
                           QStringLiteral("5"), QStringLiteral("20"), QStringLiteral("5"), QStringLiteral("4")}));
}

TEST(PdfExport, OpensWithTheClassOnItsFirstPageAndThreePupilsFitOnOneMore)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: scripts/install-deps.sh installs it";
    TempFolder temp;
    ClassFixture f;
    // Adds a third pupil folder with answers to tasks 1, 3 and 4.
    QDir(f.folder).mkdir(QStringLiteral("Галя Димова"));
    ClassFixture::writeAnswers(
        f.path(QStringLiteral("Галя Димова")),
        {{1, QStringLiteral("2")}, {3, QStringLiteral("Отговор 3 – 9 реда")}, {4, QStringLiteral("1")}});
    // With the new folder the class reads back as three rows, as asserted below.
    ClassAnswers answers = readClassFolder(f.folder, f.material);
    answers.shownTasks = {1, 2, 3, 4, 5, 7};
    answers.shownTasksSource = QStringLiteral("6 предложени задачи от „QUARN.UFG“");
    ASSERT_EQ(answers.rows.size(), 3u);
    MarkBook marks = MarkBook::open(temp.path(QStringLiteral("оценки")), f.folder);
    // A teacher's right mark on task 3, bound to the digest of the fixture's answer for that task.
    ASSERT_TRUE(
        marks.set(QStringLiteral("Ана Иванова"), 3, {Mark::Right, {}, answerDigest(ClassFixture::kAnaTask3)}).ok);

    const QString path = temp.path(QStringLiteral("клас.pdf"));
    ASSERT_TRUE(exportAnswers({answers, f.material, &marks, kMade}, path).ok);
    // At most two pages: the summary on the first, and all three pupils' answers on the second.
    EXPECT_LE(pageCount(fileBytes(path)), 2) << "sections flow on; a page only when one is full";

    const QString first = pdfText(path, 1, 1);
    // The first page must carry the heading, the making time, the tasks' source and numbers, each
    // pupil, a count of tasks answered, the share column and the hardest tasks, 5 and 7 at 0 %.
    for (const QString &shown :
         {QStringLiteral("Отговори на класа"), QStringLiteral("Направен: 14.12.2026 11:45"), answers.shownTasksSource,
          QStringLiteral("1, 2, 3, 4, 5, 7"), QStringLiteral("Ана Иванова"), QStringLiteral("Борис Петров"),
          QStringLiteral("Галя Димова"), QStringLiteral("4 от 6"), QStringLiteral("Дял"),
          QStringLiteral("Най-трудни задачи: 5 (0 % вярно), 7 (0 % вярно)")}) {
        EXPECT_TRUE(first.contains(shown)) << shown.toStdString() << " is not on the first page:\n"
                                           << first.toStdString();
    }
    EXPECT_FALSE(first.contains(QStringLiteral("Стрелката на Пърс"))) << "the answers follow the summary";
    const QString pupils = pdfText(path, 2, 2);
    EXPECT_TRUE(pupils.contains(QStringLiteral("Галя Димова – "))) << pupils.toStdString();
    EXPECT_TRUE(pupils.contains(QStringLiteral("Стрелката на Пърс")));
    // The chosen option is printed with its number on the pupils' page.
    EXPECT_TRUE(pupils.contains(QStringLiteral("избран 3, ")));

    // An answer longer than a page runs over onto the next.
    ClassFixture::writeAnswers(f.path(QStringLiteral("Ана Иванова")),
                               {{1, QStringLiteral("дълъг ред\n").repeated(120)}});
    // One answer of 120 lines runs over a page, so the document needs at least three pages.
    // pdfBytes builds it in memory, without marks.
    EXPECT_GE(pageCount(pdfBytes({readClassFolder(f.folder, f.material), f.material})), 3);
}

TEST(Export, IntoTheClassFolderOrOfAnUnknownKindIsRefused)
{
    TempFolder temp;
    ClassFixture f;
    const ClassAnswers answers = readClassFolder(f.folder, f.material);
    // A link in the temporary folder points at the class folder, so a path through it ends up
    // inside that folder.
    QFile::link(f.folder, temp.path(QStringLiteral("връзка")));
    // The class folder, a pupil folder inside it and the class folder reached through the link are
    // each refused with the same message, and no file is created.
    for (const QString &path :
         {f.path(QStringLiteral("отговори.csv")), f.path(QStringLiteral("Ана Иванова/отговори.pdf")),
          temp.path(QStringLiteral("връзка/отговори.csv"))}) {
        const platform::WriteResult written = exportAnswers({answers, f.material}, path);
        EXPECT_FALSE(written.ok);
        EXPECT_EQ(written.error, QStringLiteral("в папката на класа не се записва нищо; изберете друго място"));
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    }
    // A file outside that links to a pupil's file: the write would replace the pupil's file.
    const QString pupilsFile = f.path(QStringLiteral("Ана Иванова/QUARN_02.TXT"));
    const QByteArray pupilsBytes = fileBytes(pupilsFile);
    // Writing through this link would overwrite the pupil's file, so the export must fail and the
    // file keep its bytes.
    QFile::link(pupilsFile, temp.path(QStringLiteral("към ученика.csv")));
    EXPECT_FALSE(exportAnswers({answers, f.material}, temp.path(QStringLiteral("към ученика.csv"))).ok);
    EXPECT_EQ(fileBytes(pupilsFile), pupilsBytes);
    // An extension other than .csv or .pdf is refused before anything is written.
    const platform::WriteResult written =
        exportAnswers({answers, f.material}, temp.path(QStringLiteral("отговори.txt")));
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.error, QStringLiteral("името на файла трябва да завършва на .csv или .pdf"));
    EXPECT_FALSE(QFileInfo::exists(temp.path(QStringLiteral("отговори.txt"))));
}

// ---- The command line ----

namespace {

struct CommandCase {
    const char *name;
    std::vector<const char *> arguments;  // "@" here and below stands for the fixture's class folder
    // 1 for a refused or unreadable export and 2 for a usage error, as the cases below use.
    int exitCode;
    // A piece of text expected somewhere in the tool's error output.
    const char *error;
    const char *unwritten;  // a file that must not come to be
};

void PrintTo(const CommandCase &c, std::ostream *os) { *os << c.name; }

class ExportCommand : public ::testing::TestWithParam<CommandCase> {};

}  // namespace

TEST(ExportCommandMore, WritesTheWindowsReportWithTheTeachersMarksWithoutADisplayAndLogsTheNotes)
{
    TempFolder temp;
    ClassFixture f;
    ClassAnswers answers = readClassFolder(f.folder, f.material);
    // The tasks the window would show for this class, so the tool's report can be matched against
    // the window's byte for byte.
    const OfferedTasks offered =
        classOfferedTasks(ClassFixture::windowSetup().classConfigFolder, f.material.identifier, f.material.taskCount());
    answers.shownTasks = offered.tasks;
    answers.shownTasksSource = offered.source;
    // The teacher's marks where the tool keeps them for this user (runTool's XDG_DATA_HOME).
    MarkBook marks =
        MarkBook::open(QDir::current().filePath(QStringLiteral("учител/данни/lesson-answers/marks")), f.folder);
    ASSERT_TRUE(marks
                    .set(QStringLiteral("Ана Иванова"), 3,
                         {Mark::Right, QStringLiteral("добре"), answerDigest(ClassFixture::kAnaTask3)})
                    .ok);
    // The expected bytes include the teacher's marks and the fixed making time.
    const QByteArray expected = csvBytes({answers, f.material, &marks, kMade});
    // Without the marks the bytes differ, so an equal file shows that the tool read the teacher's
    // marks.
    ASSERT_NE(expected, csvBytes({answers, f.material, nullptr, kMade}));

    // SOURCE_DATE_EPOCH makes the tool stamp the fixed making time instead of the clock's, so its
    // file can equal the expected bytes.
    qputenv("SOURCE_DATE_EPOCH", QByteArray::number(kMade.toSecsSinceEpoch()));
    ToolRun run = runTool({QStringLiteral("export"), f.folder, temp.path(QStringLiteral("клас.csv"))});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The notes for an answers file in the wrong form and for a pupil with no lesson files go to
    // standard error, prefixed with the tool's name, while the export still succeeds.
    EXPECT_TRUE(
        run.errorText().contains(QStringLiteral("lesson-answers: Борис Петров: QUARN_OTGOVORI.TXT не е във вида")))
        << run.errors.toStdString();
    EXPECT_TRUE(run.errorText().contains(QStringLiteral("lesson-answers: Васил Стоянов: Няма файлове от урока.")));
    EXPECT_EQ(fileBytes(temp.path(QStringLiteral("клас.csv"))), expected);

    run = runTool({QStringLiteral("export"), f.folder, temp.path(QStringLiteral("клас.pdf"))});
    // The PDF run still uses the fixed epoch, and it is unset right after so that it does not
    // reach later tests in this process.
    qunsetenv("SOURCE_DATE_EPOCH");
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Only the PDF signature is checked when pdftotext is missing; when it is there, the first
    // page must also show the making time.
    EXPECT_EQ(fileBytes(temp.path(QStringLiteral("клас.pdf"))).left(5), QByteArray("%PDF-"));
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        EXPECT_TRUE(pdfText(temp.path(QStringLiteral("клас.pdf")), 1, 1)
                        .contains(QStringLiteral("Направен: 14.12.2026 11:45")));
    }
}

TEST_P(ExportCommand, FailsWithItsReasonAndWritesNothing)
{
    TempFolder temp;
    ClassFixture f;
    QDir().mkdir(QStringLiteral("празен"));
    QStringList arguments;
    // Arguments are taken as UTF-8, so Cyrillic folder and file names reach the tool intact.
    for (const char *argument : GetParam().arguments)
        arguments << QString::fromUtf8(argument).replace(QStringLiteral("@"), f.folder);
    const ToolRun run = runTool(arguments);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    const QString error = QString::fromUtf8(GetParam().error).replace(QStringLiteral("@"), f.folder);
    EXPECT_TRUE(run.errorText().contains(error)) << run.errors.toStdString();
    // Usage errors name no output file, so their unwritten is null and this check is skipped.
    if (GetParam().unwritten != nullptr) {
        const QString unwritten = QString::fromUtf8(GetParam().unwritten).replace(QStringLiteral("@"), f.folder);
        EXPECT_FALSE(QFileInfo::exists(unwritten));
    }
}

// Exit 1 for a refused target, an unknown kind, an empty folder or a missing folder. Exit 2 when
// the file is missing or an option is unknown, and then the usage line is expected.
INSTANTIATE_TEST_SUITE_P(
    LessonAnswers, ExportCommand,
    ::testing::Values(
        CommandCase{"IntoTheClassFolder",
                    {"export", "@", "@/Ана Иванова/out.csv"},
                    1,
                    "lesson-answers: @/Ана Иванова/out.csv не е записан: в папката на класа не се записва нищо",
                    "@/Ана Иванова/out.csv"},
        CommandCase{"OfAnUnknownKind", {"export", "@", "out.txt"}, 1, "трябва да завършва на .csv или .pdf", "out.txt"},
        CommandCase{"OfAnEmptyFolder",
                    {"export", "празен", "out.csv"},
                    1,
                    "lesson-answers: В папката „празен“ няма папки на ученици. Нищо не е записано.",
                    "out.csv"},
        CommandCase{
            "OfAMissingFolder", {"export", "няма-я", "out.csv"}, 1, "Папката „няма-я“ не съществува.", "out.csv"},
        CommandCase{"WithoutItsFile", {"export", "@"}, 2, "употреба: lesson-answers [ПАПКА_НА_КЛАСА]", nullptr},
        CommandCase{"WithAnUnknownOption",
                    {"--csv", "@"},
                    2,
                    "lesson-answers export ПАПКА_НА_КЛАСА ФАЙЛ.csv|ФАЙЛ.pdf",
                    nullptr}),
    CaseName());

// ---- Nothing in the class folder is ever written ----

namespace {

// Every entry below the folder with its size, times and permissions.
QStringList snapshot(const QString &folder)
{
    QStringList entries;
    // Hidden and system entries are included and subfolders are walked, so any new, removed or
    // changed entry anywhere below the folder changes the list.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        // The times and the permission bits are recorded along with the size, so even a rewrite
        // with identical bytes shows up as a change.
        entries << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(info.filePath())
                       .arg(info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch())
                       .arg(info.metadataChangeTime().toMSecsSinceEpoch())
                       .arg(static_cast<int>(info.permissions()));
    }
    // Sorted so the comparison does not depend on the order the directory walk returns entries.
    entries.sort();
    return entries;
}

}  // namespace

TEST(ClassFolder, IsLeftAsItWasByOpeningChoosingAndExporting)
{
    TempFolder temp;
    ClassFixture f;
    toolkit::ScopedScriptedMessageBoxes boxes;
    const QStringList before = snapshot(f.folder);
    ASSERT_EQ(before.size(), 10);  // three pupils' folders and their seven files

    AnswersWindow window(f.material, f.windowSetup());
    window.show();
    window.openFolder(f.folder);
    window.reload();
    // The three pupil folders give two rows.
    ASSERT_EQ(window.answers().rows.size(), 2u);
    // Marks and comments go to the teacher's own folder, never into the class folder.
    window.findChild<QTableView *>(QStringLiteral("answersTable"))
        ->setCurrentIndex(window.findChild<QTableView *>(QStringLiteral("answersTable"))
                              ->model()
                              ->index(0, AnswersModel::kFirstTaskColumn));
    // Marking and commenting the current cell write to the marks file, which must exist afterwards
    // outside the class folder.
    EXPECT_TRUE(window.markCurrent(Mark::Wrong));
    EXPECT_TRUE(window.commentCurrent(QStringLiteral("виж таблицата")));
    EXPECT_TRUE(QFileInfo(window.marks().path()).isFile());
    EXPECT_TRUE(window.exportTo(temp.path(QStringLiteral("из прозореца.csv"))));
    EXPECT_TRUE(window.exportTo(temp.path(QStringLiteral("из прозореца.pdf"))));
    // The window refuses an export into a pupil folder, just as the command line does.
    EXPECT_FALSE(window.exportTo(f.path(QStringLiteral("Ана Иванова/QUARN_OTGOVORI.TXT.csv"))));
    // The command line follows the same rule: writing outside the class folder exits 0, and
    // writing into it exits 1.
    EXPECT_EQ(runTool({QStringLiteral("export"), f.folder, temp.path(QStringLiteral("скрипт.pdf"))}).exitCode, 0);
    EXPECT_EQ(runTool({QStringLiteral("export"), f.folder, f.path(QStringLiteral("скрипт.csv"))}).exitCode, 1);

    // Every entry, with its size, times and permissions, must be unchanged after all of the above.
    EXPECT_EQ(snapshot(f.folder), before);
}
