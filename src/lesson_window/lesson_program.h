#pragma once

#include "content/lesson.h"
#include "lesson_window/urok.h"

#include <memory>

namespace lesson_window {

// What the program sets up before its event loop: Qt's Bulgarian texts, the
// lesson's font, the lesson and its window shown maximised. The benchmarks
// run the same sequence, so what they time is what a pupil waits for.
class LessonProgram {
public:
    LessonProgram();
    Urok &window() { return *window_; }

private:
    content::Lesson lesson_;
    std::unique_ptr<Urok> window_;
};

}  // namespace lesson_window
