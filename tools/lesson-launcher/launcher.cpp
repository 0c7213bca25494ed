#include "launcher.h"

#include "lesson_profile/class_config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lesson_launcher {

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

ExpandedFolder expandFolderPattern(const QString &pattern, const QString &home, const QString &user,
                                   const QString &host)
{
    const auto fitsOneLevel = [](const QString &name) {
        return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".") &&
               name != QLatin1String("..");
    };
    QString path;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c != QLatin1Char('%') || i + 1 == pattern.size()) {
            path += c;
            continue;
        }
        const QChar code = pattern[++i];
        if (code == QLatin1Char('%')) {
            path += c;
        } else if (code == QLatin1Char('u') || code == QLatin1Char('h')) {
            const QString name = code == QLatin1Char('u') ? user : host;
            if (!fitsOneLevel(name))
                return {{}, QStringLiteral("името „%1“ не може да бъде име на папка").arg(name)};
            path += name;
        } else {
            path += c;
            path += code;
        }
    }
    if (path == QLatin1String("~"))
        path = home;
    else if (path.startsWith(QLatin1String("~/")))
        path = home + path.mid(1);
    else if (!QDir::isAbsolutePath(path))
        path = QDir(home).filePath(path);
    return {QDir::cleanPath(path), {}};
}

QString makeLessonFolder(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return {};
    if (info.exists())
        return QStringLiteral("на мястото ѝ има файл");
    if (!QDir().mkpath(path))
        return QStringLiteral("папката не може да бъде създадена (липсват права или дискът не е достъпен)");
    return {};
}

ClassConfigOutcome bringClassConfig(const QString &classFile, const QString &folderFile, const QString &identifier)
{
    const QFileInfo source(classFile);
    if (!source.isFile())
        return {ClassConfigStep::NoClassFile, {}};
    const QFileInfo target(folderFile);
    if (target.exists() && target.lastModified() >= source.lastModified())
        return {ClassConfigStep::FolderFileIsNewer, {}};
    QFile file(classFile);
    if (!file.open(QIODevice::ReadOnly))
        return {ClassConfigStep::ClassFileUnusable, file.errorString()};
    const QByteArray bytes = file.read(4096);
    if (const QString problem = lesson_profile::classConfigProblem(bytes, identifier); !problem.isEmpty())
        return {ClassConfigStep::ClassFileUnusable, problem};
    const platform::WriteResult written = platform::writeFileBytes(folderFile, bytes);
    if (!written.ok)
        return {ClassConfigStep::CopyFailed, written.error};
    return {ClassConfigStep::Copied, {}};
}

toolkit::MessageBoxRequest folderProblemMessage(const QString &pattern, const QString &path, const QString &reason,
                                                const QString &settingFile)
{
    toolkit::MessageBoxRequest request;
    request.title = QStringLiteral("Булеви функции. Базис");
    request.icon = QMessageBox::Critical;
    const QString where = path.isEmpty() ? QStringLiteral("по настройката „%1“").arg(pattern)
                                         : QStringLiteral("„%1“").arg(QDir::toNativeSeparators(path));
    request.text = QStringLiteral("Урокът не може да започне: папката на урока %1 не може да бъде създадена: %2.\n"
                                  "В нея урокът чете настройките на учителя и записва отговорите.\n"
                                  "Съобщете на учителя или на администратора; папката се задава във файла %3.")
                       .arg(where, reason, QDir::toNativeSeparators(settingFile));
    return request;
}

int run(const Launch &launch, const std::function<void(const toolkit::MessageBoxRequest &)> &tell,
        const std::function<QString(const QString &program, const QString &folder)> &start)
{
    const QString setting = QDir(launch.classFolder).filePath(QStringLiteral("lesson-folder"));
    const QString pattern = readFolderPattern(setting);
    const ExpandedFolder folder = expandFolderPattern(pattern, launch.home, launch.user, launch.host);
    QString reason = folder.error;
    if (reason.isEmpty())
        reason = makeLessonFolder(folder.path);
    if (!reason.isEmpty()) {
        tell(folderProblemMessage(pattern, folder.path, reason, setting));
        return 1;
    }
    // Without a class configuration the lesson still starts and says what it lacks.
    const QString configName = launch.identifier + QStringLiteral(".UFG");
    bringClassConfig(QDir(launch.classFolder).filePath(configName), QDir(folder.path).filePath(configName),
                     launch.identifier);
    const QString failure = start(launch.program, folder.path);
    toolkit::MessageBoxRequest request;
    request.title = QStringLiteral("Булеви функции. Базис");
    request.icon = QMessageBox::Critical;
    request.text = QStringLiteral("Програмата „%1“ не може да бъде стартирана: %2.").arg(launch.program, failure);
    tell(request);
    return 1;
}

}  // namespace lesson_launcher
