#include "platform/files.h"

#include "platform/cp1251.h"
#include "platform/descriptor.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

const QString kLinkRefused =
    QStringLiteral("на мястото на файла има връзка (link) към друг файл, а урокът не чете и не пише през връзки");
const QString kNotRegular = QStringLiteral("на мястото на файла има нещо, което не е обикновен файл");

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

RenameStep &renameStep()
{
    static RenameStep step = [](const char *from, const char *to) { return ::rename(from, to); };
    return step;
}

// A name beside the target that nobody else has: ".QUARN_OTGOVORI.TXT.k3F9aZ".
QByteArray temporaryName(const QFileInfo &target)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(8, '0');
    for (char &c : suffix)
        c = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return QFile::encodeName(target.path() + QStringLiteral("/.") + target.fileName() + QLatin1Char('.')) + suffix;
}

QByteArray withCrLf(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return toCp1251Readable(std::move(text));
}

}  // namespace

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

std::optional<QByteArray> readRegularFile(const QString &path, QString *reason, qint64 maxBytes)
{
    const auto failed = [reason](const QString &why) -> std::optional<QByteArray> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    const QByteArray native = QFile::encodeName(path);
    struct stat named {};
    if (::lstat(native.constData(), &named) != 0)
        return failed(systemReason(errno));
    if (S_ISLNK(named.st_mode))
        return failed(kLinkRefused);
    if (!S_ISREG(named.st_mode))
        return failed(kNotRegular);
    // Without blocking: a FIFO put in the file's place between the two looks must not hang the lesson.
    Descriptor file(::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return failed(errno == ELOOP ? kLinkRefused : systemReason(errno));
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0)
        return failed(systemReason(errno));
    if (!S_ISREG(opened.st_mode) || opened.st_dev != named.st_dev || opened.st_ino != named.st_ino)
        return failed(kNotRegular);
    if (opened.st_size > maxBytes)
        return failed(QStringLiteral("файлът е по-дълъг от %1 байта").arg(maxBytes));
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return failed(systemReason(errno));
        if (count == 0)
            return bytes;
        if (bytes.size() + count > maxBytes)
            return failed(QStringLiteral("файлът е по-дълъг от %1 байта").arg(maxBytes));
        bytes.append(buffer, count);
    }
}

std::optional<std::vector<QByteArray>> readRecords(const QString &path, int recordSize)
{
    if (recordSize <= 0)
        return std::nullopt;
    const std::optional<QByteArray> bytes = readRegularFile(path);
    if (!bytes || bytes->size() % recordSize != 0)
        return std::nullopt;
    std::vector<QByteArray> records;
    for (qsizetype offset = 0; offset < bytes->size(); offset += recordSize)
        records.push_back(bytes->mid(offset, recordSize));
    return records;
}

WriteResult writeFileBytes(const QString &path, const QByteArray &bytes, mode_t mode)
{
    const QByteArray target = QFile::encodeName(path);
    // A link in the target's place is refused, not replaced silently: a pupil who finds
    // the work gone would not know why, and it may be a classmate's trap.
    struct stat existing {};
    if (::lstat(target.constData(), &existing) == 0) {
        if (S_ISLNK(existing.st_mode))
            return {false, kLinkRefused};
        if (S_ISDIR(existing.st_mode))
            return {false, systemReason(EISDIR)};
    } else if (errno != ENOENT) {
        return {false, systemReason(errno)};
    }

    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName(QFileInfo(path));
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            return {false, systemReason(errno)};
    }
    if (fd < 0)
        return {false, systemReason(EEXIST)};
    Descriptor file(fd);
    // The temporary file goes on every failure, with the system's reason for it.
    const auto failed = [&temporary](int error) {
        ::unlink(temporary.constData());
        return WriteResult{false, systemReason(error)};
    };
    // The mode is set, not left to the umask or taken from the file it replaces.
    if (::fchmod(file.get(), mode) != 0)
        return failed(errno);
    // A write the system takes only in part reports no error; the next one says why.
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t count = ::write(file.get(), bytes.constData() + written, size_t(bytes.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return failed(count < 0 ? errno : EIO);
        written += count;
    }
    // What the system holds, not what it said it took, decides before the rename.
    struct stat held {};
    if (::fstat(file.get(), &held) != 0)
        return failed(errno);
    if (held.st_size != bytes.size()) {
        ::unlink(temporary.constData());
        return {false,
                QStringLiteral("във временния файл са записани %1 от %2 байта").arg(held.st_size).arg(bytes.size())};
    }
    if (::fsync(file.get()) != 0)
        return failed(errno);
    if (file.close() != 0)
        return failed(errno);
    // A rename replaces a link in the target's place itself, never what it points to.
    if (renameStep()(temporary.constData(), target.constData()) != 0)
        return failed(errno);
    // The new name on disk too, where the folder allows it; the file itself is already safe.
    Descriptor folder(
        ::open(QFile::encodeName(QFileInfo(path).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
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

ScopedRenameStep::ScopedRenameStep(RenameStep replacement)
    : previous_(std::exchange(renameStep(), std::move(replacement)))
{
}

ScopedRenameStep::~ScopedRenameStep() { renameStep() = std::move(previous_); }

}  // namespace platform
