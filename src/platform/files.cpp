#include "platform/files.h"

#include "platform/cp1251.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>

namespace platform {

bool fileExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

qint64 fileLength(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : -1;
}

std::optional<std::vector<QByteArray>> readRecords(const QString &path, int recordSize)
{
    QFile file(path);
    if (recordSize <= 0 || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.size() % recordSize != 0)
        return std::nullopt;
    std::vector<QByteArray> records;
    for (qsizetype offset = 0; offset < bytes.size(); offset += recordSize)
        records.push_back(bytes.mid(offset, recordSize));
    return records;
}

namespace {

QByteArray withCrLf(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return toCp1251Readable(std::move(text));
}

}  // namespace

WriteResult writeFileBytes(const QString &path, const QByteArray &bytes)
{
    // Unbuffered, so a full disk, a quota or a file-size limit shows at the write that
    // meets it: a buffered QSaveFile meets it in commit(), which in Qt 6.4 still
    // renames the cut-short temporary file over the old one and returns true.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, file.errorString()};
    // The temporary file goes with `file` unless committed.
    const auto failed = [&file](const QString &reason) {
        file.cancelWriting();
        return WriteResult{false, reason};
    };
    // A write the system takes only in part reports no error; the next one says why.
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0)
            return failed(file.errorString());
        written += count;
    }
    // What the system holds, not what it said it took, decides before the rename.
    if (const qint64 held = file.size(); held != bytes.size())
        return failed(QStringLiteral("във временния файл са записани %1 от %2 байта").arg(held).arg(bytes.size()));
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}

WriteResult writeTextFile(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += withCrLf(line) + "\r\n";
    return writeFileBytes(path, bytes);
}

WriteResult writeText(const QString &path, const QString &text) { return writeFileBytes(path, withCrLf(text)); }

}  // namespace platform
