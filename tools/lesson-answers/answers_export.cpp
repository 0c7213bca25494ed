#include "answers_export.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>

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

// Whether writing path would write into the folder. A link is judged by where it
// leads, as the write replaces the file it points to.
bool insideFolder(const QString &path, const QString &folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QFileInfo file(path);
    QString written = file.canonicalFilePath();  // an existing file, through every link
    if (written.isEmpty())
        written = file.isSymLink() ? file.symLinkTarget() : file.absoluteFilePath();
    const QString at = QFileInfo(QFileInfo(written).absolutePath()).canonicalFilePath();
    if (canonicalFolder.isEmpty() || at.isEmpty())
        return false;
    return at == canonicalFolder || at.startsWith(canonicalFolder + QLatin1Char('/'));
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

    void addPupil(const PupilRow &row, const LessonMaterial &material, bool first)
    {
        QTextBlockFormat block;
        if (!first)
            block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        if (first)
            cursor_.setBlockFormat(block);
        else
            cursor_.insertBlock(block);
        cursor_.insertText(row.name(), heading_);
        if (row.written.isValid())
            line(QStringLiteral("Записан: ") + formatTime(row.written), quiet_);
        for (const QString &note : row.notes)
            line(note, quiet_);
        for (int task = 1; task <= material.taskCount(); ++task) {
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
    QStringList heading{QStringLiteral("Ученик"), QStringLiteral("Записан"), QStringLiteral("Бележки")};
    for (int task = 1; task <= answers.taskCount; ++task)
        heading << QStringLiteral("Задача %1").arg(task);
    QByteArray bytes = "\xEF\xBB\xBF" + csvRow(heading);
    for (const PupilRow &row : answers.rows) {
        QStringList fields{row.name(), formatTime(row.written), row.notes.join(QLatin1Char('\n'))};
        for (int task = 1; task <= answers.taskCount; ++task) {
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
        pages.addPupil(answers.rows[r], material, r == 0);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Отговори на класа – ") + QDir(answers.folder).dirName());
        writer.setCreator(QStringLiteral("lesson-answers"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        document.print(&writer);
    }
    return buffer.data();
}

platform::WriteResult exportAnswers(const ClassAnswers &answers, const LessonMaterial &material, const QString &path)
{
    if (insideFolder(path, answers.folder))
        return {false, QStringLiteral("в папката на класа не се записва нищо; изберете друго място")};
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("csv"))
        return platform::writeFileBytes(path, csvBytes(answers));
    if (suffix == QLatin1String("pdf"))
        return platform::writeFileBytes(path, pdfBytes(answers, material));
    return {false, QStringLiteral("името на файла трябва да завършва на .csv или .pdf")};
}

}  // namespace lesson_answers
