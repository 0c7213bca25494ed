// install-class, the one program the polkit action lets a teacher run as root: it
// installs a whole configuration of this lesson from its standard input, 0644 in a
// 0755 folder whatever the umask, and refuses everything else leaving the class file
// as it was. The test build writes "boolean-lesson" in its current folder.

#include "content/lesson.h"
#include "lesson_profile/profile.h"
#include "support/blocked_file.h"
#include "support/case_name.h"
#include "support/scoped_umask.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace lesson_profile;

namespace {

Records demoRecords() { return *parseProfile(demoProfileText()).records; }
QByteArray demoFile() { return toFileBytes(demoRecords()); }

// A configuration of this lesson other than the demo: the class file before a test.
QByteArray earlierFile()
{
    Records records = demoRecords();
    record(records, kSwitchRecord).Values[11] ^= 1;
    return toFileBytes(records);
}

QByteArray foreignFile()
{
    Records records = demoRecords();
    config::scrambleConfigText(QStringLiteral("OTHER"), record(records, kTimeRecord));
    return toFileBytes(records);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

mode_t modeOf(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

struct HelperRun {
    int exitCode = -1;  // -1 when it did not end by itself
    QString output;
    QString errors;
};

// Runs the helper in folder with input on its standard input; command is how it is
// started (another copy, or through setpriv to drop root).
HelperRun runHelper(const QByteArray &input, const QStringList &arguments = {},
                    const QString &folder = QDir::currentPath(),
                    const QStringList &command = {QStringLiteral(INSTALL_CLASS_TOOL)})
{
    QProcess helper;
    helper.setWorkingDirectory(folder);
    helper.start(command.first(), command.mid(1) + arguments);
    if (!helper.waitForStarted(60000))
        return {-1, {}, helper.errorString()};
    helper.write(input);
    helper.closeWriteChannel();
    if (!helper.waitForFinished(60000))
        return {-1, {}, QStringLiteral("still running")};
    return {helper.exitStatus() == QProcess::NormalExit ? helper.exitCode() : -1,
            QString::fromUtf8(helper.readAllStandardOutput()), QString::fromUtf8(helper.readAllStandardError())};
}

// The helper refuses to run without root, so these tests need it (CI runs as root).
class InstallClassHelper : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "install-class runs only as root; CI runs the tests as root";
    }
    QString classFolder() const { return folder.path(QStringLiteral("boolean-lesson")); }
    QString classFile() const { return folder.path(QStringLiteral("boolean-lesson/QUARN.UFG")); }
    QStringList classFolderEntries() const
    {
        return QDir(classFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // The class folder and file as an earlier install (or an administrator) left them.
    void placeEarlier(mode_t folderMode, mode_t fileMode)
    {
        ASSERT_TRUE(QDir().mkdir(classFolder()));
        folder.write(QStringLiteral("boolean-lesson/QUARN.UFG"), earlierFile());
        ASSERT_EQ(::chmod(QFile::encodeName(classFolder()).constData(), folderMode), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(classFile()).constData(), fileMode), 0);
    }

    TempFolder folder;
};

struct ModeCase {
    const char *name;
    mode_t umask;
    bool earlier;  // a class folder and file are there already, with the modes below
    mode_t folderMode;
    mode_t fileMode;
};

void PrintTo(const ModeCase &c, std::ostream *os) { *os << c.name; }

class InstallClassModes : public InstallClassHelper, public ::testing::WithParamInterface<ModeCase> {};

}  // namespace

TEST_P(InstallClassModes, InstallsTheConfigurationReadableByEveryUser)
{
    const ModeCase &c = GetParam();
    if (c.earlier)
        placeEarlier(c.folderMode, c.fileMode);
    HelperRun run;
    {
        ScopedUmask mask(c.umask);
        run = runHelper(demoFile());
    }
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("boolean-lesson/QUARN.UFG"))) << run.output.toStdString();
    EXPECT_EQ(fileBytes(classFile()), demoFile());
    EXPECT_EQ(modeOf(classFile()), 0644u);
    EXPECT_EQ(modeOf(classFolder()), 0755u);
    EXPECT_EQ(classFolderEntries(), QStringList{QStringLiteral("QUARN.UFG")}) << "no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(InstallClass, InstallClassModes,
                         ::testing::Values(ModeCase{"Umask000NoFolderYet", 0000, false, 0, 0},
                                           ModeCase{"Umask077OverAPrivateFile", 0077, true, 0700, 0600},
                                           ModeCase{"Umask000OverAWritableFile", 0000, true, 0777, 0666}),
                         CaseName());

namespace {

struct RefusalCase {
    const char *name;
    QByteArray (*input)();
    QStringList arguments;
    int exitCode;
    const char *said;  // part of the reason on standard error
};

void PrintTo(const RefusalCase &c, std::ostream *os) { *os << c.name; }

class InstallClassRefusal : public InstallClassHelper, public ::testing::WithParamInterface<RefusalCase> {};

}  // namespace

TEST_P(InstallClassRefusal, LeavesTheClassFileByteForByte)
{
    const RefusalCase &c = GetParam();
    placeEarlier(0755, 0644);
    const HelperRun run = runHelper(c.input(), c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.said))) << run.errors.toStdString();
    EXPECT_TRUE(run.output.isEmpty()) << run.output.toStdString();
    for (const QString &path : c.arguments.filter(QStringLiteral("/")))
        EXPECT_FALSE(run.errors.contains(path)) << "a path given is never repeated back: " << run.errors.toStdString();
    EXPECT_EQ(fileBytes(classFile()), earlierFile());
    EXPECT_EQ(modeOf(classFile()), 0644u);
    EXPECT_EQ(classFolderEntries(), QStringList{QStringLiteral("QUARN.UFG")});
}

INSTANTIATE_TEST_SUITE_P(
    InstallClass, InstallClassRefusal,
    ::testing::Values(
        RefusalCase{"NothingGiven", [] { return QByteArray(); }, {}, 1, "има 0 байта"},
        RefusalCase{"AShortFile", [] { return demoFile().left(599); }, {}, 1, "има 599 байта"},
        RefusalCase{"ALongFile", [] { return demoFile() + 'x'; }, {}, 1, "има 601 байта"},
        RefusalCase{
            "FarTooMuchIsNotReadToItsEnd", [] { return demoFile().repeated(20); }, {}, 1, "повече от 4096 байта"},
        RefusalCase{"AnotherLessonsFile", foreignFile, {}, 1, "за урока „OTHER“"},
        RefusalCase{"AFileToReadAsRoot", demoFile, {QStringLiteral("/etc/shadow")}, 2, "не приема аргументи"},
        RefusalCase{"TheOldCommandLine",
                    demoFile,
                    {QStringLiteral("install-class"), QStringLiteral("/tmp/QUARN.UFG")},
                    2,
                    "не приема аргументи"}),
    CaseName());

namespace {

class InstallClassWriteFailure : public InstallClassHelper, public ::testing::WithParamInterface<WriteFailureCase> {};

}  // namespace

TEST_P(InstallClassWriteFailure, KeepsTheClassFileAndSaysWhy)
{
    ASSERT_TRUE(QDir().mkdir(classFolder()));
    QDir::setCurrent(classFolder());
    HelperRun run;
    {
        BlockedFile blocked(GetParam().how, QStringLiteral("QUARN.UFG"));
        run = runHelper(demoFile(), {}, folder.path(QString()));
        EXPECT_TRUE(blocked.leftAsItWas());
    }
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("не е променен"))) << run.errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(InstallClass, InstallClassWriteFailure, ::testing::ValuesIn(kWriteFailures), CaseName());

// Without root the helper does nothing at all; as root the test drops to an unused
// user id first. The helper is copied where that user can run it.
TEST(InstallClass, RefusesToRunWithoutAnAdministratorsRights)
{
    TempFolder folder;
    QStringList command{QStringLiteral(INSTALL_CLASS_TOOL)};
    if (::geteuid() == 0) {
        const QString copy = folder.path(QStringLiteral("install-class"));
        ASSERT_TRUE(QFile::copy(command[0], copy));
        ASSERT_EQ(::chmod(QFile::encodeName(copy).constData(), 0755), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder.path(QString())).constData(), 0755), 0);
        command = {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                   QStringLiteral("--clear-groups"), copy};
    }
    const HelperRun run = runHelper(demoFile(), {}, folder.path(QString()), command);
    EXPECT_EQ(run.exitCode, 2) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("правата на администратор"))) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("boolean-lesson"))));
}
