#include "answers_text.h"

#include "pupil_files/pupil_files.h"

#include <QStringList>
#include <vector>

namespace lesson_answers {
namespace {

// The lesson lists every answer that holds anything but blanks and line ends, so a
// single character ("1", or "?" for one the code page lacks) is the least it shows.
constexpr qsizetype kShortestAnswer = 1;

// The task of a line "Задача  N" with N a task of the lesson, or 0.
int taskOfLine(const QString &line, const QString &prefix, int taskCount)
{
    if (!line.startsWith(prefix) || line.size() > prefix.size() + 3)
        return 0;
    bool number = false;
    const int task = line.mid(prefix.size()).toInt(&number);
    return number && task >= 1 && task <= taskCount && tasks_window::answersTaskLine(task) == line ? task : 0;
}

struct Heading {
    int line;
    int task;
    int count = 0;  // headings in the best reading that ends here; 0 when none reaches it
    int previous = -1;
};

}  // namespace

AnswersText readAnswersText(const QString &text, int taskCount)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();  // what follows the last line's end
    if (lines.value(0) != tasks_window::answersHeading())
        return {{}, QStringLiteral("първият ред не е „%1“").arg(tasks_window::answersHeading())};
    const int lineCount = static_cast<int>(lines.size());
    if (lineCount == 1)
        return {};

    // The length of lines from..to-1 joined by CR LF, as the lesson counts an answer.
    std::vector<qsizetype> ends{0};
    for (const QString &line : lines)
        ends.push_back(ends.back() + line.size() + 2);
    const auto answerFits = [&ends](int heading, int next) {
        return next - heading >= 2 && ends[next] - ends[heading + 1] - 2 >= kShortestAnswer;
    };

    const QString prefix = tasks_window::answersTaskLine(0).chopped(1);
    std::vector<Heading> headings;
    for (int i = 1; i < lineCount; ++i) {
        if (const int task = taskOfLine(lines[i], prefix, taskCount))
            headings.push_back({i, task});
    }
    if (headings.empty() || headings.front().line != 1)
        return {{}, QStringLiteral("след заглавието няма ред „%1“ със задача от урока").arg(prefix + QLatin1Char('N'))};

    // The best reading ending at each heading. Every earlier heading far enough back to
    // leave room for an answer may precede it; the earlier the heading, the longer the
    // answer, so those are a growing prefix, kept by task as the best reading so far.
    headings.front().count = 1;
    std::vector<int> bestByTask(static_cast<std::size_t>(taskCount) + 1, -1);
    std::size_t added = 0;
    for (std::size_t j = 1; j < headings.size(); ++j) {
        for (; added < j && answerFits(headings[added].line, headings[j].line); ++added) {
            int &best = bestByTask[static_cast<std::size_t>(headings[added].task)];
            if (headings[added].count > 0 &&
                (best < 0 || headings[added].count > headings[static_cast<std::size_t>(best)].count))
                best = static_cast<int>(added);
        }
        for (int task = 1; task < headings[j].task; ++task) {
            const int candidate = bestByTask[static_cast<std::size_t>(task)];
            if (candidate >= 0 && headings[static_cast<std::size_t>(candidate)].count + 1 > headings[j].count) {
                headings[j].count = headings[static_cast<std::size_t>(candidate)].count + 1;
                headings[j].previous = candidate;
            }
        }
    }
    int last = -1;
    for (std::size_t j = 0; j < headings.size(); ++j) {
        if (headings[j].count > 0 && answerFits(headings[j].line, lineCount) &&
            (last < 0 || headings[j].count > headings[static_cast<std::size_t>(last)].count))
            last = static_cast<int>(j);
    }
    if (last < 0)
        return {{}, QStringLiteral("след някой ред „%1“ няма отговор").arg(prefix + QLatin1Char('N'))};

    AnswersText read;
    for (int j = last, end = lineCount; j >= 0; j = headings[static_cast<std::size_t>(j)].previous) {
        const Heading &heading = headings[static_cast<std::size_t>(j)];
        read.answers[heading.task] = lines.mid(heading.line + 1, end - heading.line - 1).join(QLatin1Char('\n'));
        end = heading.line;
    }
    return read;
}

TaskFileText readTaskFileText(const QString &text, const QString &rightOptionRow)
{
    QString answer = text;
    const QString statementHeading = tasks_window::taskFileStatementHeading() + QLatin1Char('\n');
    if (text.startsWith(statementHeading)) {
        // The statement comes from the lesson and never holds the answer's heading.
        const QString answerHeading = tasks_window::taskFileAnswerHeading() + QLatin1Char('\n');
        const qsizetype at = text.indexOf(answerHeading, statementHeading.size());
        if (at < 0)
            return {TaskFileText::NotInLayout, {}};
        answer = text.mid(at + answerHeading.size());
    } else if (!rightOptionRow.isEmpty() && QStringView(text).trimmed().startsWith(rightOptionRow.trimmed())) {
        return {TaskFileText::Solution, {}};
    }
    if (answer.trimmed().isEmpty())
        return {TaskFileText::Empty, {}};
    return {TaskFileText::Answer, answer};
}

}  // namespace lesson_answers
