#pragma once

#include "marking.h"
#include "platform/files.h"

#include <QString>
#include <map>
#include <optional>
#include <utility>

// The teacher's marks and comments on one class folder. They are the teacher's own,
// kept in the teacher's data folder under a name made from the class folder's real
// path, and never written into the class folder: pupils must not read or change them.
namespace lesson_answers {

struct TeacherMark {
    std::optional<Mark> mark;  // the teacher's; none while only proposed
    QString comment;
    QString answer;  // answerDigest of the answer the mark and comment were given for
};

// A short fingerprint of an answer's text: a mark given to one answer does not pass to a changed one.
QString answerDigest(const QString &text);

// Where the teacher's marks are kept: "marks" in the tool's data folder (~/.local/share/lesson-answers/marks).
QString defaultMarkStore();

class MarkBook {
public:
    MarkBook() = default;
    // The book of classFolder in store, with what was kept there before.
    static MarkBook open(const QString &store, const QString &classFolder);

    // Why the kept marks could not be read or would be written where they must not;
    // marks are not saved then, so nothing kept is lost.
    const QString &problem() const { return problem_; }
    const QString &path() const { return path_; }
    bool isOpen() const { return !path_.isEmpty(); }

    // What the teacher gave task's answer of pupil's folder, or nothing.
    const TeacherMark *find(const QString &pupil, int task) const;
    // Keeps mark for pupil's task and writes the book whole; when the write fails,
    // the book stays as it was and the reason is returned.
    platform::WriteResult set(const QString &pupil, int task, const TeacherMark &mark);

private:
    QString path_;
    QString classFolder_;  // its real path, recorded in the file
    QString problem_;
    std::map<std::pair<QString, int>, TeacherMark> marks_;
};

}  // namespace lesson_answers
