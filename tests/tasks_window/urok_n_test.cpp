#include "host_spy.h"
#include "support/case_name.h"
#include "support/contrast.h"
#include "tasks_window/urok_n.h"
#include "toolkit/colour_value.h"
#include "toolkit/menus.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tasks_window;

namespace {

QColor baseOf(const QPlainTextEdit *box) { return box->palette().color(QPalette::Base); }

class TasksWindow : public ::testing::Test {
protected:
    content::Lesson lesson = content::loadLesson();
    HostSpy host;
    Urok_n window{lesson, &host};
};

}  // namespace

TEST_F(TasksWindow, StartsWithItsDesignStateAndMenus)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Комбиниран урок - задачи + речник"));
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.Timer_n->isActive());
    EXPECT_EQ(window.Timer_n->interval(), 100);
    EXPECT_EQ(window.CurrentTask, 1);
    EXPECT_EQ(window.RemainingTime, 10);
    EXPECT_FALSE(window.Text_Un[0]->isReadOnly());
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(window.Text_Un[i]->isReadOnly()) << i;
    EXPECT_FALSE(window.mnu_ZapReshen[1]->isVisible());
    EXPECT_FALSE(window.mnu_ZapReshen[1]->isEnabled());  // switch 15 is off at creation
    EXPECT_FALSE(window.mnu_All_zadachi->isEnabled());
    EXPECT_EQ(toolkit::caption(window.mnu_All_zadachi), QStringLiteral("Допълнително"));
    EXPECT_EQ(toolkit::caption(window.mnu_ZapReshen[3]), QStringLiteral("Решение на автора"));
    EXPECT_FALSE(window.chooserCreated());
}

TEST_F(TasksWindow, ControlsCarryTheirNamesTooltipsAndDescriptions)
{
    EXPECT_EQ(window.findChild<QListWidget *>(QStringLiteral("List_Un(1)")), window.List_Un[1]);
    EXPECT_EQ(window.List_Un[0]->toolTip(), QStringLiteral(" Списък с използваната терминология "));
    EXPECT_EQ(window.List_Un[0]->accessibleDescription(), window.List_Un[0]->toolTip());
    EXPECT_FALSE(window.List_Un[0]->accessibleName().isEmpty());
    EXPECT_EQ(window.Text_Un[4]->toolTip(), QStringLiteral(" Указания за текущия въпрос/задача  "));
    EXPECT_EQ(window.Chasownik_Label0->toolTip(), QStringLiteral(" Оставащо време "));
    // The bare number on screen; its name says what the number is.
    EXPECT_EQ(window.Chasownik_Label0->accessibleName(), QStringLiteral("Оставащо време"));
}

TEST_F(TasksWindow, TheFocusedBoxIsPaintedAndTheOthersTakeTheTextBoxColour)
{
    EXPECT_EQ(window.FocusedBox, 2);
    window.Text_Un_GotFocus(4);
    EXPECT_EQ(window.FocusedBox, 4);
    EXPECT_EQ(baseOf(window.Text_Un[4]), QColor(125, 110, 105));
    for (int i : {0, 1, 2, 3})
        EXPECT_EQ(baseOf(window.Text_Un[i]), QColor(0, 128, 0)) << i;
}

TEST_F(TasksWindow, ReturningToTheLessonKeepsTheAnswerAndTheTime)
{
    window.Timer_n->start();
    window.Text_Un[0]->setPlainText(QStringLiteral("моят отговор"));
    window.RemainingTime = 42.5;
    window.mnu_IzhodN_Click();
    EXPECT_EQ(lesson.AnswerList.at(0), QStringLiteral("моят отговор"));  // nothing selected: entry 0
    EXPECT_EQ(lesson.StateList.at(content::state::TaskMarker), QStringLiteral("-1"));
    EXPECT_EQ(lesson.StateList.at(content::state::TaskTime), QStringLiteral("42.5"));
    EXPECT_FALSE(window.Timer_n->isActive());
    EXPECT_EQ(host.resumed, 1);
    EXPECT_FALSE(window.isVisible());

    window.fillTaskList({QStringLiteral("01 "), QStringLiteral("02 ")});
    window.List_Un[1]->setCurrentRow(1);
    window.Text_Un[0]->setPlainText(QStringLiteral("втори"));
    window.mnu_IzhodN_Click();
    EXPECT_EQ(lesson.AnswerList.at(2), QStringLiteral("втори"));
    EXPECT_EQ(lesson.StateList.at(content::state::TaskMarker), QStringLiteral("1"));
}

TEST_F(TasksWindow, TheChooserIsCreatedOnFirstUseWithTheGatesKept)
{
    window.setChooserGates(false, true);
    EXPECT_FALSE(window.chooserCreated());
    Urok_Glos *chooser = window.chooser();
    EXPECT_FALSE(chooser->levelList()->isEnabled());
    EXPECT_TRUE(chooser->typeList()->isEnabled());
    EXPECT_EQ(chooser->levelList()->objectName(), QStringLiteral("Wremena(3)"));
    EXPECT_EQ(window.chooser(), chooser);
    window.setChooserGates(true, false);
    EXPECT_TRUE(chooser->levelList()->isEnabled());
    EXPECT_FALSE(chooser->typeList()->isEnabled());
}

TEST_F(TasksWindow, GreskaOtgowor2UsesTheTasksCatalogue)
{
    toolkit::ScopedScriptedMessageBoxes boxes;
    boxes->queueAnswer(QMessageBox::Yes);
    EXPECT_EQ(window.Greska_Otgowor2(2), QStringLiteral("Yes"));
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_EQ(boxes->shown()[0].text, QStringLiteral("Да премина ли към друга задача?"));
}

struct PictureCase {
    const char *name;
    int kind;  // PictureKind
    int indexList;
    int item;
};

class TasksWindowPicture : public TasksWindow, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(TasksWindowPicture, AClickAsksForThePictureOfWhatIsShown)
{
    const PictureCase &c = GetParam();
    window.fillTaskList({QStringLiteral("01 "), QStringLiteral("02 "), QStringLiteral("03 ")});
    window.List_Un[1]->setCurrentRow(2);  // task 3
    window.CurrentTerm = 4;
    lesson.Spi_GR[c.indexList].set(c.item, QStringLiteral("12"));
    window.PictureKind = c.kind;
    window.ShowIllustration(c.item);
    QTest::mouseClick(window.Picture_Un0, Qt::LeftButton);
    ASSERT_EQ(host.pictures.size(), 1u);
    EXPECT_EQ(host.pictures[0].source, content::PictureSource::Illustrations);
    EXPECT_EQ(host.pictures[0].number, 12);
    EXPECT_EQ(host.pictures[0].previewTwips, QSizeF(3300, 2580));
}

INSTANTIATE_TEST_SUITE_P(Kinds, TasksWindowPicture,
                         ::testing::Values(PictureCase{"TheTermLastShown", 0, 0, 4},
                                           PictureCase{"TheTaskOnShow", 1, 1, 3},
                                           PictureCase{"TheSolutionOfTheTaskOnShow", 2, 2, 3}),
                         CaseName());

TEST_F(TasksWindow, AClickOnTheBlankPictureAsksForNothing)
{
    ASSERT_TRUE(window.Picture_Un0->isBlank());
    QTest::mouseClick(window.Picture_Un0, Qt::LeftButton);
    EXPECT_TRUE(host.pictures.empty());
}

TEST_F(TasksWindow, TheTextBoxesReadOnTheirStartingBackgrounds)
{
    // Every box, focused or not, in its starting colours: WCAG AA asks 4.5 to 1.
    for (int focused = 0; focused <= 4; ++focused) {
        window.Text_Un_GotFocus(focused);
        for (int i = 0; i <= 4; ++i) {
            const QPalette p = window.Text_Un[i]->palette();
            EXPECT_GE(contrastRatio(p.color(QPalette::Text), p.color(QPalette::Base)), 4.5) << focused << " " << i;
        }
    }
}

// A new definition reads from its start, whichever definition was scrolled before,
// whether it was chosen on screen or while the window was hidden.
TEST_F(TasksWindow, ANewDefinitionShowsFromItsStart)
{
    for (int k = 1; k < lesson.glos_All.count(); ++k)
        window.List_Un[0]->addItem(lesson.glos_All.at(k));
    window.resize(400, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QPlainTextEdit *box = window.Text_Un[1];
    QScrollBar *bar = box->verticalScrollBar();
    window.List_Un[0]->choose(0);
    for (const bool hidden : {false, true}) {
        const int row = hidden ? 2 : 1;
        ASSERT_GT(bar->maximum(), 0) << "the definition on show must be longer than its box";
        bar->setValue(bar->maximum());
        box->moveCursor(QTextCursor::End);
        if (hidden)
            window.hide();
        window.List_Un[0]->choose(row);
        if (hidden)
            window.show();
        const QString definition =
            lesson.Glos.at(lesson.glos_All.entries().indexOf(window.List_Un[0]->item(row)->text()));
        EXPECT_EQ(box->toPlainText(), QString(definition).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        EXPECT_EQ(bar->value(), 0) << (hidden ? "chosen while hidden" : "chosen on screen");
        EXPECT_EQ(box->textCursor().position(), 0) << (hidden ? "chosen while hidden" : "chosen on screen");
    }
}

// The focus handler follows real focus changes of a shown, active window, and
// the first focus is the statement's, not that of the first box created.
TEST_F(TasksWindow, TheStatementHasTheFirstFocusAndRealFocusChangesPickTheFocusedBox)
{
    toolkit::ScopedScriptedMessageBoxes boxes;
    window.fillTaskList({QStringLiteral("01 "), QStringLiteral("02 ")});
    window.openFromLesson();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), window.Text_Un[2]);
    EXPECT_EQ(window.FocusedBox, 2);
    EXPECT_EQ(baseOf(window.Text_Un[2]), QColor(125, 110, 105));
    EXPECT_NE(baseOf(window.Text_Un[0]), QColor(125, 110, 105));

    window.mnu_Pylen_Ekran->trigger();
    ASSERT_EQ(host.focusViews.size(), 1u);
    EXPECT_FALSE(window.Text_Un[2]->toPlainText().isEmpty());
    EXPECT_EQ(host.focusViews[0].text, window.Text_Un[2]->toPlainText());
    EXPECT_TRUE(host.focusViews[0].readOnly);
    EXPECT_EQ(host.focusViews[0].answerBox, nullptr);

    for (const int box : {4, 0}) {
        window.Text_Un[box]->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.FocusedBox, box);
        EXPECT_EQ(baseOf(window.Text_Un[box]), QColor(125, 110, 105)) << box;
        EXPECT_NE(baseOf(window.Text_Un[2]), QColor(125, 110, 105)) << box;
    }
    window.Text_Un[0]->setPlainText(QStringLiteral("отговор"));
    window.mnu_Pylen_Ekran->trigger();
    ASSERT_EQ(host.focusViews.size(), 2u);
    EXPECT_FALSE(host.focusViews[1].readOnly);
    EXPECT_EQ(host.focusViews[1].answerBox, window.Text_Un[0]);
    EXPECT_EQ(host.focusViews[1].text, QStringLiteral("отговор"));
}
