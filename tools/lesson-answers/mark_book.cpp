/*
 * Keeps the teacher's marks for one class folder in a JSON file outside it. open finds the file
 * from the folder's canonical path, refuses a store inside the class folder or a path that is no
 * regular file, and loads the entries. Any problem it finds makes set refuse to write, so a
 * damaged or misplaced book is never overwritten. set writes the whole book anew and takes the
 * change in only when the write succeeds.
 */
#include "mark_book.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace lesson_answers {
namespace {

// A book of 30 pupils × 33 marks with comments is far below this.
constexpr qint64 kBookReadLimit = qint64{8} << 20;

// The teacher's marks are for the teacher alone.
constexpr mode_t kBookMode = 0600;

// The added '/' keeps "/a/bc" from counting as inside "/a/b".
bool inside(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

}  // namespace

QString answerDigest(const QString &text)
{
    // The first 16 hex digits of SHA-256 over the UTF-8 text, that is 64 bits.
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

QString defaultMarkStore()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/marks");
}

MarkBook MarkBook::open(const QString &store, const QString &classFolder)
{
    MarkBook book;
    // Empty when the class folder does not exist; the book then stays closed and isOpen is false.
    book.classFolder_ = QFileInfo(classFolder).canonicalFilePath();
    if (book.classFolder_.isEmpty() || store.isEmpty())
        return book;
    // One file per class folder: the first 32 hex digits of the path's SHA-256 name it, so the
    // same folder reached by another path finds the same book.
    const QByteArray key = QCryptographicHash::hash(book.classFolder_.toUtf8(), QCryptographicHash::Sha256).toHex();
    book.path_ = QDir(store).absoluteFilePath(QString::fromLatin1(key.left(32)) + QStringLiteral(".json"));

    // The store may not exist yet: the nearest folder that does tells where it would land.
    QString existing = QFileInfo(store).absoluteFilePath();
    // Walks up from the store until a path exists, stopping at "/", so that its real path can be
    // compared.
    while (!QFileInfo::exists(existing) && existing != QStringLiteral("/"))
        existing = QFileInfo(existing).absolutePath();
    if (inside(QFileInfo(existing).canonicalFilePath(), book.classFolder_)) {
        book.problem_ = QStringLiteral("папката с оценките „%1“ е в папката на класа, а там не се записва нищо")
                            .arg(QDir::toNativeSeparators(store));
        return book;
    }
    const QFileInfo info(book.path_);
    // A link is refused even when it points to a regular file.
    if (info.isSymLink() || (info.exists() && !info.isFile())) {
        book.problem_ = QStringLiteral("„%1“ не е обикновен файл").arg(QDir::toNativeSeparators(book.path_));
        return book;
    }
    QFile file(book.path_);
    // No book yet: it opens empty with no problem, and the first set creates it.
    if (!file.exists())
        return book;
    if (!file.open(QIODevice::ReadOnly)) {
        book.problem_ = QStringLiteral("„%1“ не може да се прочете: %2")
                            .arg(QDir::toNativeSeparators(book.path_), file.errorString());
        return book;
    }
    // One byte past the limit is read, so an oversized file shows as longer than the limit.
    const QByteArray bytes = file.read(kBookReadLimit + 1);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (bytes.size() > kBookReadLimit || !document.isObject()) {
        book.problem_ = QStringLiteral("„%1“ е повреден; оценките не се записват, за да не се загуби нищо от него. "
                                       "Преместете го, за да започнете отначало")
                            .arg(QDir::toNativeSeparators(book.path_));
        return book;
    }
    const QJsonObject pupils = document.object().value(QStringLiteral("pupils")).toObject();
    for (auto pupil = pupils.begin(); pupil != pupils.end(); ++pupil) {
        const QJsonObject tasks = pupil.value().toObject();
        for (auto task = tasks.begin(); task != tasks.end(); ++task) {
            bool number = false;
            const int n = task.key().toInt(&number);
            const QJsonObject entry = task.value().toObject();
            // A task key that is not a number of 1 or more is skipped, as is an entry that is not
            // an object.
            if (!number || n < 1)
                continue;
            TeacherMark mark;
            mark.mark = markFromKey(entry.value(QStringLiteral("mark")).toString());
            mark.comment = entry.value(QStringLiteral("comment")).toString();
            mark.answer = entry.value(QStringLiteral("answer")).toString();
            // An entry with neither a mark nor a comment is dropped, even when it holds an answer
            // digest.
            if (mark.mark || !mark.comment.isEmpty())
                book.marks_[{pupil.key(), n}] = mark;
        }
    }
    return book;
}

const TeacherMark *MarkBook::find(const QString &pupil, int task) const
{
    const auto found = marks_.find({pupil, task});
    return found != marks_.end() ? &found->second : nullptr;
}

platform::WriteResult MarkBook::set(const QString &pupil, int task, const TeacherMark &mark)
{
    if (!problem_.isEmpty())
        return {false, problem_};
    if (!isOpen())
        return {false, QStringLiteral("няма отворена папка на клас")};
    // Changes go to a copy, so a failed write leaves marks_ as it was.
    auto marks = marks_;
    if (mark.mark || !mark.comment.isEmpty())
        marks[{pupil, task}] = mark;
    else
        marks.erase({pupil, task});

    QJsonObject pupils;
    for (const auto &[key, kept] : marks) {
        QJsonObject tasks = pupils.value(key.first).toObject();
        // The digest is always written; mark and comment only when there is one.
        QJsonObject entry{{QStringLiteral("answer"), kept.answer}};
        if (kept.mark)
            entry.insert(QStringLiteral("mark"), markKey(*kept.mark));
        if (!kept.comment.isEmpty())
            entry.insert(QStringLiteral("comment"), kept.comment);
        tasks.insert(QString::number(key.second), entry);
        pupils.insert(key.first, tasks);
    }
    const QJsonObject root{{QStringLiteral("classFolder"), classFolder_}, {QStringLiteral("pupils"), pupils}};
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()))
        return {false, QStringLiteral("папката „%1“ не може да бъде създадена").arg(QFileInfo(path_).absolutePath())};
    const platform::WriteResult written =
        platform::writeFileBytes(path_, QJsonDocument(root).toJson(QJsonDocument::Indented), kBookMode);
    if (written.ok)
        marks_ = std::move(marks);
    return written;
}

}  // namespace lesson_answers
