// The lesson's reading-time rules without a window: points, seconds, ribbons'
// figures, the locks and when the lesson timer has work.

#include "lesson_window/ribbon_bars.h"
#include "platform/steady_clock.h"
#include "rules/plan_clock.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using rules::PlanClock;

namespace {

// The switches the reading time follows; every other switch is on but 31.
struct Switches {
    int pointRibbon = 1;           // 13
    int tasksAfterEachPoint = 1;   // 16
    int planOpenWhileReading = 1;  // 17
    int resumeUnfinished = 0;      // 18
    int planRibbon = 1;            // 19
    int material = 1;              // 10
};

// What the clock told its window, in order.
struct Heard final : rules::PlanClockListener {
    void pointRibbonStepped() override { said.push_back("point ribbon"); }
    void planRibbonStepped() override { said.push_back("plan ribbon"); }
    void tasksUnlocked() override { said.push_back("tasks unlocked"); }
    int count(const std::string &what) const { return static_cast<int>(std::count(said.begin(), said.end(), what)); }
    std::vector<std::string> said;
};

constexpr double kClientWidth = 11880;  // the lesson window's design client area
constexpr double kClientHeight = 8190;

// The ribbon bars as the lesson window records them in its layout table.
rules::RibbonBars designBars()
{
    const QString names[4] = {lesson_window::kPointRemaining, lesson_window::kPointElapsed,
                              lesson_window::kPlanRemaining, lesson_window::kPlanDone};
    toolkit::LayoutTable layout;
    for (int k = 0; k < 4; ++k)
        layout.capture(names[k], lesson_window::kShapeLentaDesign[k], {kClientWidth, kClientHeight});
    return lesson_window::ribbonBars(layout);
}

class PlanClockTest : public ::testing::Test {
protected:
    // The clock at start-up, with these switches and reading times for the first plan points.
    PlanClock &start(const Switches &s, const QStringList &seconds = {})
    {
        QStringList values(content::kSwitchCount + 1, QStringLiteral("1"));
        values[0].clear();
        values[31] = QStringLiteral("0");
        const auto set = [&values](content::Switch which, int value) {
            values[static_cast<int>(which)] = QString::number(value);
        };
        set(content::Switch::PointRibbon, s.pointRibbon);
        set(content::Switch::TasksAfterEachPoint, s.tasksAfterEachPoint);
        set(content::Switch::PlanOpenWhileReading, s.planOpenWhileReading);
        set(content::Switch::ResumeUnfinishedPoint, s.resumeUnfinished);
        set(content::Switch::PlanRibbon, s.planRibbon);
        set(content::Switch::Material, s.material);
        lesson.SwitchList = content::RegisterList(values);
        for (int p = 0; p < seconds.size(); ++p)
            lesson.Wremena[content::wremena::ReadingTimes].set(p + 1, seconds[p]);
        clock.emplace(lesson, bars, heard);
        clock->loadPoints(kClientWidth);
        clock->startLessonClock();
        return *clock;
    }

    bool choose(int row) { return clock->ShowPlanPoint(row, kClientHeight); }

    void seconds(int count)
    {
        for (int i = 0; i < 10 * count; ++i)
            clock->Timer1_Timer();
    }

    content::Lesson lesson = content::loadLesson();
    rules::RibbonBars bars = designBars();
    Heard heard;
    std::optional<PlanClock> clock;
};

}  // namespace

// A short entry is left out of the list; a row still finds its text by the last entry
// ending in it, while its reading time stays that of point row + 1.
TEST_F(PlanClockTest, RowsShowTheLongEntriesAndFindTheirTextByItsEnd)
{
    lesson.Plan_Urok.set(2, QStringLiteral("002   "));
    start({}, {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")});
    const QStringList entries = clock->planEntries();
    ASSERT_EQ(entries, (QStringList{lesson.Plan_Urok.at(1), lesson.Plan_Urok.at(3)}));
    EXPECT_EQ(clock->planEntryOfRow(0), 1);
    EXPECT_EQ(clock->planEntryOfRow(1), 3);
    EXPECT_EQ(clock->planEntryOfRow(2), -1);
    EXPECT_EQ(clock->planEntryOfRow(-1), -1);
    ASSERT_TRUE(choose(1));
    EXPECT_EQ(clock->chosenPoint(), 2);
    EXPECT_EQ(clock->pointSeconds(2), 6);

    // An entry that ends in an earlier row's text takes that row's text over.
    lesson.Plan_Urok.set(3, QStringLiteral("xx") + lesson.Plan_Urok.at(1));
    EXPECT_EQ(clock->planEntryOfRow(0), 3);
}

TEST_F(PlanClockTest, BeforeAnyChoiceTicksOnlyCount)
{
    PlanClock &c = start({.tasksAfterEachPoint = 0, .planOpenWhileReading = 0}, {QStringLiteral("10")});
    EXPECT_EQ(c.pointCount(), 3);
    const auto pointSeconds = [&c] {
        std::vector<int> all;
        for (int p = 0; p <= PlanClock::kMaxPoints; ++p)
            all.push_back(c.pointSeconds(p));
        return all;
    };
    const std::vector<int> before = pointSeconds();
    seconds(5);
    EXPECT_EQ(c.tickCount(), 50);
    EXPECT_EQ(pointSeconds(), before);
    EXPECT_EQ(c.ribbons().PlanStepsDone, 0);
    EXPECT_TRUE(heard.said.empty());
}

TEST_F(PlanClockTest, ATenSecondPointRunsToItsEnd)
{
    PlanClock &c = start({.tasksAfterEachPoint = 0, .planOpenWhileReading = 0},
                         {QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10")});
    EXPECT_TRUE(c.tasksLocked());
    ASSERT_TRUE(choose(0));
    EXPECT_EQ(c.pointSeconds(0), 1);
    EXPECT_EQ(c.pointBudget(), 10);
    EXPECT_FLOAT_EQ(c.ribbons().PointRibbonStep, 500);
    EXPECT_TRUE(c.planListLocked());  // switch 17 off locks the plan

    seconds(9);
    EXPECT_EQ(c.pointSeconds(1), 1);
    EXPECT_TRUE(c.pointBarsShown());
    EXPECT_TRUE(c.tasksLocked());
    EXPECT_NEAR(c.ribbons().PointRemainingHeight, 500, 0.01);
    EXPECT_EQ(heard.count("point ribbon"), 9);
    seconds(1);
    EXPECT_EQ(c.pointSeconds(1), 0);
    EXPECT_EQ(c.pointDone(1), 1);
    EXPECT_EQ(c.pointDone(0), 2);
    EXPECT_EQ(c.pointsRead(), 1);
    EXPECT_EQ(c.ribbons().PlanStepsDone, 1);
    EXPECT_EQ(c.ribbons().PointRemainingHeight, 0);
    EXPECT_NEAR(c.ribbons().PointElapsedTop, 500, 0.01);
    EXPECT_NEAR(c.ribbons().PointElapsedHeight, 5015, 0.01);
    EXPECT_TRUE(c.planRibbonExplained());
    EXPECT_TRUE(c.planListLocked());
    EXPECT_EQ(heard.said.back(), "plan ribbon") << "the point ribbon is drawn, then the plan ribbon moves on";

    seconds(1);  // one second later the point's bars go and the plan is free
    EXPECT_FALSE(c.pointBarsShown());
    EXPECT_FALSE(c.planListLocked());
    EXPECT_EQ(c.ribbons().PlanStepsDone, 1);
}

TEST_F(PlanClockTest, ThreePointsOverAnElevenThousandTwipRibbon)
{
    PlanClock &c = start({.tasksAfterEachPoint = 0});
    EXPECT_FLOAT_EQ(c.ribbons().PlanRemainingWidth, 11000);
    EXPECT_FLOAT_EQ(c.ribbons().PlanRibbonStep, 3666);
    c.AdvancePlanRibbon();
    EXPECT_NEAR(c.ribbons().PlanRemainingLeft, 360 + 3666, 0.01);
    EXPECT_NEAR(c.ribbons().PlanRemainingWidth, 11000 - 3666, 0.01);
    EXPECT_NEAR(c.ribbons().PlanDoneWidth, 15 + 3666, 0.01);
    c.AdvancePlanRibbon();
    EXPECT_TRUE(c.planRemainingShown());
    c.AdvancePlanRibbon();
    EXPECT_EQ(c.ribbons().PlanRemainingWidth, 0);  // 2 twips left, below 10
    EXPECT_FALSE(c.planRemainingShown());
    EXPECT_TRUE(c.planDoneShown());
    c.AdvancePlanRibbon();
    EXPECT_EQ(c.ribbons().PlanStepsDone, 3);  // at most one step per point
    EXPECT_EQ(heard.count("plan ribbon"), 3);
}

TEST_F(PlanClockTest, SwitchNineteenOffHidesThePlanRibbonAtTheFirstRunOut)
{
    PlanClock &c = start({.tasksAfterEachPoint = 0, .planRibbon = 0}, {QStringLiteral("1")});
    EXPECT_TRUE(c.planRemainingShown());
    choose(0);
    seconds(1);
    EXPECT_FALSE(c.planRemainingShown());
    EXPECT_FALSE(c.planDoneShown());
    EXPECT_FALSE(c.planRibbonExplained());
    EXPECT_EQ(c.ribbons().PlanStepsDone, 0);
}

TEST_F(PlanClockTest, SwitchEighteenRestartsOrContinuesAnUnfinishedPoint)
{
    for (const int s18 : {0, 1}) {
        PlanClock &c =
            start({.tasksAfterEachPoint = 0, .resumeUnfinished = s18}, {QStringLiteral("10"), QStringLiteral("8")});
        choose(0);
        seconds(3);
        choose(1);
        seconds(1);
        EXPECT_EQ(c.pointSeconds(1), 7);  // the first point keeps its seconds
        EXPECT_EQ(c.pointSeconds(2), 7);
        choose(0);
        EXPECT_EQ(c.pointSeconds(1), s18 == 0 ? 10 : 7) << "switch 18 = " << s18;
        EXPECT_EQ(c.pointBudget(), s18 == 0 ? 10 : 7);
    }
}

TEST_F(PlanClockTest, WithTheMaterialClosedAChoiceDoesNothing)
{
    PlanClock &c = start({.material = 0});
    EXPECT_TRUE(c.planListLocked());
    EXPECT_FALSE(choose(0));
    EXPECT_EQ(c.pointSeconds(0), 0);
    EXPECT_FALSE(c.timerAwake());
}

TEST_F(PlanClockTest, APointWithoutReadingTimeIsDoneAtTheNextSecondOnce)
{
    for (const char *time : {"0", "-5"}) {
        PlanClock &c = start({.tasksAfterEachPoint = 0, .planOpenWhileReading = 0}, {QString::fromLatin1(time)});
        choose(0);
        EXPECT_FLOAT_EQ(c.ribbons().PointRibbonStep, 0);
        seconds(1);
        EXPECT_EQ(c.pointDone(1), 1) << time;
        EXPECT_EQ(c.pointDone(0), 2);
        EXPECT_EQ(c.ribbons().PlanStepsDone, 1);
        EXPECT_FALSE(c.pointBarsShown());
        EXPECT_FALSE(c.planListLocked());
        seconds(3);
        EXPECT_EQ(c.ribbons().PlanStepsDone, 1);
        EXPECT_EQ(c.pointDone(0), 2);
    }
}

TEST_F(PlanClockTest, AccessToTasksFollowsSwitchesThirteenAndSixteen)
{
    struct Row {
        int s13, s16;
        bool atStart, whileRunning, afterOnePoint, afterAll;
        int unlocksTold;  // each time the tasks go from locked to open
    };
    const Row rows[] = {
        {0, 0, false, false, false, true, 1},
        {0, 1, true, true, true, true, 0},
        {1, 0, false, false, false, true, 1},
        {1, 1, true, false, true, true, 3},
    };
    for (const Row &r : rows) {
        heard.said.clear();
        PlanClock &c = start({.pointRibbon = r.s13, .tasksAfterEachPoint = r.s16},
                             {QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2")});
        const std::string row = "switch 13 = " + std::to_string(r.s13) + ", 16 = " + std::to_string(r.s16);
        EXPECT_EQ(!c.tasksLocked(), r.atStart) << row;
        choose(0);
        seconds(1);
        EXPECT_EQ(!c.tasksLocked(), r.whileRunning) << row;
        EXPECT_EQ(!c.pointBarsShown(), r.s13 == 0) << row;
        seconds(1);
        EXPECT_EQ(!c.tasksLocked(), r.afterOnePoint) << row;
        for (int p : {1, 2}) {
            choose(p);
            seconds(2);
        }
        EXPECT_EQ(c.pointDone(0), 0);
        EXPECT_EQ(!c.tasksLocked(), r.afterAll) << row;
        EXPECT_EQ(heard.count("tasks unlocked"), r.unlocksTold) << row;
    }
}

TEST_F(PlanClockTest, RibbonsKeepTheirProgressOverAResize)
{
    PlanClock &c = start({.tasksAfterEachPoint = 0}, {QStringLiteral("10")});
    choose(0);
    seconds(4);
    c.AdvancePlanRibbon();

    c.rescaleRibbons({2 * kClientWidth, kClientHeight});
    EXPECT_FLOAT_EQ(c.ribbons().PlanRibbonStep, 7333);
    EXPECT_NEAR(c.ribbons().PlanRemainingLeft, 720 + 7333, 0.01);
    EXPECT_NEAR(c.ribbons().PlanRemainingWidth, 22000 - 7333, 0.01);
    EXPECT_NEAR(c.ribbons().PlanDoneWidth, 30 + 7333, 0.01);
    EXPECT_NEAR(c.ribbons().PointRemainingHeight, 3000, 0.01);  // 6 of 10 seconds left

    c.rescaleRibbons({kClientWidth, kClientHeight});  // back at the design size every figure is as before
    EXPECT_FLOAT_EQ(c.ribbons().PlanRemainingLeft, 360 + 3666);
    EXPECT_FLOAT_EQ(c.ribbons().PlanRemainingWidth, 11000 - 3666);
    EXPECT_FLOAT_EQ(c.ribbons().PointRemainingHeight, 3000);
    EXPECT_FLOAT_EQ(c.ribbons().PointElapsedTop, 5500 - 2000);
    seconds(1);
    EXPECT_FLOAT_EQ(c.ribbons().PointRemainingHeight, 2500);
}

// The timer sleeps while a tick could only count and wakes in step with the lesson's clock,
// so each second's step comes when it would have come with the timer running throughout.
TEST_F(PlanClockTest, SleepsUntilAPointIsChosenAndWakesInStep)
{
    qint64 now = 1000;
    platform::ScopedSteadyClock steady([&now] { return now; });
    PlanClock &c = start({.tasksAfterEachPoint = 0}, {QStringLiteral("10")});
    EXPECT_TRUE(c.lessonClockRunning());
    EXPECT_FALSE(c.timerAwake());

    now += 1234;  // 12 ticks and 34 ms of the next one have passed since start-up
    choose(0);
    ASSERT_TRUE(c.timerAwake());
    EXPECT_EQ(c.tickCount(), 12);
    EXPECT_EQ(c.firstTickIn(), 66);
    for (int i = 0; i < 7; ++i)
        c.Timer1_Timer();
    EXPECT_EQ(c.pointSeconds(1), 10);
    EXPECT_TRUE(c.Timer1_Timer());  // tick 20: the first second of the point
    EXPECT_EQ(c.pointSeconds(1), 9);
}

TEST_F(PlanClockTest, SleepsOnceTheDonePointIsClearedAndWakesForTheNextChoice)
{
    qint64 now = 0;
    platform::ScopedSteadyClock steady([&now] { return now; });
    PlanClock &c =
        start({.tasksAfterEachPoint = 0, .planOpenWhileReading = 0}, {QStringLiteral("1"), QStringLiteral("1")});
    choose(0);
    seconds(1);
    EXPECT_EQ(c.pointDone(1), 1);
    EXPECT_TRUE(c.timerAwake()) << "the bars and the locked plan wait for the next second";
    seconds(1);
    EXPECT_FALSE(c.planListLocked());
    EXPECT_FALSE(c.pointBarsShown());
    EXPECT_FALSE(c.timerAwake());
    EXPECT_FALSE(c.lessonTickHasWork());

    // The next point wakes it in step with the ticks it slept through.
    now += 2550;
    const long before = c.tickCount();
    choose(1);
    ASSERT_TRUE(c.timerAwake());
    EXPECT_EQ(c.tickCount(), before + 25);
    EXPECT_EQ(c.firstTickIn(), 50);
    seconds(2);
    EXPECT_EQ(c.pointDone(2), 1);
    EXPECT_FALSE(c.timerAwake());

    // Back to the done first point: switch 17 off locks the plan, so the clock wakes to free it.
    choose(0);
    EXPECT_TRUE(c.planListLocked());
    EXPECT_TRUE(c.timerAwake());
    seconds(1);
    EXPECT_FALSE(c.planListLocked());
    EXPECT_FALSE(c.timerAwake());
}

// With the plan open while reading (switch 17) nothing but the point's bars keeps the
// timer awake after the point is done; it must stay awake until they are taken down.
TEST_F(PlanClockTest, TheDonePointsBarsKeepTheTimerAwakeUntilTheyAreHidden)
{
    qint64 now = 0;
    platform::ScopedSteadyClock steady([&now] { return now; });
    PlanClock &c = start({.pointRibbon = 1, .planOpenWhileReading = 1}, {QStringLiteral("1")});
    choose(0);
    seconds(1);
    EXPECT_EQ(c.pointDone(1), 1);
    EXPECT_FALSE(c.planListLocked());
    ASSERT_TRUE(c.pointBarsShown());
    EXPECT_TRUE(c.timerAwake());
    seconds(1);
    EXPECT_FALSE(c.pointBarsShown());
    EXPECT_FALSE(c.timerAwake());
}

TEST_F(PlanClockTest, TimeWhileStoppedIsNotCounted)
{
    qint64 now = 0;
    platform::ScopedSteadyClock steady([&now] { return now; });
    for (const bool counting : {true, false}) {
        PlanClock &c = start({.planOpenWhileReading = 1}, {QStringLiteral("10")});
        if (counting)
            choose(0);
        seconds(3);
        const long ticks = c.tickCount();
        c.stopLessonClock();
        EXPECT_FALSE(c.lessonClockRunning());
        EXPECT_FALSE(c.timerAwake());
        now += 60000;
        c.startLessonClock();
        EXPECT_TRUE(c.lessonClockRunning());
        EXPECT_EQ(c.timerAwake(), counting) << "counting " << counting;
        EXPECT_EQ(c.tickCount(), ticks);
        if (counting) {
            EXPECT_EQ(c.firstTickIn(), 100);
        }
        choose(0);  // a wake after the return counts from the return
        EXPECT_EQ(c.tickCount(), ticks);
    }
}
