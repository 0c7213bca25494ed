#pragma once

#include <QtGlobal>
#include <optional>

// How the lesson turns configuration values into seconds. The lesson applies
// them and the teacher's setup window shows their result, so both use these.
namespace config {

// A task's level scales its hint delay and answering time: 1 up to level 1,
// 10 up to level 2, 1000 above. The lesson reads the level from text, so it may have a fraction.
int LevelFactor(double level);

// The seconds a task's countdown starts from: its answering time times its level's factor.
double CountdownSeconds(double level, double time);
// The hint delay the task clock compares with: the task's hint delay times its level's factor.
double ScaledHintDelay(double level, double hint);

// Whether a counting tick offers the hint. The clock's "elapsed" is the answering time
// before scaling minus the seconds remaining, so for a harder task it starts far below
// zero; the hint is due once it comes within a second of the scaled delay.
bool HintDue(double time, double remaining, double scaledHint);

// What a task's values come to on its countdown, in seconds from its start.
struct TaskSchedule {
    double closesAfter = 0;           // the countdown's length; the task closes on the tick after
    std::optional<double> hintAfter;  // the hint shows on the first tick past this; none when the task closes first
};
// HintDue solved for a countdown that runs down in exact tenths: with factor F, time T
// and hint H it is due once more than (F - 1) T + F H - 1 seconds have run. A hint due
// no sooner than the countdown ends never shows (the lesson's repeated subtraction of
// 0.1 may yet show one due on the very last tick, a tenth of a second before closing).
TaskSchedule ScheduleTask(double level, double hint, double time);

// Reading time in seconds of a plan point of that many characters, at factor
// hundredths of a second per character, plus two seconds.
double PointReadingSeconds(qint64 characters, int factor);

}  // namespace config
