/*
 * Turns the compiled lesson into LessonMaterial. Each task n has its own list of stored rows, and
 * two row-number tables tell where its statement starts and where its solution starts. Statement
 * rows that open like "2. " become the options and the rest the question. When the solution's
 * first row holds "Верният отговор е:=" and a number, that row is split off and the number kept as
 * the right option.
 */
#include "lesson_material.h"

#include "content/numbers.h"

#include <QRegularExpression>

namespace lesson_answers {
namespace {

// The n-th entry of a row-number table, read as a number; list must hold n.
int rowNumber(const content::RegisterList &list, int n) { return static_cast<int>(content::ReadNumber(list.at(n))); }

// Rows first..end-1, without the blank rows that pad a statement to its box.
QStringList rowsOf(const content::RegisterList &rows, int first, int end)
{
    QStringList lines;
    // A negative first is clamped to 0, but end is used as given.
    for (int r = std::max(first, 0); r < end; ++r)
        lines << rows.at(r);
    // Only trailing blank rows are dropped: a blank row inside the text stays.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

TaskText taskText(const content::Lesson &lesson, int n)
{
    static const QRegularExpression option(QStringLiteral("^\\s*\\d+\\.\\s"));
    static const QRegularExpression right(QStringLiteral("Верният отговор е:=\\s*(\\d+)"));
    const content::RegisterList &rows = lesson.Uslowie_L.at(static_cast<std::size_t>(n));
    // The row where task n's solution starts also ends its statement.
    const int solutionRow = rowNumber(lesson.Redowe_L[content::row_numbers::FirstSolutionRow], n);
    TaskText task;
    QStringList question;
    for (const QString &row :
         rowsOf(rows, rowNumber(lesson.Redowe_L[content::row_numbers::FirstStatementRow], n), solutionRow))
        (option.match(row).hasMatch() ? task.options : question) << row;
    task.question = question.join(QLatin1Char('\n'));
    QStringList solution = rowsOf(rows, solutionRow, rows.count());
    // value(0) is empty when the solution has no rows, so nothing matches and rightOption stays 0.
    if (const QRegularExpressionMatch m = right.match(solution.value(0)); m.hasMatch()) {
        task.rightOptionRow = solution.takeFirst();
        task.rightOption = m.captured(1).toInt();
    }
    task.solution = solution.join(QLatin1Char('\n'));
    return task;
}

}  // namespace

LessonMaterial materialOf(const content::Lesson &lesson)
{
    LessonMaterial material{lesson.identifier(), {}};
    // Index 0 of both lists is no task, hence the two minus ones; the smaller count keeps every
    // at(n) in range. For example, a first list of 34 rows beside 31 lists gives 30 tasks.
    const int tasks = std::min(lesson.Uslowie_L[0].count() - 1, static_cast<int>(lesson.Uslowie_L.size()) - 1);
    for (int n = 1; n <= tasks; ++n)
        material.tasks.push_back(taskText(lesson, n));
    return material;
}

}  // namespace lesson_answers
