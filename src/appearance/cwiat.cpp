/*
 * A window for editing colours and fonts. Every slider move, preset or font choice writes at once
 * into an appearance register list the window holds by reference. Запис stores the sample's font
 * name, emits saved and closes; Отказ and Esc close without emitting saved, and the list keeps
 * what earlier moves wrote. The constructor builds the controls, sets the tab order and calls
 * Form_Load, which reads font, size and colours from the list. ColourTarget, the checked option
 * from 0 to 3, chooses the role the sliders edit, and Otdelni_Update repaints the preview for that
 * role.
 */
#include "appearance/cwiat.h"

#include "appearance/appearance_list.h"
#include "content/numbers.h"
#include "toolkit/accessible.h"
#include "toolkit/contrast.h"
#include "toolkit/control_design.h"
#include "toolkit/focus_frame.h"
#include "toolkit/menus.h"
#include "toolkit/screen_fonts.h"
#include "toolkit/sorted_list.h"
#include "toolkit/tab_order.h"
#include "toolkit/twips.h"
#include "toolkit/widget_colours.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSlider>

namespace appearance {
namespace {

// Client size in twips; twipsToPixels converts it for setFixedSize.
constexpr double kClientWidth = 5535;
constexpr double kClientHeight = 4710;

using toolkit::ControlDesign;

// Red, green and blue, a row each: the letter label, the slider and the value label.
const std::array<const char *, 3> kComponentLetters{"Ч", "З", "С"};
// Rectangles read as left, top, width, height. The letter label ends at 120 + 320 = 440, where the
// slider starts, and the slider ends at 440 + 3000 = 3440, where the value label starts. The rows
// are 480 apart.
const std::array<ControlDesign, 3> kLetterLabels{{
    {"Label_Cv(0)", "Червена съставка", "", {120, 1560, 320, 315}},
    {"Label_Cv(1)", "Зелена съставка", "", {120, 2040, 320, 315}},
    {"Label_Cv(2)", "Синя съставка", "", {120, 2520, 320, 315}},
}};
const std::array<ControlDesign, 3> kSliders{{
    {"Slider1(0)", "Червена съставка", "Промяна на стойн остта на червената съставка ", {440, 1560, 3000, 315}},
    {"Slider1(1)", "Зелена съставка", "Промяна на стойн остта на зелената съставка ", {440, 2040, 3000, 315}},
    {"Slider1(2)", "Синя съставка", "Промяна на стойн остта на синята съставка ", {440, 2520, 3000, 315}},
}};
const std::array<ControlDesign, 3> kValueLabels{{
    {"Label_ST(0)", "R", "Цифрова стойност на червения цвят в обхвата [0 - 255] ", {3440, 1560, 315, 315}},
    {"Label_ST(1)", "G", "Цифрова стойност на зеления цвят в обхвата [0 - 255] ", {3440, 2040, 315, 315}},
    {"Label_ST(2)", "B", "Цифрова стойност на синия цвят в обхвата [0 - 255] ", {3440, 2520, 315, 315}},
}};

// The four colour targets: option button and caption beside it.
const std::array<ControlDesign, 4> kOptions{{
    {"Option1(0)", "Цвят форма", " За настройване цвета на фона на формата ", {3860, 1560, 345, 285}},
    {"Option1(1)", "Фон текст", " За настройване цвета на фона в текстовите полета ", {3860, 2040, 345, 285}},
    {"Option1(2)", "Цвят текст", " За настройване цвета на текста в текстовите полета ", {3860, 2520, 345, 285}},
    {"Option1(3)", "Цвят бутон", " За настройване цвета на фона на бутоните ", {3860, 3000, 345, 285}},
}};
// The captions sit just right of the option buttons, which start at 3860 and are 345 wide.
const std::array<ControlDesign, 4> kOptionCaptions{{
    {"Label_Cv(5)", "Цвят форма", "За настройване цвета на фона на формата ", {4200, 1560, 1155, 285}},
    {"Label_Cv(6)", "Фон текст", "За настройване цвета на фона в текстовите полета ", {4200, 2040, 1155, 285}},
    {"Label_Cv(7)", "Цвят текст", " За настройване цвета на текста в текстовите полета ", {4200, 2520, 1155, 285}},
    {"Label_Cv(8)", "Цвят бутон", " За настройване цвета на фона на бутоните ", {4200, 3000, 1155, 285}},
}};

// The designs hold narrow UTF-8 strings, so each caption passes through fromUtf8.
QString utf8(const char *text) { return QString::fromUtf8(text); }

// Every label gets Times New Roman at 9.75 points, whatever the window's font.
QLabel *makeLabel(QWidget *parent, const ControlDesign &design, const QString &caption)
{
    auto *label = new QLabel(caption, parent);
    toolkit::placeControl(label, design);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(9.75);
    label->setFont(font);
    return label;
}

// A label whose caption is also what assistive technology calls it.
QLabel *makeLabel(QWidget *parent, const ControlDesign &design)
{
    // The design's accessible name serves as the visible caption too.
    return makeLabel(parent, design, utf8(design.accessibleName));
}

// Pure red, green or blue of intensity 192 for component i.
toolkit::ColourValue componentColour(int i) { return 192 << (8 * i); }

// The sizes offered: the small ones a screen shows, and large ones for a pupil who sees poorly.
const std::array<int, 17> kFontSizes{8, 9, 10, 11, 12, 13, 14, 16, 18, 20, 24, 28, 32, 36, 40, 48, 72};

}  // namespace

// Label_Cv[3] shows this caption, then the colour in decimal, then " /H" and the colour in
// upper-case hex.
const QString Cwiat::kColourCodeCaption = QStringLiteral("Цвят в 10/16-тичен код =");

// The list is held by reference and must outlive the window, which WA_DeleteOnClose deletes when
// it closes.
Cwiat::Cwiat(content::RegisterList &appearanceList, QWidget *parent)
    : QMainWindow(parent, Qt::Window), list_(appearanceList)
{
    setObjectName(QStringLiteral("Cwiat"));
    setWindowTitle(QStringLiteral("Формиране на цвят/избор на шрифт"));
    setAccessibleName(windowTitle());
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(QFont(QStringLiteral("Times New Roman"), 12));
    createControls();
    // The position-based order comes first, and the explicit chain below overrides it for these
    // ten controls.
    toolkit::orderTabsByPosition(client_);
    // The three sliders are one column and the four options another: read by column,
    // not zigzag between them as their rows would have it.
    const std::array<QWidget *, 10> order{Slider1[0], Slider1[1], Slider1[2],   Option1[0],   Option1[1],
                                          Option1[2], Option1[3], List_font[0], List_font[1], Text_Cv0};
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // Esc is "Отказ": the editor closes and nothing is applied.
    toolkit::closeOnEscape(this);
    // Runs last, because it reads and sets controls that must already exist.
    Form_Load();
}

void Cwiat::createControls()
{
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("Cwiat_client"));
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
    toolkit::showFocusFrames(client_);
    client_->setFixedSize(toolkit::twipsToPixels(kClientWidth), toolkit::twipsToPixels(kClientHeight));
    // The grey is only the starting backdrop; the client takes the form colour only through
    // Otdelni_Update.
    toolkit::setBackgroundColour(client_, toolkit::rgbValue(128, 128, 128));

    picColor = new QLabel(client_);
    toolkit::placeControl(picColor, {"picColor", "Образец на цвета", "Получен изходен цвят", {240, 120, 5055, 915}});
    // Without automatic filling the label would not paint the background the swatch colours set.
    picColor->setAutoFillBackground(true);

    Label_Cv[3] = makeLabel(client_, {"Label_Cv(3)",
                                      "Цвят",
                                      "Показва цифровата стойност на формирания цвят в 16-ична бройна система ",
                                      {795, 1150, 4020, 255}});
    // The slider range 0 to 255 matches one colour component; both labels of a row take that
    // component's pure colour.
    for (int i = 0; i < 3; ++i) {
        Label_Cv[i] = makeLabel(client_, kLetterLabels[i], utf8(kComponentLetters[i]));
        Slider1[i] = new QSlider(Qt::Horizontal, client_);
        toolkit::placeControl(Slider1[i], kSliders[i]);
        Slider1[i]->setRange(0, 255);
        Slider1[i]->setPageStep(16);
        Label_ST[i] = makeLabel(client_, kValueLabels[i]);
        toolkit::setTextColour(Label_Cv[i], componentColour(i));
        toolkit::setTextColour(Label_ST[i], componentColour(i));
        // Only the user's moves run the handler: keys, clicks, the wheel and dragging all come as actions.
        connect(Slider1[i], &QSlider::actionTriggered, this, [this, i] { Slider1_Scroll(i); });
    }
    for (int t = 0; t < 4; ++t) {
        Option1[t] = new QRadioButton(client_);
        toolkit::placeControl(Option1[t], kOptions[t]);
        Option1[t]->setAutoFillBackground(true);
        // Each option's caption is a separate label; setBuddy links it to the button.
        Label_Cv[5 + t] = makeLabel(client_, kOptionCaptions[t]);
        Label_Cv[5 + t]->setBuddy(Option1[t]);
        connect(Option1[t], &QRadioButton::clicked, this, [this, t] { Option1_Click(t); });
    }
    // Matches ColourTarget 0, which Form_Load sets.
    Option1[0]->setChecked(true);

    List_font[0] = new toolkit::ChoiceList(client_);
    toolkit::placeControl(List_font[0],
                          {"List_font(0)", "Шрифт", " Определя избрания шрифт ", {600, 2900, 2655, 1200}});
    Label_Cv[4] = makeLabel(
        client_,
        {"Label_Cv(4)", "Размер  шрифт", "Показва размера на буквите във формирания текст ", {3860, 3450, 1490, 285}});
    List_font[1] = new toolkit::ChoiceList(client_);
    toolkit::placeControl(
        List_font[1], {"List_font(1)", "Размер на буквите", " Определя размера на буквите ", {3840, 3840, 855, 735}});
    // The size list is fixed, while the font list is filled from the screen fonts in Form_Load.
    for (const int size : kFontSizes)
        List_font[1]->addItem(QString::number(size));
    for (int k = 0; k < 2; ++k)
        connect(List_font[k], &toolkit::ChoiceList::chosen, this, [this, k] { List_font_Click(k); });

    Text_Cv0 = new QLineEdit(QStringLiteral("Шрифт"), client_);
    toolkit::placeControl(Text_Cv0, {"Text_Cv(0)",
                                     "Образец на шрифта",
                                     "Полето илюстрира шрифт, размер на букви, цвят и фон на букви ",
                                     {600, 4200, 2655, 405}});
    // The sample keeps its own font when the window's font changes, as its font name is what "Запис" stores.
    Text_Cv0->setFont(QFont(QStringLiteral("Times New Roman"), 12));
    // Walks the labels, so it runs only after all of them are created.
    keepLabelsReadable();

    QMenuBar *bar = menuBar();
    bar->setAccessibleName(QStringLiteral("Меню"));
    mnu_zapis = toolkit::addCommand(bar, QStringLiteral("mnu_zapis"), QStringLiteral("Запис"));
    mnu_Otkaz = toolkit::addCommand(bar, QStringLiteral("mnu_Otkaz"), QStringLiteral("Отказ"));
    mnu_Kontrast = toolkit::addMenu(bar, QStringLiteral("mnu_Kontrast"), QStringLiteral("Висок контраст"));
    mnu_Preset[0] = toolkit::addEntry(mnu_Kontrast, QStringLiteral("mnu_Preset(0)"), QStringLiteral("Черно на бяло"));
    mnu_Preset[1] = toolkit::addEntry(mnu_Kontrast, QStringLiteral("mnu_Preset(1)"), QStringLiteral("Жълто на черно"));
    for (int k = 0; k < 2; ++k) {
        mnu_Preset[k]->setStatusTip(k == 0 ? QStringLiteral("Черен текст на бели полета и бял фон")
                                           : QStringLiteral("Жълт текст на черни полета и черен фон"));
        connect(mnu_Preset[k], &QAction::triggered, this, [this, k] { usePreset(static_cast<Preset>(k)); });
    }
    connect(mnu_zapis, &QAction::triggered, this, &Cwiat::mnu_zapis_Click);
    connect(mnu_Otkaz, &QAction::triggered, this, &Cwiat::mnu_Otkaz_Click);
}

void Cwiat::Form_Load()
{
    // The window's font family comes from the FontName slot; FillFontList then chooses that family
    // in the list.
    QFont own = font();
    own.setFamily(list_.at(content::appearance_slot::FontName));
    setFont(own);
    FillFontList();
    const double size = content::ReadNumber(list_.at(content::appearance_slot::FontSize));
    // A size of zero or below leaves the sample at its 12 points.
    if (size > 0) {
        QFont sample = Text_Cv0->font();
        sample.setPointSizeF(size);
        Text_Cv0->setFont(sample);
    }
    // The match is textual, so "12" chooses an entry but "12.0" or " 12" chooses none.
    for (int i = 0; i < List_font[1]->count(); ++i) {
        if (List_font[1]->item(i)->text() == list_.at(content::appearance_slot::FontSize))
            List_font[1]->choose(i);
    }
    Opredeli_cwqt();
    ColourTarget = 0;
    for (int i = 0; i < 3; ++i)
        Slider1[i]->setValue(static_cast<int>(
            content::ReadNumber(list_.at(content::appearance_slot::component(ColourRole::FormBackground, i)))));
}

// Clears the list and adds each screen font in sorted position. It then chooses the entry equal to
// the window's family, and chooses none when that family is absent.
void Cwiat::FillFontList()
{
    toolkit::ChoiceList *fonts = List_font[0];
    fonts->clear();
    for (const QString &face : toolkit::screenFonts())
        toolkit::addSortedItem(fonts, face);
    const QString wanted = font().family();
    for (int i = 0; i < fonts->count(); ++i) {
        if (fonts->item(i)->text() == wanted)
            fonts->choose(i);
    }
}

// Splits a colour into the red, green and blue members that Opredeli_cwqt writes back to the list.
void Cwiat::cwetowe_RGB(toolkit::ColourValue colour)
{
    const toolkit::ColourParts parts = toolkit::splitColour(colour);
    red = parts.red;
    green = parts.green;
    blue = parts.blue;
}

// Paints the swatch, the sample and the four option buttons from the stored colours. It then
// rewrites each role's three component slots from its colour value, so after this call the
// components agree with the colour.
void Cwiat::Opredeli_cwqt()
{
    const toolkit::ColourValue form = readColour(list_, ColourRole::FormBackground);
    toolkit::setBackgroundColour(picColor, form);
    toolkit::setBackgroundColour(Option1[0], form);
    const toolkit::ColourValue boxes = readColour(list_, ColourRole::TextBoxBackground);
    toolkit::setBackgroundColour(Text_Cv0, boxes);
    toolkit::setBackgroundColour(Option1[1], boxes);
    const toolkit::ColourValue text = readColour(list_, ColourRole::Text);
    toolkit::setTextColour(Text_Cv0, text);
    toolkit::setBackgroundColour(Option1[2], text);
    toolkit::setBackgroundColour(Option1[3], readColour(list_, ColourRole::ButtonBackground));
    for (const ColourRole role :
         {ColourRole::FormBackground, ColourRole::TextBoxBackground, ColourRole::Text, ColourRole::ButtonBackground}) {
        cwetowe_RGB(readColour(list_, role));
        list_.set(content::appearance_slot::component(role, 0), QString::number(red));
        list_.set(content::appearance_slot::component(role, 1), QString::number(green));
        list_.set(content::appearance_slot::component(role, 2), QString::number(blue));
    }
}

// The option index serves directly as the ColourRole, so the options must follow the order of the
// role enum. Otdelni_Update's cases use the same order.
void Cwiat::Option1_Click(int index)
{
    ColourTarget = static_cast<std::uint8_t>(index);
    for (int i = 0; i < 3; ++i)
        Slider1[i]->setValue(static_cast<int>(
            content::ReadNumber(list_.at(content::appearance_slot::component(static_cast<ColourRole>(index), i)))));
    CurrentColour = sliderColour();
    Otdelni_Update();
}

void Cwiat::Slider1_Scroll(int index)
{
    const auto role = static_cast<ColourRole>(ColourTarget);
    // Only the moved component is written; the other two sliders already hold the role's
    // components, loaded by Option1_Click.
    list_.set(content::appearance_slot::component(role, index), QString::number(Slider1[index]->sliderPosition()));
    CurrentColour = sliderColour();
    list_.set(content::appearance_slot::colour(role), QString::number(CurrentColour));
    Otdelni_Update();
}

toolkit::ColourValue Cwiat::sliderColour() const
{
    // A user's move announces itself before the slider takes the new value: its position already holds it.
    return toolkit::rgbValue(Slider1[0]->sliderPosition(), Slider1[1]->sliderPosition(), Slider1[2]->sliderPosition());
}

void Cwiat::Otdelni_Update()
{
    // Case 0 also repaints the client and rechecks label readability, because the labels sit on
    // the client's background. The default case covers target 3.
    for (int i = 0; i < 3; ++i)
        Label_ST[i]->setText(QString::number(Slider1[i]->sliderPosition()));
    switch (ColourTarget) {
    case 0:
        toolkit::setBackgroundColour(client_, CurrentColour);
        toolkit::setBackgroundColour(Option1[0], CurrentColour);
        keepLabelsReadable();
        break;
    case 1:
        toolkit::setBackgroundColour(Text_Cv0, CurrentColour);
        toolkit::setBackgroundColour(Option1[1], CurrentColour);
        break;
    case 2:
        toolkit::setTextColour(Text_Cv0, CurrentColour);
        toolkit::setBackgroundColour(Option1[2], CurrentColour);
        break;
    default:
        toolkit::setBackgroundColour(Option1[3], CurrentColour);
        break;
    }
    toolkit::setBackgroundColour(picColor, CurrentColour);
    // For example, a colour of 255 gives the caption followed by "255 /HFF".
    Label_Cv[3]->setText(kColourCodeCaption + QLatin1Char(' ') + QString::number(CurrentColour) +
                         QStringLiteral(" /H") + QString::number(CurrentColour, 16).toUpper());
}

void Cwiat::keepLabelsReadable()
{
    for (QLabel *label : Label_Cv)
        toolkit::keepReadable(label);
    for (QLabel *label : Label_ST)
        toolkit::keepReadable(label);
}

// Writes all four roles, with their components, then repaints through Opredeli_cwqt. Only
// YellowOnBlack is dark; any other preset gives black text on white.
void Cwiat::usePreset(Preset preset)
{
    const toolkit::ColourValue black = toolkit::rgbValue(0, 0, 0);
    const toolkit::ColourValue white = toolkit::rgbValue(255, 255, 255);
    const toolkit::ColourValue yellow = toolkit::rgbValue(255, 255, 0);
    const bool dark = preset == Preset::YellowOnBlack;
    writeColour(list_, ColourRole::FormBackground, dark ? black : white);
    writeColour(list_, ColourRole::TextBoxBackground, dark ? black : white);
    writeColour(list_, ColourRole::Text, dark ? yellow : black);
    writeColour(list_, ColourRole::ButtonBackground, dark ? black : white);
    Opredeli_cwqt();
    // The sliders, the swatch and the form show the target chosen before, in its new colour.
    Option1_Click(ColourTarget);
}

void Cwiat::List_font_Click(int index)
{
    if (index == 0) {
        const QListWidgetItem *chosen = List_font[0]->currentItem();
        // With no current item the click changes nothing.
        if (chosen == nullptr)
            return;
        QFont sample = Text_Cv0->font();
        sample.setFamily(chosen->text());
        Text_Cv0->setFont(sample);
        list_.set(content::appearance_slot::FontName, chosen->text());
    } else if (index == 1) {
        const QListWidgetItem *chosen = List_font[1]->currentItem();
        if (chosen == nullptr)
            return;
        QFont sample = Text_Cv0->font();
        sample.setPointSizeF(content::ReadNumber(chosen->text()));
        Text_Cv0->setFont(sample);
        // The slot stores the realised point size, rounded by ToWhole, rather than the chosen
        // text.
        list_.set(content::appearance_slot::FontSize,
                  QString::number(content::ToWhole(toolkit::realisedPointSize(Text_Cv0))));
    }
}

void Cwiat::mnu_zapis_Click()
{
    // The sample's family is what gets stored, which is why the sample keeps its own font.
    list_.set(content::appearance_slot::FontName, Text_Cv0->font().family());
    // saved is emitted before close, which deletes the window.
    emit saved();
    close();
}

// Closes without emitting saved.
void Cwiat::mnu_Otkaz_Click() { close(); }

}  // namespace appearance
