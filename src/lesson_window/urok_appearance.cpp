// Enlarging and appearance: the focus view, and capturing and applying the
// font and colours of the colour and font editor.

#include "appearance/appearance_list.h"
#include "appearance/cwiat.h"
#include "content/numbers.h"
#include "lesson_window/urok.h"
#include "toolkit/contrast.h"
#include "toolkit/screen_fonts.h"
#include "toolkit/widget_colours.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <cmath>

namespace lesson_window {

Urok_Zad &Urok::ensureFocusView()
{
    if (!focusView_)
        focusView_ = new Urok_Zad(lesson_, this);
    return *focusView_;
}

void Urok::mnu_Fokus_Click() { ensureFocusView().open(Text_U[1]->toPlainText(), true); }

void Urok::showInFocusView(const QString &text, bool readOnly)
{
    // An editable opening is the answer's: the view edits it through the task session.
    ensureFocusView().open(text, readOnly, readOnly ? nullptr : taskSession_.get());
}

void Urok::mnu_Cwqt_Click() { CaptureAppearance(); }

void Urok::CaptureAppearance()
{
    content::RegisterList &list = lesson_.AppearanceList;
    list.set(content::appearance_slot::FontName, Text_U[0]->font().family());
    // A fractional size keeps up to four decimals.
    const double size = std::round(toolkit::realisedPointSize(Text_U[0]) * 10000) / 10000;
    list.set(content::appearance_slot::FontSize, content::formatNumber(size));
    const auto capture = [&list](appearance::ColourRole target, toolkit::ColourValue value) {
        list.set(content::appearance_slot::colour(target), QString::number(value));
    };
    capture(appearance::ColourRole::FormBackground, toolkit::backgroundColour(client_));
    capture(appearance::ColourRole::Text, toolkit::textColour(Text_U[0]));
    capture(appearance::ColourRole::TextBoxBackground, toolkit::backgroundColour(Text_U[0]));
    capture(appearance::ColourRole::ButtonBackground, toolkit::backgroundColour(Label_U[3]));
    if (!editor_) {
        editor_ = new appearance::Cwiat(list, this);
        connect(editor_, &appearance::Cwiat::saved, this, &Urok::ApplyAppearance);
    }
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
}

void Urok::ApplyAppearance()
{
    const content::RegisterList &list = lesson_.AppearanceList;
    const auto colour = [&list](appearance::ColourRole target) { return appearance::readColour(list, target); };
    for (QWidget *w : std::initializer_list<QWidget *>{client_, Label_U[1], Label_U[2], Picture_Ur0})
        toolkit::setBackgroundColour(w, colour(appearance::ColourRole::FormBackground));
    for (QLabel *w : {Label_U[0], Label_U[3]}) {
        toolkit::setBackgroundColour(w, colour(appearance::ColourRole::ButtonBackground));
        // A dark button colour (the yellow-on-black preset's) turns the heading white.
        toolkit::keepReadable(w);
    }
    const std::vector<QWidget *> boxes{Text_U[0], Text_U[1], List_Ur0};
    for (QWidget *w : boxes)
        toolkit::setBackgroundColour(w, colour(appearance::ColourRole::TextBoxBackground));
    for (QWidget *w : boxes)
        toolkit::setTextColour(w, colour(appearance::ColourRole::Text));
    appearance::applyFont(boxes, list);

    appearanceApplied_ = true;
    if (tasks_)
        tasks_->applyAppearance(list);
    // The focus view takes the appearance even when it is not open; it is created hidden for this.
    ensureFocusView().applyAppearance(list);
}

}  // namespace lesson_window
