#include "lesson_controls.h"
#include "lesson_fixture.h"
#include "toolkit/twips.h"

#include <QCoreApplication>
#include <QListWidget>
#include <gtest/gtest.h>

using lesson_window::Urok;

namespace {

void expectRect(const QWidget *control, const QRectF &expected)
{
    const QRectF actual = toolkit::geometryTwips(control);
    const std::string name = control->objectName().toStdString();
    EXPECT_NEAR(actual.left(), expected.left(), 0.01) << name;
    EXPECT_NEAR(actual.top(), expected.top(), 0.01) << name;
    EXPECT_NEAR(actual.width(), expected.width(), 0.01) << name;
    EXPECT_NEAR(actual.height(), expected.height(), 0.01) << name;
}

// Design rectangles of the 21 managed controls, in layout order.
const QRectF kDesign[] = {
    {1150, 160, 10000, 900},  {1845, 2505, 9360, 4305}, {480, 6150, 11050, 1500}, {3820, 1000, 7700, 1605},
    {1680, 2650, 9850, 1035}, {480, 4245, 11055, 1890}, {1680, 3720, 9850, 450},  {100, 1200, 735, 420},
    {360, 7200, 11000, 355},  {11400, 495, 1195, 5000}, {100, 165, 735, 420},     {480, 3750, 1095, 375},
    {150, 2520, 1545, 2160},  {480, 50, 3300, 2580},    {1150, 1200, 10000, 1200}, {3820, 50, 7700, 915},
    {480, 2650, 1125, 915},   {11500, 495, 195, 5000},  {11500, 5500, 195, 15},   {360, 7200, 11000, 195},
    {360, 7200, 15, 195},
};

}  // namespace

TEST(Layout, CapturesTheTwentyOneManagedControlsOfBothWindows)
{
    LessonFixture f;
    Urok &urok = f.open();
    EXPECT_EQ(urok.layoutTable().filled(), 21);
    const auto controls = urok.managedControls();
    ASSERT_EQ(controls.size(), 21u);
    EXPECT_EQ(controls[2]->objectName(), QStringLiteral("Text_Un(0)"));
    EXPECT_EQ(controls[14]->objectName(), QStringLiteral("List_Ur(0)"));
    EXPECT_FLOAT_EQ(urok.layoutTable().entry(14).LeftQuotient, static_cast<float>(11880.0 / 1150.0));
}

TEST(Layout, AtTheDesignSizeEveryControlStandsAtItsDesignRectangle)
{
    LessonFixture f;
    Urok &urok = f.open();
    urok.layoutFor({11880, 8190});
    const auto controls = urok.managedControls();
    for (size_t k = 0; k < controls.size(); ++k)
        expectRect(controls[k], kDesign[k]);
}

TEST(Layout, TwiceAsWideDoublesLeftsAndWidthsOnly)
{
    LessonFixture f;
    Urok &urok = f.open();
    urok.layoutFor({23760, 8190});
    const auto controls = urok.managedControls();
    for (size_t k = 0; k < controls.size(); ++k) {
        const QRectF d = kDesign[k];
        expectRect(controls[k], {2 * d.left(), d.top(), 2 * d.width(), d.height()});
    }
    expectRect(controlsOf(urok).List_Ur0, {2300, 1200, 20000, 1200});
    // The hidden tasks window follows the lesson window too.
    EXPECT_FALSE(urok.tasksWindow()->isVisible());
    expectRect(urok.tasksWindow()->List_Un[1], {960, 2650, 2250, 915});
}

TEST(Layout, AResizeOfTheShownWindowLaysOutAndMinimisingKeepsThePlaces)
{
    LessonFixture f;
    Urok &urok = f.open();
    urok.show();
    urok.resize(1000, 700);
    QCoreApplication::processEvents();
    const QSizeF client = urok.clientTwips();
    const QRectF placed = toolkit::geometryTwips(controlsOf(urok).List_Ur0);
    EXPECT_NEAR(placed.left(), client.width() * 1150 / 11880, 0.01);
    EXPECT_NEAR(placed.height(), client.height() * 1200 / 8190, 0.01);

    urok.showMinimized();
    QCoreApplication::processEvents();
    urok.showNormal();
    QCoreApplication::processEvents();
    const QRectF after = toolkit::geometryTwips(controlsOf(urok).List_Ur0);
    EXPECT_NEAR(after.left(), urok.clientTwips().width() * 1150 / 11880, 0.01);
    EXPECT_NEAR(after.width(), urok.clientTwips().width() * 10000 / 11880, 0.01);
}
