#include "appearance/appearance_list.h"
#include "appearance/cwiat.h"
#include "content/lesson.h"
#include "support/case_name.h"
#include "support/contrast.h"
#include "toolkit/colour_value.h"
#include "toolkit/screen_fonts.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace appearance;

namespace {

QColor baseOf(const QWidget *w) { return w->palette().color(QPalette::Base); }
QColor windowOf(const QWidget *w) { return w->palette().color(QPalette::Window); }

// The editor over the lesson's appearance register, with a known font list.
class Editor : public ::testing::Test {
protected:
    Cwiat &open()
    {
        editor = std::make_unique<Cwiat>(list);
        return *editor;
    }
    void click(int option) { QTest::mouseClick(editor->Option1[option], Qt::LeftButton); }
    // The user drags a slider's handle to its end with the keyboard.
    void slideToEnd(int slider) { QTest::keyClick(editor->Slider1[slider], Qt::Key_End); }

    content::Lesson lesson = content::loadLesson();
    content::RegisterList &list = lesson.AppearanceList;
    toolkit::ScopedScreenFonts fonts{{QStringLiteral("Times New Roman"), QStringLiteral("Arial"),
                                      QStringLiteral("times new roman"), QStringLiteral("DejaVu Sans")}};
    std::unique_ptr<Cwiat> editor;
};

}  // namespace

TEST_F(Editor, OpeningListsTheFontsSortedPreselectsExactlyAndLoadsTheColours)
{
    Cwiat &e = open();
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Формиране на цвят/избор на шрифт"));
    ASSERT_EQ(e.List_font[0]->count(), 4);
    EXPECT_EQ(e.List_font[0]->item(0)->text(), QStringLiteral("Arial"));
    EXPECT_EQ(e.List_font[0]->currentItem()->text(), QStringLiteral("Times New Roman"));  // not the lower-case one
    EXPECT_EQ(e.List_font[1]->currentItem()->text(), QStringLiteral("12"));
    EXPECT_EQ(e.Text_Cv0->font().family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(e.Text_Cv0->font().pointSizeF(), 12);
    EXPECT_EQ(e.ColourTarget, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(e.Slider1[i]->value(), i == 0 ? 128 : 0);
    // Nothing is refreshed before the first choice.
    EXPECT_EQ(e.Label_ST[0]->text(), QStringLiteral("R"));
    EXPECT_EQ(e.Label_Cv[3]->text(), QStringLiteral("Цвят"));
    EXPECT_EQ(windowOf(e.centralWidget()), QColor(128, 128, 128));
    // Opredeli_cwqt: the four colours on the swatch, the sample and the option buttons.
    EXPECT_EQ(windowOf(e.picColor), QColor(128, 0, 0));
    EXPECT_EQ(windowOf(e.Option1[1]), QColor(0, 128, 0));
    EXPECT_EQ(baseOf(e.Text_Cv0), QColor(0, 128, 0));
    EXPECT_EQ(e.Text_Cv0->palette().color(QPalette::Text), QColor(8, 0, 0));
    EXPECT_EQ(windowOf(e.Option1[3]), QColor(192, 0, 0));
    EXPECT_TRUE(e.Option1[0]->isChecked());
    EXPECT_EQ(e.Slider1[0]->toolTip(), QStringLiteral("Промяна на стойн остта на червената съставка "));
    EXPECT_EQ(e.Label_Cv[4]->text(), QStringLiteral("Размер  шрифт"));
}

TEST_F(Editor, RedToTheEndOnTheTextBoxBackgroundWritesItsSlotsAndShowsTheCode)
{
    list.set(7, QStringLiteral("0"));
    Cwiat &e = open();
    click(1);
    ASSERT_EQ(e.ColourTarget, 1);
    EXPECT_EQ(e.Slider1[0]->value(), 0);
    slideToEnd(0);
    EXPECT_EQ(list.at(8), QStringLiteral("255"));
    EXPECT_EQ(list.at(7), QStringLiteral("255"));
    EXPECT_EQ(e.Label_ST[0]->text(), QStringLiteral("255"));
    EXPECT_EQ(e.Label_Cv[3]->text(), QStringLiteral("Цвят в 10/16-тичен код = 255 /HFF"));
    EXPECT_EQ(baseOf(e.Text_Cv0), QColor(255, 0, 0));
    EXPECT_EQ(windowOf(e.picColor), QColor(255, 0, 0));
    EXPECT_EQ(list.at(3), QStringLiteral("128"));  // the other targets stay

    // Moving a slider from code is no user's move.
    e.Slider1[1]->setValue(40);
    EXPECT_EQ(list.at(9), QStringLiteral("0"));
}

TEST_F(Editor, GreenAloneShowsItsCodeInBothBases)
{
    Cwiat &e = open();
    click(1);  // 0, 128, 0 from slots 8 to 10
    EXPECT_EQ(e.Label_Cv[3]->text(), QStringLiteral("Цвят в 10/16-тичен код = 32768 /H8000"));
}

TEST_F(Editor, ASystemReferenceIsShownAsItselfUntilItsTargetIsEdited)
{
    const toolkit::ColourValue windowText = toolkit::systemColour(toolkit::kSysWindowText);
    list.set(11, QString::number(windowText));
    Cwiat &e = open();
    EXPECT_EQ(e.Text_Cv0->palette().color(QPalette::Text), QGuiApplication::palette().color(QPalette::WindowText));
    EXPECT_EQ(list.at(11), QString::number(windowText));
    EXPECT_EQ(list.at(12), QStringLiteral("8"));
    EXPECT_EQ(list.at(13), QStringLiteral("0"));
    EXPECT_EQ(list.at(14), QStringLiteral("0"));

    click(2);
    slideToEnd(2);
    EXPECT_EQ(list.at(11), QString::number(toolkit::rgbValue(8, 0, 255)));
    EXPECT_EQ(e.Text_Cv0->palette().color(QPalette::Text), QColor(8, 0, 255));
}

TEST_F(Editor, TheButtonColourPreviewsOnlyOnItsOptionAndTheSwatch)
{
    Cwiat &e = open();
    const QPalette sample = e.Text_Cv0->palette();
    const QColor form = windowOf(e.centralWidget());
    const QStringList before = [this] {
        QStringList texts;
        for (int s = 0; s <= 14; ++s)
            texts << list.at(s);
        return texts;
    }();
    click(3);
    slideToEnd(1);
    EXPECT_EQ(windowOf(e.Option1[3]), QColor(192, 255, 0));
    EXPECT_EQ(windowOf(e.picColor), QColor(192, 255, 0));
    EXPECT_EQ(e.Text_Cv0->palette(), sample);
    EXPECT_EQ(windowOf(e.centralWidget()), form);
    for (int s = 0; s <= 14; ++s)
        EXPECT_EQ(list.at(s), before[s]) << s;
    EXPECT_EQ(list.at(15), QString::number(toolkit::rgbValue(192, 255, 0)));
}

TEST_F(Editor, ASizeIsStoredAsRealisedRoundedToAWholePoint)
{
    Cwiat &e = open();
    QTest::mouseClick(e.List_font[1]->viewport(), Qt::LeftButton, {},
                      e.List_font[1]->visualItemRect(e.List_font[1]->item(3)).center());
    ASSERT_EQ(e.List_font[1]->currentItem()->text(), QStringLiteral("11"));
    EXPECT_DOUBLE_EQ(toolkit::realisedPointSize(e.Text_Cv0), 11.25);
    EXPECT_EQ(list.at(2), QStringLiteral("11"));
}

TEST_F(Editor, AFractionalSizeSelectsNoEntryButSizesTheSample)
{
    list.set(2, QStringLiteral("11.25"));
    Cwiat &e = open();
    EXPECT_EQ(e.List_font[1]->currentRow(), -1);
    EXPECT_EQ(e.Text_Cv0->font().pointSizeF(), 11.25);
    EXPECT_EQ(list.at(2), QStringLiteral("11.25"));
}

TEST_F(Editor, AFontMissingFromTheScreenSelectsNothingUntilOneIsChosen)
{
    list.set(1, QStringLiteral("Courier Old"));
    Cwiat &e = open();
    EXPECT_EQ(e.List_font[0]->currentRow(), -1);
    EXPECT_EQ(list.at(1), QStringLiteral("Courier Old"));
    EXPECT_EQ(e.Text_Cv0->font().family(), QStringLiteral("Times New Roman"));  // as created
    e.List_font[0]->choose(0);
    EXPECT_EQ(list.at(1), QStringLiteral("Arial"));
    EXPECT_EQ(e.Text_Cv0->font().family(), QStringLiteral("Arial"));
}

TEST_F(Editor, SaveStoresTheSamplesFontAndHandsTheAppearanceOnWhileCancelOnlyCloses)
{
    list.set(1, QStringLiteral("Courier Old"));
    Cwiat &e = open();
    e.setAttribute(Qt::WA_DeleteOnClose, false);
    int saved = 0;
    QObject::connect(&e, &Cwiat::saved, [&saved, this] {
        ++saved;
        EXPECT_EQ(list.at(1), QStringLiteral("Times New Roman"));  // stored before the hand-over
    });
    e.show();
    e.mnu_Otkaz->trigger();
    EXPECT_EQ(saved, 0);
    EXPECT_FALSE(e.isVisible());
    e.show();
    e.mnu_zapis->trigger();
    EXPECT_EQ(saved, 1);
    EXPECT_FALSE(e.isVisible());
}

// Tab goes down the sliders, then to the chosen option (the arrows move among the
// four, as in any group of options), then on.
TEST_F(Editor, TabGoesDownTheSlidersThenToTheOptions)
{
    Cwiat &e = open();
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
    e.Slider1[0]->setFocus(Qt::TabFocusReason);
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order.join(QLatin1Char(' ')).toStdString(),
              "Slider1(0) Slider1(1) Slider1(2) Option1(0) List_font(0) List_font(1) Text_Cv(0) Slider1(0)");
    e.Option1[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(e.Option1[0], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), e.Option1[1]);
}

TEST_F(Editor, OffersLargeSizesForPoorSight)
{
    Cwiat &e = open();
    QStringList sizes;
    for (int i = 0; i < e.List_font[1]->count(); ++i)
        sizes << e.List_font[1]->item(i)->text();
    EXPECT_TRUE(sizes.startsWith(QStringLiteral("8")));
    EXPECT_TRUE(sizes.contains(QStringLiteral("14")));
    EXPECT_EQ(sizes.last(), QStringLiteral("72"));
    e.List_font[1]->choose(static_cast<int>(sizes.indexOf(QStringLiteral("48"))));
    EXPECT_EQ(e.Text_Cv0->font().pointSizeF(), 48);
    EXPECT_EQ(list.at(2), QStringLiteral("48"));
}

struct PresetCase {
    const char *name;
    int entry;  // its entry in the "Висок контраст" menu
    QColor text;
    QColor boxes;  // and the form and the buttons
};

class EditorPreset : public Editor, public ::testing::WithParamInterface<PresetCase> {};

// One entry sets all four colours; the editor shows them, "Запис" applies them.
TEST_P(EditorPreset, SetsAllFourColoursAtOnce)
{
    Cwiat &e = open();
    QTest::mouseClick(e.Option1[2], Qt::LeftButton);  // the text colour is the target
    e.mnu_Preset[GetParam().entry]->trigger();
    const auto rgb = [](const QColor &c) { return toolkit::rgbValue(c.red(), c.green(), c.blue()); };
    EXPECT_EQ(readColour(list, ColourRole::Text), rgb(GetParam().text));
    for (const ColourRole role :
         {ColourRole::FormBackground, ColourRole::TextBoxBackground, ColourRole::ButtonBackground})
        EXPECT_EQ(readColour(list, role), rgb(GetParam().boxes)) << static_cast<int>(role);
    EXPECT_EQ(list.at(content::appearance_slot::component(ColourRole::Text, 1)),
              QString::number(GetParam().text.green()));
    // The sample and the sliders show it at once.
    EXPECT_EQ(e.Text_Cv0->palette().color(QPalette::Text), GetParam().text);
    EXPECT_EQ(baseOf(e.Text_Cv0), GetParam().boxes);
    EXPECT_EQ(e.Slider1[0]->value(), GetParam().text.red());
    EXPECT_EQ(e.Slider1[2]->value(), GetParam().text.blue());
    EXPECT_GE(contrastRatio(GetParam().text, GetParam().boxes), 7.0);
    EXPECT_FALSE(e.mnu_Preset[GetParam().entry]->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Presets, EditorPreset,
                         ::testing::Values(PresetCase{"BlackOnWhite", 0, Qt::black, Qt::white},
                                           PresetCase{"YellowOnBlack", 1, Qt::yellow, Qt::black}),
                         CaseName());
