/*
 * Builds a class folder of three pupil folders through the lesson's own writers, with each file's
 * modification time set to a known constant, so tests can predict the times, sources and runs the
 * answers window shows. The order of steps in the constructor matters: the first answers file is
 * written and backdated before the second write, so the second run keeps the earlier file aside.
 * Helpers set file times, look up logins, and run the answers tool without a display, against the
 * same teacher-side folders the window tests use.
 */
#include "class_fixture.h"

#include "platform/files.h"
#include "pupil_files/pupil_files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <pwd.h>

const QString ClassFixture::kAnaTask1Earlier = QStringLiteral("Стрелката на Пърс");
const QString ClassFixture::kAnaTask1 = QStringLiteral("1. Стрелката на Пърс, защото f(1,1) = 0");
const QString ClassFixture::kAnaTask2 = QStringLiteral("16 функции");
const QString ClassFixture::kAnaTask3 = QStringLiteral("8 реда:\n2 на степен 3, \"осем\"");
const QString ClassFixture::kAnaTask4 = QStringLiteral("x = 1 и y = 0");
const QString ClassFixture::kAnaTask7 = QStringLiteral("=НЕ x ИЛИ НЕ y");
const QString ClassFixture::kBorisTask5 = QStringLiteral("{И, ИЛИ} не е пълна");

namespace {

// The lesson writes into its current folder.
class InFolder {
public:
    // The lesson's answers writer works in the current folder, so it is switched for the object's
    // lifetime. Copying is deleted so the previous folder is restored exactly once.
    explicit InFolder(const QString &path) : previous_(QDir::currentPath()) { QDir::setCurrent(path); }
    ~InFolder() { QDir::setCurrent(previous_); }
    InFolder(const InFolder &) = delete;
    InFolder &operator=(const InFolder &) = delete;

private:
    QString previous_;
};

// The statement as the tasks window's box holds it: each row after a line break.
QString statementOf(const content::Lesson &lesson, int task)
{
    QString text;
    // Rows run from Redowe_L[1] to the row before Redowe_L[2] for the task, and each gets a
    // leading line break. For rows 3 to 5 the text is "\n" plus row 3, then "\n" plus row 4, so it
    // always starts with a line break.
    for (int r = lesson.Redowe_L[1].at(task).toInt(); r < lesson.Redowe_L[2].at(task).toInt(); ++r)
        text += QStringLiteral("\n") + lesson.Uslowie_L[task].at(r);
    return text;
}

}  // namespace

void setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    // Append mode opens the file without truncating its content, and setFileTime needs an open
    // file. If the open fails, the time is silently left as it was.
    if (file.open(QIODevice::Append))
        file.setFileTime(time, QFileDevice::FileModificationTime);
}

QString loginOf(uid_t uid)
{
    const passwd *entry = ::getpwuid(uid);
    // An account missing from the password database shows as "uid" and the number.
    return entry != nullptr ? QString::fromLocal8Bit(entry->pw_name) : QStringLiteral("uid %1").arg(uid);
}

ToolRun runTool(const QStringList &arguments)
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With the display variables removed, the tool runs as a script would, with no display or
    // platform chosen.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    // The teacher's side as the window tests have it, whatever this computer holds.
    environment.insert(QStringLiteral("LESSON_CLASS_DIR"), ClassFixture::windowSetup().classConfigFolder);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QDir::current().filePath(QStringLiteral("учител/данни")));
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(LESSON_ANSWERS_TOOL), arguments);
    // A timeout or a crash gives -1; a timeout's message takes the place of the error output.
    if (!tool.waitForFinished(60000))
        return {-1, tool.errorString().toUtf8()};
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1, tool.readAllStandardError()};
}

void ClassFixture::writeAnswers(const QString &folder, const std::map<int, QString> &answers)
{
    content::Lesson lesson = content::loadLesson();
    // A freshly loaded lesson is used on each call, so answers from an earlier call do not carry
    // over.
    for (const auto &[task, answer] : answers)
        lesson.AnswerList.set(task, answer);
    InFolder in(folder);
    tasks_window::AnswersFile().write(lesson);
}

ClassFixture::ClassFixture() : folder(QDir::current().filePath(QStringLiteral("клас")))
{
    QDir(folder).mkpath(QStringLiteral("Ана Иванова"));
    QDir(folder).mkpath(QStringLiteral("Борис Петров"));
    QDir(folder).mkpath(QStringLiteral("Васил Стоянов"));

    const QString ana = path(QStringLiteral("Ана Иванова"));
    writeAnswers(ana, {{1, kAnaTask1Earlier}});
    // This backdates the first answers file before the second write, so that write finds it and
    // keeps it aside as the earlier run.
    setModified(ana + QStringLiteral("/QUARN_OTGOVORI.TXT"), kEarlierRun);
    platform::writeText(ana + QStringLiteral("/QUARN_04.TXT"), tasks_window::taskFileText(2, {}, kAnaTask4, {}));
    setModified(ana + QStringLiteral("/QUARN_04.TXT"), kEarlierTaskFile);
    // The next run keeps the earlier file aside before it writes its own.
    writeAnswers(ana, {{1, kAnaTask1}, {3, kAnaTask3}, {7, kAnaTask7}});
    setModified(ana + QStringLiteral("/QUARN_OTGOVORI.TXT"), kLatestRun);
    platform::writeText(ana + QStringLiteral("/QUARN_02.TXT"),
                        tasks_window::taskFileText(1, statementOf(lesson, 2), kAnaTask2, {}));
    setModified(ana + QStringLiteral("/QUARN_02.TXT"), kTaskFile);

    const QString boris = path(QStringLiteral("Борис Петров"));
    platform::writeText(boris + QStringLiteral("/QUARN_OTGOVORI.TXT"), QStringLiteral("Това не е от урока.\n"));
    setModified(boris + QStringLiteral("/QUARN_OTGOVORI.TXT"), kLatestRun);
    platform::writeText(boris + QStringLiteral("/QUARN_05.TXT"), tasks_window::taskFileText(2, {}, kBorisTask5, {}));
    setModified(boris + QStringLiteral("/QUARN_05.TXT"), kTaskFile);

    platform::writeText(path(QStringLiteral("Васил Стоянов/бележки.txt")), QStringLiteral("без урок"));
}

QString ClassFixture::path(const QString &name) const
{
    // An empty name gives the class folder itself.
    return name.isEmpty() ? folder : folder + QLatin1Char('/') + name;
}

lesson_answers::WindowSetup ClassFixture::windowSetup()
{
    lesson_answers::WindowSetup setup;
    // The paths are taken from the current folder when called, so this must run in the same folder
    // the fixture was built in.
    setup.markStore = QDir::current().filePath(QStringLiteral("учител/оценки"));
    setup.classConfigFolder = QDir::current().filePath(QStringLiteral("учител/настройки"));
    setup.foldersFile = QDir::current().filePath(QStringLiteral("учител/данни/папки.json"));
    return setup;
}
