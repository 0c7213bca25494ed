#include "platform/lesson_lock.h"

#include "platform/files.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The line this program adds after QLockFile's own ones: when the run took the lock.
// The file's own time is the heartbeat's, so it cannot say that.
const QByteArray kStartedPrefix = QByteArrayLiteral("started ");

}  // namespace

LessonLock::LessonLock(const QString &path) : path_(QFileInfo(path).absoluteFilePath()), lock_(path_)
{
    lock_.setStaleLockTime(kStaleTime);
    heartbeat_.setTimerType(Qt::VeryCoarseTimer);
    heartbeat_.setInterval(kHeartbeat);
    QObject::connect(&heartbeat_, &QTimer::timeout, [this] { heartbeat(); });
}

LessonLock::~LessonLock() { release(); }

LessonLock::Outcome LessonLock::take()
{
    holder_ = {};
    error_.clear();
    // QLockFile would read a link's target as a holder and report its lines.
    struct stat st {};
    if (::lstat(QFile::encodeName(path_).constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        error_ = QStringLiteral("на мястото на „%1“ има връзка (link) към друг файл").arg(QFileInfo(path_).fileName());
        return Outcome::NotTaken;
    }
    if (lock_.tryLock(0)) {
        if (!appendStartTime()) {
            lock_.unlock();
            return Outcome::NotTaken;
        }
        heartbeat_.start();
        return Outcome::Taken;
    }
    if (lock_.error() == QLockFile::LockFailedError) {
        readHolder();
        return Outcome::HeldByAnother;
    }
    error_ = QString::fromLocal8Bit(std::strerror(lock_.error() == QLockFile::PermissionError ? EACCES : EIO));
    return Outcome::NotTaken;
}

void LessonLock::release()
{
    heartbeat_.stop();
    if (lock_.isLocked())
        lock_.unlock();
}

void LessonLock::heartbeat()
{
    if (!lock_.isLocked())
        return;
    // The link itself, were one to take the file's place: nothing it points to is touched.
    ::utimensat(AT_FDCWD, QFile::encodeName(path_).constData(), nullptr, AT_SYMLINK_NOFOLLOW);
}

bool LessonLock::appendStartTime()
{
    const int fd = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const QByteArray line = kStartedPrefix + QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1() + '\n';
    // Read by the teacher's overview too, so the lock has the mode of the pupil's other files.
    const bool ok =
        ::fchmod(fd, kPupilFileMode) == 0 && ::write(fd, line.constData(), size_t(line.size())) == line.size();
    if (!ok)
        error_ = QString::fromLocal8Bit(std::strerror(errno));
    return ::close(fd) == 0 && ok;
}

void LessonLock::readHolder()
{
    // Read as any pupil file: only a regular file, never through a link.
    const std::optional<QByteArray> bytes = readRegularFile(path_, nullptr, 4096);
    if (!bytes)
        return;
    const QList<QByteArray> lines = bytes->split('\n');
    holder_.pid = lines.value(0).toLongLong();
    holder_.host = QString::fromUtf8(lines.value(2));
    for (const QByteArray &line : lines) {
        if (line.startsWith(kStartedPrefix)) {
            holder_.since = QDateTime::fromString(QString::fromLatin1(line.mid(kStartedPrefix.size())), Qt::ISODate);
        }
    }
}

}  // namespace platform
