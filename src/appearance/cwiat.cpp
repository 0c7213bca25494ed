#include "appearance/cwiat.h"

#include "appearance/appearance_list.h"
#include "content/numbers.h"
#include "toolkit/accessible.h"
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
#include <QMenuBar>
#include <QRadioButton>
#include <QSlider>

namespace appearance {
namespace {

constexpr double kClientWidth = 5535;
constexpr double kClientHeight = 4710;

struct ComponentDesign {
    const char *letter;
    const char *value;
    const char *name;
    const char *sliderHint;
    const char *valueHint;
    int top;
};

// Red, green and blue: the letter label, the slider and the value label of one row.
const std::array<ComponentDesign, 3> kComponents{{
    {"Ч", "R", "Червена съставка", "Промяна на стойн остта на червената съставка ",
     "Цифрова стойност на червения цвят в обхвата [0 - 255] ", 1560},
    {"З", "G", "Зелена съставка", "Промяна на стойн остта на зелената съставка ",
     "Цифрова стойност на зеления цвят в обхвата [0 - 255] ", 2040},
    {"С", "B", "Синя съставка", "Промяна на стойн остта на синята съставка ",
     "Цифрова стойност на синия цвят в обхвата [0 - 255] ", 2520},
}};

struct TargetDesign {
    const char *caption;
    const char *optionHint;
    const char *captionHint;
    int top;
};

// The four colour targets: option button and caption beside it.
const std::array<TargetDesign, 4> kTargets{{
    {"Цвят форма", " За настройване цвета на фона на формата ", "За настройване цвета на фона на формата ", 1560},
    {"Фон текст", " За настройване цвета на фона в текстовите полета ",
     "За настройване цвета на фона в текстовите полета ", 2040},
    {"Цвят текст", " За настройване цвета на текста в текстовите полета ",
     " За настройване цвета на текста в текстовите полета ", 2520},
    {"Цвят бутон", " За настройване цвета на фона на бутоните ", " За настройване цвета на фона на бутоните ", 3000},
}};

QString utf8(const char *text) { return QString::fromUtf8(text); }

QLabel *makeLabel(QWidget *parent, const QString &objectName, const QString &caption, const QString &hint,
                  const QRectF &twips)
{
    auto *label = new QLabel(caption, parent);
    toolkit::nameControl(label, objectName, caption, hint);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(9.75);
    label->setFont(font);
    toolkit::setGeometryTwips(label, twips);
    return label;
}

// Pure red, green or blue of intensity 192 for component i.
toolkit::ColourValue componentColour(int i) { return 192 << (8 * i); }

}  // namespace

const QString Cwiat::kColourCodeCaption = QStringLiteral("Цвят в 10/16-тичен код =");

Cwiat::Cwiat(content::RegisterList &appearanceList, QWidget *parent)
    : QMainWindow(parent, Qt::Window), list_(appearanceList)
{
    setObjectName(QStringLiteral("Cwiat"));
    setWindowTitle(QStringLiteral("Формиране на цвят/избор на шрифт"));
    setAccessibleName(windowTitle());
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(QFont(QStringLiteral("Times New Roman"), 12));
    createControls();
    toolkit::orderTabsByPosition(client_);
    // Esc is "Отказ": the editor closes and nothing is applied.
    toolkit::closeOnEscape(this);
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
    toolkit::setBackgroundColour(client_, toolkit::rgbValue(128, 128, 128));

    picColor = new QLabel(client_);
    toolkit::nameControl(picColor, QStringLiteral("picColor"), QStringLiteral("Образец на цвета"),
                         QStringLiteral("Получен изходен цвят"));
    picColor->setAutoFillBackground(true);
    toolkit::setGeometryTwips(picColor, {240, 120, 5055, 915});

    Label_Cv[3] = makeLabel(client_, QStringLiteral("Label_Cv(3)"), QStringLiteral("Цвят"),
                            QStringLiteral("Показва цифровата стойност на формирания цвят в 16-ична бройна система "),
                            {795, 1150, 4020, 255});
    for (int i = 0; i < 3; ++i) {
        const ComponentDesign &row = kComponents[i];
        Label_Cv[i] = makeLabel(client_, QStringLiteral("Label_Cv(%1)").arg(i), utf8(row.letter), QString(),
                                {120, static_cast<double>(row.top), 320, 315});
        Label_Cv[i]->setAccessibleName(utf8(row.name));
        Slider1[i] = new QSlider(Qt::Horizontal, client_);
        toolkit::nameControl(Slider1[i], QStringLiteral("Slider1(%1)").arg(i), utf8(row.name), utf8(row.sliderHint));
        Slider1[i]->setRange(0, 255);
        Slider1[i]->setPageStep(16);
        toolkit::setGeometryTwips(Slider1[i], {440, static_cast<double>(row.top), 3000, 315});
        Label_ST[i] = makeLabel(client_, QStringLiteral("Label_ST(%1)").arg(i), utf8(row.value), utf8(row.valueHint),
                                {3440, static_cast<double>(row.top), 315, 315});
        toolkit::setTextColour(Label_Cv[i], componentColour(i));
        toolkit::setTextColour(Label_ST[i], componentColour(i));
        // Only the user's moves run the handler: keys, clicks, the wheel and dragging all come as actions.
        connect(Slider1[i], &QSlider::actionTriggered, this, [this, i] { Slider1_Scroll(i); });
    }
    for (int t = 0; t < 4; ++t) {
        const TargetDesign &target = kTargets[t];
        const double top = target.top;
        Option1[t] = new QRadioButton(client_);
        toolkit::nameControl(Option1[t], QStringLiteral("Option1(%1)").arg(t), utf8(target.caption),
                             utf8(target.optionHint));
        Option1[t]->setAutoFillBackground(true);
        toolkit::setGeometryTwips(Option1[t], {3860, top, 345, 285});
        Label_Cv[5 + t] = makeLabel(client_, QStringLiteral("Label_Cv(%1)").arg(5 + t), utf8(target.caption),
                                    utf8(target.captionHint), {4200, top, 1155, 285});
        Label_Cv[5 + t]->setBuddy(Option1[t]);
        connect(Option1[t], &QRadioButton::clicked, this, [this, t] { Option1_Click(t); });
    }
    Option1[0]->setChecked(true);

    List_font[0] = new toolkit::ChoiceList(client_);
    toolkit::nameControl(List_font[0], QStringLiteral("List_font(0)"), QStringLiteral("Шрифт"),
                         QStringLiteral(" Определя избрания шрифт "));
    toolkit::setGeometryTwips(List_font[0], {600, 2900, 2655, 1200});
    Label_Cv[4] = makeLabel(client_, QStringLiteral("Label_Cv(4)"), QStringLiteral("Размер  шрифт"),
                            QStringLiteral("Показва размера на буквите във формирания текст "),
                            {3860, 3450, 1490, 285});
    List_font[1] = new toolkit::ChoiceList(client_);
    toolkit::nameControl(List_font[1], QStringLiteral("List_font(1)"), QStringLiteral("Размер на буквите"),
                         QStringLiteral(" Определя размера на буквите "));
    for (int size = 8; size <= 14; ++size)
        List_font[1]->addItem(QString::number(size));
    toolkit::setGeometryTwips(List_font[1], {3840, 3840, 855, 735});
    for (int k = 0; k < 2; ++k)
        connect(List_font[k], &toolkit::ChoiceList::chosen, this, [this, k] { List_font_Click(k); });

    Text_Cv0 = new QLineEdit(QStringLiteral("Шрифт"), client_);
    toolkit::nameControl(Text_Cv0, QStringLiteral("Text_Cv(0)"), QStringLiteral("Образец на шрифта"),
                         QStringLiteral("Полето илюстрира шрифт, размер на букви, цвят и фон на букви "));
    // The sample keeps its own font when the window's font changes, as its font name is what "Запис" stores.
    Text_Cv0->setFont(QFont(QStringLiteral("Times New Roman"), 12));
    toolkit::setGeometryTwips(Text_Cv0, {600, 4200, 2655, 405});

    QMenuBar *bar = menuBar();
    bar->setAccessibleName(QStringLiteral("Меню"));
    mnu_zapis = toolkit::addCommand(bar, QStringLiteral("mnu_zapis"), QStringLiteral("Запис"));
    mnu_Otkaz = toolkit::addCommand(bar, QStringLiteral("mnu_Otkaz"), QStringLiteral("Отказ"));
    connect(mnu_zapis, &QAction::triggered, this, &Cwiat::mnu_zapis_Click);
    connect(mnu_Otkaz, &QAction::triggered, this, &Cwiat::mnu_Otkaz_Click);
}

void Cwiat::Form_Load()
{
    QFont own = font();
    own.setFamily(list_.at(content::appearance_slot::FontName));
    setFont(own);
    FillFontList();
    const double size = content::ReadNumber(list_.at(content::appearance_slot::FontSize));
    if (size > 0) {
        QFont sample = Text_Cv0->font();
        sample.setPointSizeF(size);
        Text_Cv0->setFont(sample);
    }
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

void Cwiat::cwetowe_RGB(toolkit::ColourValue colour)
{
    const toolkit::ColourParts parts = toolkit::splitColour(colour);
    red = parts.red;
    green = parts.green;
    blue = parts.blue;
}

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
    for (const ColourRole role : {ColourRole::FormBackground, ColourRole::TextBoxBackground, ColourRole::Text,
                                  ColourRole::ButtonBackground}) {
        cwetowe_RGB(readColour(list_, role));
        list_.set(content::appearance_slot::component(role, 0), QString::number(red));
        list_.set(content::appearance_slot::component(role, 1), QString::number(green));
        list_.set(content::appearance_slot::component(role, 2), QString::number(blue));
    }
}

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
    list_.set(content::appearance_slot::component(role, index), QString::number(Slider1[index]->sliderPosition()));
    CurrentColour = sliderColour();
    list_.set(content::appearance_slot::colour(role), QString::number(CurrentColour));
    Otdelni_Update();
}

toolkit::ColourValue Cwiat::sliderColour() const
{
    // A user's move announces itself before the slider takes the new value: its position already holds it.
    return toolkit::rgbValue(Slider1[0]->sliderPosition(), Slider1[1]->sliderPosition(),
                             Slider1[2]->sliderPosition());
}

void Cwiat::Otdelni_Update()
{
    for (int i = 0; i < 3; ++i)
        Label_ST[i]->setText(QString::number(Slider1[i]->sliderPosition()));
    switch (ColourTarget) {
    case 0:
        toolkit::setBackgroundColour(client_, CurrentColour);
        toolkit::setBackgroundColour(Option1[0], CurrentColour);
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
    Label_Cv[3]->setText(kColourCodeCaption + QLatin1Char(' ') + QString::number(CurrentColour) +
                         QStringLiteral(" /H") + QString::number(CurrentColour, 16).toUpper());
}

void Cwiat::List_font_Click(int index)
{
    if (index == 0) {
        const QListWidgetItem *chosen = List_font[0]->currentItem();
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
        list_.set(content::appearance_slot::FontSize, QString::number(content::ToWhole(toolkit::realisedPointSize(Text_Cv0))));
    }
}

void Cwiat::mnu_zapis_Click()
{
    list_.set(content::appearance_slot::FontName, Text_Cv0->font().family());
    emit saved();
    close();
}

void Cwiat::mnu_Otkaz_Click() { close(); }

}  // namespace appearance
