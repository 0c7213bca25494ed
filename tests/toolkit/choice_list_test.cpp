/*
 * Checks that a ChoiceList raises its chosen signal only for a pupil's click, key or typed letter,
 * or for the program's own choose call, and never for focus arriving, window activation or
 * refilling. ListFixture builds a shown three-row list and records each chosen row. The table
 * cases drive it through a lambda, then compare the recorded rows, the current row and the
 * selection count. Separate tests cover a handler that chooses again from inside the signal, the
 * mode where keys only move the current row until Return, and the accessibility focus events heard
 * when the list takes the focus by Tab.
 */
#include "support/accessibility_on.h"
#include "support/case_name.h"
#include "support/heard_focus.h"
#include "toolkit/choice_list.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using toolkit::ChoiceList;

namespace {

// A shown list of three rows that records every choice it raises.
struct ListFixture {
    // The rows are added before the connection is made, so anything raised while filling is never
    // recorded. Showing the list gives its viewport the geometry that clicks and key events need.
    ListFixture()
    {
        list.addItems({QStringLiteral("едно"), QStringLiteral("две"), QStringLiteral("три")});
        // Every emission is appended in the order raised, nested ones included, and duplicates are
        // kept, so a repeated choice shows up twice.
        QObject::connect(&list, &ChoiceList::chosen, [this](int row) { chosen.push_back(row); });
        list.show();
    }
    void click(int row)
    {
        // Clicks the centre of the row's visual rect, in viewport coordinates, because the
        // viewport is what receives an item view's mouse events. The empty braces mean no keyboard
        // modifiers.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
    }
    // A letter key of the Bulgarian keyboard (Qt's test keys know only ASCII).
    void type(const QString &letter)
    {
        // The letter travels only in the event's text, which item views read for keyboard search.
        // The unknown key code keeps it from matching any navigation key.
        QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letter);
        QApplication::sendEvent(&list, &event);
    }
    void focusIn(Qt::FocusReason reason)
    {
        // Sends the focus-in straight to the list without moving the application's real focus, so
        // the list's reaction to each reason is tested on its own.
        QFocusEvent event(QEvent::FocusIn, reason);
        QApplication::sendEvent(&list, &event);
    }

    ChoiceList list;
    // Rows in the order chosen was raised; a case's expected vector is compared against this whole
    // sequence.
    std::vector<int> chosen;
};

struct ChoiceCase {
    const char *name;
    // Runs on a fresh fixture whose list has no current row yet.
    std::function<void(ListFixture &)> act;
    std::vector<int> chosen;  // choices raised, in order
    int currentRow;           // the list's choice afterwards
};

// Makes gtest print a case by its name instead of dumping its bytes.
void PrintTo(const ChoiceCase &c, std::ostream *os) { *os << c.name; }

class ChoiceListCases : public ::testing::TestWithParam<ChoiceCase> {};

}  // namespace

TEST_P(ChoiceListCases, OnlyThePupilOrTheProgramChooses)
{
    ListFixture f;
    // Each case gets its own fixture, so no case sees another's choices.
    GetParam().act(f);
    EXPECT_EQ(f.chosen, GetParam().chosen);
    EXPECT_EQ(f.list.currentRow(), GetParam().currentRow);
    // Outside the keys-only-move mode, a current row is also the single selected item, and no
    // current row means nothing is selected.
    EXPECT_EQ(f.list.selectedItems().size(), GetParam().currentRow >= 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    ChoiceList, ChoiceListCases,
    ::testing::Values(
        ChoiceCase{"ClickOnARow", [](ListFixture &f) { f.click(1); }, {1}, 1},
        ChoiceCase{"ClickOnTheChosenRowChoosesItAgain",
                   [](ListFixture &f) {
                       // A second click on the row that is already current still raises chosen, so
                       // it is recorded twice.
                       f.click(1);
                       f.click(1);
                   },
                   {1, 1},
                   1},
        ChoiceCase{
            "ArrowDownIntoAnUnchosenList", [](ListFixture &f) { QTest::keyClick(&f.list, Qt::Key_Down); }, {0}, 0},
        ChoiceCase{"DownEndThenUp",
                   [](ListFixture &f) {
                       // Down from no current row lands on row 0, End on the last row 2, and Up
                       // goes back to 1. Each of the three moves raises one choice.
                       QTest::keyClick(&f.list, Qt::Key_Down);
                       QTest::keyClick(&f.list, Qt::Key_End);
                       QTest::keyClick(&f.list, Qt::Key_Up);
                   },
                   {0, 2, 1},
                   1},
        ChoiceCase{"ArrowPastTheLastRowChoosesNothingNew",
                   [](ListFixture &f) {
                       // The program's choice raises chosen for 2. Down on the last row then has
                       // nowhere to go and adds nothing.
                       f.list.choose(2);
                       QTest::keyClick(&f.list, Qt::Key_Down);
                   },
                   {2},
                   2},
        ChoiceCase{"TypingALetterJumpsToItsRow", [](ListFixture &f) { f.type(QStringLiteral("т")); }, {2}, 2},
        ChoiceCase{"SpaceChoosesTheCurrentRowAgain",
                   [](ListFixture &f) {
                       // choose raises 0 once, and Space on that same current row raises it again,
                       // giving 0 twice.
                       f.list.choose(0);
                       QTest::keyClick(&f.list, Qt::Key_Space);
                   },
                   {0, 0},
                   0},
        ChoiceCase{"KeysOnlyMoveWhereTheyDoNotChoose",
                   [](ListFixture &f) {
                       // With key moves not choosing, the two Downs move silently from no row to 0
                       // and then to 1. Only Return raises chosen, for row 1.
                       f.list.setKeyMovesChoose(false);
                       QTest::keyClick(&f.list, Qt::Key_Down);
                       QTest::keyClick(&f.list, Qt::Key_Down);
                       QTest::keyClick(&f.list, Qt::Key_Return);
                   },
                   {1},
                   1},
        ChoiceCase{"TabFocusChoosesNothing", [](ListFixture &f) { f.focusIn(Qt::TabFocusReason); }, {}, -1},
        ChoiceCase{"WindowActivationChoosesNothing",
                   [](ListFixture &f) {
                       // Neither window activation nor an unspecified focus reason may pick a row
                       // in a list with nothing chosen.
                       f.focusIn(Qt::ActiveWindowFocusReason);
                       f.focusIn(Qt::OtherFocusReason);
                   },
                   {},
                   -1},
        ChoiceCase{"RefillChoosesNothing",
                   [](ListFixture &f) {
                       // Only the first choose is recorded. clear() and the refill leave no
                       // current row, and a later Tab focus must not choose the first new row.
                       f.list.choose(1);
                       f.list.clear();
                       f.list.addItems({QStringLiteral("а"), QStringLiteral("б")});
                       f.focusIn(Qt::TabFocusReason);
                   },
                   {1},
                   -1},
        ChoiceCase{"ProgramChoiceRaisesOnlyAChange",
                   [](ListFixture &f) {
                       // Choosing the current row again from the program raises nothing, unlike a
                       // click or Space. Row 7 is out of range and is ignored, so row 1 stays.
                       f.list.choose(1);
                       f.list.choose(1);
                       f.list.choose(7);  // no such row
                   },
                   {1},
                   1},
        ChoiceCase{"ProgramClearingChoosesNothing",
                   [](ListFixture &f) {
                       // choose(-1) clears the choice without raising chosen and leaves no item
                       // selected.
                       f.list.choose(1);
                       f.list.choose(-1);
                   },
                   {1},
                   -1}),
    CaseName());

TEST(ChoiceList, AHandlerThatChoosesAnotherRowRunsNestedBeforeItGoesOn)
{
    ListFixture f;
    std::vector<std::string> trace;
    // For row 2 the handler chooses row 0 from inside the signal, then logs the current row on the
    // way out.
    QObject::connect(&f.list, &ChoiceList::chosen, [&](int row) {
        trace.push_back("in " + std::to_string(row));
        if (row == 2)
            f.list.choose(0);
        trace.push_back("out " + std::to_string(row) + " at " + std::to_string(f.list.currentRow()));
    });
    f.click(2);
    // The inner emission for 0 runs to its end before the outer handler for 2 resumes, and the
    // outer handler already sees row 0 as current.
    EXPECT_EQ(trace, (std::vector<std::string>{"in 2", "in 0", "out 0 at 0", "out 2 at 0"}));
}

// Where the keys only move, the highlight stays on the chosen row while the current
// row moves on, and Enter chooses the row the pupil stopped on.
TEST(ChoiceList, WhereKeysOnlyMoveTheHighlightStaysOnTheChoiceUntilEnter)
{
    ListFixture f;
    f.list.setKeyMovesChoose(false);
    // The program choice comes first, so the selection sits on row 0 before the keys move.
    f.list.choose(0);
    QTest::keyClick(&f.list, Qt::Key_Down);
    QTest::keyClick(&f.list, Qt::Key_Down);
    // Two Downs move the current row from 0 to 1 to 2 without raising anything.
    EXPECT_EQ(f.chosen, std::vector<int>{0});
    EXPECT_EQ(f.list.currentRow(), 2);
    ASSERT_EQ(f.list.selectedItems().size(), 1);
    // The selected item is still row 0 while currentRow reads 2; in this mode the selection and
    // the current row are kept apart.
    EXPECT_EQ(f.list.row(f.list.selectedItems().constFirst()), 0);
    QTest::keyClick(&f.list, Qt::Key_Return);
    // Return raises chosen for the current row 2, and the selection moves to it.
    EXPECT_EQ(f.chosen, (std::vector<int>{0, 2}));
    ASSERT_EQ(f.list.selectedItems().size(), 1);
    EXPECT_EQ(f.list.row(f.list.selectedItems().constFirst()), 2);
}

namespace {

struct FocusCase {
    const char *name;
    int chosenRow;           // -1: nothing chosen
    std::vector<int> heard;  // focus events for the list, in order
};

void PrintTo(const FocusCase &c, std::ostream *os) { *os << c.name; }

class EnteringTheList : public ::testing::TestWithParam<FocusCase> {};

}  // namespace

// A screen reader hears the row the list stands on when the list takes the focus: the
// row's focus event follows the list's own. A list with nothing chosen stays a list.
TEST_P(EnteringTheList, SaysTheCurrentRowAfterTheList)
{
    // Turned on before the widgets are built, so the focus changes below are announced to
    // accessibility.
    turnAccessibilityOn();
    QWidget window;
    auto *before = new QWidget(&window);  // where the focus is before Tab
    before->setFocusPolicy(Qt::StrongFocus);
    auto *list = new ChoiceList(&window);
    list->addItems({QStringLiteral("едно"), QStringLiteral("две"), QStringLiteral("три")});
    list->move(0, 20);
    // In the NothingChosen case, choose(-1) leaves the list with no current row.
    list->choose(GetParam().chosenRow);
    window.show();
    window.activateWindow();
    // Focus is given only once the window is active, so setFocus below takes effect at once.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The focus starts elsewhere, so the Tab focus into the list is a real change.
    before->setFocus();
    std::vector<int> heard;
    {
        // Focus events are recorded only while this object lives; the inner block ends the
        // recording before the checks.
        const HeardFocus focus;
        list->setFocus(Qt::TabFocusReason);
        // Lets queued events run before reading what was heard.
        QCoreApplication::processEvents();
        // In the expected lists, -1 stands for the list itself and a number for one of its rows.
        heard = HeardFocus::childrenOf(list);
    }
    EXPECT_EQ(heard, GetParam().heard);
    // Entering the list leaves its choice as it was, whether or not a row was chosen.
    EXPECT_EQ(list->currentRow(), GetParam().chosenRow) << "entering chooses nothing";
}

// With row 1 chosen, the list is heard first and then row 1; with nothing chosen, only the list is
// heard.
INSTANTIATE_TEST_SUITE_P(ChoiceList, EnteringTheList,
                         ::testing::Values(FocusCase{"ARowChosen", 1, {-1, 1}}, FocusCase{"NothingChosen", -1, {-1}}),
                         CaseName());
