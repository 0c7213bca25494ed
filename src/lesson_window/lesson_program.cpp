#include "lesson_window/lesson_program.h"

#include "messages/messages.h"
#include "toolkit/contrast.h"
#include "toolkit/deferred_icon_style.h"
#include "toolkit/maximise.h"
#include "toolkit/translation.h"

#include <QApplication>
#include <QFont>

namespace lesson_window {

LessonProgram::LessonProgram()
{
    QApplication::setStyle(new toolkit::DeferredIconStyle);
    // Set after the style, which brings its own palette.
    toolkit::useReadableSelection();
    toolkit::installBulgarianTranslation();
    QFont font(QStringLiteral("Times New Roman"), 12);
    // Glyphs on the pixel grid: crisper on a projector, and each glyph is rasterised
    // once instead of once per sub-pixel place it lands on (light hinting's default).
    font.setHintingPreference(QFont::PreferFullHinting);
    QApplication::setFont(font);
    lesson_ = content::loadLesson();
    bool readOnly = false;
    if (!lockFolder(readOnly))
        return;
    window_ = std::make_unique<Urok>(lesson_);
    if (readOnly)
        window_->setReadOnly();
    toolkit::showMaximisedFillingScreen(window_.get());
}

QString LessonProgram::lockFileName(const content::Lesson &lesson)
{
    return lesson.identifier() + QStringLiteral(".LCK");
}

bool LessonProgram::lockFolder(bool &readOnly)
{
    lock_ = std::make_unique<platform::LessonLock>(lockFileName(lesson_));
    switch (lock_->take()) {
    case platform::LessonLock::Outcome::Taken:
        readOnly = false;
        return true;
    case platform::LessonLock::Outcome::HeldByAnother:
        readOnly = messages::ask(nullptr, messages::lessonAlreadyOpen(lock_->holder().host, lock_->holder().since)) ==
                   messages::Answer::Yes;
        return readOnly;
    case platform::LessonLock::Outcome::NotTaken:
        readOnly = messages::ask(nullptr, messages::lessonNotLocked(lock_->error())) == messages::Answer::Yes;
        return readOnly;
    }
    return false;
}

}  // namespace lesson_window
