#include "toolkit/files.h"

#include "toolkit/cp1251.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace toolkit {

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
    return toCp1251(text);
}

}  // namespace

WriteResult writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {false, reason};
    }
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

}  // namespace toolkit
