// Enlarging what the tasks window shows: its picture full size, the text of a
// box in the focus view.

#include "tasks_window/urok_n.h"
#include "toolkit/twips.h"

#include <QPlainTextEdit>

namespace tasks_window {

void Urok_n::Picture_Un_Click()
{
    if (Picture_Un0->isBlank() || host_ == nullptr)
        return;
    host_->showTaskPicture(content::PictureSource::Illustrations, session_.pictureToEnlarge(),
                           toolkit::geometryTwips(Picture_Un0).size());
}

void Urok_n::mnu_Pylen_Ekran_Click()
{
    if (host_ == nullptr)
        return;
    // Only the answer box opens editable, and then the view shows the box itself, so nothing typed is lost.
    const bool answer = FocusedBox == 0;
    Text_Un[5]->setPlainText(Text_Un[FocusedBox]->toPlainText());
    host_->showInFocusView(Text_Un[5]->toPlainText(), !answer, answer ? Text_Un[0] : nullptr);
}

}  // namespace tasks_window
