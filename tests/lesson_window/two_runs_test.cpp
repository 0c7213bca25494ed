// The same account's lesson started twice in one folder (two computers of a room on
// one share, or twice on one computer): the second run leaves or goes on read-only,
// and nothing the first run writes is lost.

#include "lesson_controls.h"
#include "lesson_fixture.h"
#include "lesson_window/lesson_program.h"
#include "platform/cp1251.h"
#include "platform/program.h"

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QSysInfo>
#include <gtest/gtest.h>
#include <memory>

using lesson_window::LessonProgram;

namespace {

const QString kAnswers = QStringLiteral("QUARN_OTGOVORI.TXT");

// Returns the text "<missing>" when the file cannot be opened, so an absent file never compares
// equal to an expected empty file.
QByteArray fileBytes(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Writes the all-on profile as the configuration both lesson programs read when they start;
// ASSERT_TRUE only leaves this helper, so a failed parse is reported while the test itself goes
// on.
void writeConfig(const TempFolder &folder)
{
    const auto parsed = lesson_profile::parseProfile(LessonFixture::allOnProfile());
    ASSERT_TRUE(parsed.records.has_value());
    folder.write(QStringLiteral("QUARN.UFG"), lesson_profile::toFileBytes(*parsed.records));
}

// Types an answer for task n in the run's tasks window and returns to the lesson.
void answer(lesson_window::Urok &window, toolkit::ScopedScriptedMessageBoxes &boxes, int n, const QString &text)
{
    window.mnu_Wyprosi_Click();
    tasks_window::Urok_n &tasks = *window.tasksWindow();
    // Tasks are numbered from 1 and rows from 0, so task 2 is row 1. Moving to another task asks a
    // question first, so a Yes is queued before the choice; on the row already current no question
    // comes and nothing is queued, which keeps the scripted answers in step.
    if (taskList(tasks, 1)->currentRow() != n - 1) {
        boxes->queueAnswer(QMessageBox::Yes);
        taskList(tasks, 1)->choose(n - 1);
    }
    // Box 0 of the tasks window takes the answer text, and the window's exit returns to the lesson
    // window.
    taskBox(tasks, 0)->setPlainText(text);
    tasks.mnu_IzhodN_Click();
}

// "Изход", answered Yes; true when the program would end.
bool leave(lesson_window::Urok &window, toolkit::ScopedScriptedMessageBoxes &boxes)
{
    // The program end is replaced by a counter, so leaving ends nothing; the result is true only
    // when exactly one end was asked for.
    int ended = 0;
    boxes->queueAnswer(QMessageBox::Yes);
    platform::ScopedProgramEnd counting([&ended] { ++ended; });
    controlsOf(window).Izhod->trigger();
    return ended == 1;
}

}  // namespace

// The answers file both runs share in one folder; its bytes are compared after each step to see
// whose text reached it.
TEST(TwoRuns, TheSecondGoesOnReadOnlyAndTheFirstsAnswersFileIsWhatItAloneWrites)
{
    TempFolder folder;
    writeConfig(folder);
    toolkit::ScopedScriptedMessageBoxes boxes;
    auto first = std::make_unique<LessonProgram>();
    ASSERT_TRUE(first->started());
    ASSERT_TRUE(first->lock().isTaken());
    EXPECT_TRUE(boxes->shown().empty());

    // The question about the held lock is answered with Yes, the button titled for read-only.
    boxes->queueAnswer(QMessageBox::Yes);  // "Само за четене"
    auto second = std::make_unique<LessonProgram>();
    ASSERT_TRUE(second->started());
    ASSERT_EQ(boxes->shown().size(), 1u);
    const toolkit::MessageBoxRequest &asked = boxes->shown()[0];
    // Both runs are on this computer, so the holder the question names in quotes is this host's
    // own name.
    EXPECT_TRUE(asked.text.contains(QStringLiteral("„") + QSysInfo::machineHostName() + QStringLiteral("“")))
        << asked.text.toStdString();
    // " ч. на " shows that the text also says when the lock was taken.
    EXPECT_TRUE(asked.text.contains(QStringLiteral(" ч. на "))) << "since when: " << asked.text.toStdString();
    EXPECT_EQ(asked.buttonTexts.value(QMessageBox::Yes), QStringLiteral("Само за четене"));
    EXPECT_EQ(asked.buttonTexts.value(QMessageBox::No), QStringLiteral("Изход"));
    // No, titled "Изход", is the default, so pressing Enter leaves instead of going on.
    EXPECT_EQ(asked.defaultButton, QMessageBox::No);
    EXPECT_TRUE(second->window().readOnly());
    EXPECT_TRUE(second->window().windowTitle().contains(QStringLiteral("само за четене")));
    EXPECT_FALSE(first->window().readOnly());

    // Both work, interleaved; only the first run's answers reach the file.
    answer(first->window(), boxes, 2, QStringLiteral("първи"));
    // The read-only run answers task 2 as well and adds task 5; the expected file holds neither,
    // only the first run's tasks 2 and 3, in Windows-1251 with CRLF breaks.
    answer(second->window(), boxes, 2, QStringLiteral("втори"));
    answer(second->window(), boxes, 5, QStringLiteral("само във втория"));
    answer(first->window(), boxes, 3, QStringLiteral("1"));
    const QByteArray expected = platform::toCp1251(
        QStringLiteral("Има въведен текст по следните задачи:\r\nЗадача  2\r\nпърви\r\nЗадача  3\r\n1\r\n"));
    EXPECT_EQ(fileBytes(kAnswers), expected);
    // Leaving and destroying the read-only run must neither rewrite the answers nor remove the
    // first run's lock.
    EXPECT_TRUE(leave(second->window(), boxes));
    second.reset();
    EXPECT_EQ(fileBytes(kAnswers), expected);
    EXPECT_TRUE(QFile::exists(QStringLiteral("QUARN.LCK"))) << "the read-only run lets go of no lock it never had";

    EXPECT_TRUE(leave(first->window(), boxes));
    EXPECT_EQ(fileBytes(kAnswers), expected);
    first.reset();
    // The lock goes only once the first run is destroyed.
    EXPECT_FALSE(QFile::exists(QStringLiteral("QUARN.LCK")));
    // Hidden files are listed too, so a stray lock or temporary file could not pass unseen: only
    // the configuration and the answers are left.
    const QStringList left = QDir().entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, (QStringList{QStringLiteral("QUARN.UFG"), kAnswers}));
}

TEST(TwoRuns, LeavingAtTheQuestionOpensNoWindowAndLeavesTheFirstRunsLock)
{
    TempFolder folder;
    writeConfig(folder);
    toolkit::ScopedScriptedMessageBoxes boxes;
    LessonProgram first;
    // The first run's lock bytes, kept to show that a second run answering No neither rewrites nor
    // removes the lock.
    const QByteArray lock = fileBytes(QStringLiteral("QUARN.LCK"));
    boxes->queueAnswer(QMessageBox::No);  // "Изход"
    LessonProgram second;
    // started() is false, no window opens, and the single box shown is the lock question.
    EXPECT_FALSE(second.started());
    EXPECT_EQ(boxes->shown().size(), 1u);
    EXPECT_EQ(fileBytes(QStringLiteral("QUARN.LCK")), lock);
}
