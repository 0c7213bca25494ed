#pragma once

#include "config/config_record.h"
#include "content/lesson.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace config {

enum class ConfigStatus {
    Applied,     // read and applied whole
    Missing,     // no file of the lesson's name
    WrongSize,   // not 600 bytes
    Unreadable,  // exists but could not be opened or read
    Foreign,     // made for another lesson
};

// The lesson window's messages a configuration can call for, by their codes in that
// window's catalogue (messages::lesson_code names the same codes).
namespace config_message {
inline constexpr int None = 0;
inline constexpr int NoConfigFile = 1;   // the configuration file is missing or foreign
inline constexpr int BadConfigFile = 3;  // the configuration file is not valid
}  // namespace config_message

inline const QString kMoreTasksCaption = QStringLiteral("Допълнително");

// What reading the configuration found, for the lesson window to show.
struct ConfigOutcome {
    ConfigStatus status = ConfigStatus::Missing;
    int messageCode = config_message::NoConfigFile;  // the lesson message to show, or None
    // The task list's new contents and the state of the "Допълнително" command;
    // meaningful only when the file was applied.
    QStringList offeredTasks;
    QString moreTasksCaption = kMoreTasksCaption;
    bool moreTasksEnabled = false;
};

// 1 when a file of that name exists, else 0.
int ReportFileStatus(const QString &name);

// The configuration file's name: the lesson identifier and ".UFG", in the current folder.
QString LessonConfigFile(const content::Lesson &lesson);

// Checks the bytes of a configuration file (600 of them, made for this lesson) and only
// then applies its six records to the lesson's lists; a refused file changes nothing
// but the identifier it carried.
ConfigOutcome applyLessonConfig(content::Lesson &lesson, QByteArrayView bytes);

// Reads the lesson's configuration file from the current folder whole and applies it
// (applyLessonConfig); a missing or unreadable file is refused like a wrong one.
ConfigOutcome ReadLessonConfig(content::Lesson &lesson);

// Applies record r (1..6) to the lists; record 2 also fills the task-list part of outcome.
void ApplyConfigRecord(content::Lesson &lesson, int r, const ConfigRecord &record, ConfigOutcome &outcome);

}  // namespace config
