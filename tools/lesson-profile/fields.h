#pragma once

#include <QString>
#include <optional>

// Checks of the values a teacher types, with the reason in Bulgarian when a
// value is refused. Every accepted value fits its field of the file.
namespace lesson_config {

struct FieldCheck {
    std::optional<int> value;  // the number to store; empty when refused
    QString reason;            // why it was refused
};

FieldCheck checkLevel(const QString &text);            // 1, 2 or 3
FieldCheck checkSeconds(const QString &text);          // hint delay or answering time before the level factor
FieldCheck checkReadingFactor(const QString &text);    // hundredths of a second per character
FieldCheck checkTasksKept(const QString &text, int taskCount);
FieldCheck checkTasksOffered(const QString &text, int tasksKept);
FieldCheck checkVersion(const QString &text);          // "0.96" or "0,96": stored as 96
FieldCheck checkDate(const QString &text);             // ГГГГММДД, a real day

// The version as the teacher types it: 96 is "0.96", 100 is "1.00".
QString versionText(int hundredths);

// Seconds as minutes and seconds, "4 мин 2 с" or "45 с", rounded as the lesson rounds its countdowns.
QString minutesAndSeconds(double seconds);

}  // namespace lesson_config
