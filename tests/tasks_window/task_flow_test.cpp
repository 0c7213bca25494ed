// The task rules worked as a pupil works them: choices, scripted answers to the
// questions, and clock ticks, with the session's state checked after each step.
// The last tests show the window's part: the clock stands still while it asks.

#include "content/bulgarian_order.h"
#include "content/packaged_terms.h"
#include "lesson_profile/task_scrambler.h"
#include "support/case_name.h"
#include "support/find_control.h"
#include "support/shown_text.h"
#include "task_fixture.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace tasks_window;

namespace {

// Short names for the two answers, so the scenario table can list each step's scripted answers
// compactly.
constexpr messages::Answer Yes = messages::Answer::Yes;
constexpr messages::Answer No = messages::Answer::No;

// The actions a step can take, one session call each in run: Open chooses the first task, Pick
// clicks a task list row, Chooser goes through a level chooser line, Type sets the answer, Ticks
// runs the clock and Return leaves the tasks.
enum class Do { Open, Pick, Chooser, Type, Ticks, Return };
// How check sorts the solution text: Empty when it is empty, NoAccess when it equals
// kNoSolutionAccess, Shown for any other text.
enum class Solution { Empty, Shown, NoAccess };

// What a step expects afterwards; a field left at its default (0, nullptr, nullopt or empty) is
// skipped by check, except asked, which is compared on every step.
struct Expect {
    int task = 0;            // CurrentTask, the chosen row + 1 and the statement on show; 0: not checked
    std::optional<int> row;  // the task list's chosen row, where no task is chosen
    // The TaskMarker entry of the lesson's StateList, compared as text.
    const char *marker = nullptr;
    // The message codes the step's action asked; an empty list checks that no question was asked.
    std::vector<int> asked;
    // The countdown label's whole seconds, where "" means no seconds are shown.
    const char *label = nullptr;
    // The session's remaining seconds, compared within 1e-6 because each tick takes 0.1 off a
    // double.
    std::optional<double> remaining;
    const char *answer = nullptr;                      // the answer box
    std::vector<std::pair<int, const char *>> stored;  // AnswerList entries
    // Whether the answer box is locked, as it becomes once the task's time is up.
    std::optional<bool> locked;
    // Whether the hint text starts with kHintHeading.
    std::optional<bool> hint;
    std::optional<Solution> solution;
    const char *hintDelay = nullptr;  // the chosen task's hint delay in the lesson's store
};

// One action with its expectation; the answers are queued before the action, so the questions it
// raises take them in order.
struct Step {
    Do action;
    int arg = 0;  // row to pick, or ticks
    // The text set as the answer by Do::Type.
    const char *text = "";
    std::vector<messages::Answer> answers;
    Expect expect;
};

// A named run of steps; switches go on top of the fixture's defaults, and setup, when given, edits
// the lesson after the fixture is built and before the first step.
struct Scenario {
    const char *name;
    std::vector<SwitchValue> switches;
    std::vector<Step> steps;
    std::function<void(TaskFixture &)> setup = nullptr;
};

// Googletest finds this printer for the parameter type, so failure messages and listings show the
// scenario's name instead of its raw bytes.
void PrintTo(const Scenario &s, std::ostream *os) { *os << s.name; }

class TaskFlow : public ::testing::TestWithParam<Scenario> {};

// Performs one step's action on the fixture's session, after scripting the answers for any
// questions it asks.
void run(TaskFixture &f, const Step &step)
{
    // ScriptedQuestions hands these out front first; a question asked with none left fails the
    // test and is answered No.
    for (const messages::Answer answer : step.answers)
        f.questions.queue(answer);
    TaskSession &s = f.session;
    switch (step.action) {
    case Do::Open:
        s.chooseFirstTask();
        break;
    case Do::Pick:
        s.List_Un1_Click(step.arg);
        break;
    // A line of the level and kind chooser names its task by the number at its end.
    case Do::Chooser:
        // The line's task number is arg + 1, padded to two digits with '0', so arg 2 gives "ниво 1
        // 03"; markChooserLine turns the line into the row that chooseTaskRow then chooses.
        s.chooseTaskRow(s.markChooserLine(QStringLiteral("ниво 1  %1").arg(step.arg + 1, 2, 10, QLatin1Char('0'))));
        break;
    case Do::Type:
        s.setAnswer(QString::fromUtf8(step.text));
        break;
    case Do::Ticks:
        f.ticks(step.arg);
        break;
    // Return leaves the tasks first and then keeps the time left; the TaskClock test below shows
    // that keeping it writes that time into the StateList's TaskTime entry.
    case Do::Return:
        s.leaveTasks();
        s.keepRemainingTime();
        break;
    }
}

// The countdown as its label shows it: the whole seconds, or nothing.
QString label(const TaskSession &s) { return s.shownSeconds() ? QString::number(*s.shownSeconds()) : QString(); }

// Checks the session and the lesson against the fields of the expectation that are set.
void check(TaskFixture &f, const Expect &e)
{
    const TaskSession &s = f.session;
    // A task number checks three things together: the current task, the zero-based chosen row one
    // below it, and a statement that contains that task's stored question rows, both read through
    // asShown.
    if (e.task > 0) {
        EXPECT_EQ(s.currentTask(), e.task);
        EXPECT_EQ(s.chosenRow(), e.task - 1);
        EXPECT_TRUE(asShown(s.statement()).contains(asShown(f.question(e.task)))) << "statement of task " << e.task;
    }
    if (e.row) {
        EXPECT_EQ(s.chosenRow(), *e.row);
    }
    if (e.marker) {
        EXPECT_EQ(f.lesson.StateList.at(content::state::TaskMarker), QString::fromUtf8(e.marker));
    }
    // asked() empties the record as it reads it, so each step sees only the codes asked by its own
    // action.
    EXPECT_EQ(f.questions.asked(), e.asked);
    if (e.label) {
        EXPECT_EQ(label(s), QString::fromUtf8(e.label));
    }
    if (e.remaining) {
        EXPECT_NEAR(s.remainingTime(), *e.remaining, 1e-6);
    }
    if (e.answer) {
        EXPECT_EQ(s.answer(), QString::fromUtf8(e.answer));
    }
    for (const auto &[task, text] : e.stored)
        EXPECT_EQ(f.lesson.AnswerList.at(task), QString::fromUtf8(text)) << "answer of task " << task;
    if (e.locked) {
        EXPECT_EQ(s.answerLocked(), *e.locked);
    }
    if (e.hint) {
        EXPECT_EQ(s.hint().startsWith(TaskSession::kHintHeading), *e.hint);
    }
    if (e.solution) {
        const QString text = s.solution();
        // For example, a locked task with no solution rows gives an empty text, Empty, while
        // LaterSolutions at 0 gives kNoSolutionAccess on tasks after the first.
        const Solution actual = text.isEmpty()                           ? Solution::Empty
                                : text == TaskSession::kNoSolutionAccess ? Solution::NoAccess
                                                                         : Solution::Shown;
        EXPECT_EQ(static_cast<int>(actual), static_cast<int>(*e.solution));
    }
    if (e.hintDelay) {
        // The hint delay is read at the chosen task's index in HintDelays; the hint scenario
        // expects it to read "0" once the hint has come.
        EXPECT_EQ(f.lesson.Wremena[content::wremena::HintDelays].at(s.chosenTask()), QString::fromUtf8(e.hintDelay));
    }
}

}  // namespace

// Each scenario runs without a window, so ScriptedQuestions answers the session's questions, and
// every step is checked right after its action.
TEST_P(TaskFlow, StepByStep)
{
    TaskFixture f({.switches = GetParam().switches, .window = false});
    if (GetParam().setup)
        GetParam().setup(f);
    int index = 0;
    for (const Step &step : GetParam().steps) {
        // Steps are numbered from 1 in the trace, so a failure names the step it happened in.
        SCOPED_TRACE("step " + std::to_string(++index));
        run(f, step);
        check(f, step.expect);
    }
}

// In the fixture's lesson tasks 1 to 5 last 20 s and each tick takes 0.1 off, so 9 ticks leave
// 19.1 and the label reads 19. The level-2 task 3 shows 200 s and the level-3 task 4 shows 20000.
// Code 2 is asked on leaving a task on show for another, and code 3 before a harder task when
// DifficultyWarning is on. With a hint delay of 5, the hint has not come after 39 ticks but has
// after 41, and 201 ticks lock the task.
INSTANTIATE_TEST_SUITE_P(
    TasksWindow, TaskFlow,
    ::testing::Values(
        Scenario{"OpeningChoosesTheFirstTaskAndMarksItsRow",
                 {},
                 {{Do::Open, 0, "", {}, {.task = 1, .marker = "0", .label = "", .remaining = 20, .locked = false}},
                  {Do::Ticks, 1, "", {}, {.task = 1, .label = "19", .remaining = 19.9}}}},
        Scenario{"TheTaskOnShowChosenAgainGoesOnCounting",
                 {},
                 {{Do::Open},
                  {Do::Pick, 1, "", {Yes}, {.task = 2, .marker = "2", .asked = {2}, .remaining = 20}},
                  {Do::Ticks, 9, "", {}, {.task = 2, .label = "19"}},
                  {Do::Pick, 1, "", {}, {.task = 2, .marker = "2", .asked = {}, .label = "19", .remaining = 19.1}},
                  {Do::Ticks, 10, "", {}, {.task = 2, .label = "18", .remaining = 18.1}}}},
        Scenario{"YesStoresTheAnswerUnderTheTaskLeft",
                 {},
                 {{Do::Open},
                  {Do::Type, 0, "първи"},
                  {Do::Pick, 1, "", {Yes}, {.task = 2, .asked = {2}, .answer = " ", .stored = {{1, "първи"}}}},
                  {Do::Type, 0, "втори"},
                  {Do::Pick,
                   0,
                   "",
                   {Yes},
                   {.task = 1, .marker = "1", .asked = {2}, .answer = "първи", .stored = {{2, "втори"}}}}}},
        Scenario{
            "NoOnTheFirstTaskKeepsIt",
            {},
            {{Do::Open},
             {Do::Type, 0, "a1"},
             {Do::Pick, 2, "", {No}, {.task = 1, .marker = "1", .asked = {2}, .answer = "a1", .stored = {{1, "a1"}}}}}},
        Scenario{"NoOnTheSecondTaskKeepsItAndItsCountdown",
                 {},
                 {{Do::Open},
                  {Do::Pick, 1, "", {Yes}, {.task = 2, .asked = {2}}},
                  {Do::Type, 0, "a2"},
                  {Do::Ticks, 9},
                  {Do::Pick,
                   4,
                   "",
                   {No},
                   {.task = 2, .marker = "2", .asked = {2}, .label = "19", .remaining = 19.1, .answer = "a2"}}}},
        Scenario{"NoOnTheThirdTaskKeepsIt",
                 {{content::Switch::DifficultyWarning, 0}},
                 {{Do::Open},
                  {Do::Pick, 2, "", {Yes}, {.task = 3, .asked = {2}, .remaining = 200}},
                  {Do::Pick, 0, "", {No}, {.task = 3, .marker = "3", .asked = {2}, .remaining = 200}}}},
        Scenario{
            "SwitchTwentyFiveWarnsBeforeAHarderTask",
            {{content::Switch::DifficultyWarning, 1}},
            {{Do::Open},
             {Do::Pick, 0, "", {}, {.task = 1, .marker = "1", .asked = {}}},
             {Do::Ticks, 9, "", {}, {.task = 1, .label = "19"}},
             {Do::Pick,
              2,
              "",
              {Yes, No},
              {.task = 1, .marker = "1", .asked = {2, 3}, .label = "19", .remaining = 19.1}},
             {Do::Pick, 2, "", {Yes, Yes}, {.task = 3, .marker = "3", .asked = {2, 3}, .label = "", .remaining = 200}},
             {Do::Ticks, 1, "", {}, {.task = 3, .label = "199"}}}},
        Scenario{"WithoutSwitchTwentyFiveAHarderTaskIsNotWarnedOf",
                 {},
                 {{Do::Open},
                  {Do::Pick, 3, "", {Yes}, {.task = 4, .asked = {2}, .remaining = 20000}},
                  {Do::Ticks, 1, "", {}, {.task = 4, .label = "19999"}}}},
        // A task's time is the task's for the whole run: going back to the lesson and
        // choosing the task again goes on from where it stood.
        Scenario{"ReturningAndChoosingTheTaskAgainGoesOnCounting",
                 {},
                 {{Do::Open},
                  {Do::Pick, 0, "", {}, {.task = 1, .marker = "1", .remaining = 20}},
                  {Do::Ticks, 9, "", {}, {.task = 1, .label = "19"}},
                  {Do::Type, 0, "отговор"},
                  {Do::Return, 0, "", {}, {.task = 1, .marker = "0", .stored = {{1, "отговор"}}}},
                  {Do::Open, 0, "", {}, {.task = 1, .marker = "0", .label = "19", .answer = "отговор"}},
                  {Do::Ticks, 10, "", {}, {.task = 1, .label = "18", .remaining = 18.1}},
                  {Do::Pick,
                   0,
                   "",
                   {},
                   {.task = 1, .marker = "1", .asked = {}, .label = "", .remaining = 18.1, .answer = "отговор"}},
                  {Do::Ticks, 1, "", {}, {.task = 1, .remaining = 18}}}},
        Scenario{"ATaskLeftForAnotherGoesOnWhereItStood",
                 {},
                 {{Do::Open},
                  {Do::Ticks, 145, "", {}, {.task = 1, .label = "5", .remaining = 5.5}},
                  {Do::Pick, 1, "", {Yes}, {.task = 2, .asked = {2}, .remaining = 20}},
                  {Do::Ticks, 25, "", {}, {.task = 2, .label = "17"}},
                  {Do::Pick, 0, "", {Yes}, {.task = 1, .asked = {2}, .label = "", .remaining = 5.5, .locked = false}},
                  {Do::Ticks, 1, "", {}, {.task = 1, .label = "5", .remaining = 5.4}},
                  {Do::Pick, 1, "", {Yes}, {.task = 2, .asked = {2}, .remaining = 17.5}},
                  // The first task runs out after its own 20 seconds, not 20 more.
                  {Do::Pick, 0, "", {Yes}, {.task = 1, .asked = {2}, .remaining = 5.4}},
                  {Do::Ticks, 50, "", {}, {.task = 1, .locked = false}},
                  {Do::Ticks, 10, "", {}, {.task = 1, .locked = true, .solution = Solution::Shown}}}},
        Scenario{"NoAfterAChooserPickKeepsTheCountdown",
                 {},
                 {{Do::Open},
                  {Do::Ticks, 145, "", {}, {.task = 1, .label = "5"}},
                  {Do::Chooser, 2, "", {No}, {.task = 1, .marker = "1", .asked = {2}, .remaining = 5.5}},
                  {Do::Ticks, 1, "", {}, {.task = 1, .label = "5", .remaining = 5.4}}}},
        Scenario{"TheHintComesAboutOneSecondBeforeItsDelay",
                 {},
                 {{Do::Open},
                  {Do::Ticks, 39, "", {}, {.task = 1, .hint = false, .hintDelay = "5"}},
                  {Do::Ticks, 2, "", {}, {.task = 1, .hint = true, .solution = Solution::Empty, .hintDelay = "0"}}}},
        // A task without solution rows has nothing to show when it closes; the clock goes
        // on trying, so the hint still comes on the tick after.
        Scenario{"AClosedTaskWithoutASolutionStillGetsItsHint",
                 {{content::Switch::HintsDuringWork, 0}},
                 {{Do::Open},
                  {Do::Ticks, 201, "", {}, {.task = 1, .locked = true, .hint = false, .solution = Solution::Empty}},
                  {Do::Ticks, 1, "", {}, {.task = 1, .locked = true, .hint = true, .solution = Solution::Empty}}},
                 [](TaskFixture &f) { f.lesson.Redowe_L[2].set(1, QString::number(f.lesson.Uslowie_L[1].count())); }},
        Scenario{"WithoutSwitchFiveNoHintWhileCounting",
                 {{content::Switch::HintsDuringWork, 0}},
                 {{Do::Open}, {Do::Ticks, 150, "", {}, {.task = 1, .locked = false, .hint = false}}}},
        Scenario{"AClosedTaskChosenAgainStaysLockedAndShowsAllOnTheNextTick",
                 {},
                 {{Do::Open},
                  {Do::Ticks, 201, "", {}, {.task = 1, .locked = true, .solution = Solution::Shown}},
                  {Do::Pick, 0, "", {}, {.task = 1, .locked = true, .hint = false, .solution = Solution::Empty}},
                  {Do::Ticks,
                   1,
                   "",
                   {},
                   {.task = 1, .label = "", .locked = true, .hint = true, .solution = Solution::Shown}}}},
        Scenario{"SwitchSixClosesTheSolutionsOfTasksAfterTheFirst",
                 {{content::Switch::LaterSolutions, 0}},
                 {{Do::Open},
                  {Do::Ticks, 201, "", {}, {.task = 1, .locked = true, .solution = Solution::Shown}},
                  {Do::Pick, 1, "", {Yes}, {.task = 2, .asked = {2}, .locked = false, .solution = Solution::Empty}},
                  {Do::Ticks, 201, "", {}, {.task = 2, .locked = true, .hint = true, .solution = Solution::NoAccess}},
                  // Reached again, the closed task still keeps its solution to itself.
                  {Do::Pick, 1, "", {}, {.task = 2, .solution = Solution::Empty}},
                  {Do::Ticks, 1, "", {}, {.task = 2, .locked = true, .solution = Solution::NoAccess}}}},
        // Refused at the first opening, a harder first task leaves nothing on show: nothing
        // counts, nothing closes, and the next choice is not asked about leaving.
        Scenario{"NoToAHarderFirstTaskLeavesNoTaskToCountOrClose",
                 {{content::Switch::DifficultyWarning, 1}},
                 {{Do::Open, 0, "", {No}, {.row = -1, .asked = {3}, .label = "", .locked = true}},
                  {Do::Ticks,
                   300,
                   "",
                   {},
                   {.row = -1, .label = "", .locked = true, .hint = false, .solution = Solution::Empty}},
                  {Do::Pick, 1, "", {}, {.task = 2, .marker = "2", .asked = {}, .remaining = 20, .locked = false}},
                  {Do::Pick, 0, "", {Yes, Yes}, {.task = 1, .asked = {2, 3}, .remaining = 200, .locked = false}}},
                 [](TaskFixture &f) { f.lesson.Wremena[content::wremena::Levels].set(1, QStringLiteral("2")); }},
        Scenario{"NoToAHarderTaskWithNoTaskOnShowAsksAgainNextTime",
                 {{content::Switch::DifficultyWarning, 1}},
                 {{Do::Open, 0, "", {No}, {.row = -1, .asked = {3}}},
                  {Do::Pick, 0, "", {No}, {.row = -1, .asked = {3}, .label = "", .locked = true}},
                  {Do::Return, 0, "", {}, {.marker = "-1"}},
                  {Do::Open, 0, "", {Yes}, {.task = 1, .asked = {3}, .remaining = 200, .locked = false}},
                  {Do::Ticks, 1, "", {}, {.task = 1, .label = "199"}}},
                 [](TaskFixture &f) { f.lesson.Wremena[content::wremena::Levels].set(1, QStringLiteral("2")); }},
        // The level's factor scales the hint delay too: 1 second of a level-2 task is 10,
        // so the hint comes once 20 - 10 - 1 = 9 of the 200 seconds are left.
        Scenario{"TheHintDelayOfAHarderTaskIsScaledByItsLevel",
                 {},
                 {{Do::Open},
                  {Do::Pick, 2, "", {Yes}, {.task = 3, .asked = {2}, .remaining = 200}},
                  {Do::Ticks, 1889, "", {}, {.task = 3, .hint = false}},
                  {Do::Ticks, 4, "", {}, {.task = 3, .locked = false, .hint = true}}},
                 [](TaskFixture &f) { f.lesson.Wremena[content::wremena::HintDelays].set(3, QStringLiteral("1")); }},
        Scenario{"AClosedTaskIsClosedForTheRun",
                 {},
                 {{Do::Open},
                  {Do::Ticks, 201, "", {}, {.task = 1, .locked = true}},
                  {Do::Pick, 1, "", {Yes}, {.task = 2, .asked = {2}, .locked = false}},
                  {Do::Pick,
                   0,
                   "",
                   {Yes},
                   {.task = 1, .asked = {2}, .remaining = 0, .locked = false, .solution = Solution::Empty}},
                  {Do::Ticks, 1, "", {}, {.task = 1, .locked = true, .solution = Solution::Shown}}}}),
    CaseName());

// The window asks: the answer comes from a message box, with the task clock stopped meanwhile.
TEST(TaskChoice, ConfirmTaskChangeAnswersOneForYesAndTheCurrentRowForNo)
{
    // A task on show, the button the message box returns, and the value ConfirmTaskChange is
    // expected to give.
    struct Row {
        int current;
        QMessageBox::StandardButton answer;
        int expected;
    };
    // No gives the current task's zero-based row (task 3 gives 2), and Yes gives 1 whichever task
    // is on show.
    for (const Row &r : {Row{1, QMessageBox::No, 0}, Row{2, QMessageBox::No, 1}, Row{3, QMessageBox::No, 2},
                         Row{1, QMessageBox::Yes, 1}, Row{3, QMessageBox::Yes, 1}}) {
        // A fresh fixture for each row, with the window, so the scripted message boxes answer the
        // session's questions.
        TaskFixture f;
        f.window->openFromLesson();
        if (r.current != 1) {  // leaving the first task, on show, is confirmed
            // This Yes answers the question about leaving task 1 for the row chosen next.
            f.boxes->queueAnswer(QMessageBox::Yes);
            f.session.chooseTaskRow(r.current - 1);
        }
        ASSERT_EQ(f.session.currentTask(), r.current);
        // The answer to the question that ConfirmTaskChange itself asks.
        f.boxes->queueAnswer(r.answer);
        EXPECT_EQ(f.session.ConfirmTaskChange(), r.expected) << "task " << r.current;
        EXPECT_TRUE(findControl<QTimer>(*f.window, QStringLiteral("Timer_n"))->isActive())
            << "the clock runs again after the question";
        // After No, the window's list and the session both go back to the row of the task on show.
        if (r.answer == QMessageBox::No) {
            EXPECT_EQ(findControl<QListWidget>(*f.window, QStringLiteral("List_Un(1)"))->currentRow(), r.expected);
            EXPECT_EQ(f.session.chosenRow(), r.expected);
        }
    }
}

// With DifficultyWarning on, clicking the third row, which holds the level-2 task 3, raises two
// questions: one about leaving task 1 and one warning of the harder task.
TEST(TaskChoice, TheClockStandsStillWhileAQuestionIsOnScreen)
{
    TaskFixture f({.switches = {{content::Switch::DifficultyWarning, 1}}});
    f.window->openFromLesson();
    QTimer *clock = findControl<QTimer>(*f.window, QStringLiteral("Timer_n"));
    std::vector<bool> running;
    // The scripted box records the clock's state at the moment each question is asked.
    struct Probe final : toolkit::MessageBoxService {
        // Both fields are set after construction and read on each question; running points at the
        // test's local vector.
        QTimer *clock;
        std::vector<bool> *running;
        // Records whether the clock runs when a question comes up and answers Yes, so the click
        // goes through to task 3.
        QMessageBox::StandardButton show(QWidget *, const toolkit::MessageBoxRequest &) override
        {
            running->push_back(clock->isActive());
            return QMessageBox::Yes;
        }
    };
    // The probe takes the place of the fixture's scripted boxes only while the click is made.
    auto probe = std::make_shared<Probe>();
    probe->clock = clock;
    probe->running = &running;
    toolkit::setMessageBoxService(probe);
    QListWidget *list = findControl<QListWidget>(*f.window, QStringLiteral("List_Un(1)"));
    // Clicks at the centre of the third item's rectangle, in viewport coordinates, as a pupil's
    // click would land.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    toolkit::setMessageBoxService(nullptr);
    // Two entries, one for each question, and both false: the clock was stopped at each question.
    EXPECT_EQ(running, (std::vector<bool>{false, false}));
    // Once the questions are answered, the clock runs again.
    EXPECT_TRUE(clock->isActive());
}

// What the pupil types stays with its task: each task chosen shows its own answer
// in the box, and typing goes on into that task's answer.
TEST(TaskChoice, TheAnswerBoxShowsTheAnswerOfTheTaskChosen)
{
    TaskFixture f;
    f.window->openFromLesson();
    // The answer box the pupil types into.
    auto *box = findControl<QPlainTextEdit>(*f.window, QStringLiteral("Text_Un(0)"));
    QListWidget *list = findControl<QListWidget>(*f.window, QStringLiteral("List_Un(1)"));
    // Scripts Yes for the question about leaving the task on show, clicks the row, and checks that
    // the chosen task is row + 1.
    const auto choose = [&](int row) {
        f.boxes->queueAnswer(QMessageBox::Yes);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        ASSERT_EQ(f.session.chosenTask(), row + 1);
    };
    QTest::keyClicks(box, QStringLiteral("x=1"));
    choose(1);
    // Task 2 is new, so task 1's text does not show in its box.
    EXPECT_FALSE(box->toPlainText().contains(QStringLiteral("x=1")));
    QTest::keyClicks(box, QStringLiteral("y=0"));
    choose(0);
    EXPECT_TRUE(box->toPlainText().contains(QStringLiteral("x=1")));
    EXPECT_FALSE(box->toPlainText().contains(QStringLiteral("y=0")));
    // Back on task 2, its own text returns and task 1's does not.
    choose(1);
    EXPECT_TRUE(box->toPlainText().contains(QStringLiteral("y=0")));
    EXPECT_FALSE(box->toPlainText().contains(QStringLiteral("x=1")));
    // Leaving task 1 stored its typed text under index 1 of AnswerList.
    EXPECT_TRUE(f.lesson.AnswerList.at(1).contains(QStringLiteral("x=1")));
}

// glos_All holds the terms and Glos the definitions at the same index, with index 0 as a header;
// "база" is stored twice, and "База" differs from it only in case.
TEST(TaskChoice, ATermIsFoundByItsExactTextAndTheLastMatchWins)
{
    TaskFixture f({.window = false});
    content::Lesson &lesson = f.lesson;
    lesson.glos_All = content::RegisterList(
        {QStringLiteral("Термини"), QStringLiteral("База"), QStringLiteral("база"), QStringLiteral("база")});
    lesson.Glos = content::RegisterList(
        {QString(), QStringLiteral("главна"), QStringLiteral("малка 1"), QStringLiteral("малка 2")});
    TaskSession &s = f.session;
    // The session sorts the terms it is given, so rows in terms() can differ from this order.
    s.fillTermList({QStringLiteral("база"), QStringLiteral("База"), QStringLiteral("липсва")});
    const auto chooseTerm = [&](const QString &term) {
        // The row is looked up in the session's list, since sorting may have moved the term.
        const int row = static_cast<int>(s.terms().indexOf(term));
        s.chooseTerm(row);
        return row;
    };
    const int small = chooseTerm(QStringLiteral("база"));
    // Both entries at 2 and 3 match exactly, and the later one, "малка 2" at index 3, is the one
    // used.
    EXPECT_EQ(s.definition(), QStringLiteral("малка 2"));
    EXPECT_EQ(s.currentTerm(), 3);
    // ChosenTerm holds the row in the session's term list, not the index in the dictionary.
    EXPECT_EQ(lesson.StateList.at(content::state::ChosenTerm), QString::number(small));
    chooseTerm(QStringLiteral("База"));
    // The capitalised "База" matches only index 1, so matching is case sensitive.
    EXPECT_EQ(s.definition(), QStringLiteral("главна"));
    EXPECT_EQ(s.currentTerm(), 1);
    const int missing = chooseTerm(QStringLiteral("липсва"));  // not in the dictionary: the definition stays
    EXPECT_EQ(s.definition(), QStringLiteral("главна"));
    EXPECT_EQ(s.currentTerm(), 1);
    // A term missing from the dictionary still has its row written as the chosen term.
    EXPECT_EQ(lesson.StateList.at(content::state::ChosenTerm), QString::number(missing));
    EXPECT_EQ(s.pictureKind(), 0);
}

// The packaged dictionary comes sorted from the build; it must be the order the
// program's collation gives, and any other term list is still sorted at run time.
TEST(TaskChoice, TheDictionaryIsInAlphabeticalOrderWhetherSortedAtBuildOrAtRunTime)
{
    TaskFixture f({.window = false});
    // Index 0 of glos_All is its header, so the terms start at 1.
    QStringList listed;
    for (int k = 1; k < f.lesson.glos_All.count(); ++k)
        listed << f.lesson.glos_All.at(k);
    ASSERT_GT(listed.size(), 2);
    const QStringList sorted = content::sortedBulgarian(listed);
    // The stored order must differ from the sorted one; otherwise the equal lists below could not
    // show that any sorting took place.
    ASSERT_NE(sorted, listed) << "the packaged dictionary is listed out of order, so sorting shows";
    // A known list yields its presorted copy here; the lists below that differ from it yield
    // nullptr.
    const QStringList *packaged = content::packagedTermsInOrder(listed);
    ASSERT_NE(packaged, nullptr);
    EXPECT_EQ(*packaged, sorted);
    f.session.FillDictionaryList(f.lesson);
    EXPECT_EQ(f.session.terms(), sorted);

    // The same terms listed otherwise, or one term changed, are sorted here.
    QStringList reversed(listed.rbegin(), listed.rend());
    QStringList changed = listed;
    // One term changed is enough to make the list unknown, and "Аа" sorts first in it.
    changed[1] = QStringLiteral("Аа");
    for (const QStringList &terms : {reversed, changed}) {
        EXPECT_EQ(content::packagedTermsInOrder(terms), nullptr);
        f.session.fillTermList(terms);
        EXPECT_EQ(f.session.terms(), content::sortedBulgarian(terms));
        // The reversed list holds the same terms, so its first term is the sorted list's first.
        EXPECT_EQ(f.session.terms().first(), terms == changed ? QStringLiteral("Аа") : sorted.first());
    }
}

TEST(TaskText, StatementHintAndSolutionAreAssembledFromTheTaskRows)
{
    // LaterSolutions is on, and the window is off, as in the scenarios.
    TaskFixture f({.switches = {{content::Switch::LaterSolutions, 1}}, .window = false});
    content::Lesson &lesson = f.lesson;
    lesson.Uslowie_L[1] =
        content::RegisterList({QStringLiteral("упътване"), QString(), QStringLiteral("въпрос"), QStringLiteral("1. да"),
                               QString(), QStringLiteral("Верният отговор е:= 1;"), QStringLiteral("защото")});
    // With 2 here and 5 in Redowe_L[2], the statement below shows rows 2 to 4, and the solution
    // shows rows 5 and 6.
    lesson.Redowe_L[1].set(1, QStringLiteral("2"));
    lesson.Redowe_L[2].set(1, QStringLiteral("5"));
    // A hint delay of 0 brings the hint on the first tick; an answer time of 1 s is 10 ticks, so
    // 12 ticks in all close the task and show the solution.
    lesson.Wremena[content::wremena::HintDelays].set(1, QStringLiteral("0"));
    lesson.Wremena[content::wremena::AnswerTimes].set(1, QStringLiteral("1"));
    f.session.chooseFirstTask();
    EXPECT_EQ(asShown(f.session.statement()), QStringLiteral("\nвъпрос\n1. да\n"));
    f.ticks(1);
    EXPECT_EQ(asShown(f.session.hint()), TaskSession::kHintHeading + QStringLiteral("\n\nупътване"));
    f.ticks(11);
    EXPECT_EQ(asShown(f.session.solution()), QStringLiteral("\nВерният отговор е:= 1;\nзащото"));
    // Picture kind 2 once the solution is on show, as in the TaskClock test.
    EXPECT_EQ(f.session.pictureKind(), 2);
}

// Twenty seconds are 200 ticks of 0.1; the tick after them closes the task, writes its
// times as 0 into the store and puts the solution's picture in place of the task's.
TEST(TaskClock, ATwentySecondTaskClosesOnTheTwoHundredAndFirstTick)
{
    // HintsDuringWork is off, so nothing but the closing changes what is shown.
    TaskFixture f({.switches = {{content::Switch::HintsDuringWork, 0}}, .window = false});
    content::Lesson &lesson = f.lesson;
    TaskSession &s = f.session;
    lesson.Wremena[content::wremena::HintDelays].set(1, QStringLiteral("7"));
    // After closing, the picture on show is 5, the Spi_GR[2] value, in place of the task's own
    // picture.
    lesson.Spi_GR[1].set(1, QStringLiteral("3"));
    lesson.Spi_GR[2].set(1, QStringLiteral("5"));
    s.chooseFirstTask();
    const int taskPicture = s.shownPicture();
    // 200 ticks use up exactly the 20 s, yet the task stays open with its times unchanged.
    f.ticks(200);
    EXPECT_FALSE(s.answerLocked());
    EXPECT_EQ(lesson.Wremena[content::wremena::AnswerTimes].at(1), QStringLiteral("20"));
    EXPECT_EQ(lesson.Wremena[content::wremena::HintDelays].at(1), QStringLiteral("7"));
    EXPECT_EQ(s.shownPicture(), taskPicture);
    // The 201st tick closes it.
    f.ticks(1);
    EXPECT_TRUE(s.answerLocked());
    EXPECT_EQ(lesson.Wremena[content::wremena::AnswerTimes].at(1), QStringLiteral("0"));
    EXPECT_EQ(lesson.Wremena[content::wremena::HintDelays].at(1), QStringLiteral("0"));
    EXPECT_FALSE(s.solution().isEmpty());
    EXPECT_EQ(s.pictureKind(), 2);
    EXPECT_NE(s.shownPicture(), taskPicture);
    EXPECT_EQ(s.shownPicture(), 5);
}

// A tick that finds the answer box locked ends the countdown: what the return to the
// lesson writes down as the time left is 0, whatever was left before.
TEST(TaskClock, ALockedTickZeroesTheTimeLeftThatTheReturnWritesDown)
{
    TaskFixture f({.switches = {{content::Switch::HintsDuringWork, 0}}, .window = false});
    TaskSession &s = f.session;
    s.chooseFirstTask();
    // 30 ticks leave 17 s; locking by hand then one tick ends the countdown early.
    f.ticks(30);
    s.setAnswerLocked(true);
    f.ticks(1);
    EXPECT_EQ(s.remainingTime(), 0);
    EXPECT_EQ(s.shownSeconds(), std::nullopt);
    EXPECT_TRUE(s.hint().startsWith(TaskSession::kHintHeading));
    EXPECT_FALSE(s.solution().isEmpty());
    s.leaveTasks();
    s.keepRemainingTime();
    EXPECT_EQ(f.lesson.StateList.at(content::state::TaskTime), QStringLiteral("0"));
}

TEST(TaskText, ScrambledRowsAreShownPlainAndTheHintComesFromRowOne)
{
    // ScrambledRows is on, so the rows are stored as the scrambler makes them.
    TaskFixture f({.switches = {{content::Switch::ScrambledRows, 1}}, .window = false});
    content::Lesson &lesson = f.lesson;
    // Rows are made with the scrambler itself, so the test does not depend on its output.
    const auto scrambled = [](const char *plain) { return lesson_profile::scrambleTaskRow(QString::fromUtf8(plain)); };
    lesson.Uslowie_L[1] =
        content::RegisterList({QStringLiteral("остатък"), scrambled("скрито упътване"), scrambled("Коя функция?"),
                               QStringLiteral("~"), QString(), scrambled("1. И"), scrambled("Верният отговор е:= 1;")});
    lesson.Redowe_L[1].set(1, QStringLiteral("2"));
    // With 2 here and 6 in Redowe_L[2], the statement covers rows 2 to 5 and the solution row 6;
    // row 1, not row 0, gives the hint under this switch.
    lesson.Redowe_L[2].set(1, QStringLiteral("6"));
    lesson.Wremena[content::wremena::HintDelays].set(1, QStringLiteral("0"));
    lesson.Wremena[content::wremena::AnswerTimes].set(1, QStringLiteral("1"));
    f.session.chooseFirstTask();
    // A lone filler and an empty row both show as empty lines.
    EXPECT_EQ(asShown(f.session.statement()), QStringLiteral("\nКоя функция?\n\n\n1. И"));
    f.ticks(1);
    EXPECT_EQ(asShown(f.session.hint()), TaskSession::kHintHeading + QStringLiteral("\n\nскрито упътване"));
    f.ticks(11);
    EXPECT_EQ(asShown(f.session.solution()), QStringLiteral("\nВерният отговор е:= 1;"));
}

// The chooser's lines are made and read back by the session: whichever list a line
// comes from, it marks its own task, one-digit and two-digit numbers alike.
TEST(TaskChooser, EveryLineMarksTheTaskItWasMadeFor)
{
    // With all 33 tasks offered, the chooser has a level line and a kind line for each row.
    TaskFixture f({.offered = 33, .window = false});
    const TaskSession::ChooserLines lines = f.session.chooserLines();
    ASSERT_EQ(lines.levels.size(), 33);
    ASSERT_EQ(lines.kinds.size(), 33);
    // Rows 0 to 32 cover task numbers 1 to 33, so both one-digit and two-digit numbers are read
    // back; each read also writes its row to TaskMarker.
    for (int row = 0; row < 33; ++row) {
        for (const QString &line : {lines.levels[row], lines.kinds[row]}) {
            EXPECT_EQ(f.session.markChooserLine(line), row) << line.toStdString();
            EXPECT_EQ(f.lesson.StateList.at(content::state::TaskMarker), QString::number(row));
        }
    }
}
