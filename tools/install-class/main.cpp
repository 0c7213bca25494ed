// install-class: makes the configuration given on standard input the class
// configuration of this computer. It is what the polkit action lets a teacher run as
// root, so it does that one thing only: it takes no argument, reads nothing but its
// standard input (and at most a few KiB of it), writes only the folder it was built
// with, and replaces the file only with a whole configuration of this lesson.
//
// Exit codes: 0 installed, 1 refused or not written (the reason on standard error),
// 2 called with arguments or without an administrator's rights.

#include "content/lesson.h"
#include "lesson_profile/class_config.h"

#include <QDir>
#include <QString>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kRefused = 1;
constexpr int kWrongUse = 2;

int say(FILE *stream, const QString &message, int code)
{
    std::fputs(QStringLiteral("install-class: %1\n").arg(message).toUtf8().constData(), stream);
    return code;
}

}  // namespace

int main(int argc, char *[])
{
    // Nothing from the caller's arguments is used, or repeated back: through pkexec they
    // come from a user who is not an administrator.
    if (argc > 1)
        return say(stderr,
                   QStringLiteral("програмата не приема аргументи; новите настройки се подават на стандартния вход"),
                   kWrongUse);
    if (::geteuid() != 0)
        return say(stderr,
                   QStringLiteral("програмата записва настройките за всички ученици и изисква правата на "
                                  "администратор (пуска се чрез pkexec от „Настройка на урока“)"),
                   kWrongUse);
    // A file-size limit or a full disk then fails the write with a reason, and the
    // temporary file is removed, instead of the program being stopped half-way.
    std::signal(SIGXFSZ, SIG_IGN);

    const QString folder = QStringLiteral(INSTALL_CLASS_FOLDER);
    const QString identifier = content::loadLesson().identifier();
    const QString target = QDir::toNativeSeparators(QDir(folder).filePath(identifier + QStringLiteral(".UFG")));
    const lesson_profile::ClassConfigInput input = lesson_profile::readClassConfigFrom(STDIN_FILENO);
    if (!input.bytes)
        return say(stderr,
                   QStringLiteral("настройките не са прочетени от стандартния вход: %1. „%2“ не е променен.")
                       .arg(input.error, target),
                   kRefused);
    const platform::WriteResult installed = lesson_profile::installClassConfig(*input.bytes, folder, identifier);
    if (!installed.ok)
        return say(stderr, QStringLiteral("„%1“ не е променен: %2.").arg(target, installed.error), kRefused);
    return say(stdout, QStringLiteral("настройките за всички ученици са записани в „%1“.").arg(target), 0);
}
