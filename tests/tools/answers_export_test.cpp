// The class's answers exported for a spreadsheet and for paper, from the window's
// code and from the command line, and the class folder left as it was.

#include "answers_export.h"
#include "answers_window.h"
#include "class_fixture.h"
#include "support/case_name.h"
#include "support/temp_folder.h"
#include "toolkit/message_box.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace lesson_answers;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pages of a PDF: its page objects, not the page tree ("/Type /Pages").
int pageCount(const QByteArray &pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

// A CSV file read back field by field, as a spreadsheet reads it.
std::vector<QStringList> parseCsv(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes.mid(3));
    std::vector<QStringList> rows(1);
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                field += text[++i];
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                field += c;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            rows.back() << field;
            field.clear();
        } else if (c == QLatin1Char('\r') && text.mid(i, 2) == QLatin1String("\r\n")) {
            rows.back() << field;
            field.clear();
            rows.emplace_back();
            ++i;
        } else {
            field += c;
        }
    }
    rows.pop_back();  // after the last record's end
    return rows;
}

}  // namespace

TEST(CsvExport, QuotesEveryFieldAndKeepsAFormulaFromRunning)
{
    const QDateTime written(QDate(2026, 12, 14), QTime(10, 20));
    ClassAnswers answers;
    answers.folder = QStringLiteral("клас");
    answers.taskCount = 2;
    PupilRow ana;
    ana.pupil = QStringLiteral("Ана");
    ana.written = written;
    ana.answers = {{{QStringLiteral("x, \"y\"\nи z"), QStringLiteral("QUARN_OTGOVORI.TXT"), written}},
                   {{QStringLiteral("=1+1"), QStringLiteral("QUARN_02.TXT"), written}}};
    PupilRow boris;
    boris.pupil = QStringLiteral("Борис");
    boris.notes = QStringList{QStringLiteral("първа бележка"), QStringLiteral("втора")};
    ana.owner = QStringLiteral("ana");
    answers.rows = {ana, boris};
    EXPECT_EQ(csvBytes(answers), QByteArray("\xEF\xBB\xBF"
                                            "\"Ученик\",\"Собственик\",\"Записан\",\"Бележки\",\"Задача 1\",\"Задача 2\"\r\n"
                                            "\"Ана\",\"ana\",\"14.12.2026 10:20\",\"\",\"x, \"\"y\"\"\nи z\",\"'=1+1\"\r\n"
                                            "\"Борис\",\"\",\"\",\"първа бележка\nвтора\",\"\",\"\"\r\n"));
}

TEST(CsvExport, OfTheClassReadsBackAsItsTable)
{
    TempFolder temp;
    ClassFixture f;
    const ClassAnswers answers = readClassFolder(f.folder, f.material);
    const platform::WriteResult written = exportAnswers(answers, f.material, temp.path(QStringLiteral("клас.csv")));
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    const std::vector<QStringList> rows = parseCsv(fileBytes(temp.path(QStringLiteral("клас.csv"))));
    ASSERT_EQ(rows.size(), 3u) << "a heading and a row for each pupil, runs merged";
    for (const QStringList &row : rows) {
        EXPECT_EQ(row.size(), AnswersModel::kFirstTaskColumn + 33);
    }
    const int task = AnswersModel::kFirstTaskColumn - 1;
    EXPECT_EQ(rows[1][AnswersModel::kPupilColumn], QStringLiteral("Ана Иванова"));
    EXPECT_EQ(rows[1][AnswersModel::kOwnerColumn], loginOf(::getuid()));
    EXPECT_EQ(rows[1][task + 1], ClassFixture::kAnaTask1);
    EXPECT_EQ(rows[1][task + 3], ClassFixture::kAnaTask3);
    EXPECT_EQ(rows[1][task + 7], QLatin1Char('\'') + ClassFixture::kAnaTask7);
    EXPECT_EQ(rows[1][task + 4], ClassFixture::kAnaTask4) << "saved in the earlier run";
    EXPECT_EQ(rows[2][AnswersModel::kNotesColumn], answers.rows[1].notes.join(QLatin1Char('\n')));
}

TEST(PdfExport, StartsAPageForEachPupil)
{
    TempFolder temp;
    ClassFixture f;
    const ClassAnswers answers = readClassFolder(f.folder, f.material);
    const QByteArray pdf = pdfBytes(answers, f.material);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pageCount(pdf), 2);

    // An answer longer than a page runs over, and the next pupil still starts a page.
    ClassFixture::writeAnswers(f.path(QStringLiteral("Ана Иванова")), {{1, QStringLiteral("дълъг ред\n").repeated(120)}});
    EXPECT_GE(pageCount(pdfBytes(readClassFolder(f.folder, f.material), f.material)), 4);
}

TEST(Export, IntoTheClassFolderOrOfAnUnknownKindIsRefused)
{
    TempFolder temp;
    ClassFixture f;
    const ClassAnswers answers = readClassFolder(f.folder, f.material);
    QFile::link(f.folder, temp.path(QStringLiteral("връзка")));
    for (const QString &path : {f.path(QStringLiteral("отговори.csv")), f.path(QStringLiteral("Ана Иванова/отговори.pdf")),
                                temp.path(QStringLiteral("връзка/отговори.csv"))}) {
        const platform::WriteResult written = exportAnswers(answers, f.material, path);
        EXPECT_FALSE(written.ok);
        EXPECT_EQ(written.error, QStringLiteral("в папката на класа не се записва нищо; изберете друго място"));
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    }
    // A file outside that links to a pupil's file: the write would replace the pupil's file.
    const QString pupilsFile = f.path(QStringLiteral("Ана Иванова/QUARN_02.TXT"));
    const QByteArray pupilsBytes = fileBytes(pupilsFile);
    QFile::link(pupilsFile, temp.path(QStringLiteral("към ученика.csv")));
    EXPECT_FALSE(exportAnswers(answers, f.material, temp.path(QStringLiteral("към ученика.csv"))).ok);
    EXPECT_EQ(fileBytes(pupilsFile), pupilsBytes);
    const platform::WriteResult written = exportAnswers(answers, f.material, temp.path(QStringLiteral("отговори.txt")));
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.error, QStringLiteral("името на файла трябва да завършва на .csv или .pdf"));
    EXPECT_FALSE(QFileInfo::exists(temp.path(QStringLiteral("отговори.txt"))));
}

// ---- The command line ----

namespace {

struct CommandCase {
    const char *name;
    QStringList arguments;  // "@" here and below stands for the fixture's class folder
    int exitCode;
    const char *error;
    const char *unwritten;  // a file that must not come to be
};

void PrintTo(const CommandCase &c, std::ostream *os) { *os << c.name; }

class ExportCommand : public ::testing::TestWithParam<CommandCase> {};

}  // namespace

TEST(ExportCommandMore, WritesTheTableAndThePagesWithoutADisplayAndLogsTheNotes)
{
    TempFolder temp;
    ClassFixture f;
    const ClassAnswers answers = readClassFolder(f.folder, f.material);
    ToolRun run = runTool({QStringLiteral("export"), f.folder, temp.path(QStringLiteral("клас.csv"))});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errorText().contains(QStringLiteral("lesson-answers: Борис Петров: QUARN_OTGOVORI.TXT не е във вида")))
        << run.errors.toStdString();
    EXPECT_TRUE(run.errorText().contains(QStringLiteral("lesson-answers: Васил Стоянов: Няма файлове от урока.")));
    EXPECT_EQ(fileBytes(temp.path(QStringLiteral("клас.csv"))), csvBytes(answers));

    run = runTool({QStringLiteral("export"), f.folder, temp.path(QStringLiteral("клас.pdf"))});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(pageCount(fileBytes(temp.path(QStringLiteral("клас.pdf")))), 2);
}

TEST_P(ExportCommand, FailsWithItsReasonAndWritesNothing)
{
    TempFolder temp;
    ClassFixture f;
    QDir().mkdir(QStringLiteral("празен"));
    QStringList arguments = GetParam().arguments;
    arguments.replaceInStrings(QStringLiteral("@"), f.folder);
    const ToolRun run = runTool(arguments);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    const QString error = QString::fromUtf8(GetParam().error).replace(QStringLiteral("@"), f.folder);
    EXPECT_TRUE(run.errorText().contains(error)) << run.errors.toStdString();
    if (GetParam().unwritten != nullptr) {
        const QString unwritten = QString::fromUtf8(GetParam().unwritten).replace(QStringLiteral("@"), f.folder);
        EXPECT_FALSE(QFileInfo::exists(unwritten));
    }
}

INSTANTIATE_TEST_SUITE_P(
    LessonAnswers, ExportCommand,
    ::testing::Values(
        CommandCase{"IntoTheClassFolder", {"export", "@", "@/Ана Иванова/out.csv"}, 1,
                    "lesson-answers: @/Ана Иванова/out.csv не е записан: в папката на класа не се записва нищо",
                    "@/Ана Иванова/out.csv"},
        CommandCase{"OfAnUnknownKind", {"export", "@", "out.txt"}, 1, "трябва да завършва на .csv или .pdf", "out.txt"},
        CommandCase{"OfAnEmptyFolder", {"export", "празен", "out.csv"}, 1,
                    "lesson-answers: В папката „празен“ няма папки на ученици. Нищо не е записано.", "out.csv"},
        CommandCase{"OfAMissingFolder", {"export", "няма-я", "out.csv"}, 1, "Папката „няма-я“ не съществува.", "out.csv"},
        CommandCase{"WithoutItsFile", {"export", "@"}, 2, "употреба: lesson-answers [ПАПКА_НА_КЛАСА]", nullptr},
        CommandCase{"WithAnUnknownOption", {"--csv", "@"}, 2, "lesson-answers export ПАПКА_НА_КЛАСА ФАЙЛ.csv|ФАЙЛ.pdf", nullptr}),
    CaseName());

// ---- Nothing in the class folder is ever written ----

namespace {

// Every entry below the folder with its size, times and permissions.
QStringList snapshot(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        entries << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(info.filePath())
                       .arg(info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch())
                       .arg(info.metadataChangeTime().toMSecsSinceEpoch())
                       .arg(static_cast<int>(info.permissions()));
    }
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
    ASSERT_EQ(window.answers().rows.size(), 2u);
    // Marks and comments go to the teacher's own folder, never into the class folder.
    window.findChild<QTableView *>(QStringLiteral("answersTable"))->setCurrentIndex(
        window.findChild<QTableView *>(QStringLiteral("answersTable"))->model()->index(0, AnswersModel::kFirstTaskColumn));
    EXPECT_TRUE(window.markCurrent(Mark::Wrong));
    EXPECT_TRUE(window.commentCurrent(QStringLiteral("виж таблицата")));
    EXPECT_TRUE(QFileInfo(window.marks().path()).isFile());
    EXPECT_TRUE(window.exportTo(temp.path(QStringLiteral("из прозореца.csv"))));
    EXPECT_TRUE(window.exportTo(temp.path(QStringLiteral("из прозореца.pdf"))));
    EXPECT_FALSE(window.exportTo(f.path(QStringLiteral("Ана Иванова/QUARN_OTGOVORI.TXT.csv"))));
    EXPECT_EQ(runTool({QStringLiteral("export"), f.folder, temp.path(QStringLiteral("скрипт.pdf"))}).exitCode, 0);
    EXPECT_EQ(runTool({QStringLiteral("export"), f.folder, f.path(QStringLiteral("скрипт.csv"))}).exitCode, 1);

    EXPECT_EQ(snapshot(f.folder), before);
}
