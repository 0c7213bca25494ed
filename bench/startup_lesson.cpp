// The lesson's start-up as main runs it, ending after the lesson window's first frame.
// Run it in a folder holding the configuration file, as a pupil's lesson folder does.

#include "first_frame.h"
#include "lesson_window/lesson_program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lesson_window::LessonProgram program;
    QuitAfterFirstFrame quit(&program.window());
    return QApplication::exec();
}
