#include "class_scores.h"

#include "answers_model.h"

#include <QStringList>
#include <algorithm>

namespace lesson_answers {

PupilScore pupilScore(const PupilRow &row, const std::vector<int> &tasks, const MarkBook *marks)
{
    PupilScore score;
    score.offered = static_cast<int>(tasks.size());
    for (const int task : tasks) {
        bool confirmed = false;
        if (shownMark(row, task, marks, &confirmed) == Mark::Right)
            ++score.right;
        // No answer is "none" for good; only an answer waits for the teacher.
        if (!confirmed && row.answer(task) != nullptr)
            ++score.proposed;
    }
    return score;
}

TaskShare taskShare(const ClassAnswers &answers, int task, const MarkBook *marks)
{
    TaskShare share;
    share.task = task;
    share.pupils = static_cast<int>(answers.rows.size());
    for (const PupilRow &row : answers.rows) {
        bool confirmed = false;
        if (shownMark(row, task, marks, &confirmed) == Mark::Right)
            ++share.right;
        if (row.answer(task) != nullptr) {
            ++share.answered;
            if (!confirmed)
                ++share.proposed;
        }
    }
    return share;
}

std::vector<TaskShare> hardestTasks(const ClassAnswers &answers, const MarkBook *marks, int most)
{
    std::vector<TaskShare> hard;
    for (const int task : answers.tasks()) {
        const TaskShare share = taskShare(answers, task, marks);
        // Compared as counts, not rounded percents: 1 of 2 is half, not below it.
        if (share.answered > 0 && 2 * share.right < share.pupils)
            hard.push_back(share);
    }
    // Stable: tasks come in the table's order, so a tie keeps the earlier one first.
    std::stable_sort(hard.begin(), hard.end(),
                     [](const TaskShare &a, const TaskShare &b) { return a.right * b.pupils < b.right * a.pupils; });
    if (hard.size() > static_cast<std::size_t>(std::max(most, 0)))
        hard.resize(static_cast<std::size_t>(std::max(most, 0)));
    return hard;
}

std::vector<int> tasksByShare(const ClassAnswers &answers, const MarkBook *marks)
{
    std::vector<TaskShare> shares;
    for (const int task : answers.tasks())
        shares.push_back(taskShare(answers, task, marks));
    // Every share is out of the same class, so the counts order them as the shares do.
    std::sort(shares.begin(), shares.end(), [](const TaskShare &a, const TaskShare &b) {
        return a.right != b.right ? a.right < b.right : a.task < b.task;
    });
    std::vector<int> tasks;
    for (const TaskShare &share : shares)
        tasks.push_back(share.task);
    return tasks;
}

QString hardestTasksLine(const ClassAnswers &answers, const MarkBook *marks)
{
    if (answers.rows.empty())
        return {};
    const std::vector<TaskShare> hard = hardestTasks(answers, marks);
    if (hard.empty())
        return QStringLiteral("Няма задача, на която по-малко от половината от класа да са отговорили вярно.");
    QStringList named;
    for (const TaskShare &share : hard)
        named << QStringLiteral("%1 (%2 % вярно)").arg(share.task).arg(share.percent());
    return QStringLiteral("Най-трудни задачи: %1.").arg(named.join(QStringLiteral(", ")));
}

}  // namespace lesson_answers
