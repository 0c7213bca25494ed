#include "lesson_window/urok_zad.h"

#include "appearance/appearance_list.h"
#include "content/numbers.h"
#include "toolkit/accessible.h"
#include "toolkit/focus_frame.h"
#include "toolkit/readable_text.h"
#include "toolkit/twips.h"
#include "toolkit/widget_colours.h"

#include <QPlainTextEdit>
#include <cmath>

namespace lesson_window {

Urok_Zad::Urok_Zad(content::Lesson &lesson, QWidget *parent) : QWidget(parent, Qt::Window), lesson_(lesson)
{
    setObjectName(QStringLiteral("Urok_Zad"));
    setWindowTitle(QStringLiteral("Изберете желана стойност за размер на шрифта"));
    setAccessibleName(windowTitle());
    setAttribute(Qt::WA_DeleteOnClose);
    resize(toolkit::twipsToPixels(kDesignWidth), toolkit::twipsToPixels(kDesignHeight));

    List_Font = new toolkit::ChoiceList(this);
    toolkit::nameControl(List_Font, QStringLiteral("List_Font"), QStringLiteral("Размер на шрифта"),
                         QStringLiteral(" Изберете желан размер на шрифта"));
    List_Font->setFont(QFont(QStringLiteral("Arial"), 12));
    for (int i = 0; i < lesson_.List_Font.count(); ++i)
        List_Font->addItem(lesson_.List_Font.at(i));
    toolkit::setGeometryTwips(List_Font, {120, 120, 1815, 330});

    Obsho_Pole = new QPlainTextEdit(this);
    toolkit::nameControl(Obsho_Pole, QStringLiteral("Obsho_Pole"), QStringLiteral("Увеличен текст"),
                         QStringLiteral("Настройте размерите на цялата форма чрез мишката"));
    Obsho_Pole->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    toolkit::makeKeyboardReadable(Obsho_Pole);
    toolkit::closeOnEscape(this);
    toolkit::showFocusFrames(this);
    toolkit::setGeometryTwips(Obsho_Pole, {120, 600, 11500, 6315});
    connect(List_Font, &toolkit::ChoiceList::chosen, this, &Urok_Zad::List_Font_Click);

    // Creation: the first size, the appearance's colours, and the field sized to the window.
    Obsho_Pole->setFont(QFont(QStringLiteral("Times New Roman"), content::ReadNumber(lesson_.List_Font.at(0))));
    const content::RegisterList &colours = lesson_.AppearanceList;
    toolkit::setBackgroundColour(Obsho_Pole,
                                 appearance::readColour(colours, appearance::ColourRole::TextBoxBackground));
    toolkit::setTextColour(Obsho_Pole, appearance::readColour(colours, appearance::ColourRole::Text));
    toolkit::setBackgroundColour(this, appearance::readColour(colours, appearance::ColourRole::FormBackground));
    Form_Resize();
}

void Urok_Zad::open(const QString &text, bool readOnly, QPlainTextEdit *linkedBox)
{
    // A refill ends the link with the box the view showed before.
    delete link_;
    Obsho_Pole->setReadOnly(readOnly);
    Obsho_Pole->setPlainText(text);
    if (linkedBox != nullptr)
        link_ = new toolkit::TextLink(linkedBox, Obsho_Pole);
    List_Font->choose(static_cast<int>(content::ToWhole(content::ReadNumber(lesson_.StateList.at(content::state::FocusFontIndex)))));
    show();
    raise();
    activateWindow();
}

void Urok_Zad::endLink()
{
    if (!link_)
        return;
    delete link_;
    Obsho_Pole->setReadOnly(true);
}

void Urok_Zad::List_Font_Click()
{
    const int i = List_Font->currentRow();
    if (i < 0)
        return;
    const QString size = List_Font->item(i)->text();
    QFont font = Obsho_Pole->font();
    font.setPointSizeF(content::ReadNumber(size));
    Obsho_Pole->setFont(font);
    lesson_.StateList.set(content::state::FocusFontSize, size);
    lesson_.StateList.set(content::state::FocusFontIndex, QString::number(i));
}

void Urok_Zad::Form_Resize()
{
    const QSizeF outer = toolkit::outerSizeTwips(this);
    const double b = static_cast<double>(content::ToWhole(4 * toolkit::appliedGeometryTwips(List_Font).height()));
    QSizeF field = toolkit::appliedGeometryTwips(Obsho_Pole).size();
    field.setWidth(std::floor(0.95 * outer.width()));
    if (outer.height() > b)
        field.setHeight(std::floor(outer.height() - b));
    toolkit::setSizeTwips(Obsho_Pole, field);
}

void Urok_Zad::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

}  // namespace lesson_window
