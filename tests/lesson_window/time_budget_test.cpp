#include "lesson_fixture.h"
#include "platform/steady_clock.h"
#include "toolkit/twips.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

using lesson_window::Urok;

namespace {

QString switches(int s13, int s16, int s17, int s18, int s19 = 1)
{
    return QStringLiteral("switch 13 = %1\nswitch 16 = %2\nswitch 17 = %3\nswitch 18 = %4\nswitch 19 = %5\n")
        .arg(s13).arg(s16).arg(s17).arg(s18).arg(s19);
}

// Opens the lesson with the given switches, then gives the plan points these
// reading times as if the configuration had set them.
Urok &openWith(LessonFixture &f, const QString &extra, const QStringList &seconds)
{
    f.writeConfig(LessonFixture::allOnProfile(extra));
    Urok &urok = f.open();
    for (int p = 0; p < seconds.size(); ++p) {
        f.lesson.Wremena[2].set(p + 1, seconds[p]);
        urok.PointSeconds[p + 1] = seconds[p].toInt();
    }
    return urok;
}

void seconds(Urok &urok, int count)
{
    for (int i = 0; i < 10 * count; ++i)
        urok.Timer1_Timer();
}

QRectF rectOf(const QWidget *w) { return toolkit::geometryTwips(w); }

}  // namespace

TEST(TimeBudget, BeforeAnyChoiceTicksOnlyCount)
{
    LessonFixture f;
    Urok &urok = openWith(f, switches(1, 0, 0, 0), {QStringLiteral("10")});
    const auto before = urok.PointSeconds;
    seconds(urok, 5);
    EXPECT_EQ(urok.TickCount, 50);
    EXPECT_EQ(urok.PointSeconds, before);
    EXPECT_EQ(urok.ribbons.PlanStepsDone, 0);
}

TEST(TimeBudget, ATenSecondPointRunsToItsEnd)
{
    LessonFixture f;
    Urok &urok = openWith(f, switches(1, 0, 0, 0), {QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10")});
    urok.List_Ur0->choose(0);
    EXPECT_EQ(urok.PointSeconds[0], 1);
    EXPECT_EQ(urok.PointBudget, 10);
    EXPECT_FLOAT_EQ(urok.ribbons.PointRibbonStep, 500);
    EXPECT_FALSE(urok.List_Ur0->isEnabled());  // switch 17 off locks the plan

    seconds(urok, 9);
    EXPECT_EQ(urok.PointSeconds[1], 1);
    EXPECT_FALSE(urok.Shape_Lenta[0]->isHidden());
    EXPECT_FALSE(urok.mnu_Wyprosi->isEnabled());
    EXPECT_NEAR(rectOf(urok.Shape_Lenta[0]).height(), 500, 0.01);
    seconds(urok, 1);
    EXPECT_EQ(urok.PointSeconds[1], 0);
    EXPECT_EQ(urok.PointDone[1], 1);
    EXPECT_EQ(urok.PointDone[0], 2);
    EXPECT_EQ(urok.ribbons.PlanStepsDone, 1);
    EXPECT_EQ(urok.ribbons.PointRemainingHeight, 0);
    EXPECT_NEAR(rectOf(urok.Shape_Lenta[1]).top(), 500, 0.01);
    EXPECT_NEAR(rectOf(urok.Shape_Lenta[1]).height(), 5015, 0.01);
    EXPECT_EQ(urok.Label_U[1]->toolTip(), Urok::kPlanRibbonHint);
    EXPECT_FALSE(urok.List_Ur0->isEnabled());

    seconds(urok, 1);  // one second later the point's bars go and the plan is free
    EXPECT_TRUE(urok.Shape_Lenta[0]->isHidden());
    EXPECT_TRUE(urok.Shape_Lenta[1]->isHidden());
    EXPECT_TRUE(urok.List_Ur0->isEnabled());
    EXPECT_EQ(urok.ribbons.PlanStepsDone, 1);
}

TEST(TimeBudget, ThreePointsOverAnElevenThousandTwipRibbon)
{
    LessonFixture f;
    Urok &urok = openWith(f, switches(1, 0, 1, 0), {});
    EXPECT_FLOAT_EQ(urok.ribbons.PlanRemainingWidth, 11000);
    EXPECT_FLOAT_EQ(urok.ribbons.PlanRibbonStep, 3666);
    urok.AdvancePlanRibbon();
    EXPECT_NEAR(rectOf(urok.Shape_Lenta[2]).left(), 360 + 3666, 0.01);
    EXPECT_NEAR(rectOf(urok.Shape_Lenta[2]).width(), 11000 - 3666, 0.01);
    EXPECT_NEAR(rectOf(urok.Shape_Lenta[3]).width(), 15 + 3666, 0.01);
    urok.AdvancePlanRibbon();
    EXPECT_FALSE(urok.Shape_Lenta[2]->isHidden());
    urok.AdvancePlanRibbon();
    EXPECT_EQ(urok.ribbons.PlanRemainingWidth, 0);  // 2 twips left, below 10
    EXPECT_TRUE(urok.Shape_Lenta[2]->isHidden());
    urok.AdvancePlanRibbon();
    EXPECT_EQ(urok.ribbons.PlanStepsDone, 3);  // at most one step per point
}

TEST(TimeBudget, SwitchNineteenOffHidesThePlanRibbonAtTheFirstRunOut)
{
    LessonFixture f;
    Urok &urok = openWith(f, switches(1, 0, 1, 0, 0), {QStringLiteral("1")});
    EXPECT_FALSE(urok.Shape_Lenta[2]->isHidden());
    urok.List_Ur0->choose(0);
    seconds(urok, 1);
    EXPECT_TRUE(urok.Shape_Lenta[2]->isHidden());
    EXPECT_TRUE(urok.Shape_Lenta[3]->isHidden());
    EXPECT_EQ(urok.ribbons.PlanStepsDone, 0);
}

TEST(TimeBudget, SwitchEighteenRestartsOrContinuesAnUnfinishedPoint)
{
    for (const int s18 : {0, 1}) {
        LessonFixture f;
        Urok &urok = openWith(f, switches(1, 0, 1, s18), {QStringLiteral("10"), QStringLiteral("8")});
        urok.List_Ur0->choose(0);
        seconds(urok, 3);
        urok.List_Ur0->choose(1);
        seconds(urok, 1);
        EXPECT_EQ(urok.PointSeconds[1], 7);  // the first point keeps its seconds
        EXPECT_EQ(urok.PointSeconds[2], 7);
        urok.List_Ur0->choose(0);
        EXPECT_EQ(urok.PointSeconds[1], s18 == 0 ? 10 : 7) << "switch 18 = " << s18;
        EXPECT_EQ(urok.PointBudget, s18 == 0 ? 10 : 7);
    }
}

TEST(TimeBudget, ChoosingAPointShowsTheTextOfItsPlanEntry)
{
    LessonFixture f;
    Urok &urok = openWith(f, switches(1, 1, 1, 0), {});
    urok.List_Ur0->choose(1);
    EXPECT_EQ(urok.Text_U[1]->toPlainText(),
              asShown(f.lesson.Podtochki.at(2)));
    EXPECT_TRUE(urok.List_Ur0->isEnabled());  // switch 17 on leaves the plan free
    EXPECT_LT(urok.ShownPictureNumber, 1);
}

TEST(TimeBudget, WithTheMaterialClosedAChoiceDoesNothing)
{
    LessonFixture f;
    Urok &urok = openWith(f, QStringLiteral("switch 10 = 0\n"), {});
    urok.List_Ur0->choose(0);
    EXPECT_EQ(urok.PointSeconds[0], 0);
    EXPECT_EQ(urok.Text_U[1]->toPlainText(), QStringLiteral("Достъпът до учебния материал е забранен!"));
}

TEST(TimeBudget, APointWithoutReadingTimeIsDoneAtTheNextSecondOnce)
{
    for (const char *time : {"0", "-5"}) {
        LessonFixture f;
        Urok &urok = openWith(f, switches(1, 0, 0, 0), {QString::fromLatin1(time)});
        urok.List_Ur0->choose(0);
        EXPECT_FLOAT_EQ(urok.ribbons.PointRibbonStep, 0);
        seconds(urok, 1);
        EXPECT_EQ(urok.PointDone[1], 1) << time;
        EXPECT_EQ(urok.PointDone[0], 2);
        EXPECT_EQ(urok.ribbons.PlanStepsDone, 1);
        EXPECT_TRUE(urok.Shape_Lenta[0]->isHidden());
        EXPECT_TRUE(urok.List_Ur0->isEnabled());
        seconds(urok, 3);
        EXPECT_EQ(urok.ribbons.PlanStepsDone, 1);
        EXPECT_EQ(urok.PointDone[0], 2);
    }
}

TEST(TimeBudget, AccessToTasksFollowsSwitchesThirteenAndSixteen)
{
    struct Row {
        int s13, s16;
        bool atStart, whileRunning, afterOnePoint, afterAll;
    };
    const Row rows[] = {
        {0, 0, false, false, false, true},
        {0, 1, true, true, true, true},
        {1, 0, false, false, false, true},
        {1, 1, true, false, true, true},
    };
    for (const Row &r : rows) {
        LessonFixture f;
        Urok &urok = openWith(f, switches(r.s13, r.s16, 1, 0),
                              {QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2")});
        const std::string row = "switch 13 = " + std::to_string(r.s13) + ", 16 = " + std::to_string(r.s16);
        EXPECT_EQ(urok.mnu_Wyprosi->isEnabled(), r.atStart) << row;
        urok.List_Ur0->choose(0);
        seconds(urok, 1);
        EXPECT_EQ(urok.mnu_Wyprosi->isEnabled(), r.whileRunning) << row;
        EXPECT_EQ(urok.Shape_Lenta[0]->isHidden(), r.s13 == 0) << row;
        seconds(urok, 1);
        EXPECT_EQ(urok.mnu_Wyprosi->isEnabled(), r.afterOnePoint) << row;
        for (int p : {1, 2}) {
            urok.List_Ur0->choose(p);
            seconds(urok, 2);
        }
        EXPECT_EQ(urok.PointDone[0], 0);
        EXPECT_EQ(urok.mnu_Wyprosi->isEnabled(), r.afterAll) << row;
    }
}

TEST(TimeBudget, RibbonsSpanTheirLabelsAfterAResize)
{
    LessonFixture f;
    Urok &urok = openWith(f, switches(1, 0, 1, 0), {QStringLiteral("10")});
    urok.List_Ur0->choose(0);
    seconds(urok, 4);
    urok.AdvancePlanRibbon();

    urok.layoutFor({23760, 8190});  // twice as wide
    EXPECT_FLOAT_EQ(urok.ribbons.PlanRibbonStep, 7333);
    EXPECT_NEAR(rectOf(urok.Shape_Lenta[2]).left(), 720 + 7333, 0.01);
    EXPECT_NEAR(rectOf(urok.Shape_Lenta[2]).width(), 22000 - 7333, 0.01);
    EXPECT_NEAR(rectOf(urok.Shape_Lenta[3]).width(), 30 + 7333, 0.01);
    EXPECT_NEAR(rectOf(urok.Shape_Lenta[0]).height(), 3000, 0.01);  // 6 of 10 seconds left

    urok.layoutFor({11880, 8190});  // back at the design size every figure is as before
    EXPECT_FLOAT_EQ(urok.ribbons.PlanRemainingLeft, 360 + 3666);
    EXPECT_FLOAT_EQ(urok.ribbons.PlanRemainingWidth, 11000 - 3666);
    EXPECT_FLOAT_EQ(urok.ribbons.PointRemainingHeight, 3000);
    EXPECT_FLOAT_EQ(urok.ribbons.PointElapsedTop, 5500 - 2000);
    seconds(urok, 1);
    EXPECT_FLOAT_EQ(urok.ribbons.PointRemainingHeight, 2500);
}

// Timer1 sleeps while a tick could only count and wakes in step with the lesson's clock,
// so each second's step comes when it would have come with the timer running throughout.
TEST(LessonClock, SleepsUntilAPointIsChosenAndWakesInStep)
{
    qint64 now = 1000;
    platform::ScopedSteadyClock clock([&now] { return now; });
    LessonFixture f;
    Urok &urok = openWith(f, switches(1, 0, 1, 0), {QStringLiteral("10")});
    EXPECT_TRUE(urok.lessonClockRunning());
    EXPECT_FALSE(urok.Timer1->isActive());

    now += 1234;  // 12 ticks and 34 ms of the next one have passed since start-up
    urok.List_Ur0->choose(0);
    ASSERT_TRUE(urok.Timer1->isActive());
    EXPECT_EQ(urok.TickCount, 12);
    EXPECT_EQ(urok.Timer1->interval(), 66);
    for (int i = 0; i < 7; ++i)
        urok.Timer1_Timer();
    EXPECT_EQ(urok.PointSeconds[1], 10);
    urok.Timer1_Timer();  // tick 20: the first second of the point
    EXPECT_EQ(urok.PointSeconds[1], 9);
}

TEST(LessonClock, SleepsOnceTheDonePointIsClearedAndWakesForTheNextChoice)
{
    qint64 now = 0;
    platform::ScopedSteadyClock clock([&now] { return now; });
    LessonFixture f;
    Urok &urok = openWith(f, switches(1, 0, 0, 0), {QStringLiteral("1"), QStringLiteral("1")});
    urok.List_Ur0->choose(0);
    seconds(urok, 1);
    EXPECT_EQ(urok.PointDone[1], 1);
    EXPECT_TRUE(urok.Timer1->isActive()) << "the bars and the locked plan wait for the next second";
    seconds(urok, 1);
    EXPECT_TRUE(urok.List_Ur0->isEnabled());
    EXPECT_TRUE(urok.Shape_Lenta[0]->isHidden());
    EXPECT_FALSE(urok.Timer1->isActive());
    EXPECT_FALSE(urok.lessonTickHasWork());

    // The next point wakes it in step with the ticks it slept through.
    now += 2550;
    const long before = urok.TickCount;
    urok.List_Ur0->choose(1);
    ASSERT_TRUE(urok.Timer1->isActive());
    EXPECT_EQ(urok.TickCount, before + 25);
    EXPECT_EQ(urok.Timer1->interval(), 50);
    seconds(urok, 2);
    EXPECT_EQ(urok.PointDone[2], 1);
    EXPECT_FALSE(urok.Timer1->isActive());

    // Back to the done first point: switch 17 off locks the plan, so the clock wakes to free it.
    urok.List_Ur0->choose(0);
    EXPECT_FALSE(urok.List_Ur0->isEnabled());
    EXPECT_TRUE(urok.Timer1->isActive());
    seconds(urok, 1);
    EXPECT_TRUE(urok.List_Ur0->isEnabled());
    EXPECT_FALSE(urok.Timer1->isActive());
}

TEST(LessonClock, TimeInTheTasksWindowIsNotCounted)
{
    qint64 now = 0;
    platform::ScopedSteadyClock clock([&now] { return now; });
    for (const bool counting : {true, false}) {
        LessonFixture f;
        Urok &urok = openWith(f, switches(1, 1, 1, 0), {QStringLiteral("10")});
        if (counting)
            urok.List_Ur0->choose(0);
        seconds(urok, 3);
        const long ticks = urok.TickCount;
        urok.mnu_Wyprosi_Click();
        EXPECT_FALSE(urok.lessonClockRunning());
        EXPECT_FALSE(urok.Timer1->isActive());
        now += 60000;
        urok.tasksWindow()->mnu_IzhodN_Click();
        EXPECT_TRUE(urok.lessonClockRunning());
        EXPECT_EQ(urok.Timer1->isActive(), counting) << "counting " << counting;
        EXPECT_EQ(urok.TickCount, ticks);
        if (counting) {
            EXPECT_EQ(urok.Timer1->interval(), 100);
        }
        urok.List_Ur0->choose(0);  // a wake after the return counts from the return
        EXPECT_EQ(urok.TickCount, ticks);
    }
}
