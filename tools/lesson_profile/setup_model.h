#pragma once

#include "content/lesson.h"
#include "lesson_profile/fields.h"
#include "lesson_profile/profile.h"

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

// What the setup window edits, without the window: the records, the values as
// last opened or saved, the values refused with their reasons, and what each
// value means for the pupil.
namespace lesson_profile {

// The values a teacher types or picks, each with its check.
enum class Field { TasksKept, TasksOffered, Level, Hint, Time, ReadingFactor, Version, Date };

// One value: its field and, for a task or a plan point, its number (from 1).
struct FieldKey {
    Field field;
    int index = 0;
    bool operator==(const FieldKey &) const = default;
    // The window's order: the task numbers, each task's level, hint and time, the points, the version.
    bool operator<(const FieldKey &other) const;
};

// A task as the setup window shows it: what the task is and what its values come to.
struct TaskRowView {
    QString firstLine;                  // the statement's first line, cut to about 60 characters
    QString statement;                  // the same line whole
    QString kind;                       // the kind of task in the material
    QString countdown;                  // the real answering time, "40 мин 0 с (× 10)"
    QString hint;                       // when the hint shows, or why it does not
    bool hintNever = false;             // hints are on, but this one would come after the task closed
    bool practicallyUnlimited = false;  // level 3: the time is multiplied by 1000
};

class SetupModel final {
public:
    explicit SetupModel(const content::Lesson &lesson);

    const content::Lesson &lesson() const { return lesson_; }
    int taskCount() const { return shape_.tasks; }
    int pointCount() const { return shape_.points; }
    // Every typed field of the window, in its order.
    std::vector<FieldKey> fields() const;

    // Takes the records as opened or started from: what "changed" is measured
    // against. Values a teacher could not enter are refused at once, and a switch 31
    // this material cannot use is turned off, as a change (the result says whether).
    bool load(const Records &records);
    void markSaved() { baseline_ = records_; }
    const Records &records() const { return records_; }
    bool hasUnsavedChanges() const { return records_ != baseline_ || !refused_.empty(); }
    // Each change since load or save in a line, refused values included.
    QStringList changes() const;

    // A switch this material cannot use stays off; false when it was refused.
    bool setSwitch(int n, bool on);
    bool switchOn(int n) const;
    static bool switchLocked(int n);

    // Checks text for the field; an accepted value is stored, a refused one is
    // remembered with its reason and leaves the records as they were. Fewer tasks kept
    // checks the offered number again.
    FieldCheck set(const FieldKey &key, const QString &text);
    // Multiplies every task's answering time by factor (more time for a pupil who
    // needs it), rounded to whole seconds and kept within what a time may hold.
    // A time the teacher typed and had refused stays refused. The number of times changed.
    int multiplyTimes(double factor);
    // The largest answering time a record holds, in seconds.
    static int largestTime();

    // The field as the window shows it: the refused text, or the stored value.
    QString text(const FieldKey &key) const;
    QString label(const FieldKey &key) const;
    // "label: reason" while the field holds a refused value, else empty.
    QString refusal(const FieldKey &key) const;
    QStringList refusals() const;

    // What the values mean.
    TaskRowView taskRow(int task) const;
    QString tasksSummary() const;  // which tasks the list offers and which "Допълнително" adds
    QString pointTitle(int point) const;
    QString pointReadingTime(int point) const;
    static QString levelRule();  // the level factors and the hint rule, said once

private:
    QString valueText(const Records &records, const FieldKey &key) const;
    FieldCheck check(const FieldKey &key, const QString &text) const;
    void store(const FieldKey &key, int value);
    QString kindsOf(int first, int last) const;

    const content::Lesson &lesson_;
    LessonShape shape_;
    Records records_{};
    Records baseline_{};
    struct Refused {
        QString text;
        QString reason;
    };
    std::map<FieldKey, Refused> refused_;
};

}  // namespace lesson_profile
