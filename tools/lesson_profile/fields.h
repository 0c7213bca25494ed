#pragma once

#include <QDate>
#include <QString>
#include <optional>

// Checks of the values a teacher types, with the reason in Bulgarian when a
// value is refused. Every accepted value fits its field of the file.
namespace lesson_profile {

struct FieldCheck {
    std::optional<int> value;  // the number to store; empty when refused
    QString reason;            // why it was refused
};

FieldCheck checkLevel(const QString &text);          // 1, 2 or 3
FieldCheck checkSeconds(const QString &text);        // hint delay or answering time before the level factor
FieldCheck checkReadingFactor(const QString &text);  // hundredths of a second per character
FieldCheck checkTasksKept(const QString &text, int taskCount);
FieldCheck checkTasksOffered(const QString &text, int tasksKept);
FieldCheck checkVersion(const QString &text);  // "0,96" or "0.96": stored as 96
// The version date as the window shows it, ДД.ММ.ГГГГ: stored as the number ГГГГММДД.
FieldCheck checkDate(const QString &text);
QDate dateOfNumber(int yyyymmdd);     // invalid when it names no day
QString dateText(const QDate &date);  // ДД.ММ.ГГГГ

// The version as the teacher reads it: 96 is "0,96", 100 is "1,00".
QString versionText(int hundredths);

// Seconds as hours, minutes and seconds: "45 с", "4 мин 2 с", "66 ч 40 мин 0 с",
// rounded as the lesson rounds its countdowns.
QString durationText(double seconds);

}  // namespace lesson_profile
