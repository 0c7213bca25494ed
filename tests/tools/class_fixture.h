#pragma once

#include "answers_window.h"
#include "class_folder.h"
#include "content/lesson.h"
#include "lesson_material.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <map>
#include <sys/types.h>

// Times of the fixture's files, so the table's times and the runs they belong to are known.
inline const QDateTime kEarlierRun{QDate(2026, 12, 13), QTime(9, 5, 30)};
inline const QDateTime kEarlierTaskFile{QDate(2026, 12, 13), QTime(9, 0)};
inline const QDateTime kTaskFile{QDate(2026, 12, 14), QTime(10, 10)};
inline const QDateTime kLatestRun{QDate(2026, 12, 14), QTime(10, 20)};

// Sets a file's modification time.
void setModified(const QString &path, const QDateTime &time);

// The login of an account, from the password database, as the table shows an owner.
QString loginOf(uid_t uid);

// lesson-answers run as a script runs it: no display, no platform chosen.
struct ToolRun {
    int exitCode;  // -1 when it crashed or did not end within a minute
    QByteArray errors;
    QString errorText() const { return QString::fromUtf8(errors); }
};
ToolRun runTool(const QStringList &arguments);

// A class folder "клас" in the current folder, made by the lesson's own writers:
// - "Ана Иванова": two runs. The earlier run's answers file (task 1), kept aside by
//   the lesson when the latest run wrote its own (tasks 1, 3, 7), a task file saved
//   in the earlier run (task 4, the answer alone) and one in the latest (task 2, with
//   the statement);
// - "Борис Петров": an answers file not in the lesson's layout and a task file (task 5);
// - "Васил Стоянов": no file of the lesson.
class ClassFixture {
public:
    ClassFixture();

    QString path(const QString &name = {}) const;
    // The teacher's side, beside the class folder in the current folder: marks in
    // "учител/оценки", the class configuration in "учител/настройки" (none until a test puts one),
    // the folders last used in "учител/данни/папки.json". The dialogs are left unset.
    static lesson_answers::WindowSetup windowSetup();
    // Writes a pupil's answers file through the lesson's own AnswersFile.
    static void writeAnswers(const QString &folder, const std::map<int, QString> &answers);

    content::Lesson lesson = content::loadLesson();
    lesson_answers::LessonMaterial material = lesson_answers::materialOf(lesson);
    QString folder;

    static const QString kAnaTask1Earlier;
    static const QString kAnaTask1;
    static const QString kAnaTask2;
    static const QString kAnaTask3;
    static const QString kAnaTask4;
    static const QString kAnaTask7;
    static const QString kBorisTask5;
};
