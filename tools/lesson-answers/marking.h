#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Reading which option a pupil chose from the words of the answer, and the mark
// that choice suggests. The teacher confirms or changes every mark (mark_book.h).
namespace lesson_answers {

struct TaskText;

enum class Mark {
    None,  // no answer
    Right,
    Wrong,
    Unclear,  // no option, or more than one, can be read from the answer
};

struct Proposal {
    int option = 0;  // the option read from the answer; 0 when none or several
    Mark mark = Mark::None;
    bool operator==(const Proposal &) const = default;
};

// The option an answer names, out of options 1..optionCount, with optionWords the
// options' own words ("Стрелката на Пирс (ИЛИ-НЕ), …", without "1. "); 0 when it
// names none or several. In this order:
// - an option number the answer starts with, after "отговор", "вариант" and the
//   like if any: „1“, „ 2 “, „Отговор 1 – …“, „3 – 9 реда“. What follows may
//   explain it and name other options („2, защото 3 е грешно“ is 2), but a second
//   number joined at once („1 или 2“, „1, 2“) makes it unclear;
// - „отговор N“, „вариант N“ anywhere in it, when they all name one option;
// - the option's own words in quotes, or the whole answer being them.
int chosenOption(const QString &answer, int optionCount, const QStringList &optionWords = {});

// The option read from the answer and the mark it suggests against the task's right option.
Proposal proposeMark(const QString &answer, const TaskText &task);

// An option row's words without its number: "1. Конюнкцията (И)" → "Конюнкцията (И)".
QString optionWords(const QString &optionRow);

// "вярно", "грешно", "неясно", "няма отговор": how the teacher reads a mark.
QString markName(Mark mark);
// One sign for a table cell: "✓", "✗", "?", or empty for no answer.
QString markSign(Mark mark);
// Stored names, the same in every language: "right", "wrong", "unclear", "none".
QString markKey(Mark mark);
std::optional<Mark> markFromKey(const QString &key);

}  // namespace lesson_answers
