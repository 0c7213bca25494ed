#include "lesson_window/lesson_program.h"

#include "toolkit/deferred_icon_style.h"
#include "toolkit/translation.h"

#include <QApplication>
#include <QFont>
#include <QScreen>

namespace lesson_window {

LessonProgram::LessonProgram()
{
    QApplication::setStyle(new toolkit::DeferredIconStyle);
    toolkit::installBulgarianTranslation();
    QApplication::setFont(QFont(QStringLiteral("Times New Roman"), 12));
    lesson_ = content::loadLesson();
    window_ = std::make_unique<Urok>(lesson_);
    // Fill the screen even where no window manager maximises the window.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window_->setGeometry(screen->availableGeometry());
    window_->showMaximized();
}

}  // namespace lesson_window
