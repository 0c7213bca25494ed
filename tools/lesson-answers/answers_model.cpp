/*
 * Presents the class's answers as a flat Qt table with a row per pupil, four info columns, a
 * column per shown task and a final score column. setAnswers resets the model and caches the task
 * list and each row's "Записан" text; updateAnswers swaps rows in place and signals only the
 * changed ones; setNow and the mark setters then signal just the cells whose text can move. data
 * picks what a cell says by its column, and task cells get their mark through shownMark.
 * Accessible roles are answered by accessibleData, which builds on data and headerData.
 */
#include "answers_model.h"

#include "class_scores.h"
#include "shown_names.h"

#include <QTextDocument>
#include <algorithm>

namespace lesson_answers {
namespace {

// How many characters of an answer's first line a cell keeps before the ellipsis.
constexpr qsizetype kStartLength = 24;

}  // namespace

// A blank or empty text gives an empty string. A first line of 30 characters keeps its first 24
// plus "…". A short first line followed by any other non-blank line also gets "…", so a cell never
// hides that more follows.
QString answerStart(const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    const auto first =
        std::find_if(lines.begin(), lines.end(), [](const QString &l) { return !l.trimmed().isEmpty(); });
    if (first == lines.end())
        return {};
    const QString line = first->trimmed();
    // The search for more lines starts after the first non-blank line, so blank lines before it do
    // not count.
    const bool more = line.size() > kStartLength ||
                      std::any_of(first + 1, lines.end(), [](const QString &l) { return !l.trimmed().isEmpty(); });
    return more ? line.left(kStartLength).trimmed() + QStringLiteral("…") : line;
}

QString plainToolTip(const QString &text)
{
    // Text Qt would not take for markup is shown as it is; anything else is escaped.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

// With no mark book, or no entry for this pupil and task, the proposal is always shown. confirmed
// is written whenever it is non-null, false included.
Mark shownMark(const PupilRow &row, int task, const MarkBook *marks, bool *confirmed)
{
    const Answer *answer = row.answer(task);
    const TeacherMark *given = marks != nullptr ? marks->find(row.pupil, task) : nullptr;
    // A mark given to an earlier answer does not pass to a changed one.
    const bool teachers =
        given != nullptr && given->mark && given->answer == (answer != nullptr ? row.digest(task) : QString());
    if (confirmed != nullptr)
        *confirmed = teachers;
    return teachers ? *given->mark : row.proposal(task).mark;
}

AnswersModel::AnswersModel(QObject *parent) : QAbstractTableModel(parent) {}

void AnswersModel::setAnswers(ClassAnswers answers)
{
    // The reset bracket makes views drop their indexes, so tasks_ and states_ may change size
    // freely in between.
    beginResetModel();
    answers_ = std::move(answers);
    tasks_ = answers_.tasks();
    // The views draw every row after a reset; the states are what they will show.
    states_.clear();
    for (const PupilRow &row : answers_.rows)
        states_.push_back(pupilState(row, now_));
    endResetModel();
}

namespace {

// Whether a row read again shows the same: the same answers by text and time, notes, lock and times.
bool sameRow(const PupilRow &a, const PupilRow &b)
{
    // The pupil itself is not compared; updateAnswers checks that separately. Of an answer, only
    // its text and time are compared, so other changes to an answer do not cause a redraw.
    if (a.written != b.written || a.lockTouched != b.lockTouched || a.lockSince != b.lockSince || a.notes != b.notes ||
        a.owner != b.owner || a.answers.size() != b.answers.size())
        return false;
    for (std::size_t t = 0; t < a.answers.size(); ++t) {
        if (a.answers[t].size() != b.answers[t].size())
            return false;
        for (std::size_t k = 0; k < a.answers[t].size(); ++k) {
            if (a.answers[t][k].text != b.answers[t][k].text || a.answers[t][k].written != b.answers[t][k].written)
                return false;
        }
    }
    return true;
}

}  // namespace

bool AnswersModel::updateAnswers(ClassAnswers answers)
{
    const auto samePupils = [&] {
        if (answers.rows.size() != answers_.rows.size())
            return false;
        for (std::size_t r = 0; r < answers.rows.size(); ++r) {
            if (answers.rows[r].pupil != answers_.rows[r].pupil)
                return false;
        }
        return true;
    };
    // A different task list changes the columns, and a different pupil order changes what each row
    // means. Either case needs a full reset and returns false.
    if (answers.tasks() != tasks_ || !samePupils()) {
        setAnswers(std::move(answers));
        return false;
    }
    // Only the rows that changed are drawn again: a class of thirty repainted whole at
    // every tick would cost more than reading what changed.
    std::vector<int> changed;
    for (std::size_t r = 0; r < answers.rows.size(); ++r) {
        if (!sameRow(answers.rows[r], answers_.rows[r]))
            changed.push_back(static_cast<int>(r));
    }
    // The rows are stored before the signals go out, so the views read the new data when they
    // repaint.
    answers_ = std::move(answers);
    for (const int row : changed)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    // A task's share in its header's tooltip counts every pupil.
    if (!changed.empty())
        emit headerDataChanged(Qt::Horizontal, kFirstTaskColumn, columnCount() - 1);
    return true;
}

void AnswersModel::setNow(const QDateTime &now)
{
    now_ = now;
    // Only a row whose state reads otherwise now is drawn again.
    states_.resize(answers_.rows.size());
    for (std::size_t r = 0; r < answers_.rows.size(); ++r) {
        QString state = pupilState(answers_.rows[r], now_);
        if (state != states_[r]) {
            states_[r] = std::move(state);
            // Only the "Записан" cell depends on the time, so the rest of the row is left alone.
            const QModelIndex cell = index(static_cast<int>(r), kWrittenColumn);
            emit dataChanged(cell, cell);
        }
    }
}

QString pupilState(const PupilRow &row, const QDateTime &now)
{
    if (workingNow(row, now)) {
        // The lock time is shown only when it is known, for example "работи сега (от 09:15)".
        return row.lockSince.isValid()
                   ? QStringLiteral("работи сега (от %1)").arg(row.lockSince.toString(QStringLiteral("HH:mm")))
                   : QStringLiteral("работи сега");
    }
    // A folder that could not be read, or a link, has no tasks to have started.
    if (!row.answers.empty() && neverStarted(row))
        return QStringLiteral("не е започнал");
    // This is the fallback for a pupil who is neither working nor unstarted, and also for a row
    // with no tasks at all.
    return formatTime(row.written);
}

void AnswersModel::setMarks(const MarkBook *marks)
{
    marks_ = marks;
    // With no rows, index(-1, …) would be invalid, so only the header signal is sent.
    if (rowCount() > 0)
        emit dataChanged(index(0, kFirstTaskColumn), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, kFirstTaskColumn, columnCount() - 1);
}

void AnswersModel::markChanged(int row, int task)
{
    // A task that is not shown gives column -1, and nothing is signalled for it.
    if (const int column = columnOf(task); column >= 0 && row >= 0 && row < rowCount()) {
        emit dataChanged(index(row, column), index(row, column));
        // The pupil's score and the task's share count that mark too.
        emit dataChanged(index(row, scoreColumn()), index(row, scoreColumn()));
        emit headerDataChanged(Qt::Horizontal, column, column);
    }
}

int AnswersModel::taskOf(int column) const
{
    const auto at = static_cast<std::size_t>(column - kFirstTaskColumn);
    // The score column maps to 0 as well, because its offset equals tasks_.size().
    return column >= kFirstTaskColumn && at < tasks_.size() ? tasks_[at] : 0;
}

int AnswersModel::columnOf(int task) const
{
    const auto found = std::find(tasks_.begin(), tasks_.end(), task);
    // For four info columns, the task in tasks_[2] sits in column 6.
    return found != tasks_.end() ? kFirstTaskColumn + static_cast<int>(found - tasks_.begin()) : -1;
}

QString AnswersModel::notesOf(const PupilRow &row, const QString &separator) const
{
    QStringList notes = row.notes;
    // An answer to a task that has no column is said, never hidden.
    QStringList unshown;
    // Tasks are numbered from 1. For example, with tasks 1–3 shown and an answer to task 5, the
    // note ends "…: 5.".
    for (int task = 1; task <= static_cast<int>(row.answers.size()); ++task) {
        if (row.answer(task) != nullptr && columnOf(task) < 0)
            unshown << QString::number(task);
    }
    if (!unshown.isEmpty())
        notes
            << QStringLiteral("Има отговори и на задачи извън показаните: %1.").arg(unshown.join(QStringLiteral(", ")));
    return notes.join(separator);
}

int AnswersModel::rowCount(const QModelIndex &parent) const
{
    // The model is flat, so no item has children.
    return parent.isValid() ? 0 : static_cast<int>(answers_.rows.size());
}

// The column count is four info columns, one per task and the score column. Three tasks make 8
// columns.
int AnswersModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : scoreColumn() + 1; }

QVariant AnswersModel::data(const QModelIndex &index, int role) const
{
    // Accessible roles are checked first because the role filter below would reject them.
    if (index.isValid() && index.row() < rowCount() &&
        (role == Qt::AccessibleTextRole || role == Qt::AccessibleDescriptionRole))
        return accessibleData(index, role);
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != kMarkRole && role != kConfirmedRole))
        return {};
    const PupilRow &row = answers_.rows[static_cast<std::size_t>(index.row())];
    const bool tip = role == Qt::ToolTipRole;
    // Mark roles have meaning only for task and score columns. The score column then returns empty
    // in its own branch.
    if ((role == kMarkRole || role == kConfirmedRole) && index.column() < kFirstTaskColumn)
        return {};
    switch (index.column()) {
    case kPupilColumn:
        return tip ? plainToolTip(row.name()) : row.name();
    case kOwnerColumn:
        return tip ? QVariant() : QVariant(visibleName(row.owner));
    case kWrittenColumn:
        return tip ? QVariant() : QVariant(pupilState(row, now_));
    case kNotesColumn:
        return tip ? plainToolTip(notesOf(row, QStringLiteral("\n"))) : notesOf(row, QStringLiteral(" "));
    default:
        break;
    }
    if (index.column() == scoreColumn()) {
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
            return {};
        const PupilScore score = pupilScore(row, tasks_, marks_);
        // For example, "7 от 10". score.proposed counts how many of those were counted by an
        // unconfirmed proposal.
        if (!tip)
            return QStringLiteral("%1 от %2").arg(score.right).arg(score.offered);
        return score.proposed == 0
                   ? QStringLiteral("%1 верни от %2 задачи, всички по вашите оценки.")
                         .arg(score.right)
                         .arg(score.offered)
                   : QStringLiteral("%1 верни от %2 задачи; %3 от отговорите са броени по предложената оценка, "
                                    "още непотвърдена.")
                         .arg(score.right)
                         .arg(score.offered)
                         .arg(score.proposed);
    }
    const int task = taskOf(index.column());
    bool confirmed = false;
    const Mark mark = shownMark(row, task, marks_, &confirmed);
    // The Mark enum is passed as an int so a delegate can read it through QVariant.
    if (role == kMarkRole)
        return static_cast<int>(mark);
    if (role == kConfirmedRole)
        return confirmed;
    const Answer *answer = row.answer(task);
    const TeacherMark *given = marks_ != nullptr ? marks_->find(row.pupil, task) : nullptr;
    const QString comment = given != nullptr ? given->comment : QString();
    // A cell with no answer is blank, but a teacher's comment on it still shows in the tooltip.
    if (answer == nullptr)
        return tip && !comment.isEmpty() ? plainToolTip(QStringLiteral("Бележка: ") + comment) : QVariant();
    if (!tip) {
        const QString sign = markSign(mark);
        // A confirmed mark shows bare, for example "✓ Стрелката…". A proposed one is bracketed:
        // "(✓) Стрелката…".
        return (confirmed ? sign : QStringLiteral("(%1)").arg(sign)) + QLatin1Char(' ') + answerStart(answer->text);
    }
    const Proposal proposal = row.proposal(task);
    QStringList lines{
        confirmed ? QStringLiteral("Оценка на учителя: %1").arg(markName(mark))
        : proposal.option > 0
            ? QStringLiteral("Предложено: %1 (избран отговор %2)").arg(markName(mark)).arg(proposal.option)
            : QStringLiteral("Предложено: %1").arg(markName(mark))};
    if (!comment.isEmpty())
        lines << QStringLiteral("Бележка: ") + comment;
    // This counts the records beyond the one shown. Three records give " (и още 2 записа)".
    const std::size_t others = row.answers[static_cast<std::size_t>(task - 1)].size() - 1;
    lines << answerSource(*answer) + (others == 0   ? QString()
                                      : others == 1 ? QStringLiteral(" (и още един запис)")
                                                    : QStringLiteral(" (и още %1 записа)").arg(others));
    return plainToolTip(lines.join(QLatin1Char('\n')));
}

// A screen reader reading the table cell by cell hears whose cell and which task it
// is before what is in it; the description holds what the tooltip says, unescaped.
QVariant AnswersModel::accessibleData(const QModelIndex &index, int role) const
{
    const PupilRow &row = answers_.rows[static_cast<std::size_t>(index.row())];
    const QString shown = data(index, Qt::DisplayRole).toString();
    // For info and score columns, the pupil column already holds the name, so the other columns
    // prefix the name to identify the row.
    if (index.column() < kFirstTaskColumn || index.column() == scoreColumn()) {
        if (role == Qt::AccessibleDescriptionRole)
            return index.column() == scoreColumn() ? data(index, Qt::ToolTipRole) : QVariant();
        const QString header = headerData(index.column(), Qt::Horizontal).toString();
        return index.column() == kPupilColumn ? QStringLiteral("%1: %2").arg(header, shown)
                                              : QStringLiteral("%1, %2: %3").arg(row.name(), header, shown);
    }
    const int task = taskOf(index.column());
    if (role == Qt::AccessibleDescriptionRole) {
        QTextDocument tip;
        // The tooltip is HTML only when plainToolTip escaped it. Parsing it back gives the
        // original text with its tags as characters; any other tooltip is passed on as it is.
        tip.setHtml(data(index, Qt::ToolTipRole).toString());
        return Qt::mightBeRichText(data(index, Qt::ToolTipRole).toString()) ? tip.toPlainText()
                                                                            : data(index, Qt::ToolTipRole).toString();
    }
    const Answer *answer = row.answer(task);
    if (answer == nullptr)
        return QStringLiteral("%1, задача %2: няма отговор").arg(row.name()).arg(task);
    bool confirmed = false;
    const Mark mark = shownMark(row, task, marks_, &confirmed);
    return QStringLiteral("%1, задача %2: %3 %4; отговор: %5")
        .arg(row.name())
        .arg(task)
        .arg(confirmed ? QStringLiteral("оценка") : QStringLiteral("предложено"), markName(mark),
             answerStart(answer->text));
}

QVariant AnswersModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::AccessibleTextRole) {
        // The vertical header numbers pupils from 1, for example "Ученик 3: …".
        if (orientation == Qt::Vertical && section >= 0 && section < rowCount())
            return QStringLiteral("Ученик %1: %2")
                .arg(section + 1)
                .arg(answers_.rows[static_cast<std::size_t>(section)].name());
        if (orientation == Qt::Horizontal)
            return headerData(section, orientation, Qt::DisplayRole);
    }
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    // The score column is handled before the task test, because its section is also at or past
    // kFirstTaskColumn.
    if (section == scoreColumn()) {
        return role == Qt::DisplayRole
                   ? QStringLiteral("Верни")
                   : QStringLiteral("Верни отговори от показаните задачи: по вашата оценка, а където още няма – "
                                    "по предложената.");
    }
    if (role == Qt::ToolTipRole && section >= kFirstTaskColumn) {
        // The share is recomputed from all rows on every request, which is why updateAnswers and
        // markChanged signal header changes.
        const TaskShare share = taskShare(answers_, taskOf(section), marks_);
        const QString right = QStringLiteral("Задача %1: вярно при %2 от %3 ученици (%4 %)")
                                  .arg(share.task)
                                  .arg(share.right)
                                  .arg(share.pupils)
                                  .arg(share.percent());
        return share.proposed == 0
                   ? right + QStringLiteral(", всички по вашите оценки.")
                   : right + QStringLiteral("; %1 от отговорите са броени по предложената оценка.").arg(share.proposed);
    }
    if (role == Qt::ToolTipRole)
        return {};
    switch (section) {
    case kPupilColumn:
        return QStringLiteral("Ученик");
    case kOwnerColumn:
        return QStringLiteral("Собственик");
    case kWrittenColumn:
        return QStringLiteral("Записан");
    case kNotesColumn:
        return QStringLiteral("Бележки");
    default:
        // Any other section is a task column and is named by its task number, not its position.
        return QStringLiteral("Задача %1").arg(taskOf(section));
    }
}

}  // namespace lesson_answers
