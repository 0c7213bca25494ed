#pragma once

#include "config/config_reader.h"
#include "rules/questions.h"
#include "toolkit/message_box.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

class QWidget;

// The two message catalogues: the same code means different messages in the
// lesson window and in the tasks window.
namespace messages {

// The codes and the answers are the rules' own, so a session asks without a window.
using rules::MessageCode;

inline const QString kTitle = QStringLiteral("Електронен урок");
using rules::Answer;
namespace tasks_code = rules::tasks_code;

// The codes of the lesson window's catalogue (lessonMessage).
namespace lesson_code {
inline constexpr MessageCode NoConfigFile = config::config_message::NoConfigFile;
inline constexpr MessageCode LeaveLesson = 2;  // "Желаете ли изход от урока?"
inline constexpr MessageCode BadConfigFile = config::config_message::BadConfigFile;
}  // namespace lesson_code

// The box a code of the lesson window's catalogue shows; an unknown code gives
// an empty box with only OK.
toolkit::MessageBoxRequest lessonMessage(MessageCode code);
// The same for the tasks window's catalogue.
toolkit::MessageBoxRequest tasksMessage(MessageCode code);

// A task file that could not be written: what, why, and that nothing was lost.
toolkit::MessageBoxRequest taskFileNotWritten(const QString &fileName, const QString &reason);
// The answers file could not be written on leaving: asks whether to leave without it (No by default).
toolkit::MessageBoxRequest answersFileNotWritten(const QString &fileName, const QString &reason);
// "Запис" in a read-only run: the task file is not written, and why.
toolkit::MessageBoxRequest taskFileReadOnly(const QString &fileName);
// The lesson folder is held by another run (on host, since `since`; invalid when unknown):
// Yes goes on read-only, No (the default) leaves.
toolkit::MessageBoxRequest lessonAlreadyOpen(const QString &host, const QDateTime &since);
// The lesson could not lock its folder (reason): Yes goes on read-only, No (the default) leaves.
toolkit::MessageBoxRequest lessonNotLocked(const QString &reason);

// Shows the box modally over parent and answers Yes for the Yes button and
// No for every other way of closing it.
Answer ask(QWidget *parent, const toolkit::MessageBoxRequest &request);

}  // namespace messages
