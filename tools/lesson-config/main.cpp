// lesson-config: the teacher's tool for the lesson's configuration file.
//   lesson-config write PROFILE FILE.UFG   make a configuration file from a readable profile
//                                          (--any-values: a file to test the lesson's reader, switch 31
//                                          on and any values the file holds)
//   lesson-config print FILE.UFG           print a configuration file as a readable profile
//   lesson-config scramble ROWS.txt        print a task's rows scrambled, for a lesson with switch 31 on
//   lesson-config install-class FILE.UFG   make FILE.UFG the class configuration of this computer
//                                          (an administrator, as root; the setup window uses the
//                                          install-class helper through pkexec instead)

#include "content/lesson.h"
#include "content/switch_meanings.h"
#include "lesson_profile/class_config.h"
#include "lesson_profile/profile.h"
#include "lesson_profile/task_scrambler.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <unistd.h>

namespace {

int fail(const QString &message)
{
    QTextStream(stderr) << "lesson-config: " << message << Qt::endl;
    return 1;
}

int usage()
{
    QTextStream(stderr) << "usage: lesson-config write [--any-values] PROFILE FILE.UFG\n"
                           "       lesson-config print FILE.UFG\n"
                           "       lesson-config scramble ROWS.txt\n"
                           "       lesson-config install-class FILE.UFG\n";
    return 2;
}

// Options of write for files that test the lesson's reader, such as the fuzzers' seeds:
// switch 31 on, levels a teacher cannot choose, values for tasks and points the lesson lacks.
struct WriteOptions {
    bool anyValues = false;
};

QString cannotRead(const QString &path, const QString &why)
{
    return QStringLiteral("файлът „%1“ не може да бъде прочетен: %2").arg(path, why);
}

int writeFile(const QString &profilePath, const QString &outputPath, const WriteOptions &options)
{
    QFile profile(profilePath);
    if (!profile.open(QIODevice::ReadOnly))
        return fail(cannotRead(profilePath, profile.errorString()));
    lesson_profile::ProfileRules rules;
    rules.teacherLevels = !options.anyValues;
    rules.keepValuesPastTheLesson = options.anyValues;
    const lesson_profile::ParseResult parsed =
        lesson_profile::parseProfile(QString::fromUtf8(profile.readAll()), rules);
    if (!parsed.records)
        return fail(QStringLiteral("%1:%2: %3").arg(profilePath).arg(parsed.line).arg(parsed.message));
    const int scrambled = content::kScrambledRowsSwitch;
    if ((lesson_profile::record(*parsed.records, lesson_profile::kSwitchRecord).Values[scrambled - 1] & 1) &&
        !content::scrambledRowsSwitchAllowed() && !options.anyValues)
        return fail(profilePath + QStringLiteral(": ") + content::scrambledRowsSwitchRefusal());
    const platform::WriteResult written =
        platform::writeFileBytes(outputPath, lesson_profile::toFileBytes(*parsed.records));
    if (!written.ok)
        return fail(QStringLiteral("файлът „%1“ не е записан: %2").arg(outputPath, written.error));
    return 0;
}

int printFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(cannotRead(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    const auto records = lesson_profile::fromFileBytes(bytes);
    if (!records)
        return fail(QStringLiteral("„%1“ не е файл с настройки на урока: има %2 байта, а такъв файл има точно %3")
                        .arg(path)
                        .arg(bytes.size())
                        .arg(config::kFileSize));
    QTextStream(stdout) << lesson_profile::printProfile(*records);
    return 0;
}

// Each line of the file (UTF-8, LF or CR LF) is one row of a task, kept in its place.
int scrambleRows(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(cannotRead(path, file.errorString()));
    QString text = QString::fromUtf8(file.readAll()).remove(QLatin1Char('\r'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    QTextStream out(stdout);
    for (const QString &row : text.split(QLatin1Char('\n')))
        out << lesson_profile::scrambleTaskRow(row) << '\n';
    return 0;
}

// Run by an administrator as root: the target is the built-in folder, never one from
// the environment; FILE is read only when it is a regular file (a FIFO or a device is
// neither waited on nor read), at most a few KiB of it; and nothing is replaced unless
// it is a whole configuration of this lesson.
int installClass(const QString &path)
{
    const lesson_profile::ClassConfigInput input = lesson_profile::readClassConfigFile(path);
    if (!input.bytes)
        return fail(cannotRead(path, input.error));
    const QString folder = lesson_profile::classConfigFolder();
    const QString identifier = content::loadLesson().identifier();
    const auto notInstalled = [&](const QString &why) {
        return fail(
            QStringLiteral("„%1“ не е записан като настройки за всички ученици в %2: %3").arg(path, folder, why));
    };
    if (const QString problem = lesson_profile::classConfigProblem(*input.bytes, identifier); !problem.isEmpty())
        return notInstalled(problem);
    if (geteuid() != 0)
        return notInstalled(
            QStringLiteral("това изисква правата на администратор (sudo lesson-config install-class ФАЙЛ)"));
    const platform::WriteResult installed = lesson_profile::installClassConfig(*input.bytes, folder, identifier);
    if (!installed.ok)
        return notInstalled(installed.error);
    return 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (!args.isEmpty() && args[0] == QLatin1String("write")) {
        WriteOptions options;
        QStringList files;
        for (const QString &arg : args.mid(1)) {
            if (arg == QLatin1String("--any-values"))
                options.anyValues = true;
            else
                files << arg;
        }
        return files.size() == 2 ? writeFile(files[0], files[1], options) : usage();
    }
    if (args.size() == 2 && args[0] == QLatin1String("print"))
        return printFile(args[1]);
    if (args.size() == 2 && args[0] == QLatin1String("scramble"))
        return scrambleRows(args[1]);
    if (args.size() == 2 && args[0] == QLatin1String("install-class"))
        return installClass(args[1]);
    return usage();
}
