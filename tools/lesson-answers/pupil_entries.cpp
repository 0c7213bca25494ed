/*
 * Wraps POSIX directory descriptors, so the class folder is walked with openat, fstatat and
 * readlinkat relative to an already open folder instead of by path. Folder owns its descriptor: a
 * move hands it over and leaves -1 behind, and the destructor closes it. A walk opens the chosen
 * folder, lists its names and judges each entry by entryStatus and notAFile before opening a
 * subfolder or reading a file. readRegularFile repeats the kind check on the descriptor it
 * actually opened. Failures come back as the system's message for errno, through an optional
 * QString pointer.
 */
#include "pupil_entries.h"

#include "platform/descriptor.h"

#include <QFile>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace lesson_answers {
namespace {

using platform::Descriptor;

// qt_error_string turns an errno value into readable system message text.
QString systemError(int error) { return qt_error_string(error); }

void setError(QString *error, int code)
{
    // Callers may pass null when they need only the failure, not its reason.
    if (error != nullptr)
        *error = systemError(code);
}

}  // namespace

Folder::~Folder()
{
    if (fd_ >= 0)
        ::close(fd_);
}

Folder::Folder(Folder &&other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

Folder &Folder::operator=(Folder &&other) noexcept
{
    if (this != &other) {
        // The descriptor held before the move is closed first, so it is not leaked.
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

Folder Folder::open(const QString &path, QString *error)
{
    // O_DIRECTORY makes anything but a folder fail, and O_NONBLOCK keeps the open from waiting. A
    // Folder is returned even on failure, holding -1, so callers must check isOpen.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        setError(error, errno);
    return Folder(fd);
}

Folder Folder::subfolder(const QString &name, QString *error) const
{
    // O_NOFOLLOW makes a link under this name fail instead of being followed, and O_DIRECTORY lets
    // only a real subfolder open. On a Folder that is not open, fd_ is -1 and openat fails.
    const int fd = ::openat(fd_, QFile::encodeName(name).constData(),
                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        setError(error, errno);
    return Folder(fd);
}

std::optional<struct stat> Folder::status() const
{
    struct stat status {};
    if (::fstat(fd_, &status) != 0)
        return std::nullopt;
    return status;
}

// AT_EACCESS checks with the effective ids: R_OK allows listing the names, and X_OK allows
// reaching the entries.
bool Folder::canRead() const { return ::faccessat(fd_, ".", R_OK | X_OK, AT_EACCESS) == 0; }

QStringList Folder::names() const
{
    QStringList names;
    // fdopendir takes the descriptor over, so it gets a copy of its own.
    const int copy = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return names;
    DIR *dir = ::fdopendir(copy);
    if (dir == nullptr) {
        ::close(copy);
        return names;
    }
    ::rewinddir(dir);
    // The duplicate shares its read position with fd_, so the rewind above makes each call list
    // from the first entry. The order is the file system's, not sorted.
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // "." and ".." are skipped, so callers see only the real entries.
        if (name != "." && name != "..")
            names << QFile::decodeName(name);
    }
    ::closedir(dir);
    return names;
}

std::optional<struct stat> Folder::entryStatus(const QString &name) const
{
    struct stat status {};
    // AT_SYMLINK_NOFOLLOW gives the entry's own status, the lstat view that notAFile judges.
    if (::fstatat(fd_, QFile::encodeName(name).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return status;
}

QString Folder::linkTarget(const QString &name) const
{
    std::vector<char> target(4096);
    // readlinkat adds no terminating zero, so only length bytes are used. An entry that is not a
    // link fails and gives an empty string.
    const ssize_t length = ::readlinkat(fd_, QFile::encodeName(name).constData(), target.data(), target.size());
    if (length <= 0)
        return {};
    return QFile::decodeName(QByteArray(target.data(), static_cast<qsizetype>(length)));
}

std::optional<struct stat> Folder::targetStatus(const QString &name) const
{
    struct stat status {};
    // Flags 0 follow links, so this reports what a link leads to. Only metadata is read, and the
    // target is never opened.
    if (::fstatat(fd_, QFile::encodeName(name).constData(), &status, 0) != 0)
        return std::nullopt;
    return status;
}

std::optional<Folder::Contents> Folder::readRegularFile(const QString &name, qint64 limit, QString *error) const
{
    // O_NOFOLLOW refuses a link, O_NONBLOCK avoids waiting on a FIFO, and O_NOCTTY keeps a
    // terminal device from becoming the controlling terminal.
    const Descriptor file(
        ::openat(fd_, QFile::encodeName(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        setError(error, errno);
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        setError(error, errno);
        return std::nullopt;
    }
    // fstat on the opened descriptor checks what was actually opened, so an entry swapped after
    // the caller's lstat is still refused.
    if (const QString kind = notAFile(status); !kind.isEmpty()) {
        if (error != nullptr)
            *error = QStringLiteral("не е обикновен файл, а %1").arg(kind);
        return std::nullopt;
    }
    Contents contents;
    contents.size = status.st_size;
    // Only min(limit, size) bytes are read. A 10 000-byte file with a limit of 4096 fills 4096
    // bytes, while size keeps 10 000, so the caller can tell the file was cut.
    contents.bytes.resize(static_cast<qsizetype>(std::min<qint64>(limit, status.st_size)));
    qsizetype held = 0;
    while (held < contents.bytes.size()) {
        const ssize_t count =
            ::read(file.get(), contents.bytes.data() + held, static_cast<size_t>(contents.bytes.size() - held));
        // A read interrupted by a signal is tried again.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            setError(error, errno);
            return std::nullopt;
        }
        if (count == 0)
            break;  // shorter than when it was opened: what is there is all there is
        held += count;
    }
    // When the file shrank, bytes is cut to what was actually read.
    contents.bytes.truncate(held);
    return contents;
}

QString notAFile(const struct stat &status)
{
    // Only the file-type bits are compared; permission bits do not matter here.
    switch (status.st_mode & S_IFMT) {
    case S_IFREG:
        return {};
    case S_IFLNK:
        return QStringLiteral("връзка");
    case S_IFDIR:
        return QStringLiteral("папка");
    case S_IFIFO:
        return QStringLiteral("именуван канал (FIFO)");
    case S_IFCHR:
    case S_IFBLK:
        return QStringLiteral("устройство");
    case S_IFSOCK:
        return QStringLiteral("гнездо (socket)");
    default:
        return QStringLiteral("нещо друго");
    }
}

QString ownerName(uid_t uid)
{
    // The 16 KiB buffer holds getpwuid_r's strings. Any failure, including an unknown uid, falls
    // back to the number.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd *found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
        return QFile::decodeName(found->pw_name);
    return QStringLiteral("uid %1").arg(uid);
}

QDateTime modificationTime(const struct stat &status)
{
    // Milliseconds are built from seconds and nanoseconds in qint64, and the sub-millisecond part
    // is dropped: 5 s and 1 999 999 ns give 5001 ms.
    return QDateTime::fromMSecsSinceEpoch(qint64{status.st_mtim.tv_sec} * 1000 + status.st_mtim.tv_nsec / 1000000);
}

}  // namespace lesson_answers
