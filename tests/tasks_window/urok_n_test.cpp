/*
 * Tests the tasks window Urok_n, built with its session, lesson and host spy by TaskFixture, by
 * driving it through menu actions, session calls, simulated keys and clicks, and focus changes.
 * They then check what the lesson lists, the host spy, the screen-reader announcements and the
 * widget palettes hold afterwards. Controls are reached by object name, so a renamed control
 * breaks the lookups here. The checks cover the state at creation, saving the answer and time on
 * leaving, the chooser created on first use, picture previews and their accessibility, the
 * contrast of the text boxes, and choosing tasks by keyboard.
 */
#include "appearance/appearance_list.h"
#include "content/picture_view.h"
#include "support/case_name.h"
#include "support/contrast.h"
#include "support/find_control.h"
#include "support/heard_announcements.h"
#include "support/shown_text.h"
#include "task_fixture.h"
#include "tasks_window/urok_n.h"
#include "toolkit/colour_value.h"
#include "toolkit/menus.h"

#include <QAccessible>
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

// Reads the background the window paints into a box, which is how the focus fill is told apart
// from the colour of the other boxes.
QColor baseOf(const QPlainTextEdit *box) { return box->palette().color(QPalette::Base); }

// The tasks window on the lesson as it loads: every switch off, no task offered.
class TasksWindow : public ::testing::Test {
protected:
    // Every lookup goes through findControl on the window, by the object name the window gives its
    // control.
    template <class T>
    T *control(const QString &name) const
    {
        return findControl<T>(window, name);
    }
    // Boxes are named by index: Text_Un(0) is the one the pupil types into, and the tests reach
    // indexes up to 5.
    QPlainTextEdit *textBox(int i) const { return control<QPlainTextEdit>(QStringLiteral("Text_Un(%1)").arg(i)); }
    toolkit::ChoiceList *list(int i) const
    {
        return control<toolkit::ChoiceList>(QStringLiteral("List_Un(%1)").arg(i));
    }
    QAction *action(const QString &name) const { return control<QAction>(name); }
    QTimer *clock() const { return control<QTimer>(QStringLiteral("Timer_n")); }

    // The references below bind to members of f, so f must stay declared first: members initialise
    // in declaration order, and moving it later would bind them to an unbuilt fixture.
    TaskFixture f{{.configured = false}};
    content::Lesson &lesson = f.lesson;
    TaskSession &session = f.session;
    HostSpy &host = f.host;
    // f.window is a smart pointer owned by the fixture; the reference stays valid for the test's
    // lifetime.
    Urok_n &window = *f.window;
};

}  // namespace

TEST_F(TasksWindow, StartsWithItsDesignStateAndMenus)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Комбиниран урок - задачи + речник"));
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(clock()->isActive());
    // The clock exists at creation with a 100 ms interval but is not yet running.
    EXPECT_EQ(clock()->interval(), 100);
    EXPECT_EQ(session.currentTask(), 1);
    EXPECT_EQ(session.remainingTime(), 10);
    EXPECT_FALSE(textBox(0)->isReadOnly());
    // Only box 0 accepts typing; boxes 1 to 5 show text the pupil cannot edit.
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(textBox(i)->isReadOnly()) << i;
    EXPECT_FALSE(action(QStringLiteral("mnu_ZapReshen(1)"))->isVisible());
    EXPECT_FALSE(action(QStringLiteral("mnu_ZapReshen(1)"))->isEnabled());  // switch 15 is off at creation
    EXPECT_FALSE(action(QStringLiteral("mnu_All_zadachi"))->isEnabled());
    EXPECT_EQ(toolkit::caption(action(QStringLiteral("mnu_All_zadachi"))), QStringLiteral("Допълнително"));
    EXPECT_EQ(toolkit::caption(action(QStringLiteral("mnu_ZapReshen(3)"))), QStringLiteral("Решение на автора"));
    // The chooser is built lazily, so no chooser exists until chooser() is first called.
    EXPECT_FALSE(window.chooserCreated());
}

TEST_F(TasksWindow, ControlsCarryTheirNamesTooltipsAndDescriptions)
{
    // The task list is reached as a plain QListWidget here to check the accessible name seen
    // through that type.
    EXPECT_EQ(window.findChild<QListWidget *>(QStringLiteral("List_Un(1)"))->accessibleName(),
              QStringLiteral("Задачи"));
    EXPECT_EQ(list(0)->toolTip(), QStringLiteral(" Списък с използваната терминология "));
    // The accessible description is expected to repeat the tooltip word for word, leading and
    // trailing spaces included.
    EXPECT_EQ(list(0)->accessibleDescription(), list(0)->toolTip());
    EXPECT_FALSE(list(0)->accessibleName().isEmpty());
    EXPECT_EQ(textBox(4)->toolTip(), QStringLiteral(" Указания за текущия въпрос/задача  "));
    EXPECT_EQ(control<QLabel>(QStringLiteral("Chasownik_Label(0)"))->toolTip(), QStringLiteral(" Оставащо време "));
    // The bare number on screen; its name says what the number is.
    EXPECT_EQ(control<QLabel>(QStringLiteral("Chasownik_Label(0)"))->accessibleName(),
              QStringLiteral("Оставащо време"));
}

TEST_F(TasksWindow, TheFocusedBoxIsPaintedAndTheOthersTakeTheTextBoxColour)
{
    // Before any focus event, box 2 counts as the focused box.
    EXPECT_EQ(window.focusedBox(), 2);
    // The handler paints box 4 with the focus fill, and each of boxes 0 to 3 is expected to get
    // the same other colour.
    window.Text_Un_GotFocus(4);
    EXPECT_EQ(window.focusedBox(), 4);
    EXPECT_EQ(baseOf(textBox(4)), QColor(129, 114, 109));
    for (int i : {0, 1, 2, 3})
        EXPECT_EQ(baseOf(textBox(i)), QColor(0, 128, 0)) << i;
}

// The answer slot is one more than the task row, and the marker records the row. With no row
// chosen the marker is "-1" and the answer goes to entry 0; with row 1 chosen the marker is "1"
// and the answer goes to entry 2.
TEST_F(TasksWindow, ReturningToTheLessonKeepsTheAnswerAndTheTime)
{
    clock()->start();
    textBox(0)->setPlainText(QStringLiteral("моят отговор"));
    session.setUpRemainingTime(42.5);
    // Leaving stores the answer and the remaining time as text, stops the clock, hides the window
    // and counts one resume on the host.
    window.mnu_IzhodN_Click();
    EXPECT_EQ(lesson.AnswerList.at(0), QStringLiteral("моят отговор"));  // nothing selected: entry 0
    EXPECT_EQ(lesson.StateList.at(content::state::TaskMarker), QStringLiteral("-1"));
    // The fractional time must survive as "42.5", not be rounded.
    EXPECT_EQ(lesson.StateList.at(content::state::TaskTime), QStringLiteral("42.5"));
    EXPECT_FALSE(clock()->isActive());
    EXPECT_EQ(host.resumed, 1);
    EXPECT_FALSE(window.isVisible());

    session.fillTaskList({QStringLiteral("01 "), QStringLiteral("02 ")});
    session.chooseTaskRow(1);
    textBox(0)->setPlainText(QStringLiteral("втори"));
    window.mnu_IzhodN_Click();
    EXPECT_EQ(lesson.AnswerList.at(2), QStringLiteral("втори"));
    EXPECT_EQ(lesson.StateList.at(content::state::TaskMarker), QStringLiteral("1"));
}

// Gates set before the chooser exists must be applied when it is built, and gates set afterwards
// must reach the chooser that already exists.
TEST_F(TasksWindow, TheChooserIsCreatedOnFirstUseWithTheGatesKept)
{
    session.setChooserGates(false, true);
    EXPECT_FALSE(window.chooserCreated());
    Urok_Glos *chooser = window.chooser();
    EXPECT_FALSE(chooser->levelList()->isEnabled());
    EXPECT_TRUE(chooser->typeList()->isEnabled());
    EXPECT_EQ(chooser->levelList()->objectName(), QStringLiteral("Wremena(3)"));
    // A second call must return the same chooser, not build another.
    EXPECT_EQ(window.chooser(), chooser);
    session.setChooserGates(true, false);
    EXPECT_TRUE(chooser->levelList()->isEnabled());
    EXPECT_FALSE(chooser->typeList()->isEnabled());
}

TEST_F(TasksWindow, GreskaOtgowor2UsesTheTasksCatalogue)
{
    // The scripted message boxes record each box shown and give it the queued answer, so no dialog
    // waits for a person.
    toolkit::ScopedScriptedMessageBoxes boxes;
    boxes->queueAnswer(QMessageBox::Yes);
    // The queued Yes is returned as messages::Answer::Yes, and the box shows the text for the
    // LeaveTask code.
    EXPECT_EQ(window.Greska_Otgowor2(messages::tasks_code::LeaveTask), messages::Answer::Yes);
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_EQ(boxes->shown()[0].text, QStringLiteral("Да премина ли към друга задача?"));
}

// One way of bringing a picture into the preview: indexList selects the Spi_GR list and item the
// entry set to picture number "12".
struct PictureCase {
    const char *name;
    int indexList;  // the index list the preview shows from
    int item;
    // Brings the picture of item to the preview by the session's handlers.
    void (*show)(TaskSession &session, content::Lesson &lesson);
};

class TasksWindowPicture : public TasksWindow, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(TasksWindowPicture, AClickAsksForThePictureOfWhatIsShown)
{
    const PictureCase &c = GetParam();
    // Whichever list the picture comes from, the host is expected to receive number 12 from the
    // illustrations source, with the preview size in twips.
    lesson.Spi_GR[c.indexList].set(c.item, QStringLiteral("12"));
    session.fillTaskList({QStringLiteral("01 "), QStringLiteral("02 "), QStringLiteral("03 ")});
    // Row 2 is task 3, which is why the task and solution cases use item 3.
    session.chooseTaskRow(2);  // task 3
    c.show(session, lesson);
    QTest::mouseClick(control<toolkit::PictureBox>(QStringLiteral("Picture_Un(0)")), Qt::LeftButton);
    ASSERT_EQ(host.pictures.size(), 1u);
    EXPECT_EQ(host.pictures[0].source, content::PictureSource::Illustrations);
    EXPECT_EQ(host.pictures[0].number, 12);
    EXPECT_EQ(host.pictures[0].previewTwips, QSizeF(3300, 2580));
}

// Three cases: a term whose picture is item 4 of list 0, the current task (item 3 of list 1, shown
// with nothing more to do), and its solution (item 3 of list 2, shown once the LaterSolutions
// switch is "1" and the task is closed).
INSTANTIATE_TEST_SUITE_P(Kinds, TasksWindowPicture,
                         ::testing::Values(PictureCase{"TheTermLastShown", 0, 4,
                                                       [](TaskSession &s, content::Lesson &l) {
                                                           // The term list holds only glos_All entry 4, so
                                                           // choosing row 0 shows term 4.
                                                           s.fillTermList({l.glos_All.at(4)});
                                                           s.chooseTerm(0);
                                                       }},
                                           PictureCase{"TheTaskOnShow", 1, 3, [](TaskSession &, content::Lesson &) {}},
                                           PictureCase{"TheSolutionOfTheTaskOnShow", 2, 3,
                                                       [](TaskSession &s, content::Lesson &l) {
                                                           l.SwitchList.set(
                                                               static_cast<int>(content::Switch::LaterSolutions),
                                                               QStringLiteral("1"));
                                                           s.CloseTask();  // shows the solution
                                                       }}),
                         CaseName());

// When nothing opens it is said, so a pupil's key or click is not met with silence: the
// blank preview has nothing to enlarge, and a preview larger than its picture's own box
// already shows it whole.
TEST_F(TasksWindow, WhenNoPictureOpensItIsSaid)
{
    // Announcements are recorded only while heard exists.
    HeardAnnouncements heard;
    window.show();
    auto *picture = control<toolkit::PictureBox>(QStringLiteral("Picture_Un(0)"));
    // With no task chosen the preview is blank, so a click must ask the host for nothing and only
    // announce kNothingToOpen.
    ASSERT_TRUE(picture->isBlank());
    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_TRUE(host.pictures.empty());
    EXPECT_EQ(HeardAnnouncements::texts(), QStringList{toolkit::PictureBox::kNothingToOpen});

    session.fillTaskList({QStringLiteral("01 "), QStringLiteral("02 ")});
    session.chooseTaskRow(1);
    lesson.Spi_GR[1].set(2, QStringLiteral("12"));
    session.ShowIllustration(2);
    // With the host reporting that the picture did not open, Return still makes exactly one
    // request, and the announcement is kShownWhole.
    host.pictureOpens = false;
    QTest::keyClick(picture, Qt::Key_Return);
    EXPECT_EQ(host.pictures.size(), 1u);
    EXPECT_EQ(HeardAnnouncements::texts().constLast(), toolkit::PictureBox::kShownWhole);
}

// A preview is an image to a screen reader, described by what it shows and how to open
// it; the blank one is no Tab stop.
TEST_F(TasksWindow, APreviewIsAnImageWithItsDescriptionAndTheKeyThatOpensIt)
{
    // Accessibility is turned on before the accessible interface is queried.
    turnAccessibilityOn();
    auto *picture = control<toolkit::PictureBox>(QStringLiteral("Picture_Un(0)"));
    QAccessibleInterface *image = QAccessible::queryAccessibleInterface(picture);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->role(), QAccessible::Graphic);
    // While the preview is blank, Tab cannot land on it.
    EXPECT_FALSE(picture->focusPolicy() & Qt::TabFocus) << "blank";

    session.fillTaskList({QStringLiteral("01 "), QStringLiteral("02 ")});
    session.chooseTaskRow(1);
    lesson.Spi_GR[1].set(2, QStringLiteral("12"));
    session.ShowIllustration(2);
    ASSERT_FALSE(picture->isBlank());
    const QString shows = picture->accessibleDescription();
    EXPECT_FALSE(shows.isEmpty());
    EXPECT_NE(shows, content::kNoPicture);
    // The description must not already end in a period, so the expected text joins it to
    // kEnterOpens with exactly one ". ".
    ASSERT_FALSE(shows.endsWith(QLatin1Char('.')));
    EXPECT_EQ(image->text(QAccessible::Description), shows + QStringLiteral(". ") + toolkit::PictureBox::kEnterOpens);
    EXPECT_TRUE(picture->focusPolicy() & Qt::TabFocus);
    // It takes its place in the tab order, which was set while it was blank.
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Shift+Tab from the dictionary list must land on the preview, so it sits just before the list
    // in the tab order even though it joined while blank.
    list(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list(0), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), picture) << "Shift+Tab from the dictionary";

    // "0" gives task 1 no picture, so showing it blanks the preview, its description becomes
    // kNoPicture and it leaves the Tab order.
    lesson.Spi_GR[1].set(1, QStringLiteral("0"));  // task 1 without a picture
    session.ShowIllustration(1);
    ASSERT_TRUE(picture->isBlank());
    EXPECT_EQ(image->text(QAccessible::Description), content::kNoPicture);
    EXPECT_FALSE(picture->focusPolicy() & Qt::TabFocus);
}

// Twenty-five pairs are checked: each of boxes 0 to 4 taking focus in turn, with every one of
// those boxes measured each time. Box 5 is not checked.
TEST_F(TasksWindow, TheTextBoxesReadOnTheirStartingBackgrounds)
{
    // Every box, focused or not, in its starting colours: WCAG AA asks 4.5 to 1.
    for (int focused = 0; focused <= 4; ++focused) {
        window.Text_Un_GotFocus(focused);
        for (int i = 0; i <= 4; ++i) {
            const QPalette p = textBox(i)->palette();
            EXPECT_GE(contrastRatio(p.color(QPalette::Text), p.color(QPalette::Base)), 4.5) << focused << " " << i;
        }
    }
}

// One text colour the pupil may pick, and the colour expected on the focused box.
struct FillCase {
    const char *name;
    QColor chosen;  // the pupil's text colour
    QColor shown;   // on the focus fill
};

class FocusFill : public TasksWindow, public ::testing::WithParamInterface<FillCase> {};

// The focus fill is the lesson's own; the pupil's text colour stays on it wherever it
// reads at 4.5:1, and gives way to black or white where it does not.
TEST_P(FocusFill, ThePupilsTextReadsOnIt)
{
    const QColor chosen = GetParam().chosen;
    // The chosen colour is written into the lesson's appearance list and applied to the window
    // before box 3 takes focus.
    appearance::writeColour(lesson.AppearanceList, appearance::ColourRole::Text,
                            toolkit::rgbValue(chosen.red(), chosen.green(), chosen.blue()));
    window.applyAppearance(lesson.AppearanceList);
    window.Text_Un_GotFocus(3);
    const QPalette focused = textBox(3)->palette();
    EXPECT_EQ(focused.color(QPalette::Text), GetParam().shown);
    EXPECT_GE(contrastRatio(focused.color(QPalette::Text), focused.color(QPalette::Base)), 4.5);
    // The other boxes keep the pupil's colour, and so does the box once the focus moves on.
    window.Text_Un_GotFocus(1);
    // Once the focus moves to box 1, box 3 must show the pupil's own colour again, not the
    // replacement.
    EXPECT_EQ(textBox(3)->palette().color(QPalette::Text), chosen);
}

// Black and white keep their own colour on the fill; middle grey, dark red and pale yellow give
// way to white.
INSTANTIATE_TEST_SUITE_P(TextColours, FocusFill,
                         ::testing::Values(FillCase{"Black", Qt::black, Qt::black},
                                           FillCase{"White", Qt::white, Qt::white},
                                           FillCase{"MiddleGrey", QColor(128, 128, 128), Qt::white},
                                           FillCase{"DarkRed", QColor(96, 0, 0), Qt::white},
                                           FillCase{"PaleYellowJustShort", QColor(255, 255, 160), Qt::white}),
                         CaseName());

// A new definition reads from its start, whichever definition was scrolled before,
// whether it was chosen on screen or while the window was hidden.
TEST_F(TasksWindow, ANewDefinitionShowsFromItsStart)
{
    // Index 0 of glos_All is skipped; terms hold entries 1 onward, so session row k is glos_All
    // entry k+1.
    QStringList terms;
    for (int k = 1; k < lesson.glos_All.count(); ++k)
        terms << lesson.glos_All.at(k);
    session.fillTermList(terms);
    // The small window keeps the definitions longer than box 1, which the assertion in the loop
    // relies on.
    window.resize(400, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QPlainTextEdit *box = textBox(1);
    QScrollBar *bar = box->verticalScrollBar();
    session.chooseTerm(0);
    for (const bool hidden : {false, true}) {
        // Row 1 is chosen with the window shown, row 2 while it is hidden.
        const int row = hidden ? 2 : 1;
        ASSERT_GT(bar->maximum(), 0) << "the definition on show must be longer than its box";
        // The definition is scrolled to the bottom and the cursor moved to the end, so a missing
        // reset would show as a nonzero value or position.
        bar->setValue(bar->maximum());
        box->moveCursor(QTextCursor::End);
        if (hidden)
            window.hide();
        session.chooseTerm(row);
        if (hidden)
            window.show();
        // The chosen term's index in glos_All picks the matching definition in Glos.
        const QString definition = lesson.Glos.at(lesson.glos_All.entries().indexOf(session.terms().at(row)));
        EXPECT_EQ(box->toPlainText(), asShown(definition));
        EXPECT_EQ(bar->value(), 0) << (hidden ? "chosen while hidden" : "chosen on screen");
        EXPECT_EQ(box->textCursor().position(), 0) << (hidden ? "chosen while hidden" : "chosen on screen");
    }
}

// The focus handler follows real focus changes of a shown, active window, and
// the first focus is the statement's, not that of the first box created.
TEST_F(TasksWindow, TheStatementHasTheFirstFocusAndRealFocusChangesPickTheFocusedBox)
{
    // Message boxes are scripted while the window opens.
    toolkit::ScopedScriptedMessageBoxes boxes;
    session.fillTaskList({QStringLiteral("01 "), QStringLiteral("02 ")});
    window.openFromLesson();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QCoreApplication::processEvents();
    // After opening, the statement in box 2 holds focus, not box 0, which is created first.
    EXPECT_EQ(QApplication::focusWidget(), textBox(2));
    EXPECT_EQ(window.focusedBox(), 2);
    EXPECT_EQ(baseOf(textBox(2)), QColor(129, 114, 109));
    EXPECT_NE(baseOf(textBox(0)), QColor(129, 114, 109));

    // The action sends the focused box's text to the host, read-only for the statement box 2 and
    // editable for the answer box 0.
    action(QStringLiteral("mnu_Pylen_Ekran"))->trigger();
    ASSERT_EQ(host.focusViews.size(), 1u);
    EXPECT_FALSE(textBox(2)->toPlainText().isEmpty());
    EXPECT_EQ(host.focusViews[0].text, textBox(2)->toPlainText());
    EXPECT_TRUE(host.focusViews[0].readOnly);

    // Real focus changes, delivered by processing events, must move both focusedBox and the focus
    // fill.
    for (const int box : {4, 0}) {
        textBox(box)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.focusedBox(), box);
        EXPECT_EQ(baseOf(textBox(box)), QColor(129, 114, 109)) << box;
        EXPECT_NE(baseOf(textBox(2)), QColor(129, 114, 109)) << box;
    }
    textBox(0)->setPlainText(QStringLiteral("отговор"));
    action(QStringLiteral("mnu_Pylen_Ekran"))->trigger();
    ASSERT_EQ(host.focusViews.size(), 2u);
    EXPECT_FALSE(host.focusViews[1].readOnly);
    EXPECT_EQ(host.focusViews[1].text, QStringLiteral("отговор"));
}

// Passing tasks with the arrows neither asks „Да премина ли към друга задача?“ nor starts
// the tasks on the way; Enter (or Space) on the task the pupil stops on asks once and starts it.
TEST(TaskListByKeys, ArrowsMoveAndEnterChoosesAskingOnce)
{
    // Enter and Space each run on a fresh fixture, so the count of boxes shown starts over for
    // each.
    for (const Qt::Key choose : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(choose == Qt::Key_Return ? "Enter" : "Space");
        TaskFixture f;
        auto *tasks = findControl<toolkit::ChoiceList>(*f.window, QStringLiteral("List_Un(1)"));
        f.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
        // Clearing the row and then choosing row 0 puts task 1 on show, so moving away from it is
        // a change that would be asked about.
        tasks->choose(-1);
        tasks->choose(0);  // task 1 on show: leaving it is asked
        tasks->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(f.session.currentTask(), 1);
        const QString statement = f.session.statement();
        // Boxes shown so far are counted, so only those raised by the keys below are measured.
        const std::size_t asked = f.boxes->shown().size();

        // Four Downs move from row 0 to row 4 without choosing anything.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(tasks, Qt::Key_Down);
        EXPECT_EQ(tasks->currentRow(), 4);
        EXPECT_EQ(f.boxes->shown().size(), asked) << "moving asks nothing";
        EXPECT_EQ(f.session.currentTask(), 1) << "moving starts nothing";
        EXPECT_EQ(f.session.statement(), statement);

        // The one confirmation gets Yes, so the key starts row 4, which is task 5, and the
        // statement changes.
        f.boxes->queueAnswer(QMessageBox::Yes);
        QTest::keyClick(tasks, choose);
        ASSERT_EQ(f.boxes->shown().size(), asked + 1);
        EXPECT_EQ(f.boxes->shown().back().text, QStringLiteral("Да премина ли към друга задача?"));
        EXPECT_EQ(f.session.currentTask(), 5);
        EXPECT_NE(f.session.statement(), statement);
    }
}
