#include "answers_export.h"

#include "shown_names.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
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

class PdfDocument {
public:
    explicit PdfDocument(QTextDocument &document) : cursor_(&document)
    {
        heading_.setFontPointSize(15);
        heading_.setFontWeight(QFont::Bold);
        task_.setFontWeight(QFont::Bold);
        quiet_.setForeground(QColor(0x55, 0x55, 0x55));
        quiet_.setFontPointSize(9);
    }

    void addPupil(const PupilRow &row, const LessonMaterial &material, const std::vector<int> &tasks, bool first)
    {
        QTextBlockFormat block;
        if (!first)
            block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        if (first)
            cursor_.setBlockFormat(block);
        else
            cursor_.insertBlock(block);
        // insertText takes text as it stands: a name or an answer is never markup here.
        cursor_.insertText(row.name(), heading_);
        if (!row.owner.isEmpty())
            line(QStringLiteral("Собственик на папката: ") + visibleName(row.owner), quiet_);
        if (row.written.isValid())
            line(QStringLiteral("Записан: ") + formatTime(row.written), quiet_);
        for (const QString &note : row.notes)
            line(note, quiet_);
        for (const int task : tasks) {
            const Answer *answer = row.answer(task);
            if (answer == nullptr)
                continue;
            cursor_.insertBlock(spaced());
            cursor_.insertText(QStringLiteral("Задача %1").arg(task), task_);
            if (const int right = material.task(task).rightOption)
                cursor_.insertText(QStringLiteral(" (верен отговор: %1)").arg(right), plain_);
            for (const QString &text : answer->text.split(QLatin1Char('\n')))
                line(text, plain_);
            line(answerSource(*answer), quiet_);
        }
    }

private:
    static QTextBlockFormat spaced()
    {
        QTextBlockFormat format;
        format.setTopMargin(8);
        return format;
    }
    // A fresh block format each time: a new block would take the page break of the one before.
    void line(const QString &text, const QTextCharFormat &format)
    {
        cursor_.insertBlock(QTextBlockFormat());
        cursor_.insertText(text, format);
    }

    QTextCursor cursor_;
    QTextCharFormat heading_;
    QTextCharFormat task_;
    QTextCharFormat plain_;
    QTextCharFormat quiet_;
};

}  // namespace

QByteArray csvBytes(const ClassAnswers &answers)
{
    QStringList heading{QStringLiteral("Ученик"), QStringLiteral("Собственик"), QStringLiteral("Записан"),
                        QStringLiteral("Бележки")};
    const std::vector<int> tasks = answers.tasks();
    for (const int task : tasks)
        heading << QStringLiteral("Задача %1").arg(task);
    QByteArray bytes = "\xEF\xBB\xBF" + csvRow(heading);
    for (const PupilRow &row : answers.rows) {
        QStringList fields{row.name(), visibleName(row.owner), formatTime(row.written), row.notes.join(QLatin1Char('\n'))};
        for (const int task : tasks) {
            const Answer *answer = row.answer(task);
            fields << (answer != nullptr ? answer->text : QString());
        }
        bytes += csvRow(fields);
    }
    return bytes;
}

QByteArray pdfBytes(const ClassAnswers &answers, const LessonMaterial &material)
{
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Arial"), 11));
    PdfDocument pages(document);
    for (std::size_t r = 0; r < answers.rows.size(); ++r)
        pages.addPupil(answers.rows[r], material, answers.tasks(), r == 0);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Отговори на класа – ") + visibleName(QDir(answers.folder).dirName()));
        writer.setCreator(QStringLiteral("lesson-answers"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        document.print(&writer);
    }
    return buffer.data();
}

platform::WriteResult exportAnswers(const ClassAnswers &answers, const LessonMaterial &material, const QString &path)
{
    // The teacher may save through a link of their own (a desktop folder, say): the file
    // is written where the chain ends, never through the link itself.
    QString end;
    switch (landing(path, answers.folder, end)) {
    case Landing::Inside:
        return {false, QStringLiteral("в папката на класа не се записва нищо; изберете друго място")};
    case Landing::TooManyLinks:
        return {false, QStringLiteral("пътят минава през твърде много връзки; изберете друго място")};
    case Landing::Outside:
        break;
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("csv"))
        return platform::writeFileBytes(end, csvBytes(answers));
    if (suffix == QLatin1String("pdf"))
        return platform::writeFileBytes(end, pdfBytes(answers, material));
    return {false, QStringLiteral("името на файла трябва да завършва на .csv или .pdf")};
}

}  // namespace lesson_answers
