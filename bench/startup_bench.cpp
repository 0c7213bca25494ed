// Start-up of the lesson window against a bare Qt window with one text box,
// in the same run, so the figure to read is the ratio between the two.
//   cmake -B build-bench -DLESSON_BUILD_BENCH=ON && cmake --build build-bench --target startup_bench
//   QT_QPA_PLATFORM=offscreen build-bench/bench/startup_bench

#include "content/lesson.h"
#include "lesson_window/urok.h"
#include "toolkit/message_box.h"

#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

namespace {

void BM_BareQtWindow(benchmark::State &state)
{
    for (auto _ : state) {
        QMainWindow window;
        window.setCentralWidget(new QPlainTextEdit(&window));
        window.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_BareQtWindow)->Unit(benchmark::kMillisecond);

void BM_LessonStartup(benchmark::State &state)
{
    toolkit::ScopedScriptedMessageBoxes boxes;  // the missing-configuration message answers at once
    for (auto _ : state) {
        content::Lesson lesson = content::loadLesson();
        lesson_window::Urok window(lesson);
        window.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_LessonStartup)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
