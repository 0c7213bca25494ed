#pragma once

#include "content/lesson.h"

#include <QString>
#include <QStringList>
#include <vector>

// What the teacher reads beside a pupil's answer, taken from the lesson material
// compiled into the program: the task's statement, its options, the right option
// and the author's solution.
namespace lesson_answers {

struct TaskText {
    QString question;        // the statement's rows that are not options, one per line
    QStringList options;     // the rows "1. ...", "2. ...", as they stand
    QString rightOptionRow;  // the solution's first row as stored: "       Верният отговор е:= 1;"
    int rightOption = 0;     // the N of that row; 0 when it names none
    QString solution;        // the author's explanation after that row
};

struct LessonMaterial {
    QString identifier;           // names the pupil's files: "QUARN"
    std::vector<TaskText> tasks;  // task n at n - 1, one per task the lesson offers

    int taskCount() const { return static_cast<int>(tasks.size()); }
    const TaskText &task(int n) const { return tasks.at(static_cast<std::size_t>(n - 1)); }
};

// The lesson's tasks as its task index lists them. The rows are taken as stored:
// this lesson keeps them plain.
LessonMaterial materialOf(const content::Lesson &lesson);

}  // namespace lesson_answers
