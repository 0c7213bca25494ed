// The class configuration of a computer: only a whole configuration of this lesson
// replaces it, whole or not at all; and lesson-config install-class, which pkexec runs.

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

using namespace lesson_profile;

namespace {

QByteArray demoFile() { return toFileBytes(*parseProfile(demoProfileText()).records); }

QByteArray foreignFile()
{
    Records records = *parseProfile(demoProfileText()).records;
    config::scrambleConfigText(QStringLiteral("OTHER"), record(records, kTimeRecord));
    return toFileBytes(records);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

struct InstallCase {
    const char *name;
    QByteArray (*bytes)();
    const char *refusal;  // part of the reason; nullptr when the file is installed
};

void PrintTo(const InstallCase &c, std::ostream *os) { *os << c.name; }

class ClassConfigInstall : public ::testing::TestWithParam<InstallCase> {};

}  // namespace

TEST_P(ClassConfigInstall, OnlyAWholeConfigurationOfThisLessonReplacesTheClassFile)
{
    const InstallCase &c = GetParam();
    TempFolder folder;
    const QString classFolder = folder.path(QStringLiteral("etc/boolean-lesson"));
    const QString identifier = content::loadLesson().identifier();
    const platform::WriteResult result = installClassConfig(c.bytes(), classFolder, identifier);
    if (c.refusal == nullptr) {
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(fileBytes(classFolder + QStringLiteral("/QUARN.UFG")), demoFile());
    } else {
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.refusal))) << result.error.toStdString();
        EXPECT_FALSE(QFile::exists(classFolder + QStringLiteral("/QUARN.UFG")));
    }
}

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
    BlockedFile blocked(GetParam().how, QStringLiteral("QUARN.UFG"));
    const platform::WriteResult result = installClassConfig(demoFile(), QDir::currentPath(), QStringLiteral("QUARN"));
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_TRUE(blocked.leftAsItWas());
}

INSTANTIATE_TEST_SUITE_P(ClassConfig, ClassConfigWriteFailure, ::testing::ValuesIn(kWriteFailures), CaseName());

// What pkexec runs refuses a file that is no configuration of this lesson before it
// touches the class configuration, and says why.
TEST(ClassConfig, InstallClassRefusesAFileThatIsNoConfigurationOfThisLesson)
{
    TempFolder folder;
    folder.write(QStringLiteral("short.UFG"), demoFile().left(100));
    QProcess tool;
    tool.start(QStringLiteral(LESSON_CONFIG_TOOL), {QStringLiteral("install-class"), QStringLiteral("short.UFG")});
    ASSERT_TRUE(tool.waitForFinished(60000)) << tool.errorString().toStdString();
    EXPECT_EQ(tool.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(tool.readAllStandardError()),
              QStringLiteral("lesson-config: „short.UFG“ не е записан като настройки за всички ученици в %1: файлът "
                             "има 100 байта, а файлът с настройки има точно 600\n")
                  .arg(classConfigFolder()));
}

TEST(ClassConfig, TheFolderForUsersComesFromTheEnvironmentOnlyWhenSet)
{
    const QByteArray saved = qgetenv("LESSON_CLASS_DIR");
    qunsetenv("LESSON_CLASS_DIR");
    EXPECT_EQ(classConfigFolderForUser(), QStringLiteral("/etc/boolean-lesson"));
    qputenv("LESSON_CLASS_DIR", "/tmp/unpacked/etc/boolean-lesson");
    EXPECT_EQ(classConfigFolderForUser(), QStringLiteral("/tmp/unpacked/etc/boolean-lesson"));
    EXPECT_EQ(classConfigFolder(), QStringLiteral("/etc/boolean-lesson"));
    if (saved.isNull())
        qunsetenv("LESSON_CLASS_DIR");
    else
        qputenv("LESSON_CLASS_DIR", saved);
}
