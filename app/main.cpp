#include "content/lesson.h"
#include "lesson_window/urok.h"
#include "toolkit/translation.h"

#include <QApplication>
#include <QFont>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    toolkit::installBulgarianTranslation();
    QApplication::setFont(QFont(QStringLiteral("Times New Roman"), 12));

    content::Lesson lesson = content::loadLesson();
    lesson_window::Urok window(lesson);
    // Fill the screen even where no window manager maximises the window.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}
