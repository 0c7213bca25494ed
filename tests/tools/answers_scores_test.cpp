// How the class did (a score per pupil, a share per task, the hardest tasks) and
// the teacher's habits: dialogs that start where the teacher was, and a table
// that Tab leaves.

#include "answers_window.h"
#include "class_fixture.h"
#include "class_scores.h"
#include "platform/files.h"
#include "support/case_name.h"
#include "support/temp_folder.h"
#include "toolkit/message_box.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace lesson_answers;

namespace {

// A pupil whose answers to tasks 1, 2, … propose these marks; Mark::None is no answer.
PupilRow pupil(const QString &name, const std::vector<Mark> &marks)
{
    // Each mark adds one entry to answers and one to proposed, so both lists stay aligned by task:
    // index 0 is task 1. Mark::None gets an empty answer list; any other mark gets a single answer
    // with a fixed text.
    PupilRow row;
    row.pupil = name;
    for (const Mark mark : marks) {
        row.answers.push_back(mark == Mark::None ? std::vector<Answer>{}
                                                 : std::vector<Answer>{Answer{QStringLiteral("отговор"), {}, {}, 1}});
        row.proposed.push_back(Proposal{0, mark});
    }
    return row;
}

// Header tooltips come back as QVariant. An empty variant becomes an empty string, so a missing
// tooltip fails the comparison instead of throwing.
QString tip(const QVariant &value) { return value.toString(); }

}  // namespace

// Checks that a teacher's mark in the MarkBook replaces the proposed mark only when its digest
// matches the pupil's current answer. Without such a mark, the proposed mark is counted and the
// tooltip says how many answers rest on it.
TEST(ClassScores, CountTheTeachersMarksAndElseTheProposedOnes)
{
    TempFolder temp;
    ClassFixture f;
    ClassAnswers answers = readClassFolder(f.folder, f.material);
    // Only these four tasks are shown, so every score is out of 4, not out of the fixture's full
    // task count.
    answers.shownTasks = {1, 2, 3, 5};
    MarkBook book = MarkBook::open(temp.path(QStringLiteral("оценки")), f.folder);
    AnswersModel model;
    model.setAnswers(answers);
    // The model is given the book once, yet later book.set calls change the scores without another
    // setMarks call. So the model consults the book on each query, and the book must stay alive
    // for as long as the model; it is declared first, so it is destroyed last.
    model.setMarks(&book);
    const auto score = [&](int row, int role = Qt::DisplayRole) {
        return model.index(row, model.scoreColumn()).data(role).toString();
    };
    const auto share = [&](int task) {
        return tip(model.headerData(model.columnOf(task), Qt::Horizontal, Qt::ToolTipRole));
    };
    const QString ana = QStringLiteral("Ана Иванова");

    // Proposed: Ana's 1 and 2 right, her 3 unclear; Boris's 5 is no right option.
    EXPECT_EQ(model.headerData(model.scoreColumn(), Qt::Horizontal).toString(), QStringLiteral("Верни"));
    // Ana's proposed marks are right for tasks 1 and 2, unclear for 3, and not right for 5, which
    // gives 2 of 4. The tooltip counts three answers as taken from proposals.
    EXPECT_EQ(score(0), QStringLiteral("2 от 4"));
    EXPECT_EQ(
        score(0, Qt::ToolTipRole),
        QStringLiteral("2 верни от 4 задачи; 3 от отговорите са броени по предложената оценка, още непотвърдена."));
    EXPECT_EQ(score(1), QStringLiteral("0 от 4"));
    // Task 1 is right for Ana but not for Boris: 1 of 2 pupils, 50 %. Ana's answer is still
    // unconfirmed.
    EXPECT_EQ(share(1), QStringLiteral("Задача 1: вярно при 1 от 2 ученици (50 %); 1 от отговорите са броени по "
                                       "предложената оценка."));

    // The digest of Ana's present answer to task 3 ties the mark to that answer, so the Right mark
    // counts and lifts her score from 2 to 3.
    ASSERT_TRUE(book.set(ana, 3, {Mark::Right, {}, answerDigest(ClassFixture::kAnaTask3)}).ok);
    EXPECT_EQ(score(0), QStringLiteral("3 от 4"));
    ASSERT_TRUE(book.set(ana, 1, {Mark::Wrong, {}, answerDigest(ClassFixture::kAnaTask1)}).ok);
    ASSERT_TRUE(book.set(ana, 2, {Mark::Right, {}, answerDigest(ClassFixture::kAnaTask2)}).ok);
    // Task 1 is now Wrong, task 2 Right and task 3 Right, so the score is back to 2 of 4. The
    // tooltip no longer mentions proposed marks.
    EXPECT_EQ(score(0), QStringLiteral("2 от 4"));
    EXPECT_EQ(score(0, Qt::ToolTipRole), QStringLiteral("2 верни от 4 задачи, всички по вашите оценки."));
    // Ana's task 1 is now Wrong and Boris's was never right: 0 of 2, 0 %.
    EXPECT_EQ(share(1), QStringLiteral("Задача 1: вярно при 0 от 2 ученици (0 %), всички по вашите оценки."));
    // A mark given to another answer is not the teacher's mark of this one.
    ASSERT_TRUE(book.set(ana, 2, {Mark::Wrong, {}, answerDigest(QStringLiteral("по-ранен отговор"))}).ok);
    // This Wrong mark carries the digest of a different answer, so it is not counted for Ana's
    // task 2, and the score stays at 2.
    EXPECT_EQ(score(0), QStringLiteral("2 от 4"));
}

// A task counts as hardest only when some pupils answered it and strictly fewer than half got it
// right. The hardest tasks are ordered by share, lowest first, with ties in task number order.
TEST(ClassScores, TheHardestTasksAreThoseLessThanHalfTheClassGotRight)
{
    using enum Mark;
    ClassAnswers answers;
    // Tasks:                          1      2      3      4     5        6
    answers.rows = {pupil(QStringLiteral("а"), {Right, Wrong, Right, None, Wrong, Wrong}),
                    pupil(QStringLiteral("б"), {Right, Wrong, Right, None, Unclear, Wrong}),
                    pupil(QStringLiteral("в"), {Right, Wrong, Wrong, None, None, Right}),
                    pupil(QStringLiteral("г"), {Right, Right, Wrong, None, Wrong, Wrong})};
    // shownTasks is left empty, which the later tests treat as all tasks 1 to 6.
    answers.taskCount = 6;
    // 1 everyone, 3 exactly half, 4 no one answered: none of them is named. 2 and 6 tie, the earlier first.
    const std::vector<TaskShare> hard = hardestTasks(answers, nullptr);
    ASSERT_EQ(hard.size(), 3u);
    EXPECT_EQ(std::vector<int>({hard[0].task, hard[1].task, hard[2].task}), std::vector<int>({5, 2, 6}));
    EXPECT_EQ(hard[1].right, 1);
    EXPECT_EQ(hard[1].pupils, 4);
    // The third argument caps the list; with 1, only the first hardest task is kept.
    EXPECT_EQ(hardestTasks(answers, nullptr, 1).size(), 1u);
    EXPECT_EQ(hardestTasksLine(answers, nullptr),
              QStringLiteral("Най-трудни задачи: 5 (0 % вярно), 2 (25 % вярно), 6 (25 % вярно)."));

    // Only the tasks the table shows are counted.
    answers.shownTasks = {1, 3, 4};
    // Among tasks 1, 3 and 4: task 1 is right for everyone, task 3 is exactly half, and task 4 was
    // answered by no one. None qualifies, so the line says that no task fell below half.
    EXPECT_EQ(hardestTasksLine(answers, nullptr),
              QStringLiteral("Няма задача, на която по-малко от половината от класа да са отговорили вярно."));
    answers.rows.clear();
    // With no pupils at all, the line is empty rather than a sentence.
    EXPECT_EQ(hardestTasksLine(answers, nullptr), QString()) << "no class, nothing to say";

    // Two of three is 66 %: rounded down, so "100 %" only ever means everyone.
    answers.rows = {pupil(QStringLiteral("а"), {Right}), pupil(QStringLiteral("б"), {Right}),
                    pupil(QStringLiteral("в"), {Wrong})};
    // 2 of 3 is 66.67 %, truncated to 66.
    EXPECT_EQ(taskShare(answers, 1, nullptr).percent(), 66);
}

namespace {

struct ShareOrderCase {
    const char *name;
    // Each inner vector is one pupil.
    std::vector<std::vector<Mark>> pupils;  // each pupil's proposed marks for tasks 1, 2, …
    std::vector<int> shown;                 // the tasks shown, in reading order; empty for all
    // The task numbers tasksByShare should return, in that order.
    std::vector<int> expected;
};

// gtest calls this to print a parameter, so a failure names the case instead of dumping its bytes.
void PrintTo(const ShareOrderCase &c, std::ostream *os) { *os << c.name; }

class TasksByShare : public ::testing::TestWithParam<ShareOrderCase> {};

}  // namespace

TEST_P(TasksByShare, PutTheLowestShareFirstAndTiesInTaskNumberOrder)
{
    ClassAnswers answers;
    // Four tasks, so an empty shown list means tasks 1 to 4.
    answers.taskCount = 4;
    for (const std::vector<Mark> &marks : GetParam().pupils)
        answers.rows.push_back(pupil(QStringLiteral("ученик"), marks));
    answers.shownTasks = GetParam().shown;
    EXPECT_EQ(tasksByShare(answers, nullptr), GetParam().expected);
}

using enum Mark;
// Worked cases. In LowestFirst the shares are task 1 2/2, task 2 0/2, task 3 1/2 and task 4 2/2,
// giving 2, 3, 1, 4. In NoAnswerAndUnclearAreNotRight, task 1 has no answers and ties at zero with
// tasks 2 and 4, so task number decides. With no pupils, every task ties and comes back in number
// order.
INSTANTIATE_TEST_SUITE_P(
    Shares, TasksByShare,
    ::testing::Values(
        ShareOrderCase{"LowestFirst", {{Right, Wrong, Right, Right}, {Right, Wrong, Wrong, Right}}, {}, {2, 3, 1, 4}},
        ShareOrderCase{"TiesByTaskNumberWhateverTheReadingOrder", {{Right, Right, Wrong, Right}}, {4, 2, 1}, {1, 2, 4}},
        ShareOrderCase{"NoAnswerAndUnclearAreNotRight",
                       {{None, Unclear, Right, Wrong}, {None, Wrong, Right, Unclear}},
                       {},
                       {1, 2, 4, 3}},
        ShareOrderCase{"OnlyTheTasksShown", {{Right, Wrong, Wrong, Wrong}}, {3, 1}, {3, 1}},
        ShareOrderCase{"NoPupils", {}, {}, {1, 2, 3, 4}}),
    CaseName());

namespace {

// Replaces both file dialogs with lambdas. Each lambda records the folder or file the dialog would
// have started at and returns whatever answer the test set beforehand.
class ScoresWindow : public ::testing::Test {
protected:
    ScoresWindow()
    {
        setup.askFolder = [this](QWidget *, const QString &start) {
            starts << start;
            return folderAnswer;
        };
        // The third argument of the export dialog is ignored here; only the start path is
        // recorded.
        setup.askExportFile = [this](QWidget *, const QString &start, const QString &) {
            starts << start;
            return fileAnswer;
        };
    }

    std::unique_ptr<AnswersWindow> newWindow()
    {
        auto window = std::make_unique<AnswersWindow>(f.material, setup);
        window->show();
        return window;
    }
    static QTableView *table(AnswersWindow &window)
    {
        return window.findChild<QTableView *>(QStringLiteral("answersTable"));
    }
    static const AnswersModel *model(AnswersWindow &window)
    {
        // The cast relies on the table's model being the AnswersModel itself.
        return static_cast<const AnswersModel *>(table(window)->model());
    }
    static QString summary(AnswersWindow &window)
    {
        return window.findChild<QLabel *>(QStringLiteral("classSummary"))->text();
    }
    // Start paths are taken in the order the dialogs opened. The sentinel makes a dialog that
    // never opened show up in the failure message.
    QString nextStart() { return starts.isEmpty() ? QStringLiteral("(no dialog)") : starts.takeFirst(); }
    static QString documentsStart()
    {
        // The export dialog's start path when no earlier export folder can be used: the fixed file
        // name inside the user's Documents folder.
        return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QStringLiteral("Отговори-клас.csv"));
    }

    TempFolder temp;
    ClassFixture f;
    toolkit::ScopedScriptedMessageBoxes boxes;
    // Members are initialised in declaration order, so setup already holds the fixture's setup
    // when the constructor body swaps in the dialog lambdas.
    WindowSetup setup = ClassFixture::windowSetup();
    QStringList starts;    // where each dialog started
    QString folderAnswer;  // what the folder dialog answers; empty is Cancel
    QString fileAnswer;    // what the export dialog answers
};

}  // namespace

TEST_F(ScoresWindow, MarkingByKeysUpdatesTheScoreTheShareAndTheHardestTasks)
{
    auto window = newWindow();
    window->openFolder(f.folder);
    const AnswersModel *shown = model(*window);
    const QModelIndex anaScore = shown->index(0, shown->scoreColumn());
    // The fixture class has 33 tasks, and Ana's proposals make three of them right.
    EXPECT_EQ(anaScore.data().toString(), QStringLiteral("3 от 33")) << "tasks 1, 2 and 4 proposed right";
    EXPECT_TRUE(
        summary(*window).contains(QStringLiteral("Най-трудни задачи: 3 (0 % вярно), 5 (0 % вярно), 7 (0 % вярно).")))
        << summary(*window).toStdString();

    table(*window)->setCurrentIndex(shown->index(0, shown->columnOf(3)));
    // With the cell for Ana's task 3 current, the Plus key marks it Right.
    QTest::keyClick(table(*window), Qt::Key_Plus);
    EXPECT_EQ(anaScore.data().toString(), QStringLiteral("4 от 33"));
    EXPECT_TRUE(tip(shown->headerData(shown->columnOf(3), Qt::Horizontal, Qt::ToolTipRole))
                    .startsWith(QStringLiteral("Задача 3: вярно при 1 от 2 ученици (50 %)")));
    // Task 3 is now 1 of 2, which is exactly half and therefore no longer among the hardest.
    EXPECT_TRUE(summary(*window).contains(QStringLiteral("Най-трудни задачи: 5 (0 % вярно), 7 (0 % вярно).")))
        << summary(*window).toStdString() << "task 3 is half right now, task 4 was already";
    // The scripted message boxes record any box shown; none may appear during marking.
    EXPECT_TRUE(boxes->shown().empty());
}

TEST_F(ScoresWindow, TheDialogsStartWhereTheTeacherWasLastTime)
{
    QDir().mkpath(QStringLiteral("отчети"));
    {
        auto first = newWindow();
        first->chooseFolder();
        // The folder answer is still empty, so the dialog counts as cancelled and no folder is
        // opened.
        EXPECT_EQ(nextStart(), QDir::homePath()) << "nothing remembered yet";
        EXPECT_TRUE(first->answers().folder.isEmpty()) << "cancelled";
        folderAnswer = f.folder;
        first->chooseFolder();
        // A cancelled dialog remembers nothing, so the second dialog starts at home as well.
        EXPECT_EQ(nextStart(), QDir::homePath());
        ASSERT_EQ(first->answers().folder, f.folder);

        fileAnswer = temp.path(QStringLiteral("отчети/клас.csv"));
        first->findChild<QAction *>(QStringLiteral("mnu_ExportCsv"))->trigger();
        // The first export starts in Documents under the default file name.
        EXPECT_EQ(nextStart(), documentsStart());
        EXPECT_TRUE(QFileInfo::exists(fileAnswer));
    }

    auto next = newWindow();
    folderAnswer.clear();
    next->chooseFolder();
    // A fresh window starts the folder dialog at the class folder opened in the earlier window.
    EXPECT_EQ(nextStart(), f.folder);
    next->openFolder(f.folder);
    fileAnswer.clear();
    next->findChild<QAction *>(QStringLiteral("mnu_ExportCsv"))->trigger();
    // The next export starts in the folder of the last export but uses the default file name, not
    // the name of the last file.
    EXPECT_EQ(nextStart(), temp.path(QStringLiteral("отчети/Отговори-клас.csv")));

    // A folder that is gone (a stick taken out) is not where a dialog starts.
    ASSERT_TRUE(QDir(temp.path(QStringLiteral("отчети"))).removeRecursively());
    next->findChild<QAction *>(QStringLiteral("mnu_ExportCsv"))->trigger();
    EXPECT_EQ(nextStart(), documentsStart());
    ASSERT_TRUE(QDir().rename(f.folder, QStringLiteral("клас-преместен")));
    // The temporary window is destroyed at the end of this statement, after its dialog has been
    // recorded.
    newWindow()->chooseFolder();
    EXPECT_EQ(nextStart(), QDir::homePath());
    EXPECT_TRUE(boxes->shown().empty());
}

namespace {

struct FoldersFileCase {
    std::string name;
    // Puts something at the path of the remembered-folders file before the window is created.
    std::function<void(const QString &foldersFile, const QString &classFolder)> make;
    // When this is false, the file is neither read nor overwritten, and the status bar explains
    // why.
    bool remembersAfterwards;  // whether opening a class folder is remembered over it
};

const FoldersFileCase kFoldersFileCases[] = {
    {"Garbled",
     [](const QString &file, const QString &) { ASSERT_TRUE(platform::writeFileBytes(file, "{\"classFolder\": ").ok); },
     true},
    {"Foreign",
     [](const QString &file, const QString &) { ASSERT_TRUE(platform::writeFileBytes(file, "[1, 2, 3]").ok); }, true},
    // Another account's file put in its place must be neither read nor written through.
    {"LinkInItsPlace",
     [](const QString &file, const QString &classFolder) {
         ASSERT_TRUE(platform::writeFileBytes(QStringLiteral("чужд.json"),
                                              QStringLiteral("{\"classFolder\": \"%1\"}").arg(classFolder).toUtf8())
                         .ok);
         // Makes the folders file a symbolic link to a file that names the class folder. The test
         // checks that the folder named there is not used as a start and that the target is not
         // rewritten.
         ASSERT_TRUE(QFile::link(QDir::current().filePath(QStringLiteral("чужд.json")), file));
     },
     false},
    {"FolderInItsPlace", [](const QString &file, const QString &) { ASSERT_TRUE(QDir().mkpath(file)); }, false},
};

class FoldersFile : public ScoresWindow, public ::testing::WithParamInterface<FoldersFileCase> {};

}  // namespace

TEST_P(FoldersFile, ThatCannotBeUsedOnlyMeansStartingAtHome)
{
    // make writes at the folders file path, so its parent folder has to exist first.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(setup.foldersFile).absolutePath()));
    GetParam().make(setup.foldersFile, f.folder);
    // A snapshot of the linked-to file, compared afterwards. It is empty for the cases that never
    // create that file.
    const QByteArray foreign = platform::readRegularFile(QStringLiteral("чужд.json")).value_or(QByteArray());

    auto window = newWindow();
    window->chooseFolder();
    // In every case the dialog starts at home, even when the link's target names the class folder.
    EXPECT_EQ(nextStart(), QDir::homePath());
    window->openFolder(f.folder);
    EXPECT_EQ(model(*window)->rowCount(), 2) << "the class is read all the same";
    EXPECT_TRUE(boxes->shown().empty()) << "a folder not remembered is no reason for a box";
    // The message is read now, before another window is opened.
    const QString status = window->statusBar()->currentMessage();
    if (GetParam().remembersAfterwards) {
        newWindow()->chooseFolder();
        EXPECT_EQ(nextStart(), f.folder);
    } else {
        EXPECT_TRUE(status.startsWith(QStringLiteral("Папката не е запомнена за следващия път: ")))
            << status.toStdString();
        // The file behind the link is left byte for byte as it was.
        EXPECT_EQ(platform::readRegularFile(QStringLiteral("чужд.json")).value_or(QByteArray()), foreign);
    }
}

INSTANTIATE_TEST_SUITE_P(LessonAnswers, FoldersFile, ::testing::ValuesIn(kFoldersFileCases), CaseName());

TEST_F(ScoresWindow, TabLeavesTheTableAndArrowsMoveInsideIt)
{
    auto window = newWindow();
    window->activateWindow();
    // Focus checks only hold once the window is really active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->openFolder(f.folder);
    QTableView *answers = table(*window);
    const AnswersModel *shown = model(*window);
    answers->setFocus();
    answers->setCurrentIndex(shown->index(0, shown->columnOf(1)));

    QTest::keyClick(answers, Qt::Key_Right);
    QTest::keyClick(answers, Qt::Key_Down);
    // Right moves from task 1 to task 2, and Down moves from row 0 to row 1.
    EXPECT_EQ(shown->taskOf(answers->currentIndex().column()), 2);
    EXPECT_EQ(answers->currentIndex().row(), 1);
    ASSERT_EQ(QApplication::focusWidget(), answers);

    QTest::keyClick(answers, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), answers) << "Tab leaves the table";
    EXPECT_EQ(shown->taskOf(answers->currentIndex().column()), 2) << "and the table keeps its place";
    // Shift+Tab is sent to whichever widget Tab moved focus to.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), answers) << "Shift+Tab comes back to it";
}

TEST_F(ScoresWindow, SortedByShareTheCurrentCellAndTheMarksFollowTheirTask)
{
    auto window = newWindow();
    window->openFolder(f.folder);
    const AnswersModel *shown = model(*window);
    const int first = AnswersModel::kFirstTaskColumn;
    // Task columns run from kFirstTaskColumn up to the column just before the score.
    const int last = shown->scoreColumn() - 1;
    ASSERT_EQ(shown->taskOf(first), 1);

    // Proposed right: Ana's 1, 2 and 4; every other task no one.
    window->findChild<QAction *>(QStringLiteral("mnu_SortByShare"))->trigger();
    // Tasks no one got right come first, in number order: 3, 5 and so on. Tasks 1, 2 and 4, right
    // for one pupil of two, come last and also tie by number.
    EXPECT_EQ(std::vector<int>({shown->taskOf(first), shown->taskOf(first + 1), shown->taskOf(last - 2),
                                shown->taskOf(last - 1), shown->taskOf(last)}),
              std::vector<int>({3, 5, 1, 2, 4}));
    EXPECT_TRUE(summary(*window).contains(QStringLiteral(", по дял верни."))) << summary(*window).toStdString();

    // Marking task 3 right moves its column among the tasks one pupil got right; the teacher goes on down task 3.
    table(*window)->setCurrentIndex(shown->index(0, shown->columnOf(3)));
    QTest::keyClick(table(*window), Qt::Key_Plus);
    // With task 3 at 1 of 2, tasks 1 to 4 occupy the last four columns in number order, and task 5
    // stays first.
    EXPECT_EQ(std::vector<int>({shown->taskOf(first), shown->taskOf(last - 3), shown->taskOf(last - 1)}),
              std::vector<int>({5, 1, 3}));
    QModelIndex current = table(*window)->currentIndex();
    // After the mark, the current cell has moved down to row 1 in task 3's new column.
    EXPECT_EQ(current.row(), 1);
    EXPECT_EQ(shown->taskOf(current.column()), 3);
    EXPECT_TRUE(
        window->findChild<QLabel *>(QStringLiteral("detailTitle"))->text().endsWith(QStringLiteral("задача 3")));
    // The key press stored a confirmed Right mark for Ana's task 3 in the window's mark book.
    ASSERT_NE(window->marks().find(QStringLiteral("Ана Иванова"), 3), nullptr);
    EXPECT_EQ(shown->index(0, shown->columnOf(3)).data(AnswersModel::kMarkRole).toInt(), static_cast<int>(Mark::Right));
    EXPECT_TRUE(shown->index(0, shown->columnOf(3)).data(AnswersModel::kConfirmedRole).toBool());

    // Back to reading order, still on Boris's task 3.
    window->findChild<QAction *>(QStringLiteral("mnu_SortByShare"))->trigger();
    EXPECT_EQ(shown->taskOf(first), 1);
    EXPECT_EQ(shown->columnOf(3), first + 2);
    current = table(*window)->currentIndex();
    EXPECT_EQ(current.row(), 1);
    EXPECT_EQ(shown->taskOf(current.column()), 3);
    EXPECT_TRUE(boxes->shown().empty());
}
