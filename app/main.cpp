#include "lesson_window/lesson_program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lesson_window::LessonProgram program;
    return QApplication::exec();
}
