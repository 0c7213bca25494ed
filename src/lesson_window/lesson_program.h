#pragma once

#include "content/lesson.h"
#include "lesson_window/urok.h"
#include "platform/lesson_lock.h"

#include <memory>

namespace lesson_window {

// What the program sets up before its event loop: Qt's Bulgarian texts, the
// lesson's font, the lock on the lesson folder, the lesson and its window shown
// maximised. The benchmarks run the same sequence, so what they time is what a
// pupil waits for.
class LessonProgram {
public:
    LessonProgram();
    // False when the folder was held by another run and the pupil chose to leave:
    // there is no window, and the program ends at once.
    bool started() const { return window_ != nullptr; }
    Urok &window() { return *window_; }
    // The lock on the lesson folder, held until the program object goes.
    const platform::LessonLock &lock() const { return *lock_; }

    // The lock file in the lesson folder: the identifier and ".LCK", "QUARN.LCK".
    static QString lockFileName(const content::Lesson &lesson);

private:
    // Takes the lock; when another run holds it, asks whether to leave or go on
    // read-only. True to go on, with readOnly set when the lock is not this run's.
    bool lockFolder(bool &readOnly);

    content::Lesson lesson_;
    std::unique_ptr<platform::LessonLock> lock_;
    std::unique_ptr<Urok> window_;
};

}  // namespace lesson_window
