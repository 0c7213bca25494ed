// The configuration format pinned by bytes: the writer must reproduce the
// committed file for the demo profile, the committed file must hold each value
// at its own offset, and the lesson must read it back. The printed profile is
// pinned by its text, and the profiles older tools printed still read the same.

#include "config/config_reader.h"
#include "content/numbers.h"
#include "lesson_profile/profile.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace lesson_profile;

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray golden() { return readFile(QStringLiteral(LESSON_GOLDEN_FILE)); }

Records demoRecords()
{
    const ParseResult parsed = parseProfile(QString::fromUtf8(readFile(QStringLiteral(LESSON_DEMO_PROFILE))));
    EXPECT_TRUE(parsed.records) << parsed.error.toStdString();
    return parsed.records.value_or(Records{});
}

// Little-endian numbers read straight from the bytes, apart from the record code.
int int16At(const QByteArray &bytes, int offset)
{
    return static_cast<std::int16_t>(static_cast<quint8>(bytes[offset]) | static_cast<quint8>(bytes[offset + 1]) << 8);
}
std::int32_t int32At(const QByteArray &bytes, int offset)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<quint8>(bytes[offset + i]);
    return static_cast<std::int32_t>(value);
}

}  // namespace

TEST(GoldenConfigFile, TheWriterReproducesTheCommittedBytesOfTheDemoProfile)
{
    const QByteArray expected = golden();
    ASSERT_EQ(expected.size(), 600) << "missing or damaged " LESSON_GOLDEN_FILE;
    const QByteArray written = toFileBytes(demoRecords());
    for (int offset = 0; offset < 600; ++offset)
        ASSERT_EQ(written[offset], expected[offset]) << "first difference at byte " << offset << " (record "
                                                     << offset / 100 + 1 << ", offset " << offset % 100 << ")";
}

TEST(GoldenConfigFile, EachValueOfTheProfileStandsAtItsOwnOffset)
{
    const QByteArray bytes = golden();
    ASSERT_EQ(bytes.size(), 600);
    const Records demo = demoRecords();
    // Which record carries what: switches, levels, hint delays, answering times, reading factors.
    for (int r = 1; r <= 5; ++r) {
        for (int i = 0; i < 40; ++i)
            ASSERT_EQ(int16At(bytes, (r - 1) * 100 + 2 * i), record(demo, r).Values[i])
                << "record " << r << " value " << i;
    }
    EXPECT_EQ(int32At(bytes, 80), record(demo, kSwitchRecord).Number);  // highest task kept
    EXPECT_EQ(int32At(bytes, 180), record(demo, kLevelRecord).Number);  // tasks offered
    EXPECT_EQ(int32At(bytes, 280), record(demo, kHintRecord).Number);   // version x 100
    EXPECT_EQ(int32At(bytes, 380), record(demo, kTimeRecord).Number);   // date
    // The identifier in record 4: its length, then each byte XOR (i + 37) mod 251.
    const QByteArray identifier = QByteArrayLiteral("QUARN");
    ASSERT_EQ(static_cast<quint8>(bytes[384]), identifier.size());
    for (int i = 1; i <= identifier.size(); ++i)
        EXPECT_EQ(static_cast<quint8>(bytes[384 + i]) ^ ((i + 37) % 251), static_cast<quint8>(identifier[i - 1])) << i;
    // Record 6 and every unused field stay zero.
    for (int offset : {84, 184, 284, 480, 484})
        EXPECT_EQ(bytes[offset], '\0') << offset;
    EXPECT_EQ(bytes.mid(500), QByteArray(100, '\0'));
}

TEST(GoldenConfigFile, TheLessonAppliesTheCommittedFile)
{
    TempFolder folder;
    folder.write(QStringLiteral("QUARN.UFG"), golden());
    content::Lesson lesson = content::loadLesson();
    const config::ConfigOutcome outcome = config::ReadLessonConfig(lesson);
    ASSERT_EQ(outcome.status, config::ConfigStatus::Applied);

    const Records demo = demoRecords();
    for (int n = 1; n <= 40; ++n)
        EXPECT_EQ(lesson.ReadSwitch(n), record(demo, kSwitchRecord).Values[n - 1] & 1) << "switch " << n;
    EXPECT_EQ(outcome.offeredTasks.size(), record(demo, kLevelRecord).Number);
    for (int t = 1; t <= record(demo, kSwitchRecord).Number; ++t) {
        EXPECT_EQ(lesson.Wremena[content::wremena::Levels].at(t),
                  QString::number(record(demo, kLevelRecord).Values[t - 1] % 10))
            << "task " << t;
        EXPECT_EQ(lesson.Wremena[content::wremena::HintDelays].at(t),
                  QString::number(record(demo, kHintRecord).Values[t - 1]))
            << "task " << t;
        EXPECT_EQ(lesson.Wremena[content::wremena::AnswerTimes].at(t),
                  QString::number(record(demo, kTimeRecord).Values[t - 1]))
            << "task " << t;
    }
    const qint64 characters = lesson.Podtochki.at(1).size();
    EXPECT_DOUBLE_EQ(content::ReadNumber(lesson.Wremena[content::wremena::ReadingTimes].at(1)),
                     characters * record(demo, kPointRecord).Values[0] / 100.0 + 2.0);
    EXPECT_EQ(content::ReadNumber(lesson.ServiceList.at(3)), record(demo, kHintRecord).Number);
    EXPECT_EQ(content::ReadNumber(lesson.ServiceList.at(10)), record(demo, kTimeRecord).Number);
}

TEST(GoldenProfile, PrintingTheDemoConfigurationGivesTheCommittedText)
{
    const QString expected = QString::fromUtf8(readFile(QStringLiteral(LESSON_GOLDEN_PRINT)));
    ASSERT_FALSE(expected.isEmpty()) << "missing " LESSON_GOLDEN_PRINT;
    EXPECT_EQ(printProfile(demoRecords()).toStdString(), expected.toStdString());

    QProcess tool;
    tool.start(QStringLiteral(LESSON_CONFIG_TOOL), {QStringLiteral("print"), QStringLiteral(LESSON_GOLDEN_FILE)});
    ASSERT_TRUE(tool.waitForFinished(60000)) << tool.errorString().toStdString();
    EXPECT_EQ(tool.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(tool.readAllStandardOutput()).toStdString(), expected.toStdString());
}

// Version 0.96 printed English comments and lines for tasks 34 to 40 and points 4 to 40,
// which this lesson does not have.
TEST(GoldenProfile, AProfileOlderToolsPrintedReadsAsTheSameConfiguration)
{
    const QString older = QString::fromUtf8(readFile(QStringLiteral(LESSON_GOLDEN_OLDER_PRINT)));
    ASSERT_TRUE(older.contains(QStringLiteral("# version number x 100")));
    ASSERT_TRUE(older.contains(QStringLiteral("\ntask 40 = ")));
    ASSERT_TRUE(older.contains(QStringLiteral("\npoint 40 = ")));
    const ParseResult parsed = parseProfile(older);
    ASSERT_TRUE(parsed.records) << parsed.error.toStdString();
    EXPECT_EQ(*parsed.records, demoRecords());
}
