#pragma once

#include "config/config_record.h"
#include "content/lesson.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

// The teacher's readable profile of a lesson configuration and its translation
// to and from the six records of a .UFG file.
namespace lesson_profile {

using Records = std::array<config::ConfigRecord, config::kRecordCount>;

// Record numbers (from 1) of what a profile sets.
inline constexpr int kSwitchRecord = 1;  // Values: switches; Number: highest task kept
inline constexpr int kLevelRecord = 2;   // Values: task levels; Number: tasks offered
inline constexpr int kHintRecord = 3;    // Values: hint delays; Number: version x 100
inline constexpr int kTimeRecord = 4;    // Values: answering times; Number: date; text: identifier
inline constexpr int kPointRecord = 5;   // Values: reading factors of the plan points

inline config::ConfigRecord &record(Records &records, int r) { return records[r - 1]; }
inline const config::ConfigRecord &record(const Records &records, int r) { return records[r - 1]; }

// How many tasks and plan points the lesson has: a profile speaks only of these.
struct LessonShape {
    int tasks = 0;
    int points = 0;
};
LessonShape shapeOf(const content::Lesson &lesson);
// The packaged lesson's shape, worked out once.
const LessonShape &packagedShape();

struct ParseResult {
    std::optional<Records> records;
    QString error;    // "ред N: ..." when records is empty
    int line = 0;     // the line refused, from 1
    QString message;  // the reason alone
};

// What a profile may hold beyond what fits the file.
struct ProfileRules {
    // Levels of the lesson's tasks only 1, 2 or 3, as a teacher chooses them.
    bool teacherLevels = false;
    // Values for tasks and points the lesson lacks kept as given, for files that test
    // the lesson's reader (the fuzzers' seeds); otherwise they are read and left out.
    bool keepValuesPastTheLesson = false;
};

// Reads a profile. Lines are "key = value" with '#' starting a comment:
//   identifier = QUARN      version = 96      date = 20091028
//   tasks = 33              offered = 15
//   switch N = 0|1          (N = 1..40)
//   task N = level L, hint H, time T   (N = 1..40)
//   point N = F             (N = 1..40, hundredths of a second per character)
// Older profiles list all 40 tasks and points; lines past the packaged lesson's
// tasks and points are read and, unless the rules keep them, left out, as the
// lesson ignores those values.
ParseResult parseProfile(const QString &text, const ProfileRules &rules = {});

// Writes the records back as a profile with comments in Bulgarian, switches with
// their meaning, and a line for each of the packaged lesson's tasks and points.
QString printProfile(const Records &records);

QByteArray toFileBytes(const Records &records);
// Nothing when the bytes are not a whole configuration file.
std::optional<Records> fromFileBytes(const QByteArray &bytes);

// The identifier stored in the records' text.
QString identifier(const Records &records);

// The demo profile that ships with the tools: every feature of the lesson on.
QString demoProfileText();

}  // namespace lesson_profile
