// Leaving the lesson: the question, the answers file, and ending the program
// only once the pupil's answers are safe or the pupil chose to go without them.

#include "lesson_controls.h"
#include "lesson_fixture.h"
#include "platform/cp1251.h"
#include "platform/program.h"
#include "pupil_files/pupil_files.h"
#include "support/blocked_file.h"
#include "support/case_name.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using lesson_window::Urok;

namespace {

QByteArray fileBytes(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct LeavingFixture : LessonFixture {
    explicit LeavingFixture(const QString &extra = QString())
    {
        writeConfig(allOnProfile(extra));
        open().show();
    }
    tasks_window::Urok_n &tasks() { return *window->tasksWindow(); }
    // Types an answer for task n (from 1) in the tasks window and returns to the lesson.
    void answer(int n, const QString &text)
    {
        window->mnu_Wyprosi_Click();
        if (taskList(tasks(), 1)->currentRow() != n - 1) {
            boxes->queueAnswer(QMessageBox::Yes);
            taskList(tasks(), 1)->choose(n - 1);
        }
        taskBox(tasks(), 0)->setPlainText(text);
        tasks().mnu_IzhodN_Click();
    }
    void leave(std::initializer_list<QMessageBox::StandardButton> answers)
    {
        for (const auto a : answers)
            boxes->queueAnswer(a);
        platform::ScopedProgramEnd counting([this] { ++ended; });
        controlsOf(*window).Izhod->trigger();
    }
    int ended = 0;
};

const QString kPlainName = QStringLiteral("QUARN_OTGOVORI.TXT");

class UnwritableAnswersFile : public ::testing::TestWithParam<WriteFailureCase> {};

}  // namespace

TEST(Leaving, YesWritesEveryAnswerInTaskOrderThenEnds)
{
    LeavingFixture f;
    f.answer(7, QStringLiteral("седем\nи осем"));
    f.answer(2, QStringLiteral("1"));  // the first option chosen: an answer however short
    f.answer(3, QStringLiteral("123456"));
    f.window->mnu_Wyprosi_Click();
    taskBox(f.tasks(), 0)->setPlainText(QStringLiteral("още не е запазено"));  // typed, not yet stored
    f.leave({QMessageBox::Yes});
    EXPECT_EQ(f.ended, 1);
    EXPECT_EQ(f.boxes->shown().back().text, QStringLiteral("Желаете ли изход от урока?"));
    EXPECT_EQ(fileBytes(kPlainName), platform::toCp1251(QStringLiteral("Има въведен текст по следните задачи:\r\n"
                                                                       "Задача  2\r\n"
                                                                       "1\r\n"
                                                                       "Задача  3\r\n"
                                                                       "още не е запазено\r\n"
                                                                       "Задача  7\r\n"
                                                                       "седем\r\nи осем\r\n")));
}

TEST(Leaving, NoOrTheCloseBoxAnsweredNoWritesNothingAndEndsNothing)
{
    LeavingFixture f;
    QFile::remove(kPlainName);
    f.leave({QMessageBox::No});
    f.boxes->queueAnswer(QMessageBox::No);
    QCloseEvent close;
    {
        platform::ScopedProgramEnd counting([&f] { ++f.ended; });
        QApplication::sendEvent(f.window.get(), &close);
    }
    EXPECT_FALSE(close.isAccepted());
    EXPECT_EQ(f.ended, 0);
    EXPECT_EQ(f.boxes->shown().size(), 2u);
    EXPECT_FALSE(QFile::exists(kPlainName));
    EXPECT_TRUE(f.window->lessonClockRunning());

    f.boxes->queueAnswer(QMessageBox::Yes);  // the close box answered Yes leaves as "Изход" does
    QCloseEvent again;
    platform::ScopedProgramEnd counting([&f] { ++f.ended; });
    QApplication::sendEvent(f.window.get(), &again);
    EXPECT_EQ(f.ended, 1);
    EXPECT_TRUE(QFile::exists(kPlainName));
}

TEST(Leaving, SwitchTwelveOffNeverWritesAndSwitchThirtyOnePicksTheOtherName)
{
    {
        LeavingFixture f(QStringLiteral("switch 12 = 0\n"));
        f.answer(1, QStringLiteral("дълъг отговор"));
        f.leave({QMessageBox::Yes});
        EXPECT_EQ(f.ended, 1);
        EXPECT_TRUE(QDir().entryList({QStringLiteral("*OTGOVORI*")}, QDir::Files).isEmpty());
    }
    {
        LeavingFixture f(QStringLiteral("switch 31 = 1\n"));
        f.leave({QMessageBox::Yes});
        EXPECT_EQ(fileBytes(QStringLiteral("QUARN_OTGOVORI_K.TXT")),
                  platform::toCp1251(QStringLiteral("Има въведен текст по следните задачи:\r\n")));
        EXPECT_FALSE(QFile::exists(kPlainName));
    }
}

TEST_P(UnwritableAnswersFile, KeepsTheLessonUntilThePupilChoosesToGo)
{
    LeavingFixture f;
    f.answer(4, QStringLiteral("четвърта задача"));
    {
        BlockedFile blocked(GetParam().how, kPlainName);  // only now, so no earlier write meets it
        f.leave({QMessageBox::Yes, QMessageBox::No});
        EXPECT_EQ(f.ended, 0);
        const toolkit::MessageBoxRequest &failure = f.boxes->shown().back();
        EXPECT_TRUE(failure.text.contains(QStringLiteral("„") + kPlainName + QStringLiteral("“")));
        if (GetParam().how == WriteFailure::FileSizeLimit) {
            EXPECT_THAT(failure.text.toStdString(), ::testing::HasSubstr(std::strerror(EFBIG)));
        }
        EXPECT_EQ(failure.defaultButton, QMessageBox::No);
        EXPECT_TRUE(blocked.leftAsItWas());
        EXPECT_EQ(f.lesson.AnswerList.at(4), QStringLiteral("четвърта задача"));

        blocked.unblock();  // the pupil makes room and tries again
        f.leave({QMessageBox::Yes});
        EXPECT_EQ(f.ended, 1);
        EXPECT_TRUE(fileBytes(kPlainName).contains(platform::toCp1251(QStringLiteral("четвърта задача"))));
    }
    const BlockedFile again(GetParam().how, kPlainName);
    f.leave({QMessageBox::Yes, QMessageBox::Yes});  // or leaves without the file, on purpose
    EXPECT_EQ(f.ended, 2);
}

INSTANTIATE_TEST_SUITE_P(Leaving, UnwritableAnswersFile, ::testing::ValuesIn(kWriteFailures), CaseName());

TEST(Leaving, EveryStoredAnswerRefreshesTheAnswersFile)
{
    LeavingFixture f;
    f.answer(5, QStringLiteral("пета задача"));
    EXPECT_TRUE(fileBytes(kPlainName).endsWith(platform::toCp1251(QStringLiteral("Задача  5\r\nпета задача\r\n"))));
}

TEST(Leaving, TheRightButtonOpensTheLessonInformationOnlyOnTheFreeArea)
{
    LeavingFixture f;
    Urok &w = *f.window;
    const auto rightClickAt = [](QWidget *target, QPoint at) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
    };
    const std::vector<std::pair<const char *, QWidget *>> controls{
        {"the plan heading", controlsOf(w).Label_U[0]},
        {"the plan list", controlsOf(w).List_Ur0->viewport()},
        {"the point ribbon's label", controlsOf(w).Label_U[2]},
        {"the picture", controlsOf(w).Picture_Ur0}};
    for (const auto &[name, control] : controls) {
        rightClickAt(control, QPoint(2, 2));
        EXPECT_FALSE(controlsOf(w).mnu_Sydyrv_plan->isVisible()) << name;
    }

    // A point of the window's own background, between its controls.
    QWidget *client = w.centralWidget();
    QPoint free(-1, -1);
    for (int y = 0; y < client->height() && free.x() < 0; y += 2) {
        for (int x = 0; x < client->width() && free.x() < 0; x += 2) {
            if (client->childAt(x, y) == nullptr)
                free = QPoint(x, y);
        }
    }
    ASSERT_GE(free.x(), 0);
    rightClickAt(client, free);
    EXPECT_TRUE(controlsOf(w).mnu_Sydyrv_plan->isVisible());
    controlsOf(w).mnu_Sydyrv_plan->hide();
}

// The lesson's preview enlarges with either button, as its hint invites the right one;
// the tasks window's with the left one only, as its hint says.
TEST(Leaving, ThePreviewsEnlargeWithTheButtonsTheirHintsName)
{
    LeavingFixture f;
    Urok &w = *f.window;
    f.lesson.Spi_GR[3].set(1, QStringLiteral("13"));
    controlsOf(w).List_Ur0->choose(0);
    QTest::mouseClick(controlsOf(w).Picture_Ur0, Qt::MiddleButton);
    EXPECT_EQ(w.fullSizeWindow(), nullptr);
    QTest::mouseClick(controlsOf(w).Picture_Ur0, Qt::RightButton);
    ASSERT_NE(w.fullSizeWindow(), nullptr);
    EXPECT_TRUE(w.fullSizeWindow()->isVisible());
    w.fullSizeWindow()->hide();
    QTest::mouseClick(controlsOf(w).Picture_Ur0, Qt::LeftButton);
    EXPECT_TRUE(w.fullSizeWindow()->isVisible());
    w.fullSizeWindow()->hide();

    // The first task, shown when the tasks window opens, with a picture of its own.
    f.lesson.Spi_GR[content::picture_index::Tasks].set(1, QStringLiteral("13"));
    w.mnu_Wyprosi_Click();
    tasks_window::Urok_n &t = f.tasks();
    toolkit::PictureBox *preview = findControl<toolkit::PictureBox>(t, QStringLiteral("Picture_Un(0)"));
    ASSERT_FALSE(preview->isBlank());
    preview->resize(10, 10);  // smaller than the picture, so a click would enlarge it
    QTest::mouseClick(preview, Qt::RightButton);
    EXPECT_FALSE(w.fullSizeWindow()->isVisible());
    QTest::mouseClick(preview, Qt::LeftButton);
    EXPECT_TRUE(w.fullSizeWindow()->isVisible());
}

namespace {

// A file an earlier pupil's run left in the folder, written at 09:05 on a known day.
QByteArray writeEarlierAnswers(const QByteArray &bytes)
{
    QFile file(kPlainName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    if (!file.flush() ||
        !file.setFileTime(QDateTime(QDate(2026, 12, 13), QTime(9, 5, 30)), QFileDevice::FileModificationTime))
        return {};
    return bytes;
}

QStringList answersFiles() { return QDir().entryList({QStringLiteral("QUARN_OTGOVORI*")}, QDir::Files, QDir::Name); }

const QString kKeptName = QStringLiteral("QUARN_OTGOVORI.2026-12-13_0905.TXT");

}  // namespace

TEST(AnswersFile, AnEarlierRunsFileStaysUntilThisRunHasAnAnswerThenIsKeptBesideIt)
{
    const QByteArray earlier =
        platform::toCp1251(QStringLiteral("Има въведен текст по следните задачи:\r\nЗадача  1\r\nпредишен ученик\r\n"));
    LeavingFixture f;
    ASSERT_EQ(writeEarlierAnswers(earlier), earlier);

    f.window->mnu_Wyprosi_Click();          // the first task is shown
    f.answer(2, QStringLiteral(" \n \n"));  // blanks and line ends hand in nothing
    EXPECT_EQ(fileBytes(kPlainName), earlier);
    EXPECT_EQ(answersFiles(), QStringList{kPlainName});

    f.answer(3, QStringLiteral("шест букви"));
    EXPECT_EQ(answersFiles(), (QStringList{kKeptName, kPlainName}));
    EXPECT_EQ(fileBytes(kKeptName), earlier);
    EXPECT_TRUE(fileBytes(kPlainName).endsWith(platform::toCp1251(QStringLiteral("Задача  3\r\nшест букви\r\n"))));

    // This run's own file follows the answers, with nothing more kept.
    f.answer(3, QString());
    EXPECT_EQ(fileBytes(kPlainName), platform::toCp1251(QStringLiteral("Има въведен текст по следните задачи:\r\n")));
    f.answer(4, QStringLiteral("четвърта задача"));
    f.leave({QMessageBox::Yes});
    EXPECT_EQ(f.ended, 1);
    EXPECT_EQ(answersFiles(), (QStringList{kKeptName, kPlainName}));
    EXPECT_EQ(fileBytes(kKeptName), earlier);
    EXPECT_TRUE(fileBytes(kPlainName).endsWith(platform::toCp1251(QStringLiteral("четвърта задача\r\n"))));
}

// Opening the lesson and leaving at once is no hand-in: the earlier run's file stays
// where and as it is, whatever it holds, and nothing is kept aside.
TEST(AnswersFile, LeavingWithNothingToHandInLeavesAnEarlierRunsFileAsItIs)
{
    const QByteArray heading = platform::toCp1251(QStringLiteral("Има въведен текст по следните задачи:\r\n"));
    for (const bool earlierHeldAnswers : {true, false}) {
        SCOPED_TRACE(earlierHeldAnswers ? "an earlier file with answers" : "an earlier file with the heading alone");
        const QByteArray earlier =
            earlierHeldAnswers ? heading + platform::toCp1251(QStringLiteral("Задача  2\r\nотговор\r\n")) : heading;
        LeavingFixture f;
        ASSERT_EQ(writeEarlierAnswers(earlier), earlier);
        const QDateTime written = QFileInfo(kPlainName).lastModified();
        f.window->mnu_Wyprosi_Click();  // looking at the tasks is not answering them
        f.tasks().mnu_IzhodN_Click();
        f.leave({QMessageBox::Yes});
        EXPECT_EQ(f.ended, 1);
        EXPECT_EQ(fileBytes(kPlainName), earlier);
        EXPECT_EQ(QFileInfo(kPlainName).lastModified(), written);
        EXPECT_EQ(answersFiles(), QStringList{kPlainName});
    }
}

// A classmate's trap: the answers file is a link to the pupil's own private file.
TEST(AnswersFile, ALinkInItsPlaceIsNeitherReadNorWrittenAndLeavingSaysWhy)
{
    LeavingFixture f;
    const QString secret = f.folder.path(QStringLiteral("private.txt"));
    f.folder.write(QStringLiteral("private.txt"), "private notes\n");
    ASSERT_EQ(::chmod(QFile::encodeName(secret).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(secret, kPlainName));

    f.answer(3, QStringLiteral("отговор"));
    f.leave({QMessageBox::Yes, QMessageBox::No});
    EXPECT_EQ(f.ended, 0);
    EXPECT_TRUE(f.boxes->shown().back().text.contains(QStringLiteral("връзка")))
        << f.boxes->shown().back().text.toStdString();
    EXPECT_EQ(fileBytes(secret), QByteArray("private notes\n"));
    EXPECT_TRUE(QFileInfo(kPlainName).isSymLink());
    EXPECT_EQ(answersFiles(), QStringList{kPlainName}) << "nothing copied aside";
}
