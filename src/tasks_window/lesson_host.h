#pragma once

namespace tasks_window {

// What the tasks window asks of the lesson window; the lesson window implements it.
class LessonHost {
public:
    virtual ~LessonHost() = default;
    // Starts the lesson timer again and shows the lesson window.
    virtual void resumeLesson() = 0;
};

}  // namespace tasks_window
