/*
 * Counts down the reading time of the plan point the pupil picks, one second per kTicksPerSecond
 * lesson ticks, and moves the ribbons and both locks along with it. loadPoints must run first to
 * fill the reading times and prepare the plan ribbon. ShowPlanPoint then picks the point, and
 * Timer1_Timer drives TimeStep, which calls finishPoint when the seconds reach zero. Slot 0 of
 * pointSeconds_ holds the chosen point, and slot 0 of pointDone_ holds the points still unread.
 * The timer sleeps while a tick has nothing to do, and wakeLessonClock catches tickCount_ up from
 * the steady clock.
 */
#include "rules/plan_clock.h"

#include "content/numbers.h"
#include "platform/steady_clock.h"

#include <algorithm>

namespace rules {

// Entry 0 is the topic, so the points are the entries after it, capped at kMaxPoints so that
// indices 1..pointCount_ fit the arrays.
PlanClock::PlanClock(const content::Lesson &lesson, const RibbonBars &bars, PlanClockListener &listener)
    : lesson_(lesson), bars_(bars), listener_(listener), pointCount_(std::min(lesson.Plan_Urok.count() - 1, kMaxPoints))
{
}

void PlanClock::loadPoints(double clientWidth)
{
    // Reading times of the plan points.
    pointSeconds_[0] = 0;
    for (int p = 1; p <= pointCount_; ++p) {
        pointDone_[p] = 0;
        pointSeconds_[p] = readingTime(p);
    }
    pointDone_[0] = pointCount_;
    // The locks and bars as the lesson's switches start them.
    tasksLocked_ = switchOff(content::Switch::TasksAfterEachPoint);
    planListLocked_ = switchOff(content::Switch::Material);
    pointBarsShown_ = !switchOff(content::Switch::PointRibbon);
    // The point ribbon is set up when a point is first chosen.
    PreparePlanRibbon(ribbons_, bars_, clientWidth, pointCount_);
}

QStringList PlanClock::planEntries() const
{
    QStringList entries;
    for (int i = 1; i <= pointCount_; ++i) {
        const QString entry = lesson_.Plan_Urok.at(i);
        if (entry.size() >= 7)
            entries << entry;
    }
    return entries;
}

int PlanClock::planEntryOfRow(int row) const
{
    const QStringList entries = planEntries();
    if (row < 0 || row >= entries.size())
        return -1;
    const QString shown = planRowText(entries[row]);
    int matched = -1;
    // The scan runs over every entry, topic included, so the last entry ending in the row's text
    // wins.
    for (int j = 0; j < lesson_.Plan_Urok.count(); ++j) {
        if (lesson_.Plan_Urok.at(j).right(shown.size()) == shown)
            matched = j;
    }
    return matched;
}

bool PlanClock::ShowPlanPoint(int row, double clientHeight)
{
    if (switchOff(content::Switch::Material) || row < 0)
        return false;
    chosenRow_ = row;
    const int k = std::min(row + 1, kMaxPoints);
    pointSeconds_[0] = k;
    // A point not yet finished gets its budget set again: its full reading time with
    // ResumeUnfinishedPoint off, otherwise the seconds it had left. A finished point keeps its
    // ribbon as it was.
    if (pointDone_[k] == 0) {
        const int budget = switchOff(content::Switch::ResumeUnfinishedPoint) ? readingTime(k) : pointSeconds_[k];
        pointSeconds_[k] = budget;
        pointBudget_ = budget;
        ResetPointRibbon(ribbons_, bars_, clientHeight, pointBudget_);
    }
    if (switchOff(content::Switch::PlanOpenWhileReading))
        planListLocked_ = true;
    wakeLessonClock();
    return true;
}

bool PlanClock::Timer1_Timer()
{
    ++tickCount_;
    // With ten ticks a second, TimeStep runs on ticks 10, 20, 30 and so on.
    const bool second = tickCount_ % content::kTicksPerSecond == 0;
    if (second)
        TimeStep();
    // Nothing left to count: the timer sleeps, anchored at this tick.
    if (timerAwake_ && !lessonTickHasWork()) {
        timerAwake_ = false;
        // The origin is set so that tickCount_ ticks end exactly now, and wakeLessonClock measures
        // the sleep from it.
        clockOrigin_ = platform::steadyMilliseconds() - content::kTickMs * tickCount_;
    }
    return second;
}

int PlanClock::chosenRowPoint() const
{
    if (pointSeconds_[0] == 0)
        return 0;
    const int p = chosenRow_ + 1;
    return p >= 1 && p <= kMaxPoints ? p : 0;
}

bool PlanClock::lessonTickHasWork() const
{
    const int p = chosenRowPoint();
    if (p == 0)
        return false;
    // The point still counts, or it sits at zero without being marked done; the next TimeStep then
    // finishes it.
    if (pointSeconds_[p] > 0 || pointDone_[p] == 0)
        return true;
    return pointBarsShown_ || planListLocked_;
}

void PlanClock::startLessonClock()
{
    clockRunning_ = true;
    clockOrigin_ = platform::steadyMilliseconds() - content::kTickMs * tickCount_;
    timerAwake_ = lessonTickHasWork();
    firstTickIn_ = content::kTickMs;
}

void PlanClock::stopLessonClock()
{
    clockRunning_ = false;
    timerAwake_ = false;
}

void PlanClock::wakeLessonClock()
{
    if (!clockRunning_ || timerAwake_ || !lessonTickHasWork())
        return;
    const qint64 now = platform::steadyMilliseconds();
    // due is the number of whole ticks since the origin. For example, origin 1000, now 3550 and
    // 100 ms ticks give 25, so tickCount_ jumps to 25 without running those TimeSteps.
    const qint64 due = (now - clockOrigin_) / content::kTickMs;
    // The ticks slept through only counted; a handler driven by hand may be ahead of the clock.
    if (due >= tickCount_)
        tickCount_ = static_cast<long>(due);
    else
        clockOrigin_ = now - content::kTickMs * tickCount_;
    // This is the wait to the next tick boundary: with the numbers above, 1000 + 100 × 26 − 3550 =
    // 50 ms.
    firstTickIn_ = static_cast<int>(clockOrigin_ + content::kTickMs * (tickCount_ + 1) - now);
    timerAwake_ = true;
}

void PlanClock::TimeStep()
{
    const int p = chosenRowPoint();
    if (p == 0)
        return;
    if (pointSeconds_[p] <= 0) {
        // A point chosen without reading time is done at the next second, once,
        // instead of blocking the plan for ever.
        if (pointDone_[p] == 0)
            finishPoint(p);
        StopPointRibbon();
        return;
    }
    // With the point ribbon switch on, each counted second shows the bars and locks the tasks
    // until finishPoint frees them.
    if (switchOn(content::Switch::PointRibbon)) {
        pointBarsShown_ = true;
        tasksLocked_ = true;
    }
    pointSeconds_[p] -= 1;
    stepPointRibbon(ribbons_);
    listener_.pointRibbonStepped();
    if (pointSeconds_[p] == 0)
        finishPoint(p);
}

void PlanClock::finishPoint(int p)
{
    pointSeconds_[p] = 0;
    pointDone_[p] = 1;
    pointDone_[0] -= 1;
    // tasksUnlocked is sent only on a change from locked to unlocked.
    const bool tasksWereLocked = tasksLocked_;
    if (pointDone_[0] == 0)
        tasksLocked_ = false;
    if (switchOn(content::Switch::TasksAfterEachPoint))
        tasksLocked_ = false;
    if (tasksWereLocked && !tasksLocked_)
        listener_.tasksUnlocked();
    AdvancePlanRibbon();
}

void PlanClock::StopPointRibbon()
{
    pointBarsShown_ = false;
    planListLocked_ = false;
}

void PlanClock::AdvancePlanRibbon()
{
    if (switchOff(content::Switch::PlanRibbon)) {
        planRemainingShown_ = false;
        planDoneShown_ = false;
        return;
    }
    planRemainingShown_ = true;
    planDoneShown_ = true;
    planRibbonExplained_ = true;
    // Once all pointCount steps are taken, the ribbon stays put and the listener hears nothing.
    if (!stepPlanRibbon(ribbons_, pointCount_))
        return;
    if (ribbons_.PlanRemainingWidth == 0)
        planRemainingShown_ = false;
    listener_.planRibbonStepped();
}

void PlanClock::rescaleRibbons(QSizeF client)
{
    rescalePlanRibbon(ribbons_, bars_, client.width(), pointCount_);
    // Slot 0 indexes the chosen point, whose seconds left decide how many steps are replayed.
    if (hasPointRibbon())
        rescalePointRibbon(ribbons_, bars_, client.height(), pointBudget_, pointSeconds_[pointSeconds_[0]]);
}

int PlanClock::readingTime(int p) const
{
    return static_cast<int>(
        content::ToWhole(content::ReadNumber(lesson_.Wremena[content::wremena::ReadingTimes].at(p))));
}

}  // namespace rules
