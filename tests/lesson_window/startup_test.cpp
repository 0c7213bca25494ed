/*
 * Checks what opening the lesson leaves on the screen before the pupil does anything. Each test
 * builds its own fixture, sometimes writes a configuration profile, and opens the lesson window.
 * It then reads the state of both windows: which menu items and lists are enabled, the captions,
 * the plan and its clock, and the task session. Start-up has a fixed order: the lesson window
 * opens with the task session already filled, and the tasks window and the hidden transfer box are
 * built only after the first frame is shown. The other tests, which ask for the tasks window
 * straight after `open()`, depend on that window being available without a frame on the screen.
 */
#include "content/bulgarian_order.h"
#include "content/numbers.h"
#include "lesson_controls.h"
#include "lesson_fixture.h"
#include "toolkit/menus.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using lesson_window::Urok;

namespace {

// Returns the item texts in row order, so a whole list can be checked in one comparison.
QStringList itemsOf(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

const QString kShippedCaption =
    QStringLiteral("Програмиран урок - урочно съдържание. Булеви функции. Базис  Версия  .96 от 2009/10/28");

}  // namespace

// Start-up shows the lesson window alone; the tasks window is built once the first
// frame is on the screen, and then shows what start-up gave the task session.
TEST(LessonStartup, TheTasksWindowIsBuiltAfterTheFirstFrame)
{
    // Before `show()`, nothing in the tasks window is built yet. The task session is already
    // filled, though, so its 15 labels exist without any widgets.
    LessonFixture f;
    f.writeConfig(LessonFixture::allOnProfile());
    Urok &urok = f.open();
    EXPECT_FALSE(urok.tasksWindowBuilt());
    EXPECT_EQ(urok.findChild<QPlainTextEdit *>(QStringLiteral("Text_U(2)")), nullptr);
    EXPECT_EQ(urok.taskSession().taskLabels().size(), 15);

    urok.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&urok));
    // Waiting for events lets the loop fall idle, which is when the window is built.
    for (int i = 0; i < 5 && !urok.tasksWindowBuilt(); ++i) {
        // A zero-delay timer guarantees an event to wake up for, so `WaitForMoreEvents` returns.
        // The loop gives up after five passes, and the `ASSERT` that follows reports the failure.
        QTimer::singleShot(0, [] {});  // never blocks for long: there is always an event to come
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    ASSERT_TRUE(urok.tasksWindowBuilt());
    // The lesson's hidden transfer box is built in the same step.
    const auto *transfer = urok.findChild<QPlainTextEdit *>(QStringLiteral("Text_U(2)"));
    ASSERT_NE(transfer, nullptr);
    EXPECT_EQ(transfer, urok.transferBox());
    EXPECT_TRUE(transfer->isHidden());
    EXPECT_TRUE(transfer->isReadOnly());
    EXPECT_EQ(transfer->accessibleName(), QStringLiteral("Пренос на текст"));
    tasks_window::Urok_n &tasks = *urok.tasksWindow();
    // Building the tasks window does not show it. It stays hidden until the pupil opens it from
    // the menu.
    EXPECT_FALSE(tasks.isVisible());
    EXPECT_EQ(taskList(tasks, 1)->count(), 15);
    EXPECT_TRUE(taskList(tasks, 1)->isEnabled());
    EXPECT_EQ(toolkit::caption(findControl<QAction>(tasks, QStringLiteral("mnu_All_zadachi"))),
              QStringLiteral("+ 18 задачи"));
}

TEST(LessonStartup, WithoutAConfigurationFileEveryGateIsClosed)
{
    LessonFixture f;
    Urok &urok = f.open();
    tasks_window::Urok_n &tasks = *urok.tasksWindow();

    // With no configuration file, exactly one message box is shown, and its text starts with the
    // number 1 and a CRLF. Start-up still finishes, with the shipped caption.
    ASSERT_EQ(f.boxes->shown().size(), 1u);
    EXPECT_TRUE(f.boxes->shown()[0].text.startsWith(QStringLiteral("1\r\nЛипсва")));
    EXPECT_EQ(urok.windowTitle(), kShippedCaption);

    EXPECT_EQ(taskList(tasks, 1)->count(), 0);
    EXPECT_FALSE(taskList(tasks, 1)->isEnabled());
    EXPECT_TRUE(findControl<QLabel>(tasks, QStringLiteral("Chasownik_Label(0)"))->isHidden());
    EXPECT_FALSE(taskList(tasks, 0)->isEnabled());
    EXPECT_EQ(taskBox(tasks, 1)->toPlainText(), QStringLiteral("Достъпът до речника е забранен!"));
    EXPECT_FALSE(controlsOf(urok).List_Ur0->isEnabled());
    EXPECT_EQ(controlsOf(urok).Text_U[1]->toPlainText(), QStringLiteral("Достъпът до учебния материал е забранен!"));
    for (QAction *disabled :
         {controlsOf(urok).mnu_Fokus, findControl<QAction>(tasks, QStringLiteral("mnu_Pylen_Ekran")),
          controlsOf(urok).mnu_Cwqt, controlsOf(urok).mnu_Wyprosi,
          findControl<QAction>(tasks, QStringLiteral("mnu_ZapReshen(2)")),
          findControl<QAction>(tasks, QStringLiteral("mnu_All_zadachi"))})
        EXPECT_FALSE(disabled->isEnabled()) << disabled->objectName().toStdString();
    EXPECT_TRUE(controlsOf(urok).Izhod->isEnabled());
    EXPECT_FALSE(findControl<QAction>(tasks, QStringLiteral("mnu_ZapReshen(1)"))->isVisible());
    EXPECT_EQ(toolkit::caption(findControl<QAction>(tasks, QStringLiteral("mnu_All_zadachi"))),
              QStringLiteral("Допълнително"));
    // Without a configuration, item 2 is the only one of the nine information items left enabled.
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(controlsOf(urok).Sydyrv_pla[k]->isEnabled(), k == 2) << k;
    EXPECT_TRUE(controlsOf(urok).Shape_Lenta[0]->isHidden());
    EXPECT_TRUE(controlsOf(urok).Shape_Lenta[1]->isHidden());
    EXPECT_FALSE(tasks.chooser()->levelList()->isEnabled());
    EXPECT_FALSE(tasks.chooser()->typeList()->isEnabled());

    // The topic, the plan and the opening picture are there all the same.
    EXPECT_EQ(controlsOf(urok).Text_U[0]->toPlainText(), QStringLiteral("Булеви функции. Базис"));
    // The topic and all three plan points are loaded even though reading is locked.
    EXPECT_EQ(controlsOf(urok).List_Ur0->count(), 3);
    EXPECT_EQ(controlsOf(urok).List_Ur0->item(0)->text(), QStringLiteral("  1. Булеви функции на 2 променливи"));
    // No picture number of 1 or more, and no picture source, means that no opening picture is on
    // display.
    EXPECT_LT(urok.shownPictureNumber(), 1);
    EXPECT_FALSE(urok.shownPictureSource().has_value());
}

TEST(LessonStartup, WithEveryFeatureOnEveryGateIsOpen)
{
    LessonFixture f;
    f.writeConfig(LessonFixture::allOnProfile());
    Urok &urok = f.open();
    tasks_window::Urok_n &tasks = *urok.tasksWindow();

    // The all-on profile reads without error, so no message box is shown.
    EXPECT_TRUE(f.boxes->shown().empty());
    EXPECT_EQ(urok.windowTitle(),
              QStringLiteral("Програмиран урок - урочно съдържание. Булеви функции. Базис  Версия  .96 от  20091028"));
    EXPECT_EQ(taskList(tasks, 1)->count(), 15);
    EXPECT_TRUE(taskList(tasks, 1)->isEnabled());
    EXPECT_EQ(toolkit::caption(findControl<QAction>(tasks, QStringLiteral("mnu_All_zadachi"))),
              QStringLiteral("+ 18 задачи"));
    EXPECT_TRUE(findControl<QAction>(tasks, QStringLiteral("mnu_All_zadachi"))->isEnabled());
    EXPECT_TRUE(findControl<QAction>(tasks, QStringLiteral("mnu_ZapReshen(1)"))->isVisible());
    EXPECT_TRUE(findControl<QAction>(tasks, QStringLiteral("mnu_ZapReshen(1)"))->isEnabled());
    for (QAction *enabled : {controlsOf(urok).mnu_Fokus, findControl<QAction>(tasks, QStringLiteral("mnu_Pylen_Ekran")),
                             controlsOf(urok).mnu_Cwqt, controlsOf(urok).mnu_Wyprosi,
                             findControl<QAction>(tasks, QStringLiteral("mnu_ZapReshen(2)"))})
        EXPECT_TRUE(enabled->isEnabled()) << enabled->objectName().toStdString();
    for (int k = 1; k <= 9; ++k)
        EXPECT_TRUE(controlsOf(urok).Sydyrv_pla[k]->isEnabled()) << k;
    EXPECT_TRUE(controlsOf(urok).List_Ur0->isEnabled());
    EXPECT_FALSE(findControl<QLabel>(tasks, QStringLiteral("Chasownik_Label(0)"))->isHidden());
    EXPECT_TRUE(tasks.chooser()->levelList()->isEnabled());

    // Switch 4 on with StateList 1 at "0": the first term of the sorted list is chosen.
    ASSERT_EQ(taskList(tasks, 0)->currentRow(), 0);
    const QString first = taskList(tasks, 0)->item(0)->text();
    const int k = static_cast<int>(f.lesson.glos_All.entries().indexOf(first));
    EXPECT_EQ(taskBox(tasks, 1)->toPlainText(), asShown(f.lesson.Glos.at(k)));
    const int picture = f.lesson.Spi_GR[0].at(k).toInt();
    EXPECT_EQ(findControl<toolkit::PictureBox>(tasks, QStringLiteral("Picture_Un(0)"))->pictureKey(),
              picture > 0 ? content::PictureStore::keyOf(content::PictureSource::Illustrations, picture) : 0);
    EXPECT_EQ(tasks.session().currentTerm(), k);
}

TEST(LessonStartup, StartupStepsLeaveTheLessonReadyToRead)
{
    LessonFixture f;
    f.writeConfig(LessonFixture::allOnProfile());
    Urok &urok = f.open();
    // Point 0 gets no reading time; its done count is 3.
    EXPECT_EQ(urok.clock().pointCount(), 3);
    EXPECT_EQ(urok.clock().pointSeconds(0), 0);
    EXPECT_EQ(urok.clock().pointDone(0), 3);
    // Reading time: two seconds plus one hundredth of a second per character, rounded.
    const double expected = f.lesson.Podtochki.at(1).size() / 100.0 + 2;
    EXPECT_EQ(urok.clock().pointSeconds(1), content::ToWhole(expected));
    EXPECT_TRUE(urok.lessonClockRunning());
    // The lesson clock counts as running while the 100 ms timer stays stopped, because no point
    // has been counted yet.
    EXPECT_FALSE(controlsOf(urok).Timer1->isActive());  // no point counts yet, so the timer sleeps
    EXPECT_EQ(controlsOf(urok).Timer1->interval(), 100);
    EXPECT_FALSE(urok.tasksWindow()->isVisible());
    EXPECT_EQ(f.lesson.StateList.at(content::state::TaskMarker), QStringLiteral("0"));
    EXPECT_EQ(f.lesson.PlanOrderList.count(), 4);
    // The chosen term's picture waits in the hidden tasks window: nothing is decoded yet.
    EXPECT_EQ(f.lesson.pictures.decodedCount(), 0);
}

TEST(LessonStartup, DictionaryIsInBulgarianAlphabeticalOrder)
{
    LessonFixture f;
    f.writeConfig(LessonFixture::allOnProfile());
    // The dictionary holds 18 terms. Each adjacent pair must already be in `bulgarianLess` order;
    // one failure names the earlier term of the pair.
    const QStringList items = itemsOf(taskList((*f.open().tasksWindow()), 0));
    ASSERT_EQ(items.size(), 18);
    for (int i = 1; i < items.size(); ++i)
        EXPECT_TRUE(content::bulgarianLess(items[i - 1], items[i])) << items[i - 1].toStdString();
}

TEST(LessonStartup, SwitchEdgeCases)
{
    struct Case {
        const char *extra;
        std::vector<int> disabledItems;
    };
    // Each `extra` line is added to the all-on profile. `disabledItems` lists the information
    // items that must end up disabled, and all other items in 1 to 9 must stay enabled. Switches
    // 19 and 21 both disable item 5, and turning both off gives the union {3, 5, 7}.
    const Case cases[] = {
        {"switch 19 = 0\n", {3, 5}},
        {"switch 21 = 0\n", {5, 7}},
        {"switch 19 = 0\nswitch 21 = 0\n", {3, 5, 7}},
        {"switch 23 = 0\nswitch 9 = 0\n", {1, 7, 9}},
    };
    // A fresh fixture for each case keeps one case's switches out of the next.
    for (const Case &c : cases) {
        LessonFixture f;
        f.writeConfig(LessonFixture::allOnProfile(QString::fromUtf8(c.extra)));
        Urok &urok = f.open();
        for (int k = 1; k <= 9; ++k) {
            const bool disabled = std::find(c.disabledItems.begin(), c.disabledItems.end(), k) != c.disabledItems.end();
            EXPECT_EQ(controlsOf(urok).Sydyrv_pla[k]->isEnabled(), !disabled) << c.extra << " item " << k;
        }
    }
}

TEST(LessonStartup, AnEmptyInformationTextDisablesItsItem)
{
    LessonFixture f;
    f.writeConfig(LessonFixture::allOnProfile());
    // Set before `open()`, because start-up decides from the texts whether an item is enabled. An
    // empty text disables item 2 even with every feature on.
    f.lesson.Dopyln_M.set(2, QString());
    EXPECT_FALSE(controlsOf(f.open()).Sydyrv_pla[2]->isEnabled());
}

TEST(LessonStartup, VersionInTheCaption)
{
    // The version counts hundredths, and the caption drops trailing zeros and the leading zero. So
    // 105 gives "1.05", 200 gives "2", and -50 gives "-.5", where the minus sign takes the place
    // of the leading space.
    for (const auto &[version, text] :
         {std::pair{105, " 1.05"}, std::pair{200, " 2"}, std::pair{100, " 1"}, std::pair{-50, "-.5"}}) {
        LessonFixture f;
        f.writeConfig(LessonFixture::allOnProfile(QStringLiteral("version = %1\n").arg(version)));
        EXPECT_TRUE(f.open().windowTitle().endsWith(QStringLiteral("  Версия ") + QString::fromUtf8(text) +
                                                    QStringLiteral(" от  20091028")))
            << version;
    }
}

TEST(LessonStartup, ShortPlanEntriesAreSkipped)
{
    LessonFixture f;
    // An entry of only a prefix and spaces is dropped from the list. The clock still has 3 points,
    // and list row 1 shows entry 3 with its first four characters removed.
    f.lesson.Plan_Urok.set(2, QStringLiteral("002   "));
    Urok &urok = f.open();
    EXPECT_EQ(urok.clock().pointCount(), 3);
    ASSERT_EQ(controlsOf(urok).List_Ur0->count(), 2);
    EXPECT_EQ(controlsOf(urok).List_Ur0->item(1)->text(), f.lesson.Plan_Urok.at(3).mid(4));
}

TEST(LessonStartup, ConfigurationErrorsAreReportedAndStartupGoesOn)
{
    LessonFixture f;
    // A configuration of 599 zero bytes is reported with a message numbered 3. The shipped caption
    // stays, so nothing from that file is applied.
    f.folder.write(QStringLiteral("QUARN.UFG"), QByteArray(599, '\0'));
    Urok &urok = f.open();
    ASSERT_EQ(f.boxes->shown().size(), 1u);
    EXPECT_TRUE(f.boxes->shown()[0].text.startsWith(QStringLiteral("3\r\n")));
    EXPECT_EQ(urok.windowTitle(), kShippedCaption);
}

TEST(LessonStartup, MenuBarAndControlsAreNamedForPeopleAndTests)
{
    LessonFixture f;
    Urok &urok = f.open();
    QStringList menus;
    // Captions are read through `toolkit::caption`, because the action text itself carries the '&'
    // that marks the keyboard mnemonic.
    for (QAction *action : urok.menuBar()->actions())
        menus << toolkit::caption(action);
    EXPECT_EQ(menus, (QStringList{QStringLiteral("Изход"), QStringLiteral("Фокус"), QStringLiteral("Цвят/шрифт"),
                                  QStringLiteral("Задачи/Речник"), QStringLiteral("Информация за урока"),
                                  QStringLiteral("Автори")}));
    EXPECT_EQ(toolkit::caption(controlsOf(urok).Sydyrv_pla[2]),
              QStringLiteral("Използвана литература & Internet site"));
    EXPECT_EQ(toolkit::caption(controlsOf(urok).awtori[3]), QStringLiteral("За програмата"));
    for (QAction *action : urok.menuBar()->actions())
        EXPECT_TRUE(action->text().contains(QLatin1Char('&'))) << "no keyboard mnemonic";
    EXPECT_EQ(controlsOf(urok).List_Ur0->toolTip(), QStringLiteral("План на урока - точка/подточка "));
    EXPECT_EQ(controlsOf(urok).List_Ur0->accessibleDescription(), controlsOf(urok).List_Ur0->toolTip());
    EXPECT_EQ(
        controlsOf(urok).Text_U[1]->toolTip(),
        QStringLiteral(" Имате ограничено време да запишете темата и плана на урока! Използвайте бутон \"Фокус\""));
    // The object names follow the "name(index)" form, so `findChild` reaches the same widget that
    // the control table holds.
    EXPECT_EQ(urok.findChild<QPlainTextEdit *>(QStringLiteral("Text_U(1)")), controlsOf(urok).Text_U[1]);
    // Every control the window manages must have an object name, so tests and accessibility tools
    // can find it.
    for (QWidget *control : urok.managedControls())
        EXPECT_FALSE(control->objectName().isEmpty());
    EXPECT_EQ(urok.accessibleName(), urok.windowTitle());
}
