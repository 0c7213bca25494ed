#pragma once

#include "content/lesson.h"
#include "content/ticks.h"
#include "rules/ribbons.h"

#include <QSizeF>
#include <QStringList>
#include <QtGlobal>
#include <array>

namespace rules {

// What the clock tells the window that shows it, at the moment it happens in a
// handler. Everything else (bars shown, locks, the figures) the window reads
// from the clock once the handler has run.
class PlanClockListener {
public:
    // A second of the point ribbon has passed: draw it at its new figures.
    virtual void pointRibbonStepped() = 0;
    // The plan ribbon has taken a step: draw it at its new figures.
    virtual void planRibbonStepped() = 0;
    // "Задачи/Речник" has just been unlocked by a point running out.
    virtual void tasksUnlocked() = 0;

protected:
    ~PlanClockListener() = default;
};

// The lesson's plan and its reading time: which point runs, its seconds, the
// ribbons' figures, the locks on the plan list and on "Задачи/Речник", and when
// the lesson timer has work. It needs no window; Urok shows it and forwards the
// pupil's choices and the timer's ticks.
class PlanClock final {
public:
    static constexpr int kMaxPoints = 50;

    // The plan points of the lesson; the ribbons take their figures from bars, which
    // the window may fill once it has laid itself out, before loadPoints.
    PlanClock(const content::Lesson &lesson, const RibbonBars &bars, PlanClockListener &listener);

    // Start-up, once the teacher's configuration is in the registers: the reading
    // times, the locks as the switches set them, and the plan ribbon at its start.
    void loadPoints(double clientWidth);

    // The plan entries the plan list shows, one per row: points long enough to show (seven
    // characters or more), in plan order.
    QStringList planEntries() const;
    // Row's text in the plan list: its entry without the numbering's first four characters.
    static QString planRowText(const QString &entry) { return entry.mid(4); }
    // The plan entry (0 the topic, 1.. the points) whose text a row shows: the last entry ending
    // in the row's text; -1 for no row. The row's reading time is point row + 1's, the same
    // entry unless a short entry was left out of the list.
    int planEntryOfRow(int row) const;

    // The plan list's choice of row: the point starts or continues its reading time.
    // False when the choice is not taken (the material is closed, or no row).
    bool ShowPlanPoint(int row, double clientHeight);
    // Lesson timer tick (every 100 ms); TimeStep runs once in ten ticks. True when it ran.
    bool Timer1_Timer();
    // One second of the chosen point.
    void TimeStep();
    // The point's bars go and the plan list is free again.
    void StopPointRibbon();
    // The plan ribbon moves one point on from red to green (or hides, with its switch off).
    void AdvancePlanRibbon();
    // The ribbons computed afresh for a new client size, from the progress made so far.
    void rescaleRibbons(QSizeF client);

    // The lesson's clock: running from start-up, stopped while the tasks window is open.
    void startLessonClock();
    void stopLessonClock();
    bool lessonClockRunning() const { return clockRunning_; }
    // True when the next TimeStep can change something: a point counts down, has just
    // run out, or still shows its bars or holds the plan locked.
    bool lessonTickHasWork() const;
    // Whether the lesson timer should be running: it sleeps while a tick could only
    // count, and wakes in step with the steady clock, as if it had never stopped.
    bool timerAwake() const { return timerAwake_; }
    // Milliseconds from the last wake to the first tick after it (a full tick after a start).
    int firstTickIn() const { return firstTickIn_; }

    // The chosen point (1..), 0 before any choice.
    int chosenPoint() const { return pointSeconds_[0]; }
    // A point has been chosen, so the point ribbon has figures.
    bool hasPointRibbon() const { return pointSeconds_[0] >= 1 && pointSeconds_[0] <= kMaxPoints; }
    // Plan points read to their end.
    int pointsRead() const { return pointCount_ - pointDone_[0]; }
    bool pointBarsShown() const { return pointBarsShown_; }
    bool planRemainingShown() const { return planRemainingShown_; }
    bool planDoneShown() const { return planDoneShown_; }
    // The plan ribbon has been switched on, so its label explains it.
    bool planRibbonExplained() const { return planRibbonExplained_; }
    bool planListLocked() const { return planListLocked_; }
    // "Задачи/Речник" waits for the plan.
    bool tasksLocked() const { return tasksLocked_; }

    // The lesson's counters: PointCount, PointSeconds(p), PointDone(p), PointBudget, TickCount.
    int pointCount() const { return pointCount_; }
    // p 0: the chosen point; p 1..: that point's seconds left.
    int pointSeconds(int p) const { return pointSeconds_[p]; }
    // p 0: points still to read; p 1..: 1 once that point has been read.
    int pointDone(int p) const { return pointDone_[p]; }
    // The chosen point's seconds when it started.
    int pointBudget() const { return pointBudget_; }
    long tickCount() const { return tickCount_; }
    const RibbonGeometry &ribbons() const { return ribbons_; }

private:
    // A point's time has run out: it is done and the plan ribbon moves on.
    void finishPoint(int p);
    // The point of the plan list's chosen row, 0 while none is chosen or the row has no point.
    int chosenRowPoint() const;
    // Plan point p's reading time from the lesson's register, in whole seconds.
    int readingTime(int p) const;
    bool switchOn(content::Switch s) const { return lesson_.ReadSwitch(s) == 1; }
    bool switchOff(content::Switch s) const { return lesson_.ReadSwitch(s) == 0; }
    // Wakes the timer when a tick has work, first counting the ticks it slept through.
    void wakeLessonClock();

    const content::Lesson &lesson_;
    const RibbonBars &bars_;
    PlanClockListener &listener_;
    int pointCount_ = 0;
    std::array<int, kMaxPoints + 1> pointSeconds_{};
    std::array<int, kMaxPoints + 1> pointDone_{};
    int pointBudget_ = 0;
    long tickCount_ = 0;
    RibbonGeometry ribbons_;
    int chosenRow_ = -1;
    bool pointBarsShown_ = true;
    bool planRemainingShown_ = true;
    bool planDoneShown_ = true;
    bool planRibbonExplained_ = false;
    bool planListLocked_ = false;
    bool tasksLocked_ = false;
    bool clockRunning_ = false;
    bool timerAwake_ = false;
    int firstTickIn_ = content::kTickMs;
    qint64 clockOrigin_ = 0;  // steady-clock time at which tickCount_ was 0
};

}  // namespace rules
