// lesson-answers: the teacher's overview of a class's answers.
//   lesson-answers [CLASS_FOLDER]                      the window, on the folder or asking for one
//   lesson-answers export CLASS_FOLDER OUT.csv|OUT.pdf  the same table or pages without a window

#include "answers_export.h"
#include "answers_window.h"
#include "class_folder.h"
#include "lesson_material.h"
#include "offered_tasks.h"
#include "shown_names.h"
#include "toolkit/contrast.h"
#include "toolkit/translation.h"

#include <QApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QTextStream>
#include <cstring>

namespace {

// One line on standard error. Names in it come from pupils, so control characters
// are escaped: a folder name must not clear the teacher's terminal or fake a line.
void say(const QString &line) { QTextStream(stderr) << lesson_answers::terminalSafe(line) << Qt::endl; }

// Qt's own warnings may quote a file's name too; they are escaped the same way.
void sayQtMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    say(QStringLiteral("lesson-answers: ") + message);
}

int usage()
{
    QTextStream(stderr) << "употреба: lesson-answers [ПАПКА_НА_КЛАСА]\n"
                           "          lesson-answers export ПАПКА_НА_КЛАСА ФАЙЛ.csv|ФАЙЛ.pdf\n";
    return 2;
}

// When the report says it was made. SOURCE_DATE_EPOCH, the usual switch for files made
// again byte for byte, pins it: a script can then compare two exports.
QDateTime reportTime()
{
    bool ok = false;
    const qint64 seconds = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    return ok && seconds >= 0 ? QDateTime::fromSecsSinceEpoch(seconds) : QDateTime::currentDateTime();
}

int exportClass(const QString &folder, const QString &path)
{
    const lesson_answers::LessonMaterial material = lesson_answers::materialOf(content::loadLesson());
    // The same pupils and tasks as the window shows.
    const lesson_answers::WindowSetup setup = lesson_answers::WindowSetup::forThisUser();
    lesson_answers::ClassAnswers answers = lesson_answers::readClassFolder(folder, material, setup.choices);
    const lesson_answers::OfferedTasks offered =
        lesson_answers::classOfferedTasks(setup.classConfigFolder, material.identifier, material.taskCount());
    answers.shownTasks = offered.tasks;
    answers.shownTasksSource = offered.source;
    if (!answers.problem.isEmpty()) {
        say(QStringLiteral("lesson-answers: %1 Нищо не е записано.").arg(answers.problem));
        return 1;
    }
    // What the table notes goes to the script's log; the file is written all the same.
    for (const auto *rows : {&answers.rows, &answers.others}) {
        for (const lesson_answers::PupilRow &row : *rows) {
            for (const QString &note : row.notes)
                say(QStringLiteral("lesson-answers: %1: %2").arg(row.rawName(), note));
        }
    }
    // The teacher's marks, as the window shows them; without them the proposed ones stand.
    const lesson_answers::MarkBook marks = lesson_answers::MarkBook::open(setup.markStore, folder);
    if (!marks.problem().isEmpty())
        say(QStringLiteral("lesson-answers: оценките на учителя не се четат: %1; в отчета са предложените.")
                .arg(marks.problem()));
    const platform::WriteResult written =
        lesson_answers::exportAnswers({answers, material, &marks, reportTime()}, path);
    if (!written.ok) {
        say(QStringLiteral("lesson-answers: %1 не е записан: %2").arg(path, written.error));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(sayQtMessage);
    if (argc >= 2 && std::strcmp(argv[1], "export") == 0) {
        if (argc != 4)
            return usage();
        // The PDF writer needs a GUI application, never a screen: scripts run without one.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        const QStringList args = QCoreApplication::arguments();
        return exportClass(args[2], args[3]);
    }
    if (argc > 2 || (argc == 2 && argv[1][0] == '-'))
        return usage();

    QApplication app(argc, argv);
    toolkit::installBulgarianTranslation();
    // Selected rows white on a blue dark enough to read (4.5:1 and more).
    toolkit::useReadableSelection();
    const lesson_answers::LessonMaterial material = lesson_answers::materialOf(content::loadLesson());
    lesson_answers::AnswersWindow window(material, lesson_answers::WindowSetup::forThisUser());
    window.resize(1200, 800);
    window.show();
    if (argc == 2)
        window.openFolder(QCoreApplication::arguments().at(1));
    else
        window.chooseFolder();
    return QApplication::exec();
}
