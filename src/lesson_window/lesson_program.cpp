#include "lesson_window/lesson_program.h"

#include "toolkit/deferred_icon_style.h"
#include "toolkit/maximise.h"
#include "toolkit/translation.h"

#include <QApplication>
#include <QFont>

namespace lesson_window {

LessonProgram::LessonProgram()
{
    QApplication::setStyle(new toolkit::DeferredIconStyle);
    toolkit::installBulgarianTranslation();
    QApplication::setFont(QFont(QStringLiteral("Times New Roman"), 12));
    lesson_ = content::loadLesson();
    window_ = std::make_unique<Urok>(lesson_);
    toolkit::showMaximisedFillingScreen(window_.get());
}

}  // namespace lesson_window
