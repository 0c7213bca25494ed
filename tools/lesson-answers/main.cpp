// lesson-answers: the teacher's overview of a class's answers.
//   lesson-answers [CLASS_FOLDER]                      the window, on the folder or asking for one
//   lesson-answers export CLASS_FOLDER OUT.csv|OUT.pdf  the same table or pages without a window

#include "answers_export.h"
#include "answers_window.h"
#include "class_folder.h"
#include "lesson_material.h"
#include "toolkit/translation.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <cstring>

namespace {

int usage()
{
    QTextStream(stderr) << "употреба: lesson-answers [ПАПКА_НА_КЛАСА]\n"
                           "          lesson-answers export ПАПКА_НА_КЛАСА ФАЙЛ.csv|ФАЙЛ.pdf\n";
    return 2;
}

int exportClass(const QString &folder, const QString &path)
{
    QTextStream err(stderr);
    const lesson_answers::LessonMaterial material = lesson_answers::materialOf(content::loadLesson());
    const lesson_answers::ClassAnswers answers = lesson_answers::readClassFolder(folder, material);
    if (!answers.problem.isEmpty()) {
        err << "lesson-answers: " << answers.problem << " Нищо не е записано." << Qt::endl;
        return 1;
    }
    // What the table notes goes to the script's log; the file is written all the same.
    for (const lesson_answers::PupilRow &row : answers.rows) {
        for (const QString &note : row.notes)
            err << "lesson-answers: " << row.name() << ": " << note << Qt::endl;
    }
    const platform::WriteResult written = lesson_answers::exportAnswers(answers, material, path);
    if (!written.ok) {
        err << "lesson-answers: " << path << " не е записан: " << written.error << Qt::endl;
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char *argv[])
{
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
    const lesson_answers::LessonMaterial material = lesson_answers::materialOf(content::loadLesson());
    lesson_answers::AnswersWindow window(material);
    window.resize(1200, 800);
    window.show();
    if (argc == 2)
        window.openFolder(QCoreApplication::arguments().at(1));
    else
        window.chooseFolder();
    return QApplication::exec();
}
