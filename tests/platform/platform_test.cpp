/*
 * Tests the platform layer: Windows-1251 conversion in three forms (plain, with '?' for missing
 * characters; readable, with ASCII spellings for logic symbols; and decoding), the checked text
 * and byte writes with their failures, reading of fixed-size records, and the program end and
 * steady clock that a scope can replace. The failed-write cases come from the shared table
 * kWriteFailures; BlockedFile sets each one up on QUARN.UFG and tells afterwards whether the old
 * file was left as it was.
 */
#include "platform/cp1251.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/steady_clock.h"
#include "support/blocked_file.h"
#include "support/case_name.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

using namespace platform;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Its parameter's how field picks the way the write is made to fail.
class FailedWrite : public ::testing::TestWithParam<WriteFailureCase> {};

struct SymbolCase {
    const char *name;
    const char *text;    // UTF-8
    // The bytes toCp1251Readable must produce from text.
    QByteArray written;  // Windows-1251
};

void PrintTo(const SymbolCase &c, std::ostream *os) { *os << c.name; }

class ReadableSymbols : public ::testing::TestWithParam<SymbolCase> {};

}  // namespace

TEST(Cp1251, CyrillicEncodesAndUnknownCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(toCp1251(QStringLiteral("Да")), QByteArray("\xC4\xE0"));
    // A character outside the code page becomes a single '?' byte, and the characters around it
    // are kept.
    EXPECT_EQ(toCp1251(QStringLiteral("x ∧ y")), QByteArray("x ? y"));
    EXPECT_EQ(fromCp1251(QByteArray("\xC4\xE0")), QStringLiteral("Да"));
    EXPECT_TRUE(encodesInCp1251(QStringLiteral("И, ИЛИ, НЕ, ¬, №")));
    EXPECT_FALSE(encodesInCp1251(QStringLiteral("⊕")));
}

// The code page is a table of our own; every byte must read as the system's converter reads
// it, and every character it yields must write back as that byte.
TEST(Cp1251, EveryByteReadsAsQtsConverterAndWritesBack)
{
    // Every one of the 256 byte values is compared with Qt's own windows-1251 decoder.
    for (int byte = 0; byte < 256; ++byte) {
        const QByteArray raw(1, static_cast<char>(byte));
        // A new decoder for each byte, so nothing left over from the byte before can change the
        // result.
        QStringDecoder decoder("windows-1251");
        const QString expected = decoder.decode(raw);
        const QString decoded = fromCp1251(raw);
        EXPECT_EQ(decoded, expected) << "byte " << byte;
        // Only a byte that decodes to one real character must write back as itself; a byte the
        // decoder turns into the replacement character must not count as encodable.
        if (expected.size() == 1 && expected.at(0) != QChar::ReplacementCharacter) {
            EXPECT_TRUE(encodesInCp1251(decoded)) << "byte " << byte;
            EXPECT_EQ(toCp1251(decoded), raw) << "byte " << byte;
        } else {
            EXPECT_FALSE(encodesInCp1251(decoded)) << "byte " << byte;
        }
    }
    // A whole line decodes as well, not only single bytes.
    EXPECT_EQ(fromCp1251(QByteArray("\xCA\xEE\xE4 \xB9 5\x96\xB8", 9)), QStringLiteral("Код № 5–ё"));
    // The emoji is two UTF-16 units, yet it gives one '?', not two.
    EXPECT_EQ(toCp1251(QStringLiteral("😀")), QByteArray("?"));  // one character, two UTF-16 units
}

// Each symbol of the lesson's texts that the code page lacks, as a pupil copies it into an answer.
TEST_P(ReadableSymbols, AreWrittenInAFormTheCodePageHas)
{
    const SymbolCase &c = GetParam();
    EXPECT_EQ(toCp1251Readable(QString::fromUtf8(c.text)), c.written);
}

// Each case turns a symbol the code page lacks into a spelling it has; several symbols in one line
// are each replaced, and a symbol without a replacement becomes '?' as in toCp1251.
INSTANTIATE_TEST_SUITE_P(
    Cp1251, ReadableSymbols,
    ::testing::Values(SymbolCase{"And", "x ∧ y", "x /\\ y"}, SymbolCase{"Or", "x ∨ y", "x \\/ y"},
                      SymbolCase{"Xor", "x ⊕ y", "x (+) y"}, SymbolCase{"Implication", "x → y", "x -> y"},
                      SymbolCase{"ReverseImplication", "x ← y", "x <- y"},
                      SymbolCase{"Equivalence", "x ↔ y", "x <-> y"}, SymbolCase{"Nand", "x ↑ y", "x | y"},
                      SymbolCase{"Nor", "x ↓ y", "x (\xF1\xF2\xF0\xE5\xEB\xEA\xE0 \xED\xE0 \xCF\xE8\xF0\xF1) y"},
                      SymbolCase{"Identity", "f ≡ 1", "f == 1"}, SymbolCase{"MinusSign", "1 − x", "1 - x"},
                      SymbolCase{"AtLeast", "n ≥ 2", "n >= 2"}, SymbolCase{"AtMost", "n ≤ 2", "n <= 2"},
                      SymbolCase{"NotEqual", "0 ≠ 1", "0 != 1"}, SymbolCase{"AccentedI", "ѝ Ѝ", "\xE8 \xC8"},
                      SymbolCase{"SeveralInOneLine", "¬(x ∧ y) ≡ ¬x ∨ ¬y", "\xAC(x /\\ y) == \xACx \\/ \xACy"},
                      SymbolCase{"OthersTheCodePageLacksStayQuestionMarks", "x ⊗ y ∀ 😀", "x ? y ? ?"}),
    CaseName());

TEST(TextFile, WritesWindows1251WithCrLfAndReplacesTheOldFileWhole)
{
    TempFolder folder;
    const QString path = folder.path(QStringLiteral("out.txt"));
    folder.write(QStringLiteral("out.txt"), "old contents that must go");
    // The second line's \n becomes a CRLF break of its own and ⊕ becomes (+), so lines go through
    // the readable conversion; every line ends with CRLF, and nothing of the longer old contents
    // is left.
    const WriteResult result = writeTextFile(path, {QStringLiteral("Ред 1"), QStringLiteral("a\nb ⊕")});
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\xD0\xE5\xE4 1\r\na\r\nb (+)\r\n"));
}

TEST(TextFile, AFailedWriteReportsTheReasonAndLeavesNoFile)
{
    TempFolder folder;
    // The parent folder does not exist, so the write fails at once; it must give a reason and
    // create no file.
    const QString path = folder.path(QStringLiteral("no-such-folder/out.txt"));
    const WriteResult result = writeTextFile(path, {QStringLiteral("x")});
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path));
}

// A write that fails after the file was opened, as on a full disk, must not pass for a
// success nor put a short file in the old one's place.
TEST_P(FailedWrite, KeepsTheOldFileGivesThePlatformsReasonAndLeavesNoTemporaryFile)
{
    TempFolder folder;
    BlockedFile blocked(GetParam().how, QStringLiteral("QUARN.UFG"));
    // 600 bytes, the same size that the size-limit test below shows fitting a limit of 600.
    const WriteResult result = writeFileBytes(QStringLiteral("QUARN.UFG"), QByteArray(600, 'x'));
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    // For the file-size limit the error must be exactly the system's text for EFBIG.
    if (GetParam().how == WriteFailure::FileSizeLimit) {
        EXPECT_EQ(result.error.toStdString(), std::strerror(EFBIG));
    }
    EXPECT_TRUE(blocked.leftAsItWas());
}

INSTANTIATE_TEST_SUITE_P(Files, FailedWrite, ::testing::ValuesIn(kWriteFailures), CaseName());

TEST(Files, AWriteThatJustFitsTheSizeLimitSucceeds)
{
    TempFolder folder;
    folder.write(QStringLiteral("QUARN.UFG"), "old");
    const QByteArray bytes(600, 'x');
    WriteResult result;
    {
        // A limit equal to the data's size, so a write of exactly 600 bytes must still succeed.
        FileSizeLimit limit(600);
        result = writeFileBytes(QStringLiteral("QUARN.UFG"), bytes);
    }
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(fileBytes(QStringLiteral("QUARN.UFG")), bytes);
}

TEST(Records, WholeRecordsOnlyAndLengthOfMissingFile)
{
    TempFolder folder;
    folder.write(QStringLiteral("r.bin"), QByteArray(200, 'a'));
    folder.write(QStringLiteral("odd.bin"), QByteArray(201, 'a'));
    const auto records = readRecords(folder.path(QStringLiteral("r.bin")), 100);
    ASSERT_TRUE(records.has_value());
    EXPECT_EQ(records->size(), 2u);
    // 201 bytes are not whole 100-byte records, so the file is refused; a missing file is refused
    // too.
    EXPECT_FALSE(readRecords(folder.path(QStringLiteral("odd.bin")), 100).has_value());
    EXPECT_FALSE(readRecords(folder.path(QStringLiteral("none.bin")), 100).has_value());
    // fileLength gives -1 for a missing file and the real size, 201, for a file that is not whole
    // records.
    EXPECT_EQ(fileLength(folder.path(QStringLiteral("none.bin"))), -1);
    EXPECT_EQ(fileLength(folder.path(QStringLiteral("odd.bin"))), 201);
    EXPECT_FALSE(fileExists(folder.path(QStringLiteral("none.bin"))));
}

TEST(ProgramEnd, CanBeReplacedForTheLifetimeOfAScope)
{
    int ended = 0;
    {
        // While the scope lasts endProgram calls the replacement instead of ending the program.
        ScopedProgramEnd replaced([&] { ++ended; });
        endProgram();
    }
    EXPECT_EQ(ended, 1);
}

// Nested replacements, as a test fixture and one of its cases may make: each scope
// hands the clock back to the one it replaced.
TEST(SteadyClock, ReplacementsNestAndRestoreTheClockTheyReplaced)
{
    // The real clock is read before any replacement; once both scopes end it must not read
    // earlier, so it is the real clock again and not -1000.
    const qint64 before = steadyMilliseconds();
    {
        ScopedSteadyClock outer([] { return qint64{-1000}; });
        {
            ScopedSteadyClock inner([] { return qint64{-2000}; });
            EXPECT_EQ(steadyMilliseconds(), -2000);
        }
        EXPECT_EQ(steadyMilliseconds(), -1000);
    }
    EXPECT_GE(steadyMilliseconds(), before);
}
