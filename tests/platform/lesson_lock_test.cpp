// The lesson folder's lock: one run at a time, a crashed run never keeps the pupil
// out for long, and a run on another computer of the room is honoured while alive.

#include "platform/lesson_lock.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::LessonLock;

namespace {

const QString kLock = QStringLiteral("QUARN.LCK");

// Moves the file's modification time back, as if its holder's heartbeat had stopped that long ago.
void ageBy(const QString &path, std::chrono::seconds age)
{
    const timespec when{::time(nullptr) - age.count(), 0};
    const timespec times[2] = {when, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

qint64 ageOf(const QString &path) { return QFileInfo(path).lastModified().secsTo(QDateTime::currentDateTime()); }

// A lock that a run on the computer "kabinet-07" wrote, as QLockFile and this program write it.
void writeForeignLock(const QDateTime &started)
{
    QFile file(kLock);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("4242\nboolean-lesson\nkabinet-07\n0123456789abcdef\n\nstarted " +
               started.toUTC().toString(Qt::ISODate).toLatin1() + "\n");
}

}  // namespace

TEST(LessonLock, ASecondRunInTheFolderIsToldWhoHoldsItAndSinceWhen)
{
    TempFolder folder;
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    LessonLock first(kLock);
    ASSERT_EQ(first.take(), LessonLock::Outcome::Taken) << first.error().toStdString();
    struct stat st {};
    ASSERT_EQ(::lstat("QUARN.LCK", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode_t{0640});

    LessonLock second(kLock);
    ASSERT_EQ(second.take(), LessonLock::Outcome::HeldByAnother);
    EXPECT_FALSE(second.isTaken());
    EXPECT_EQ(second.holder().host, QSysInfo::machineHostName());
    EXPECT_EQ(second.holder().pid, QCoreApplication::applicationPid());
    ASSERT_TRUE(second.holder().since.isValid());
    EXPECT_GE(second.holder().since, before);
    EXPECT_LE(second.holder().since, QDateTime::currentDateTimeUtc());

    first.release();
    EXPECT_FALSE(QFile::exists(kLock));
    EXPECT_EQ(second.take(), LessonLock::Outcome::Taken);
}

// The start time, not the heartbeat's, is what the second run is told.
TEST(LessonLock, AnotherComputersLockIsHonouredWhileItsHeartbeatIsFreshAndTakenOnceStale)
{
    TempFolder folder;
    const QDateTime started(QDate(2026, 12, 13), QTime(9, 5), Qt::UTC);
    writeForeignLock(started);
    ageBy(kLock, std::chrono::seconds(100));  // a heartbeat missed, but not yet stale
    LessonLock lock(kLock);
    ASSERT_EQ(lock.take(), LessonLock::Outcome::HeldByAnother);
    EXPECT_EQ(lock.holder().host, QStringLiteral("kabinet-07"));
    EXPECT_EQ(lock.holder().since, started);

    ageBy(kLock, std::chrono::duration_cast<std::chrono::seconds>(LessonLock::kStaleTime) + std::chrono::seconds(10));
    ASSERT_EQ(lock.take(), LessonLock::Outcome::Taken) << lock.error().toStdString();
    EXPECT_TRUE(lock.isTaken());
}

// Without the heartbeat a long lesson's own lock would look stale to another computer.
TEST(LessonLock, TheHeartbeatKeepsAHeldLockFresh)
{
    TempFolder folder;
    LessonLock holder(kLock);
    ASSERT_EQ(holder.take(), LessonLock::Outcome::Taken);
    ageBy(kLock, std::chrono::minutes(10));
    holder.heartbeat();
    EXPECT_LE(ageOf(kLock), 5);
}

// A real second process: its lock holds while it lives, and once it is killed (no
// chance to tidy up) the next start on this computer goes in at once.
TEST(LessonLock, ALockLeftByAKilledRunLetsTheNextStartIn)
{
    TempFolder folder;
    QProcess holder;
    holder.start(QStringLiteral(LOCK_HOLDER), {kLock});
    ASSERT_TRUE(holder.waitForStarted());
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_EQ(holder.readLine().trimmed(), QByteArray("taken"));

    LessonLock lock(kLock);
    ASSERT_EQ(lock.take(), LessonLock::Outcome::HeldByAnother);
    EXPECT_EQ(lock.holder().pid, holder.processId());

    holder.kill();  // SIGKILL
    ASSERT_TRUE(holder.waitForFinished(10000));
    EXPECT_TRUE(QFile::exists(kLock)) << "a killed run leaves its lock behind";
    EXPECT_EQ(lock.take(), LessonLock::Outcome::Taken);

    // And the other way round: a process started now finds this run's lock.
    QProcess second;
    second.start(QStringLiteral(LOCK_HOLDER), {kLock});
    ASSERT_TRUE(second.waitForReadyRead(10000));
    EXPECT_EQ(second.readLine().trimmed(), QByteArray("held"));
    second.closeWriteChannel();
    ASSERT_TRUE(second.waitForFinished(10000));
}

TEST(LessonLock, ALinkInTheLocksPlaceIsNotFollowed)
{
    TempFolder folder;
    folder.write(QStringLiteral("private.txt"), "secret\nlines\nhere\n");
    ASSERT_TRUE(QFile::link(folder.path(QStringLiteral("private.txt")), kLock));
    LessonLock lock(kLock);
    EXPECT_EQ(lock.take(), LessonLock::Outcome::NotTaken);
    EXPECT_TRUE(lock.error().contains(QStringLiteral("връзка"))) << lock.error().toStdString();
    EXPECT_TRUE(lock.holder().host.isEmpty());
    EXPECT_TRUE(QFileInfo(kLock).isSymLink());
}
