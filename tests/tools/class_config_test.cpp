// The class configuration of a computer: only a whole configuration of this lesson
// replaces it, whole or not at all; and lesson-config install-class, which an
// administrator runs as root.

#include "content/lesson.h"
#include "lesson_profile/class_config.h"
#include "lesson_profile/profile.h"
#include "support/blocked_file.h"
#include "support/case_name.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace lesson_profile;

namespace {

// This assumes the demo profile parses; records is dereferenced without a check.
QByteArray demoFile() { return toFileBytes(*parseProfile(demoProfileText()).records); }

QByteArray foreignFile()
{
    // These are the demo records with the lesson identifier in the time record scrambled as
    // "OTHER". The file then belongs to another lesson, which matches that case's refusal.
    Records records = *parseProfile(demoProfileText()).records;
    config::scrambleConfigText(QStringLiteral("OTHER"), record(records, kTimeRecord));
    return toFileBytes(records);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A missing file yields a marker that compares unequal to any real file and prints readably.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

struct InstallCase {
    const char *name;
    QByteArray (*bytes)();
    // Capture-free lambdas convert to the bytes function pointer, as the short and long cases use.
    const char *refusal;  // part of the reason; nullptr when the file is installed
};

// gtest prints a parameter through PrintTo, so failures name the case rather than dumping its
// bytes.
void PrintTo(const InstallCase &c, std::ostream *os) { *os << c.name; }

class ClassConfigInstall : public ::testing::TestWithParam<InstallCase> {};

}  // namespace

TEST_P(ClassConfigInstall, OnlyAWholeConfigurationOfThisLessonReplacesTheClassFile)
{
    const InstallCase &c = GetParam();
    TempFolder folder;
    // The class folder does not exist yet, so a successful install must create it; the file
    // installed there is QUARN.UFG.
    const QString classFolder = folder.path(QStringLiteral("etc/boolean-lesson"));
    const QString identifier = content::loadLesson().identifier();
    const platform::WriteResult result = installClassConfig(c.bytes(), classFolder, identifier);
    if (c.refusal == nullptr) {
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(fileBytes(classFolder + QStringLiteral("/QUARN.UFG")), demoFile());
    } else {
        EXPECT_FALSE(result.ok);
        // A refused install must give a reason containing the fragment and must leave no class
        // file behind.
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.refusal))) << result.error.toStdString();
        EXPECT_FALSE(QFile::exists(classFolder + QStringLiteral("/QUARN.UFG")));
    }
}

// The demo file is 600 bytes. left(599) is one byte short and appending 'x' gives 601, which the
// reasons quote.
INSTANTIATE_TEST_SUITE_P(
    ClassConfig, ClassConfigInstall,
    ::testing::Values(InstallCase{"TheDemoConfigurationIsInstalledInANewFolder", demoFile, nullptr},
                      InstallCase{"AShortFileIsRefused", [] { return demoFile().left(599); }, "има 599 байта"},
                      InstallCase{"ALongFileIsRefused", [] { return demoFile() + 'x'; }, "има 601 байта"},
                      InstallCase{"AnotherLessonsFileIsRefused", foreignFile, "за урока „OTHER“"}),
    CaseName());

class ClassConfigWriteFailure : public ::testing::TestWithParam<WriteFailureCase> {};

TEST_P(ClassConfigWriteFailure, KeepsTheClassFileAsItWasAndSaysWhy)
{
    TempFolder folder;
    // BlockedFile prepares QUARN.UFG in the current folder in the way the case names. Installing
    // into the current folder must fail and leave it untouched.
    BlockedFile blocked(GetParam().how, QStringLiteral("QUARN.UFG"));
    const platform::WriteResult result = installClassConfig(demoFile(), QDir::currentPath(), QStringLiteral("QUARN"));
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_TRUE(blocked.leftAsItWas());
}

INSTANTIATE_TEST_SUITE_P(ClassConfig, ClassConfigWriteFailure, ::testing::ValuesIn(kWriteFailures), CaseName());

namespace {

struct FolderCase {
    const char *name;
    // A case whose setup is impossible here returns false, and the test is skipped rather than
    // failed.
    bool (*make)(const QString &folder);  // makes what stands at folder; false when it cannot here
    const char *refusal;
};

void PrintTo(const FolderCase &c, std::ostream *os) { *os << c.name; }

class ClassConfigFolderRefused : public ::testing::TestWithParam<FolderCase> {};

}  // namespace

// Nothing is written through a class folder that is a link, or into one another user
// owns and could swap the file in.
TEST_P(ClassConfigFolderRefused, NothingIsWrittenThere)
{
    TempFolder folder;
    const QString classFolder = folder.path(QStringLiteral("boolean-lesson"));
    if (!GetParam().make(classFolder))
        GTEST_SKIP() << "giving a folder to another user needs root; CI runs the tests as root";
    const platform::WriteResult result = installClassConfig(demoFile(), classFolder, QStringLiteral("QUARN"));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QString::fromUtf8(GetParam().refusal))) << result.error.toStdString();
    // Neither the link's target nor the link path may receive the file, so the install writes
    // nothing through the link.
    EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("elsewhere/QUARN.UFG"))));
    EXPECT_FALSE(QFile::exists(classFolder + QStringLiteral("/QUARN.UFG")));
}

INSTANTIATE_TEST_SUITE_P(ClassConfig, ClassConfigFolderRefused,
                         ::testing::Values(FolderCase{"ALinkToAnotherFolder",
                                                      [](const QString &classFolder) {
                                                          return QDir().mkdir(QStringLiteral("elsewhere")) &&
                                                                 QFile::link(QStringLiteral("elsewhere"), classFolder);
                                                      },
                                                      "е връзка"},
                                           FolderCase{"AFolderOfAnotherUser",
                                                      [](const QString &classFolder) {
                                                          // Only root can give a folder away. The folder is
                                                          // handed to uid and gid 65534, which are not root's
                                                          // own.
                                                          return ::geteuid() == 0 && QDir().mkdir(classFolder) &&
                                                                 ::chown(QFile::encodeName(classFolder).constData(),
                                                                         65534, 65534) == 0;
                                                      },
                                                      "принадлежи на друг потребител"}),
                         CaseName());

namespace {

struct InputCase {
    const char *name;
    // The ASSERTs inside these void lambdas abort only the lambda, not the test.
    void (*make)();  // makes "given.UFG" in the current folder
    const char *refusal;
};

void PrintTo(const InputCase &c, std::ostream *os) { *os << c.name; }

class InstallClassInput : public ::testing::TestWithParam<InputCase> {};

}  // namespace

// lesson-config install-class reads only a regular file: a FIFO would hold it (as root)
// forever, and a link may point where its maker could not read.
TEST_P(InstallClassInput, OnlyARegularFileIsRead)
{
    TempFolder folder;
    // A valid configuration is written first, so the link case points at good content; its refusal
    // can then come only from the file being a link.
    folder.write(QStringLiteral("real.UFG"), demoFile());
    GetParam().make();
    QProcess tool;
    tool.start(QStringLiteral(LESSON_CONFIG_TOOL), {QStringLiteral("install-class"), QStringLiteral("given.UFG")});
    // Opening a FIFO would block the tool, so a hang shows up here as a timeout, not as a stuck
    // test run.
    ASSERT_TRUE(tool.waitForFinished(20000)) << "install-class waits on given.UFG";
    EXPECT_EQ(tool.exitCode(), 1);
    const QString said = QString::fromUtf8(tool.readAllStandardError());
    EXPECT_TRUE(said.startsWith(QStringLiteral("lesson-config: файлът „given.UFG“ не може да бъде прочетен: ")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QString::fromUtf8(GetParam().refusal))) << said.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    ClassConfig, InstallClassInput,
    ::testing::Values(
        InputCase{"AFifo", [] { ASSERT_EQ(::mkfifo("given.UFG", 0600), 0); }, "не е обикновен файл"},
        InputCase{"AFolder", [] { ASSERT_TRUE(QDir().mkdir(QStringLiteral("given.UFG"))); }, "не е обикновен файл"},
        InputCase{"ALinkToAConfiguration",
                  [] { ASSERT_TRUE(QFile::link(QStringLiteral("real.UFG"), QStringLiteral("given.UFG"))); }, "връзка"},
        InputCase{"AFileFarTooLong",
                  [] {
                      QFile file(QStringLiteral("given.UFG"));
                      // A 1 MiB file is far over the 4096-byte limit the tool reads up to.
                      ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(1 << 20));
                  },
                  "повече от 4096 байта"}),
    CaseName());

// install-class refuses a file that is no configuration of this lesson before it
// touches the class configuration, and says why.
TEST(ClassConfig, InstallClassRefusesAFileThatIsNoConfigurationOfThisLesson)
{
    TempFolder folder;
    folder.write(QStringLiteral("short.UFG"), demoFile().left(100));
    QProcess tool;
    tool.start(QStringLiteral(LESSON_CONFIG_TOOL), {QStringLiteral("install-class"), QStringLiteral("short.UFG")});
    ASSERT_TRUE(tool.waitForFinished(60000)) << tool.errorString().toStdString();
    EXPECT_EQ(tool.exitCode(), 1);
    // The message gives both sizes, 100 against exactly 600, and the folder from
    // classConfigFolder().
    EXPECT_EQ(QString::fromUtf8(tool.readAllStandardError()),
              QStringLiteral("lesson-config: „short.UFG“ не е записан като настройки за всички ученици в %1: файлът "
                             "има 100 байта, а файлът с настройки има точно 600\n")
                  .arg(classConfigFolder()));
}

TEST(ClassConfig, TheFolderForUsersComesFromTheEnvironmentOnlyWhenSet)
{
    // The old value is kept so it can be restored. isNull tells an unset variable from one set to
    // empty.
    const QByteArray saved = qgetenv("LESSON_CLASS_DIR");
    qunsetenv("LESSON_CLASS_DIR");
    EXPECT_EQ(classConfigFolderForUser(), QStringLiteral("/etc/boolean-lesson"));
    qputenv("LESSON_CLASS_DIR", "/tmp/unpacked/etc/boolean-lesson");
    EXPECT_EQ(classConfigFolderForUser(), QStringLiteral("/tmp/unpacked/etc/boolean-lesson"));
    // Only classConfigFolderForUser honours the variable; classConfigFolder stays fixed whatever
    // it holds.
    EXPECT_EQ(classConfigFolder(), QStringLiteral("/etc/boolean-lesson"));
    if (saved.isNull())
        qunsetenv("LESSON_CLASS_DIR");
    else
        qputenv("LESSON_CLASS_DIR", saved);
}
