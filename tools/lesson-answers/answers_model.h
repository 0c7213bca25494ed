#pragma once

#include "class_folder.h"
#include "mark_book.h"

#include <QAbstractTableModel>

namespace lesson_answers {

// The class's answers as a table: a row per pupil, the pupil's name, the folder's
// owner, when the answers were last written and the notes, then a column per task
// shown (ClassAnswers::tasks), and last the pupil's score (class_scores.h). A cell shows the answer's mark and its
// start: the teacher's mark as a sign, a proposed one in brackets ("(✓) 1. Стрелката…"); its tooltip says the mark, the
// comment, the file and its time. For a screen reader each cell's accessible text names its pupil and task, as a row
// read alone must. Tooltips are escaped: Qt would take a name like "<img …>" as markup. A task's header tooltip tells
// the share of the class right.
class AnswersModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { kPupilColumn, kOwnerColumn, kWrittenColumn, kNotesColumn, kFirstTaskColumn };

    // The mark a task cell shows (Mark as int) and whether the teacher gave it (bool).
    enum Role { kMarkRole = Qt::UserRole + 1, kConfirmedRole };

    explicit AnswersModel(QObject *parent = nullptr);

    void setAnswers(ClassAnswers answers);
    // The same class read again: when the pupils and tasks are the same, the rows are
    // replaced in place, so the views keep their current cell, selection and scrolling;
    // otherwise the model is reset. Says whether it was done in place.
    bool updateAnswers(ClassAnswers answers);
    // The time "working now" is judged at; the "Записан" column shows it.
    void setNow(const QDateTime &now);
    const ClassAnswers &answers() const { return answers_; }
    // The teacher's marks shown over the proposed ones; the book outlives the model's use of it.
    void setMarks(const MarkBook *marks);
    // Tells the views that a pupil's task cell changed (a mark or a comment given).
    void markChanged(int row, int task);

    // The task a column shows; 0 for the columns before the tasks.
    int taskOf(int column) const;
    // The column showing a task; -1 when it is not shown.
    int columnOf(int task) const;
    // The last column: right answers out of the tasks shown.
    int scoreColumn() const { return kFirstTaskColumn + static_cast<int>(tasks_.size()); }
    const MarkBook *marks() const { return marks_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant accessibleData(const QModelIndex &index, int role) const;
    QString notesOf(const PupilRow &row, const QString &separator) const;

    ClassAnswers answers_;
    std::vector<int> tasks_;  // answers_.tasks(), by column
    const MarkBook *marks_ = nullptr;
    QDateTime now_ = QDateTime::currentDateTime();
    std::vector<QString> states_;  // the "Записан" column as last told to the views, by row
};

// What the "Записан" column says of a pupil: "работи сега" while the lesson is open,
// "не е започнал" before any answer, and else when the answers were last written.
QString pupilState(const PupilRow &row, const QDateTime &now);

// The mark a pupil's task shows: the teacher's, when given to the answer it stands
// beside, or else the proposed one. confirmed tells which.
Mark shownMark(const PupilRow &row, int task, const MarkBook *marks, bool *confirmed = nullptr);

// A tooltip that shows text as it stands, line breaks kept, whatever tags it holds:
// text Qt::mightBeRichText would take for markup is escaped.
QString plainToolTip(const QString &text);

// What a cell shows of an answer: its first line that is not blank, cut short with "…".
QString answerStart(const QString &text);

}  // namespace lesson_answers
