/*
 * Turns the text of one field into the number the file stores, or into a refusal with its reason
 * in Bulgarian. The whole-number checks share wholeNumber with their own bounds, the largest being
 * 32767, the int16 maximum of a file value; version and date have formats of their own. The
 * functions below them turn stored numbers back into the text the window shows.
 */
#include "lesson_profile/fields.h"

#include "content/numbers.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace lesson_profile {
namespace {

constexpr int kLargestValue = std::numeric_limits<std::int16_t>::max();

FieldCheck refuse(const QString &reason) { return {std::nullopt, reason}; }

// A whole number from low to high, or the reason it is not.
FieldCheck wholeNumber(const QString &text, int low, int high, const QString &what)
{
    // The pattern allows one leading minus and digits only, so "+5", "1.0" or "1 2" are refused as
    // not whole numbers.
    static const QRegularExpression digits(QStringLiteral("^-?\\d+$"));
    const QString trimmed = text.trimmed();
    const QString range = QStringLiteral("%1 е цяло число от %2 до %3.").arg(what).arg(low).arg(high);
    if (trimmed.isEmpty())
        return refuse(QStringLiteral("Полето е празно: ") + range);
    if (!digits.match(trimmed).hasMatch())
        return refuse(QStringLiteral("„%1“ не е цяло число: ").arg(trimmed) + range);
    bool ok = false;
    const long long value = trimmed.toLongLong(&ok);
    // ok is false when the digits overflow long long, so a very long string of digits also gets
    // the out-of-range reason.
    if (!ok || value < low || value > high)
        return refuse(QStringLiteral("%1 е извън границите: ").arg(trimmed) + range);
    return {static_cast<int>(value), {}};
}

}  // namespace

FieldCheck checkLevel(const QString &text)
{
    return wholeNumber(text, 1, 3, QStringLiteral("Нивото (1 нормално, 2 повишено, 3 най-трудно)"));
}

FieldCheck checkSeconds(const QString &text)
{
    return wholeNumber(text, 0, kLargestValue, QStringLiteral("Времето в секунди"));
}

FieldCheck checkReadingFactor(const QString &text)
{
    return wholeNumber(text, 0, kLargestValue, QStringLiteral("Стотните от секундата на знак"));
}

FieldCheck checkTasksKept(const QString &text, int taskCount)
{
    return wholeNumber(text, 0, taskCount, QStringLiteral("Броят на задачите в урока"));
}

FieldCheck checkTasksOffered(const QString &text, int tasksKept)
{
    FieldCheck check = wholeNumber(text, 0, tasksKept, QStringLiteral("Броят на предлаганите задачи"));
    // The extra sentence is added only when the text reads as a number above tasksKept; text that
    // is no number reads as 0 and gets none.
    if (!check.value && text.trimmed().toInt() > tasksKept && tasksKept >= 0)
        check.reason +=
            QStringLiteral(" Не могат да се предлагат повече задачи, отколкото са в урока (%1).").arg(tasksKept);
    return check;
}

FieldCheck checkVersion(const QString &text)
{
    static const QRegularExpression version(QStringLiteral("^(\\d{1,7})(?:[.,](\\d{1,2}))?$"));
    const QString trimmed = text.trimmed();
    const QRegularExpressionMatch match = version.match(trimmed);
    if (!match.hasMatch())
        return refuse(
            QStringLiteral("„%1“ не е версия: пишете число с най-много две цифри след запетаята, например 0,96.")
                .arg(trimmed));
    QString fraction = match.captured(2);
    // A single fraction digit counts as tenths: "1,5" gives 1 * 100 + 50 = 150, and "3" gives 300.
    fraction = fraction.leftJustified(2, QLatin1Char('0'));
    return {match.captured(1).toInt() * 100 + fraction.toInt(), {}};
}

FieldCheck checkDate(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return refuse(QStringLiteral("Няма дата: изберете ден, например 28.10.2009."));
    const QDate date = QDate::fromString(trimmed, QStringLiteral("dd.MM.yyyy"));
    if (!date.isValid())
        return refuse(QStringLiteral("„%1“ не е дата: изберете ден, например 28.10.2009.").arg(trimmed));
    // 28.10.2009 becomes 2009 * 10000 + 10 * 100 + 28 = 20091028.
    return {date.year() * 10000 + date.month() * 100 + date.day(), {}};
}

QString dateText(const QDate &date) { return date.toString(QStringLiteral("dd.MM.yyyy")); }

QDate dateOfNumber(int yyyymmdd)
{
    // Numbers outside 10000101 to 99991231 give an invalid date; inside that range QDate still
    // refuses a day such as 20090231.
    if (yyyymmdd < 10000101 || yyyymmdd > 99991231)
        return {};
    return {yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100};
}

QString versionText(int hundredths)
{
    const QString sign = hundredths < 0 ? QStringLiteral("-") : QString();
    const int magnitude = std::abs(hundredths);
    // The sign is taken apart so the fraction is padded from the magnitude: -5 prints as "-0,05".
    return sign + QStringLiteral("%1,%2").arg(magnitude / 100).arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QString durationText(double seconds)
{
    const long long whole = content::ToWhole(seconds);
    if (whole < 60)
        return QStringLiteral("%1 с").arg(whole);
    if (whole < 3600)
        return QStringLiteral("%1 мин %2 с").arg(whole / 60).arg(whole % 60);
    // 240000 seconds: 240000 / 3600 = 66 h, 240000 / 60 % 60 = 40 min, 240000 % 60 = 0 s.
    return QStringLiteral("%1 ч %2 мин %3 с").arg(whole / 3600).arg(whole / 60 % 60).arg(whole % 60);
}

}  // namespace lesson_profile
