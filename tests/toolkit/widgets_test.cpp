// Toolkit pieces of enlarging and appearance: sizes as applied, colours of
// controls as colour values, two boxes on one text, and the screen-font seam.

#include "support/case_name.h"
#include "toolkit/changed_text.h"
#include "toolkit/contrast.h"
#include "toolkit/screen_fonts.h"
#include "toolkit/twips.h"
#include "toolkit/widget_colours.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

using namespace toolkit;

TEST(Twips, ASizeReadsBackAsAppliedWhileTheLayoutKeepsItsExactFigures)
{
    QWidget parent;
    auto *child = new QWidget(&parent);
    // 1000 twips is 66.67 pixels at 96 dpi; the window system gives 67, that is 1005 twips.
    setGeometryTwips(child, {100, 200, 1000, 1000});
    EXPECT_EQ(geometryTwips(child), QRectF(100, 200, 1000, 1000));
    EXPECT_EQ(appliedGeometryTwips(child), QRectF(105, 195, 1005, 1005));
    setSizeTwips(child, {2000, 700});
    EXPECT_EQ(geometryTwips(child).topLeft(), QPointF(100, 200));
    EXPECT_EQ(appliedGeometryTwips(child).size(), QSizeF(1995, 705));
    // Sized by someone else since: the exact figure no longer describes it.
    child->resize(10, 20);
    EXPECT_EQ(geometryTwips(child), QRectF(105, 195, 150, 300));
}

TEST(WidgetColours, AControlReadsBackTheValueItWasGivenAndItsDesignReferenceBefore)
{
    QPlainTextEdit box;
    QLabel label;
    EXPECT_EQ(backgroundColour(&box), systemColour(kSysWindow));
    EXPECT_EQ(backgroundColour(&label), systemColour(kSysButtonFace));
    EXPECT_EQ(textColour(&box), systemColour(kSysWindowText));

    setBackgroundColour(&box, rgbValue(0, 128, 0));
    setTextColour(&box, systemColour(kSysWindowText));
    EXPECT_EQ(backgroundColour(&box), 32768);
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(0, 128, 0));
    // A reference stays a reference and shows the platform's colour, not one applied before.
    EXPECT_EQ(textColour(&box), systemColour(kSysWindowText));
    EXPECT_EQ(box.palette().color(QPalette::Text), QGuiApplication::palette().color(QPalette::WindowText));

    setBackgroundColour(&label, rgbValue(1, 2, 3));
    setTextColour(&label, rgbValue(4, 5, 6));
    EXPECT_EQ(label.palette().color(QPalette::Window), QColor(1, 2, 3));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(4, 5, 6));
}

TEST(ChangedText, OnlyTheChangedMiddleIsReplacedAndTheCursorStays)
{
    QPlainTextEdit box;
    box.setPlainText(QStringLiteral("начало 1+1"));
    QTextCursor at = box.textCursor();
    at.setPosition(3);
    box.setTextCursor(at);
    int changes = 0;
    QObject::connect(&box, &QPlainTextEdit::textChanged, [&changes] { ++changes; });

    showChangedText(&box, QStringLiteral("начало 1+1!"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("начало 1+1!"));
    EXPECT_EQ(box.textCursor().position(), 3);
    showChangedText(&box, QStringLiteral("начало 2+1!"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("начало 2+1!"));
    EXPECT_EQ(box.textCursor().position(), 3);
    EXPECT_EQ(changes, 2);

    // The same text changes nothing, and a wholly new one replaces all.
    showChangedText(&box, box.toPlainText());
    EXPECT_EQ(changes, 2);
    showChangedText(&box, QStringLiteral("сам"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("сам"));
    showChangedText(&box, QString());
    EXPECT_TRUE(box.toPlainText().isEmpty());
}

TEST(ScreenFonts, AFixedListStandsInForTheScreensWhileItLives)
{
    {
        ScopedScreenFonts fixed({QStringLiteral("Б"), QStringLiteral("А")});
        EXPECT_EQ(screenFonts(), QStringList({QStringLiteral("Б"), QStringLiteral("А")}));
    }
    EXPECT_EQ(screenFonts(), QFontDatabase::families());
}

TEST(ScreenFonts, TheRealisedSizeIsTheOneThePlatformDraws)
{
    QPlainTextEdit box;
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(11);
    box.setFont(font);
    // 11 points are 14.67 pixels at 96 dpi; drawn with 15, that is 11.25 points.
    EXPECT_DOUBLE_EQ(realisedPointSize(&box), 11.25);
    font.setPointSize(12);
    box.setFont(font);
    EXPECT_DOUBLE_EQ(realisedPointSize(&box), 12.0);
}

struct ReadableCase {
    const char *name;
    QColor wanted;
    QColor background;
    QColor shown;
};

class ReadableText : public ::testing::TestWithParam<ReadableCase> {};

// A wanted colour that reads at 4.5:1 stays; one that does not gives way to black or white.
TEST_P(ReadableText, KeepsTheWantedColourWhereItReads)
{
    EXPECT_EQ(readableTextColour(GetParam().wanted, GetParam().background), GetParam().shown);
    EXPECT_GE(contrastRatio(GetParam().shown, GetParam().background), 4.5);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, ReadableText,
    ::testing::Values(ReadableCase{"BlackOnWhite", Qt::black, Qt::white, Qt::black},
                      ReadableCase{"RedOnGreyGivesBlack", QColor(192, 0, 0), QColor(128, 128, 128), Qt::black},
                      ReadableCase{"BlueOnWhiteStays", QColor(0, 0, 192), Qt::white, QColor(0, 0, 192)},
                      ReadableCase{"NearBlackOnGreenGivesWhite", QColor(8, 0, 0), QColor(0, 128, 0), Qt::white},
                      ReadableCase{"BlackOnDarkBlueGivesWhite", Qt::black, QColor(0, 0, 128), Qt::white},
                      // 4.5:1 exactly would pass; grey 119 on white (4.48) is just below it.
                      ReadableCase{"JustShortGivesBlack", QColor(119, 119, 119), Qt::white, Qt::black}),
    CaseName());

// A label keeps the colour it was given in mind: on a dark form it turns white, and
// back on a light one it shows its own colour again.
TEST(ReadableLabel, FollowsTheFormAndRemembersItsOwnColour)
{
    QWidget form;
    form.setAutoFillBackground(true);
    auto *label = new QLabel(QStringLiteral("Ч"), &form);
    setTextColour(label, rgbValue(0, 0, 192));
    for (const auto &[back, shown] :
         {std::pair(rgbValue(255, 255, 255), QColor(0, 0, 192)), std::pair(rgbValue(0, 0, 0), QColor(Qt::white)),
          std::pair(rgbValue(255, 255, 255), QColor(0, 0, 192))}) {
        setBackgroundColour(&form, back);
        keepReadable(label);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), shown) << back;
    }
    EXPECT_EQ(textColour(label), rgbValue(0, 0, 192));
}
