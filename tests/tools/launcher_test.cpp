// The launcher: where the lesson folder is, how it is made and checked, bringing the
// class configuration into it, and what a pupil is told on the way.

#include "launcher.h"
#include "lesson_profile/profile.h"
#include "support/case_name.h"
#include "support/scoped_umask.h"
#include "support/temp_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace lesson_launcher;

namespace {

// Builds a configuration file from the demo profile text with one text substitution applied, so a
// case can change a single setting such as the version or the identifier. The bytes come from
// parsing the edited text and serialising the records again. If the edit makes the text
// unparsable, an empty array is returned rather than dereferencing a null record set, so the
// failure shows up as a size or byte mismatch in the test.
QByteArray configFile(const QString &from, const QString &to)
{
    QString text = lesson_profile::demoProfileText();
    text.replace(from, to);
    const lesson_profile::ParseResult parsed = lesson_profile::parseProfile(text);
    return parsed.records ? lesson_profile::toFileBytes(*parsed.records) : QByteArray();
}
// Replacing an empty string with an empty string leaves the demo text as it is, so this yields the
// unchanged demo configuration.
QByteArray demoFile() { return configFile({}, {}); }
// A second configuration of this lesson, other bytes: a teacher's own or one pupil's.
QByteArray otherVersionFile() { return configFile(QStringLiteral("version = 96"), QStringLiteral("version = 97")); }

// A file that cannot be opened reads as a placeholder string, not as empty bytes. An absent file
// therefore never compares equal to expected contents, not even to an empty configuration.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A constant base time for modification times. Cases then give their times as minute offsets, so
// "older", "same" and "newer" stay reproducible from run to run.
QDateTime fixedMoment() { return QDateTime(QDate(2026, 12, 14), QTime(8, 0)); }

// Writes a file whose modification time is `minutes` from a fixed moment.
void writeAt(const QString &path, const QByteArray &bytes, int minutes)
{
    // Creates the parent folders first, because the file may be the first thing placed under etc/
    // or pupil/.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    // Flushes before setting the time. Otherwise buffered bytes written at close would land
    // afterwards and move the modification time off the chosen moment.
    ASSERT_TRUE(file.flush());
    // For example, minutes 10 sets the time 600 seconds after the fixed moment, and minutes 15
    // sets it 900 seconds after.
    ASSERT_TRUE(file.setFileTime(fixedMoment().addSecs(minutes * 60), QFileDevice::FileModificationTime));
}

// Uses lstat, so a link reports its own mode and not its target's. A failed lstat returns 0xFFFF,
// which lies outside the 07777 range and so never equals any mode a test expects.
mode_t modeOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(0xFFFF);
}

// One folder pattern, the login it is expanded for, and the expected path, base and chain of
// folder levels. A null path means the expansion must be refused.
struct PatternCase {
    const char *name;
    const char *pattern;
    const char *user;
    const char *path;    // expanded, or nullptr when refused
    const char *base;    // what the administrator provides
    const char *levels;  // the folders below it, "(shared)" after one every account uses
};

void PrintTo(const PatternCase &c, std::ostream *os) { *os << c.name; }

class FolderPattern : public ::testing::TestWithParam<PatternCase> {};

}  // namespace

TEST_P(FolderPattern, ExpandsTheHomeTheLoginAndTheComputer)
{
    const PatternCase &c = GetParam();
    // Every case expands with the home /home/ivan and the computer name pc07. Only the pattern and
    // the login vary.
    const ExpandedFolder expanded = expandFolderPattern(QString::fromUtf8(c.pattern), QStringLiteral("/home/ivan"),
                                                        QString::fromUtf8(c.user), QStringLiteral("pc07"));
    // A refused expansion must give no path at all and a non-empty error, so a caller cannot use a
    // half-built path.
    if (c.path == nullptr) {
        EXPECT_TRUE(expanded.path.isEmpty());
        EXPECT_FALSE(expanded.error.isEmpty());
        return;
    }
    EXPECT_EQ(expanded.path, QString::fromUtf8(c.path));
    EXPECT_TRUE(expanded.error.isEmpty());
    EXPECT_EQ(expanded.base, QString::fromUtf8(c.base));
    QStringList levels;
    for (const FolderLevel &level : expanded.levels)
        levels.append(level.own ? level.name : level.name + QStringLiteral("(shared)"));
    EXPECT_EQ(levels.join(QLatin1Char(' ')), QString::fromUtf8(c.levels));
}

// The cases show that a pattern without %u gets a per-login subfolder appended, so "/srv/klas/%h"
// becomes /srv/klas/pc07/ivan. They also show that %% becomes %, an unknown code such as %x stays
// literal, a trailing slash is dropped, and a relative pattern lies under the home. The last four
// refuse a login with a slash or "..", and a ".." after the login.
INSTANTIATE_TEST_SUITE_P(
    Launcher, FolderPattern,
    ::testing::Values(
        PatternCase{"TheDefaultIsInTheHomeFolder", "~/Урок-Булеви-функции", "ivan", "/home/ivan/Урок-Булеви-функции",
                    "/home/ivan", "Урок-Булеви-функции"},
        PatternCase{"OneFolderPerPupilOnASharedDrive", "/srv/klas/10a/%u", "ivan", "/srv/klas/10a/ivan",
                    "/srv/klas/10a", "ivan"},
        PatternCase{"PerComputerAndPupil", "/srv/klas/%h/%u/", "ivan", "/srv/klas/pc07/ivan", "/srv/klas",
                    "pc07(shared) ivan"},
        PatternCase{"PerPupilAndComputer", "/srv/klas/%u/%h", "ivan", "/srv/klas/ivan/pc07", "/srv/klas", "ivan pc07"},
        PatternCase{"AComputersFolderGetsASubfolderPerLogin", "/srv/klas/%h", "ivan", "/srv/klas/pc07/ivan",
                    "/srv/klas", "pc07(shared) ivan"},
        PatternCase{"AFixedSharedFolderGetsASubfolderPerLogin", "/srv/klas/10a", "ivan", "/srv/klas/10a/ivan",
                    "/srv/klas/10a", "ivan"},
        PatternCase{"APercentSignAndAnUnknownCode", "/srv/100%%/%x", "ivan", "/srv/100%/%x/ivan", "/srv/100%/%x",
                    "ivan"},
        PatternCase{"ARelativePatternLiesInTheHomeFolder", "урок", "ivan", "/home/ivan/урок", "/home/ivan", "урок"},
        PatternCase{"AComputersFolderInTheHomeIsTheUsersOwn", "~/урок/%h", "ivan", "/home/ivan/урок/pc07",
                    "/home/ivan/урок", "pc07"},
        PatternCase{"TheHomeFolderItself", "~", "ivan", "/home/ivan", "/home", "ivan"},
        PatternCase{"ANameWithASlashIsRefused", "/srv/klas/%u", "../../etc", nullptr, nullptr, nullptr},
        PatternCase{"ANameThatClimbsIsRefused", "/srv/klas/%u/x", "..", nullptr, nullptr, nullptr},
        PatternCase{"ClimbingOutOfALoginsFolderIsRefused", "/srv/klas/%u/../x", "ivan", nullptr, nullptr, nullptr},
        PatternCase{"ALoginThatCannotBeAFolderInASharedOne", "/srv/klas/%h", "..", nullptr, nullptr, nullptr}),
    CaseName());

// An absent file and a file of only comments and blank lines both give the default pattern.
// Otherwise the first other line is taken trimmed of spaces, and any later line is ignored.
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

// Sets out one arrangement of class file and folder copy by their modification times, with -1 for
// absent, plus whether the bytes match. It also gives the step bringClassConfig must report.
struct BringCase {
    const char *name;
    int classMinutes;   // -1: no class file
    int folderMinutes;  // -1: no file in the folder
    bool sameContents;  // the folder's file holds the class file's bytes
    ClassConfigStep step;
};

void PrintTo(const BringCase &c, std::ostream *os) { *os << c.name; }

class ClassConfigBrought : public ::testing::TestWithParam<BringCase> {};

}  // namespace

TEST_P(ClassConfigBrought, TheContentsDecideNotTheDates)
{
    const BringCase &c = GetParam();
    TempFolder folder;
    const QString classFile = folder.path(QStringLiteral("etc/QUARN.UFG"));
    const QString folderFile = folder.path(QStringLiteral("pupil/QUARN.UFG"));
    const QByteArray classBytes = demoFile();
    const QByteArray before = c.sameContents ? classBytes : otherVersionFile();
    // Both files must be exactly 600 bytes. The version edit keeps the length, so a copy decision
    // can only come from the bytes differing, not from the size.
    ASSERT_EQ(classBytes.size(), 600);
    ASSERT_EQ(before.size(), 600);
    if (c.classMinutes >= 0)
        writeAt(classFile, classBytes, c.classMinutes);
    if (c.folderMinutes >= 0)
        writeAt(folderFile, before, c.folderMinutes);
    // The pupil folder is made even when no copy is placed in it, so the destination folder always
    // exists.
    QDir().mkpath(folder.path(QStringLiteral("pupil")));

    // The arguments are the folder holding the class file, the login, the destination file in the
    // lesson folder, and the lesson identifier.
    const ClassConfigOutcome outcome = bringClassConfig(folder.path(QStringLiteral("etc")), QStringLiteral("ivan"),
                                                        folderFile, QStringLiteral("QUARN"));
    EXPECT_EQ(static_cast<int>(outcome.step), static_cast<int>(c.step));
    EXPECT_TRUE(outcome.unusable.empty());
    // Whenever a class file exists, the folder ends up with its bytes, whether by copying or
    // because they were already there. Without one, the folder's file keeps its earlier bytes.
    EXPECT_EQ(bytesOf(folderFile), c.classMinutes >= 0 ? classBytes : before);
    // When the bytes already match, the modification time must still be the one writeAt set. For
    // example, folderMinutes 15 means the fixed moment plus 900 seconds, which shows the file was
    // not rewritten.
    if (c.step == ClassConfigStep::AlreadyThere) {
        EXPECT_EQ(QFileInfo(folderFile).lastModified(), fixedMoment().addSecs(c.folderMinutes * 60))
            << "a copy with the same bytes is not written again";
    }
    // Only the configuration file may remain in the pupil folder, so any temporary file made while
    // copying must be gone.
    EXPECT_EQ(QDir(folder.path(QStringLiteral("pupil"))).entryList(QDir::Files),
              QStringList{QStringLiteral("QUARN.UFG")})
        << "no temporary file is left";
    // None of these outcomes is worth telling the pupil about: no unusable file and no failed
    // copy.
    EXPECT_TRUE(classConfigNotice(outcome).isEmpty());
}

// The dates run older, same and newer against the class file, and in each pair only sameContents
// turns Copied into AlreadyThere.
INSTANTIATE_TEST_SUITE_P(
    Launcher, ClassConfigBrought,
    ::testing::Values(BringCase{"AFolderWithoutOneGetsTheClassFile", 0, -1, false, ClassConfigStep::Copied},
                      BringCase{"AnOlderCopyWithOtherBytesIsReplaced", 10, 5, false, ClassConfigStep::Copied},
                      BringCase{"AnOlderCopyWithTheSameBytesStays", 10, 5, true, ClassConfigStep::AlreadyThere},
                      BringCase{"ACopyOfTheSameTimeWithOtherBytesIsReplaced", 10, 10, false, ClassConfigStep::Copied},
                      BringCase{"ACopyOfTheSameTimeWithTheSameBytesStays", 10, 10, true, ClassConfigStep::AlreadyThere},
                      BringCase{"ANewerCopyWithOtherBytesIsReplaced", 10, 15, false, ClassConfigStep::Copied},
                      BringCase{"ANewerCopyWithTheSameBytesStays", 10, 15, true, ClassConfigStep::AlreadyThere},
                      BringCase{"NoClassFileLeavesTheFolderAsItIs", -1, 5, false, ClassConfigStep::NoClassFile}),
    CaseName());

// A file named after the login in the pupils subfolder is taken instead of the class file, but
// only for that login. Another login on the same etc folder still gets the class file.
TEST(Launcher, AFileForTheLoginWinsForThatPupilAlone)
{
    TempFolder folder;
    const QString etc = folder.path(QStringLiteral("etc"));
    QDir().mkpath(folder.path(QStringLiteral("etc/pupils")));
    folder.write(QStringLiteral("etc/QUARN.UFG"), demoFile());
    folder.write(QStringLiteral("etc/pupils/ivan.UFG"), otherVersionFile());
    QDir().mkpath(folder.path(QStringLiteral("ivan")));
    QDir().mkpath(folder.path(QStringLiteral("petar")));

    const ClassConfigOutcome ivan = bringClassConfig(
        etc, QStringLiteral("ivan"), folder.path(QStringLiteral("ivan/QUARN.UFG")), QStringLiteral("QUARN"));
    EXPECT_EQ(ivan.step, ClassConfigStep::Copied);
    // The outcome records which file was used, so the per-login file can be named to the pupil if
    // needed.
    EXPECT_EQ(ivan.source, folder.path(QStringLiteral("etc/pupils/ivan.UFG")));
    EXPECT_EQ(bytesOf(folder.path(QStringLiteral("ivan/QUARN.UFG"))), otherVersionFile());

    const ClassConfigOutcome petar = bringClassConfig(
        etc, QStringLiteral("petar"), folder.path(QStringLiteral("petar/QUARN.UFG")), QStringLiteral("QUARN"));
    EXPECT_EQ(petar.source, folder.path(QStringLiteral("etc/QUARN.UFG")));
    EXPECT_EQ(bytesOf(folder.path(QStringLiteral("petar/QUARN.UFG"))), demoFile());

    // A login that is no plain file name names no file beside the class file.
    for (const char *login : {"", ".", "..", "a/b", "../QUARN"})
        EXPECT_TRUE(perLoginConfigFile(etc, QString::fromUtf8(login)).isEmpty()) << login;
    // For a plain login the per-login file is pupils/<login>.UFG beside the class file.
    EXPECT_EQ(perLoginConfigFile(etc, QStringLiteral("ivan")), folder.path(QStringLiteral("etc/pupils/ivan.UFG")));
}

namespace {

// The ways a configuration file can be present yet unusable: a folder in its place, a wrong
// length, another lesson's identifier, a fifo, or a link whose target does not exist.
enum class Spoiled { FolderInItsPlace, TooShort, AnotherLesson, Fifo, LinkToNothing };

struct UnusableCase {
    const char *name;
    Spoiled how;
    // When perLogin is set, the spoiled file is the login's own one, and a good class file stands
    // ready as the next choice.
    bool perLogin;       // the login's file is spoiled, and a good class file stands beside it
    const char *reason;  // part of what the user is told
};

void PrintTo(const UnusableCase &c, std::ostream *os) { *os << c.name; }

class UnusableConfig : public ::testing::TestWithParam<UnusableCase> {};

}  // namespace

// A class or per-login file that is there but no configuration of this lesson is told,
// never passed over in silence; the lesson still starts with the next best file.
TEST_P(UnusableConfig, IsToldAndTheNextFileIsUsed)
{
    const UnusableCase &c = GetParam();
    TempFolder folder;
    const QString etc = folder.path(QStringLiteral("etc"));
    QDir().mkpath(folder.path(QStringLiteral("etc/pupils")));
    QDir().mkpath(folder.path(QStringLiteral("pupil")));
    // Selects which of the two files gets spoiled.
    const QString spoiled = c.perLogin ? QStringLiteral("etc/pupils/ivan.UFG") : QStringLiteral("etc/QUARN.UFG");
    if (c.perLogin)
        folder.write(QStringLiteral("etc/QUARN.UFG"), demoFile());
    // The lesson folder starts with different bytes from the demo, so the test can tell whether
    // the class file was copied over it.
    const QByteArray before = otherVersionFile();
    folder.write(QStringLiteral("pupil/QUARN.UFG"), before);
    switch (c.how) {
    case Spoiled::FolderInItsPlace:
        ASSERT_TRUE(QDir().mkpath(folder.path(spoiled)));
        break;
    case Spoiled::TooShort:
        folder.write(spoiled, demoFile().left(599));
        break;
    case Spoiled::AnotherLesson:
        // Changes only the identifier, and the size check below proves the file is still 600
        // bytes. The refusal must therefore come from the identifier, not from the length.
        folder.write(spoiled, configFile(QStringLiteral("identifier = QUARN"), QStringLiteral("identifier = DRUGI")));
        ASSERT_EQ(bytesOf(folder.path(spoiled)).size(), 600);
        break;
    case Spoiled::Fifo:  // opened without waiting for a writer, and never read
        ASSERT_EQ(::mkfifo(QFile::encodeName(folder.path(spoiled)).constData(), 0644), 0);
        break;
    case Spoiled::LinkToNothing:
        // A dangling link: the link exists, but the target under "nowhere" does not.
        ASSERT_TRUE(QFile::link(folder.path(QStringLiteral("nowhere")), folder.path(spoiled)));
        break;
    }

    const ClassConfigOutcome outcome = bringClassConfig(
        etc, QStringLiteral("ivan"), folder.path(QStringLiteral("pupil/QUARN.UFG")), QStringLiteral("QUARN"));
    // Exactly one unusable file is reported, with its full path and a reason containing the
    // expected words.
    ASSERT_EQ(outcome.unusable.size(), 1u);
    EXPECT_EQ(outcome.unusable[0].path, folder.path(spoiled));
    EXPECT_TRUE(outcome.unusable[0].reason.contains(QString::fromUtf8(c.reason)))
        << outcome.unusable[0].reason.toStdString();
    // With a spoiled per-login file the launcher falls back to the class file and copies it. With
    // a spoiled class file there is nothing to fall back to, so the lesson folder keeps its bytes.
    if (c.perLogin) {
        EXPECT_EQ(outcome.step, ClassConfigStep::Copied);
        EXPECT_EQ(bytesOf(folder.path(QStringLiteral("pupil/QUARN.UFG"))), demoFile());
    } else {
        EXPECT_EQ(outcome.step, ClassConfigStep::NoClassFile);
        EXPECT_EQ(bytesOf(folder.path(QStringLiteral("pupil/QUARN.UFG"))), before);
    }
    // The notice must name the spoiled file and the reason. It must then either name the class
    // file used instead, or say that the files already in the lesson folder are kept.
    const QString notice = classConfigNotice(outcome);
    EXPECT_TRUE(notice.contains(folder.path(spoiled))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QString::fromUtf8(c.reason))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(c.perLogin ? folder.path(QStringLiteral("etc/QUARN.UFG"))
                                           : QStringLiteral("които вече са в папката на урока")))
        << notice.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Launcher, UnusableConfig,
    ::testing::Values(UnusableCase{"AFolderInPlaceOfTheClassFile", Spoiled::FolderInItsPlace, false, "има папка"},
                      UnusableCase{"AShortClassFile", Spoiled::TooShort, false, "599 байта"},
                      UnusableCase{"AnotherLessonsClassFile", Spoiled::AnotherLesson, false, "„DRUGI“"},
                      UnusableCase{"AFifoInPlaceOfTheClassFile", Spoiled::Fifo, false, "не е обикновен файл"},
                      UnusableCase{"AClassFileLinkedToNothing", Spoiled::LinkToNothing, false, "връзка"},
                      UnusableCase{"AShortFileForTheLogin", Spoiled::TooShort, true, "599 байта"},
                      UnusableCase{"AFolderInPlaceOfTheLoginsFile", Spoiled::FolderInItsPlace, true, "има папка"}),
    CaseName());

// The folder's copy is never read or written through a link: a link planted in its place,
// leading to a file that holds the class file's bytes, does not pass for the copy, and the
// copy is not written through it.
TEST(Launcher, ALinkInPlaceOfTheFoldersCopyIsNoCopy)
{
    TempFolder folder;
    QDir().mkpath(folder.path(QStringLiteral("etc")));
    folder.write(QStringLiteral("etc/QUARN.UFG"), demoFile());
    QDir().mkpath(folder.path(QStringLiteral("pupil")));
    // The link target holds exactly the class file's bytes. A comparison made through the link
    // would find the copy up to date, so the expected CopyFailed shows that the launcher does not
    // follow the link.
    folder.write(QStringLiteral("private.txt"), demoFile());
    ASSERT_TRUE(
        QFile::link(folder.path(QStringLiteral("private.txt")), folder.path(QStringLiteral("pupil/QUARN.UFG"))));

    const ClassConfigOutcome outcome =
        bringClassConfig(folder.path(QStringLiteral("etc")), QStringLiteral("ivan"),
                         folder.path(QStringLiteral("pupil/QUARN.UFG")), QStringLiteral("QUARN"));
    // Nothing is written through the link, and the link is not silently replaced: the pupil is told.
    EXPECT_EQ(outcome.step, ClassConfigStep::CopyFailed);
    // The failure carries a detail for the pupil, and the link stays a link. Its target keeps its
    // bytes, so nothing was written through it.
    EXPECT_FALSE(outcome.detail.isEmpty());
    EXPECT_TRUE(QFileInfo(folder.path(QStringLiteral("pupil/QUARN.UFG"))).isSymLink());
    EXPECT_EQ(bytesOf(folder.path(QStringLiteral("private.txt"))), demoFile());
}

namespace {

// A lesson folder below a folder of the test's own, for the user running the test.
ExpandedFolder lessonFolderIn(const TempFolder &folder, const QString &pattern,
                              const QString &user = QStringLiteral("ivan"))
{
    // Places both the pattern and the home inside the temporary folder, so "klas/%u" expands to an
    // absolute path below it and no real home is touched.
    return expandFolderPattern(folder.path(pattern), folder.path(QStringLiteral("home")), user, QStringLiteral("pc07"));
}

struct UmaskCase {
    const char *name;
    mode_t umask;
};

void PrintTo(const UmaskCase &c, std::ostream *os) { *os << c.name; }

class NewLessonFolder : public ::testing::TestWithParam<UmaskCase> {};

}  // namespace

TEST_P(NewLessonFolder, IsTheUsersAloneWhateverTheUmask)
{
    TempFolder folder;
    // The umask applies to everything the launcher makes in this test.
    const ScopedUmask mask(GetParam().umask);
    ASSERT_TRUE(QDir().mkpath(folder.path(QStringLiteral("klas"))));
    const ExpandedFolder expanded = lessonFolderIn(folder, QStringLiteral("klas/%u"));

    // enterLessonFolder is given the user id that must own the folder. Here that is the test's own
    // effective user.
    const EnteredFolder entered = enterLessonFolder(expanded, ::geteuid());
    EXPECT_TRUE(entered.error.isEmpty()) << entered.error.toStdString();
    EXPECT_TRUE(entered.notice.isEmpty());
    // The mode is 0750 under each umask. A folder made with the umask alone would get group or
    // other write under 000, and no group read under 077.
    EXPECT_EQ(modeOf(expanded.path), 0750u);
    // On success the launcher's working directory is the folder it created and checked, not a path
    // looked up again later.
    EXPECT_EQ(QDir::currentPath(), expanded.path) << "the launcher is in the folder it checked";
}

INSTANTIATE_TEST_SUITE_P(Launcher, NewLessonFolder,
                         ::testing::Values(UmaskCase{"Umask000", 0}, UmaskCase{"Umask022", 022},
                                           UmaskCase{"Umask077", 077}),
                         CaseName());

// On a share prepared with a teachers' group, the group passes on to the pupil's folder.
TEST(Launcher, ANewLessonFolderKeepsTheSharesSetgid)
{
    TempFolder folder;
    ASSERT_TRUE(QDir().mkpath(folder.path(QStringLiteral("klas"))));
    // 03773 sets setgid and sticky, and lets group and others write and enter the share, but not
    // list it.
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path(QStringLiteral("klas"))).constData(), 03773), 0);
    const ExpandedFolder expanded = lessonFolderIn(folder, QStringLiteral("klas/%u"));
    ASSERT_TRUE(enterLessonFolder(expanded, ::geteuid()).error.isEmpty());
    // The pupil's folder keeps the setgid bit it inherits from the share, so 02750 and not 0750.
    EXPECT_EQ(modeOf(expanded.path), 02750u);
}

// A folder for a computer, made by the first user there, lets every later user make
// their own folder in it and take away no one else's.
TEST(Launcher, AComputersFolderIsOpenForEveryAccountsOwnFolder)
{
    TempFolder folder;
    ASSERT_TRUE(QDir().mkpath(folder.path(QStringLiteral("klas"))));
    // A umask of 077 would leave a plainly created computer folder closed to every other account.
    const ScopedUmask mask(077);
    for (const QString &user : {QStringLiteral("ivan"), QStringLiteral("petar")}) {
        const ExpandedFolder expanded = lessonFolderIn(folder, QStringLiteral("klas/%h"), user);
        const EnteredFolder entered = enterLessonFolder(expanded, ::geteuid());
        EXPECT_TRUE(entered.error.isEmpty()) << entered.error.toStdString();
        // With a "%h" pattern each login still gets its own subfolder under the computer's folder.
        EXPECT_EQ(QDir::currentPath(), folder.path(QStringLiteral("klas/pc07/")) + user);
        EXPECT_EQ(modeOf(expanded.path), 0750u);
    }
    // The shared computer folder ends up 01773 even under umask 077. Every account can make a
    // folder in it, and the sticky bit keeps each one from removing another's.
    EXPECT_EQ(modeOf(folder.path(QStringLiteral("klas/pc07"))), 01773u);
}

namespace {

// The states a pupil's folder path can be found in before the launcher reaches it, each of which
// it must refuse.
enum class Planted { LinkToAFolder, OtherOwner, GroupWritable, OthersWritable, AFile, LinkAboveIt };

struct RefusedCase {
    const char *name;
    Planted what;
    const char *reason;  // part of what the user is told
};

void PrintTo(const RefusedCase &c, std::ostream *os) { *os << c.name; }

class RefusedFolder : public ::testing::TestWithParam<RefusedCase> {};

}  // namespace

// A folder someone else could have planted is refused as it is: not entered, not
// tightened, nothing written into it or through it.
TEST_P(RefusedFolder, IsLeftAsItIsAndTheUserToldWhy)
{
    const RefusedCase &c = GetParam();
    TempFolder folder;
    // Remembers the working directory so the test can check that a refused folder was never
    // entered.
    const QString start = QDir::currentPath();
    ASSERT_TRUE(QDir().mkpath(folder.path(QStringLiteral("klas"))));
    ASSERT_TRUE(QDir().mkpath(folder.path(QStringLiteral("elsewhere"))));
    const QString pupil = folder.path(QStringLiteral("klas/ivan"));
    QString pattern = QStringLiteral("klas/%u");
    uid_t user = ::geteuid();
    switch (c.what) {
    case Planted::LinkToAFolder:
        ASSERT_TRUE(QFile::link(folder.path(QStringLiteral("elsewhere")), pupil));
        break;
    case Planted::OtherOwner:  // as if another account had made it
        ASSERT_TRUE(QDir().mkpath(pupil));
        ASSERT_EQ(::chmod(QFile::encodeName(pupil).constData(), 0750), 0);
        // Makes the folder belong to the test's user but asks for an owner one id higher. The
        // folder then looks like another account's without needing a second account.
        user = ::geteuid() + 1;
        break;
    case Planted::GroupWritable:
    case Planted::OthersWritable:
        ASSERT_TRUE(QDir().mkpath(pupil));
        // Group write is 0770 and others write is 0757. Each alone is enough for a refusal.
        ASSERT_EQ(::chmod(QFile::encodeName(pupil).constData(), c.what == Planted::GroupWritable ? 0770 : 0757), 0);
        break;
    case Planted::AFile:
        folder.write(QStringLiteral("klas/ivan"), "not a folder");
        break;
    case Planted::LinkAboveIt:  // the login's folder of a per-computer pattern leads elsewhere
        ASSERT_TRUE(QFile::link(folder.path(QStringLiteral("elsewhere")), pupil));
        // With "klas/%u/%h" the planted link is the login's level, one above the lesson folder. So
        // the check covers every level the pattern creates, not only the last one.
        pattern = QStringLiteral("klas/%u/%h");
        break;
    }
    // Taken with lstat, so for a link this is the link's own mode. The later comparison shows that
    // nothing on the path was chmodded.
    const mode_t before = modeOf(pupil);

    const EnteredFolder entered = enterLessonFolder(lessonFolderIn(folder, pattern), user);
    EXPECT_TRUE(entered.error.contains(QString::fromUtf8(c.reason))) << entered.error.toStdString();
    EXPECT_EQ(QDir::currentPath(), start);
    EXPECT_EQ(modeOf(pupil), before);
    // The folder the links lead to stays empty, so nothing was created through a link.
    EXPECT_TRUE(QDir(folder.path(QStringLiteral("elsewhere"))).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Launcher, RefusedFolder,
                         ::testing::Values(RefusedCase{"ALink", Planted::LinkToAFolder, "е връзка"},
                                           RefusedCase{"AnotherUsersFolder", Planted::OtherOwner, "а не ваша"},
                                           RefusedCase{"WritableByTheGroup", Planted::GroupWritable, "chmod go-w"},
                                           RefusedCase{"WritableByOthers", Planted::OthersWritable, "права 0757"},
                                           RefusedCase{"AFileInItsPlace", Planted::AFile, "на мястото ѝ има файл"},
                                           RefusedCase{"ALinkAtTheLoginsLevelAboveIt", Planted::LinkAboveIt,
                                                       "е връзка"}),
                         CaseName());

TEST(Launcher, AnOwnFolderOthersMayReadIsClosedToThemAndSaidSo)
{
    TempFolder folder;
    const QString pupil = folder.path(QStringLiteral("klas/ivan"));
    ASSERT_TRUE(QDir().mkpath(pupil));
    // The folder is the user's own but readable by others, with setgid set.
    ASSERT_EQ(::chmod(QFile::encodeName(pupil).constData(), 02755), 0);

    EnteredFolder entered = enterLessonFolder(lessonFolderIn(folder, QStringLiteral("klas/%u")), ::geteuid());
    EXPECT_TRUE(entered.error.isEmpty()) << entered.error.toStdString();
    // The folder is tightened to 02750, keeping setgid. The notice gives the old mode and the
    // path, so the pupil learns what was changed.
    EXPECT_EQ(modeOf(pupil), 02750u);
    EXPECT_TRUE(entered.notice.contains(QStringLiteral("права 2755"))) << entered.notice.toStdString();
    EXPECT_TRUE(entered.notice.contains(pupil));

    // Closed already: nothing to say the next time.
    entered = enterLessonFolder(lessonFolderIn(folder, QStringLiteral("klas/%u")), ::geteuid());
    EXPECT_TRUE(entered.error.isEmpty());
    EXPECT_TRUE(entered.notice.isEmpty()) << entered.notice.toStdString();
}

namespace {

struct Started {
    QString program;
    QString folder;
    QString current;  // where the launcher was when it started the program
};

// Stands in for the message boxes and the program start, recording each message and each start
// request in the order they happen.
struct Recorder {
    std::vector<toolkit::MessageBoxRequest> told;
    std::vector<Started> started;
    std::function<void(const toolkit::MessageBoxRequest &)> tell()
    {
        return [this](const toolkit::MessageBoxRequest &request) { told.push_back(request); };
    }
    // Each start records the program, the folder passed, and the directory the launcher was
    // actually in at that moment.
    std::function<QString(const QString &, const QString &)> start()
    {
        return [this](const QString &program, const QString &where) {
            started.push_back({program, where, QDir::currentPath()});
            // The returned text is taken as the reason the start failed. That is why run reports
            // failure and shows a message containing this word.
            return QStringLiteral("изпитание");
        };
    }
};

}  // namespace

// The launcher's whole way: the folder is made, entered, and the class file brought in
// before the program starts there; a folder it cannot use is explained, and nothing starts.
TEST(Launcher, StartsTheProgramInAFolderItMadeOrSaysWhyNot)
{
    TempFolder folder;
    writeAt(folder.path(QStringLiteral("etc/QUARN.UFG")), demoFile(), 0);
    // The folder setting sits beside the class file. Its first line is a comment, so the pattern
    // is read from the second line.
    folder.write(QStringLiteral("etc/lesson-folder"),
                 "# for the test\n" + folder.path(QStringLiteral("klas/%h/%u")).toUtf8() + "\n");
    // In order: the program to start, the folder holding the settings and class file, the home,
    // the login, the computer name, the lesson identifier, and the user id the folder must belong
    // to.
    Launch launch{QStringLiteral("boolean-lesson"),
                  folder.path(QStringLiteral("etc")),
                  folder.path(QStringLiteral("home")),
                  QStringLiteral("ivan"),
                  QStringLiteral("pc07"),
                  QStringLiteral("QUARN"),
                  ::geteuid()};
    Recorder recorder;

    EXPECT_EQ(run(launch, recorder.tell(), recorder.start()), 1);  // 1 only because the scripted start came back
    const QString pupil = folder.path(QStringLiteral("klas/pc07/ivan"));
    ASSERT_EQ(recorder.started.size(), 1u);
    EXPECT_EQ(recorder.started[0].program, QStringLiteral("boolean-lesson"));
    // The program was given the lesson folder and was also started from inside it, after the class
    // file had been copied there.
    EXPECT_EQ(recorder.started[0].folder, pupil);
    EXPECT_EQ(recorder.started[0].current, pupil);
    EXPECT_EQ(bytesOf(pupil + QStringLiteral("/QUARN.UFG")), demoFile());
    // The one message is the failed start. The folder and the copy caused nothing to report.
    ASSERT_EQ(recorder.told.size(), 1u);
    EXPECT_TRUE(
        recorder.told[0].text.contains(QStringLiteral("„boolean-lesson“ не може да бъде стартирана: изпитание")));

    // A file where a folder of the pattern must go: nothing starts, and the pupil is told where and why.
    recorder = {};
    // A plain file stands where petar's folder has to go, so the launcher must stop before
    // starting anything.
    folder.write(QStringLiteral("klas/pc07/petar"), "not a folder");
    launch.user = QStringLiteral("petar");
    EXPECT_EQ(run(launch, recorder.tell(), recorder.start()), 1);
    EXPECT_TRUE(recorder.started.empty());
    ASSERT_EQ(recorder.told.size(), 1u);
    EXPECT_EQ(recorder.told[0].icon, QMessageBox::Critical);
    // The message shows the path with native separators, the reason, and the settings file the
    // pattern came from, so the pupil can see where to look.
    EXPECT_TRUE(
        recorder.told[0].text.contains(QDir::toNativeSeparators(folder.path(QStringLiteral("klas/pc07/petar")))))
        << recorder.told[0].text.toStdString();
    EXPECT_TRUE(recorder.told[0].text.contains(QStringLiteral("на мястото ѝ има файл")));
    EXPECT_TRUE(recorder.told[0].text.contains(folder.path(QStringLiteral("etc/lesson-folder"))));
}

// What is wrong on the way but does not stop the lesson is said in one message before it starts.
TEST(Launcher, SaysWhatItChangedAndWhatItCouldNotUseThenStartsTheLesson)
{
    TempFolder folder;
    QDir().mkpath(folder.path(QStringLiteral("etc")));
    // A 100-byte class file cannot be used. This is reported but does not stop the lesson.
    folder.write(QStringLiteral("etc/QUARN.UFG"), demoFile().left(100));
    folder.write(QStringLiteral("etc/lesson-folder"), folder.path(QStringLiteral("klas/%u")).toUtf8() + "\n");
    const QString pupil = folder.path(QStringLiteral("klas/ivan"));
    ASSERT_TRUE(QDir().mkpath(pupil));
    // A folder others can read gets tightened, and the change is reported in the same message.
    ASSERT_EQ(::chmod(QFile::encodeName(pupil).constData(), 0755), 0);
    const Launch launch{QStringLiteral("lesson-setup"),
                        folder.path(QStringLiteral("etc")),
                        folder.path(QStringLiteral("home")),
                        QStringLiteral("ivan"),
                        QStringLiteral("pc07"),
                        QStringLiteral("QUARN"),
                        ::geteuid()};
    Recorder recorder;

    run(launch, recorder.tell(), recorder.start());
    ASSERT_EQ(recorder.started.size(), 1u);
    EXPECT_EQ(recorder.started[0].current, pupil);
    // The warning comes before the start and combines both problems. The second message is the
    // scripted start's failure.
    ASSERT_EQ(recorder.told.size(), 2u) << "one message before the start, one after the scripted start came back";
    EXPECT_EQ(recorder.told[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(recorder.told[0].text.contains(QStringLiteral("права 0755"))) << recorder.told[0].text.toStdString();
    EXPECT_TRUE(recorder.told[0].text.contains(QStringLiteral("100 байта"))) << recorder.told[0].text.toStdString();
    EXPECT_EQ(modeOf(pupil), 0750u);
    // No configuration is copied, because the only class file was unusable.
    EXPECT_FALSE(QFileInfo::exists(pupil + QStringLiteral("/QUARN.UFG")));
}
