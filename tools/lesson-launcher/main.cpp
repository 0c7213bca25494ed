// boolean-lesson and lesson-setup as the menu starts them: one launcher under both
// names, which enters the lesson folder and starts the program of its name there.

#include "content/lesson.h"
#include "launcher.h"
#include "lesson_profile/class_config.h"
#include "toolkit/translation.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {

QString loginName()
{
    if (const passwd *entry = getpwuid(geteuid()); entry != nullptr && entry->pw_name != nullptr)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

}  // namespace

int main(int argc, char *argv[])
{
    const QString self = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
    lesson_launcher::Launch launch;
    launch.program = self == QLatin1String("lesson-setup") ? self : QStringLiteral("boolean-lesson");
    launch.classFolder = lesson_profile::classConfigFolderForUser();
    launch.home = QDir::homePath();
    launch.user = loginName();
    launch.host = QSysInfo::machineHostName().section(QLatin1Char('.'), 0, 0);
    launch.identifier = content::loadLesson().identifier();
    launch.uid = geteuid();

    // The programs lie beside the launcher's own folder, wherever the package was unpacked.
    const QString programs =
        QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2) +
        QStringLiteral("/" LESSON_PROGRAMS_FROM_BIN);
    // run() has entered the lesson folder already; the program starts in it.
    const auto start = [&](const QString &program, const QString &) -> QString {
        const QByteArray path = QDir(programs).filePath(program).toLocal8Bit();
        std::vector<char *> arguments(argv, argv + argc);
        arguments.push_back(nullptr);
        execv(path.constData(), arguments.data());
        return QString::fromLocal8Bit(std::strerror(errno));
    };
    // A message box needs the window system; it is made only when there is something to say.
    // The text goes to the session's log too, where an administrator finds it afterwards.
    const auto tell = [&](const toolkit::MessageBoxRequest &request) {
        std::fprintf(stderr, "%s\n", request.text.toLocal8Bit().constData());
        std::fflush(stderr);
        QApplication app(argc, argv);
        toolkit::installBulgarianTranslation();
        toolkit::messageBoxes().show(nullptr, request);
    };
    return lesson_launcher::run(launch, tell, start);
}
