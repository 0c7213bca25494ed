#pragma once

#include "content/register_list.h"
#include "toolkit/choice_list.h"
#include "toolkit/colour_value.h"

#include <QMainWindow>
#include <array>
#include <cstdint>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QSlider;

namespace appearance {

// The colour and font editor: composes one font, one size and four colours in
// the appearance register, writing every choice at once. "Запис" hands the
// register to whoever opened the editor (the saved signal); "Отказ" only closes.
class Cwiat final : public QMainWindow {
    Q_OBJECT
public:
    explicit Cwiat(content::RegisterList &appearanceList, QWidget *parent = nullptr);

    // Splits a colour value into the editor's red, green and blue.
    void cwetowe_RGB(toolkit::ColourValue colour);
    // The four colours into the preview and the option buttons; the component slots from the colour slots.
    void Opredeli_cwqt();
    // Value labels, the current target's preview, the swatch and the colour code from the sliders.
    void Otdelni_Update();

    void Option1_Click(int index);
    // A user's move of slider index (0 red, 1 green, 2 blue); code setting a slider never runs it.
    void Slider1_Scroll(int index);
    // List index 0 the font list, 1 the size list.
    void List_font_Click(int index);
    // The one-step high-contrast colours: all four targets at once, shown for "Запис" to apply.
    enum class Preset { BlackOnWhite, YellowOnBlack };
    void usePreset(Preset preset);
    void mnu_zapis_Click();
    void mnu_Otkaz_Click();

    QLabel *picColor = nullptr;
    std::array<QLabel *, 9> Label_Cv{};
    std::array<QSlider *, 3> Slider1{};
    std::array<QLabel *, 3> Label_ST{};
    std::array<QRadioButton *, 4> Option1{};
    std::array<toolkit::ChoiceList *, 2> List_font{};
    QLineEdit *Text_Cv0 = nullptr;  // Text_Cv(0), the sample text
    QAction *mnu_zapis = nullptr;
    QAction *mnu_Otkaz = nullptr;
    QMenu *mnu_Kontrast = nullptr;
    std::array<QAction *, 2> mnu_Preset{};  // black on white, yellow on black

    // State of the editor.
    std::uint8_t ColourTarget = 0;
    toolkit::ColourValue CurrentColour = 0;
    int red = 0;
    int green = 0;
    int blue = 0;

    static const QString kColourCodeCaption;

signals:
    // "Запис": the register holds the appearance to apply; the editor closes next.
    void saved();

private:
    void createControls();
    void Form_Load();
    void FillFontList();
    // The labels' text in colours that read on the form as it is now.
    void keepLabelsReadable();
    // The colour the three sliders show, positions of user moves included.
    toolkit::ColourValue sliderColour() const;

    content::RegisterList &list_;
    QWidget *client_ = nullptr;
};

}  // namespace appearance
