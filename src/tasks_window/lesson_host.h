#pragma once

#include "content/pictures.h"

#include <QSizeF>
#include <QString>

namespace tasks_window {

// What the tasks window asks of the lesson window; the lesson window implements it.
class LessonHost {
public:
    virtual ~LessonHost() = default;
    // Starts the lesson timer again and shows the lesson window.
    virtual void resumeLesson() = 0;
    // Opens the full-size view of a picture of the tasks window unless its
    // preview box, of previewTwips, already shows it whole; whether it opened.
    virtual bool showTaskPicture(content::PictureSource source, int number, QSizeF previewTwips) = 0;
    // Opens the focus view with a text. An editable opening is the answer's: the view then
    // shows and edits the task session's answer while it stays open with it.
    virtual void showInFocusView(const QString &text, bool readOnly) = 0;
};

}  // namespace tasks_window
