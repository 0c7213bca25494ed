/*
 * Tests the profile text format and the lesson-config tool from end to end. A profile is parsed
 * into records, turned into the fixed-size configuration file and back, and the file is read by
 * the lesson's own config reader. Parse errors are checked for the line they name. The external
 * tool runs through QProcess in a temporary folder and is checked for its exit code, its whole
 * stderr message, and, when it refuses, for leaving no output file. Tests that make QUARN.UFG
 * create a TempFolder first and then look for the file by its bare name.
 */
#include "config/config_reader.h"
#include "content/switch_meanings.h"
#include "lesson_profile/profile.h"
#include "support/blocked_file.h"
#include "support/case_name.h"
#include "support/switches.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QProcess>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <ostream>

using namespace lesson_profile;
using content::scrambledRowsSwitchAllowed;
using content::scrambledRowsSwitchRefusal;

namespace {
// Reads the profile at the build-time LESSON_DEMO_PROFILE path as UTF-8; if the file cannot be
// opened it returns an empty QString rather than reporting an error.
QString demoProfile()
{
    QFile file(QStringLiteral(LESSON_DEMO_PROFILE));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
}  // namespace

// The chain is text to records, to file bytes, back to records, to printed text and to records
// again. The last bytes must equal the first, so printProfile has to emit everything parseProfile
// needs to rebuild identical records.
TEST(LessonConfigTool, AProfileSurvivesTheRoundTripThroughAFile)
{
    const ParseResult parsed = parseProfile(demoProfile());
    ASSERT_TRUE(parsed.records) << parsed.error.toStdString();
    const QByteArray file = toFileBytes(*parsed.records);
    // The configuration file has a fixed length; fromFileBytes accepts exactly this size, as
    // OnlyWholeConfigurationFilesArePrinted pins down.
    ASSERT_EQ(file.size(), 600);
    const auto back = fromFileBytes(file);
    ASSERT_TRUE(back);
    const ParseResult reparsed = parseProfile(printProfile(*back));
    ASSERT_TRUE(reparsed.records) << reparsed.error.toStdString();
    EXPECT_EQ(toFileBytes(*reparsed.records), file);
}

TEST(LessonConfigTool, TheDemoFileIsAcceptedByTheLessonWithEveryFeatureButThirtyOneOn)
{
    TempFolder folder;
    folder.write(QStringLiteral("QUARN.UFG"), toFileBytes(*parseProfile(demoProfile()).records));
    content::Lesson lesson = content::loadLesson();
    const config::ConfigOutcome outcome = config::ReadLessonConfig(lesson);
    ASSERT_EQ(outcome.status, config::ConfigStatus::Applied);
    // everySwitchOnBut yields each switch number with its expected value; streaming n into the
    // failure names the switch that differs.
    for (const auto &[n, value] : everySwitchOnBut({content::Switch::ScrambledRows}))
        EXPECT_EQ(lesson.ReadSwitch(n), value) << n;
    EXPECT_EQ(outcome.offeredTasks.size(), 15);
    EXPECT_EQ(lesson.ServiceList.at(3), QStringLiteral(" 96"));
}

TEST(LessonConfigTool, TheDemoFileSetsTheLessonsOwnLevelForEveryTask)
{
    TempFolder folder;
    folder.write(QStringLiteral("QUARN.UFG"), toFileBytes(*parseProfile(demoProfile()).records));
    // A second, untouched load is the reference for what the lesson's own material sets, to
    // compare against the lesson that read the file.
    const content::Lesson packaged = content::loadLesson();
    content::Lesson lesson = content::loadLesson();
    ASSERT_EQ(config::ReadLessonConfig(lesson).status, config::ConfigStatus::Applied);
    // Uslowie_L[0] holds one more entry than there are tasks, with task t at index t, so the count
    // minus one is the number of tasks; the Levels row below is indexed the same way, from 1.
    const int tasks = packaged.Uslowie_L[0].count() - 1;
    ASSERT_EQ(tasks, 33);
    for (int t = 1; t <= tasks; ++t)
        EXPECT_EQ(lesson.Wremena[content::wremena::Levels].at(t), packaged.Wremena[content::wremena::Levels].at(t))
            << "task " << t;
}

TEST(LessonConfigTool, PrintedProfilesExplainEachSwitchAndListOnlyTheLessonsTasksAndPoints)
{
    // Only switch 12 is set, yet the printed text must still list switch 13 with 0, so unset
    // switches are printed too, and a switch's meaning follows its value after a #.
    const QString printed = printProfile(*parseProfile(QStringLiteral("identifier = QUARN\nswitch 12 = 1\n")).records);
    EXPECT_TRUE(printed.contains(QStringLiteral("identifier = QUARN")));
    EXPECT_TRUE(printed.contains(QStringLiteral("switch 12 = 1   # въведените отговори се записват при изход")));
    EXPECT_TRUE(printed.contains(QStringLiteral("switch 13 = 0")));
    // The lesson has 33 tasks and 3 plan points, as its material says.
    const content::Lesson lesson = content::loadLesson();
    const int tasks = lesson.Uslowie_L[0].count() - 1;
    const int points = lesson.Plan_Urok.count() - 1;
    // Each searched text starts with a newline so that, for example, "task 3 = " cannot match
    // inside "task 33 = "; the last task must appear and the one after it must not, and the same
    // holds for points.
    EXPECT_TRUE(printed.contains(QStringLiteral("\ntask %1 = ").arg(tasks)));
    EXPECT_FALSE(printed.contains(QStringLiteral("\ntask %1 = ").arg(tasks + 1)));
    EXPECT_TRUE(printed.contains(QStringLiteral("\npoint %1 = ").arg(points)));
    EXPECT_FALSE(printed.contains(QStringLiteral("\npoint %1 = ").arg(points + 1)));
}

TEST(LessonConfigTool, BadProfilesNameTheLine)
{
    struct Case {
        const char *profile;
        int line;
        const char *error;
    };
    const Case cases[] = {
        {"identifier = QUARN\nswitch 3 = 2\n", 2, "ред 2: превключвателят е 0 или 1, а не „2“"},
        {"identifier = QUARN\n\nswitch 41 = 1\n", 3, "ред 3: номер 41 е извън 1 до 40"},
        {"identifier = QUARN\ncolour = red\n", 2, "ред 2: непознат ключ „colour“"},
        {"identifier = QUARN\ntask 1 = level 1, speed 3\n", 2, "ред 2: непознато поле на задача „speed“"},
        {"identifier = QUARN\ntask 40 = level 1, speed 3\n", 2, "ред 2: непознато поле на задача „speed“"},
        {"identifier = QUARN\npoint 1 = 40000\n", 2, "ред 2: „40000“ не е цяло число от -32768 до 32767"},
        {"identifier = QUARN\ntasks\n", 2, "ред 2: очаква се „ключ = стойност“"},
        {"identifier = ABCDEFGHIJKLMNOP\n", 1, "ред 1: идентификаторът има от 1 до 15 знака"},
        {"switch 1 = 1\n", 2, "в профила няма ред „identifier = …“"},
    };
    for (const Case &c : cases) {
        const ParseResult result = parseProfile(QString::fromUtf8(c.profile));
        EXPECT_FALSE(result.records) << c.profile;
        EXPECT_EQ(result.line, c.line) << c.profile;
        // The message is matched with contains, so the parser may add text around the expected
        // phrase.
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.error))) << result.error.toStdString();
    }
}

// Older profiles list all 40 tasks and points; the lesson ignores those it does not
// have, so they are read and left out, and the teacher's rules apply only to its own.
TEST(LessonConfigTool, LinesForTasksAndPointsTheLessonLacksAreReadAndLeftOut)
{
    const QString profile = QStringLiteral("identifier = QUARN\ntask 33 = level 2, hint 5, time 20\n"
                                           "task 40 = level 7, hint 5, time 20\npoint 3 = 9\npoint 40 = 7\n");
    // ProfileRules{true} makes the parser drop task 40 and point 40, which the lesson does not
    // have, while task 33 and point 3 are kept. The result must equal a profile that never had
    // those lines.
    const ParseResult parsed = parseProfile(profile, ProfileRules{true});
    ASSERT_TRUE(parsed.records) << parsed.error.toStdString();
    Records expected = *parseProfile(QStringLiteral("identifier = QUARN\ntask 33 = level 2, hint 5, time 20\n"
                                                    "point 3 = 9\n"))
                            .records;
    EXPECT_EQ(*parsed.records, expected);
}
TEST(LessonConfigTool, OnlyWholeConfigurationFilesArePrinted)
{
    // The boundary is exactly 600 bytes: one byte short is refused, and 600 zero bytes are
    // accepted.
    EXPECT_FALSE(fromFileBytes(QByteArray(599, '\0')));
    EXPECT_TRUE(fromFileBytes(QByteArray(600, '\0')));
}

// The child inherits the size limit and the ignored SIGXFSZ, as from a shell's `ulimit -f`.
TEST(LessonConfigTool, AWriteCutShortSaysWhyFailsAndKeepsTheOldFile)
{
    TempFolder folder;
    QProcess tool;
    {
        // The block lasts only for this scope. The tool must finish inside it, and the target must
        // still hold what it held before the write was attempted.
        BlockedFile blocked(WriteFailure::FileSizeLimit, QStringLiteral("QUARN.UFG"));
        tool.start(QStringLiteral(LESSON_CONFIG_TOOL),
                   {QStringLiteral("write"), QStringLiteral(LESSON_DEMO_PROFILE), QStringLiteral("QUARN.UFG")});
        ASSERT_TRUE(tool.waitForFinished(60000)) << tool.errorString().toStdString();
        EXPECT_TRUE(blocked.leftAsItWas());
    }
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    // A failed write exits normally with code 1. Its message ends with the system's strerror text
    // for EFBIG, decoded with the local 8-bit codec, and nothing goes to stdout.
    EXPECT_EQ(tool.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(tool.readAllStandardError()),
              QStringLiteral("lesson-config: файлът „QUARN.UFG“ не е записан: %1\n")
                  .arg(QString::fromLocal8Bit(std::strerror(EFBIG))));
    EXPECT_TRUE(tool.readAllStandardOutput().isEmpty());
}

namespace {

// One run of the tool. The name is what PrintTo shows for the case.
struct ToolRefusalCase {
    const char *name;
    QStringList arguments;  // after the command; "p.txt" is the profile below, "short.UFG" a 100-byte file
    const char *profile;
    const char *said;  // the whole of stderr; nullptr when the tool succeeds
};

// Lets gtest show a parameter by its name instead of dumping its bytes.
void PrintTo(const ToolRefusalCase &c, std::ostream *os) { *os << c.name; }

class LessonConfigToolRefusal : public ::testing::TestWithParam<ToolRefusalCase> {};

}  // namespace

// What the tool says when it refuses, in Bulgarian, naming the file and the line, and
// that it writes nothing then.
TEST_P(LessonConfigToolRefusal, SaysWhyInBulgarianAndWritesNothing)
{
    const ToolRefusalCase &c = GetParam();
    TempFolder folder;
    // Both input files are written for every case, whether or not its arguments name them.
    folder.write(QStringLiteral("p.txt"), QByteArray(c.profile));
    folder.write(QStringLiteral("short.UFG"), QByteArray(100, '\0'));
    QProcess tool;
    tool.start(QStringLiteral(LESSON_CONFIG_TOOL), c.arguments);
    ASSERT_TRUE(tool.waitForFinished(60000)) << tool.errorString().toStdString();
    const QString said = QString::fromUtf8(tool.readAllStandardError());
    // A null said marks a case that must succeed with exit code 0 and leave the output file in
    // place.
    if (c.said == nullptr) {
        EXPECT_EQ(tool.exitCode(), 0) << said.toStdString();
        EXPECT_TRUE(QFile::exists(QStringLiteral("QUARN.UFG")));
        return;
    }
    EXPECT_EQ(tool.exitCode(), 1);
    // All of stderr must be the program prefix, the expected message and a single newline.
    EXPECT_EQ(said.toStdString(), std::string("lesson-config: ") + c.said + "\n");
    EXPECT_FALSE(QFile::exists(QStringLiteral("QUARN.UFG")));
}

// The plain write command: profile p.txt into QUARN.UFG, both in the temporary folder.
const QStringList kWrite{QStringLiteral("write"), QStringLiteral("p.txt"), QStringLiteral("QUARN.UFG")};

INSTANTIATE_TEST_SUITE_P(
    LessonConfigTool, LessonConfigToolRefusal,
    ::testing::Values(
        ToolRefusalCase{"ALevelAboveThree", kWrite, "identifier = QUARN\ntask 5 = level 4, hint 1, time 2\n",
                        "p.txt:2: нивото на задача 5 е 1, 2 или 3, а не 4"},
        ToolRefusalCase{"ALevelOfZero", kWrite, "# a comment\nidentifier = QUARN\ntask 1 = level 0\n",
                        "p.txt:3: нивото на задача 1 е 1, 2 или 3, а не 0"},
        ToolRefusalCase{"AnyValuesForAReaderTestFile",
                        {QStringLiteral("write"), QStringLiteral("--any-values"), QStringLiteral("p.txt"),
                         QStringLiteral("QUARN.UFG")},
                        "identifier = QUARN\ntask 5 = level -7\nswitch 31 = 1\n",
                        nullptr},
        ToolRefusalCase{"ABadLine", kWrite, "identifier = QUARN\nswitch 3 = 2\n",
                        "p.txt:2: превключвателят е 0 или 1, а не „2“"},
        ToolRefusalCase{"PrintingAFileOfTheWrongLength",
                        {QStringLiteral("print"), QStringLiteral("short.UFG")},
                        "",
                        "„short.UFG“ не е файл с настройки на урока: има 100 байта, а такъв файл има точно 600"}),
    CaseName());

// The lesson's task rows are stored readable, so a profile that would have them
// descrambled is refused with the reason, and no file is made.
TEST(LessonConfigTool, AProfileWithSwitchThirtyOneOnIsRefusedForReadableTasks)
{
    TempFolder folder;
    // This premise is checked first: if scrambled rows were allowed, the refusal tested here would
    // not apply.
    ASSERT_FALSE(scrambledRowsSwitchAllowed());
    QString profile = demoProfile();
    profile.replace(QStringLiteral("switch 31 = 0"), QStringLiteral("switch 31 = 1"));
    // Guards the replace above: it fails if the demo profile does not hold "switch 31 = 0" word
    // for word, which would leave nothing to refuse.
    ASSERT_TRUE(profile.contains(QStringLiteral("switch 31 = 1")));
    folder.write(QStringLiteral("scrambled.txt"), profile.toUtf8());
    QProcess tool;
    tool.start(QStringLiteral(LESSON_CONFIG_TOOL),
               {QStringLiteral("write"), QStringLiteral("scrambled.txt"), QStringLiteral("QUARN.UFG")});
    ASSERT_TRUE(tool.waitForFinished(60000)) << tool.errorString().toStdString();
    EXPECT_EQ(tool.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(tool.readAllStandardError()),
              QStringLiteral("lesson-config: scrambled.txt: ") + scrambledRowsSwitchRefusal() + QLatin1Char('\n'));
    EXPECT_FALSE(QFile::exists(QStringLiteral("QUARN.UFG")));
}
