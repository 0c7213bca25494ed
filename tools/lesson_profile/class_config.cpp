#include "lesson_profile/class_config.h"

#include "config/config_record.h"
#include "lesson_profile/profile.h"

#include <QDir>

namespace lesson_profile {

QString classConfigFolder() { return QStringLiteral(LESSON_CLASS_DIR); }

QString classConfigFolderForUser()
{
    const QString fromEnvironment = qEnvironmentVariable("LESSON_CLASS_DIR");
    return fromEnvironment.isEmpty() ? classConfigFolder() : fromEnvironment;
}

QString classConfigProblem(const QByteArray &bytes, const QString &identifier)
{
    const std::optional<Records> records = fromFileBytes(bytes);
    if (!records)
        return QStringLiteral("файлът има %1 байта, а файлът с настройки има точно %2")
            .arg(bytes.size())
            .arg(config::kFileSize);
    const QString owner = lesson_profile::identifier(*records);
    if (owner != identifier)
        return QStringLiteral("файлът е направен за урока „%1“, а не за „%2“").arg(owner, identifier);
    return {};
}

platform::WriteResult installClassConfig(const QByteArray &bytes, const QString &folder, const QString &identifier)
{
    if (const QString problem = classConfigProblem(bytes, identifier); !problem.isEmpty())
        return {false, problem};
    if (!QDir().mkpath(folder))
        return {false, QStringLiteral("папката „%1“ не може да бъде създадена").arg(folder)};
    // Every pupil reads the class configuration: 0644, not a pupil file's 0640.
    return platform::writeFileBytes(QDir(folder).filePath(identifier + QStringLiteral(".UFG")), bytes, 0644);
}

}  // namespace lesson_profile
