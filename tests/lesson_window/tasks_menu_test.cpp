// Handing the screen between the lesson window and the tasks window, and the
// plan list that only the pupil chooses from.

#include "lesson_controls.h"
#include "lesson_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

using lesson_window::Urok;

namespace {

// Sends a synthetic focus-in with the chosen reason straight to the widget, without moving the
// real focus. This lets a test tell Tab focus from window activation.
void focusIn(QWidget *widget, Qt::FocusReason reason)
{
    QFocusEvent event(QEvent::FocusIn, reason);
    QApplication::sendEvent(widget, &event);
}

// Writes the all-on profile plus any extra lines, then opens and shows the lesson window.
Urok &openShown(LessonFixture &f, const QString &extra = QString())
{
    f.writeConfig(LessonFixture::allOnProfile(extra));
    Urok &urok = f.open();
    urok.show();
    return urok;
}

}  // namespace

TEST(TasksMenu, OpeningHandsTheScreenAndTheClockToTheTasksWindow)
{
    LessonFixture f;
    Urok &urok = openShown(f);
    tasks_window::Urok_n &tasks = *urok.tasksWindow();
    ASSERT_TRUE(controlsOf(urok).mnu_Wyprosi->isEnabled());
    // Opening hands everything over: the lesson clock and `Timer1` stop, and the windows swap.
    // `Timer_n` starts on the first task, which is row 0 in the list and task 1 in the session.
    // The task marker keeps the "0" that start-up left.
    controlsOf(urok).mnu_Wyprosi->trigger();
    EXPECT_FALSE(urok.lessonClockRunning());
    EXPECT_FALSE(controlsOf(urok).Timer1->isActive());
    EXPECT_FALSE(urok.isVisible());
    EXPECT_TRUE(tasks.isVisible());
    EXPECT_TRUE(findControl<QTimer>(tasks, QStringLiteral("Timer_n"))->isActive());
    EXPECT_EQ(taskList(tasks, 1)->currentRow(), 0);
    EXPECT_EQ(tasks.session().currentTask(), 1);
    EXPECT_EQ(f.lesson.StateList.at(content::state::TaskMarker), QStringLiteral("0"));
    EXPECT_TRUE(taskBox(tasks, 2)->toPlainText().contains(asShown(f.lesson.Uslowie_L[1].at(2))));

    // Back to the lesson, by the menu and by the frame's close box alike.
    for (const bool closeBox : {false, true}) {
        if (closeBox) {
            controlsOf(urok).mnu_Wyprosi->trigger();
            QCloseEvent close;
            QApplication::sendEvent(&tasks, &close);
            EXPECT_FALSE(close.isAccepted());
        } else {
            findControl<QAction>(tasks, QStringLiteral("mnu_IzhodN"))->trigger();
        }
        EXPECT_FALSE(tasks.isVisible()) << "close box " << closeBox;
        EXPECT_TRUE(urok.isVisible());
        EXPECT_TRUE(urok.lessonClockRunning());
        EXPECT_FALSE(findControl<QTimer>(tasks, QStringLiteral("Timer_n"))->isActive());
    }
}

TEST(TasksMenu, OpeningAgainKeepsTheChosenTaskAndLeavesTheMarkerAlone)
{
    LessonFixture f;
    Urok &urok = openShown(f);
    tasks_window::Urok_n &tasks = *urok.tasksWindow();
    urok.mnu_Wyprosi_Click();
    // Queued so that the scripted box answers Yes to any question asked while the task is changed
    // or the window is left.
    f.boxes->queueAnswer(QMessageBox::Yes);
    taskList(tasks, 1)->choose(2);
    tasks.mnu_IzhodN_Click();
    // The marker is changed while the pupil is back in the lesson. Reopening must keep both this
    // marker and row 2.
    f.lesson.StateList.set(content::state::TaskMarker, QStringLiteral("marker"));
    urok.mnu_Wyprosi_Click();
    EXPECT_EQ(taskList(tasks, 1)->currentRow(), 2);
    EXPECT_EQ(f.lesson.StateList.at(content::state::TaskMarker), QStringLiteral("marker"));
}

TEST(TasksMenu, WithNoTasksOfferedNothingIsChosen)
{
    LessonFixture f;
    // With `offered = 0` the task list is empty. The window still opens, but no row is chosen and
    // the clock tick writes nothing into box 3.
    Urok &urok = openShown(f, QStringLiteral("offered = 0\n"));
    tasks_window::Urok_n &tasks = *urok.tasksWindow();
    ASSERT_EQ(taskList(tasks, 1)->count(), 0);
    urok.mnu_Wyprosi_Click();
    EXPECT_TRUE(tasks.isVisible());
    EXPECT_EQ(taskList(tasks, 1)->currentRow(), -1);
    EXPECT_EQ(f.lesson.StateList.at(content::state::TaskMarker), QStringLiteral("0"));  // as the start-up left it
    tasks.Timer_n_Timer();  // a tick with no task does nothing
    EXPECT_TRUE(taskBox(tasks, 3)->toPlainText().isEmpty());
}

TEST(PlanList, FocusActivationAndAReturnChooseNoPoint)
{
    LessonFixture f;
    // Turning switch 17 off would lock the plan list after a choice. The list stays enabled here,
    // which shows that neither focus-in reason, nor coming back from the tasks window, chose a
    // point.
    Urok &urok = openShown(f, QStringLiteral("switch 17 = 0\n"));
    const QString before = controlsOf(urok).Text_U[1]->toPlainText();
    focusIn(controlsOf(urok).List_Ur0, Qt::TabFocusReason);
    focusIn(controlsOf(urok).List_Ur0, Qt::ActiveWindowFocusReason);
    urok.mnu_Wyprosi_Click();
    urok.tasksWindow()->mnu_IzhodN_Click();
    focusIn(controlsOf(urok).List_Ur0, Qt::ActiveWindowFocusReason);
    EXPECT_EQ(controlsOf(urok).List_Ur0->currentRow(), -1);
    EXPECT_EQ(urok.clock().pointSeconds(0), 0);
    EXPECT_EQ(controlsOf(urok).Text_U[1]->toPlainText(), before);
    EXPECT_TRUE(controlsOf(urok).List_Ur0->isEnabled());  // switch 17 off would have locked it after a choice
    EXPECT_TRUE(controlsOf(urok).mnu_Wyprosi->isEnabled());
}
