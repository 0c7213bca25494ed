/*
 * Guesses which option a pupil's free-text answer picks and turns that into a proposed mark.
 * chosenOption tries three readings in turn: a number at the answer's start, numbers after words
 * that name an option, then quoted words or the whole answer matched against each option's text.
 * The first reading that finds anything decides; when it finds two different options, the answer
 * counts as choosing none. proposeMark compares the option found with the task's right option. The
 * mark table gives each mark its shown name, sign and the key kept in the mark book.
 */
#include "marking.h"

#include "lesson_material.h"

#include <QRegularExpression>
#include <set>

namespace lesson_answers {
namespace {

// The words that may stand before an option's number: "отговор 2", "вариант 3", "отг. 1", "моят отговор е 2".
const QString kNamingWords = QStringLiteral(
    "(?:отговор(?:ът)?|отг\\.?|вариант(?:ът)?|опция(?:та)?|избирам|избор)\\s*(?:е\\s*)?(?:№|номер)?\\s*:?\\s*");

// 0 for text that is not a number and for any number outside 1..optionCount.
int inRange(const QString &digits, int optionCount)
{
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok && n >= 1 && n <= optionCount ? n : 0;
}

// Lower case, every run of blanks one space, no quotes or end punctuation around it.
QString normalised(const QString &text)
{
    static const QString around = QStringLiteral(" .,;:!?\"'„“”«»()–—-");
    // simplified also trims both ends and turns each run of blanks into one space.
    QString plain = text.toLower().simplified();
    qsizetype first = 0;
    qsizetype end = plain.size();
    while (first < end && around.contains(plain[first]))
        ++first;
    while (end > first && around.contains(plain[end - 1]))
        --end;
    return plain.mid(first, end - first);
}

// The number the answer opens with, after a naming word; 0 when it opens otherwise,
// -1 when a second option follows it at once.
int leadingOption(const QString &text, int optionCount)
{
    // Optional opening quote or bracket, optional naming word, then a number that ends at a blank,
    // punctuation or the end: "2." and "отговор 3," match, "2a" does not.
    static const QRegularExpression leading(QStringLiteral("^\\s*[\"„«(]?\\s*(?:") + kNamingWords +
                                            QStringLiteral(")?(\\d+)(?!\\d)(?=$|[\\s.,;:!?)\"“”»/–—-])"));
    static const QRegularExpression another(QStringLiteral("^\\s*[.)]?\\s*(?:или|и|/|,|;|&|\\+)\\s*(?:") +
                                            kNamingWords + QStringLiteral(")?(\\d+)(?!\\d)"));
    const QRegularExpressionMatch m = leading.match(text);
    if (!m.hasMatch())
        return 0;
    const int first = inRange(m.captured(1), optionCount);
    // An out-of-range number reads as no leading option, and the later readings then get their
    // turn: "20 точки" with four options.
    if (first == 0)
        return 0;
    // Looks right after the number for a second one: "2 или 3" gives -1, while "2 и 2" still gives
    // 2.
    const QRegularExpressionMatch next = another.match(QStringView(text).mid(m.capturedEnd(1)));
    if (next.hasMatch()) {
        const int second = inRange(next.captured(1), optionCount);
        if (second != 0 && second != first)
            return -1;
    }
    return first;
}

// The one option in found, 0 when found is empty, -1 when it holds several.
int single(const std::set<int> &found) { return found.empty() ? 0 : found.size() == 1 ? *found.begin() : -1; }

std::set<int> namedOptions(const QString &text, int optionCount)
{
    // The lookbehind keeps a naming word inside a longer word from counting; Unicode properties
    // make \w cover Cyrillic letters.
    static const QRegularExpression named(QStringLiteral("(?<!\\w)") + kNamingWords + QStringLiteral("(\\d+)(?!\\d)"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    std::set<int> found;
    for (auto it = named.globalMatch(text); it.hasNext();) {
        if (const int n = inRange(it.next().captured(1), optionCount))
            found.insert(n);
    }
    return found;
}

// Options whose words hold a quoted part of the answer, or are the whole answer.
std::set<int> quotedOptions(const QString &text, const QStringList &optionWords)
{
    // Only quoted parts of at least three characters count, so a quoted single letter or digit
    // picks nothing.
    static const QRegularExpression quoted(QStringLiteral("[\"„“«']([^\"„“”«»']{3,})[\"“”»']"));
    QStringList parts;
    for (auto it = quoted.globalMatch(text); it.hasNext();)
        parts << normalised(it.next().captured(1));
    std::set<int> found;
    const QString whole = normalised(text);
    for (int i = 0; i < optionWords.size(); ++i) {
        const QString words = normalised(optionWords[i]);
        if (words.isEmpty())
            continue;
        if (whole == words)
            found.insert(i + 1);
        for (const QString &part : parts) {
            if (part.size() >= 3 && words.contains(part))
                found.insert(i + 1);
        }
    }
    return found;
}

}  // namespace

int chosenOption(const QString &answer, int optionCount, const QStringList &optionWords)
{
    // Lowered once for the two number readings; quotedOptions gets the answer as written, as it
    // lowers through normalised.
    const QString text = answer.toLower();
    // A -1 ends the search at that reading: max turns it into 0, and the later readings are never
    // tried.
    if (const int leading = leadingOption(text, optionCount))
        return std::max(leading, 0);
    if (const int named = single(namedOptions(text, optionCount)))
        return std::max(named, 0);
    return std::max(single(quotedOptions(answer, optionWords)), 0);
}

QString optionWords(const QString &optionRow)
{
    static const QRegularExpression number(QStringLiteral("^\\s*\\d+\\.\\s*"));
    return QString(optionRow).remove(number).trimmed();
}

Proposal proposeMark(const QString &answer, const TaskText &task)
{
    if (answer.trimmed().isEmpty())
        return {};
    QStringList words;
    for (const QString &row : task.options)
        words << optionWords(row);
    const int option = chosenOption(answer, static_cast<int>(task.options.size()), words);
    // No option found, or a task that names no right option: the answer is marked unclear, with
    // the option still kept.
    if (option == 0 || task.rightOption == 0)
        return {option, Mark::Unclear};
    return {option, option == task.rightOption ? Mark::Right : Mark::Wrong};
}

namespace {

// How each mark is shown, drawn and kept in the teacher's mark book.
struct MarkWords {
    Mark mark;
    const char *name;
    const char *sign;
    const char *key;
};

// None must stay the fourth entry: wordsOf falls back to kMarkWords[3].
constexpr MarkWords kMarkWords[] = {
    {Mark::Right, "вярно", "✓", "right"},
    {Mark::Wrong, "грешно", "✗", "wrong"},
    {Mark::Unclear, "неясно", "?", "unclear"},
    {Mark::None, "няма отговор", "", "none"},
};

const MarkWords &wordsOf(Mark mark)
{
    for (const MarkWords &words : kMarkWords) {
        if (words.mark == mark)
            return words;
    }
    return kMarkWords[3];
}

}  // namespace

QString markName(Mark mark) { return QString::fromUtf8(wordsOf(mark).name); }

QString markSign(Mark mark) { return QString::fromUtf8(wordsOf(mark).sign); }

QString markKey(Mark mark) { return QString::fromUtf8(wordsOf(mark).key); }

std::optional<Mark> markFromKey(const QString &key)
{
    // A key no mark has, an empty one included, gives nullopt; "none" gives Mark::None.
    for (Mark mark : {Mark::None, Mark::Right, Mark::Wrong, Mark::Unclear}) {
        if (markKey(mark) == key)
            return mark;
    }
    return std::nullopt;
}

}  // namespace lesson_answers
