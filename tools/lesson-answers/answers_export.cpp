#include "answers_export.h"

#include "answers_model.h"
#include "class_scores.h"
#include "shown_names.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace lesson_answers {
namespace {

// A field in quotes, its quotes doubled. A field that starts like a formula gets
// an apostrophe first: a spreadsheet would otherwise run a pupil's "=..." as one.
QByteArray csvField(QString text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        text.prepend(QLatin1Char('\''));
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return '"' + text.toUtf8() + '"';
}

QByteArray csvRow(const QStringList &fields)
{
    QByteArray row;
    for (const QString &field : fields)
        row += (row.isEmpty() ? "" : ",") + csvField(field);
    return row + "\r\n";
}

// The real folder a path's parent is, every link and ".." resolved as the system
// would; empty when it does not exist.
QString realParent(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QByteArray parent = QFile::encodeName(slash <= 0 ? path.left(1) : path.left(slash));
    char resolved[PATH_MAX];
    return ::realpath(parent.constData(), resolved) != nullptr ? QFile::decodeName(resolved) : QString();
}

enum class Landing { Outside, Inside, TooManyLinks };

// Where writing path could land. The path itself and every link of a chain of links
// from it are each a place the write may replace (or, for a write that replaces a link
// itself, put its temporary file beside), so none of them may be in the folder. The
// chain's end, which is written in the link's stead, is left in end.
Landing landing(const QString &path, const QString &folder, QString &end)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (canonicalFolder.isEmpty())
        return Landing::Outside;
    QString hop = QFileInfo(path).absoluteFilePath();
    end = hop;
    // As many links as the system itself follows before it gives up (ELOOP).
    for (int links = 0; links <= 40; ++links) {
        const QString at = realParent(hop);
        if (at.isEmpty())
            return Landing::Outside;  // no such folder: nothing can be written there
        if (at == canonicalFolder || at.startsWith(canonicalFolder + QLatin1Char('/')))
            return Landing::Inside;
        const QByteArray name = QFile::encodeName(hop);
        char target[PATH_MAX];
        const ssize_t length = ::readlink(name.constData(), target, sizeof target);
        if (length <= 0) {
            end = hop;  // no link: the chain ends here
            return Landing::Outside;
        }
        const QString next = QFile::decodeName(QByteArray(target, static_cast<qsizetype>(length)));
        // A relative link is taken from the folder it is in, as the system takes it.
        hop = next.startsWith(QLatin1Char('/')) ? next : at + QLatin1Char('/') + next;
    }
    return Landing::TooManyLinks;
}

// What a report says about one pupil's task: the option read, the mark shown and whose it is.
struct TaskLine {
    const Answer *answer = nullptr;
    int option = 0;
    Mark mark = Mark::None;
    bool confirmed = false;
    QString comment;
};

TaskLine taskLine(const PupilRow &row, int task, const MarkBook *marks)
{
    TaskLine line;
    line.answer = row.answer(task);
    line.mark = shownMark(row, task, marks, &line.confirmed);
    line.option = row.proposal(task).option;
    if (const TeacherMark *given = marks != nullptr ? marks->find(row.pupil, task) : nullptr)
        line.comment = given->comment;
    return line;
}

QString whoseMark(const TaskLine &line)
{
    if (line.answer == nullptr)
        return {};
    return line.confirmed ? QStringLiteral("учител") : QStringLiteral("предложена");
}

QString taskNumbers(const std::vector<int> &tasks)
{
    QStringList numbers;
    for (const int task : tasks)
        numbers << QString::number(task);
    return numbers.join(QStringLiteral(", "));
}

QString coveredTasks(const ClassAnswers &answers)
{
    return answers.shownTasksSource.isEmpty() ? QStringLiteral("всички %1 задачи на урока").arg(answers.tasks().size())
                                              : answers.shownTasksSource;
}

int rightOptionOf(const LessonMaterial &material, int task)
{
    return task >= 1 && task <= material.taskCount() ? material.task(task).rightOption : 0;
}

QString classFolderName(const ClassAnswers &answers) { return visibleName(QDir::toNativeSeparators(answers.folder)); }

class PdfDocument {
public:
    explicit PdfDocument(QTextDocument &document) : cursor_(&document)
    {
        title_.setFontPointSize(15);
        title_.setFontWeight(QFont::Bold);
        heading_.setFontPointSize(12);
        heading_.setFontWeight(QFont::Bold);
        bold_.setFontWeight(QFont::Bold);
        quiet_.setForeground(QColor(0x55, 0x55, 0x55));
        quiet_.setFontPointSize(9);
    }

    // The first page: the class as a whole. Nothing else goes on it, so it can be filed alone.
    void addSummary(const Report &report)
    {
        const ClassAnswers &answers = report.answers;
        const std::vector<int> tasks = answers.tasks();
        cursor_.insertText(QStringLiteral("Отговори на класа"), title_);
        line(QStringLiteral("Папка на класа: ") + classFolderName(answers), plain_);
        line(QStringLiteral("Задачи: ") + coveredTasks(answers) + QStringLiteral(" (") + taskNumbers(tasks) +
                 QStringLiteral(")"),
             plain_);
        line(QStringLiteral("Направен: ") + formatTime(report.made), plain_);
        line(QStringLiteral("Оценките са на учителя, а където още няма такава – предложените (отбелязани „предл.“)."),
             quiet_);
        line(hardestTasksLine(answers, report.marks), bold_);

        // Pupils on the left and tasks on the right, so a class of thirty fits the page.
        cursor_.insertBlock(spaced());
        QTextTableFormat sides;
        sides.setBorder(0);
        sides.setCellPadding(0);
        sides.setCellSpacing(12);
        sides.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        sides.setColumnWidthConstraints(
            {QTextLength(QTextLength::PercentageLength, 62), QTextLength(QTextLength::PercentageLength, 38)});
        QTextTable *both = cursor_.insertTable(1, 2, sides);
        cursor_ = both->cellAt(0, 0).firstCursorPosition();
        QTextTable *pupils = grid(static_cast<int>(answers.rows.size()) + 1, 3);
        cell(pupils, 0, 0, QStringLiteral("Ученик"), bold_);
        cell(pupils, 0, 1, QStringLiteral("Верни"), bold_);
        cell(pupils, 0, 2, QStringLiteral("Непотвърдени"), bold_);
        for (std::size_t r = 0; r < answers.rows.size(); ++r) {
            const PupilScore score = pupilScore(answers.rows[r], tasks, report.marks);
            const int at = static_cast<int>(r) + 1;
            cell(pupils, at, 0, answers.rows[r].name(), plain_);
            cell(pupils, at, 1, QStringLiteral("%1 от %2").arg(score.right).arg(score.offered), plain_);
            cell(pupils, at, 2, QString::number(score.proposed), plain_);
        }
        cursor_ = both->cellAt(0, 1).firstCursorPosition();
        QTextTable *shares = grid(static_cast<int>(tasks.size()) + 1, 3);
        cell(shares, 0, 0, QStringLiteral("Задача"), bold_);
        cell(shares, 0, 1, QStringLiteral("Верни"), bold_);
        cell(shares, 0, 2, QStringLiteral("Дял"), bold_);
        for (std::size_t t = 0; t < tasks.size(); ++t) {
            const TaskShare share = taskShare(answers, tasks[t], report.marks);
            const int at = static_cast<int>(t) + 1;
            cell(shares, at, 0, QString::number(share.task), plain_);
            cell(shares, at, 1, QStringLiteral("%1 от %2").arg(share.right).arg(share.pupils), plain_);
            cell(shares, at, 2, QStringLiteral("%1 %").arg(share.percent()), plain_);
        }
        cursor_.movePosition(QTextCursor::End);
    }

    // A pupil's section follows the one before on the same page; the first starts a page after the summary.
    void addPupil(const PupilRow &row, const Report &report, bool first)
    {
        const std::vector<int> tasks = report.answers.tasks();
        QTextBlockFormat block = spaced();
        block.setTopMargin(first ? 0 : 14);
        if (first)
            block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor_.insertBlock(block);
        // insertText takes text as it stands: a name or an answer is never markup here.
        const PupilScore score = pupilScore(row, tasks, report.marks);
        cursor_.insertText(row.name(), heading_);
        cursor_.insertText(QStringLiteral(" – %1 верни от %2").arg(score.right).arg(score.offered), heading_);
        QStringList about;
        if (!row.owner.isEmpty())
            about << QStringLiteral("собственик на папката: ") + visibleName(row.owner);
        if (row.written.isValid())
            about << QStringLiteral("записан: ") + formatTime(row.written);
        if (!about.isEmpty())
            line(about.join(QStringLiteral("; ")), quiet_);
        for (const QString &note : row.notes)
            line(note, quiet_);
        std::vector<int> unanswered;
        for (const int task : tasks) {
            const TaskLine shown = taskLine(row, task, report.marks);
            if (shown.answer == nullptr) {
                unanswered.push_back(task);
                continue;
            }
            cursor_.insertBlock(spaced());
            cursor_.insertText(QStringLiteral("Задача %1: ").arg(task), bold_);
            QString mark = markName(shown.mark) + (shown.confirmed ? QString() : QStringLiteral(" (предл.)"));
            if (shown.option > 0)
                mark = QStringLiteral("избран %1, ").arg(shown.option) + mark;
            if (const int right = rightOptionOf(report.material, task))
                mark += QStringLiteral("; верен %1").arg(right);
            cursor_.insertText(mark, bold_);
            cursor_.insertText(QStringLiteral("   ") + answerSource(*shown.answer), quiet_);
            for (const QString &text : shown.answer->text.split(QLatin1Char('\n')))
                line(text, plain_);
            if (!shown.comment.isEmpty())
                line(QStringLiteral("Бележка: ") + shown.comment, quiet_);
        }
        if (!unanswered.empty())
            line(QStringLiteral("Без отговор: задачи ") + taskNumbers(unanswered) + QLatin1Char('.'), quiet_);
    }

private:
    static QTextBlockFormat spaced()
    {
        QTextBlockFormat format;
        format.setTopMargin(6);
        return format;
    }
    // A fresh block format each time: a new block would take the page break of the one before.
    void line(const QString &text, const QTextCharFormat &format)
    {
        cursor_.insertBlock(QTextBlockFormat());
        cursor_.insertText(text, format);
    }
    QTextTable *grid(int rows, int columns)
    {
        QTextTableFormat format;
        format.setBorder(0.5);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        format.setCellPadding(2);
        format.setCellSpacing(0);
        format.setHeaderRowCount(1);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        return cursor_.insertTable(rows, columns, format);
    }
    static void cell(QTextTable *table, int row, int column, const QString &text, const QTextCharFormat &format)
    {
        table->cellAt(row, column).firstCursorPosition().insertText(text, format);
    }

    QTextCursor cursor_;
    QTextCharFormat title_;
    QTextCharFormat heading_;
    QTextCharFormat bold_;
    QTextCharFormat plain_;
    QTextCharFormat quiet_;
};

}  // namespace

QByteArray csvBytes(const Report &report)
{
    const ClassAnswers &answers = report.answers;
    const std::vector<int> tasks = answers.tasks();
    QByteArray bytes = "\xEF\xBB\xBF";
    bytes += csvRow({QStringLiteral("Отговори на класа"), classFolderName(answers)});
    bytes += csvRow({QStringLiteral("Задачи"), coveredTasks(answers)});
    bytes += csvRow({QStringLiteral("Номера на задачите"), taskNumbers(tasks)});
    bytes += csvRow({QStringLiteral("Направен"), formatTime(report.made)});
    bytes += csvRow(
        {QStringLiteral("Оценка"),
         QStringLiteral("на учителя, а където още няма такава – предложената; колоната „чия оценка“ казва коя е")});
    bytes += "\r\n";

    QStringList heading{QStringLiteral("Ученик"), QStringLiteral("Собственик"), QStringLiteral("Записан"),
                        QStringLiteral("Бележки")};
    for (const int task : tasks) {
        for (const char *what : {"избран отговор", "оценка", "чия оценка", "отговор", "бележка на учителя"})
            heading << QStringLiteral("Задача %1: %2").arg(task).arg(QString::fromUtf8(what));
    }
    heading << QStringLiteral("Верни") << QStringLiteral("От задачи");
    bytes += csvRow(heading);
    for (const PupilRow &row : answers.rows) {
        QStringList fields{row.name(), visibleName(row.owner), formatTime(row.written),
                           row.notes.join(QLatin1Char('\n'))};
        for (const int task : tasks) {
            const TaskLine shown = taskLine(row, task, report.marks);
            fields << (shown.option > 0 ? QString::number(shown.option) : QString()) << markName(shown.mark)
                   << whoseMark(shown) << (shown.answer != nullptr ? shown.answer->text : QString()) << shown.comment;
        }
        const PupilScore score = pupilScore(row, tasks, report.marks);
        fields << QString::number(score.right) << QString::number(score.offered);
        bytes += csvRow(fields);
    }
    bytes += "\r\n";

    bytes += csvRow({QStringLiteral("Задача"), QStringLiteral("Верен отговор"), QStringLiteral("Верни"),
                     QStringLiteral("Ученици"), QStringLiteral("Дял верни (%)"), QStringLiteral("Отговорили"),
                     QStringLiteral("По предложена оценка")});
    for (const int task : tasks) {
        const TaskShare share = taskShare(answers, task, report.marks);
        const int right = rightOptionOf(report.material, task);
        bytes += csvRow({QString::number(task), right > 0 ? QString::number(right) : QString(),
                         QString::number(share.right), QString::number(share.pupils), QString::number(share.percent()),
                         QString::number(share.answered), QString::number(share.proposed)});
    }
    return bytes;
}

QByteArray pdfBytes(const Report &report)
{
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    PdfDocument pages(document);
    pages.addSummary(report);
    for (std::size_t r = 0; r < report.answers.rows.size(); ++r)
        pages.addPupil(report.answers.rows[r], report, r == 0);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Отговори на класа – ") + visibleName(QDir(report.answers.folder).dirName()));
        writer.setCreator(QStringLiteral("lesson-answers"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        document.print(&writer);
    }
    return buffer.data();
}

platform::WriteResult exportAnswers(const Report &report, const QString &path)
{
    // The teacher may save through a link of their own (a desktop folder, say): the file
    // is written where the chain ends, never through the link itself.
    QString end;
    switch (landing(path, report.answers.folder, end)) {
    case Landing::Inside:
        return {false, QStringLiteral("в папката на класа не се записва нищо; изберете друго място")};
    case Landing::TooManyLinks:
        return {false, QStringLiteral("пътят минава през твърде много връзки; изберете друго място")};
    case Landing::Outside:
        break;
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("csv"))
        return platform::writeFileBytes(end, csvBytes(report));
    if (suffix == QLatin1String("pdf"))
        return platform::writeFileBytes(end, pdfBytes(report));
    return {false, QStringLiteral("името на файла трябва да завършва на .csv или .pdf")};
}

}  // namespace lesson_answers
