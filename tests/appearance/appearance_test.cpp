#include "appearance/appearance_list.h"
#include "content/lesson.h"

#include <gtest/gtest.h>

using namespace appearance;

TEST(AppearanceList, ColourRolesOwnTheirFourSlots)
{
    content::Lesson lesson = content::loadLesson();
    content::RegisterList &list = lesson.AppearanceList;
    EXPECT_EQ(readColour(list, ColourRole::TextBoxBackground), 32768);
    writeColour(list, ColourRole::ButtonBackground, toolkit::rgbValue(1, 2, 3));
    EXPECT_EQ(list.at(15), QStringLiteral("197121"));
    EXPECT_EQ(list.at(16), QStringLiteral("1"));
    EXPECT_EQ(list.at(17), QStringLiteral("2"));
    EXPECT_EQ(list.at(18), QStringLiteral("3"));
    const toolkit::ColourValue system = toolkit::systemColour(toolkit::kSysWindow);
    writeColour(list, ColourRole::FormBackground, system);
    EXPECT_EQ(readColour(list, ColourRole::FormBackground), system);  // kept as the reference
    list.set(3, QStringLiteral("99999999999"));
    EXPECT_EQ(readColour(list, ColourRole::FormBackground), 0);
}
