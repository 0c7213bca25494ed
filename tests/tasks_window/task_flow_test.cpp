// The tasks window worked as a pupil works it: choices, scripted answers to its
// questions, and clock ticks, with the window's state checked after each step.

#include "host_spy.h"
#include "lesson_profile/task_scrambler.h"
#include "messages/messages.h"
#include "support/case_name.h"
#include "support/temp_folder.h"
#include "tasks_window/urok_n.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace tasks_window;
using Answer = QMessageBox::StandardButton;

namespace {

constexpr Answer Yes = QMessageBox::Yes;
constexpr Answer No = QMessageBox::No;

QString shown(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// Five offered tasks of 20 seconds with a hint after 5; task 3 is level 2, task 4 level 3.
// Every switch is on but 25 (warn before harder tasks) and 31 (scrambled rows).
class TaskFixture {
public:
    explicit TaskFixture(const std::vector<std::pair<int, int>> &switches = {})
    {
        for (int n = 1; n <= 40; ++n)
            lesson.SwitchList.set(n, QStringLiteral("1"));
        lesson.SwitchList.set(25, QStringLiteral("0"));
        lesson.SwitchList.set(31, QStringLiteral("0"));
        for (const auto &[n, value] : switches)
            lesson.SwitchList.set(n, QString::number(value));
        const int levels[] = {1, 1, 2, 3, 1};
        for (int t = 1; t <= 5; ++t) {
            lesson.Wremena[content::wremena::AnswerTimes].set(t, QStringLiteral("20"));
            lesson.Wremena[content::wremena::HintDelays].set(t, QStringLiteral("5"));
            lesson.Wremena[content::wremena::Levels].set(t, QString::number(levels[t - 1]));
        }
        window = std::make_unique<Urok_n>(lesson, &host);
        window->fillTaskList({QStringLiteral("01 "), QStringLiteral("02 "), QStringLiteral("03 "),
                              QStringLiteral("04 "), QStringLiteral("05 ")});
        window->show();
    }

    // A click on row of the task list.
    void pick(int row)
    {
        toolkit::ChoiceList *list = window->List_Un[1];
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            window->Timer_n_Timer();
    }
    // Message codes of the boxes shown since the last call.
    std::vector<int> asked()
    {
        std::vector<int> codes;
        for (size_t i = seen_; i < boxes->shown().size(); ++i) {
            const QString text = boxes->shown()[i].text;
            codes.push_back(text == messages::tasksMessage(2).text   ? 2
                            : text == messages::tasksMessage(3).text ? 3
                                                                     : 0);
        }
        seen_ = boxes->shown().size();
        return codes;
    }
    QString question(int task) const { return lesson.Uslowie_L[task].at(2); }

    TempFolder folder;  // the files the window writes land here
    toolkit::ScopedScriptedMessageBoxes boxes;
    content::Lesson lesson = content::loadLesson();
    HostSpy host;
    std::unique_ptr<Urok_n> window;

private:
    size_t seen_ = 0;
};

enum class Do { Open, Pick, Type, Ticks, Return };
enum class Solution { Empty, Shown, NoAccess };

struct Expect {
    int task = 0;  // CurrentTask, the chosen row + 1 and the statement on show; 0: not checked
    std::optional<int> row;  // the task list's chosen row, where no task is chosen
    const char *marker = nullptr;
    std::vector<int> asked;
    const char *label = nullptr;
    std::optional<double> remaining;
    const char *answer = nullptr;  // the answer box
    std::vector<std::pair<int, const char *>> stored;  // AnswerList entries
    std::optional<bool> locked;
    std::optional<bool> hint;
    std::optional<Solution> solution;
};

struct Step {
    Do action;
    int arg = 0;  // row to pick, or ticks
    const char *text = "";
    std::vector<Answer> answers;
    Expect expect;
};

struct Scenario {
    const char *name;
    std::vector<std::pair<int, int>> switches;
    std::vector<Step> steps;
    std::function<void(TaskFixture &)> setup = nullptr;
};

void PrintTo(const Scenario &s, std::ostream *os) { *os << s.name; }

class TaskFlow : public ::testing::TestWithParam<Scenario> {};

void run(TaskFixture &f, const Step &step)
{
    for (const Answer answer : step.answers)
        f.boxes->queueAnswer(answer);
    Urok_n &w = *f.window;
    switch (step.action) {
    case Do::Open: w.openFromLesson(); break;
    case Do::Pick: f.pick(step.arg); break;
    case Do::Type: w.Text_Un[0]->setPlainText(QString::fromUtf8(step.text)); break;
    case Do::Ticks: f.ticks(step.arg); break;
    case Do::Return: w.mnu_IzhodN_Click(); break;
    }
}

void check(TaskFixture &f, const Expect &e)
{
    Urok_n &w = *f.window;
    if (e.task > 0) {
        EXPECT_EQ(w.CurrentTask, e.task);
        EXPECT_EQ(w.List_Un[1]->currentRow(), e.task - 1);
        EXPECT_TRUE(w.Text_Un[2]->toPlainText().contains(shown(f.question(e.task)))) << "statement of task " << e.task;
    }
    if (e.row) {
        EXPECT_EQ(w.List_Un[1]->currentRow(), *e.row);
    }
    if (e.marker) {
        EXPECT_EQ(f.lesson.StateList.at(content::state::TaskMarker), QString::fromUtf8(e.marker));
    }
    EXPECT_EQ(f.asked(), e.asked);
    if (e.label) {
        EXPECT_EQ(w.Chasownik_Label0->text(), QString::fromUtf8(e.label));
    }
    if (e.remaining) {
        EXPECT_NEAR(w.RemainingTime, *e.remaining, 1e-6);
    }
    if (e.answer) {
        EXPECT_EQ(w.Text_Un[0]->toPlainText(), QString::fromUtf8(e.answer));
    }
    for (const auto &[task, text] : e.stored)
        EXPECT_EQ(f.lesson.AnswerList.at(task), QString::fromUtf8(text)) << "answer of task " << task;
    if (e.locked) {
        EXPECT_EQ(w.Text_Un[0]->isReadOnly(), *e.locked);
    }
    if (e.hint) {
        EXPECT_EQ(w.Text_Un[4]->toPlainText().startsWith(Urok_n::kHintHeading), *e.hint);
    }
    if (e.solution) {
        const QString text = w.Text_Un[3]->toPlainText();
        const Solution actual = text.isEmpty()                      ? Solution::Empty
                                : text == Urok_n::kNoSolutionAccess ? Solution::NoAccess
                                                                    : Solution::Shown;
        EXPECT_EQ(static_cast<int>(actual), static_cast<int>(*e.solution));
    }
}

}  // namespace

TEST_P(TaskFlow, StepByStep)
{
    TaskFixture f(GetParam().switches);
    if (GetParam().setup)
        GetParam().setup(f);
    int index = 0;
    for (const Step &step : GetParam().steps) {
        SCOPED_TRACE("step " + std::to_string(++index));
        run(f, step);
        check(f, step.expect);
    }
}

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
                  {Do::Pick, 0, "", {Yes},
                   {.task = 1, .marker = "1", .asked = {2}, .answer = "първи", .stored = {{2, "втори"}}}}}},
        Scenario{"NoOnTheFirstTaskKeepsIt",
                 {},
                 {{Do::Open},
                  {Do::Type, 0, "a1"},
                  {Do::Pick, 2, "", {No},
                   {.task = 1, .marker = "1", .asked = {2}, .answer = "a1", .stored = {{1, "a1"}}}}}},
        Scenario{"NoOnTheSecondTaskKeepsItAndItsCountdown",
                 {},
                 {{Do::Open},
                  {Do::Pick, 1, "", {Yes}, {.task = 2, .asked = {2}}},
                  {Do::Type, 0, "a2"},
                  {Do::Ticks, 9},
                  {Do::Pick, 4, "", {No},
                   {.task = 2, .marker = "2", .asked = {2}, .label = "19", .remaining = 19.1, .answer = "a2"}}}},
        Scenario{"NoOnTheThirdTaskKeepsIt",
                 {{25, 0}},
                 {{Do::Open},
                  {Do::Pick, 2, "", {Yes}, {.task = 3, .asked = {2}, .remaining = 200}},
                  {Do::Pick, 0, "", {No}, {.task = 3, .marker = "3", .asked = {2}, .remaining = 200}}}},
        Scenario{"SwitchTwentyFiveWarnsBeforeAHarderTask",
                 {{25, 1}},
                 {{Do::Open},
                  {Do::Pick, 0, "", {}, {.task = 1, .marker = "1", .asked = {}}},
                  {Do::Ticks, 9, "", {}, {.task = 1, .label = "19"}},
                  {Do::Pick, 2, "", {Yes, No}, {.task = 1, .marker = "1", .asked = {2, 3}, .label = "19", .remaining = 19.1}},
                  {Do::Pick, 2, "", {Yes, Yes}, {.task = 3, .marker = "3", .asked = {2, 3}, .label = "", .remaining = 200}},
                  {Do::Ticks, 1, "", {}, {.task = 3, .label = "199"}}}},
        Scenario{"WithoutSwitchTwentyFiveAHarderTaskIsNotWarnedOf",
                 {},
                 {{Do::Open},
                  {Do::Pick, 3, "", {Yes}, {.task = 4, .asked = {2}, .remaining = 20000}},
                  {Do::Ticks, 1, "", {}, {.task = 4, .label = "19999"}}}},
        Scenario{"ReturningAndComingBackContinuesThenAChoiceRestarts",
                 {},
                 {{Do::Open},
                  {Do::Pick, 0, "", {}, {.task = 1, .marker = "1", .remaining = 20}},
                  {Do::Ticks, 9, "", {}, {.task = 1, .label = "19"}},
                  {Do::Type, 0, "отговор"},
                  {Do::Return, 0, "", {}, {.task = 1, .marker = "0", .stored = {{1, "отговор"}}}},
                  {Do::Open, 0, "", {}, {.task = 1, .marker = "0", .label = "19", .answer = "отговор"}},
                  {Do::Ticks, 10, "", {}, {.task = 1, .label = "18", .remaining = 18.1}},
                  {Do::Pick, 0, "", {}, {.task = 1, .marker = "1", .asked = {}, .label = "", .remaining = 20,
                                         .answer = "отговор"}}}},
        Scenario{"TheHintComesAboutOneSecondBeforeItsDelay",
                 {},
                 {{Do::Open},
                  {Do::Ticks, 39, "", {}, {.task = 1, .hint = false}},
                  {Do::Ticks, 2, "", {}, {.task = 1, .hint = true, .solution = Solution::Empty}}}},
        Scenario{"WithoutSwitchFiveNoHintWhileCounting",
                 {{5, 0}},
                 {{Do::Open}, {Do::Ticks, 150, "", {}, {.task = 1, .locked = false, .hint = false}}}},
        Scenario{"AClosedTaskChosenAgainStaysLockedAndShowsAllOnTheNextTick",
                 {},
                 {{Do::Open},
                  {Do::Ticks, 201, "", {}, {.task = 1, .locked = true, .solution = Solution::Shown}},
                  {Do::Pick, 0, "", {}, {.task = 1, .locked = true, .hint = false, .solution = Solution::Empty}},
                  {Do::Ticks, 1, "", {}, {.task = 1, .label = "", .locked = true, .hint = true,
                                          .solution = Solution::Shown}}}},
        Scenario{"SwitchSixClosesTheSolutionsOfTasksAfterTheFirst",
                 {{6, 0}},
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
                 {{25, 1}},
                 {{Do::Open, 0, "", {No}, {.row = -1, .asked = {3}, .label = "", .locked = true}},
                  {Do::Ticks, 300, "", {}, {.row = -1, .label = "", .locked = true, .hint = false,
                                            .solution = Solution::Empty}},
                  {Do::Pick, 1, "", {}, {.task = 2, .marker = "2", .asked = {}, .remaining = 20, .locked = false}},
                  {Do::Pick, 0, "", {Yes, Yes}, {.task = 1, .asked = {2, 3}, .remaining = 200, .locked = false}}},
                 [](TaskFixture &f) { f.lesson.Wremena[content::wremena::Levels].set(1, QStringLiteral("2")); }},
        Scenario{"NoToAHarderTaskWithNoTaskOnShowAsksAgainNextTime",
                 {{25, 1}},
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
                  {Do::Pick, 0, "", {Yes},
                   {.task = 1, .asked = {2}, .remaining = 0, .locked = false, .solution = Solution::Empty}},
                  {Do::Ticks, 1, "", {}, {.task = 1, .locked = true, .solution = Solution::Shown}}}}),
    CaseName());

TEST(TaskChoice, ConfirmTaskChangeAnswersOneForYesAndTheCurrentRowForNo)
{
    struct Row {
        int current;
        Answer answer;
        int expected;
    };
    for (const Row &r : {Row{1, No, 0}, Row{2, No, 1}, Row{3, No, 2}, Row{1, Yes, 1}, Row{3, Yes, 1}}) {
        TaskFixture f;
        f.window->openFromLesson();
        f.window->CurrentTask = r.current;
        f.boxes->queueAnswer(r.answer);
        EXPECT_EQ(f.window->ConfirmTaskChange(), r.expected) << "task " << r.current;
        EXPECT_TRUE(f.window->Timer_n->isActive()) << "the clock runs again after the question";
        if (r.answer == No) {
            EXPECT_EQ(f.window->List_Un[1]->currentRow(), r.expected);
        }
    }
}

TEST(TaskChoice, TheClockStandsStillWhileAQuestionIsOnScreen)
{
    TaskFixture f({{25, 1}});
    f.window->openFromLesson();
    std::vector<bool> running;
    // The scripted box records the clock's state at the moment each question is asked.
    struct Probe final : toolkit::MessageBoxService {
        QTimer *clock;
        std::vector<bool> *running;
        QMessageBox::StandardButton show(QWidget *, const toolkit::MessageBoxRequest &) override
        {
            running->push_back(clock->isActive());
            return QMessageBox::Yes;
        }
    };
    auto probe = std::make_shared<Probe>();
    probe->clock = f.window->Timer_n;
    probe->running = &running;
    toolkit::setMessageBoxService(probe);
    f.pick(2);
    toolkit::setMessageBoxService(nullptr);
    EXPECT_EQ(running, (std::vector<bool>{false, false}));
    EXPECT_TRUE(f.window->Timer_n->isActive());
}

TEST(TaskChoice, ATermIsFoundByItsExactTextAndTheLastMatchWins)
{
    TaskFixture f;
    content::Lesson &lesson = f.lesson;
    lesson.glos_All = content::RegisterList({QStringLiteral("Термини"), QStringLiteral("База"),
                                             QStringLiteral("база"), QStringLiteral("база")});
    lesson.Glos = content::RegisterList({QString(), QStringLiteral("главна"), QStringLiteral("малка 1"),
                                         QStringLiteral("малка 2")});
    Urok_n &w = *f.window;
    w.List_Un[0]->clear();
    w.List_Un[0]->addItems({QStringLiteral("база"), QStringLiteral("База"), QStringLiteral("липсва")});
    const auto chooseTerm = [&](const QString &term) {
        const int row = w.List_Un[0]->row(w.List_Un[0]->findItems(term, Qt::MatchExactly | Qt::MatchCaseSensitive)[0]);
        w.List_Un[0]->choose(row);
        return row;
    };
    const int small = chooseTerm(QStringLiteral("база"));
    EXPECT_EQ(w.Text_Un[1]->toPlainText(), QStringLiteral("малка 2"));
    EXPECT_EQ(w.CurrentTerm, 3);
    EXPECT_EQ(lesson.StateList.at(content::state::ChosenTerm), QString::number(small));
    chooseTerm(QStringLiteral("База"));
    EXPECT_EQ(w.Text_Un[1]->toPlainText(), QStringLiteral("главна"));
    EXPECT_EQ(w.CurrentTerm, 1);
    const int missing = chooseTerm(QStringLiteral("липсва"));  // not in the dictionary: the definition stays
    EXPECT_EQ(w.Text_Un[1]->toPlainText(), QStringLiteral("главна"));
    EXPECT_EQ(w.CurrentTerm, 1);
    EXPECT_EQ(lesson.StateList.at(content::state::ChosenTerm), QString::number(missing));
    EXPECT_EQ(w.PictureKind, 0);
}

TEST(TaskText, StatementHintAndSolutionAreAssembledFromTheTaskRows)
{
    TaskFixture f({{6, 1}});
    content::Lesson &lesson = f.lesson;
    lesson.Uslowie_L[1] = content::RegisterList(
        {QStringLiteral("упътване"), QString(), QStringLiteral("въпрос"), QStringLiteral("1. да"), QString(),
         QStringLiteral("Верният отговор е:= 1;"), QStringLiteral("защото")});
    lesson.Redowe_L[1].set(1, QStringLiteral("2"));
    lesson.Redowe_L[2].set(1, QStringLiteral("5"));
    lesson.Wremena[content::wremena::HintDelays].set(1, QStringLiteral("0"));
    lesson.Wremena[content::wremena::AnswerTimes].set(1, QStringLiteral("1"));
    f.window->openFromLesson();
    EXPECT_EQ(f.window->Text_Un[2]->toPlainText(), QStringLiteral("\nвъпрос\n1. да\n"));
    f.ticks(1);
    EXPECT_EQ(f.window->Text_Un[4]->toPlainText(), Urok_n::kHintHeading + QStringLiteral("\n\nупътване"));
    f.ticks(11);
    EXPECT_EQ(f.window->Text_Un[3]->toPlainText(), QStringLiteral("\nВерният отговор е:= 1;\nзащото"));
    EXPECT_EQ(f.window->PictureKind, 2);
}

// Twenty seconds are 200 ticks of 0.1; the tick after them closes the task, writes its
// times as 0 into the store and puts the solution's picture in place of the task's.
TEST(TaskClock, ATwentySecondTaskClosesOnTheTwoHundredAndFirstTick)
{
    TaskFixture f({{5, 0}});
    content::Lesson &lesson = f.lesson;
    lesson.Wremena[content::wremena::HintDelays].set(1, QStringLiteral("7"));
    lesson.Spi_GR[1].set(1, QStringLiteral("3"));
    lesson.Spi_GR[2].set(1, QStringLiteral("5"));
    f.window->openFromLesson();
    const int taskPicture = f.window->Picture_Un0->pictureKey();
    f.ticks(200);
    EXPECT_FALSE(f.window->Text_Un[0]->isReadOnly());
    EXPECT_EQ(lesson.Wremena[content::wremena::AnswerTimes].at(1), QStringLiteral("20"));
    EXPECT_EQ(lesson.Wremena[content::wremena::HintDelays].at(1), QStringLiteral("7"));
    EXPECT_EQ(f.window->Picture_Un0->pictureKey(), taskPicture);
    f.ticks(1);
    EXPECT_TRUE(f.window->Text_Un[0]->isReadOnly());
    EXPECT_EQ(lesson.Wremena[content::wremena::AnswerTimes].at(1), QStringLiteral("0"));
    EXPECT_EQ(lesson.Wremena[content::wremena::HintDelays].at(1), QStringLiteral("0"));
    EXPECT_FALSE(f.window->Text_Un[3]->toPlainText().isEmpty());
    EXPECT_EQ(f.window->PictureKind, 2);
    EXPECT_NE(f.window->Picture_Un0->pictureKey(), taskPicture);
    EXPECT_EQ(f.window->Picture_Un0->pictureKey(),
              content::PictureStore::keyOf(content::PictureSource::Illustrations, 5));
}

// A tick that finds the answer box locked ends the countdown: what the return to the
// lesson writes down as the time left is 0, whatever was left before.
TEST(TaskClock, ALockedTickZeroesTheTimeLeftThatTheReturnWritesDown)
{
    TaskFixture f({{5, 0}});
    f.window->openFromLesson();
    f.ticks(30);
    f.window->Text_Un[0]->setReadOnly(true);
    f.ticks(1);
    EXPECT_EQ(f.window->RemainingTime, 0);
    EXPECT_EQ(f.window->Chasownik_Label0->text(), QString());
    EXPECT_TRUE(f.window->Text_Un[4]->toPlainText().startsWith(Urok_n::kHintHeading));
    EXPECT_FALSE(f.window->Text_Un[3]->toPlainText().isEmpty());
    f.window->mnu_IzhodN_Click();
    EXPECT_EQ(f.lesson.StateList.at(content::state::TaskTime), QStringLiteral("0"));
}

TEST(TaskText, ScrambledRowsAreShownPlainAndTheHintComesFromRowOne)
{
    TaskFixture f({{31, 1}});
    content::Lesson &lesson = f.lesson;
    const auto scrambled = [](const char *plain) { return lesson_profile::scrambleTaskRow(QString::fromUtf8(plain)); };
    lesson.Uslowie_L[1] = content::RegisterList({QStringLiteral("остатък"), scrambled("скрито упътване"),
                                                 scrambled("Коя функция?"), QStringLiteral("~"), QString(),
                                                 scrambled("1. И"), scrambled("Верният отговор е:= 1;")});
    lesson.Redowe_L[1].set(1, QStringLiteral("2"));
    lesson.Redowe_L[2].set(1, QStringLiteral("6"));
    lesson.Wremena[content::wremena::HintDelays].set(1, QStringLiteral("0"));
    lesson.Wremena[content::wremena::AnswerTimes].set(1, QStringLiteral("1"));
    f.window->openFromLesson();
    // A lone filler and an empty row both show as empty lines.
    EXPECT_EQ(f.window->Text_Un[2]->toPlainText(), QStringLiteral("\nКоя функция?\n\n\n1. И"));
    f.ticks(1);
    EXPECT_EQ(f.window->Text_Un[4]->toPlainText(), Urok_n::kHintHeading + QStringLiteral("\n\nскрито упътване"));
    f.ticks(11);
    EXPECT_EQ(f.window->Text_Un[3]->toPlainText(), QStringLiteral("\nВерният отговор е:= 1;"));
}
