#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// Which tasks the class was offered: the table gives them its columns, so a teacher
// of a class offered 12 tasks does not scroll past 21 empty ones.
namespace lesson_answers {

struct OfferedTasks {
    std::vector<int> tasks;  // in the order the pupils' task list shows them
    QString source;          // which configuration said so, as the teacher reads it
};

// The tasks a configuration file offers, as the lesson reads it: tasks 1..N of the
// N offered, after cutting the lesson to the highest task kept. Nothing when the
// bytes are no configuration of the lesson with this identifier.
std::optional<std::vector<int>> offeredByConfig(const QByteArray &bytes, const QString &identifier, int taskCount);

// The tasks of the class configuration in folder (the computer's, /etc/boolean-lesson,
// which the launcher brings into every pupil's folder); every task of the lesson when
// there is none or it cannot be read, and source says so.
OfferedTasks classOfferedTasks(const QString &folder, const QString &identifier, int taskCount);

// Every task of the lesson, for the teacher who wants to see them all.
OfferedTasks allTasks(int taskCount);

}  // namespace lesson_answers
