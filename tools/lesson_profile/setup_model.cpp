/*
 * Holds what the setup window edits, apart from the window: a working copy of the records, a
 * baseline copy taken at load or save, and a map of texts refused with their reasons, keyed and
 * ordered by FieldKey. Every typed value passes through set, which runs the field's check and
 * either writes the value into the record and slot placeOf names or remembers the text. changes
 * compares baseline and working copy through valueText, so a value counts as changed only as the
 * window shows it. taskRow, tasksSummary, pointTitle and pointReadingTime read the lesson together
 * with the working records to say what the values mean for the pupil.
 */
#include "lesson_profile/setup_model.h"

#include "config/task_times.h"
#include "content/numbers.h"
#include "content/switch_meanings.h"
#include "content/task_cipher.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>

namespace lesson_profile {
using content::kScrambledRowsSwitch;
using content::scrambledRowsSwitchAllowed;
using content::switchMeaning;
namespace {

constexpr int kTaskListSwitch = static_cast<int>(content::Switch::TaskList);
constexpr int kHintSwitch = static_cast<int>(content::Switch::HintsDuringWork);
// The length taskRow cuts a statement's first line to, before the ellipsis.
constexpr qsizetype kFirstLineLength = 60;

// Where each field's value lives: its record and whether it is the record's Number.
struct Place {
    int record;
    bool number;
};

// Every Field has a place here; the final return is reached only by a value outside the
// enumerators, and falls back to the switch record's Number.
Place placeOf(Field field)
{
    switch (field) {
    case Field::TasksKept:
        return {kSwitchRecord, true};
    case Field::TasksOffered:
        return {kLevelRecord, true};
    case Field::Level:
        return {kLevelRecord, false};
    case Field::Hint:
        return {kHintRecord, false};
    case Field::Time:
        return {kTimeRecord, false};
    case Field::ReadingFactor:
        return {kPointRecord, false};
    case Field::Version:
        return {kHintRecord, true};
    case Field::Date:
        return {kTimeRecord, true};
    }
    return {kSwitchRecord, true};
}

// Number fields leave index at 0 and ignore it; per-task and per-point fields count from 1, so
// Values[index - 1] needs 1 ≤ index ≤ the record's value count.
int storedValue(const Records &records, const FieldKey &key)
{
    const Place place = placeOf(key.field);
    const config::ConfigRecord &r = record(records, place.record);
    return place.number ? r.Number : r.Values[key.index - 1];
}

// A line cut at a word to about the given length, with an ellipsis when cut.
QString cutAtWord(const QString &line, qsizetype length)
{
    // A line short enough comes back unchanged, with no ellipsis.
    if (line.size() <= length)
        return line;
    // Searches backward from position length, so a space exactly at the limit still counts. If the
    // last space lies before half the length, or there is none (-1), the cut falls hard at length:
    // with length 60, a space at 52 cuts there, while a space at 20 gives a cut at 60 inside a
    // word.
    qsizetype end = line.lastIndexOf(QLatin1Char(' '), length);
    if (end < length / 2)
        end = length;
    return line.left(end).trimmed() + QStringLiteral("…");
}

// Numbers as runs: "1–11, 16, 17, 20".
QString numberRuns(const std::vector<int> &numbers)
{
    QStringList parts;
    // Each pass finds the longest run of consecutive numbers starting at i; three or more collapse
    // into a range, shorter runs stay listed, so {1, 2, 3, 5, 6} gives "1–3, 5, 6". Numbers are
    // expected in rising order, and an empty list gives an empty string.
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        if (j - i >= 2) {
            parts << QStringLiteral("%1–%2").arg(numbers[i]).arg(numbers[j]);
        } else {
            for (std::size_t k = i; k <= j; ++k)
                parts << QString::number(numbers[k]);
        }
        i = j + 1;
    }
    return parts.join(QStringLiteral(", "));
}

// Only the lowest bit counts, as in switchOn and changes, so a stored 2 reads as off.
QString switchState(int value) { return (value & 1) ? QStringLiteral("включен") : QStringLiteral("изключен"); }

}  // namespace

bool FieldKey::operator<(const FieldKey &other) const
{
    // Tasks sort by task, then level, hint and time; the other fields by their kind.
    const auto rank = [](const FieldKey &key) {
        // Level, Hint and Time share the first rank and then the task number, so a task's three
        // fields sit together: Hint of task 3 ranks (2, 3, 1), before Level of task 4 at (2, 4,
        // 0). This is the order fields() builds, and refused_ as a std::map iterates in it, so
        // refusals come out in the window's order.
        switch (key.field) {
        case Field::TasksKept:
            return std::tuple(0, 0, 0);
        case Field::TasksOffered:
            return std::tuple(1, 0, 0);
        case Field::Level:
            return std::tuple(2, key.index, 0);
        case Field::Hint:
            return std::tuple(2, key.index, 1);
        case Field::Time:
            return std::tuple(2, key.index, 2);
        case Field::ReadingFactor:
            return std::tuple(3, key.index, 0);
        case Field::Version:
            return std::tuple(4, 0, 0);
        case Field::Date:
            return std::tuple(5, 0, 0);
        }
        return std::tuple(6, 0, 0);
    };
    return rank(*this) < rank(other);
}

SetupModel::SetupModel(const content::Lesson &lesson) : lesson_(lesson), shape_(shapeOf(lesson)) {}

std::vector<FieldKey> SetupModel::fields() const
{
    // The list holds 2 + 3 × tasks + points + 2 keys, for the lesson's own tasks and points only.
    std::vector<FieldKey> all{{Field::TasksKept}, {Field::TasksOffered}};
    for (int t = 1; t <= taskCount(); ++t) {
        for (Field field : {Field::Level, Field::Hint, Field::Time})
            all.push_back({field, t});
    }
    for (int p = 1; p <= pointCount(); ++p)
        all.push_back({Field::ReadingFactor, p});
    all.push_back({Field::Version});
    all.push_back({Field::Date});
    return all;
}

bool SetupModel::load(const Records &records)
{
    // Clearing first keeps refusals from an earlier load from surviving into the new records.
    records_ = records;
    refused_.clear();
    // Only the lowest bit is tested; a locked switch found on is cleared in the working copy
    // before any field is checked.
    std::int16_t &scrambled = record(records_, kSwitchRecord).Values[kScrambledRowsSwitch - 1];
    const bool turnedOff = switchLocked(kScrambledRowsSwitch) && (scrambled & 1);
    if (turnedOff)
        scrambled = 0;
    // A file made elsewhere may hold values a teacher could not enter: each is checked
    // as the window shows it (the lesson reads only a level's last digit).
    for (const FieldKey &key : fields())
        set(key, valueText(records_, key));
    // The baseline is copied after the checks, so a value a check rewrote, such as a stored level
    // 23 accepted as 3, is not a change, while a refused value stays as it was in both copies and
    // shows only through refused_.
    baseline_ = records_;
    // Restoring 1 in the baseline alone makes the switch that was turned off appear in changes and
    // keeps hasUnsavedChanges true until saved.
    if (turnedOff)
        record(baseline_, kSwitchRecord).Values[kScrambledRowsSwitch - 1] = 1;
    return turnedOff;
}

QStringList SetupModel::changes() const
{
    QStringList lines;
    // Every switch is compared by its lowest bit and reported first, with its meaning and new
    // state.
    for (int n = 1; n <= config::kValueCount; ++n) {
        const int before = record(baseline_, kSwitchRecord).Values[n - 1];
        const int now = record(records_, kSwitchRecord).Values[n - 1];
        if ((before & 1) != (now & 1))
            lines << QStringLiteral("Превключвател %1 (%2): %3").arg(n).arg(switchMeaning(n), switchState(now));
    }
    for (const FieldKey &key : fields()) {
        // A refused field reports the text that was refused instead of a before and after, since
        // its stored value has not moved.
        if (const auto refused = refused_.find(key); refused != refused_.end()) {
            lines << QStringLiteral("%1: „%2“ не е приета").arg(label(key), refused->second.text);
            continue;
        }
        const QString before = valueText(baseline_, key);
        const QString now = valueText(records_, key);
        if (before != now)
            lines << QStringLiteral("%1: %2 → %3").arg(label(key), before, now);
    }
    return lines;
}

bool SetupModel::setSwitch(int n, bool on)
{
    // Turning a switch off is always allowed; only turning a locked one on, or a number outside
    // 1..kValueCount, is refused and leaves the records alone.
    if (n < 1 || n > config::kValueCount || (on && switchLocked(n)))
        return false;
    // Stores 1 or 0, so any other bits a file held for this switch are dropped.
    record(records_, kSwitchRecord).Values[n - 1] = on ? 1 : 0;
    return true;
}

// n is not checked here and must lie within 1..kValueCount.
bool SetupModel::switchOn(int n) const { return record(records_, kSwitchRecord).Values[n - 1] & 1; }

bool SetupModel::switchLocked(int n) { return n == kScrambledRowsSwitch && !scrambledRowsSwitchAllowed(); }

FieldCheck SetupModel::set(const FieldKey &key, const QString &text)
{
    // The check reads the working records, so TasksOffered is judged against the TasksKept number
    // stored at this moment.
    const FieldCheck result = check(key, text);
    if (result.value) {
        refused_.erase(key);
        store(key, *result.value);
    } else {
        // The stored value is left as it was; the reason carries the label so each line of
        // refusals() stands alone.
        refused_[key] = {text, label(key) + QStringLiteral(": ") + result.reason};
    }
    // Fewer tasks kept may leave the offered number too large, or make a refused one fit.
    if (key.field == Field::TasksKept)
        set({Field::TasksOffered}, this->text({Field::TasksOffered}));
    // The result is this key's own check: with 33 kept and 15 offered, keeping 10 refuses the
    // offered 15, and keeping 20 afterwards takes that refused 15 from text() and accepts it.
    return result;
}

QString SetupModel::text(const FieldKey &key) const
{
    const auto refused = refused_.find(key);
    // A refused text wins, so the window keeps showing what the teacher typed rather than the
    // older stored value.
    return refused != refused_.end() ? refused->second.text : valueText(records_, key);
}

QString SetupModel::label(const FieldKey &key) const
{
    switch (key.field) {
    case Field::TasksKept:
        return QStringLiteral("Брой задачи в урока");
    case Field::TasksOffered:
        return QStringLiteral("Брой задачи, предлагани в списъка");
    case Field::Level:
        return QStringLiteral("Задача %1, ниво").arg(key.index);
    case Field::Hint:
        return QStringLiteral("Задача %1, указание").arg(key.index);
    case Field::Time:
        return QStringLiteral("Задача %1, време").arg(key.index);
    case Field::ReadingFactor:
        return QStringLiteral("Точка %1, стотни от секундата на знак").arg(key.index);
    case Field::Version:
        return QStringLiteral("Номер на версията");
    case Field::Date:
        return QStringLiteral("Дата на версията");
    }
    return {};
}

QString SetupModel::refusal(const FieldKey &key) const
{
    const auto refused = refused_.find(key);
    return refused != refused_.end() ? refused->second.reason : QString();
}

QStringList SetupModel::refusals() const
{
    QStringList reasons;
    // In FieldKey order, not in the order the refusals happened.
    for (const auto &[key, refused] : refused_)
        reasons << refused.reason;
    return reasons;
}

TaskRowView SetupModel::taskRow(int task) const
{
    TaskRowView row;
    // The statement runs from the row Redowe_L(1) names to the one before the solution's.
    const content::RegisterList &rows = lesson_.Uslowie_L[task];
    const int first =
        static_cast<int>(content::ReadNumber(lesson_.Redowe_L[content::row_numbers::FirstStatementRow].at(task)));
    const int solution =
        static_cast<int>(content::ReadNumber(lesson_.Redowe_L[content::row_numbers::FirstSolutionRow].at(task)));
    // The statement is the first row in the span that is non-empty once descrambled and
    // simplified. The start is kept at 0 or more and the end at least first + 1, so one row is
    // tried even when the solution's row is not past first: first 4, solution 9 tries rows 4 to 8;
    // first 7, solution 3 tries row 7 alone.
    for (int r = std::max(first, 0); r < std::max(solution, first + 1) && row.statement.isEmpty(); ++r) {
        const QString stored = rows.at(r);
        row.statement = (content::taskRowsStoredScrambled() ? content::descrambleTaskRow(stored) : stored).simplified();
    }
    row.firstLine = cutAtWord(row.statement, kFirstLineLength);
    row.kind = lesson_.Wremena[content::wremena::Kinds].at(task).trimmed();

    // The lesson reads a level's last digit, keeping its sign.
    const int level = record(records_, kLevelRecord).Values[task - 1] % 10;
    const int hint = record(records_, kHintRecord).Values[task - 1];
    const int time = record(records_, kTimeRecord).Values[task - 1];
    const int factor = config::LevelFactor(level);
    const config::TaskSchedule schedule = config::ScheduleTask(level, hint, time);
    // A factor of 1000 or more counts as no real limit, matching the level 3 wording of levelRule.
    row.practicallyUnlimited = factor >= 1000;
    row.countdown = QStringLiteral("%1 (× %2)").arg(durationText(schedule.closesAfter)).arg(factor);
    if (row.practicallyUnlimited)
        row.countdown += QStringLiteral(" – без ограничение на практика");
    // The hints switch outranks the schedule: with it off no timing is given. Otherwise a missing
    // hint time means it would come after the task closes, zero or less means at once, and any
    // other value gives both the delay and the time left after it.
    if (!switchOn(kHintSwitch)) {
        row.hint = QStringLiteral("не се показва по време на работа: указанията са изключени");
    } else if (!schedule.hintAfter) {
        row.hintNever = true;
        row.hint = QStringLiteral("няма да се покаже: идва след края на времето");
    } else if (*schedule.hintAfter <= 0) {
        row.hint = QStringLiteral("веднага");
    } else {
        row.hint =
            QStringLiteral("след %1 (остават %2)")
                .arg(durationText(*schedule.hintAfter), durationText(schedule.closesAfter - *schedule.hintAfter));
    }
    return row;
}

// "булеви функции – 1–11; физика – 12": the tasks first..last by kind, kinds in order of first task.
QString SetupModel::kindsOf(int first, int last) const
{
    // A vector rather than a map keeps kinds in order of their first task, found by a linear
    // search. Tasks 1–3 and 5 of one kind and 4 of another give "kind – 1–3, 5; other – 4"; first
    // > last gives an empty string, and an empty kind is named "без вид".
    std::vector<std::pair<QString, std::vector<int>>> kinds;
    for (int t = first; t <= last; ++t) {
        const QString kind = lesson_.Wremena[content::wremena::Kinds].at(t).trimmed();
        auto found = std::find_if(kinds.begin(), kinds.end(), [&](const auto &k) { return k.first == kind; });
        if (found == kinds.end())
            found = kinds.insert(kinds.end(), {kind, {}});
        found->second.push_back(t);
    }
    QStringList parts;
    for (const auto &[kind, tasks] : kinds)
        parts << QStringLiteral("%1 – %2").arg(kind.isEmpty() ? QStringLiteral("без вид") : kind, numberRuns(tasks));
    return parts.join(QStringLiteral("; "));
}

QString SetupModel::tasksSummary() const
{
    // Clamping kept to 0..taskCount and offered to 0..kept keeps the summary coherent for
    // out-of-range numbers from a file: with 33 tasks, a stored 40 kept and 15 offered, the list
    // offers 1–15 and "Допълнително" adds 16–33.
    const int kept = std::clamp(record(records_, kSwitchRecord).Number, 0, taskCount());
    const int offered = std::clamp(record(records_, kLevelRecord).Number, 0, kept);
    QStringList words;
    if (offered <= 0)
        words << QStringLiteral("Списъкът със задачи е празен.");
    else
        words << QStringLiteral("Списъкът предлага задачите от 1 до %1: %2.").arg(offered).arg(kindsOf(1, offered));
    if (offered < kept)
        words << QStringLiteral("„Допълнително“ ще предложи още %1, от %2 до %3: %4.")
                     .arg(kept - offered)
                     .arg(offered + 1)
                     .arg(kept)
                     .arg(kindsOf(offered + 1, kept));
    else
        words << QStringLiteral("„Допълнително“ остава изключено: няма други задачи за предлагане.");
    if (kept < taskCount())
        words << QStringLiteral("Задачите от %1 до %2 не се използват.").arg(kept + 1).arg(taskCount());
    if (!switchOn(kTaskListSwitch))
        words << QStringLiteral("Списъкът със задачи е заключен до първия запис на задача във файл (превключвател 1).");
    return words.join(QLatin1Char(' '));
}

QString SetupModel::pointTitle(int point) const
{
    // Plan entries begin with a sort code and their number ("002   2. Базис"); the teacher sees the title.
    static const QRegularExpression numbering(QStringLiteral("^\\s*\\d+\\s+(\\d+\\.\\s*)?"));
    // The pattern strips leading whitespace, the sort code's digits, the spaces after them and an
    // optional "N." with its spaces, so "002   2. Базис" leaves "Базис"; a title not starting with
    // digits and whitespace is only trimmed.
    return lesson_.Plan_Urok.at(point).remove(numbering).trimmed();
}

QString SetupModel::pointReadingTime(int point) const
{
    // Counts the characters of the point's text, since the reading factor is given per character.
    const qint64 characters = lesson_.Podtochki.at(point).size();
    const double seconds = config::PointReadingSeconds(characters, record(records_, kPointRecord).Values[point - 1]);
    return QStringLiteral("= %1 за %2 знака").arg(durationText(seconds)).arg(characters);
}

QString SetupModel::levelRule()
{
    return QStringLiteral(
        "Нивото умножава и двете времена на задачата: ниво 1 – по 1, ниво 2 – по 10, ниво 3 – по 1000. "
        "Урокът дава на задачата „Време“ × множителя секунди. Указанието се появява, когато до края остават "
        "„Време“ − „Указание“ × множителя секунди; при ниво 1 това е „Указание“ секунди след началото. "
        "Ако „Указание“ × множителя е повече от „Време“, указанието идва след края и не се показва. "
        "При ниво 3 времето е толкова дълго, че на практика няма ограничение.");
}

QString SetupModel::valueText(const Records &records, const FieldKey &key) const
{
    const int value = storedValue(records, key);
    switch (key.field) {
    case Field::Level:
        // Only the last digit, the one the lesson reads, is shown; C++ % keeps the sign, so a
        // stored -23 shows as -3.
        return QString::number(value % 10);
    case Field::Version:
        return versionText(value);
    case Field::Date: {
        const QDate date = dateOfNumber(value);
        // A number that decodes to no valid date is shown raw, so the teacher still sees it and
        // its check can refuse it on load.
        return date.isValid() ? dateText(date) : QString::number(value);
    }
    default:
        return QString::number(value);
    }
}

FieldCheck SetupModel::check(const FieldKey &key, const QString &text) const
{
    switch (key.field) {
    case Field::TasksKept:
        return checkTasksKept(text, taskCount());
    case Field::TasksOffered:
        // Judged against the stored kept number, unclamped; set checks the offered number again
        // whenever the kept one is set.
        return checkTasksOffered(text, record(records_, kSwitchRecord).Number);
    case Field::Level:
        return checkLevel(text);
    case Field::Hint:
    case Field::Time:
        return checkSeconds(text);
    case Field::ReadingFactor:
        return checkReadingFactor(text);
    case Field::Version:
        return checkVersion(text);
    case Field::Date:
        return checkDate(text);
    }
    return {};
}

int SetupModel::largestTime() { return std::numeric_limits<std::int16_t>::max(); }

int SetupModel::multiplyTimes(double factor)
{
    // The negated test also turns away NaN, not just zero and negatives, and then changes nothing.
    if (!(factor > 0))
        return 0;
    int changed = 0;
    for (int t = 1; t <= taskCount(); ++t) {
        const FieldKey key{Field::Time, t};
        const int before = storedValue(records_, key);
        // Rounded, then capped at largestTime and floored at 0: 600 × 1.5 gives 900, 30000 × 2
        // gives 32767, and a stored negative time becomes 0. Only stored values are scaled and
        // refused_ is untouched, so a refused time keeps its refused text.
        const double scaled = std::round(before * factor);
        const int after = scaled >= largestTime() ? largestTime() : std::max(0, static_cast<int>(scaled));
        // Only a time that actually moves counts in the returned number.
        if (after != before) {
            store(key, after);
            ++changed;
        }
    }
    return changed;
}

void SetupModel::store(const FieldKey &key, int value)
{
    // Number takes the whole int; Values hold std::int16_t, so the value is narrowed there and
    // must already be in range when it arrives.
    const Place place = placeOf(key.field);
    config::ConfigRecord &r = record(records_, place.record);
    if (place.number)
        r.Number = value;
    else
        r.Values[key.index - 1] = static_cast<std::int16_t>(value);
}

}  // namespace lesson_profile
