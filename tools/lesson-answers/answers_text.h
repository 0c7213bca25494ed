#pragma once

#include <QString>
#include <map>

// Reading back the texts of the lesson's files (pupil_files/pupil_files.h), once
// decoded and with their line breaks made "\n".
namespace lesson_answers {

struct AnswersText {
    std::map<int, QString> answers;  // by task number, line breaks as "\n"
    QString problem;                 // why the text is not in the lesson's layout; empty when it is
};

// The answers file: its heading, then "Задача  N" and the answer's lines for each
// task. An answer may hold a line "Задача  N" of its own, so of all the ways to
// read the headings the one with the most tasks is taken, each in increasing
// order, a task of the lesson, and followed by an answer as long as the lesson
// ever lists.
AnswersText readAnswersText(const QString &text, int taskCount);

// What one task file holds: the pupil's answer (alone, or after the statement),
// the author's solution, or nothing.
struct TaskFileText {
    enum Kind { Answer, Solution, Empty, NotInLayout } kind = Empty;
    QString answer;
};

// rightOptionRow is the task's first solution row, which a saved solution starts with.
TaskFileText readTaskFileText(const QString &text, const QString &rightOptionRow);

}  // namespace lesson_answers
