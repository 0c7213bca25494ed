#pragma once

#include "lesson_material.h"
#include "marking.h"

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
    int run = 0;  // the run it was handed in, from the earliest: a later run's answer is the newer
};

// One pupil's folder, every run of the lesson in it merged: its answers file, the
// earlier runs' answers files the lesson kept aside, and the task files saved.
struct PupilRow {
    QString pupil;          // the folder's name as it stands
    QString owner;          // the login owning the folder (or the link in its place)
    QDateTime written;      // when its answers were last written; invalid when there are none
    int runs = 0;           // answers files found: the current one and the kept ones
    std::vector<std::vector<Answer>> answers;  // task n at n - 1: every answer found, newest first
    std::vector<Proposal> proposed;            // task n at n - 1: the mark its newest answer suggests
    QStringList notes;      // what could not be read or shown, and why

    // The folder's name with its hidden characters written out (visibleName): what
    // the table, the exports and the messages show.
    QString name() const;
    // The folder's name as it stands, for a line escaped as a whole (terminalSafe).
    QString rawName() const { return pupil; }
    // The newest answer to task n, or nullptr.
    const Answer *answer(int task) const;
    Proposal proposal(int task) const;
};

struct ClassAnswers {
    QString folder;
    int taskCount = 0;
    std::vector<PupilRow> rows;    // one per pupil, by name
    std::vector<PupilRow> others;  // folders that are no pupil's, each with why, by name
    QString problem;  // why there is no row at all: no such folder, or no pupil's folder in it
    // The tasks the table and the exports show, in order; empty for every task of the lesson.
    std::vector<int> shownTasks;
    QString shownTasksSource;  // which configuration chose them, for the teacher

    std::vector<int> tasks() const;
};

// Which folders of a class folder are the teacher's, not a pupil's.
struct ReadingChoices {
    QStringList ownLogins;  // whoever reads the answers: their folder is no pupil's
    QStringList notPupils;  // folder names the teacher listed
};

// root's login and the login running the tool.
QStringList runningUsersLogins();

ClassAnswers readClassFolder(const QString &folder, const LessonMaterial &material, const ReadingChoices &choices = {});

// "13.12.2026 09:05", as the teacher reads a time.
QString formatTime(const QDateTime &time);

// Where an answer was read: "QUARN_OTGOVORI.TXT, 13.12.2026 09:05".
QString answerSource(const Answer &answer);

}  // namespace lesson_answers
