// "Цвят/шрифт": capturing the lesson window's appearance, and "Запис" and
// "Отказ" of the editor on both working windows and the focus view.

#include "appearance/appearance_list.h"
#include "appearance/cwiat.h"
#include "lesson_controls.h"
#include "lesson_fixture.h"
#include "support/case_name.h"
#include "support/contrast.h"
#include "tasks_window/urok_glos.h"
#include "toolkit/colour_value.h"
#include "toolkit/screen_fonts.h"
#include "toolkit/widget_colours.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

using namespace lesson_window;
using toolkit::ColourValue;

namespace {

// Every test starts from a lesson window opened on the all-on profile, with the two screen fonts
// installed.
class Appearance : public ::testing::Test {
protected:
    // Both members are built before this body runs, so the fonts are in place when the window
    // opens. writeConfig comes first so that open reads the profile.
    Appearance()
    {
        f.writeConfig(LessonFixture::allOnProfile());
        f.open();
    }
    Urok &urok() { return *f.window; }
    tasks_window::Urok_n &tasks() { return *urok().tasksWindow(); }
    appearance::Cwiat &editor() { return *urok().colourEditor(); }
    // The editor captures the family and point size of Text_U[0] into slots 1 and 2, as the
    // opening test shows with 11.25.
    void setLessonFontSize(double points)
    {
        QFont font(QStringLiteral("Times New Roman"));
        font.setPointSizeF(points);
        controlsOf(urok()).Text_U[0]->setFont(font);
    }
    // The deferred-delete pass removes an editor that the command scheduled for deletion, so
    // colourEditor() can be checked for nullptr right after.
    void closeEditor(QAction *command)
    {
        command->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The restyled boxes: the lesson's theme, content and plan, then the tasks window's five.
    std::vector<QWidget *> fontedBoxes()
    {
        return {controlsOf(urok()).Text_U[0], controlsOf(urok()).Text_U[1], controlsOf(urok()).List_Ur0,
                taskBox(tasks(), 0),          taskBox(tasks(), 1),          taskBox(tasks(), 2),
                taskBox(tasks(), 3),          taskBox(tasks(), 4)};
    }

    LessonFixture f;
    // Declared after f, so it is built after f and destroyed before it.
    toolkit::ScopedScreenFonts fonts{{QStringLiteral("Times New Roman"), QStringLiteral("Arial")}};
};

}  // namespace

TEST_F(Appearance, TheLessonStartsReadable)
{
    // Only the theme, content and plan boxes are checked here. The two headings follow with their
    // window colours.
    for (QWidget *box :
         {static_cast<QWidget *>(controlsOf(urok()).Text_U[0]), static_cast<QWidget *>(controlsOf(urok()).Text_U[1]),
          static_cast<QWidget *>(controlsOf(urok()).List_Ur0)}) {
        const QPalette p = box->palette();
        // The object name in the message tells which box failed the 4.5:1 ratio.
        EXPECT_GE(contrastRatio(p.color(QPalette::Text), p.color(QPalette::Base)), 4.5)
            << box->objectName().toStdString();
    }
    for (QLabel *heading : {controlsOf(urok()).Label_U[0], controlsOf(urok()).Label_U[3]}) {
        const QPalette p = heading->palette();
        EXPECT_GE(contrastRatio(p.color(QPalette::WindowText), p.color(QPalette::Window)), 4.5);
    }
}

TEST_F(Appearance, OpeningCapturesTheLessonWindowAndSystemColoursStayReferences)
{
    setLessonFontSize(11.25);
    // The menu action is triggered rather than mnu_Cwqt_Click called, so the action's wiring to
    // the capture is exercised too.
    controlsOf(urok()).mnu_Cwqt->trigger();
    const content::RegisterList &list = f.lesson.AppearanceList;
    EXPECT_EQ(list.at(1), QStringLiteral("Times New Roman"));
    EXPECT_EQ(list.at(2), QStringLiteral("11.25"));
    // Slots 3, 7, 11 and 15 hold the platform's reference numbers for button face, window, window
    // text and button face, not resolved RGB values.
    EXPECT_EQ(list.at(3), QString::number(toolkit::systemColour(toolkit::kSysButtonFace)));
    EXPECT_EQ(list.at(7), QString::number(toolkit::systemColour(toolkit::kSysWindow)));
    EXPECT_EQ(list.at(11), QString::number(toolkit::systemColour(toolkit::kSysWindowText)));
    EXPECT_EQ(list.at(15), QString::number(toolkit::systemColour(toolkit::kSysButtonFace)));
    ASSERT_NE(urok().colourEditor(), nullptr);
    EXPECT_TRUE(editor().isVisible());
    EXPECT_EQ(list.at(12), QStringLiteral("8"));  // the editor split the reference

    // Opened again while open: captured afresh, but the editor keeps its state.
    appearance::Cwiat *first = urok().colourEditor();
    // Choosing the third option sets ColourTarget to 2. The font changes to 12 so that a second
    // capture shows in slot 2.
    QTest::mouseClick(editor().Option1[2], Qt::LeftButton);
    setLessonFontSize(12);
    // The same editor object is kept and its target survives, while slot 2 takes the new size.
    urok().mnu_Cwqt_Click();
    EXPECT_EQ(urok().colourEditor(), first);
    EXPECT_EQ(editor().ColourTarget, 2);
    EXPECT_EQ(list.at(2), QStringLiteral("12"));
}

TEST_F(Appearance, SaveAppliesEverySlotToItsControlsAndLeavesTheOthers)
{
    setLessonFontSize(11.25);
    // What a text box shows of the appearance: its background, its text and its font.
    const auto looks = [](const QPlainTextEdit *box) {
        return std::make_tuple(box->palette().color(QPalette::Base), box->palette().color(QPalette::Text), box->font());
    };
    // These snapshots are taken before the save, because both transfer boxes must come out
    // unchanged.
    const auto transfer = looks(taskBox(tasks(), 5));
    const auto lessonTransfer = looks(urok().transferBox());
    ASSERT_EQ(urok().focusView(), nullptr);
    urok().mnu_Cwqt_Click();
    content::RegisterList &list = f.lesson.AppearanceList;
    // The table below expects 65793, 16777215 and 131586. These are the numeric forms of
    // rgbValue(1,1,1), (255,255,255) and (2,2,2), written here to slots 3, 7 and 15.
    list.set(3, QString::number(toolkit::rgbValue(1, 1, 1)));
    list.set(7, QString::number(toolkit::rgbValue(255, 255, 255)));
    list.set(15, QString::number(toolkit::rgbValue(2, 2, 2)));
    // Slot 11 keeps the captured reference to the platform's text colour.
    closeEditor(editor().mnu_zapis);
    EXPECT_EQ(urok().colourEditor(), nullptr);

    // The focus view was created for this, hidden.
    ASSERT_NE(urok().focusView(), nullptr);
    // The save creates the view, and it takes the new colours without being shown.
    Urok_Zad &view = *urok().focusView();
    EXPECT_FALSE(view.isVisible());

    const struct {
        QWidget *control;
        ColourValue background;
    } table[] = {
        {urok().centralWidget(), 65793},
        {tasks().centralWidget(), 65793},
        {&view, 65793},
        {controlsOf(urok()).Label_U[1], 65793},
        {controlsOf(urok()).Label_U[2], 65793},
        {controlsOf(urok()).Picture_Ur0, 65793},
        {findControl<toolkit::PictureBox>(tasks(), QStringLiteral("Picture_Un(0)")), 65793},
        {controlsOf(urok()).Label_U[0], 131586},
        {controlsOf(urok()).Label_U[3], 131586},
        {controlsOf(urok()).Text_U[0], 16777215},
        {controlsOf(urok()).Text_U[1], 16777215},
        {controlsOf(urok()).List_Ur0, 16777215},
        {focusField(view), 16777215},
        {taskBox(tasks(), 0), 16777215},
        {taskBox(tasks(), 1), 16777215},
        {taskBox(tasks(), 2), 16777215},
        {taskBox(tasks(), 3), 16777215},
        {taskBox(tasks(), 4), 16777215},
    };
    // Rows 0 to 6 take slot 3, rows 7 and 8 take slot 15, and rows 9 to 17 take slot 7.
    for (const auto &row : table)
        EXPECT_EQ(toolkit::backgroundColour(row.control), row.background) << row.control->objectName().toStdString();
    // Rows 9 to 17 are the text boxes. Slot 11 kept its reference, so their text colour stays the
    // platform's window-text colour, both as stored and in the palette.
    for (int k = 9; k < 18; ++k) {
        EXPECT_EQ(toolkit::textColour(table[k].control), toolkit::systemColour(toolkit::kSysWindowText));
        EXPECT_EQ(table[k].control->palette().color(QPalette::Text),
                  QGuiApplication::palette().color(QPalette::WindowText));
    }
    // Each restyled box takes the captured Times New Roman at 11.25 points.
    for (QWidget *box : fontedBoxes()) {
        EXPECT_EQ(box->font().family(), QStringLiteral("Times New Roman"));
        EXPECT_EQ(box->font().pointSizeF(), 11.25) << box->objectName().toStdString();
    }
    // Not restyled: the two transfer boxes and the focus view's font.
    EXPECT_EQ(looks(taskBox(tasks(), 5)), transfer);
    EXPECT_EQ(looks(urok().transferBox()), lessonTransfer);
    // The focus field keeps its 10-point size through the save.
    EXPECT_EQ(focusField(view)->font().pointSizeF(), 10);
}

// The tasks window is built after the lesson's first frame; a pupil quick enough to
// save an appearance before that still finds it on the tasks window.
TEST_F(Appearance, ATasksWindowBuiltAfterASaveTakesTheSavedAppearance)
{
    // Guards the premise: the save below happens while the tasks window does not yet exist.
    ASSERT_FALSE(urok().tasksWindowBuilt());
    urok().mnu_Cwqt_Click();
    content::RegisterList &list = f.lesson.AppearanceList;
    // The slot helpers address the same form and text-box slots by role instead of by number.
    list.set(content::appearance_slot::colour(content::ColourRole::FormBackground),
             QString::number(toolkit::rgbValue(1, 1, 1)));
    list.set(content::appearance_slot::colour(content::ColourRole::TextBoxBackground),
             QString::number(toolkit::rgbValue(255, 255, 255)));
    closeEditor(editor().mnu_zapis);
    // The window is still unbuilt after the save, so the save itself cannot have pushed the
    // colours checked below.
    ASSERT_FALSE(urok().tasksWindowBuilt());

    EXPECT_EQ(toolkit::backgroundColour(tasks().centralWidget()), 65793);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(toolkit::backgroundColour(taskBox(tasks(), i)), 16777215) << i;
}

TEST_F(Appearance, CancelAfterSliderMovesChangesNoWindowButKeepsTheList)
{
    // The form colour as shown before the editor opens, for comparison after the cancel.
    const QColor form = urok().centralWidget()->palette().color(QPalette::Window);
    urok().mnu_Cwqt_Click();
    // End drives the first slider to its top, 255, which the list keeps in slot 4. Slot 3 then
    // holds the form colour the slider made.
    QTest::keyClick(editor().Slider1[0], Qt::Key_End);
    const QString moved = f.lesson.AppearanceList.at(3);
    // Cancel touches no window and rolls back no list entry. The form still reports the
    // button-face reference, and slot 4 stays 255.
    closeEditor(editor().mnu_Otkaz);
    EXPECT_EQ(urok().colourEditor(), nullptr);
    EXPECT_EQ(urok().centralWidget()->palette().color(QPalette::Window), form);
    EXPECT_EQ(toolkit::backgroundColour(urok().centralWidget()), toolkit::systemColour(toolkit::kSysButtonFace));
    EXPECT_EQ(f.lesson.AppearanceList.at(4), QStringLiteral("255"));

    // A focus view created now takes the cancelled form colour.
    urok().mnu_Fokus_Click();
    // A new view reads slot 3 as the list holds it, so it shows the cancelled colour.
    EXPECT_EQ(QString::number(toolkit::backgroundColour(urok().focusView())), moved);
}

namespace {

// A text colour and what lies behind it, named for the message.
struct ShownPair {
    std::string what;
    QColor text;
    QColor background;
};

// The selected row of a list, in the focused and the unfocused window.
std::vector<ShownPair> selectedRow(const QListWidget *list)
{
    std::vector<ShownPair> pairs;
    // Both Active and Inactive are checked, because the selection is drawn from whichever group
    // matches the window's focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        pairs.push_back({list->objectName().toStdString(), list->palette().color(group, QPalette::HighlightedText),
                         list->palette().color(group, QPalette::Highlight)});
    return pairs;
}

// The editor's labels on the form behind them.
std::vector<ShownPair> editorLabels(const appearance::Cwiat &editor)
{
    std::vector<ShownPair> pairs;
    std::vector<const QLabel *> all(editor.Label_Cv.begin(), editor.Label_Cv.end());
    all.insert(all.end(), editor.Label_ST.begin(), editor.Label_ST.end());
    // Each label is paired with its parent's Window colour, the form it is drawn on.
    for (const QLabel *label : all)
        pairs.push_back({label->objectName().toStdString(), label->palette().color(QPalette::WindowText),
                         label->parentWidget()->palette().color(QPalette::Window)});
    return pairs;
}

// The form's colour set by the pupil's keys: Home on a slider is 0, End 255.
void slideForm(appearance::Cwiat &editor, Qt::Key red, Qt::Key green, Qt::Key blue)
{
    // Option1[0] points the sliders at the form colour before the three keys set red, green and
    // blue.
    QTest::mouseClick(editor.Option1[0], Qt::LeftButton);
    QTest::keyClick(editor.Slider1[0], red);
    QTest::keyClick(editor.Slider1[1], green);
    QTest::keyClick(editor.Slider1[2], blue);
}

struct ReadableCase {
    const char *name;
    // Returns each text and background pair the case leaves on screen. On the way it may open
    // windows and drive the editor.
    std::function<std::vector<ShownPair>(Urok &, LessonFixture &)> shown;
};

const ReadableCase kReadable[] = {
    {"SelectedRowsInEveryList",
     [](Urok &u, LessonFixture &) {
         std::vector<ShownPair> pairs = selectedRow(controlsOf(u).List_Ur0);
         for (int k : {0, 1}) {
             for (const ShownPair &p :
                  selectedRow(findControl<QListWidget>(*u.tasksWindow(), QStringLiteral("List_Un(%1)").arg(k))))
                 pairs.push_back(p);
         }
         // The focus view and the editor are opened here so that their size and font lists exist
         // to be read.
         u.mnu_Fokus_Click();
         for (const ShownPair &p : selectedRow(findControl<QListWidget>(*u.focusView(), QStringLiteral("List_Font"))))
             pairs.push_back(p);
         u.mnu_Cwqt_Click();
         for (const QListWidget *list : u.colourEditor()->List_font) {
             for (const ShownPair &p : selectedRow(list))
                 pairs.push_back(p);
         }
         // Every list inside the tasks window's chooser is included, however many there are.
         for (const QListWidget *list : u.tasksWindow()->chooser()->findChildren<QListWidget *>()) {
             for (const ShownPair &p : selectedRow(list))
                 pairs.push_back(p);
         }
         return pairs;
     }},
    {"EditorLabelsOnItsGrey",
     [](Urok &u, LessonFixture &) {
         u.mnu_Cwqt_Click();
         return editorLabels(*u.colourEditor());
     }},
    {"EditorLabelsOnADarkForm",
     [](Urok &u, LessonFixture &) {
         u.mnu_Cwqt_Click();
         // Home drops red and green to 0, and PageDown lowers blue by one page step, giving a dark
         // form.
         slideForm(*u.colourEditor(), Qt::Key_Home, Qt::Key_Home, Qt::Key_PageDown);
         return editorLabels(*u.colourEditor());
     }},
    {"EditorLabelsOnAWhiteForm",
     [](Urok &u, LessonFixture &) {
         u.mnu_Cwqt_Click();
         // End on all three sliders gives a white form.
         slideForm(*u.colourEditor(), Qt::Key_End, Qt::Key_End, Qt::Key_End);
         return editorLabels(*u.colourEditor());
     }},
    {"FocusViewsFirstOpening",
     [](Urok &u, LessonFixture &) {
         u.mnu_Fokus_Click();
         const QPalette p = focusField(*u.focusView())->palette();
         return std::vector<ShownPair>{{"Obsho_Pole", p.color(QPalette::Text), p.color(QPalette::Base)}};
     }},
    {"BlackTextOnTheTaskBoxesFocusFill",
     [](Urok &u, LessonFixture &f) {
         // Black text is written straight to the list and applied without the editor. Focusing box
         // 0 then switches it to its focus fill, which must still read against black.
         appearance::writeColour(f.lesson.AppearanceList, appearance::ColourRole::Text, toolkit::rgbValue(0, 0, 0));
         u.ApplyAppearance();
         u.tasksWindow()->Text_Un_GotFocus(0);
         const QPalette p = taskBox(*u.tasksWindow(), 0)->palette();
         return std::vector<ShownPair>{{"Text_Un(0)", p.color(QPalette::Text), p.color(QPalette::Base)}};
     }},
    {"HeadingsAndCountdownInTheYellowOnBlackPreset",
     [](Urok &u, LessonFixture &) {
         u.mnu_Cwqt_Click();
         // The preset is chosen and saved through the editor. The countdown is then paired with
         // the tasks window's form colour, the surface it sits on.
         u.colourEditor()->usePreset(appearance::Cwiat::Preset::YellowOnBlack);
         u.colourEditor()->mnu_zapis_Click();
         std::vector<ShownPair> pairs;
         for (const QLabel *heading : {controlsOf(u).Label_U[0], controlsOf(u).Label_U[3]})
             pairs.push_back({heading->objectName().toStdString(), heading->palette().color(QPalette::WindowText),
                              heading->palette().color(QPalette::Window)});
         const auto *countdown = findControl<QLabel>(*u.tasksWindow(), QStringLiteral("Chasownik_Label(0)"));
         pairs.push_back({"Chasownik_Label(0)", countdown->palette().color(QPalette::WindowText),
                          u.tasksWindow()->centralWidget()->palette().color(QPalette::Window)});
         return pairs;
     }},
};

// Joins the Appearance fixture to a ReadableCase parameter, so each case runs on a fresh lesson
// window.
class ReadableColours : public Appearance, public ::testing::WithParamInterface<ReadableCase> {};

}  // namespace

// Text in the colours actually set reads at 4.5:1 or more (WCAG 1.4.3).
TEST_P(ReadableColours, TextStandsOutFourAndAHalfToOne)
{
    const std::vector<ShownPair> pairs = GetParam().shown(urok(), f);
    // Without this check, a case returning no pairs would pass without testing anything.
    ASSERT_FALSE(pairs.empty());
    for (const ShownPair &p : pairs)
        EXPECT_GE(contrastRatio(p.text, p.background), 4.5)
            << p.what << ": " << p.text.name().toStdString() << " on " << p.background.name().toStdString();
}

// CaseName turns each case's name into the name of its test.
INSTANTIATE_TEST_SUITE_P(Cases, ReadableColours, ::testing::ValuesIn(kReadable), CaseName());

// The selection keeps the platform's blue, only darker.
TEST_F(Appearance, TheSelectionIsTheSameBlueDarkened)
{
    const QColor selected = controlsOf(urok()).List_Ur0->palette().color(QPalette::Highlight);
    // The hue may differ by up to 3 from that of (48,140,198), and the lightness must be lower.
    EXPECT_NEAR(selected.hslHue(), QColor(48, 140, 198).hslHue(), 3);
    EXPECT_LT(selected.lightness(), QColor(48, 140, 198).lightness());
}
