#pragma once

#include "lesson_material.h"
#include "marking.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <map>
#include <sys/types.h>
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
    QString pupil;                             // the folder's name as it stands
    QString owner;                             // the login owning the folder (or the link in its place)
    QDateTime written;                         // when its answers were last written; invalid when there are none
    int runs = 0;                              // answers files found: the current one and the kept ones
    std::vector<std::vector<Answer>> answers;  // task n at n - 1: every answer found, newest first
    std::vector<Proposal> proposed;            // task n at n - 1: the mark its newest answer suggests
    // Task n at n - 1: answerDigest of its newest answer, made once when read, as every
    // drawing of its cell compares it with the teacher's mark.
    std::vector<QString> digests;
    QStringList notes;  // what could not be read or shown, and why
    // The lesson's lock in the folder (QUARN.LCK): the last time its heartbeat touched
    // it, and when that run took it. Invalid when there is none, or it is garbled.
    QDateTime lockTouched;
    QDateTime lockSince;
    bool listedOnly = false;  // a name from the class list with no folder in the class folder

    // The folder's name with its hidden characters written out (visibleName): what
    // the table, the exports and the messages show.
    QString name() const;
    // The folder's name as it stands, for a line escaped as a whole (terminalSafe).
    QString rawName() const { return pupil; }
    // The newest answer to task n, or nullptr.
    const Answer *answer(int task) const;
    Proposal proposal(int task) const;
    // answerDigest of the newest answer to task n; empty when there is none.
    QString digest(int task) const;
};

struct ClassAnswers {
    QString folder;
    int taskCount = 0;
    std::vector<PupilRow> rows;    // one per pupil, by name
    std::vector<PupilRow> others;  // folders that are no pupil's, each with why, by name
    QString problem;               // why there is no row at all: no such folder, or no pupil's folder in it
    // The tasks the table and the exports show, in order; empty for every task of the lesson.
    std::vector<int> shownTasks;
    QString shownTasksSource;  // which configuration chose them, for the teacher

    std::vector<int> tasks() const;
};

// Which folders of a class folder are the teacher's, not a pupil's, and who is in the class.
struct ReadingChoices {
    QStringList ownLogins;  // whoever reads the answers: their folder is no pupil's
    QStringList notPupils;  // folder names the teacher listed
    // The teacher's class list: logins or names, matched to a folder's name or its owner.
    // A listed pupil with no folder, or none of the lesson's files in it, still gets a row.
    QStringList classList;
};

// What the last reading of a class folder found, so that reading it again opens only
// the files that changed: a pupil's row is kept while the name, size, time, inode and
// kind of each of the lesson's files in the folder stay the same. The lock's heartbeat
// only changes its time, so the lock is read again only when it is another file or
// another size.
struct ReadCache {
    struct Pupil {
        QByteArray signature;
        PupilRow row;  // as the reading finished it, marks proposed
    };
    struct Lock {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        bool valid = false;
        QDateTime since;
    };
    std::map<QString, Pupil> pupils;
    std::map<QString, Lock> locks;
    std::map<uid_t, QString> owners;  // logins of the folders' owners
    QByteArray whole;                 // everything that decides what the rows show, as found
    bool changed = true;              // whether the last reading found anything other than the one before
};

// How long after an answers file was written its pupil still counts as working
// when no lock says so (a lesson run from a stick, or an older lesson).
inline constexpr qint64 kRecentAnswersSecs = 5 * 60;

// Whether the pupil's lesson is open now: a lock whose heartbeat is fresh, or answers
// written in the last few minutes.
bool workingNow(const PupilRow &row, const QDateTime &now);
// Whether the pupil handed in no answer at all.
bool neverStarted(const PupilRow &row);

// root's login and the login running the tool.
QStringList runningUsersLogins();

// Reads a class folder. With a cache, only the files that changed since the reading
// that filled it are opened, and the cache is brought up to date.
ClassAnswers readClassFolder(const QString &folder, const LessonMaterial &material, const ReadingChoices &choices = {},
                             ReadCache *cache = nullptr);

// "13.12.2026 09:05", as the teacher reads a time.
QString formatTime(const QDateTime &time);

// Where an answer was read: "QUARN_OTGOVORI.TXT, 13.12.2026 09:05".
QString answerSource(const Answer &answer);

}  // namespace lesson_answers
