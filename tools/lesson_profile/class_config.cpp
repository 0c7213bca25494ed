/*
 * Checks, installs and reads the class configuration. installClassConfig first asks
 * classConfigProblem whether the bytes are a configuration file of the right lesson, then opens or
 * makes the class folder through openClassFolder, and only then writes the file.
 * readClassConfigFile checks with lstat and fstat that it opened the regular file it looked at,
 * then hands the descriptor to the read loop it shares with readClassConfigFrom.
 */
#include "lesson_profile/class_config.h"

#include "config/config_record.h"
#include "lesson_profile/profile.h"
#include "platform/descriptor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lesson_profile {

namespace {

using platform::Descriptor;

// The system's reason for the last failed call.
QString systemReason() { return qt_error_string(errno); }

// Text taken from a file, fit to be printed: a control or format character (a terminal
// escape, a right-to-left override) shows as its code instead of acting.
QString visible(const QString &text)
{
    QString shown;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

// Opens the class folder, made 0755 when missing, and sets it 0755 when it was not.
// The result is -1 with why in error.
int openClassFolder(const QString &folder, QString &error)
{
    const QString shown = QDir::toNativeSeparators(folder);
    const QString parent = QFileInfo(folder).absolutePath();
    if (!QDir().mkpath(parent)) {
        error = QStringLiteral("папката „%1“ не може да бъде създадена").arg(QDir::toNativeSeparators(parent));
        return -1;
    }
    const QByteArray path = QFile::encodeName(folder);
    // EEXIST is accepted so an existing folder is reused; the umask may narrow 0755 for a new
    // folder, which the fchmod below sets again.
    if (::mkdir(path.constData(), 0755) != 0 && errno != EEXIST) {
        error = QStringLiteral("папката „%1“ не може да бъде създадена: %2").arg(shown, systemReason());
        return -1;
    }
    // O_NOFOLLOW makes the open fail on a symbolic link, and lstat then tells that case apart from
    // other failures for the message.
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        struct stat link {};
        if (::lstat(path.constData(), &link) == 0 && S_ISLNK(link.st_mode))
            error = QStringLiteral("„%1“ е връзка (link) към друго място, а не папка").arg(shown);
        else
            error = QStringLiteral("папката „%1“ не може да бъде отворена: %2").arg(shown, systemReason());
        return -1;
    }
    struct stat info {};
    // The folder must belong to the effective user, root when run by root, so that only its owner
    // can change what is put into it.
    if (::fstat(fd, &info) != 0 || info.st_uid != ::geteuid()) {
        error = QStringLiteral("папката „%1“ принадлежи на друг потребител").arg(shown);
        ::close(fd);
        return -1;
    }
    if (::fchmod(fd, 0755) != 0) {
        error = QStringLiteral("правата на папката „%1“ не могат да бъдат зададени: %2").arg(shown, systemReason());
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

QString classConfigFolder() { return QStringLiteral(LESSON_CLASS_DIR); }

QString classConfigFolderForUser()
{
    // An empty or unset variable falls back to the packaged folder.
    const QString fromEnvironment = qEnvironmentVariable("LESSON_CLASS_DIR");
    return fromEnvironment.isEmpty() ? classConfigFolder() : fromEnvironment;
}

QString classConfigProblem(const QByteArray &bytes, const QString &identifier)
{
    const std::optional<Records> records = fromFileBytes(bytes);
    // fromFileBytes refuses only on length, so a wrong size is the one reason reported here.
    if (!records)
        return QStringLiteral("файлът има %1 байта, а файлът с настройки има точно %2")
            .arg(bytes.size())
            .arg(config::kFileSize);
    const QString owner = lesson_profile::identifier(*records);
    if (owner != identifier)
        return QStringLiteral("файлът е направен за урока „%1“, а не за „%2“").arg(visible(owner), identifier);
    return {};
}

platform::WriteResult installClassConfig(const QByteArray &bytes, const QString &folder, const QString &identifier)
{
    // Bad bytes are refused before the folder is made or its mode touched.
    if (const QString problem = classConfigProblem(bytes, identifier); !problem.isEmpty())
        return {false, problem};
    QString error;
    const Descriptor classFolder(openClassFolder(folder, error));
    if (classFolder.get() < 0)
        return {false, error};
    // Every pupil reads the class configuration: 0644, not a pupil file's 0640.
    return platform::writeFileBytes(QDir(folder).filePath(identifier + QStringLiteral(".UFG")), bytes, 0644);
}

ClassConfigInput readClassConfigFrom(int fd)
{
    QByteArray bytes;
    char buffer[1024];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        // A read broken by a signal is retried rather than reported.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return {std::nullopt, QStringLiteral("четенето спря: %1").arg(systemReason())};
        if (count == 0)
            return {bytes, {}};
        bytes.append(buffer, count);
        // The check follows each append, so at most the limit plus one buffer, 4096 + 1024 = 5120
        // bytes, is held before the refusal.
        if (bytes.size() > kClassConfigReadLimit)
            return {std::nullopt, QStringLiteral("данните са повече от %1 байта, а файлът с настройки има точно %2")
                                      .arg(kClassConfigReadLimit)
                                      .arg(config::kFileSize)};
    }
}

ClassConfigInput readClassConfigFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat before {};
    if (::lstat(name.constData(), &before) != 0)
        return {std::nullopt, systemReason()};
    if (S_ISLNK(before.st_mode))
        return {std::nullopt, QStringLiteral("това е връзка (link) към друг файл; посочете самия файл")};
    if (!S_ISREG(before.st_mode))
        return {std::nullopt, QStringLiteral("това не е обикновен файл")};
    // O_NONBLOCK keeps the open from waiting should the name have become a FIFO after lstat.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return {std::nullopt, systemReason()};
    struct stat opened {};
    // Device and inode must match the lstat result, so a file swapped for another between lstat
    // and open is refused.
    if (::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != before.st_dev ||
        opened.st_ino != before.st_ino)
        return {std::nullopt, QStringLiteral("файлът беше сменен, докато се отваряше")};
    return readClassConfigFrom(file.get());
}

}  // namespace lesson_profile
