/*
 * Pins lesson_profile::scrambleTaskRow against content::descrambleTaskRow: the exact stored form
 * of a short row, a round trip of every code-page character at every key position, and empty
 * input.
 */
#include "content/task_cipher.h"
#include "lesson_profile/task_scrambler.h"
#include "platform/cp1251.h"

#include <gtest/gtest.h>

using lesson_profile::scrambleTaskRow;

TEST(TaskScrambler, PinsTheStoredFormOfAShortRow)
{
    // Keys 12 and 13 for the first two characters; reversed after a filler.
    EXPECT_EQ(scrambleTaskRow(QStringLiteral("AB")), QStringLiteral("~OM"));
    EXPECT_EQ(content::descrambleTaskRow(QStringLiteral("~OM")), QStringLiteral("AB"));
    // The seventh character's key is the addend itself, the period having come round.
    EXPECT_EQ(content::cipherKey(7), content::kCipherAddend);
}

TEST(TaskScrambler, EveryCodePageCharacterComesBackWhateverItsPosition)
{
    QByteArray all;
    // Byte values 32 to 255 are decoded from CP1251, and the assertion checks that the decoded row
    // encodes back.
    for (int byte = 32; byte < 256; ++byte)
        all.append(static_cast<char>(byte));
    const QString plain = platform::fromCp1251(all);
    ASSERT_TRUE(platform::encodesInCp1251(plain));
    for (int shift = 0; shift < content::kCipherPeriod; ++shift) {
        // Rotating by each shift below the period gives every character every key.
        const QString row = plain.mid(shift) + plain.left(shift);
        const QString stored = scrambleTaskRow(row, QChar(u'ж'));
        // The one extra character is the filler, passed here as ж.
        EXPECT_EQ(stored.size(), row.size() + 1);
        EXPECT_NE(stored.mid(1), row);
        EXPECT_EQ(content::descrambleTaskRow(stored), row) << "shift " << shift;
    }
}

TEST(TaskScrambler, EmptyRowsAndALoneFillerReadAsEmpty)
{
    EXPECT_EQ(scrambleTaskRow(QString()), QString());
    EXPECT_EQ(content::descrambleTaskRow(QString()), QString());
    // A filler alone leaves no row after it, so it reads as empty.
    EXPECT_EQ(content::descrambleTaskRow(QStringLiteral("~")), QString());
}
