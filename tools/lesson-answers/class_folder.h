#pragma once

#include "lesson_material.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

// A class folder: one subfolder per pupil (a shared folder on the school's drive)
// or per pupil or computer (copies gathered on a stick), each a lesson folder with
// the pupil's files in it. Read only: nothing in it is ever written, and nothing
// is read through a link or from anything but a regular file (pupil_entries.h).
namespace lesson_answers {

// The most read of one file. The lesson's own files are a few KiB; a larger file
// is read this far and noted, so a stray film on a stick costs no time.
inline constexpr qint64 kReadLimit = qint64{1} << 20;

struct Answer {
    QString text;  // line breaks as "\n"
    QString file;  // the file's name in the pupil's folder
    QDateTime written;
};

// One run of the lesson in one folder: its answers file with the task files saved
// during the run. A folder used by several pupils in turn holds earlier runs' kept
// answers files; each of them is a row of its own.
struct PupilRow {
    QString pupil;          // the folder's name as it stands
    QString owner;          // the login owning the folder (or the link in its place)
    QDateTime earlierRun;   // for an earlier run's kept file, the time its name gives
    QDateTime written;      // when its answers were last written; invalid when there are none
    std::vector<std::vector<Answer>> answers;  // task n at n - 1: every answer found, newest first
    QStringList notes;      // what could not be read or shown, and why

    // The folder's name with its hidden characters written out (visibleName), and for
    // an earlier run when it was: what the table, the exports and the messages show.
    QString name() const;
    // The same with the folder's name as it stands, for a line escaped as a whole (terminalSafe).
    QString rawName() const;
    // The newest answer to task n, or nullptr.
    const Answer *answer(int task) const;
};

struct ClassAnswers {
    QString folder;
    int taskCount = 0;
    std::vector<PupilRow> rows;  // by pupil, each folder's latest run first
    QString problem;  // why there is no row at all: no such folder, or no pupil's folder in it
};

ClassAnswers readClassFolder(const QString &folder, const LessonMaterial &material);

// "13.12.2026 09:05", as the teacher reads a time.
QString formatTime(const QDateTime &time);

// Where an answer was read: "QUARN_OTGOVORI.TXT, 13.12.2026 09:05".
QString answerSource(const Answer &answer);

}  // namespace lesson_answers
