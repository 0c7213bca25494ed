#include "lesson_program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app::LessonProgram program;
    return QApplication::exec();
}
