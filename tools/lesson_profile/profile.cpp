/*
 * Converts between the three forms of the lesson configuration: the profile text a teacher edits,
 * the Records in memory and the file bytes. parseProfile reads "key = value" lines into zeroed
 * records and stops at the first bad line with its number. printProfile writes records back as
 * such text, so its output parses again, and toFileBytes and fromFileBytes serialise the records
 * in order. The lesson's task and point counts, read once from the packaged lesson, bound which
 * task and point entries are printed and, unless the rules say otherwise, kept.
 */
#include "lesson_profile/profile.h"

#include "content/switch_meanings.h"
#include "lesson_profile/fields.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <limits>

namespace lesson_profile {
using content::switchMeaning;
namespace {

using config::ConfigRecord;

// The record numbers are 1-based, hence every records[record - 1] below.
constexpr int kSwitches = kSwitchRecord;
constexpr int kLevels = kLevelRecord;
constexpr int kHints = kHintRecord;
constexpr int kTimes = kTimeRecord;
constexpr int kPoints = kPointRecord;

ParseResult refused(int line, const QString &message)
{
    // The line number and the bare message are also returned apart, beside the combined "ред N: …"
    // text.
    return {std::nullopt, QStringLiteral("ред %1: %2").arg(line).arg(message), line, message};
}

std::optional<long long> parseInteger(const QString &text)
{
    bool ok = false;
    const long long value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<long long>(value) : std::nullopt;
}

bool fitsValue(long long v)
{
    return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
}
bool fitsNumber(long long v)
{
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

QString notAValue(const QString &text) { return QStringLiteral("„%1“ не е цяло число от -32768 до 32767").arg(text); }

// Parses "level L, hint H, time T" (any order, any subset) into the three task records;
// a task the lesson does not have is checked and, unless the rules keep it, left out.
QString parseTask(const QString &value, int task, bool ours, const ProfileRules &rules, Records &records)
{
    const bool kept = ours || rules.keepValuesPastTheLesson;
    for (const QString &part : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // simplified collapses runs of spaces, so " level   2 " splits into exactly level and 2,
        // while "level" alone or "level 2 3" is refused.
        const QStringList words = part.simplified().split(QLatin1Char(' '));
        if (words.size() != 2)
            return QStringLiteral("очаква се „level L, hint H, time T“, а не „%1“").arg(part.trimmed());
        const auto number = parseInteger(words[1]);
        if (!number || !fitsValue(*number))
            return notAValue(words[1]);
        int record = 0;
        if (words[0] == QLatin1String("level"))
            record = kLevels;
        else if (words[0] == QLatin1String("hint"))
            record = kHints;
        else if (words[0] == QLatin1String("time"))
            record = kTimes;
        else
            return QStringLiteral("непознато поле на задача „%1“ (пишете level, hint, time)").arg(words[0]);
        // The 1 to 3 level range holds only for the lesson's own tasks and only when the rules ask
        // for teacher levels; otherwise any int16 value is stored.
        if (record == kLevels && rules.teacherLevels && ours && (*number < 1 || *number > 3))
            return QStringLiteral("нивото на задача %1 е 1, 2 или 3, а не %2").arg(task).arg(*number);
        if (kept)
            records[record - 1].Values[task - 1] = static_cast<std::int16_t>(*number);
    }
    return {};
}

QString dateComment(std::int32_t number)
{
    const QDate date = dateOfNumber(number);
    return date.isValid() ? dateText(date) : QStringLiteral("не е истинска дата");
}

}  // namespace

LessonShape shapeOf(const content::Lesson &lesson)
{
    // The counts are one less than the list sizes, clamped to 0..kValueCount, so an empty list
    // gives 0 rather than -1.
    return {std::clamp(lesson.Uslowie_L[0].count() - 1, 0, config::kValueCount),
            std::clamp(lesson.Plan_Urok.count() - 1, 0, config::kValueCount)};
}

const LessonShape &packagedShape()
{
    // The packaged lesson is loaded on the first call only, and every later parse and print reuses
    // its shape.
    static const LessonShape shape = shapeOf(content::loadLesson());
    return shape;
}

ParseResult parseProfile(const QString &text, const ProfileRules &rules)
{
    const LessonShape &shape = packagedShape();
    Records records{};
    bool haveIdentifier = false;
    static const QRegularExpression indexed(QStringLiteral("^(switch|task|point)\\s+(\\d+)$"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        const int lineNumber = n + 1;
        QString line = lines[n];
        // Everything after the first # is a comment, so no value, the identifier included, can
        // hold that character.
        const int hash = static_cast<int>(line.indexOf(QLatin1Char('#')));
        if (hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        const int eq = static_cast<int>(line.indexOf(QLatin1Char('=')));
        if (eq < 0)
            return refused(lineNumber, QStringLiteral("очаква се „ключ = стойност“"));
        // simplified lets "switch   3" and "switch 3" name the same key.
        const QString key = line.left(eq).simplified();
        const QString value = line.mid(eq + 1).trimmed();

        if (key == QLatin1String("identifier")) {
            if (value.isEmpty() || value.size() > config::kMaxTextLength)
                return refused(lineNumber, QStringLiteral("идентификаторът има от 1 до 15 знака"));
            // The identifier is kept scrambled in the text of the time record, where identifier()
            // reads it back.
            config::scrambleConfigText(value, records[kTimes - 1]);
            haveIdentifier = true;
            continue;
        }
        // The four plain numbers share the Number fields: tasks in the switch record, offered in
        // the level record, version in the hint record, date in the time record.
        const std::array<std::pair<const char *, int>, 4> numbers{
            {{"tasks", kSwitches}, {"offered", kLevels}, {"version", kHints}, {"date", kTimes}}};
        bool handled = false;
        for (const auto &[name, record] : numbers) {
            if (key == QLatin1String(name)) {
                const auto number = parseInteger(value);
                if (!number || !fitsNumber(*number))
                    return refused(lineNumber, QStringLiteral("„%1“ не е цяло число").arg(value));
                // A repeated key overwrites the earlier value; no line is refused as a duplicate.
                records[record - 1].Number = static_cast<std::int32_t>(*number);
                handled = true;
            }
        }
        if (handled)
            continue;

        const QRegularExpressionMatch match = indexed.match(key);
        if (!match.hasMatch())
            return refused(lineNumber, QStringLiteral("непознат ключ „%1“").arg(key));
        const int index = match.captured(2).toInt();
        // Digits too many for int make toInt return 0, so they too get this out-of-range refusal.
        if (index < 1 || index > config::kValueCount)
            return refused(lineNumber, QStringLiteral("номер %1 е извън 1 до 40").arg(index));
        const QString kind = match.captured(1);
        if (kind == QLatin1String("task")) {
            const QString error = parseTask(value, index, index <= shape.tasks, rules, records);
            if (!error.isEmpty())
                return refused(lineNumber, error);
            continue;
        }
        const auto number = parseInteger(value);
        if (kind == QLatin1String("switch")) {
            if (!number || (*number != 0 && *number != 1))
                return refused(lineNumber, QStringLiteral("превключвателят е 0 или 1, а не „%1“").arg(value));
            // Switches are stored for every index up to kValueCount, whatever the lesson's size.
            records[kSwitches - 1].Values[index - 1] = static_cast<std::int16_t>(*number);
        } else {
            if (!number || !fitsValue(*number))
                return refused(lineNumber, notAValue(value));
            // Points past the lesson are checked but stored only under keepValuesPastTheLesson.
            if (index <= shape.points || rules.keepValuesPastTheLesson)
                records[kPoints - 1].Values[index - 1] = static_cast<std::int16_t>(*number);
        }
    }
    if (!haveIdentifier)
        return refused(static_cast<int>(lines.size()), QStringLiteral("в профила няма ред „identifier = …“"));
    return {records, {}, 0, {}};
}

QString printProfile(const Records &records)
{
    const LessonShape &shape = packagedShape();
    QStringList out;
    out << QStringLiteral("# Профил на настройките на урока. Файл с настройки се прави от него с:");
    out << QStringLiteral("#   lesson-config write ПРОФИЛ %1.UFG").arg(identifier(records));
    out << QStringLiteral("identifier = %1").arg(identifier(records));
    out << QStringLiteral("version = %1   # номер на версията × 100: %2")
               .arg(records[kHints - 1].Number)
               .arg(versionText(records[kHints - 1].Number));
    out << QStringLiteral("date = %1   # дата на версията като ГГГГММДД: %2")
               .arg(records[kTimes - 1].Number)
               .arg(dateComment(records[kTimes - 1].Number));
    out << QStringLiteral("tasks = %1   # в урока са задачите от 1 до този номер (урокът има %2)")
               .arg(records[kSwitches - 1].Number)
               .arg(shape.tasks);
    out << QStringLiteral("offered = %1   # толкова от тях предлага списъкът; останалите добавя „Допълнително“")
               .arg(records[kLevels - 1].Number);
    out << QString();
    out << QStringLiteral("# Превключватели: 1 – включен, 0 – изключен");
    // Every switch is printed, but below only the lesson's tasks and points, so values kept past
    // the lesson are lost in a print.
    for (int n = 1; n <= config::kValueCount; ++n)
        out << QStringLiteral("switch %1 = %2   # %3")
                   .arg(n)
                   .arg(records[kSwitches - 1].Values[n - 1])
                   .arg(switchMeaning(n));
    out << QString();
    out << QStringLiteral("# Задачи: level – ниво (1 нормално, 2 повишено, 3 най-трудно), hint – указание след,");
    out << QStringLiteral("# time – време за отговор, в секунди; урокът ги умножава по 1 при ниво 1, по 10 при ниво 2");
    out << QStringLiteral("# и по 1000 при ниво 3");
    for (int n = 1; n <= shape.tasks; ++n)
        out << QStringLiteral("task %1 = level %2, hint %3, time %4")
                   .arg(n)
                   .arg(records[kLevels - 1].Values[n - 1])
                   .arg(records[kHints - 1].Values[n - 1])
                   .arg(records[kTimes - 1].Values[n - 1]);
    out << QString();
    out << QStringLiteral("# Точки от плана: време за четене в стотни от секундата на знак от текста, плюс 2 секунди");
    for (int n = 1; n <= shape.points; ++n)
        out << QStringLiteral("point %1 = %2").arg(n).arg(records[kPoints - 1].Values[n - 1]);
    // The trailing newline ends the last line; the blank lines between groups parse as empty and
    // are skipped.
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QByteArray toFileBytes(const Records &records)
{
    QByteArray bytes;
    for (const ConfigRecord &record : records)
        bytes += config::serializeRecord(record);
    return bytes;
}

std::optional<Records> fromFileBytes(const QByteArray &bytes)
{
    if (bytes.size() != config::kFileSize)
        return std::nullopt;
    Records records{};
    // Record r is read from the bytes starting at r * kRecordSize.
    for (int r = 0; r < config::kRecordCount; ++r)
        records[r] = config::parseRecord(bytes.mid(r * config::kRecordSize, config::kRecordSize));
    return records;
}

QString identifier(const Records &records)
{
    const ConfigRecord &text = record(records, kTimeRecord);
    return config::DescrambleConfigText(text.TextLength, text.TextBytes);
}

QString demoProfileText()
{
    QFile file(QStringLiteral(":/lesson_profile/demo-profile.txt"));
    // An unreadable resource gives an empty text, which parseProfile refuses for lacking an
    // identifier line.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace lesson_profile
