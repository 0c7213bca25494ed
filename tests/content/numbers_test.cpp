/*
 * Tests the number helpers and RegisterList against fixed expected values. Each ReadCase row is
 * run through ReadNumber as its own parameterised instance. Rounding and formatting are checked
 * with direct equality on literal values. The RegisterList test runs one sequence of reads, writes
 * and removals on a single list and checks its contents at the end.
 */
#include "content/numbers.h"
#include "content/register_list.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

using namespace content;

// One input text and the value ReadNumber must return for it; name labels the generated instance.
struct ReadCase {
    const char *name;
    const char *text;
    double expected;
};

class ReadNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsTheLeadingDecimalNumber)
{
    EXPECT_DOUBLE_EQ(ReadNumber(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

// Together these cases show that ReadNumber skips leading spaces but not tabs and accepts one
// optional sign and one point. It stops at the first character that cannot extend the number, such
// as a comma, a second point or a letter. Text with no digits gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNumberTest,
    ::testing::Values(ReadCase{"EmptyIsZero", "", 0}, ReadCase{"NoDigitsIsZero", "abc", 0},
                      ReadCase{"SwitchOffEntry", "0 - ", 0}, ReadCase{"SwitchOnWithComment", "1 - няма", 1},
                      ReadCase{"LeadingBlanksSkipped", "   42", 42}, ReadCase{"NegativeStopsAtALetter", "-7x", -7},
                      ReadCase{"PlusSign", "+3", 3}, ReadCase{"DecimalPoint", "12.5", 12.5},
                      ReadCase{"DecimalCommaEndsTheNumber", "12,5", 12},
                      ReadCase{"SecondPointEndsTheNumber", "1.2.3", 1.2},
                      ReadCase{"FractionWithoutWholePart", ".5", 0.5}, ReadCase{"TrailingPoint", "7.", 7},
                      ReadCase{"SignAloneIsZero", "-", 0}, ReadCase{"BlankBeforeAFraction", " 1.05", 1.05},
                      ReadCase{"TabIsNotABlank", "\t5", 0}),
    CaseName());

TEST(ToWhole, RoundsHalvesToTheEvenNeighbour)
{
    // Halves go to the even neighbour, so 16.5 gives 16, 17.5 gives 18 and -2.5 gives -2. Other
    // values round to the nearest whole number, so -1.6 gives -2.
    const std::pair<double, long long> cases[] = {{16.5, 16}, {17.5, 18}, {0.5, 0},   {1.5, 2},   {-2.5, -2},
                                                  {2.4, 2},   {2.6, 3},   {-1.6, -2}, {502, 502}, {0, 0}};
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(ToWhole(value), expected) << value;
}

TEST(FormatNumber, WritesTheLessonsDecimalText)
{
    EXPECT_EQ(formatNumber(502), QStringLiteral("502"));
    // A zero whole part is dropped, so 0.96 is written ".96".
    EXPECT_EQ(formatNumber(0.96), QStringLiteral(".96"));
    EXPECT_EQ(formatNumber(-0.5), QStringLiteral("-.5"));
    EXPECT_EQ(formatNumber(1.05), QStringLiteral("1.05"));
    EXPECT_EQ(formatNumber(342.88), QStringLiteral("342.88"));
    // The signed form puts a space where a minus sign would stand for non-negative values.
    EXPECT_EQ(formatSignedNumber(0.96), QStringLiteral(" .96"));
    EXPECT_EQ(formatSignedNumber(2), QStringLiteral(" 2"));
    EXPECT_EQ(formatSignedNumber(-3), QStringLiteral("-3"));
}

TEST(RegisterList, ReadsPastTheEndAsEmptyAndAppendsAtTheCount)
{
    RegisterList list{QStringList{QStringLiteral("a")}};
    // Reads past the end or at a negative index return an empty string.
    EXPECT_EQ(list.at(5), QString());
    EXPECT_EQ(list.at(-1), QString());
    // Setting at an index equal to the count appends, while index 5 lies beyond the count and is
    // ignored. The list therefore ends as "A", "b".
    list.set(1, QStringLiteral("b"));
    list.set(5, QStringLiteral("ignored"));
    list.set(0, QStringLiteral("A"));
    EXPECT_EQ(list.entries(), (QStringList{QStringLiteral("A"), QStringLiteral("b")}));
    // The third removal runs on an already empty list, and the count stays at 0.
    list.removeLast();
    list.removeLast();
    list.removeLast();
    EXPECT_EQ(list.count(), 0);
}
