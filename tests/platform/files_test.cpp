// The checked write and the checked read against what a classmate can plant in a
// lesson folder (links, a FIFO) and against a umask or an earlier file's mode.

#include "platform/files.h"
#include "support/case_name.h"
#include "support/scoped_umask.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

using namespace platform;

namespace {

// Returns "<missing>" when the file cannot be opened, so a missing file differs from any expected
// contents.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

mode_t modeOf(const QString &path)
{
    struct stat st {};
    // lstat looks at the entry itself, so a link's own mode is seen rather than its target's; only
    // the permission bits are kept, and 0 means the entry is absent.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

QStringList folderEntries()
{
    // Includes hidden entries and links, and leaves out . and .., so a temporary file left by a
    // write shows up as a difference.
    return QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A file only its owner may read, as a classmate's or the teacher's own would be.
const QByteArray kPrivate = QByteArrayLiteral("private notes\n");
void writePrivateFile(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(kPrivate), kPrivate.size());
    file.close();
    // The mode is set after writing so the file ends at 0600 whatever the umask is.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
}

struct ModeCase {
    const char *name;
    mode_t umask;
    // When set, a file with this mode is written in the target's place before the checked write.
    std::optional<mode_t> earlierMode;  // a file already in the target's place
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const ModeCase &c, std::ostream *os) { *os << c.name; }

class WrittenMode : public ::testing::TestWithParam<ModeCase> {};

}  // namespace

// Whatever the umask and the earlier file's mode, the new file ends at 0640 with the new contents:
// an earlier 0666 file loses the write bits for others, and umask 077 does not strip the group's
// read bit.
TEST_P(WrittenMode, IsAlwaysReadableByThePupilAndTheFoldersGroupAlone)
{
    const ModeCase &c = GetParam();
    TempFolder folder;
    const QString name = QStringLiteral("QUARN_OTGOVORI.TXT");
    if (c.earlierMode) {
        folder.write(name, "earlier");
        ASSERT_EQ(::chmod(QFile::encodeName(name).constData(), *c.earlierMode), 0);
    }
    WriteResult result;
    {
        // The umask is set only around the write, so the folder and the checks run under the usual
        // one.
        ScopedUmask mask(c.umask);
        result = writeFileBytes(name, "new");
    }
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(modeOf(name), mode_t{0640});
    EXPECT_EQ(fileBytes(name), QByteArray("new"));
}

// Four cases: no umask, an owner-only umask, an earlier file writable by all under umask 022, and
// an earlier owner-only file under no umask.
INSTANTIATE_TEST_SUITE_P(Files, WrittenMode,
                         ::testing::Values(ModeCase{"UmaskNone", 000, std::nullopt},
                                           ModeCase{"UmaskOwnerOnly", 077, std::nullopt},
                                           ModeCase{"EarlierFileWritableByAll", 022, 0666},
                                           ModeCase{"EarlierFileOwnerOnlyUnderUmaskNone", 000, 0600}),
                         CaseName());

TEST(Files, AnotherModeCanBeAskedFor)
{
    TempFolder folder;
    ScopedUmask mask(077);
    // An explicit mode, 0644 here, is applied even under umask 077, which alone would remove the
    // read bits for group and others.
    ASSERT_TRUE(writeFileBytes(QStringLiteral("QUARN.UFG"), "x", 0644).ok);
    EXPECT_EQ(modeOf(QStringLiteral("QUARN.UFG")), mode_t{0644});
}

// A classmate's trap: the target is a link to someone's private file.
TEST(Files, ALinkInTheTargetsPlaceIsRefusedAndWhatItPointsToIsUntouched)
{
    TempFolder folder;
    const QString secret = folder.path(QStringLiteral("private.txt"));
    writePrivateFile(secret);
    ASSERT_TRUE(QFile::link(secret, QStringLiteral("QUARN_07.TXT")));
    // Both a link to an existing private file and one pointing nowhere must be refused.
    ASSERT_TRUE(QFile::link(QStringLiteral("nowhere.txt"), QStringLiteral("QUARN_08.TXT")));  // dangling
    const QStringList before = folderEntries();
    for (const char *name : {"QUARN_07.TXT", "QUARN_08.TXT"}) {
        SCOPED_TRACE(name);
        const WriteResult result = writeFileBytes(QString::fromUtf8(name), "answer");
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains(QStringLiteral("връзка"))) << result.error.toStdString();
        // The link itself stays where it was, neither replaced by a regular file nor removed.
        EXPECT_TRUE(QFileInfo(QString::fromUtf8(name)).isSymLink());
    }
    EXPECT_EQ(fileBytes(secret), kPrivate);
    EXPECT_EQ(modeOf(secret), mode_t{0600});
    // Writing through the dangling link must not create the file it names.
    EXPECT_FALSE(QFile::exists(QStringLiteral("nowhere.txt")));
    // The folder looks as before, so no temporary file is left.
    EXPECT_EQ(folderEntries(), before) << "no temporary file is left";
}

TEST(Files, OnlyARegularFileThatIsNoLinkIsRead)
{
    TempFolder folder;
    const QString secret = folder.path(QStringLiteral("private.txt"));
    writePrivateFile(secret);
    ASSERT_TRUE(QFile::link(secret, QStringLiteral("link.txt")));
    // The FIFO's mode 0600 lets this process open it, so only the check on the file's type can
    // refuse it.
    ASSERT_EQ(::mkfifo("fifo.txt", 0600), 0);
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("folder.txt")));
    folder.write(QStringLiteral("plain.txt"), "plain");

    QString reason;
    EXPECT_EQ(readRegularFile(QStringLiteral("plain.txt"), &reason), QByteArray("plain"));
    EXPECT_FALSE(readRegularFile(QStringLiteral("link.txt"), &reason));
    EXPECT_TRUE(reason.contains(QStringLiteral("връзка"))) << reason.toStdString();
    // A FIFO would block an ordinary open until someone writes into it; this returns at once.
    for (const char *name : {"fifo.txt", "folder.txt", "missing.txt"}) {
        reason.clear();
        EXPECT_FALSE(readRegularFile(QString::fromUtf8(name), &reason)) << name;
        EXPECT_FALSE(reason.isEmpty()) << name;
    }
    // A maximum of 4 bytes refuses the 5-byte file rather than returning its first part.
    EXPECT_FALSE(readRegularFile(QStringLiteral("plain.txt"), &reason, 4)) << "longer than allowed";

    // The configuration is read as records the same way.
    folder.write(QStringLiteral("r.bin"), QByteArray(200, 'a'));
    // QUARN.UFG links to r.bin: the same 200 bytes give records when read by r.bin's own name and
    // nothing when read through the link.
    ASSERT_TRUE(QFile::link(folder.path(QStringLiteral("r.bin")), QStringLiteral("QUARN.UFG")));
    EXPECT_TRUE(readRecords(QStringLiteral("r.bin"), 100).has_value());
    EXPECT_FALSE(readRecords(QStringLiteral("QUARN.UFG"), 100).has_value());
}

// The last step failing must not pass for a success, nor leave the temporary file.
TEST(Files, AFailedRenameIsReportedAndLeavesTheOldFileAlone)
{
    TempFolder folder;
    folder.write(QStringLiteral("QUARN_OTGOVORI.TXT"), "old");
    const QStringList before = folderEntries();
    int renames = 0;
    {
        // The rename step is replaced by one that fails with EIO; the reported error must be the
        // system's text for EIO.
        ScopedRenameStep failing([&renames](const char *, const char *) {
            ++renames;
            errno = EIO;
            return -1;
        });
        const WriteResult result = writeFileBytes(QStringLiteral("QUARN_OTGOVORI.TXT"), "new contents");
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error.toStdString(), std::strerror(EIO));
    }
    // Exactly one rename is tried, and the old file and the folder listing stay as they were.
    EXPECT_EQ(renames, 1);
    EXPECT_EQ(fileBytes(QStringLiteral("QUARN_OTGOVORI.TXT")), QByteArray("old"));
    EXPECT_EQ(folderEntries(), before);
    // Once the scope ends the real rename step is back, and the same write now replaces the old
    // contents.
    EXPECT_TRUE(writeFileBytes(QStringLiteral("QUARN_OTGOVORI.TXT"), "new contents").ok) << "the real step is back";
    EXPECT_EQ(fileBytes(QStringLiteral("QUARN_OTGOVORI.TXT")), QByteArray("new contents"));
}
