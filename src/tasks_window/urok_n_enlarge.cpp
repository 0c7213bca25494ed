// Enlarging what the tasks window shows: its picture full size, the text of a
// box in the focus view.

#include "tasks_window/urok_n.h"
#include "toolkit/announce.h"
#include "toolkit/picture_box.h"
#include "toolkit/twips.h"

#include <QPlainTextEdit>
#include <array>

namespace tasks_window {

void Urok_n::Picture_Un_Click()
{
    if (host_ == nullptr)
        return;
    // A term shown without a picture of its own has nothing to enlarge: said, so a key press is not met with silence.
    const int number = session_.pictureToEnlarge();
    if (Picture_Un0->isBlank() || number == 0) {
        toolkit::announce(this, toolkit::PictureBox::kNothingToOpen);
        return;
    }
    // A preview larger than the picture's own box already shows it whole: nothing opens, and that is said.
    const QSizeF preview = toolkit::geometryTwips(Picture_Un0).size();
    if (!host_->showTaskPicture(content::PictureSource::Illustrations, number, preview))
        toolkit::announce(this, toolkit::PictureBox::kShownWhole);
}

void Urok_n::mnu_Pylen_Ekran_Click()
{
    if (host_ == nullptr)
        return;
    // Only the answer box opens editable, and then the view edits the session's answer, so nothing typed is lost.
    const bool answer = FocusedBox == 0;
    // The text comes from the session, passed through the transfer box as every box shows it.
    const std::array<QString, 5> texts{session_.answer(), session_.definition(), session_.statement(),
                                       session_.solution(), session_.hint()};
    Text_Un[5]->setPlainText(texts[FocusedBox]);
    host_->showInFocusView(Text_Un[5]->toPlainText(), !answer);
}

}  // namespace tasks_window
