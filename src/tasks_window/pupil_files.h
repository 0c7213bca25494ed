#pragma once

#include "content/lesson.h"
#include "toolkit/files.h"

#include <QString>
#include <QStringList>

// What the lesson writes for the teacher: one file per saved task, and the
// file of every typed answer. Names and contents only; writing is the toolkit's.
namespace tasks_window {

// The lesson identifier, "_", the task number in two digits and ".TXT":
// "QUARN_07.TXT", "QUARN_12.TXT", and "QUARN_00.TXT" with no task chosen.
QString taskFileName(const QString &identifier, int task);

// What the "Запис" menu saves: mode 1 the statement and the answer, 2 the answer
// alone, 3 the solution box. Nothing is added after the last piece.
QString taskFileText(int mode, const QString &statement, const QString &answer, const QString &solution);

// The answers file's name: one name for a lesson stored scrambled, another for one stored plain.
QString answersFileName(const QString &identifier, bool scrambled);

// The answers file, line by line: a heading, then for every task with an
// answer of more than five characters "Задача  7" and the answer.
QStringList answersFileLines(const content::Lesson &lesson);

// Writes the answers file under the name the lesson's switch 31 picks.
toolkit::WriteResult writeAnswersFile(const content::Lesson &lesson);
QString answersFileName(const content::Lesson &lesson);

}  // namespace tasks_window
