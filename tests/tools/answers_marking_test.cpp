// Marking a class: the option read from an answer's words, the mark it suggests,
// and the teacher's marks and comments, kept in the teacher's own folder.

#include "answers_model.h"
#include "answers_window.h"
#include "class_fixture.h"
#include "lesson_profile/profile.h"
#include "mark_book.h"
#include "marking.h"
#include "offered_tasks.h"
#include "platform/files.h"
#include "support/blocked_file.h"
#include "support/case_name.h"
#include "support/temp_folder.h"
#include "toolkit/message_box.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace lesson_answers;

namespace {

struct ProposalCase {
    const char *name;
    const char *answer;
    int option;
    Mark mark;
};

// GoogleTest calls this PrintTo overload to print a parameter, so a failing case is reported by
// its name rather than by its answer bytes.
void PrintTo(const ProposalCase &c, std::ostream *os) { *os << c.name; }

// Each instance reads task 1 of the lesson's own material, so the expected options and marks hold
// only while that task keeps the layout checked by the two ASSERTs.
class ProposedMark : public ::testing::TestWithParam<ProposalCase> {};

}  // namespace

// Task 1 of the lesson: three options, the right one 1 („Стрелката на Пирс (ИЛИ-НЕ), …“).
TEST_P(ProposedMark, ReadsTheChosenOptionFromTheAnswer)
{
    // The two ASSERTs stop the test at once if the lesson's task 1 no longer has three options
    // with option 1 right, since every expected mark below depends on that.
    const LessonMaterial material = materialOf(content::loadLesson());
    ASSERT_EQ(material.task(1).rightOption, 1);
    ASSERT_EQ(material.task(1).options.size(), 3);
    const Proposal proposal = proposeMark(QString::fromUtf8(GetParam().answer), material.task(1));
    EXPECT_EQ(proposal.option, GetParam().option);
    EXPECT_EQ(markKey(proposal.mark), markKey(GetParam().mark));
}

// A bare, padded, bracketed or full-stopped number counts, and so does one after "Отговор" or
// "вариант" or the option's quoted words. Only option 1 is Right. Two different options named give
// option 0 and Unclear, even when the text ends by picking one. A number outside 1 to 3, or only
// inside a formula, is also Unclear. Mark::None is kept for an answer of blanks alone. For
// example, "2, защото 3 е грешно" gives 2, because the first number wins.
INSTANTIATE_TEST_SUITE_P(
    LessonAnswers, ProposedMark,
    ::testing::Values(
        ProposalCase{"TheNumberAlone", "1", 1, Mark::Right}, ProposalCase{"TheNumberInBlanks", " 2 \n", 2, Mark::Wrong},
        ProposalCase{"TheNumberWithAFullStop", "1.", 1, Mark::Right},
        ProposalCase{"TheNumberInBrackets", "(3)", 3, Mark::Wrong},
        ProposalCase{"OtgovorThenTheNumber", "Отговор 1 – стрелката на Пирс", 1, Mark::Right},
        ProposalCase{"OtgovorInSmallLetters", "отговор 2", 2, Mark::Wrong},
        ProposalCase{"Variant", "вариант 3", 3, Mark::Wrong},
        ProposalCase{"TheNumberThenADash", "3 – 9 реда", 3, Mark::Wrong},
        // The first number is the choice; the reasons after it may name the others.
        ProposalCase{"AReasonNamingAnotherOption", "2, защото 3 е грешно", 2, Mark::Wrong},
        ProposalCase{"NamedInsideASentence", "Мисля, че отговорът е 1, защото f(1,1) = 0", 1, Mark::Right},
        ProposalCase{"TwoNumbersJoined", "1 или 2", 0, Mark::Unclear},
        ProposalCase{"TwoNumbersInAList", "1, 3", 0, Mark::Unclear},
        ProposalCase{"TwoNamedOptions", "отговор 1 или отговор 3", 0, Mark::Unclear},
        ProposalCase{"TwoNamedInTheText", "Между вариант 2 и вариант 3 избирам вариант 3", 0, Mark::Unclear},
        ProposalCase{"TheOptionsWordsQuoted", "Избирам „Стрелката на Пирс“", 1, Mark::Right},
        ProposalCase{"TheWholeOptionAsTheAnswer", "Конюнкцията (И), f(x,y) = x И y", 2, Mark::Wrong},
        ProposalCase{"TwoOptionsQuoted", "\"стрелката на Пирс\" или \"Конюнкцията\"", 0, Mark::Unclear},
        ProposalCase{"DoesNotKnow", "не знам", 0, Mark::Unclear},
        ProposalCase{"ANumberThatIsNoOption", "12", 0, Mark::Unclear},
        ProposalCase{"ANumberInAFormula", "f(1,1) = 0", 0, Mark::Unclear},
        ProposalCase{"NothingButBlanks", "  \n ", 0, Mark::None}),
    CaseName());

// A task built by hand, with rightOption left as TaskText sets it, shows that the option is still
// read while the mark stays Unclear. Once rightOption is 2 the same answer is Right, and "3" names
// no option of this two-option task, so it gives option 0.
TEST(ProposedMarkMore, IsUnclearWhenTheMaterialNamesNoRightOption)
{
    TaskText task;
    task.options = QStringList{QStringLiteral("1. да"), QStringLiteral("2. не")};
    EXPECT_EQ(proposeMark(QStringLiteral("2"), task), (Proposal{2, Mark::Unclear}));
    task.rightOption = 2;
    EXPECT_EQ(proposeMark(QStringLiteral("2"), task), (Proposal{2, Mark::Right}));
    EXPECT_EQ(proposeMark(QStringLiteral("3"), task), (Proposal{0, Mark::Unclear})) << "there are two options";
}

// ---- Which tasks the class was offered ----

namespace {

// Builds profile file bytes from the demo profile text with two numbers overwritten: kSwitchRecord
// gets kept and kLevelRecord gets offered. The tests below read these as how many tasks the class
// keeps and how many it is offered.
QByteArray classConfig(int kept, int offered)
{
    lesson_profile::ParseResult parsed = lesson_profile::parseProfile(lesson_profile::demoProfileText());
    // EXPECT rather than ASSERT, because GoogleTest's fatal assertions can only be used in
    // functions returning void.
    EXPECT_TRUE(parsed.records) << parsed.error.toStdString();
    lesson_profile::record(*parsed.records, lesson_profile::kSwitchRecord).Number = kept;
    lesson_profile::record(*parsed.records, lesson_profile::kLevelRecord).Number = offered;
    return lesson_profile::toFileBytes(*parsed.records);
}

}  // namespace

TEST(OfferedTasks, AreTheFirstOfTheTasksKept)
{
    // The lambda fixes the identifier "QUARN" and a lesson of 33 tasks, so only the two profile
    // numbers vary between calls.
    const auto offered = [](int kept, int number) {
        return offeredByConfig(classConfig(kept, number), QStringLiteral("QUARN"), 33);
    };
    // The offered tasks are 1..min(kept, offered, 33): 33 and 12 give 1..12, 3 and 12 give 1..3,
    // and 40 and 40 give all 33.
    EXPECT_EQ(offered(33, 12), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(offered(3, 12), (std::vector<int>{1, 2, 3})) << "no more than the tasks kept";
    EXPECT_EQ(offered(40, 40)->size(), 33u) << "no more than the lesson has";
    // A configuration read for another lesson identifier, or one cut to its first 599 bytes, gives
    // no list at all (nullopt) instead of a guess.
    EXPECT_EQ(offeredByConfig(classConfig(33, 12), QStringLiteral("OTHER"), 33), std::nullopt);
    EXPECT_EQ(offeredByConfig(classConfig(33, 12).left(599), QStringLiteral("QUARN"), 33), std::nullopt);
}

// Covers the three outcomes in turn: no class configuration, a valid one, and a file that is not a
// configuration. The source string says in each case where the list came from or why all tasks are
// used.
TEST(OfferedTasks, ComeFromTheClassConfigurationOrAreAllTasks)
{
    TempFolder temp;
    OfferedTasks read = classOfferedTasks(QDir::currentPath(), QStringLiteral("QUARN"), 33);
    EXPECT_EQ(read.tasks.size(), 33u);
    EXPECT_TRUE(read.source.startsWith(QStringLiteral("всички 33 задачи: няма настройки на класа")))
        << read.source.toStdString();

    // Writes a configuration keeping 33 tasks and offering 5, so only tasks 1..5 are offered and
    // the source names this file.
    ASSERT_TRUE(platform::writeFileBytes(temp.path(QStringLiteral("QUARN.UFG")), classConfig(33, 5)).ok);
    read = classOfferedTasks(QDir::currentPath(), QStringLiteral("QUARN"), 33);
    EXPECT_EQ(read.tasks, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(read.source, QStringLiteral("5 предложени задачи от „%1“").arg(temp.path(QStringLiteral("QUARN.UFG"))));

    // Overwrites the same file with plain text, so the read falls back to all 33 tasks and the
    // source carries the reason.
    ASSERT_TRUE(platform::writeFileBytes(temp.path(QStringLiteral("QUARN.UFG")), "не е файл с настройки").ok);
    read = classOfferedTasks(QDir::currentPath(), QStringLiteral("QUARN"), 33);
    EXPECT_EQ(read.tasks.size(), 33u);
    EXPECT_TRUE(read.source.contains(QStringLiteral("не е файл с настройки на урока"))) << read.source.toStdString();
}

// ---- The teacher's marks ----

namespace {

// Every name and byte under a folder, links as their targets: whatever is written there changes it.
QByteArray folderHash(const QString &folder)
{
    // Feeds SHA-256 each entry's path, its modification time in milliseconds and, for regular
    // files that are not links and can be opened, its contents. The paths are sorted first, so the
    // result does not depend on the order QDirIterator yields them.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next();
    entries.sort();
    for (const QString &entry : entries) {
        const QFileInfo info(entry);
        hash.addData(entry.toUtf8());
        // The modification time is hashed as well, so rewriting a file with identical bytes still
        // changes the result.
        hash.addData(QByteArray::number(info.lastModified().toMSecsSinceEpoch()));
        QFile file(entry);
        if (info.isFile() && !info.isSymLink() && file.open(QIODevice::ReadOnly))
            hash.addData(file.readAll());
    }
    return hash.result();
}

// Members are built in declaration order, and window's initializer reads f.material, so f must
// stay declared before window. The constructor shows the window but opens no folder; each test
// opens the class itself. boxes lets the tests read every message box the window showed.
class MarkingWindow : public ::testing::Test {
protected:
    MarkingWindow() { window->show(); }

    QTableView *table() { return window->findChild<QTableView *>(QStringLiteral("answersTable")); }
    // Makes the cell at this row and at the column the model gives for the task the table's
    // current index. The cast assumes the table's model is an AnswersModel.
    void choose(int row, int task)
    {
        const auto *model = static_cast<const AnswersModel *>(table()->model());
        table()->setCurrentIndex(model->index(row, model->columnOf(task)));
    }
    // The display text of the cell for this pupil row and task, as the teacher sees it in the
    // table.
    QString shown(int row, int task)
    {
        const auto *model = static_cast<const AnswersModel *>(table()->model());
        return model->data(model->index(row, model->columnOf(task))).toString();
    }
    // Assigning a new window destroys the old one, so whatever the new window shows after opening
    // the folder again must have been read back from the mark store.
    void reopen()
    {
        window = std::make_unique<AnswersWindow>(f.material, ClassFixture::windowSetup());
        window->show();
        window->openFolder(f.folder);
    }

    TempFolder temp;
    ClassFixture f;
    toolkit::ScopedScriptedMessageBoxes boxes;
    std::unique_ptr<AnswersWindow> window = std::make_unique<AnswersWindow>(f.material, ClassFixture::windowSetup());
};

}  // namespace

TEST_F(MarkingWindow, KeysMarkDownAColumnAndTheMarksSurviveReopeningOutsideTheClassFolder)
{
    // The hash taken before opening is compared at the end, proving that marking, commenting and
    // reopening write nothing into the class folder.
    const QByteArray before = folderHash(f.folder);
    window->openFolder(f.folder);
    choose(0, 1);
    // A bracketed sign is the proposed mark. After Space it shows without brackets as the
    // teacher's own, and the cursor has moved to row 1.
    EXPECT_EQ(shown(0, 1), QStringLiteral("(✓) 1. Стрелката на Пърс, за…"));
    // Space takes the proposed mark as the teacher's and moves on to the next pupil.
    QTest::keyClick(table(), Qt::Key_Space);
    EXPECT_EQ(shown(0, 1), QStringLiteral("✓ 1. Стрелката на Пърс, за…"));
    EXPECT_EQ(table()->currentIndex().row(), 1);

    // "(?)" is an Unclear proposal; typing "-" gives the teacher's wrong mark "✗".
    choose(0, 3);
    EXPECT_EQ(shown(0, 3), QStringLiteral("(?) 8 реда:…"));
    QTest::keyClicks(table(), QStringLiteral("-"));
    EXPECT_EQ(shown(0, 3), QStringLiteral("✗ 8 реда:…"));
    // Marking moved the cursor on, as Space did, so the answer is chosen again before its comment
    // is set.
    choose(0, 3);
    window->findChild<QLineEdit *>(QStringLiteral("teacherComment"))
        ->setText(QStringLiteral("осем е вярно, но номерът?"));
    // QLineEdit::setText clears the modified flag and does not emit editingFinished. The test
    // therefore sets the flag and emits the signal itself, as typing and leaving the field would.
    window->findChild<QLineEdit *>(QStringLiteral("teacherComment"))->setModified(true);
    emit window->findChild<QLineEdit *>(QStringLiteral("teacherComment"))->editingFinished();

    // "+" followed by Delete on the same cell must leave no teacher's mark behind.
    choose(0, 7);
    QTest::keyClick(table(), Qt::Key_Plus);
    choose(0, 7);
    QTest::keyClick(table(), Qt::Key_Delete);  // taken back: the proposed mark again
    EXPECT_EQ(shown(0, 7), QStringLiteral("(?) =НЕ x ИЛИ НЕ y"));

    // After reopening, the mark on task 1 and the wrong mark and comment on task 3 come back,
    // while task 7 again shows only its proposal.
    reopen();
    EXPECT_EQ(shown(0, 1), QStringLiteral("✓ 1. Стрелката на Пърс, за…"));
    EXPECT_EQ(shown(0, 3), QStringLiteral("✗ 8 реда:…"));
    // Marks are looked up by the pupil's folder name and the task number.
    ASSERT_NE(window->marks().find(QStringLiteral("Ана Иванова"), 3), nullptr);
    EXPECT_EQ(window->marks().find(QStringLiteral("Ана Иванова"), 3)->comment,
              QStringLiteral("осем е вярно, но номерът?"));
    choose(0, 3);
    EXPECT_EQ(window->findChild<QLineEdit *>(QStringLiteral("teacherComment"))->text(),
              QStringLiteral("осем е вярно, но номерът?"));
    // The label says the shown mark is the teacher's own, not a proposal.
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("markShown"))->text(),
              QStringLiteral("Оценка: грешно (ваша)"));
    EXPECT_EQ(shown(0, 7), QStringLiteral("(?) =НЕ x ИЛИ НЕ y"));

    // The same class reached by another path has the same marks.
    ASSERT_TRUE(QFile::link(f.folder, temp.path(QStringLiteral("връзка към класа"))));
    EXPECT_EQ(
        MarkBook::open(ClassFixture::windowSetup().markStore, temp.path(QStringLiteral("връзка към класа"))).path(),
        window->marks().path());
    // The book is a file inside the configured markStore, never next to the answers; no message
    // box appeared during the whole test.
    EXPECT_TRUE(window->marks().path().startsWith(ClassFixture::windowSetup().markStore + QLatin1Char('/')));
    EXPECT_EQ(folderHash(f.folder), before);
    EXPECT_TRUE(boxes->shown().empty());
}

TEST_F(MarkingWindow, AMarkNotWrittenIsSaidAndNotShown)
{
    window->openFolder(f.folder);
    // With a folder where the book file should be, the write cannot succeed.
    ASSERT_TRUE(QDir().mkpath(window->marks().path()));  // a folder in the book's place
    choose(0, 1);
    QTest::keyClick(table(), Qt::Key_Minus);
    // A failed write shows exactly one box whose text starts with the fixed prefix. The cell keeps
    // its proposal, and the cursor stays on row 0 instead of moving on.
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_TRUE(boxes->shown()[0].text.startsWith(QStringLiteral("Оценката не е записана: ")))
        << boxes->shown()[0].text.toStdString();
    EXPECT_EQ(shown(0, 1), QStringLiteral("(✓) 1. Стрелката на Пърс, за…"));
    EXPECT_EQ(table()->currentIndex().row(), 0) << "the teacher stays on the answer not marked";
}

// Changing Борис Петров's task 5 file and reloading must bring back a proposal "(?)" for the new
// words, so a teacher's mark stays with the answer it was given to.
TEST_F(MarkingWindow, AMarkGivenToAnAnswerDoesNotPassToAChangedOne)
{
    window->openFolder(f.folder);
    choose(1, 5);
    QTest::keyClicks(table(), QStringLiteral("+"));
    EXPECT_TRUE(shown(1, 5).startsWith(QStringLiteral("✓ ")));
    platform::writeText(f.path(QStringLiteral("Борис Петров/QUARN_05.TXT")), QStringLiteral("друг отговор"));
    window->reload();
    EXPECT_EQ(shown(1, 5), QStringLiteral("(?) друг отговор"));
}

TEST_F(MarkingWindow, OnlyTheOfferedTasksHaveColumnsUntilAllAreAskedFor)
{
    // The configuration keeps 33 tasks and offers 5, written under the current folder's teacher
    // settings, where this test expects the window to read it.
    QDir().mkpath(QStringLiteral("учител/настройки"));
    ASSERT_TRUE(
        platform::writeFileBytes(temp.path(QStringLiteral("учител/настройки/QUARN.UFG")), classConfig(33, 5)).ok);
    window->openFolder(f.folder);
    const auto *model = static_cast<const AnswersModel *>(table()->model());
    // The columns are kFirstTaskColumn, then five task columns, then one score column. Task 7 has
    // no column (-1), so the notes column says the pupil also answered task 7.
    EXPECT_EQ(model->columnCount(), AnswersModel::kFirstTaskColumn + 5 + 1) << "five tasks and the score";
    EXPECT_EQ(model->columnOf(7), -1);
    EXPECT_EQ(model->data(model->index(0, AnswersModel::kNotesColumn)).toString(),
              QStringLiteral("Има отговори и на задачи извън показаните: 7."));
    const QString summary = window->findChild<QLabel *>(QStringLiteral("classSummary"))->text();
    EXPECT_TRUE(summary.contains(QStringLiteral("5 предложени задачи"))) << summary.toStdString();
    // The summary reports both the offered count and the folder set apart as no pupil's, with its
    // reason.
    EXPECT_TRUE(summary.contains(QStringLiteral("Не са папки на ученици: Васил Стоянов (Няма файлове от урока.)")))
        << summary.toStdString();

    // Choosing row 1, task 5 and then showing all tasks rebuilds the columns to 33. The current
    // cell is checked by task and row, so the teacher's place is kept even when column indexes
    // change.
    choose(1, 5);
    window->showAllTasks(true);
    EXPECT_EQ(model->columnCount(), AnswersModel::kFirstTaskColumn + 33 + 1);
    EXPECT_EQ(model->taskOf(table()->currentIndex().column()), 5) << "the teacher's place is kept";
    EXPECT_EQ(table()->currentIndex().row(), 1);
}

namespace {

class MarkWriteFails : public ::testing::TestWithParam<WriteFailureCase> {};

}  // namespace

TEST_P(MarkWriteFails, IsSaidAndChangesNothing)
{
    TempFolder temp;
    ClassFixture f;
    // The store is the current folder, which lies outside the class folder, so the book opens with
    // no problem.
    MarkBook book = MarkBook::open(QDir::currentPath(), f.folder);
    ASSERT_TRUE(book.problem().isEmpty());
    // The first set succeeds and creates the book file, which the next line removes so the
    // blocking file can take its place.
    ASSERT_TRUE(book.set(QStringLiteral("Ана Иванова"), 1, {Mark::Right, {}, QStringLiteral("a")}).ok);
    QFile::remove(book.path());  // the blocked file stands in its place
    // The blocker is built from the case's failure kind and the book's file name.
    BlockedFile blocked(GetParam().how, QFileInfo(book.path()).fileName());
    const platform::WriteResult written =
        book.set(QStringLiteral("Ана Иванова"), 2, {Mark::Wrong, {}, QStringLiteral("b")});
    EXPECT_FALSE(written.ok);
    EXPECT_FALSE(written.error.isEmpty());
    EXPECT_TRUE(blocked.leftAsItWas());
    // After the failed set the book in memory has no mark for task 2 but still has task 1, so
    // nothing was half applied.
    EXPECT_EQ(book.find(QStringLiteral("Ана Иванова"), 2), nullptr) << "the book stays as it was";
    ASSERT_NE(book.find(QStringLiteral("Ана Иванова"), 1), nullptr);
    // Once unblocked, the same set succeeds, and a freshly opened book has both marks: the failed
    // attempt lost neither.
    blocked.unblock();
    EXPECT_TRUE(book.set(QStringLiteral("Ана Иванова"), 2, {Mark::Wrong, {}, QStringLiteral("b")}).ok);
    const MarkBook again = MarkBook::open(QDir::currentPath(), f.folder);
    EXPECT_NE(again.find(QStringLiteral("Ана Иванова"), 1), nullptr);
    EXPECT_NE(again.find(QStringLiteral("Ана Иванова"), 2), nullptr);
}

INSTANTIATE_TEST_SUITE_P(LessonAnswers, MarkWriteFails, ::testing::ValuesIn(kWriteFailures), CaseName());

TEST(MarkBookMore, AGarbledBookIsKeptAndNotWrittenOver)
{
    TempFolder temp;
    ClassFixture f;
    const QString path = MarkBook::open(QDir::currentPath(), f.folder).path();
    // Replaces the book with bytes that are not a readable book, then opens it again.
    ASSERT_TRUE(platform::writeFileBytes(path, "{ повреден").ok);
    MarkBook book = MarkBook::open(QDir::currentPath(), f.folder);
    EXPECT_TRUE(book.problem().contains(QStringLiteral("е повреден"))) << book.problem().toStdString();
    // A damaged book is reported through problem(), refuses every set, and its bytes are left
    // exactly as they were.
    EXPECT_FALSE(book.set(QStringLiteral("Ана Иванова"), 1, {Mark::Right, {}, {}}).ok);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("{ повреден"));
}

TEST(MarkBookMore, IsNeverKeptInsideTheClassFolder)
{
    TempFolder temp;
    ClassFixture f;
    // A store path inside the class folder is refused when opened, so set fails and the store
    // folder is never created.
    MarkBook book = MarkBook::open(f.path(QStringLiteral("Ана Иванова/оценки")), f.folder);
    EXPECT_TRUE(book.problem().contains(QStringLiteral("е в папката на класа"))) << book.problem().toStdString();
    EXPECT_FALSE(book.set(QStringLiteral("Ана Иванова"), 1, {Mark::Right, {}, {}}).ok);
    EXPECT_FALSE(QFileInfo::exists(f.path(QStringLiteral("Ана Иванова/оценки"))));
}

TEST(OfferedTasksMore, TheExportCommandShowsTheSameTasksAsTheWindow)
{
    TempFolder temp;
    ClassFixture f;
    // The same five-task configuration as the window test, placed in windowSetup's
    // classConfigFolder, the folder the export command is expected to read.
    QDir().mkpath(ClassFixture::windowSetup().classConfigFolder);
    ASSERT_TRUE(platform::writeFileBytes(ClassFixture::windowSetup().classConfigFolder + QStringLiteral("/QUARN.UFG"),
                                         classConfig(33, 5))
                    .ok);
    const ToolRun run =
        runTool({QStringLiteral("export"), f.folder, QDir::current().filePath(QStringLiteral("клас.csv"))});
    // exitCode 0 is required, and the errors text is printed when it is not.
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    QFile csv(QStringLiteral("клас.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString bytes = QString::fromUtf8(csv.readAll());
    // The CSV lists the task numbers "1, 2, 3, 4, 5" in a quoted row ending in CR LF, plus a
    // teacher-note row for task 5.
    EXPECT_TRUE(bytes.contains(QStringLiteral("\"Номера на задачите\",\"1, 2, 3, 4, 5\"\r\n"))) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains(QStringLiteral("\"Задача 5: бележка на учителя\",\"Верни\""))) << bytes.toStdString();
}
