#include "lesson_window/lesson_program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lesson_window::LessonProgram program;
    // The pupil chose to leave a lesson that is open elsewhere.
    if (!program.started())
        return 0;
    return QApplication::exec();
}
