// A lesson hour, soaked: both windows run 36,000 ticks each (an hour of each
// clock) through plan points, tasks, answers, returns, focus views and
// appearance changes. Nothing the lesson keeps may grow with time.

#include "appearance/cwiat.h"
#include "lesson_controls.h"
#include "lesson_fixture.h"
#include "lesson_window/urok_zad.h"
#include "toolkit/screen_fonts.h"

#include <QAction>
#include <QApplication>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QSlider>
#include <gtest/gtest.h>
#include <malloc.h>

using lesson_window::Urok;

namespace {

constexpr int kCycles = 60;
constexpr int kTicksPerCycle = 600;  // a minute of each clock
constexpr int kWarmUp = 15;          // the offered tasks, and the plan points five times

// Heap bytes in use: steadier than the resident size, which the allocator keeps high.
std::size_t heapInUse() { return mallinfo2().uordblks; }

std::vector<int> registerSizes(const content::Lesson &lesson)
{
    std::vector<int> sizes{lesson.StateList.count(),   lesson.ServiceList.count(),    lesson.PlanOrderList.count(),
                           lesson.SwitchList.count(),  lesson.AppearanceList.count(), lesson.AnswerList.count(),
                           lesson.Uslowie_L[0].count()};
    for (const content::RegisterList &list : lesson.Wremena)
        sizes.push_back(list.count());
    return sizes;
}

void oneCycle(LessonFixture &f, int cycle)
{
    Urok &urok = *f.window;
    tasks_window::Urok_n &tasks = *urok.tasksWindow();
    // The lesson: a plan point read for a minute, then its text enlarged.
    controlsOf(urok).List_Ur0->choose(cycle % controlsOf(urok).List_Ur0->count());
    for (int t = 0; t < kTicksPerCycle; ++t)
        urok.Timer1_Timer();
    urok.mnu_Fokus_Click();
    // The tasks: another task every cycle, an answer typed, a minute of its clock.
    urok.mnu_Wyprosi_Click();
    f.boxes->queueAnswer(QMessageBox::Yes);
    f.boxes->queueAnswer(QMessageBox::Yes);
    taskList(tasks, 1)->choose(cycle % taskList(tasks, 1)->count());
    taskBox(tasks, 0)->setPlainText(QStringLiteral("отговор на цикъл %1").arg(cycle));
    for (int t = 0; t < kTicksPerCycle; ++t)
        tasks.Timer_n_Timer();
    tasks.Text_Un_GotFocus(0);
    tasks.mnu_Pylen_Ekran_Click();
    tasks.mnu_Tip_Wid_Click();
    tasks.mnu_IzhodN_Click();
    // A new colour for the form every cycle.
    urok.mnu_Cwqt_Click();
    appearance::Cwiat &editor = *urok.colourEditor();
    editor.Option1_Click(0);
    editor.Slider1[0]->setValue(cycle % 4 * 64);
    editor.Slider1_Scroll(0);
    editor.mnu_zapis_Click();
    if (urok.focusView() != nullptr)
        urok.focusView()->close();
    // What the event loop does between the pupil's actions: window-system events,
    // posted work and deferred deletions. (A real clock tick may slip in; it changes nothing measured.)
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

TEST(Soak, AnHourOfBothClocksKeepsRegistersAndMemoryFlat)
{
    // Qt's style keeps drawn scroll bars in its pixmap cache, keyed by each new
    // window's palette, up to 10 MB: bounded, and Qt's, so it is left out here
    // to let the figure show the lesson's own memory.
    QPixmapCache::setCacheLimit(0);
    toolkit::ScopedScreenFonts fonts({QStringLiteral("Arial"), QStringLiteral("Times New Roman")});
    LessonFixture f;
    f.writeConfig(LessonFixture::allOnProfile());
    f.open().show();
    // First every plan point and task once, so every window exists and every picture is decoded.
    for (int c = 0; c < kWarmUp; ++c)
        oneCycle(f, c);
    const std::vector<int> sizes = registerSizes(f.lesson);
    const int windows = static_cast<int>(QApplication::topLevelWidgets().size());
    const std::size_t heap = heapInUse();

    for (int c = kWarmUp; c < kCycles; ++c)
        oneCycle(f, c);

    EXPECT_EQ(registerSizes(f.lesson), sizes);
    EXPECT_EQ(static_cast<int>(QApplication::topLevelWidgets().size()), windows);
    // Measured: the heap moves by 20 to 70 KiB over the hour (noise of Qt's own
    // bookkeeping and the scripted message boxes, which keep every box shown).
    // A leak of one small object per tick (72,000 ticks) would pass 256 KiB.
    const long long growth = static_cast<long long>(heapInUse()) - static_cast<long long>(heap);
    RecordProperty("heap_growth_bytes", std::to_string(growth));
    EXPECT_LT(growth, 256 << 10) << "heap grew by " << growth << " bytes";
    // The work really happened: answers were kept and the clocks ran.
    EXPECT_TRUE(f.lesson.AnswerList.at(1).startsWith(QStringLiteral("отговор на цикъл")));
    EXPECT_GT(f.window->clock().tickCount(), kCycles * kTicksPerCycle - 1);
}
