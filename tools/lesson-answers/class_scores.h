#pragma once

#include "class_folder.h"
#include "mark_book.h"

#include <QString>
#include <vector>

// How the class did: right answers per pupil and per task, counted from the marks
// the table shows, the teacher's where given and the proposed ones elsewhere.
namespace lesson_answers {

struct PupilScore {
    int right = 0;
    int offered = 0;   // the tasks counted: those the table shows
    int proposed = 0;  // answers counted by a proposed mark the teacher has not given yet
};

struct TaskShare {
    int task = 0;
    int right = 0;
    int pupils = 0;  // every pupil of the class: one who did not answer was not right
    int answered = 0;
    int proposed = 0;  // answers counted by a proposed mark
    // Whole percent of the class right, rounded down so "100 %" means everyone; 0 without pupils.
    int percent() const { return pupils > 0 ? right * 100 / pupils : 0; }
};

PupilScore pupilScore(const PupilRow &row, const std::vector<int> &tasks, const MarkBook *marks);
TaskShare taskShare(const ClassAnswers &answers, int task, const MarkBook *marks);

// The tasks less than half the class got right, the lowest share first (the
// earlier task first when shares tie), at most `most` of them. A task no one
// answered is left out: with every task shown, the ones never offered would
// crowd out the ones the class got wrong.
std::vector<TaskShare> hardestTasks(const ClassAnswers &answers, const MarkBook *marks, int most = 3);

// The tasks shown, the lowest share of the class right first, ties in task number
// order: the teacher sees at once which task most of the class missed.
std::vector<int> tasksByShare(const ClassAnswers &answers, const MarkBook *marks);

// "Най-трудни задачи: 3 (0 % вярно), 7 (33 % вярно)." or why none is named.
QString hardestTasksLine(const ClassAnswers &answers, const MarkBook *marks);

}  // namespace lesson_answers
