#pragma once

#include "class_folder.h"

#include <QAbstractTableModel>

namespace lesson_answers {

// The class's answers as a table: a row per pupil's run, the pupil's name, the
// folder's owner, when the answers were written and the notes, then a column per
// task offered. A cell shows the start of the answer; its tooltip names the file
// and its time. Tooltips are escaped: Qt would take a name like "<img …>" as markup.
class AnswersModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { kPupilColumn, kOwnerColumn, kWrittenColumn, kNotesColumn, kFirstTaskColumn };

    explicit AnswersModel(QObject *parent = nullptr);

    void setAnswers(ClassAnswers answers);
    const ClassAnswers &answers() const { return answers_; }

    // The task a column shows; 0 for the columns before the tasks.
    static int taskOf(int column) { return column >= kFirstTaskColumn ? column - kFirstTaskColumn + 1 : 0; }
    static int columnOf(int task) { return task + kFirstTaskColumn - 1; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    ClassAnswers answers_;
};

// A tooltip that shows text as it stands, line breaks kept, whatever tags it holds:
// text Qt::mightBeRichText would take for markup is escaped.
QString plainToolTip(const QString &text);

// What a cell shows of an answer: its first line that is not blank, cut short with "…".
QString answerStart(const QString &text);

}  // namespace lesson_answers
