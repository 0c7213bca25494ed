/*
 * Starts the lesson in a checked working folder. A one-line pattern from the class folder's
 * setting file is expanded against home, login and host into a base path plus levels. Each level
 * is then created or checked through descriptors, moving from parent to child, and the process
 * changes into the last one. Next, the per-login or class configuration is copied into that folder
 * by a name relative to it. Any notices are shown, and finally the program is started. Every
 * problem ends up as a message request handed to the caller's tell function.
 */
#include "launcher.h"

#include "config/config_record.h"
#include "lesson_profile/class_config.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace lesson_launcher {

namespace {

// An open file descriptor, closed when it goes.
class UniqueFd {
public:
    // A default of -1 means no descriptor; operator bool treats any value of 0 or more as open.
    explicit UniqueFd(int fd = -1) : fd_(fd) {}
    ~UniqueFd() { reset(); }
    UniqueFd(UniqueFd &&other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    // Closes the descriptor held before taking the other one, and leaves the other at -1 so its
    // destructor closes nothing.
    UniqueFd &operator=(UniqueFd &&other) noexcept
    {
        reset();
        fd_ = std::exchange(other.fd_, -1);
        return *this;
    }
    UniqueFd(const UniqueFd &) = delete;
    UniqueFd &operator=(const UniqueFd &) = delete;
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    // Closes only a real descriptor and marks this one empty, so a second reset or the destructor
    // after a move does nothing.
    void reset()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    int fd_;
};

// True when name can stand as exactly one path component: not empty, with no slash or NUL, and
// neither "." nor "..". It guards the values put in for %u and %h, the user's own level and the
// per-login file name.
bool fitsOneLevel(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0)) &&
           name != QLatin1String(".") && name != QLatin1String("..");
}

// Both permission errors get one wording; any other errno is shown as the system's own text.
QString systemReason(int error)
{
    if (error == EACCES || error == EPERM)
        return QStringLiteral("липсват права");
    return QString::fromLocal8Bit(std::strerror(error));
}

// Keeps the permission and special bits as four octal digits, e.g. a folder with mode 040755 gives
// "0755" and a shared one made with 01773 gives "1773".
QString modeText(mode_t mode) { return QString::number(mode & 07777, 8).rightJustified(4, QLatin1Char('0')); }

// Falls back to the numeric uid when the password database has no entry or no name.
QString loginOf(uid_t uid)
{
    if (const passwd *entry = getpwuid(uid); entry != nullptr && entry->pw_name != nullptr)
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(uid);
}

// A refusal carries only the reason; its notice stays empty.
EnteredFolder refused(const QString &reason) { return {reason, {}}; }

QString quoted(const QString &path) { return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(path)); }

// Reads at most one byte more than a configuration file has, so a long file shows as
// long without being read whole.
std::optional<QByteArray> readSmall(int fd)
{
    // Short reads are looped over until the buffer is full or the end of file; EINTR is retried,
    // and any other error returns nothing with errno left for the caller's systemReason.
    QByteArray bytes(config::kFileSize + 1, Qt::Uninitialized);
    qsizetype held = 0;
    while (held < bytes.size()) {
        const ssize_t count = ::read(fd, bytes.data() + held, static_cast<size_t>(bytes.size() - held));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        held += count;
    }
    bytes.truncate(held);
    return bytes;
}

// exists false means there was no file to use; exists true with an empty error means bytes holds
// what was read.
struct SourceFile {
    bool exists = false;
    QByteArray bytes;
    QString error;  // why an existing file cannot be read
};

// A class or per-login file lies in the administrator's folder, so a link there is the
// administrator's own; only a regular file is read, and a FIFO never blocks.
SourceFile readSource(const QString &path)
{
    // Opened without O_NOFOLLOW, so a link in the administrator's folder is followed to its file.
    const QByteArray name = QFile::encodeName(path);
    const UniqueFd fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd) {
        const int error = errno;
        struct stat st {};
        // open failing with ENOENT while lstat still finds the name means a link whose target is
        // gone; that counts as an existing but unusable file.
        if (error == ENOENT && ::lstat(name.constData(), &st) == 0)
            return {true, {}, QStringLiteral("това е връзка, която не води до файл")};
        // A missing file, or a path part that is a file rather than a folder, both mean there is
        // simply no candidate.
        if (error == ENOENT || error == ENOTDIR)
            return {};
        return {true, {}, systemReason(error)};
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return {true, {}, systemReason(errno)};
    if (S_ISDIR(st.st_mode))
        return {true, {}, QStringLiteral("на мястото на файла има папка")};
    if (!S_ISREG(st.st_mode))
        return {true, {}, QStringLiteral("не е обикновен файл")};
    std::optional<QByteArray> bytes = readSmall(fd.get());
    if (!bytes)
        return {true, {}, systemReason(errno)};
    return {true, *bytes, {}};
}

// The folder's copy, when it is a regular file and not a link; nothing otherwise,
// and then it is replaced (a rename replaces a link itself, not what it leads to).
std::optional<QByteArray> readFolderCopy(const QString &path)
{
    // With O_NOFOLLOW a link fails to open, so it reads as nothing and the caller writes a fresh
    // copy over it.
    const UniqueFd fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return readSmall(fd.get());
}

QString linkReason(const QString &path)
{
    return QStringLiteral("%1 е връзка към друго място, а не папка; урокът не чете и не записва през връзки, "
                          "за да не попадне работата ви другаде. Администраторът премахва връзката, "
                          "а урокът създава папката при следващото стартиране")
        .arg(quoted(path));
}

// Names the owner and the user by login, or by number when they have no entry, and gives the chown
// that would hand the folder over.
QString notOwnedReason(const QString &path, uid_t owner, uid_t user)
{
    return QStringLiteral("папката %1 е на потребителя „%2“, а не ваша; който я е създал, може да чете и да "
                          "подменя работата ви. Администраторът я премахва (урокът създава нова при следващото "
                          "стартиране) или я дава на вас: chown %3 %1")
        .arg(quoted(path), loginOf(owner), loginOf(user));
}

QString writableReason(const QString &path, mode_t mode)
{
    return QStringLiteral("в папката %1 могат да пишат и други потребители (права %2), а те биха могли да "
                          "подменят файловете ви. Администраторът премахва правото им: chmod go-w %1")
        .arg(quoted(path), modeText(mode));
}

// Why the lesson cannot go through path, which is no folder it could open.
QString unopenableReason(int dir, const QByteArray &name, const QString &path, bool last, int error)
{
    struct stat st {};
    if (::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(st.st_mode))
            return linkReason(path);
        if (!S_ISDIR(st.st_mode))
            return last ? QStringLiteral("на мястото ѝ има файл")
                        : QStringLiteral("на мястото на папката %1 има файл").arg(quoted(path));
    }
    return QStringLiteral("папката %1 не може да бъде отворена: %2").arg(quoted(path), systemReason(error));
}

// Changes the mode of the very folder checked: opened again through its O_PATH
// descriptor, which names no path that could have changed since.
bool chmodFolder(int folder, mode_t mode)
{
    // fchmod needs a descriptor opened for reading rather than an O_PATH one, so "." is opened
    // relative to the checked folder.
    const UniqueFd opened(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return opened && ::fchmod(opened.get(), mode) == 0;
}

}  // namespace

// The first trimmed line that is neither empty nor starts with # is the pattern. A missing or
// unopenable file, or one holding only comments and blank lines, gives the default pattern.
QString readFolderPattern(const QString &settingFile)
{
    QFile file(settingFile);
    if (!file.open(QIODevice::ReadOnly))
        return kDefaultFolderPattern;
    // A setting is one short line; a stray large file is not read whole.
    const QStringList lines = QString::fromUtf8(file.read(64 * 1024)).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1Char('#')))
            return trimmed;
    }
    return kDefaultFolderPattern;
}

// A relative pattern starts at home, with a leading "~" dropped, while an absolute one starts at
// the root. Inside a piece, %u puts in the login, %h the host and %% a single %, while any other
// %x and a trailing % stay as written. "." pieces vanish and ".." removes the part before it.
ExpandedFolder expandFolderPattern(const QString &pattern, const QString &home, const QString &user,
                                   const QString &host)
{
    struct Part {
        QString name;
        bool fromCode = false;  // holds a %u or %h
        bool fromUser = false;  // holds a %u
    };
    const QStringList homeNames = QDir::cleanPath(home).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList written = pattern.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    std::vector<Part> parts;
    if (!pattern.startsWith(QLatin1Char('/'))) {
        if (!written.isEmpty() && written.first() == QLatin1String("~"))
            written.removeFirst();
        for (const QString &name : homeNames)
            parts.push_back({name});
    }
    for (const QString &piece : written) {
        Part part;
        for (qsizetype i = 0; i < piece.size(); ++i) {
            const QChar c = piece[i];
            if (c != QLatin1Char('%') || i + 1 == piece.size()) {
                part.name += c;
                continue;
            }
            const QChar code = piece[++i];
            if (code == QLatin1Char('%')) {
                part.name += c;
            } else if (code == QLatin1Char('u') || code == QLatin1Char('h')) {
                const QString name = code == QLatin1Char('u') ? user : host;
                if (!fitsOneLevel(name))
                    return {{}, QStringLiteral("името „%1“ не може да бъде име на папка").arg(name), {}, {}};
                part.name += name;
                part.fromCode = true;
                part.fromUser = part.fromUser || code == QLatin1Char('u');
            } else {
                part.name += c;
                part.name += code;
            }
        }
        if (part.name == QLatin1String("."))
            continue;
        // A ".." made by putting in a name is kept as a part. A written ".." is refused only when
        // the part it would remove came from a code.
        if (part.name == QLatin1String("..") && !part.fromCode) {
            // Climbing out of a folder a name made would hand its parent to whoever owns the name.
            if (!parts.empty() && parts.back().fromCode)
                return {{}, QStringLiteral("настройката не може да излиза с „..“ от папка на %u или %h"), {}, {}};
            if (!parts.empty())
                parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }

    // True when the parts begin with every component of the cleaned home path; an empty home never
    // counts.
    const auto inHome = [&] {
        if (homeNames.isEmpty() || parts.size() < static_cast<size_t>(homeNames.size()))
            return false;
        for (qsizetype i = 0; i < homeNames.size(); ++i)
            if (parts[static_cast<size_t>(i)].name != homeNames[i])
                return false;
        return true;
    }();
    bool forUser = false;
    for (const Part &part : parts)
        forUser = forUser || part.fromUser;
    // One folder for several accounts: each gets its own inside it, else the first
    // user's folder would be every later user's.
    if (!forUser && !inHome) {
        if (!fitsOneLevel(user))
            return {{}, QStringLiteral("името „%1“ не може да бъде име на папка").arg(user), {}, {}};
        parts.push_back({user, true, true});
    }
    if (parts.empty())
        return {{}, QStringLiteral("настройката не назовава папка"), {}, {}};

    // Levels start at the first part made from a code, or at the last part when there is none.
    // Inside home they start no higher than the first part below home, e.g. home /home/ana with
    // "~/lesson" gives base /home/ana and the single level lesson.
    size_t first = parts.size() - 1;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].fromCode) {
            first = std::min(first, i);
            break;
        }
    }
    if (inHome)
        first = std::min(std::max(first, static_cast<size_t>(homeNames.size())), parts.size() - 1);

    ExpandedFolder expanded;
    QStringList names;
    // A level is the user's own inside home, or from the first part holding %u onward. The last
    // level is always own, e.g. "/srv/%h" with host pc1 and user ana gives base /srv, a shared
    // level pc1 and an own level ana.
    bool own = inHome;
    for (size_t i = 0; i < parts.size(); ++i) {
        own = own || parts[i].fromUser;
        if (i == first)
            expanded.base = QLatin1Char('/') + names.join(QLatin1Char('/'));
        if (i >= first)
            expanded.levels.append({parts[i].name, own || i + 1 == parts.size()});
        names.append(parts[i].name);
    }
    expanded.path = QLatin1Char('/') + names.join(QLatin1Char('/'));
    return expanded;
}

// The base is made and opened, then each level is made or found relative to its parent's
// descriptor and opened without following links. Own levels must belong to user and be writable by
// no group or other. The last level gets its mode put right, and the process finally changes into
// it.
EnteredFolder enterLessonFolder(const ExpandedFolder &folder, uid_t user)
{
    if (!QDir().mkpath(folder.base))
        return {QStringLiteral("папката %1 не може да бъде създадена (липсват права или дискът не е достъпен)")
                    .arg(quoted(folder.base)),
                {}};
    // O_PATH: a class folder pupils may not list (mode 3773) is still passed through.
    UniqueFd dir(::open(QFile::encodeName(folder.base).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!dir)
        return {QStringLiteral("папката %1 не може да бъде отворена: %2").arg(quoted(folder.base), systemReason(errno)),
                {}};
    QString reached = folder.base;
    QString notice;
    for (qsizetype k = 0; k < folder.levels.size(); ++k) {
        const FolderLevel &level = folder.levels[k];
        const bool last = k + 1 == folder.levels.size();
        reached = QDir(reached).filePath(level.name);
        const QByteArray name = QFile::encodeName(level.name);
        // A shared level lets every account make its own folder in it, and the sticky bit
        // keeps each from removing another's; the umask is set aside so the modes are these.
        const mode_t wanted = level.own ? 0750 : 01773;
        // umask is process-wide, so it is zeroed only around mkdirat; errno is taken right after
        // mkdirat, before the old umask is put back.
        const mode_t umaskBefore = ::umask(0);
        const bool made = ::mkdirat(dir.get(), name.constData(), wanted) == 0;
        const int mkdirError = errno;
        ::umask(umaskBefore);
        // EEXIST means the name is already taken; whether it is a usable folder is found out by
        // the open and the checks below.
        if (!made && mkdirError != EEXIST)
            return refused(QStringLiteral("папката %1 не може да бъде създадена: %2")
                               .arg(quoted(reached), systemReason(mkdirError)));
        UniqueFd next(::openat(dir.get(), name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next)
            return refused(unopenableReason(dir.get(), name, reached, last, errno));
        struct stat st {};
        if (::fstat(next.get(), &st) != 0)
            return refused(
                QStringLiteral("папката %1 не може да бъде прочетена: %2").arg(quoted(reached), systemReason(errno)));
        // A descriptor that opened but is no folder is reported as a link.
        if (!S_ISDIR(st.st_mode))
            return refused(linkReason(reached));
        if (level.own) {
            if (st.st_uid != user)
                return refused(notOwnedReason(reached, st.st_uid, user));
            if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
                return refused(writableReason(reached, st.st_mode));
        }
        // Only a folder made just now is set to 0750 when other bits crept in; a failed chmod here
        // does not refuse the folder.
        if (last && made && (st.st_mode & 0777) != 0750) {
            // A default ACL of the parent set other bits; chmod keeps setgid for a member of the group.
            chmodFolder(next.get(), (st.st_mode & S_ISGID) | 0750);
        } else if (last && !made && (st.st_mode & S_IRWXO) != 0) {
            if (!chmodFolder(next.get(), st.st_mode & 07777 & ~S_IRWXO))
                return {QStringLiteral("папката %1 е отворена за другите потребители (права %2) и не може да бъде "
                                       "затворена: %3. Администраторът затваря достъпа им: chmod o-rwx %1")
                            .arg(quoted(reached), modeText(st.st_mode), systemReason(errno)),
                        {}};
            notice = QStringLiteral("Папката на урока %1 беше отворена за другите потребители (права %2). Урокът я "
                                    "затвори за тях: сега в нея влизат само вие и групата ѝ (учителят).")
                         .arg(quoted(reached), modeText(st.st_mode));
            struct stat after {};
            // The system clears setgid when its owner is no member of the folder's group.
            if ((st.st_mode & S_ISGID) != 0 && ::fstat(next.get(), &after) == 0 && (after.st_mode & S_ISGID) == 0)
                notice += QStringLiteral(" Тя вече не предава групата си на новите файлове и учителят може да не ги "
                                         "вижда: администраторът да изпълни chmod g+s %1.")
                              .arg(quoted(reached));
        }
        // The checked child becomes the parent for the next level, so no path is looked up again.
        dir = std::move(next);
    }
    // Entered through the folder checked, so nothing swapped in by its path since counts.
    if (::fchdir(dir.get()) != 0)
        return refused(
            QStringLiteral("папката %1 не може да бъде отворена: %2").arg(quoted(reached), systemReason(errno)));
    return {{}, notice};
}

// Empty when user is not one path component, e.g. class /srv/class and user ana give
// /srv/class/pupils/ana.UFG.
QString perLoginConfigFile(const QString &classFolder, const QString &user)
{
    if (!fitsOneLevel(user))
        return {};
    return QDir(classFolder).filePath(QStringLiteral("pupils/") + user + QStringLiteral(".UFG"));
}

// The per-login file is tried before the class file. The first existing one that reads and passes
// classConfigProblem is used. Each existing one that fails is listed with its reason, and missing
// ones are skipped without a word.
ClassConfigOutcome bringClassConfig(const QString &classFolder, const QString &user, const QString &folderFile,
                                    const QString &identifier)
{
    ClassConfigOutcome outcome;
    QStringList candidates;
    if (const QString own = perLoginConfigFile(classFolder, user); !own.isEmpty())
        candidates.append(own);
    candidates.append(QDir(classFolder).filePath(identifier + QStringLiteral(".UFG")));
    QByteArray bytes;
    for (const QString &candidate : candidates) {
        SourceFile source = readSource(candidate);
        if (!source.exists)
            continue;
        if (source.error.isEmpty())
            source.error = lesson_profile::classConfigProblem(source.bytes, identifier);
        if (source.error.isEmpty()) {
            outcome.source = candidate;
            bytes = source.bytes;
            break;
        }
        outcome.unusable.push_back({candidate, source.error});
    }
    // No usable candidate: the outcome returns with its step as default and nothing written.
    if (outcome.source.isEmpty())
        return outcome;
    // An empty optional never equals the bytes, so a missing, linked, non-regular or unreadable
    // copy is always rewritten.
    if (readFolderCopy(folderFile) == bytes) {
        outcome.step = ClassConfigStep::AlreadyThere;
        return outcome;
    }
    const platform::WriteResult written = platform::writeFileBytes(folderFile, bytes);
    outcome.step = written.ok ? ClassConfigStep::Copied : ClassConfigStep::CopyFailed;
    outcome.detail = written.error;
    return outcome;
}

// Gives text only when a candidate was unusable or the copy failed. It then adds which settings
// the lesson starts with, and every nonempty notice ends by asking to tell the teacher.
QString classConfigNotice(const ClassConfigOutcome &outcome)
{
    QStringList lines;
    for (const UnusableFile &file : outcome.unusable)
        lines.append(
            QStringLiteral("Настройките %1 не могат да бъдат използвани: %2.").arg(quoted(file.path), file.reason));
    if (outcome.step == ClassConfigStep::CopyFailed)
        lines.append(QStringLiteral("Настройките %1 не могат да бъдат записани в папката на урока: %2. Урокът "
                                    "започва с настройките, които вече са там.")
                         .arg(quoted(outcome.source), outcome.detail));
    else if (lines.isEmpty())
        return {};
    else if (outcome.step == ClassConfigStep::NoClassFile)
        lines.append(QStringLiteral("Урокът започва с настройките, които вече са в папката на урока, ако има такива."));
    else
        lines.append(QStringLiteral("Урокът започва с настройките от %1.").arg(quoted(outcome.source)));
    lines.append(QStringLiteral("Съобщете на учителя."));
    return lines.join(QLatin1Char('\n'));
}

toolkit::MessageBoxRequest folderProblemMessage(const QString &pattern, const QString &path, const QString &reason,
                                                const QString &settingFile)
{
    toolkit::MessageBoxRequest request;
    request.title = QStringLiteral("Булеви функции. Базис");
    request.icon = QMessageBox::Critical;
    // An expansion error leaves no path, so the message quotes the pattern instead.
    const QString where = path.isEmpty() ? QStringLiteral("по настройката „%1“").arg(pattern) : quoted(path);
    request.text = QStringLiteral("Урокът не може да започне в папката на урока %1: %2.\n"
                                  "В нея урокът чете настройките на учителя и записва отговорите.\n"
                                  "Съобщете на учителя или на администратора; папката се задава във файла %3.")
                       .arg(where, reason, QDir::toNativeSeparators(settingFile));
    return request;
}

// The order matters: the folder is entered before the configuration is copied, because the copy is
// written by a name relative to the working folder. tell shows requests, and start returns why the
// program could not start.
int run(const Launch &launch, const std::function<void(const toolkit::MessageBoxRequest &)> &tell,
        const std::function<QString(const QString &program, const QString &folder)> &start)
{
    const QString setting = QDir(launch.classFolder).filePath(QStringLiteral("lesson-folder"));
    const QString pattern = readFolderPattern(setting);
    const ExpandedFolder folder = expandFolderPattern(pattern, launch.home, launch.user, launch.host);
    EnteredFolder entered{folder.error, {}};
    if (entered.error.isEmpty())
        entered = enterLessonFolder(folder, launch.uid);
    if (!entered.error.isEmpty()) {
        tell(folderProblemMessage(pattern, folder.path, entered.error, setting));
        return 1;
    }
    // Written by its name in the folder just entered, not by a path that could lead elsewhere since.
    const QString configName = launch.identifier + QStringLiteral(".UFG");
    const ClassConfigOutcome config = bringClassConfig(launch.classFolder, launch.user, configName, launch.identifier);
    const QString configNotice = classConfigNotice(config);
    QStringList notices;
    // The folder notice comes before the configuration notice, with a blank line between them.
    for (const QString &notice : {entered.notice, configNotice})
        if (!notice.isEmpty())
            notices.append(notice);
    if (!notices.isEmpty()) {
        toolkit::MessageBoxRequest request;
        request.title = QStringLiteral("Булеви функции. Базис");
        // Warning when the configuration notice is present; a folder notice alone is only
        // information.
        request.icon = configNotice.isEmpty() ? QMessageBox::Information : QMessageBox::Warning;
        request.text = notices.join(QStringLiteral("\n\n"));
        tell(request);
    }
    // run goes past this call only when start returns; its text is then shown as the reason and
    // run returns 1.
    const QString failure = start(launch.program, folder.path);
    toolkit::MessageBoxRequest request;
    request.title = QStringLiteral("Булеви функции. Базис");
    request.icon = QMessageBox::Critical;
    request.text = QStringLiteral("Програмата „%1“ не може да бъде стартирана: %2.").arg(launch.program, failure);
    tell(request);
    return 1;
}

}  // namespace lesson_launcher
