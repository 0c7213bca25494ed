/*
 * Checks that the lesson window records all the managed controls of itself and its tasks window in
 * its layout table. It also checks that laying out places each control at its design rectangle in
 * twips, scaled by the client size over the design client size of 11880 by 8190. kDesign holds
 * each design rectangle by object name. managed finds a name in either window, and expectRect
 * compares a placed control with its expected rectangle. Each test opens a fresh LessonFixture,
 * then lays out directly with layoutFor or through a real resize of the shown window.
 */
#include "lesson_controls.h"
#include "lesson_fixture.h"
#include "toolkit/twips.h"

#include <QCoreApplication>
#include <QListWidget>
#include <gtest/gtest.h>

using lesson_window::Urok;

namespace {

// Compares within 0.01 twip, and names the control in every failure so the failing one among the
// 21 is known.
void expectRect(const QWidget *control, const QRectF &expected)
{
    const QRectF actual = toolkit::geometryTwips(control);
    const std::string name = control->objectName().toStdString();
    EXPECT_NEAR(actual.left(), expected.left(), 0.01) << name;
    EXPECT_NEAR(actual.top(), expected.top(), 0.01) << name;
    EXPECT_NEAR(actual.width(), expected.width(), 0.01) << name;
    EXPECT_NEAR(actual.height(), expected.height(), 0.01) << name;
}

// Design rectangles of the 21 managed controls of both windows, by name.
struct Designed {
    const char *name;
    QRectF rect;
};
const Designed kDesign[] = {
    {"Text_U(0)", {1150, 160, 10000, 900}},     {"Text_U(1)", {1845, 2505, 9360, 4305}},
    {"Text_Un(0)", {480, 6150, 11050, 1500}},   {"Text_Un(1)", {3820, 1000, 7700, 1605}},
    {"Text_Un(2)", {1680, 2650, 9850, 1035}},   {"Text_Un(3)", {480, 4245, 11055, 1890}},
    {"Text_Un(4)", {1680, 3720, 9850, 450}},    {"Label_U(0)", {100, 1200, 735, 420}},
    {"Label_U(1)", {360, 7200, 11000, 355}},    {"Label_U(2)", {11400, 495, 1195, 5000}},
    {"Label_U(3)", {100, 165, 735, 420}},       {"Chasownik_Label(0)", {480, 3750, 1095, 375}},
    {"Picture_Ur(0)", {150, 2520, 1545, 2160}}, {"Picture_Un(0)", {480, 50, 3300, 2580}},
    {"List_Ur(0)", {1150, 1200, 10000, 1200}},  {"List_Un(0)", {3820, 50, 7700, 915}},
    {"List_Un(1)", {480, 2650, 1125, 915}},     {"Shape_Lenta(0)", {11500, 495, 195, 5000}},
    {"Shape_Lenta(1)", {11500, 5500, 195, 15}}, {"Shape_Lenta(2)", {360, 7200, 11000, 195}},
    {"Shape_Lenta(3)", {360, 7200, 15, 195}},
};

// A managed control by its name, in the lesson window or in the tasks window.
QWidget *managed(Urok &urok, const char *name)
{
    const QString objectName = QString::fromUtf8(name);
    // The lesson window is searched first; a name found in neither window falls through to the
    // tasks window's lookup.
    if (QWidget *own = urok.findChild<QWidget *>(objectName))
        return own;
    return findControl<QWidget>(*urok.tasksWindow(), objectName);
}

}  // namespace

TEST(Layout, CapturesTheTwentyOneManagedControlsOfBothWindows)
{
    LessonFixture f;
    Urok &urok = f.open();
    EXPECT_EQ(urok.layoutTable().filled(), 21);
    for (const Designed &d : kDesign)
        EXPECT_TRUE(urok.layoutTable().contains(QString::fromUtf8(d.name))) << d.name;
    // The stored quotient is design client width over design left, so left comes back as width
    // divided by it: 23760 / (11880 / 1150) = 2300.
    EXPECT_FLOAT_EQ(urok.layoutTable().entry(QStringLiteral("List_Ur(0)")).LeftQuotient,
                    static_cast<float>(11880.0 / 1150.0));
}

TEST(Layout, AtTheDesignSizeEveryControlStandsAtItsDesignRectangle)
{
    LessonFixture f;
    Urok &urok = f.open();
    // At exactly the design client size every quotient gives back the design figure itself.
    urok.layoutFor({11880, 8190});
    for (const Designed &d : kDesign)
        expectRect(managed(urok, d.name), d.rect);
}

TEST(Layout, TwiceAsWideDoublesLeftsAndWidthsOnly)
{
    LessonFixture f;
    Urok &urok = f.open();
    // Only the width doubles, so horizontal figures double while tops and heights stay as
    // designed.
    urok.layoutFor({23760, 8190});
    for (const Designed &designed : kDesign) {
        const QRectF d = designed.rect;
        expectRect(managed(urok, designed.name), {2 * d.left(), d.top(), 2 * d.width(), d.height()});
    }
    // List_Ur(0): 2 × 1150 = 2300 and 2 × 10000 = 20000.
    expectRect(controlsOf(urok).List_Ur0, {2300, 1200, 20000, 1200});
    // The hidden tasks window follows the lesson window too.
    EXPECT_FALSE(urok.tasksWindow()->isVisible());
    // List_Un(1) from {480, 2650, 1125, 915} becomes {960, 2650, 2250, 915} although its window is
    // not shown.
    expectRect(taskList((*urok.tasksWindow()), 1), {960, 2650, 2250, 915});
}

TEST(Layout, AResizeOfTheShownWindowLaysOutAndMinimisingKeepsThePlaces)
{
    LessonFixture f;
    Urok &urok = f.open();
    urok.show();
    urok.resize(1000, 700);
    // The resize is delivered through the event loop, so the layout runs only after events are
    // processed.
    QCoreApplication::processEvents();
    const QSizeF client = urok.clientTwips();
    const QRectF placed = toolkit::geometryTwips(controlsOf(urok).List_Ur0);
    // Expected figures come from the client size in twips that the window reports, not from the
    // 1000 by 700 pixels asked for.
    EXPECT_NEAR(placed.left(), client.width() * 1150 / 11880, 0.01);
    EXPECT_NEAR(placed.height(), client.height() * 1200 / 8190, 0.01);

    // Minimising and restoring must leave List_Ur(0) placed for the restored client size, not
    // shrunk to the minimised one.
    urok.showMinimized();
    QCoreApplication::processEvents();
    urok.showNormal();
    QCoreApplication::processEvents();
    const QRectF after = toolkit::geometryTwips(controlsOf(urok).List_Ur0);
    EXPECT_NEAR(after.left(), urok.clientTwips().width() * 1150 / 11880, 0.01);
    EXPECT_NEAR(after.width(), urok.clientTwips().width() * 10000 / 11880, 0.01);
}
