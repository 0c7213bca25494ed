// Enlarging what the tasks window shows: its picture full size, the text of a
// box in the focus view.

#include "content/picture_view.h"
#include "tasks_window/urok_n.h"
#include "toolkit/twips.h"

#include <QPlainTextEdit>

namespace tasks_window {

void Urok_n::Picture_Un_Click()
{
    if (Picture_Un0->isBlank() || host_ == nullptr)
        return;
    // A term's picture by the term last shown; a task's or its solution's by the task on show.
    const int item = PictureKind == 0 ? CurrentTerm : chosenTask();
    const int p = content::LookUpPicture(lesson_.Spi_GR[PictureKind], item);
    host_->showTaskPicture(content::PictureSource::Illustrations, p, toolkit::geometryTwips(Picture_Un0).size());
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
