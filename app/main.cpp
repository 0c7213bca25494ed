#include "content/lesson.h"
#include "lesson_window/urok.h"
#include "toolkit/translation.h"

#include <QApplication>
#include <QFont>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    toolkit::installBulgarianTranslation();
    QApplication::setFont(QFont(QStringLiteral("Times New Roman"), 12));

    content::Lesson lesson = content::loadLesson();
    lesson_window::Urok window(lesson);
    window.showMaximized();
    return QApplication::exec();
}
