// The control in focus said again after its window becomes active, for a screen reader that
// took the activation after the control's own focus event.

#include "support/accessibility_on.h"
#include "support/case_name.h"
#include "support/heard_focus.h"
#include "toolkit/accessible.h"
#include "toolkit/choice_list.h"

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// One case for each focused control and for whether another window is active when the repeat runs.
struct RepeatCase {
    const char *name;
    bool focusOnList;    // else on the text box
    bool otherWindowUp;  // another window took the activation before the delay ran out
};

// Names the case in gtest output.
void PrintTo(const RepeatCase &c, std::ostream *os) { *os << c.name; }

class FocusRepeatCases : public ::testing::TestWithParam<RepeatCase> {};

}  // namespace

TEST_P(FocusRepeatCases, SaysTheFocusedControlOnceTheDelayRunsOutWhileTheWindowIsActive)
{
    // Turned on before the widgets exist, so the repeated focus is announced.
    turnAccessibilityOn();
    QWidget window;
    auto *text = new QPlainTextEdit(QStringLiteral("Тема"), &window);
    auto *list = new toolkit::ChoiceList(&window);
    list->addItems({QStringLiteral("едно"), QStringLiteral("две")});
    list->move(0, 100);
    // Row 1 is chosen so that the list is heard by that row when its focus is said again.
    list->choose(1);
    // The timer is started by the window's activation, not by this call, as the checks after
    // showing assert.
    toolkit::FocusRepeat *repeat = toolkit::repeatFocusOnActivation(&window);
    QWidget *focus = GetParam().focusOnList ? static_cast<QWidget *>(list) : text;
    focus->setFocus();

    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(repeat->timer().isActive()) << "the activation starts the delay";
    // The delay is the class's constant, not a value set by this test.
    EXPECT_EQ(repeat->timer().interval(), toolkit::FocusRepeat::kDelayMs);

    QWidget other;
    // Activating a second window first leaves the repeat's own window inactive when it runs.
    if (GetParam().otherWindowUp) {
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    }
    std::vector<HeardFocus::Heard> heard;
    {
        const HeardFocus focusEvents;
        // Runs the timer's work directly instead of waiting out the delay.
        repeat->sayFocusAgain();
        heard = HeardFocus::all();
    }

    std::vector<HeardFocus::Heard> expected;
    // One event is expected only while the first window is still active: the list heard by its
    // chosen row 1, or the text box as itself with -1.
    if (!GetParam().otherWindowUp)
        expected.emplace_back(focus, GetParam().focusOnList ? 1 : -1);
    EXPECT_EQ(heard, expected);
}

INSTANTIATE_TEST_SUITE_P(FocusRepeat, FocusRepeatCases,
                         ::testing::Values(RepeatCase{"TheTextBox", false, false},
                                           RepeatCase{"TheListByItsChosenRow", true, false},
                                           RepeatCase{"NothingOnceAnotherWindowIsActive", false, true}),
                         CaseName());
