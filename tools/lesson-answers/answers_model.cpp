#include "answers_model.h"

#include "shown_names.h"

#include <QTextDocument>
#include <algorithm>

namespace lesson_answers {
namespace {

constexpr qsizetype kStartLength = 24;

}  // namespace

QString answerStart(const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    const auto first = std::find_if(lines.begin(), lines.end(), [](const QString &l) { return !l.trimmed().isEmpty(); });
    if (first == lines.end())
        return {};
    const QString line = first->trimmed();
    const bool more = line.size() > kStartLength || std::any_of(first + 1, lines.end(), [](const QString &l) {
                          return !l.trimmed().isEmpty();
                      });
    return more ? line.left(kStartLength).trimmed() + QStringLiteral("…") : line;
}

QString plainToolTip(const QString &text)
{
    // Text Qt would not take for markup is shown as it is; anything else is escaped.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

AnswersModel::AnswersModel(QObject *parent) : QAbstractTableModel(parent) {}

void AnswersModel::setAnswers(ClassAnswers answers)
{
    beginResetModel();
    answers_ = std::move(answers);
    endResetModel();
}

int AnswersModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(answers_.rows.size());
}

int AnswersModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kFirstTaskColumn + answers_.taskCount;
}

QVariant AnswersModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const PupilRow &row = answers_.rows[static_cast<std::size_t>(index.row())];
    const bool tip = role == Qt::ToolTipRole;
    switch (index.column()) {
    case kPupilColumn:
        return tip ? plainToolTip(row.name()) : row.name();
    case kOwnerColumn:
        return tip ? QVariant() : QVariant(visibleName(row.owner));
    case kWrittenColumn:
        return tip ? QVariant() : QVariant(formatTime(row.written));
    case kNotesColumn:
        return tip ? plainToolTip(row.notes.join(QStringLiteral("\n"))) : row.notes.join(QStringLiteral(" "));
    default:
        break;
    }
    const int task = taskOf(index.column());
    const Answer *answer = row.answer(task);
    if (answer == nullptr)
        return {};
    if (!tip)
        return answerStart(answer->text);
    const std::size_t others = row.answers[static_cast<std::size_t>(task - 1)].size() - 1;
    if (others == 0)
        return plainToolTip(answerSource(*answer));
    return plainToolTip(answerSource(*answer) + (others == 1 ? QStringLiteral(" (и още един запис)")
                                                             : QStringLiteral(" (и още %1 записа)").arg(others)));
}

QVariant AnswersModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QAbstractTableModel::headerData(section, orientation, role);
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
        return QStringLiteral("Задача %1").arg(taskOf(section));
    }
}

}  // namespace lesson_answers
