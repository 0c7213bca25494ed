// The launcher: where the lesson folder is, bringing the class configuration into
// it, and what a pupil is told when the folder cannot be made.

#include "launcher.h"
#include "lesson_profile/profile.h"
#include "support/case_name.h"
#include "support/temp_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace lesson_launcher;

namespace {

QByteArray demoFile() { return lesson_profile::toFileBytes(*lesson_profile::parseProfile(lesson_profile::demoProfileText()).records); }

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Writes a file whose modification time is `minutes` from a fixed moment.
void writeAt(const QString &path, const QByteArray &bytes, int minutes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    ASSERT_TRUE(file.flush());
    const QDateTime moment(QDate(2026, 12, 14), QTime(8, 0));
    ASSERT_TRUE(file.setFileTime(moment.addSecs(minutes * 60), QFileDevice::FileModificationTime));
}

struct PatternCase {
    const char *name;
    const char *pattern;
    const char *user;
    const char *path;   // expanded, or nullptr when refused
};

void PrintTo(const PatternCase &c, std::ostream *os) { *os << c.name; }

class FolderPattern : public ::testing::TestWithParam<PatternCase> {};

}  // namespace

TEST_P(FolderPattern, ExpandsTheHomeTheLoginAndTheComputer)
{
    const PatternCase &c = GetParam();
    const ExpandedFolder expanded = expandFolderPattern(QString::fromUtf8(c.pattern), QStringLiteral("/home/ivan"),
                                                        QString::fromUtf8(c.user), QStringLiteral("pc07"));
    if (c.path == nullptr) {
        EXPECT_TRUE(expanded.path.isEmpty());
        EXPECT_FALSE(expanded.error.isEmpty());
    } else {
        EXPECT_EQ(expanded.path, QString::fromUtf8(c.path));
        EXPECT_TRUE(expanded.error.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Launcher, FolderPattern,
    ::testing::Values(PatternCase{"TheDefaultIsInTheHomeFolder", "~/Урок-Булеви-функции", "ivan", "/home/ivan/Урок-Булеви-функции"},
                      PatternCase{"OneFolderPerPupilOnASharedDrive", "/srv/klas/10a/%u", "ivan", "/srv/klas/10a/ivan"},
                      PatternCase{"PerComputerAndPupil", "/srv/klas/%h/%u/", "ivan", "/srv/klas/pc07/ivan"},
                      PatternCase{"APercentSignAndAnUnknownCode", "/srv/100%%/%x", "ivan", "/srv/100%/%x"},
                      PatternCase{"ARelativePatternLiesInTheHomeFolder", "урок", "ivan", "/home/ivan/урок"},
                      PatternCase{"TheHomeFolderItself", "~", "ivan", "/home/ivan"},
                      PatternCase{"ANameWithASlashIsRefused", "/srv/klas/%u", "../../etc", nullptr},
                      PatternCase{"ANameThatClimbsIsRefused", "/srv/klas/%u/x", "..", nullptr}),
    CaseName());

TEST(Launcher, TheSettingIsItsFirstLineThatIsNoCommentOrElseTheDefault)
{
    TempFolder folder;
    EXPECT_EQ(readFolderPattern(folder.path(QStringLiteral("missing"))), kDefaultFolderPattern);
    folder.write(QStringLiteral("empty"), "# only a comment\n\n   \n");
    EXPECT_EQ(readFolderPattern(folder.path(QStringLiteral("empty"))), kDefaultFolderPattern);
    folder.write(QStringLiteral("set"), "# Where the lesson folder is.\n\n  /srv/klas/%u  \n/second/line\n");
    EXPECT_EQ(readFolderPattern(folder.path(QStringLiteral("set"))), QStringLiteral("/srv/klas/%u"));
}

namespace {

struct BringCase {
    const char *name;
    int classMinutes;   // -1: no class file
    int folderMinutes;  // -1: no file in the folder
    bool foreignClassFile;
    ClassConfigStep step;
};

void PrintTo(const BringCase &c, std::ostream *os) { *os << c.name; }

class ClassConfigBrought : public ::testing::TestWithParam<BringCase> {};

}  // namespace

TEST_P(ClassConfigBrought, TheNewerFileWins)
{
    const BringCase &c = GetParam();
    TempFolder folder;
    const QString classFile = folder.path(QStringLiteral("etc/QUARN.UFG"));
    const QString folderFile = folder.path(QStringLiteral("pupil/QUARN.UFG"));
    QByteArray classBytes = demoFile();
    if (c.foreignClassFile)
        classBytes = classBytes.left(599);
    const QByteArray teachersOwn = QByteArray(600, '\x01');
    if (c.classMinutes >= 0)
        writeAt(classFile, classBytes, c.classMinutes);
    if (c.folderMinutes >= 0)
        writeAt(folderFile, teachersOwn, c.folderMinutes);
    QDir().mkpath(folder.path(QStringLiteral("pupil")));

    EXPECT_EQ(static_cast<int>(bringClassConfig(classFile, folderFile, QStringLiteral("QUARN")).step),
              static_cast<int>(c.step));
    if (c.step == ClassConfigStep::Copied) {
        EXPECT_EQ(bytesOf(folderFile), classBytes);
    } else {
        EXPECT_EQ(bytesOf(folderFile), c.folderMinutes >= 0 ? teachersOwn : QByteArray("<missing>"));
    }
    EXPECT_EQ(QDir(folder.path(QStringLiteral("pupil"))).entryList(QDir::Files),
              c.step == ClassConfigStep::Copied || c.folderMinutes >= 0 ? QStringList{QStringLiteral("QUARN.UFG")}
                                                                         : QStringList{})
        << "no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(
    Launcher, ClassConfigBrought,
    ::testing::Values(BringCase{"AFolderWithoutOneGetsTheClassFile", 0, -1, false, ClassConfigStep::Copied},
                      BringCase{"AnOlderOneIsReplaced", 10, 5, false, ClassConfigStep::Copied},
                      BringCase{"ANewerOneIsTheTeachersOwnAndStays", 10, 15, false, ClassConfigStep::FolderFileIsNewer},
                      BringCase{"NoClassFileLeavesTheFolderAsItIs", -1, 5, false, ClassConfigStep::NoClassFile},
                      BringCase{"AClassFileOfAnotherShapeIsNotCopied", 10, 5, true, ClassConfigStep::ClassFileUnusable}),
    CaseName());

// The launcher's whole way: the folder is made and the class file brought in before
// the program starts there; a folder it cannot make is explained, and nothing starts.
TEST(Launcher, StartsTheProgramInAFolderItMadeOrSaysWhyNot)
{
    TempFolder folder;
    writeAt(folder.path(QStringLiteral("etc/QUARN.UFG")), demoFile(), 0);
    folder.write(QStringLiteral("etc/lesson-folder"), "# for the test\n" + folder.path(QStringLiteral("klas/%h/%u")).toUtf8() + "\n");
    Launch launch{QStringLiteral("boolean-lesson"), folder.path(QStringLiteral("etc")), folder.path(QStringLiteral("home")),
                  QStringLiteral("ivan"), QStringLiteral("pc07"), QStringLiteral("QUARN")};
    std::vector<toolkit::MessageBoxRequest> told;
    std::vector<QStringList> started;
    const auto tell = [&told](const toolkit::MessageBoxRequest &request) { told.push_back(request); };
    const auto start = [&started](const QString &program, const QString &where) {
        started.push_back({program, where});
        return QStringLiteral("изпитание");
    };

    EXPECT_EQ(run(launch, tell, start), 1);  // 1 only because the scripted start came back
    const QString pupil = folder.path(QStringLiteral("klas/pc07/ivan"));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (QStringList{QStringLiteral("boolean-lesson"), pupil}));
    EXPECT_EQ(bytesOf(pupil + QStringLiteral("/QUARN.UFG")), demoFile());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].text.contains(QStringLiteral("„boolean-lesson“ не може да бъде стартирана: изпитание")));

    // A file where a folder of the pattern must go: nothing starts, and the pupil is told where and why.
    told.clear();
    started.clear();
    folder.write(QStringLiteral("klas/pc07/petar"), "not a folder");
    launch.user = QStringLiteral("petar");
    EXPECT_EQ(run(launch, tell, start), 1);
    EXPECT_TRUE(started.empty());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(told[0].text.contains(QDir::toNativeSeparators(folder.path(QStringLiteral("klas/pc07/petar")))))
        << told[0].text.toStdString();
    EXPECT_TRUE(told[0].text.contains(QStringLiteral("на мястото ѝ има файл")));
    EXPECT_TRUE(told[0].text.contains(folder.path(QStringLiteral("etc/lesson-folder"))));
}
