/*
 * Checks ShowFullSize, which fills an Urok_Gra window with a picture from the lesson's picture
 * store and sizes the window from the picture's box plus a height margin. It also checks the
 * lesson window's routes into that view. ShowFullSize returns false and shows nothing when the
 * preview already shows the picture whole or the number has no picture, and the same window is
 * reused across calls. The lesson tests drive the preview through plan choices, clicks and the
 * author buttons, and expect fullSizeWindow() to stay null while the preview is blank. The tasks
 * window reaches the same view through the LessonHost interface with a margin of 150.
 */
#include "lesson_controls.h"
#include "lesson_fixture.h"
#include "lesson_window/urok_gra.h"
#include "toolkit/twips.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace lesson_window;

namespace {

// Builds a request on the lesson's own store. Margin 100 and width rounding are the lesson
// window's defaults, and the tasks-window call below passes 150 and false.
FullSizeRequest request(const content::Lesson &lesson, content::PictureSource source, int number, QSizeF preview,
                        double margin = 100, bool round = true)
{
    FullSizeRequest r;
    r.store = &lesson.pictures;
    r.source = source;
    r.number = number;
    r.previewTwips = preview;
    r.heightMargin = margin;
    r.roundWidth = round;
    return r;
}

}  // namespace

TEST(FullSize, WindowSizesFollowThePictureBoxAndTheCallersMargin)
{
    const content::Lesson lesson = content::loadLesson();
    Urok_Gra window;
    // The outer size adds 100 to the box's width and the margin to its height: 7935 + 100 = 8035
    // wide, 5775 + 100 = 5875 high.
    ASSERT_TRUE(ShowFullSize(window, request(lesson, content::PictureSource::Illustrations, 13, {1545, 2160})));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Пълен размер на графиката"));
    EXPECT_EQ(toolkit::geometryTwips(window.Grafika_G0), QRectF(20, 20, 7935, 5775));
    EXPECT_EQ(window.outerTwips(), QSizeF(8035, 5875));
    EXPECT_TRUE(window.isVisible());

    // From the tasks window: a wider height margin. The same window is reused.
    ASSERT_TRUE(
        ShowFullSize(window, request(lesson, content::PictureSource::Illustrations, 13, {3300, 2580}, 150, false)));
    // Only the height grows, by the wider margin: 5775 + 150 = 5925, while the width stays 8035.
    EXPECT_EQ(window.outerTwips(), QSizeF(8035, 5925));

    ASSERT_TRUE(ShowFullSize(window, request(lesson, content::PictureSource::Extras, 2, {1545, 2160})));
    EXPECT_EQ(window.outerTwips(), QSizeF(2875, 3076));
    // The picture is addressed by its source and number together, so extra 2 and illustration 2
    // are different keys.
    EXPECT_EQ(window.Grafika_G0->pictureKey(), content::PictureStore::keyOf(content::PictureSource::Extras, 2));
}

TEST(FullSize, APreviewThatShowsThePictureWholeOpensNothing)
{
    const content::Lesson lesson = content::loadLesson();
    Urok_Gra window;
    // Illustration 11's box is 1455 x 1695.
    EXPECT_FALSE(ShowFullSize(window, request(lesson, content::PictureSource::Illustrations, 11, {1456, 1696})));
    // A false return leaves the window hidden.
    EXPECT_FALSE(window.isVisible());
    // A preview only as wide as the box still opens the window, even when it is far taller.
    EXPECT_TRUE(ShowFullSize(window, request(lesson, content::PictureSource::Illustrations, 11, {1455, 5000})));
    // Illustration 99 returns false as well.
    EXPECT_FALSE(ShowFullSize(window, request(lesson, content::PictureSource::Illustrations, 99, {10, 10})));
}

TEST(FullSize, TheBlankPreviewHasNothingToEnlarge)
{
    LessonFixture f;
    f.writeConfig(LessonFixture::allOnProfile());
    Urok &urok = f.open();
    // The lesson opens with a blank preview, so a click on it opens no window.
    urok.Picture_Ur_Click();
    EXPECT_EQ(urok.fullSizeWindow(), nullptr);
}

TEST(FullSize, APictureNumberAboveFifteenShowsTheBlankPicture)
{
    LessonFixture f;
    f.writeConfig(LessonFixture::allOnProfile());
    // Plan point 1 names picture 16, which is out of range, and plan point 2 names picture 9.
    f.lesson.Spi_GR[3].set(1, QStringLiteral("16"));
    f.lesson.Spi_GR[3].set(2, QStringLiteral("9"));
    Urok &urok = f.open();
    controlsOf(urok).List_Ur0->choose(1);
    EXPECT_EQ(urok.shownPictureNumber(), 9);
    EXPECT_EQ(urok.shownPictureSource(), content::PictureSource::Illustrations);
    EXPECT_FALSE(controlsOf(urok).Picture_Ur0->isBlank());
    controlsOf(urok).List_Ur0->choose(0);
    // Row 0's picture 16 is out of range, so the shown number drops below 1 and the preview is
    // blank.
    EXPECT_LT(urok.shownPictureNumber(), 1);
    EXPECT_TRUE(controlsOf(urok).Picture_Ur0->isBlank());
    urok.Picture_Ur_Click();
    EXPECT_EQ(urok.fullSizeWindow(), nullptr);
}

TEST(FullSize, AClickOnThePreviewOpensThePlanPointsPicture)
{
    LessonFixture f;
    f.writeConfig(LessonFixture::allOnProfile());
    f.lesson.Spi_GR[3].set(1, QStringLiteral("13"));
    Urok &urok = f.open();
    controlsOf(urok).List_Ur0->choose(0);
    EXPECT_EQ(f.lesson.pictures.decodedCount(), 0);  // decoded when painted, not when chosen
    EXPECT_EQ(controlsOf(urok).Picture_Ur0->picture().size(), QSize(526, 379));
    // A right-button click opens the view too, with the same 8035 x 5875 size as a plain click.
    emit controlsOf(urok).Picture_Ur0->clicked(Qt::RightButton);
    ASSERT_NE(urok.fullSizeWindow(), nullptr);
    EXPECT_EQ(urok.fullSizeWindow()->outerTwips(), QSizeF(8035, 5875));
}

TEST(FullSize, TheSponsorsPictureStaysUntilAPlanPointReplacesIt)
{
    LessonFixture f;
    f.writeConfig(LessonFixture::allOnProfile());
    Urok &urok = f.open();
    // Author button 1 shows extra picture 2 and puts that author's text in the content box.
    urok.awtori_Click(1);
    EXPECT_EQ(urok.shownPictureNumber(), 2);
    EXPECT_EQ(urok.shownPictureSource(), content::PictureSource::Extras);
    EXPECT_TRUE(controlsOf(urok).Text_U[1]->toPlainText().startsWith(asShown(f.lesson.AuthorsTexts[1]).left(20)));
    urok.awtori_Click(2);
    urok.Sydyrv_pla_Click(9);
    EXPECT_EQ(urok.shownPictureNumber(), 2);  // neither the author's note nor the information changes it
    urok.Picture_Ur_Click();
    ASSERT_NE(urok.fullSizeWindow(), nullptr);
    EXPECT_EQ(urok.fullSizeWindow()->outerTwips(), QSizeF(2875, 3076));

    controlsOf(urok).List_Ur0->choose(0);  // no plan point has a picture
    EXPECT_TRUE(controlsOf(urok).Picture_Ur0->isBlank());
    EXPECT_LT(urok.shownPictureNumber(), 1);
    EXPECT_EQ(controlsOf(urok).Text_U[1]->toPlainText().left(10), QStringLiteral("    1. Бул"));
}

TEST(FullSize, TheTasksWindowReachesTheViewThroughItsHost)
{
    LessonFixture f;
    f.writeConfig(LessonFixture::allOnProfile());
    Urok &urok = f.open();
    // Called through the LessonHost interface, as the tasks window calls it.
    tasks_window::LessonHost &host = urok;
    host.showTaskPicture(content::PictureSource::Illustrations, 13, {3300, 2580});
    ASSERT_NE(urok.fullSizeWindow(), nullptr);
    EXPECT_TRUE(urok.fullSizeWindow()->isVisible());
    EXPECT_EQ(urok.fullSizeWindow()->outerTwips(), QSizeF(8035, 5925));  // the tasks window's margin of 150
}
