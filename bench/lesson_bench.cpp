// The lesson at rest and at work, and the resize pass, each against its reference:
//   wake-ups per second with nothing counting, a point counting and a task counting;
//   time per lesson tick, per one-second step with the ribbon redrawn, per task-clock tick;
//   one resize pass over the managed controls of both windows against a bare setGeometry loop.
//     QT_QPA_PLATFORM=offscreen build-bench/bench/lesson_bench
// Instructions of the same operations: bench/lesson_callgrind.sh, which runs
//     lesson_bench --instructions under callgrind.

#include "demo_folder.h"
#include "lesson_window/lesson_program.h"
#include "tasks_window/urok_n.h"
#include "toolkit/twips.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstring>
#include <valgrind/callgrind.h>

namespace {

// The demo configuration with the first point as long as a configuration allows (some
// million seconds), so it never runs out during a measurement.
const QString kLongFirstPoint = QStringLiteral("\npoint 1 = 32767\n");

// The lesson as main starts it, on that configuration.
lesson_window::LessonProgram &program()
{
    static lesson_window::LessonProgram *lesson = new lesson_window::LessonProgram;
    QCoreApplication::processEvents();
    return *lesson;
}

lesson_window::Urok &lessonWindow()
{
    lesson_window::Urok &urok = program().window();
    if (!urok.isVisible())
        urok.tasksWindow()->mnu_IzhodN_Click();
    return urok;
}

void choosePoint(lesson_window::Urok &urok)
{
    urok.findChild<toolkit::ChoiceList *>(QStringLiteral("List_Ur(0)"))->choose(0);
}

tasks_window::Urok_n &tasksWindowCounting()
{
    lesson_window::Urok &urok = program().window();
    if (urok.isVisible())
        urok.mnu_Wyprosi_Click();
    tasks_window::Urok_n &tasks = *urok.tasksWindow();
    tasks.setUpRemainingTime(1e9);  // the task never runs out
    return tasks;
}

// Wake-ups of the event loop while it runs for this long.
int wakeUpsDuring(int milliseconds)
{
    int wakeUps = 0;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    const auto counter = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [&wakeUps] { ++wakeUps; });
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(counter);
    return wakeUps;
}

// Wake-ups per second of real time: the difference between a loop of 1.5 s and one
// of 0.5 s, so the wake-ups that starting and ending a loop cause cancel out.
double wakeUpsInOneSecond() { return wakeUpsDuring(1500) - wakeUpsDuring(500); }

enum class Counting { Nothing, Point, Task };

void prepare(Counting what)
{
    switch (what) {
    case Counting::Nothing: {
        // As at start-up: nothing counts only until a point is chosen, so this case runs first.
        lesson_window::Urok &urok = lessonWindow();
        urok.Timer1_Timer();  // lets a running timer see it has nothing to do
        break;
    }
    case Counting::Point:
        choosePoint(lessonWindow());
        break;
    case Counting::Task:
        tasksWindowCounting();
        break;
    }
    QCoreApplication::processEvents();
}

void BM_WakeUpsPerSecond(benchmark::State &state)
{
    const auto what = static_cast<Counting>(state.range(0));
    if (what == Counting::Nothing && lessonWindow().clock().chosenPoint() != 0) {
        state.SkipWithError("a point has been chosen: the lesson counts until it ends");
        return;
    }
    prepare(what);
    double total = 0;
    for (auto _ : state)
        total += wakeUpsInOneSecond();
    state.counters["wakeups_per_s"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WakeUpsPerSecond)
    ->ArgName("nothing0_point1_task2")
    ->DenseRange(0, 2)
    ->Iterations(3)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// Whether the lesson's next tick is the tenth, which takes the point's second.
bool nextTickIsASecond(const lesson_window::Urok &urok) { return (urok.clock().tickCount() + 1) % 10 == 0; }

// Lesson ticks left out of the measurement: Google Benchmark's timing is paused (state),
// or callgrind's collection is off (no state).
template <typename Ticks>
void unmeasured(benchmark::State *state, Ticks ticks)
{
    if (state != nullptr)
        state->PauseTiming();
    else
        CALLGRIND_TOGGLE_COLLECT;
    ticks();
    if (state != nullptr)
        state->ResumeTiming();
    else
        CALLGRIND_TOGGLE_COLLECT;
}

// Ticks 1 to 9 of a second: the count goes up and nothing else happens. The tenth is run unmeasured.
void lessonTickWithoutStep(lesson_window::Urok &urok, benchmark::State *state)
{
    if (nextTickIsASecond(urok))
        unmeasured(state, [&urok] { urok.Timer1_Timer(); });
    urok.Timer1_Timer();
}

// The tenth tick: the point's second, then the ribbon drawn anew on the screen. The nine
// before it are run unmeasured.
void oneSecondStepRedrawn(lesson_window::Urok &urok, benchmark::State *state)
{
    if (!nextTickIsASecond(urok)) {
        unmeasured(state, [&urok] {
            while (!nextTickIsASecond(urok))
                urok.Timer1_Timer();
        });
    }
    urok.Timer1_Timer();
    QCoreApplication::processEvents();
}

void taskClockTick(tasks_window::Urok_n &tasks)
{
    tasks.Timer_n_Timer();
    QCoreApplication::processEvents();
}

void BM_LessonTickWithoutStep(benchmark::State &state)
{
    prepare(Counting::Point);
    lesson_window::Urok &urok = lessonWindow();
    for (auto _ : state)
        lessonTickWithoutStep(urok, &state);
}
BENCHMARK(BM_LessonTickWithoutStep);

void BM_OneSecondStepRedrawn(benchmark::State &state)
{
    prepare(Counting::Point);
    lesson_window::Urok &urok = lessonWindow();
    for (auto _ : state)
        oneSecondStepRedrawn(urok, &state);
}
BENCHMARK(BM_OneSecondStepRedrawn)->Unit(benchmark::kMicrosecond);

void BM_TaskClockTick(benchmark::State &state)
{
    tasks_window::Urok_n &tasks = tasksWindowCounting();
    for (auto _ : state)
        taskClockTick(tasks);
}
BENCHMARK(BM_TaskClockTick)->Unit(benchmark::kMicrosecond);

// Two client sizes taken in turn, so every pass really moves every control.
const QSizeF kClients[2] = {{11880, 8190}, {14400, 9600}};

void layoutPass(lesson_window::Urok &urok, int i) { urok.layoutFor(kClients[i & 1]); }

// Every control the layout pass moves: the lesson window's and the tasks window's.
std::vector<QWidget *> laidOutControls(lesson_window::Urok &urok)
{
    std::vector<QWidget *> controls = urok.managedControls();
    for (const char *name : {"Text_Un(0)", "Text_Un(1)", "Text_Un(2)", "Text_Un(3)", "Text_Un(4)", "Chasownik_Label(0)",
                             "Picture_Un(0)", "List_Un(0)", "List_Un(1)"})
        controls.push_back(urok.tasksWindow()->findChild<QWidget *>(QString::fromUtf8(name)));
    return controls;
}

// The reference: the same controls moved to the same pixel rectangles, computed beforehand.
struct BareLoop {
    std::vector<QWidget *> controls;
    std::vector<QRect> rects[2];

    explicit BareLoop(lesson_window::Urok &urok) : controls(laidOutControls(urok))
    {
        for (int s = 0; s < 2; ++s) {
            urok.layoutFor(kClients[s]);
            for (QWidget *control : controls)
                rects[s].push_back(control->geometry());
        }
    }
    void pass(int i)
    {
        const std::vector<QRect> &to = rects[i & 1];
        for (std::size_t k = 0; k < controls.size(); ++k)
            controls[k]->setGeometry(to[k]);
    }
};

void BM_LayoutPass(benchmark::State &state)
{
    lesson_window::Urok &urok = lessonWindow();
    int i = 0;
    for (auto _ : state)
        layoutPass(urok, ++i);
}
BENCHMARK(BM_LayoutPass)->Unit(benchmark::kMicrosecond);

void BM_BareSetGeometryLoop(benchmark::State &state)
{
    BareLoop bare(lessonWindow());
    int i = 0;
    for (auto _ : state)
        bare.pass(++i);
}
BENCHMARK(BM_BareSetGeometryLoop)->Unit(benchmark::kMicrosecond);

// Runs each operation a fixed number of times between callgrind dumps named after it.
template <typename Operation>
void countInstructions(const char *name, int times, Operation operation)
{
    operation(0);  // once outside the count, so first-use costs are left out
    CALLGRIND_ZERO_STATS;
    for (int i = 1; i <= times; ++i)
        operation(i);
    const std::string dump = std::string(name) + " x" + std::to_string(times);
    CALLGRIND_DUMP_STATS_AT(dump.c_str());
}

int instructions()
{
    prepare(Counting::Point);
    lesson_window::Urok &urok = lessonWindow();
    countInstructions("lesson tick without a step", 1000, [&urok](int) { lessonTickWithoutStep(urok, nullptr); });
    countInstructions("one-second step with the ribbon redrawn", 100,
                      [&urok](int) { oneSecondStepRedrawn(urok, nullptr); });
    BareLoop bare(urok);
    countInstructions("layout pass", 100, [&urok](int i) { layoutPass(urok, i); });
    countInstructions("bare setGeometry loop", 100, [&bare](int i) { bare.pass(i); });
    tasks_window::Urok_n &tasks = tasksWindowCounting();
    countInstructions("task-clock tick", 1000, [&tasks](int) { taskClockTick(tasks); });
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const DemoLessonFolder folder(kLongFirstPoint);
    if (!folder.ready())
        return 1;
    if (argc > 1 && std::strcmp(argv[1], "--instructions") == 0)
        return instructions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
