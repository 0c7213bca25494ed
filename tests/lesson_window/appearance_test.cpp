// "Цвят/шрифт": capturing the lesson window's appearance, and "Запис" and
// "Отказ" of the editor on both working windows and the focus view.

#include "appearance/cwiat.h"
#include "lesson_controls.h"
#include "lesson_fixture.h"
#include "support/contrast.h"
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
#include <gtest/gtest.h>
#include <tuple>

using namespace lesson_window;
using toolkit::ColourValue;

namespace {

class Appearance : public ::testing::Test {
protected:
    Appearance()
    {
        f.writeConfig(LessonFixture::allOnProfile());
        f.open();
    }
    Urok &urok() { return *f.window; }
    tasks_window::Urok_n &tasks() { return *urok().tasksWindow(); }
    appearance::Cwiat &editor() { return *urok().colourEditor(); }
    void setLessonFontSize(double points)
    {
        QFont font(QStringLiteral("Times New Roman"));
        font.setPointSizeF(points);
        controlsOf(urok()).Text_U[0]->setFont(font);
    }
    void closeEditor(QAction *command)
    {
        command->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The restyled boxes: the lesson's theme, content and plan, then the tasks window's five.
    std::vector<QWidget *> fontedBoxes()
    {
        return {controlsOf(urok()).Text_U[0], controlsOf(urok()).Text_U[1], controlsOf(urok()).List_Ur0, taskBox(tasks(), 0), taskBox(tasks(), 1),
                taskBox(tasks(), 2), taskBox(tasks(), 3), taskBox(tasks(), 4)};
    }

    LessonFixture f;
    toolkit::ScopedScreenFonts fonts{{QStringLiteral("Times New Roman"), QStringLiteral("Arial")}};
};

}  // namespace

TEST_F(Appearance, TheLessonStartsReadable)
{
    for (QWidget *box : {static_cast<QWidget *>(controlsOf(urok()).Text_U[0]), static_cast<QWidget *>(controlsOf(urok()).Text_U[1]),
                         static_cast<QWidget *>(controlsOf(urok()).List_Ur0)}) {
        const QPalette p = box->palette();
        EXPECT_GE(contrastRatio(p.color(QPalette::Text), p.color(QPalette::Base)), 4.5) << box->objectName().toStdString();
    }
    for (QLabel *heading : {controlsOf(urok()).Label_U[0], controlsOf(urok()).Label_U[3]}) {
        const QPalette p = heading->palette();
        EXPECT_GE(contrastRatio(p.color(QPalette::WindowText), p.color(QPalette::Window)), 4.5);
    }
}

TEST_F(Appearance, OpeningCapturesTheLessonWindowAndSystemColoursStayReferences)
{
    setLessonFontSize(11.25);
    controlsOf(urok()).mnu_Cwqt->trigger();
    const content::RegisterList &list = f.lesson.AppearanceList;
    EXPECT_EQ(list.at(1), QStringLiteral("Times New Roman"));
    EXPECT_EQ(list.at(2), QStringLiteral("11.25"));
    EXPECT_EQ(list.at(3), QString::number(toolkit::systemColour(toolkit::kSysButtonFace)));
    EXPECT_EQ(list.at(7), QString::number(toolkit::systemColour(toolkit::kSysWindow)));
    EXPECT_EQ(list.at(11), QString::number(toolkit::systemColour(toolkit::kSysWindowText)));
    EXPECT_EQ(list.at(15), QString::number(toolkit::systemColour(toolkit::kSysButtonFace)));
    ASSERT_NE(urok().colourEditor(), nullptr);
    EXPECT_TRUE(editor().isVisible());
    EXPECT_EQ(list.at(12), QStringLiteral("8"));  // the editor split the reference

    // Opened again while open: captured afresh, but the editor keeps its state.
    appearance::Cwiat *first = urok().colourEditor();
    QTest::mouseClick(editor().Option1[2], Qt::LeftButton);
    setLessonFontSize(12);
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
    const auto transfer = looks(taskBox(tasks(), 5));
    const auto lessonTransfer = looks(controlsOf(urok()).Text_U[2]);
    ASSERT_EQ(urok().focusView(), nullptr);
    urok().mnu_Cwqt_Click();
    content::RegisterList &list = f.lesson.AppearanceList;
    list.set(3, QString::number(toolkit::rgbValue(1, 1, 1)));
    list.set(7, QString::number(toolkit::rgbValue(255, 255, 255)));
    list.set(15, QString::number(toolkit::rgbValue(2, 2, 2)));
    // Slot 11 keeps the captured reference to the platform's text colour.
    closeEditor(editor().mnu_zapis);
    EXPECT_EQ(urok().colourEditor(), nullptr);

    // The focus view was created for this, hidden.
    ASSERT_NE(urok().focusView(), nullptr);
    Urok_Zad &view = *urok().focusView();
    EXPECT_FALSE(view.isVisible());

    const struct {
        QWidget *control;
        ColourValue background;
    } table[] = {
        {urok().centralWidget(), 65793},     {tasks().centralWidget(), 65793}, {&view, 65793},
        {controlsOf(urok()).Label_U[1], 65793},          {controlsOf(urok()).Label_U[2], 65793},       {controlsOf(urok()).Picture_Ur0, 65793},
        {findControl<toolkit::PictureBox>(tasks(), QStringLiteral("Picture_Un(0)")), 65793},        {controlsOf(urok()).Label_U[0], 131586},      {controlsOf(urok()).Label_U[3], 131586},
        {controlsOf(urok()).Text_U[0], 16777215},        {controlsOf(urok()).Text_U[1], 16777215},     {controlsOf(urok()).List_Ur0, 16777215},
        {focusField(view), 16777215},         {taskBox(tasks(), 0), 16777215},   {taskBox(tasks(), 1), 16777215},
        {taskBox(tasks(), 2), 16777215},      {taskBox(tasks(), 3), 16777215},   {taskBox(tasks(), 4), 16777215},
    };
    for (const auto &row : table)
        EXPECT_EQ(toolkit::backgroundColour(row.control), row.background) << row.control->objectName().toStdString();
    for (int k = 9; k < 18; ++k) {
        EXPECT_EQ(toolkit::textColour(table[k].control), toolkit::systemColour(toolkit::kSysWindowText));
        EXPECT_EQ(table[k].control->palette().color(QPalette::Text), QGuiApplication::palette().color(QPalette::WindowText));
    }
    for (QWidget *box : fontedBoxes()) {
        EXPECT_EQ(box->font().family(), QStringLiteral("Times New Roman"));
        EXPECT_EQ(box->font().pointSizeF(), 11.25) << box->objectName().toStdString();
    }
    // Not restyled: the two transfer boxes and the focus view's font.
    EXPECT_EQ(looks(taskBox(tasks(), 5)), transfer);
    EXPECT_EQ(looks(controlsOf(urok()).Text_U[2]), lessonTransfer);
    EXPECT_EQ(focusField(view)->font().pointSizeF(), 10);
}

// The tasks window is built after the lesson's first frame; a pupil quick enough to
// save an appearance before that still finds it on the tasks window.
TEST_F(Appearance, ATasksWindowBuiltAfterASaveTakesTheSavedAppearance)
{
    ASSERT_FALSE(urok().tasksWindowBuilt());
    urok().mnu_Cwqt_Click();
    content::RegisterList &list = f.lesson.AppearanceList;
    list.set(content::appearance_slot::colour(content::ColourRole::FormBackground),
             QString::number(toolkit::rgbValue(1, 1, 1)));
    list.set(content::appearance_slot::colour(content::ColourRole::TextBoxBackground),
             QString::number(toolkit::rgbValue(255, 255, 255)));
    closeEditor(editor().mnu_zapis);
    ASSERT_FALSE(urok().tasksWindowBuilt());

    EXPECT_EQ(toolkit::backgroundColour(tasks().centralWidget()), 65793);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(toolkit::backgroundColour(taskBox(tasks(), i)), 16777215) << i;
}

TEST_F(Appearance, CancelAfterSliderMovesChangesNoWindowButKeepsTheList)
{
    const QColor form = urok().centralWidget()->palette().color(QPalette::Window);
    urok().mnu_Cwqt_Click();
    QTest::keyClick(editor().Slider1[0], Qt::Key_End);
    const QString moved = f.lesson.AppearanceList.at(3);
    closeEditor(editor().mnu_Otkaz);
    EXPECT_EQ(urok().colourEditor(), nullptr);
    EXPECT_EQ(urok().centralWidget()->palette().color(QPalette::Window), form);
    EXPECT_EQ(toolkit::backgroundColour(urok().centralWidget()), toolkit::systemColour(toolkit::kSysButtonFace));
    EXPECT_EQ(f.lesson.AppearanceList.at(4), QStringLiteral("255"));

    // A focus view created now takes the cancelled form colour.
    urok().mnu_Fokus_Click();
    EXPECT_EQ(QString::number(toolkit::backgroundColour(urok().focusView())), moved);
}
