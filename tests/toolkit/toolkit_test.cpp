/*
 * Checks small toolkit conversions and seams with fixed inputs. Twips turn into pixels at a given
 * dpi, and colour values are packed from and split into red, green and blue. System colour
 * references stay negative and resolve through a palette. A scripted message box queue answers in
 * order, and words are inserted into a list in Bulgarian alphabetical order. Menu captions gain
 * and drop their mnemonic, and the Bulgarian Qt translation is installed.
 */
#include "toolkit/colour_value.h"
#include "toolkit/menus.h"
#include "toolkit/message_box.h"
#include "toolkit/sorted_list.h"
#include "toolkit/translation.h"
#include "toolkit/twips.h"

#include <QAction>
#include <QCoreApplication>
#include <QListWidget>
#include <QMenuBar>
#include <gtest/gtest.h>

using namespace toolkit;

TEST(Twips, ConvertAtTheScreensLogicalDpi)
{
    // 1440 twips make one inch, so at 96 dpi they are 96 pixels. 11880 twips are 8.25 inches, that
    // is 792 pixels.
    EXPECT_EQ(twipsToPixels(1440, 96), 96);
    EXPECT_EQ(twipsToPixels(11880, 96), 792);
    EXPECT_EQ(twipsToPixels(1440, 120), 120);
    EXPECT_DOUBLE_EQ(pixelsToTwips(96, 96), 1440.0);
}

TEST(ColourValue, PlainColoursSplitIntoTheirThreeLowBytes)
{
    // Red is the low byte: 125 + 110×256 + 105×65536 = 125 + 28160 + 6881280 = 6909565.
    EXPECT_EQ(rgbValue(125, 110, 105), 6909565);
    const ColourParts parts = splitColour(6909565);
    EXPECT_EQ(parts.red, 125);
    EXPECT_EQ(parts.green, 110);
    EXPECT_EQ(parts.blue, 105);
    // 32768 is 128 in the second byte, that is green 128 with red and blue 0.
    EXPECT_EQ(toQColor(32768), QColor(0, 128, 0));
}

TEST(ColourValue, SystemReferencesResolveThroughThePaletteAndStayNegative)
{
    const ColourValue buttonFace = systemColour(kSysButtonFace);
    EXPECT_TRUE(isSystemColour(buttonFace));
    // A reference is negative, which sets it apart from the non-negative values rgbValue gives.
    // Its low byte holds the system index, 15 here.
    EXPECT_LT(buttonFace, 0);
    EXPECT_EQ(buttonFace & 0xFF, 15);
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(1, 2, 3));
    EXPECT_EQ(toQColor(buttonFace, palette), QColor(1, 2, 3));
    EXPECT_EQ(splitColour(buttonFace).red, 15);  // components come from the low bytes alike
}

TEST(MessageBoxSeam, ScriptedAnswersAreReturnedInOrderAndRequestsRecorded)
{
    // Stands in for the real message boxes while it is in scope.
    ScopedScriptedMessageBoxes boxes;
    boxes->queueAnswer(QMessageBox::Yes);
    const MessageBoxRequest request{QStringLiteral("T"), QStringLiteral("text"), QMessageBox::Critical,
                                    QMessageBox::Ok,     QMessageBox::Ok,        {}};
    EXPECT_EQ(messageBoxes().show(nullptr, request), QMessageBox::Yes);
    EXPECT_EQ(messageBoxes().show(nullptr, request), QMessageBox::NoButton);  // unscripted: closed
    // Both calls are recorded, the answered one and the unscripted one alike.
    ASSERT_EQ(boxes->shown().size(), 2u);
    EXPECT_EQ(boxes->shown()[0].text, QStringLiteral("text"));
    EXPECT_EQ(boxes->shown()[0].icon, QMessageBox::Critical);
}

TEST(SortedList, FollowsBulgarianAlphabeticalOrderNotCharacterCodes)
{
    // A list that sorts itself places each item on insertion; any other list is sorted after it.
    for (const bool sortsItself : {false, true}) {
        QListWidget list;
        // A self-sorting list and a plain one must end in the same order.
        list.setSortingEnabled(sortsItself);
        for (const char *word : {"Цвят", "булева", "Аристотел", "ябълка", "Базис", "шрифт"})
            addSortedItem(&list, QString::fromUtf8(word));
        QStringList order;
        for (int i = 0; i < list.count(); ++i)
            order << list.item(i)->text();
        // Capital and small forms of one letter sort together here, so булева comes before Цвят.
        // Sorting by character codes would put every capital first.
        EXPECT_EQ(order.join(QLatin1Char(',')), QStringLiteral("Аристотел,Базис,булева,Цвят,шрифт,ябълка"))
            << (sortsItself ? "sorting list" : "plain list");
    }
}

TEST(Menus, CaptionsKeepTheirTextAndGainAKeyboardMnemonic)
{
    QMenuBar bar;
    QAction *exit = addCommand(&bar, QStringLiteral("Izhod"), QStringLiteral("Изход"));
    // The first letter becomes the mnemonic through a leading ampersand, and caption() reads the
    // text back without it.
    EXPECT_EQ(exit->text(), QStringLiteral("&Изход"));
    EXPECT_EQ(caption(exit), QStringLiteral("Изход"));
    QAction *literature =
        addCommand(&bar, QStringLiteral("x"), QStringLiteral("Използвана литература & Internet site"));
    // An ampersand that is part of the caption comes back as written rather than being taken for a
    // mnemonic marker.
    EXPECT_EQ(caption(literature), QStringLiteral("Използвана литература & Internet site"));
    setCaption(exit, QStringLiteral("+ 18 задачи"));
    EXPECT_EQ(caption(exit), QStringLiteral("+ 18 задачи"));
}

TEST(Translation, QtsOwnButtonsSpeakBulgarian)
{
    ASSERT_TRUE(installBulgarianTranslation());
    // Mnemonic markers are removed so that only the translated words are compared.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes").remove(QLatin1Char('&')), QStringLiteral("Да"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&No").remove(QLatin1Char('&')), QStringLiteral("Не"));
}
