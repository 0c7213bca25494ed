// A class folder as curious pupils leave it: links to the teacher's or a classmate's
// files, FIFOs, names that are markup, hide their direction or hold terminal escapes.
// None of it is read, waited on, rendered or printed as it stands.

#include "answers_export.h"
#include "answers_model.h"
#include "answers_window.h"
#include "class_fixture.h"
#include "pupil_entries.h"
#include "pupil_files/pupil_files.h"
#include "shown_names.h"
#include "support/case_name.h"
#include "support/temp_folder.h"
#include "toolkit/message_box.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTableView>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace lesson_answers;

namespace {

const QString kSecret = QStringLiteral("ТАЙНА на учителя");

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool anyAnswerHolds(const ClassAnswers &answers, const QString &text)
{
    for (const PupilRow &row : answers.rows) {
        for (const std::vector<Answer> &task : row.answers) {
            for (const Answer &answer : task) {
                if (answer.text.contains(text))
                    return true;
            }
        }
    }
    return false;
}

const PupilRow *rowOf(const ClassAnswers &answers, const QString &pupil)
{
    // Folders with none of the lesson's files are listed apart, with why.
    for (const std::vector<PupilRow> *list : {&answers.rows, &answers.others}) {
        for (const PupilRow &row : *list) {
            if (row.pupil == pupil)
                return &row;
        }
    }
    return nullptr;
}

// What a tooltip shows: Qt renders it as markup when Qt::mightBeRichText says so.
QString shownToolTip(const QString &tip)
{
    QTextDocument document;
    if (Qt::mightBeRichText(tip))
        document.setHtml(tip);
    else
        document.setPlainText(tip);
    return document.toPlainText();
}

struct PlantedCase {
    const char *name;
    // Plants the entry in Ана's folder; `outside` is a folder of the teacher's beside the class.
    void (*plant)(const QString &ana, const QString &outside);
    const char *note;  // "@" stands for the outside folder
};

void PrintTo(const PlantedCase &c, std::ostream *os) { *os << c.name; }

class PlantedEntry : public ::testing::TestWithParam<PlantedCase> {};

}  // namespace

TEST_P(PlantedEntry, IsANoteAndNeverRead)
{
    TempFolder temp;
    ClassFixture f;
    const QString outside = temp.path(QStringLiteral("учител"));
    QDir().mkpath(outside);
    // The teacher's own file, readable by the teacher alone, in the layout a task file has.
    platform::writeText(outside + QStringLiteral("/private.txt"), tasks_window::taskFileText(2, {}, kSecret, {}));
    ::chmod(QFile::encodeName(outside + QStringLiteral("/private.txt")).constData(), 0600);
    ASSERT_EQ(::mkfifo(QFile::encodeName(outside + QStringLiteral("/fifo")).constData(), 0644), 0);
    const QString ana = f.path(QStringLiteral("Ана Иванова"));
    GetParam().plant(ana, outside);

    const ClassAnswers read = readClassFolder(f.folder, f.material);
    const PupilRow *row = rowOf(read, QStringLiteral("Ана Иванова"));
    ASSERT_NE(row, nullptr);
    // The note is on the run the entry's time gives it, the latest or the earlier one.
    QStringList notes;
    for (const PupilRow &any : read.rows) {
        if (any.pupil == row->pupil)
            notes << any.notes;
    }
    const QString note = QString::fromUtf8(GetParam().note).replace(QLatin1Char('@'), outside);
    EXPECT_TRUE(notes.contains(note)) << notes.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(anyAnswerHolds(read, kSecret));
    EXPECT_FALSE(QString::fromUtf8(csvBytes({read, f.material})).contains(kSecret));
    // What the lesson itself wrote in the folder is still read.
    ASSERT_NE(row->answer(2), nullptr);
    EXPECT_EQ(row->answer(2)->text, ClassFixture::kAnaTask2);

    // The command line ends too, with the note in its log: a plain open of a FIFO would wait for a writer.
    const ToolRun run = runTool({QStringLiteral("export"), f.folder, temp.path(QStringLiteral("клас.csv"))});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errorText().contains(note)) << run.errors.toStdString();
    EXPECT_FALSE(QString::fromUtf8(fileBytes(temp.path(QStringLiteral("клас.csv")))).contains(kSecret));
}

INSTANTIATE_TEST_SUITE_P(
    LessonAnswers, PlantedEntry,
    ::testing::Values(
        PlantedCase{"TaskFileLinkedToTheTeachersPrivateFile",
                    [](const QString &ana, const QString &outside) {
                        QFile::link(outside + QStringLiteral("/private.txt"), ana + QStringLiteral("/QUARN_01.TXT"));
                    },
                    "QUARN_01.TXT е връзка към „@/private.txt“, а не файл; не е прочетен."},
        PlantedCase{"AnswersFileLinkedToAClassmates",
                    [](const QString &ana, const QString &) {
                        QFile::remove(ana + QStringLiteral("/QUARN_OTGOVORI.TXT"));
                        QFile::link(QStringLiteral("../Борис Петров/QUARN_OTGOVORI.TXT"),
                                    ana + QStringLiteral("/QUARN_OTGOVORI.TXT"));
                    },
                    "QUARN_OTGOVORI.TXT е връзка към „../Борис Петров/QUARN_OTGOVORI.TXT“, а не файл; не е прочетен."},
        PlantedCase{"TaskFileThatIsAFifo",
                    [](const QString &ana, const QString &) {
                        ::mkfifo(QFile::encodeName(ana + QStringLiteral("/QUARN_05.TXT")).constData(), 0644);
                    },
                    "QUARN_05.TXT е именуван канал (FIFO), а не файл; не е прочетен."},
        PlantedCase{"TaskFileLinkedToAFifo",
                    [](const QString &ana, const QString &outside) {
                        QFile::link(outside + QStringLiteral("/fifo"), ana + QStringLiteral("/QUARN_06.TXT"));
                    },
                    "QUARN_06.TXT е връзка към „@/fifo“, а не файл; не е прочетен."},
        PlantedCase{"TaskFileThatIsAFolder",
                    [](const QString &ana, const QString &) { QDir(ana).mkdir(QStringLiteral("QUARN_08.TXT")); },
                    "QUARN_08.TXT е папка, а не файл; не е прочетен."}),
    CaseName());

// The reader checks the opened file again: an entry that became a FIFO or a link after
// lstat is refused at once, never waited on.
TEST(PupilEntries, AFileSwappedAfterItWasListedIsRefusedWithoutWaiting)
{
    TempFolder temp;
    ASSERT_EQ(::mkfifo("fifo", 0644), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("fifo"), QStringLiteral("link")));
    temp.write(QStringLiteral("file"), "тест");
    const Folder folder = Folder::open(QStringLiteral("."));
    ASSERT_TRUE(folder.isOpen());
    QString error;
    EXPECT_FALSE(folder.readRegularFile(QStringLiteral("fifo"), kReadLimit, &error));
    EXPECT_EQ(error, QStringLiteral("не е обикновен файл, а именуван канал (FIFO)"));
    EXPECT_FALSE(folder.readRegularFile(QStringLiteral("link"), kReadLimit, &error));
    EXPECT_FALSE(error.isEmpty());
    const std::optional<Folder::Contents> file = folder.readRegularFile(QStringLiteral("file"), 3, &error);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->bytes, QByteArray("тест").left(3));
    EXPECT_EQ(file->size, QByteArray("тест").size());
}

// ---- The export path ----

namespace {

struct ChainCase {
    const char *name;
    // Links in the temporary folder, each "link -> target"; "@" stands for the class folder.
    std::vector<std::pair<const char *, const char *>> links;
    const char *path;  // the export's path in the temporary folder
    bool refused;      // as landing in the class folder; any other link is refused by the checked write
};

void PrintTo(const ChainCase &c, std::ostream *os) { *os << c.name; }

class ExportThroughLinks : public ::testing::TestWithParam<ChainCase> {};

}  // namespace

TEST_P(ExportThroughLinks, IsRefusedWhenAnyLinkOfTheChainIsInTheClassFolder)
{
    TempFolder temp;
    ClassFixture f;
    const ClassAnswers answers = readClassFolder(f.folder, f.material);
    const QString pupilsFile = f.path(QStringLiteral("Ана Иванова/QUARN_02.TXT"));
    const QByteArray pupilsBytes = fileBytes(pupilsFile);
    QDir().mkdir(QStringLiteral("изход"));
    const auto at = [&f](const char *path) { return QString::fromUtf8(path).replace(QLatin1Char('@'), f.folder); };
    for (const auto &[link, target] : GetParam().links)
        ASSERT_TRUE(QFile::link(at(target), QDir::current().absoluteFilePath(at(link)))) << link;
    const platform::WriteResult written =
        exportAnswers({answers, f.material}, temp.path(QString::fromUtf8(GetParam().path)));
    EXPECT_EQ(written.ok, !GetParam().refused) << written.error.toStdString();
    if (GetParam().refused) {
        EXPECT_EQ(written.error, QStringLiteral("в папката на класа не се записва нищо; изберете друго място"));
    } else {
        // Written where the chain ends; the teacher's links stay links.
        const QFileInfo given(temp.path(QString::fromUtf8(GetParam().path)));
        EXPECT_TRUE(given.isSymLink());
        EXPECT_TRUE(given.exists());
    }
    EXPECT_EQ(fileBytes(pupilsFile), pupilsBytes);
    EXPECT_FALSE(QFileInfo::exists(f.path(QStringLiteral("Ана Иванова/нов.csv"))));
}

INSTANTIATE_TEST_SUITE_P(
    LessonAnswers, ExportThroughLinks,
    ::testing::Values(ChainCase{"TwoLinksToAPupilsFile",
                                {{"първа.csv", "втора.csv"}, {"втора.csv", "@/Ана Иванова/QUARN_02.TXT"}},
                                "първа.csv",
                                true},
                      ChainCase{"TwoLinksToANewFileInAPupilsFolder",
                                {{"първа.csv", "втора.csv"}, {"втора.csv", "@/Ана Иванова/нов.csv"}},
                                "първа.csv",
                                true},
                      ChainCase{"RelativeLinksThroughAFolderLink",
                                {{"към-класа", "@"},
                                 {"първа.csv", "изход/втора.csv"},
                                 {"изход/втора.csv", "../към-класа/Ана Иванова/QUARN_02.TXT"}},
                                "първа.csv",
                                true},
                      ChainCase{"ALinkInTheClassFolderOnTheWayOut",
                                {{"първа.csv", "@/Ана Иванова/към-изхода.csv"},
                                 {"@/Ана Иванова/към-изхода.csv", "@/../изход/отговори.csv"}},
                                "първа.csv",
                                true},
                      ChainCase{"ANewFileInAFolderReachedThroughLinks",
                                {{"стъпка", "към-класа"}, {"към-класа", "@/Ана Иванова"}},
                                "стъпка/x.csv",
                                true},
                      ChainCase{"LinksThatStayOutside",
                                {{"първа.csv", "втора.csv"}, {"втора.csv", "изход/отговори.csv"}},
                                "първа.csv",
                                false}),
    CaseName());

// ---- Names as the teacher sees them ----

TEST(ShownNames, HiddenCharactersAreWrittenOutAndOrdinaryOnesKept)
{
    struct Case {
        QString name;
        QString visible;
        QString terminal;
    };
    const std::vector<Case> cases{
        {QStringLiteral("Петров Иван-2 (10а) <b>"), QStringLiteral("Петров Иван-2 (10а) <b>"),
         QStringLiteral("Петров Иван-2 (10а) <b>")},
        {QStringLiteral("\u202Eвор\u2066те\u2069П"), QStringLiteral("‹U+202E›вор‹U+2066›те‹U+2069›П"),
         QStringLiteral("\\u202eвор\\u2066те\\u2069П")},
        {QStringLiteral("a\u200Eb\u200Fc\u061Cd\u200Be\uFEFF"),
         QStringLiteral("a‹U+200E›b‹U+200F›c‹U+061C›d‹U+200B›e‹U+FEFF›"),
         QStringLiteral("a\\u200eb\\u200fc\\u061cd\\u200be\\ufeff")},
        {QStringLiteral("\x1b[2J\ntab\there\x7f\u009b\\"),
         QStringLiteral("‹U+001B›[2J‹U+000A›tab‹U+0009›here‹U+007F›‹U+009B›\\"),
         QStringLiteral("\\x1b[2J\\ntab\\there\\x7f\\u009b\\\\")},
        {QStringLiteral("ред\u2028ред"), QStringLiteral("ред‹U+2028›ред"), QStringLiteral("ред\\u2028ред")},
        {QString::fromUcs4(U"емоджи \U0001F600"), QString::fromUcs4(U"емоджи \U0001F600"),
         QString::fromUcs4(U"емоджи \U0001F600")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(visibleName(c.name), c.visible) << c.name.toStdString();
        EXPECT_EQ(hasHiddenCharacters(c.name), c.visible != c.name) << c.name.toStdString();
        EXPECT_EQ(terminalSafe(c.name), c.terminal) << c.name.toStdString();
    }
}

namespace {

class NamesInTheWindow : public ::testing::Test {
protected:
    NamesInTheWindow() { window.show(); }

    // The row of the pupil, after the window has read the class.
    int rowOf(const QString &pupil) const
    {
        for (std::size_t r = 0; r < window.answers().rows.size(); ++r) {
            if (window.answers().rows[r].pupil == pupil)
                return static_cast<int>(r);
        }
        return -1;
    }
    void choose(int row, int task)
    {
        auto *table = window.findChild<QTableView *>(QStringLiteral("answersTable"));
        table->setCurrentIndex(
            table->model()->index(row, static_cast<const AnswersModel *>(table->model())->columnOf(task)));
    }
    QLabel *title() const { return window.findChild<QLabel *>(QStringLiteral("detailTitle")); }

    TempFolder temp;
    ClassFixture f;
    toolkit::ScopedScriptedMessageBoxes boxes;
    AnswersWindow window{f.material, f.windowSetup()};
};

}  // namespace

TEST_F(NamesInTheWindow, MarkupInANameShowsAsWritten)
{
    const QString name = QStringLiteral("<img src=x width=900 height=300><h1>ОТЛИЧЕН 6");
    QDir(f.folder).mkdir(name);
    ClassFixture::writeAnswers(f.path(name), {{1, QStringLiteral("<h1>отговор</h1>")}});
    window.openFolder(f.folder);
    const int row = rowOf(name);
    ASSERT_GE(row, 0);
    choose(row, 1);
    ASSERT_NE(title(), nullptr);
    EXPECT_EQ(title()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(title()->text().startsWith(name + QStringLiteral(", собственик "))) << title()->text().toStdString();
    for (const char *label : {"answerSource", "rightOption", "classNote"}) {
        EXPECT_EQ(window.findChild<QLabel *>(QString::fromLatin1(label))->textFormat(), Qt::PlainText) << label;
    }

    const QAbstractItemModel *model = window.findChild<QTableView *>(QStringLiteral("answersTable"))->model();
    EXPECT_EQ(shownToolTip(model->index(row, AnswersModel::kPupilColumn).data(Qt::ToolTipRole).toString()), name);
    EXPECT_EQ(model->index(row, AnswersModel::kPupilColumn).data().toString(), name);
}

TEST_F(NamesInTheWindow, AHiddenDirectionIsShownAndFlaggedWithTheOwnerBeside)
{
    const QString name = QStringLiteral("\u202Eворте\u041F");  // shows as "Петров" where the override works
    QDir(f.folder).mkdir(name);
    ClassFixture::writeAnswers(f.path(name), {{1, QStringLiteral("отговор")}});
    window.openFolder(f.folder);
    const int row = rowOf(name);
    ASSERT_GE(row, 0);
    const QString owner = loginOf(::getuid());
    const QAbstractItemModel *model = window.findChild<QTableView *>(QStringLiteral("answersTable"))->model();
    EXPECT_EQ(model->index(row, AnswersModel::kPupilColumn).data().toString(), QStringLiteral("‹U+202E›ворте\u041F"));
    EXPECT_EQ(model->index(row, AnswersModel::kOwnerColumn).data().toString(), owner);
    EXPECT_TRUE(model->index(row, AnswersModel::kNotesColumn)
                    .data()
                    .toString()
                    .startsWith(QStringLiteral("Името на папката съдържа скрити знаци")));
    choose(row, 1);
    EXPECT_EQ(title()->text(), QStringLiteral("‹U+202E›ворте\u041F, собственик %1 – задача 1").arg(owner));
    // The table's other rows are not flagged.
    EXPECT_EQ(model->index(rowOf(QStringLiteral("Ана Иванова")), AnswersModel::kNotesColumn).data().toString(),
              QString());
    EXPECT_FALSE(QString::fromUtf8(csvBytes({window.answers(), f.material})).contains(QChar(0x202E)));
}

// The owner is the folder's own, or the link's own when a link stands in its place:
// the one who made it, whoever runs the tool.
TEST(FolderOwner, IsTheFoldersOrTheLinksOwn)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a folder to another account needs root (CI runs as root)";
    TempFolder temp;
    ClassFixture f;
    const uid_t unknown = 64999;  // no account has it
    ASSERT_EQ(::chown(QFile::encodeName(f.path(QStringLiteral("Борис Петров"))).constData(), unknown, unknown), 0);
    ASSERT_TRUE(QFile::link(f.path(QStringLiteral("Ана Иванова")), f.path(QStringLiteral("Петров"))));
    ASSERT_EQ(::lchown(QFile::encodeName(f.path(QStringLiteral("Петров"))).constData(), 65534, 65534), 0);
    const ClassAnswers read = readClassFolder(f.folder, f.material);
    EXPECT_EQ(rowOf(read, QStringLiteral("Борис Петров"))->owner, QStringLiteral("uid 64999"));
    EXPECT_EQ(rowOf(read, QStringLiteral("Петров"))->owner, loginOf(65534));
    EXPECT_EQ(rowOf(read, QStringLiteral("Ана Иванова"))->owner, loginOf(0));
}

// ---- Messages on a terminal ----

TEST(ExportMessages, EscapeControlCharactersInNames)
{
    TempFolder temp;
    ClassFixture f;
    // Clears the screen, moves to the top and prints a line of its own.
    const QString name = QStringLiteral("\x1b[2J\x1b[1;1Hвсичко е наред\nlesson-answers: фалшив ред\r\u009b31m");
    QDir(f.folder).mkdir(name);
    const ToolRun run = runTool({QStringLiteral("export"), f.folder, temp.path(QStringLiteral("клас.csv"))});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    for (const char byte : run.errors) {
        const auto c = static_cast<unsigned char>(byte);
        EXPECT_TRUE(c >= 0x20 || c == '\n') << "byte " << int(c);
        if (c < 0x20 && c != '\n')
            break;
    }
    EXPECT_FALSE(run.errors.contains("\xC2\x9B")) << "C1 CSI";
    const QStringList lines = run.errorText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        EXPECT_TRUE(line.startsWith(QStringLiteral("lesson-answers: "))) << line.toStdString();
        EXPECT_FALSE(line.startsWith(QStringLiteral("lesson-answers: фалшив ред"))) << line.toStdString();
    }
    EXPECT_TRUE(run.errorText().contains(QStringLiteral(
        "\\x1b[2J\\x1b[1;1Hвсичко е наред\\nlesson-answers: фалшив ред\\r\\u009b31m: Няма файлове от урока.")))
        << run.errors.toStdString();
}
