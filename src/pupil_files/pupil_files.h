#pragma once

#include "content/lesson.h"
#include "platform/files.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// What the lesson writes for the teacher: one file per saved task, and the
// file of every typed answer. Names and contents only; writing is the platform's.
namespace tasks_window {

// The fixed lines of the files below, for whoever reads them back.
QString answersHeading();            // the answers file's first line
QString answersTaskLine(int task);   // "Задача  7", the line before each answer
QString taskFileStatementHeading();  // mode 1: the line before the statement
QString taskFileAnswerHeading();     // mode 1: the line before the answer

// The lesson identifier, "_", the task number in two digits and ".TXT":
// "QUARN_07.TXT", "QUARN_12.TXT", and "QUARN_00.TXT" with no task chosen.
QString taskFileName(const QString &identifier, int task);

// What the "Запис" menu saves: mode 1 the statement and the answer, 2 the answer
// alone, 3 the solution box. Nothing is added after the last piece.
QString taskFileText(int mode, const QString &statement, const QString &answer, const QString &solution);

// The answers file's name: one name for a lesson stored scrambled, another for one stored plain.
QString answersFileName(const QString &identifier, bool scrambled);

// The answers file, line by line: a heading, then for every task whose answer
// holds anything but blanks and line ends "Задача  7" and the answer.
QStringList answersFileLines(const content::Lesson &lesson);

// The answers file's name for this lesson: switch 31 picks one of the two.
QString answersFileName(const content::Lesson &lesson);

// Where an earlier answers file is kept when a run first replaces it: beside it,
// named for when it was written, "QUARN_OTGOVORI.2026-12-13_0905.TXT".
QString keptAnswersFileName(const QString &name, const QDateTime &written);

// The time in the name of a kept answers file (keptAnswersFileName, also with the
// "-2" that a second file of the same minute gets), in any letter case, as a copy
// gathered from a FAT stick may come; nothing when fileName is no kept copy of name.
std::optional<QDateTime> keptAnswersFileTime(const QString &name, const QString &fileName);

// The answers file of one run. A file that an earlier run left under the same
// name is copied aside before this run first replaces it, so the earlier
// pupil's answers are never lost and the file's own name never disappears.
// When that copy cannot be made, nothing is written. A link in the file's place
// is neither read nor written.
class AnswersFile {
public:
    // Writes the file as it stands now: the write on leaving the lesson. A run with
    // nothing to hand in leaves an earlier run's file as it is.
    platform::WriteResult write(const content::Lesson &lesson);
    // Keeps the file up to date while the pupil works. Writes nothing before the
    // run has an answer to hand in, and nothing when the content is unchanged.
    platform::WriteResult refresh(const content::Lesson &lesson);

private:
    platform::WriteResult writeLines(const QString &name, const QStringList &lines);
    platform::WriteResult keepEarlierFile(const QString &name);

    QString ownName_;      // the file this run has written; an earlier run's file is any other
    QStringList written_;  // what this run last wrote into it
};

}  // namespace tasks_window
