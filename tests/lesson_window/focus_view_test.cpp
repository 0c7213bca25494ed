// The focus view from the lesson window and from the tasks window, with the
// answer box linked to it.

#include "lesson_controls.h"
#include "lesson_fixture.h"
#include "lesson_window/urok_zad.h"
#include "support/case_name.h"
#include "support/contrast.h"
#include "toolkit/twips.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace lesson_window;

namespace {

void clickRow(toolkit::ChoiceList *list, int row)
{
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Closing removes the view once the event loop has run.
void closeView(Urok &urok)
{
    urok.focusView()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class FocusView : public ::testing::Test {
protected:
    FocusView()
    {
        f.writeConfig(LessonFixture::allOnProfile());
        f.open();
        controlsOf(urok()).List_Ur0->choose(0);
    }
    Urok &urok() { return *f.window; }
    tasks_window::Urok_n &tasks() { return *urok().tasksWindow(); }
    Urok_Zad &view() { return *urok().focusView(); }

    LessonFixture f;
};

}  // namespace

TEST_F(FocusView, FirstOpeningShowsTheContentReadOnlyInTenPointsInTheAppearancesReadableColours)
{
    urok().mnu_Fokus_Click();
    ASSERT_NE(urok().focusView(), nullptr);
    EXPECT_TRUE(view().isVisible());
    EXPECT_EQ(view().windowTitle(), QStringLiteral("Изберете желана стойност за размер на шрифта"));
    EXPECT_EQ(focusField(view())->toPlainText(), controlsOf(urok()).Text_U[1]->toPlainText());
    EXPECT_TRUE(focusField(view())->isReadOnly());
    EXPECT_EQ(focusSizes(view())->count(), 16);
    EXPECT_EQ(focusSizes(view())->item(15)->text(), QStringLiteral("40"));
    EXPECT_EQ(focusSizes(view())->currentRow(), 0);
    EXPECT_EQ(focusField(view())->font().pointSizeF(), 10);
    EXPECT_EQ(f.lesson.StateList.at(content::state::FocusFontSize), QStringLiteral("10"));
    EXPECT_EQ(f.lesson.StateList.at(content::state::FocusFontIndex), QStringLiteral("0"));
    EXPECT_EQ(focusField(view())->palette().color(QPalette::Base), QColor(0, 128, 0));
    // The appearance's near-black (8,0,0) gives only 4.05:1 on that green: white reads.
    EXPECT_EQ(focusField(view())->palette().color(QPalette::Text), QColor(Qt::white));
    EXPECT_GE(contrastRatio(focusField(view())->palette().color(QPalette::Text),
                            focusField(view())->palette().color(QPalette::Base)),
              4.5);
    EXPECT_EQ(view().palette().color(QPalette::Window), QColor(128, 0, 0));
    EXPECT_EQ(focusSizes(view())->toolTip(), QStringLiteral(" Изберете желан размер на шрифта"));
    // The field's help says how to size and move the view without a mouse.
    EXPECT_TRUE(focusField(view())->toolTip().contains(QStringLiteral("F7")));
    EXPECT_TRUE(focusField(view())->toolTip().contains(QStringLiteral("F8")));
}

TEST_F(FocusView, TheChosenSizeOutlivesTheViewAndARefillKeepsIt)
{
    urok().mnu_Fokus_Click();
    clickRow(focusSizes(view()), 7);
    EXPECT_EQ(focusField(view())->font().pointSizeF(), 24);
    EXPECT_EQ(f.lesson.StateList.at(content::state::FocusFontSize), QStringLiteral("24"));
    EXPECT_EQ(f.lesson.StateList.at(content::state::FocusFontIndex), QStringLiteral("7"));

    closeView(urok());
    EXPECT_EQ(urok().focusView(), nullptr);

    controlsOf(urok()).Text_U[1]->setPlainText(QStringLiteral("друг текст"));
    urok().mnu_Fokus_Click();
    ASSERT_NE(urok().focusView(), nullptr);
    EXPECT_EQ(focusSizes(view())->currentRow(), 7);
    EXPECT_EQ(focusField(view())->font().pointSizeF(), 24);
    EXPECT_EQ(focusField(view())->toPlainText(), QStringLiteral("друг текст"));

    // Opened again while open: the text is replaced at once, the size stays.
    Urok_Zad *same = urok().focusView();
    controlsOf(urok()).Text_U[1]->setPlainText(QStringLiteral("трети"));
    urok().mnu_Fokus_Click();
    EXPECT_EQ(urok().focusView(), same);
    EXPECT_EQ(focusField(view())->toPlainText(), QStringLiteral("трети"));
    EXPECT_EQ(focusField(view())->font().pointSizeF(), 24);
}

struct SizingCase {
    const char *name;
    QSize outerPixels;
    QSizeF field;  // twips as applied; a height of 0 means the field keeps the height it had
};

class FocusViewSizing : public FocusView, public ::testing::WithParamInterface<SizingCase> {};

TEST_P(FocusViewSizing, TheFieldFollowsTheWindowAsTheWindowSystemSizedIt)
{
    urok().mnu_Fokus_Click();
    const double before = toolkit::appliedGeometryTwips(focusField(view())).height();
    // The rule reads the outer size, frame included: the window is sized to give that outer size.
    const QSize frame = view().frameGeometry().size() - view().geometry().size();
    view().resize(GetParam().outerPixels - frame);
    QCoreApplication::processEvents();
    const QSizeF field = toolkit::appliedGeometryTwips(focusField(view())).size();
    EXPECT_EQ(field.width(), GetParam().field.width());
    EXPECT_EQ(field.height(), GetParam().field.height() > 0 ? GetParam().field.height() : before);
    EXPECT_EQ(toolkit::appliedGeometryTwips(focusField(view())).topLeft(), QPointF(120, 600));
}

// At 96 dpi a pixel is 15 twips; the list is 330 twips high, so the limit is 1320.
INSTANTIATE_TEST_SUITE_P(Heights, FocusViewSizing,
                         ::testing::Values(SizingCase{"HeightAtTheLimitKeepsTheField", {200, 88}, {2850, 0}},
                                           SizingCase{"HeightJustAboveTheLimit", {200, 89}, {2850, 15}},
                                           SizingCase{"TallWindow", {600, 400}, {8550, 4680}},
                                           // 0.95 x 3015 = 2864.25, cut to 2864; the window system draws 191 pixels.
                                           SizingCase{"WidthReadsBackAsDrawn", {201, 400}, {2865, 4680}}),
                         CaseName());

TEST_F(FocusView, FromTheTasksWindowOnlyTheAnswerBoxOpensEditableAndLinked)
{
    urok().mnu_Wyprosi_Click();
    // Before any box had the focus: the statement, read-only.
    tasks().mnu_Pylen_Ekran_Click();
    ASSERT_NE(urok().focusView(), nullptr);
    EXPECT_TRUE(view().isVisible());
    EXPECT_TRUE(focusField(view())->isReadOnly());
    EXPECT_EQ(focusField(view())->toPlainText(), taskBox(tasks(), 2)->toPlainText());
    EXPECT_EQ(taskBox(tasks(), 5)->toPlainText(), taskBox(tasks(), 2)->toPlainText());
    EXPECT_FALSE(view().answerLinked());

    tasks().Text_Un_GotFocus(0);
    QTest::keyClicks(taskBox(tasks(), 0), QStringLiteral("x=1"));
    tasks().mnu_Pylen_Ekran_Click();
    EXPECT_FALSE(focusField(view())->isReadOnly());
    EXPECT_EQ(focusField(view())->toPlainText(), QStringLiteral("x=1"));
    EXPECT_TRUE(view().answerLinked());

    // Typing in the view shows in the answer box, and the other way round, each in its own size.
    focusField(view())->moveCursor(QTextCursor::End);
    QTest::keyClicks(focusField(view()), QStringLiteral(", y=0"));
    EXPECT_EQ(taskBox(tasks(), 0)->toPlainText(), QStringLiteral("x=1, y=0"));
    taskBox(tasks(), 0)->moveCursor(QTextCursor::End);
    QTest::keyClicks(taskBox(tasks(), 0), QStringLiteral("!"));
    EXPECT_EQ(focusField(view())->toPlainText(), QStringLiteral("x=1, y=0!"));
    EXPECT_NE(focusField(view())->font().pointSizeF(), taskBox(tasks(), 0)->font().pointSizeF());

    // Closing the view loses nothing: the answer is in the answer box and reaches the answers.
    closeView(urok());
    tasks().mnu_IzhodN_Click();
    EXPECT_EQ(f.lesson.AnswerList.at(1), QStringLiteral("x=1, y=0!"));
}

TEST_F(FocusView, TheLinkedViewLocksWithTheTaskAndARefillEndsTheLink)
{
    urok().mnu_Wyprosi_Click();
    tasks().Text_Un_GotFocus(0);
    tasks().mnu_Pylen_Ekran_Click();
    QTest::keyClicks(focusField(view()), QStringLiteral("abc"));

    // Time is up: the answer box locks, and so does the view.
    tasks().setUpRemainingTime(0);
    tasks().Timer_n_Timer();
    ASSERT_TRUE(taskBox(tasks(), 0)->isReadOnly());
    EXPECT_TRUE(focusField(view())->isReadOnly());
    EXPECT_EQ(taskBox(tasks(), 0)->toPlainText(), QStringLiteral("abc"));

    // Refilled from the solution box: read-only, and the answer box goes its own way.
    tasks().Text_Un_GotFocus(3);
    tasks().mnu_Pylen_Ekran_Click();
    EXPECT_FALSE(view().answerLinked());
    EXPECT_EQ(focusField(view())->toPlainText(), taskBox(tasks(), 3)->toPlainText());
    taskBox(tasks(), 0)->setPlainText(QStringLiteral("друго"));
    EXPECT_EQ(focusField(view())->toPlainText(), taskBox(tasks(), 3)->toPlainText());
}

// The view edits the session's answer: another task's stored answer replaces it there
// too, and what is typed in the view then belongs to that task.
TEST_F(FocusView, ALinkedViewFollowsTheAnswerOfTheTaskChosen)
{
    f.lesson.AnswerList.set(2, QStringLiteral("втора"));
    urok().mnu_Wyprosi_Click();
    tasks().Text_Un_GotFocus(0);
    tasks().mnu_Pylen_Ekran_Click();
    QTest::keyClicks(focusField(view()), QStringLiteral("x=1"));
    EXPECT_EQ(tasks().session().answer(), QStringLiteral("x=1"));

    f.boxes->queueAnswer(QMessageBox::Yes);
    taskList(tasks(), 1)->choose(1);
    ASSERT_EQ(tasks().session().currentTask(), 2);
    EXPECT_EQ(focusField(view())->toPlainText(), QStringLiteral("втора"));
    focusField(view())->moveCursor(QTextCursor::End);
    QTest::keyClicks(focusField(view()), QStringLiteral("!"));
    EXPECT_EQ(taskBox(tasks(), 0)->toPlainText(), QStringLiteral("втора!"));
    tasks().mnu_IzhodN_Click();
    EXPECT_EQ(f.lesson.AnswerList.at(1), QStringLiteral("x=1"));
    EXPECT_EQ(f.lesson.AnswerList.at(2), QStringLiteral("втора!"));
}

TEST_F(FocusView, TheLessonsFocusCommandEndsALinkWithTheAnswerBox)
{
    urok().mnu_Wyprosi_Click();
    tasks().Text_Un_GotFocus(0);
    tasks().mnu_Pylen_Ekran_Click();
    tasks().mnu_IzhodN_Click();
    urok().mnu_Fokus_Click();
    EXPECT_FALSE(view().answerLinked());
    EXPECT_TRUE(focusField(view())->isReadOnly());
    EXPECT_EQ(focusField(view())->toPlainText(), controlsOf(urok()).Text_U[1]->toPlainText());
    EXPECT_EQ(taskBox(tasks(), 0)->toPlainText(), f.lesson.AnswerList.at(1));
}

// With the task clock stopped the view may not write the answer: returning to the
// lesson leaves it open, read-only, with the text it had.
TEST_F(FocusView, ReturningToTheLessonEndsTheLinkAndNothingTypedReachesTheAnswer)
{
    urok().mnu_Wyprosi_Click();
    tasks().Text_Un_GotFocus(0);
    QTest::keyClicks(taskBox(tasks(), 0), QStringLiteral("x=1"));
    tasks().mnu_Pylen_Ekran_Click();
    ASSERT_TRUE(view().answerLinked());

    tasks().mnu_IzhodN_Click();
    EXPECT_TRUE(view().isVisible());
    EXPECT_FALSE(view().answerLinked());
    EXPECT_TRUE(focusField(view())->isReadOnly());
    EXPECT_EQ(focusField(view())->toPlainText(), QStringLiteral("x=1"));
    ASSERT_EQ(f.lesson.AnswerList.at(1), QStringLiteral("x=1"));

    focusField(view())->moveCursor(QTextCursor::End);
    QTest::keyClicks(focusField(view()), QStringLiteral(", y=0"));
    EXPECT_EQ(focusField(view())->toPlainText(), QStringLiteral("x=1"));

    urok().mnu_Wyprosi_Click();
    EXPECT_EQ(f.lesson.AnswerList.at(1), QStringLiteral("x=1"));
    EXPECT_EQ(taskBox(tasks(), 0)->toPlainText(), QStringLiteral("x=1"));
    EXPECT_TRUE(focusField(view())->isReadOnly()) << "the view links again only when opened again";
}

// A line of 40 pt holds at least 40 characters of the lesson's own text on a
// 1280 x 1024 screen; on a smaller screen the view stays within its working area.
TEST_F(FocusView, FirstOpeningHoldsALineOfFortyPointText)
{
    urok().mnu_Fokus_Click();
    const QRect large(0, 0, 1280, 1024);
    const QSize first = view().firstSize(large);
    EXPECT_LE(first.width(), large.width());
    EXPECT_LE(first.height(), large.height());
    view().resize(first);
    QCoreApplication::processEvents();
    clickRow(focusSizes(view()), 15);
    ASSERT_EQ(focusField(view())->font().pointSizeF(), 40);
    const QString line = QStringLiteral("Булевата функция на две променливи е зад");  // 40 characters
    ASSERT_EQ(line.size(), 40);
    const QFontMetricsF metrics(focusField(view())->font(), focusField(view()));
    EXPECT_GE(focusField(view())->viewport()->width() - 2 * focusField(view())->document()->documentMargin(),
              metrics.horizontalAdvance(line));
    EXPECT_GE(focusField(view())->viewport()->height(), 3 * metrics.lineSpacing()) << "a few lines, not one";

    closeView(urok());
    urok().mnu_Fokus_Click();
    const QRect available = view().screen()->availableGeometry();
    EXPECT_TRUE(available.contains(view().frameGeometry())) << "the whole view on the screen";
    const QSize extra = view().frameGeometry().size() - view().size();
    EXPECT_EQ(view().size(), view().firstSize(available).boundedTo(available.size() - extra));
}

struct KeyCase {
    const char *name;
    Qt::Key mode;  // F7 moves, F8 sizes
    Qt::Key arrow;
    int presses;
    // The frame's top left and the inside's size, from (100, 100) and 400 x 300, on the
    // screen's working area; the frame adds `extra`.
    std::function<QRect(const QRect &available, QSize extra)> expected;
};

class FocusViewKeys : public FocusView, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(FocusViewKeys, MoveOrSizeTheViewWithinTheScreen)
{
    urok().mnu_Fokus_Click();
    view().move(100, 100);
    view().resize(400, 300);
    QCoreApplication::processEvents();
    const auto placed = [this] { return QRect(view().frameGeometry().topLeft(), view().size()); };
    ASSERT_EQ(placed(), QRect(100, 100, 400, 300));
    const QRect expected =
        GetParam().expected(view().screen()->availableGeometry(), view().frameGeometry().size() - view().size());
    QWidget *field = focusField(view());
    QTest::keyClick(field, GetParam().mode);
    ASSERT_NE(view().keyMode(), Urok_Zad::KeyMode::None);
    for (int i = 0; i < GetParam().presses; ++i)
        QTest::keyClick(field, GetParam().arrow);
    QCoreApplication::processEvents();
    EXPECT_EQ(placed(), expected);

    // Enter ends it: the arrows go back to the text, and Esc closes the view again.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(view().keyMode(), Urok_Zad::KeyMode::None);
    QTest::keyClick(field, GetParam().arrow);
    EXPECT_EQ(placed(), expected);
    EXPECT_TRUE(view().isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FocusViewKeys,
    ::testing::Values(
        KeyCase{"MoveRight", Qt::Key_F7, Qt::Key_Right, 2,
                [](const QRect &, QSize) { return QRect(140, 100, 400, 300); }},
        KeyCase{"MoveUp", Qt::Key_F7, Qt::Key_Up, 1, [](const QRect &, QSize) { return QRect(100, 80, 400, 300); }},
        KeyCase{"MoveStopsAtTheLeftEdge", Qt::Key_F7, Qt::Key_Left, 10,
                [](const QRect &a, QSize) { return QRect(a.left(), 100, 400, 300); }},
        KeyCase{
            "MoveStopsAtTheBottomEdge", Qt::Key_F7, Qt::Key_Down, 60,
            [](const QRect &a, QSize extra) { return QRect(100, a.bottom() + 1 - 300 - extra.height(), 400, 300); }},
        KeyCase{"Widen", Qt::Key_F8, Qt::Key_Right, 3, [](const QRect &, QSize) { return QRect(100, 100, 460, 300); }},
        KeyCase{"Shorten", Qt::Key_F8, Qt::Key_Up, 2, [](const QRect &, QSize) { return QRect(100, 100, 400, 260); }},
        KeyCase{
            "SizeStopsAtTheScreensEdge", Qt::Key_F8, Qt::Key_Down, 60,
            [](const QRect &a, QSize extra) { return QRect(100, 100, 400, a.bottom() + 1 - 100 - extra.height()); }},
        KeyCase{"SizeStopsAtTheSmallest", Qt::Key_F8, Qt::Key_Left, 30,
                [](const QRect &, QSize) { return QRect(100, 100, 320, 300); }}),
    CaseName());

TEST_F(FocusView, EscEndsKeyboardMovingWithoutClosingTheView)
{
    urok().mnu_Fokus_Click();
    // F7 and F8 work from the size list as from the field.
    QTest::keyClick(focusSizes(view()), Qt::Key_F7);
    EXPECT_EQ(view().keyMode(), Urok_Zad::KeyMode::Move);
    QTest::keyClick(focusField(view()), Qt::Key_F8);
    EXPECT_EQ(view().keyMode(), Urok_Zad::KeyMode::Size);
    QTest::keyClick(focusField(view()), Qt::Key_Escape);
    EXPECT_EQ(view().keyMode(), Urok_Zad::KeyMode::None);
    EXPECT_TRUE(view().isVisible());
    QTest::keyClick(focusField(view()), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(urok().focusView(), nullptr) << "a second Esc closes it as before";
}
