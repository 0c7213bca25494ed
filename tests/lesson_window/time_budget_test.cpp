// The lesson window showing its plan clock: the ribbons drawn at the clock's figures, the
// locks shown and Timer1 following the clock. The rules themselves: plan_clock_test.cpp.

#include "lesson_controls.h"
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
        .arg(s13)
        .arg(s16)
        .arg(s17)
        .arg(s18)
        .arg(s19);
}

// Opens the lesson with the given switches, then gives the plan points these
// reading times as if the configuration had set them: with switch 18 off a point
// takes its reading time from the register when it is chosen.
Urok &openWith(LessonFixture &f, const QString &extra, const QStringList &seconds)
{
    f.writeConfig(LessonFixture::allOnProfile(extra));
    Urok &urok = f.open();
    for (int p = 0; p < seconds.size(); ++p)
        f.lesson.Wremena[content::wremena::ReadingTimes].set(p + 1, seconds[p]);
    return urok;
}

void seconds(Urok &urok, int count)
{
    for (int i = 0; i < 10 * count; ++i)
        urok.Timer1_Timer();
}

// Chooses the plan row and lets its one-second point run out: the plan ribbon takes a step.
void readOneSecondPoint(Urok &urok, int row)
{
    controlsOf(urok).List_Ur0->choose(row);
    seconds(urok, 1);
}

QRectF rectOf(const QWidget *w) { return toolkit::geometryTwips(w); }

}  // namespace

TEST(TimeBudget, ATenSecondPointRunsToItsEnd)
{
    LessonFixture f;
    Urok &urok = openWith(f, switches(1, 0, 0, 0), {QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10")});
    controlsOf(urok).List_Ur0->choose(0);
    EXPECT_FALSE(controlsOf(urok).List_Ur0->isEnabled());  // switch 17 off locks the plan

    seconds(urok, 9);
    EXPECT_FALSE(controlsOf(urok).Shape_Lenta[0]->isHidden());
    EXPECT_FALSE(controlsOf(urok).mnu_Wyprosi->isEnabled());
    EXPECT_NEAR(rectOf(controlsOf(urok).Shape_Lenta[0]).height(), 500, 0.01);
    seconds(urok, 1);
    EXPECT_NEAR(rectOf(controlsOf(urok).Shape_Lenta[1]).top(), 500, 0.01);
    EXPECT_NEAR(rectOf(controlsOf(urok).Shape_Lenta[1]).height(), 5015, 0.01);
    EXPECT_EQ(controlsOf(urok).Label_U[1]->toolTip(), Urok::kPlanRibbonHint);
    EXPECT_FALSE(controlsOf(urok).List_Ur0->isEnabled());

    seconds(urok, 1);  // one second later the point's bars go and the plan is free
    EXPECT_TRUE(controlsOf(urok).Shape_Lenta[0]->isHidden());
    EXPECT_TRUE(controlsOf(urok).Shape_Lenta[1]->isHidden());
    EXPECT_TRUE(controlsOf(urok).List_Ur0->isEnabled());
}

TEST(TimeBudget, ThreePointsOverAnElevenThousandTwipRibbon)
{
    LessonFixture f;
    Urok &urok = openWith(f, switches(1, 0, 1, 0), {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")});
    readOneSecondPoint(urok, 0);
    EXPECT_NEAR(rectOf(controlsOf(urok).Shape_Lenta[2]).left(), 360 + 3666, 0.01);
    EXPECT_NEAR(rectOf(controlsOf(urok).Shape_Lenta[2]).width(), 11000 - 3666, 0.01);
    EXPECT_NEAR(rectOf(controlsOf(urok).Shape_Lenta[3]).width(), 15 + 3666, 0.01);
    readOneSecondPoint(urok, 1);
    EXPECT_FALSE(controlsOf(urok).Shape_Lenta[2]->isHidden());
    readOneSecondPoint(urok, 2);  // 2 twips left, below 10: the remaining part goes
    EXPECT_TRUE(controlsOf(urok).Shape_Lenta[2]->isHidden());
    readOneSecondPoint(urok, 0);
    EXPECT_EQ(urok.clock().ribbons().PlanStepsDone, 3);  // a point read again moves nothing
}

TEST(TimeBudget, SwitchNineteenOffHidesThePlanRibbonAtTheFirstRunOut)
{
    LessonFixture f;
    Urok &urok = openWith(f, switches(1, 0, 1, 0, 0), {QStringLiteral("1")});
    EXPECT_FALSE(controlsOf(urok).Shape_Lenta[2]->isHidden());
    controlsOf(urok).List_Ur0->choose(0);
    seconds(urok, 1);
    EXPECT_TRUE(controlsOf(urok).Shape_Lenta[2]->isHidden());
    EXPECT_TRUE(controlsOf(urok).Shape_Lenta[3]->isHidden());
}

TEST(TimeBudget, ChoosingAPointShowsTheTextOfItsPlanEntry)
{
    LessonFixture f;
    Urok &urok = openWith(f, switches(1, 1, 1, 0), {});
    controlsOf(urok).List_Ur0->choose(1);
    EXPECT_EQ(controlsOf(urok).Text_U[1]->toPlainText(), asShown(f.lesson.Podtochki.at(2)));
    EXPECT_TRUE(controlsOf(urok).List_Ur0->isEnabled());  // switch 17 on leaves the plan free
    EXPECT_LT(urok.shownPictureNumber(), 1);
}

TEST(TimeBudget, WithTheMaterialClosedAChoiceDoesNothing)
{
    LessonFixture f;
    Urok &urok = openWith(f, QStringLiteral("switch 10 = 0\n"), {});
    controlsOf(urok).List_Ur0->choose(0);
    EXPECT_EQ(controlsOf(urok).Text_U[1]->toPlainText(), QStringLiteral("Достъпът до учебния материал е забранен!"));
}

TEST(TimeBudget, RibbonsSpanTheirLabelsAfterAResize)
{
    LessonFixture f;
    Urok &urok = openWith(f, switches(1, 0, 1, 0), {QStringLiteral("10"), QStringLiteral("1")});
    readOneSecondPoint(urok, 1);  // the plan ribbon one step on
    controlsOf(urok).List_Ur0->choose(0);
    seconds(urok, 4);

    urok.layoutFor({23760, 8190});  // twice as wide
    EXPECT_NEAR(rectOf(controlsOf(urok).Shape_Lenta[2]).left(), 720 + 7333, 0.01);
    EXPECT_NEAR(rectOf(controlsOf(urok).Shape_Lenta[2]).width(), 22000 - 7333, 0.01);
    EXPECT_NEAR(rectOf(controlsOf(urok).Shape_Lenta[3]).width(), 30 + 7333, 0.01);
    EXPECT_NEAR(rectOf(controlsOf(urok).Shape_Lenta[0]).height(), 3000, 0.01);  // 6 of 10 seconds left

    urok.layoutFor({11880, 8190});  // back at the design size every bar is drawn as before
    EXPECT_NEAR(rectOf(controlsOf(urok).Shape_Lenta[2]).left(), 360 + 3666, 0.01);
    EXPECT_NEAR(rectOf(controlsOf(urok).Shape_Lenta[2]).width(), 11000 - 3666, 0.01);
    EXPECT_NEAR(rectOf(controlsOf(urok).Shape_Lenta[0]).height(), 3000, 0.01);
    EXPECT_NEAR(rectOf(controlsOf(urok).Shape_Lenta[1]).top(), 5500 - 2000, 0.01);
    seconds(urok, 1);
    EXPECT_NEAR(rectOf(controlsOf(urok).Shape_Lenta[0]).height(), 2500, 0.01);
}

// Timer1 sleeps while a tick could only count and wakes in step with the lesson's clock,
// so each second's step comes when it would have come with the timer running throughout.
TEST(LessonClock, SleepsUntilAPointIsChosenAndWakesInStep)
{
    qint64 now = 1000;
    platform::ScopedSteadyClock clock([&now] { return now; });
    LessonFixture f;
    Urok &urok = openWith(f, switches(1, 0, 1, 0), {QStringLiteral("10")});
    EXPECT_FALSE(controlsOf(urok).Timer1->isActive());

    now += 1234;  // 12 ticks and 34 ms of the next one have passed since start-up
    controlsOf(urok).List_Ur0->choose(0);
    ASSERT_TRUE(controlsOf(urok).Timer1->isActive());
    EXPECT_EQ(controlsOf(urok).Timer1->interval(), 66);
    const double full = rectOf(controlsOf(urok).Shape_Lenta[0]).height();
    for (int i = 0; i < 7; ++i)
        urok.Timer1_Timer();
    EXPECT_EQ(rectOf(controlsOf(urok).Shape_Lenta[0]).height(), full);
    urok.Timer1_Timer();  // tick 20: the first second of the point, a tenth of the ribbon
    EXPECT_NEAR(rectOf(controlsOf(urok).Shape_Lenta[0]).height(), 4500, 0.01);
}

TEST(LessonClock, TimeInTheTasksWindowIsNotCounted)
{
    qint64 now = 0;
    platform::ScopedSteadyClock clock([&now] { return now; });
    for (const bool counting : {true, false}) {
        LessonFixture f;
        Urok &urok = openWith(f, switches(1, 1, 1, 0), {QStringLiteral("10")});
        if (counting)
            controlsOf(urok).List_Ur0->choose(0);
        seconds(urok, 3);
        const long ticks = urok.clock().tickCount();
        urok.mnu_Wyprosi_Click();
        EXPECT_FALSE(urok.lessonClockRunning());
        EXPECT_FALSE(controlsOf(urok).Timer1->isActive());
        now += 60000;
        urok.tasksWindow()->mnu_IzhodN_Click();
        EXPECT_TRUE(urok.lessonClockRunning());
        EXPECT_EQ(controlsOf(urok).Timer1->isActive(), counting) << "counting " << counting;
        EXPECT_EQ(urok.clock().tickCount(), ticks);
        if (counting) {
            EXPECT_EQ(controlsOf(urok).Timer1->interval(), 100);
        }
        controlsOf(urok).List_Ur0->choose(0);  // a wake after the return counts from the return
        EXPECT_EQ(urok.clock().tickCount(), ticks);
    }
}
