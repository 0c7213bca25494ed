#include "config/config_reader.h"
#include "content/numbers.h"
#include "support/temp_folder.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>
#include <random>

using namespace config;

namespace {

// A configuration file for this lesson, to be varied by each test.
struct ConfigFile {
    std::array<ConfigRecord, kRecordCount> records{};

    ConfigFile()
    {
        scrambleConfigText(QStringLiteral("QUARN"), records[3]);
        records[0].Number = 33;
        records[1].Number = 15;
        records[2].Number = 96;
    }
    ConfigRecord &record(int r) { return records[r - 1]; }
    QByteArray bytes() const
    {
        QByteArray all;
        for (const ConfigRecord &record : records)
            all += serializeRecord(record);
        return all;
    }
};

class ConfigReading : public ::testing::Test {
protected:
    ConfigOutcome read(const QByteArray &bytes) { return applyLessonConfig(lesson, bytes); }
    TempFolder folder;
    content::Lesson lesson = content::loadLesson();
    const content::Lesson pristine = content::loadLesson();
};

}  // namespace

TEST(ConfigRecordFormat, FieldsAreLittleEndianAtTheirOffsets)
{
    ConfigRecord record;
    record.Values[0] = -2;
    record.Values[39] = 0x1234;
    record.Number = 0x01020304;
    const QByteArray bytes = serializeRecord(record);
    ASSERT_EQ(bytes.size(), 100);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFE);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[78]), 0x34);
    EXPECT_EQ(static_cast<unsigned char>(bytes[80]), 0x04);
    EXPECT_EQ(static_cast<unsigned char>(bytes[83]), 0x01);
    const ConfigRecord back = parseRecord(bytes);
    EXPECT_EQ(back.Values, record.Values);
    EXPECT_EQ(back.Number, record.Number);
}

TEST(ConfigRecordFormat, ScramblingIsItsOwnInverseAndReadsAtMost15Characters)
{
    ConfigRecord record;
    scrambleConfigText(QStringLiteral("Урок QUARN"), record);
    EXPECT_EQ(record.TextLength, 10);
    EXPECT_NE(record.TextBytes[0], static_cast<std::uint8_t>('\xD3'));  // stored scrambled
    EXPECT_EQ(DescrambleConfigText(record.TextLength, record.TextBytes), QStringLiteral("Урок QUARN"));
    scrambleConfigText(QStringLiteral("ABCDEFGHIJKLMNOPQRS"), record);
    EXPECT_EQ(DescrambleConfigText(255, record.TextBytes), QStringLiteral("ABCDEFGHIJKLMNO"));
    EXPECT_EQ(DescrambleConfigText(0, record.TextBytes), QString());
}

TEST_F(ConfigReading, MissingFileGivesMessageOneAndChangesNothing)
{
    const ConfigOutcome outcome = ReadLessonConfig(lesson);
    EXPECT_EQ(outcome.status, ConfigStatus::Missing);
    EXPECT_EQ(outcome.messageCode, config::config_message::NoConfigFile);
    EXPECT_EQ(lesson.SwitchList, pristine.SwitchList);
    EXPECT_EQ(lesson.ServiceList, pristine.ServiceList);
}

// The file in the current folder: what stands under its name decides before any byte
// is applied, and a whole file of this lesson is applied as its bytes would be.
TEST_F(ConfigReading, TheFileInTheCurrentFolderIsReadWholeOrRefused)
{
    struct Case {
        const char *name;
        std::function<void(const TempFolder &)> place;  // puts something under the file's name
        ConfigStatus status;
        int messageCode;
    };
    const QString name = QStringLiteral("QUARN.UFG");
    const Case cases[] = {
        {"FolderInItsPlace", [&](const TempFolder &) { ASSERT_TRUE(QDir().mkdir(name)); }, ConfigStatus::Missing,
         config::config_message::NoConfigFile},
        {"ShortFile", [&](const TempFolder &f) { f.write(name, ConfigFile().bytes().chopped(1)); },
         ConfigStatus::WrongSize, config::config_message::BadConfigFile},
        {"TwoFilesInOne", [&](const TempFolder &f) { f.write(name, ConfigFile().bytes().repeated(2)); },
         ConfigStatus::WrongSize, config::config_message::BadConfigFile},
        {"ThisLessonsFile", [&](const TempFolder &f) { f.write(name, ConfigFile().bytes()); }, ConfigStatus::Applied,
         config::config_message::None},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder here;
        lesson = content::loadLesson();
        c.place(here);
        const ConfigOutcome outcome = ReadLessonConfig(lesson);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.messageCode, c.messageCode);
        if (c.status == ConfigStatus::Applied) {
            EXPECT_EQ(lesson.ServiceList.at(content::service::Version),
                      QStringLiteral(" 96"));  // record 3's number, the version
        } else {
            EXPECT_EQ(lesson.ServiceList, pristine.ServiceList);
        }
    }
}

TEST_F(ConfigReading, AFileOfAnyOtherLengthGivesMessageThree)
{
    for (int size : {0, 599, 601, 1200}) {
        const ConfigOutcome outcome = read(QByteArray(size, '\0'));
        EXPECT_EQ(outcome.status, ConfigStatus::WrongSize) << size;
        EXPECT_EQ(outcome.messageCode, config::config_message::BadConfigFile) << size;
    }
    EXPECT_EQ(lesson.ServiceList, pristine.ServiceList);
}

TEST_F(ConfigReading, AForeignIdentifierLeavesOnlyTheIdentifierBehind)
{
    for (const char *identifier : {"quarn", "OTHER", ""}) {
        ConfigFile file;
        for (auto &v : file.record(1).Values)
            v = 1;
        scrambleConfigText(QString::fromLatin1(identifier), file.record(4));
        const ConfigOutcome outcome = read(file.bytes());
        EXPECT_EQ(outcome.status, ConfigStatus::Foreign) << identifier;
        EXPECT_EQ(outcome.messageCode, config::config_message::NoConfigFile);
        EXPECT_EQ(lesson.ServiceList.at(1), QString::fromLatin1(identifier));
        EXPECT_EQ(lesson.SwitchList, pristine.SwitchList);
        EXPECT_EQ(lesson.Uslowie_L[0], pristine.Uslowie_L[0]);
    }
}

TEST_F(ConfigReading, SwitchesTakeBitZeroOfEachValue)
{
    ConfigFile file;
    file.record(1).Values.fill(2);
    file.record(1).Values[0] = 3;
    file.record(1).Values[39] = -1;
    read(file.bytes());
    EXPECT_EQ(lesson.SwitchList.at(1), QStringLiteral("1"));
    EXPECT_EQ(lesson.ReadSwitch(1), 1);
    EXPECT_EQ(lesson.ReadSwitch(40), 1);
    for (int n = 2; n <= 39; ++n)
        EXPECT_EQ(lesson.SwitchList.at(n), QStringLiteral("0")) << n;
}

TEST_F(ConfigReading, RecordOneCutsTheTaskIndex)
{
    struct Case {
        int kept;
        int expectedCount;
    };
    for (const Case c : {Case{10, 11}, Case{0, 1}, Case{-5, 1}, Case{33, 34}, Case{50, 34}}) {
        lesson = content::loadLesson();
        ConfigFile file;
        file.record(1).Number = c.kept;
        file.record(2).Number = 40;
        const ConfigOutcome outcome = read(file.bytes());
        EXPECT_EQ(lesson.Uslowie_L[0].count(), c.expectedCount) << c.kept;
        EXPECT_EQ(outcome.offeredTasks.size(), c.expectedCount - 1) << c.kept;
        EXPECT_EQ(lesson.Uslowie_L[0].at(0), QStringLiteral("40"));  // the heading stays and is rewritten
    }
}

TEST_F(ConfigReading, RecordTwoOffersTasksAndCaptionsTheRest)
{
    struct Case {
        int offered;
        int listed;
        const char *caption;
        bool enabled;
    };
    for (const Case c :
         {Case{15, 15, "+ 18 задачи", true}, Case{33, 33, "+ 0 задачи", true}, Case{99, 33, "+ 0 задачи", true},
          Case{-1, 0, "+ 33 задачи", true}, Case{0, 0, "+ 33 задачи", true}}) {
        lesson = content::loadLesson();
        ConfigFile file;
        file.record(2).Number = c.offered;
        const ConfigOutcome outcome = read(file.bytes());
        ASSERT_EQ(outcome.offeredTasks.size(), c.listed) << c.offered;
        if (c.listed > 0) {
            EXPECT_EQ(outcome.offeredTasks.first(), QStringLiteral("01 "));
            EXPECT_EQ(outcome.offeredTasks.last(), lesson.Uslowie_L[0].at(c.listed));
        }
        EXPECT_EQ(outcome.moreTasksCaption, QString::fromUtf8(c.caption)) << c.offered;
        EXPECT_EQ(outcome.moreTasksEnabled, c.enabled);
        EXPECT_EQ(lesson.Uslowie_L[0].at(0), QString::number(c.offered));
    }
}

TEST_F(ConfigReading, LevelsAreTheValueModuloTenKeepingTheSign)
{
    ConfigFile file;
    file.record(2).Values[0] = 12;
    file.record(2).Values[1] = -13;
    file.record(2).Values[32] = 7;
    file.record(2).Values[33] = 5;  // beyond the 33 tasks: ignored
    read(file.bytes());
    EXPECT_EQ(lesson.Wremena[content::wremena::Levels].at(1), QStringLiteral("2"));
    EXPECT_EQ(lesson.Wremena[content::wremena::Levels].at(2), QStringLiteral("-3"));
    EXPECT_EQ(lesson.Wremena[content::wremena::Levels].at(33), QStringLiteral("7"));  // the last of the 33 tasks
    EXPECT_EQ(lesson.Wremena[content::wremena::Levels].count(), 34);
}

TEST_F(ConfigReading, TimesVersionDateAndIdentifier)
{
    ConfigFile file;
    file.record(3).Values[0] = 45;
    file.record(3).Number = 105;
    file.record(4).Values[32] = 600;
    file.record(4).Number = 20091028;
    read(file.bytes());
    EXPECT_EQ(lesson.Wremena[content::wremena::HintDelays].at(1), QStringLiteral("45"));
    EXPECT_EQ(lesson.Wremena[content::wremena::HintDelays].at(34),
              QStringLiteral("118"));  // task 34 does not exist: untouched
    EXPECT_EQ(lesson.Wremena[content::wremena::AnswerTimes].at(33), QStringLiteral("600"));
    EXPECT_EQ(lesson.ServiceList.at(content::service::Version), QStringLiteral(" 105"));
    EXPECT_EQ(lesson.ServiceList.at(content::service::VersionDate), QStringLiteral(" 20091028"));
    EXPECT_EQ(lesson.ServiceList.at(1), QStringLiteral("QUARN"));
    file.record(3).Number = -4;
    read(file.bytes());
    EXPECT_EQ(lesson.ServiceList.at(content::service::Version), QStringLiteral("-4"));
}

TEST_F(ConfigReading, ReadingTimesAreTwoSecondsPlusHundredthsPerCharacter)
{
    lesson.Podtochki.set(1, QString(1000, QLatin1Char('x')));
    lesson.Podtochki.set(2, QString(1000, QLatin1Char('x')));
    lesson.Podtochki.set(3, QString(1001, QLatin1Char('x')));
    ConfigFile file;
    file.record(5).Values[0] = 50;
    file.record(5).Values[1] = 0;
    file.record(5).Values[2] = 3;
    file.record(5).Values[3] = 99;  // no fourth point: ignored
    read(file.bytes());
    EXPECT_EQ(lesson.Wremena[content::wremena::ReadingTimes].at(1), QStringLiteral("502"));
    EXPECT_EQ(lesson.Wremena[content::wremena::ReadingTimes].at(2), QStringLiteral("2"));
    EXPECT_EQ(lesson.Wremena[content::wremena::ReadingTimes].at(3), QStringLiteral("32.03"));
    EXPECT_EQ(content::ToWhole(content::ReadNumber(lesson.Wremena[content::wremena::ReadingTimes].at(3))), 32);
    EXPECT_EQ(lesson.Wremena[content::wremena::ReadingTimes].at(4), QStringLiteral("16"));
}

TEST_F(ConfigReading, ReportFileStatusTellsWhetherTheFileExists)
{
    EXPECT_EQ(ReportFileStatus(QStringLiteral("QUARN.UFG")), 0);
    folder.write(QStringLiteral("QUARN.UFG"), "x");
    EXPECT_EQ(ReportFileStatus(QStringLiteral("QUARN.UFG")), 1);
}

TEST_F(ConfigReading, GarbledFilesOfTheRightSizeNeverBreakTheLists)
{
    std::mt19937 random(20091028);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 200; ++round) {
        lesson = content::loadLesson();
        QByteArray bytes(kFileSize, '\0');
        for (char &b : bytes)
            b = static_cast<char>(byte(random));
        // Half the files carry the lesson's own identifier, so their garbage is applied.
        if (round % 2 == 0) {
            ConfigRecord identity = parseRecord(bytes.mid(3 * kRecordSize, kRecordSize));
            scrambleConfigText(QStringLiteral("QUARN"), identity);
            bytes.replace(3 * kRecordSize, kRecordSize, serializeRecord(identity));
        }
        const ConfigOutcome outcome = read(bytes);
        ASSERT_EQ(outcome.status, round % 2 == 0 ? ConfigStatus::Applied : ConfigStatus::Foreign) << round;
        for (int n = 1; n <= 40; ++n)
            ASSERT_TRUE(lesson.ReadSwitch(n) == 0 || lesson.ReadSwitch(n) == 1) << n;
        if (outcome.status == ConfigStatus::Foreign) {
            ASSERT_EQ(lesson.SwitchList, pristine.SwitchList);
        }
        ASSERT_GE(lesson.Uslowie_L[0].count(), 1);
        ASSERT_LE(lesson.Uslowie_L[0].count(), 34);
        ASSERT_LE(outcome.offeredTasks.size(), lesson.Uslowie_L[0].count() - 1);
        ASSERT_EQ(lesson.Wremena[content::wremena::ReadingTimes].count(), 24);
    }
}
