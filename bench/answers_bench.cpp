// lesson-answers on a class of 30 pupils with 33 answers each, made by the lesson's
// own writers, against reading the same files' bytes raw:
//     QT_QPA_PLATFORM=offscreen build-bench/bench/answers_bench
// BM_ReadAgainstRaw times both in turn within each iteration and reports their ratio.
// The window's three waits while a class works, each against a bare Qt window shown
// and painted in the same iteration (its "over_bare" counter), on the class marked
// whole by the teacher: opening, a refresh after one pupil's answers file changed, and
// a refresh that finds nothing changed. The goal is 50 ms of work each ("ms" counter).

#include "answers_export.h"
#include "answers_window.h"
#include "class_folder.h"
#include "lesson_material.h"
#include "platform/files.h"
#include "pupil_files/pupil_files.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPupils = 30;
constexpr int kTaskFilesPerPupil = 11;  // the tasks a pupil also saved with "Запис"

const content::Lesson &lesson()
{
    static const content::Lesson loaded = content::loadLesson();
    return loaded;
}

const lesson_answers::LessonMaterial &material()
{
    static const lesson_answers::LessonMaterial made = lesson_answers::materialOf(lesson());
    return made;
}

QString statementOf(int task)
{
    QString text;
    for (int r = lesson().Redowe_L[1].at(task).toInt(); r < lesson().Redowe_L[2].at(task).toInt(); ++r)
        text += QStringLiteral("\n") + lesson().Uslowie_L[task].at(r);
    return text;
}

// The class folder: each pupil answered every task in a few lines and saved some with the statement.
const QString &classFolder()
{
    static QTemporaryDir folder;
    static const bool made = [] {
        const int tasks = material().taskCount();
        for (int p = 1; p <= kPupils; ++p) {
            const QString pupil = folder.filePath(QStringLiteral("Ученик %1").arg(p));
            QDir().mkpath(pupil);
            content::Lesson answered = lesson();
            for (int t = 1; t <= tasks; ++t) {
                answered.AnswerList.set(
                    t, QStringLiteral("Отговор на задача %1 от ученик %2: %3.\nЗащото f(x, y) = НЕ(x ИЛИ y),\n"
                                      "а при x = 1 и y = 1 тя дава 0.")
                           .arg(t)
                           .arg(p)
                           .arg(1 + (t + p) % 3));
            }
            platform::writeTextFile(pupil + QLatin1Char('/') + tasks_window::answersFileName(answered),
                                    tasks_window::answersFileLines(answered));
            for (int t = 1; t <= kTaskFilesPerPupil; ++t) {
                platform::writeText(pupil + QLatin1Char('/') + tasks_window::taskFileName(answered.identifier(), t),
                                    tasks_window::taskFileText(1, statementOf(t), answered.AnswerList.at(t), {}));
            }
        }
        return true;
    }();
    static const QString path = made ? folder.path() : QString();
    return path;
}

// The baseline: every file of every pupil's folder listed and read whole, nothing decoded.
qint64 readRaw(const QString &folder)
{
    qint64 bytes = 0;
    for (const QFileInfo &pupil : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QFileInfo &file : QDir(pupil.filePath()).entryInfoList(QDir::Files)) {
            QFile f(file.filePath());
            if (f.open(QIODevice::ReadOnly))
                bytes += f.readAll().size();
        }
    }
    return bytes;
}

void BM_RawBytes(benchmark::State &state)
{
    const QString &folder = classFolder();
    for (auto _ : state)
        benchmark::DoNotOptimize(readRaw(folder));
}
BENCHMARK(BM_RawBytes)->Unit(benchmark::kMillisecond);

void BM_ReadClassFolder(benchmark::State &state)
{
    const QString &folder = classFolder();
    for (auto _ : state) {
        const lesson_answers::ClassAnswers read = lesson_answers::readClassFolder(folder, material());
        if (read.rows.size() != kPupils)
            state.SkipWithError("not every pupil was read");
        benchmark::DoNotOptimize(read.rows.data());
    }
}
BENCHMARK(BM_ReadClassFolder)->Unit(benchmark::kMillisecond);

void BM_ReadAgainstRaw(benchmark::State &state)
{
    const QString &folder = classFolder();
    qint64 raw = 0;
    qint64 read = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        benchmark::DoNotOptimize(readRaw(folder));
        raw += timer.nsecsElapsed();
        timer.start();
        benchmark::DoNotOptimize(lesson_answers::readClassFolder(folder, material()).rows.size());
        read += timer.nsecsElapsed();
    }
    state.counters["read_over_raw"] = static_cast<double>(read) / static_cast<double>(raw);
}
BENCHMARK(BM_ReadAgainstRaw)->Unit(benchmark::kMillisecond);

// The teacher's side: marks for every answer of the class, kept outside the class folder.
lesson_answers::WindowSetup markedSetup()
{
    static QTemporaryDir teacher;
    static const bool marked = [] {
        lesson_answers::MarkBook book =
            lesson_answers::MarkBook::open(teacher.filePath(QStringLiteral("marks")), classFolder());
        const lesson_answers::ClassAnswers read = lesson_answers::readClassFolder(classFolder(), material());
        for (const lesson_answers::PupilRow &row : read.rows) {
            for (int task = 1; task <= material().taskCount(); ++task) {
                if (const lesson_answers::Answer *answer = row.answer(task))
                    book.set(row.pupil, task,
                             {lesson_answers::Mark::Right, {}, lesson_answers::answerDigest(answer->text)});
            }
        }
        return true;
    }();
    lesson_answers::WindowSetup setup;
    setup.markStore = marked ? teacher.filePath(QStringLiteral("marks")) : QString();
    return setup;
}

// The reference: a bare Qt window made, shown, painted once and closed.
void bareWindow()
{
    QMainWindow window;
    auto *label = new QLabel(QStringLiteral("Отговори на класа"), &window);
    window.setCentralWidget(label);
    window.resize(1200, 800);
    window.show();
    QCoreApplication::processEvents();
}

// Times operation and the bare window in turn, after prepare (not timed), and reports
// the operation's mean time and its ratio to the bare window.
template <typename Prepare, typename Operation>
void againstBareWindow(benchmark::State &state, Prepare prepare, Operation operation)
{
    qint64 bare = 0;
    qint64 timed = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        prepare();
        timer.start();
        operation();
        QCoreApplication::processEvents();
        timed += timer.nsecsElapsed();
        timer.start();
        bareWindow();
        bare += timer.nsecsElapsed();
    }
    state.counters["ms"] = static_cast<double>(timed) / 1e6 / static_cast<double>(state.iterations());
    state.counters["over_bare"] = static_cast<double>(timed) / static_cast<double>(bare);
}

struct ShownWindow {
    lesson_answers::AnswersWindow window{material(), markedSetup()};
    ShownWindow()
    {
        window.resize(1200, 800);
        window.show();
        window.openFolder(classFolder());
        QCoreApplication::processEvents();
    }
};

// What the teacher waits for: the folder read, the table filled and sized, and its first paint.
void BM_OpenInWindow(benchmark::State &state)
{
    ShownWindow shown;
    againstBareWindow(
        state, [] {}, [&shown] { shown.window.openFolder(classFolder()); });
}
BENCHMARK(BM_OpenInWindow)->Unit(benchmark::kMillisecond);

// A pupil hands in an answer between two ticks: that folder alone is read again.
void BM_RefreshOneChanged(benchmark::State &state)
{
    ShownWindow shown;
    const QString answers = classFolder() + QStringLiteral("/Ученик 7/") + tasks_window::answersFileName(lesson());
    int n = 0;
    againstBareWindow(
        state,
        [&] {
            // The same bytes under a new time: the row is read and replaced as if it changed.
            QFile file(answers);
            if (file.open(QIODevice::ReadWrite))
                file.setFileTime(QDateTime::currentDateTime().addSecs(++n), QFileDevice::FileModificationTime);
        },
        [&shown] { shown.window.refreshTick(); });
}
BENCHMARK(BM_RefreshOneChanged)->Unit(benchmark::kMillisecond);

// The tick that finds nothing changed: every folder listed and each file's status compared, nothing read.
void BM_RefreshNothingChanged(benchmark::State &state)
{
    ShownWindow shown;
    againstBareWindow(
        state, [] {}, [&shown] { shown.window.refreshTick(); });
}
BENCHMARK(BM_RefreshNothingChanged)->Unit(benchmark::kMillisecond);

// The file side of that tick alone: the class folder read again with a warm cache.
void BM_ReadAgainNothingChanged(benchmark::State &state)
{
    lesson_answers::ReadCache cache;
    lesson_answers::readClassFolder(classFolder(), material(), {}, &cache);
    for (auto _ : state) {
        benchmark::DoNotOptimize(lesson_answers::readClassFolder(classFolder(), material(), {}, &cache).rows.size());
        if (cache.changed)
            state.SkipWithError("a reading with nothing changed found a change");
    }
}
BENCHMARK(BM_ReadAgainNothingChanged)->Unit(benchmark::kMillisecond);

void BM_CsvBytes(benchmark::State &state)
{
    const lesson_answers::ClassAnswers read = lesson_answers::readClassFolder(classFolder(), material());
    for (auto _ : state)
        benchmark::DoNotOptimize(lesson_answers::csvBytes({read, material()}).size());
}
BENCHMARK(BM_CsvBytes)->Unit(benchmark::kMillisecond);

void BM_PdfBytes(benchmark::State &state)
{
    const lesson_answers::ClassAnswers read = lesson_answers::readClassFolder(classFolder(), material());
    for (auto _ : state)
        benchmark::DoNotOptimize(lesson_answers::pdfBytes({read, material()}).size());
}
BENCHMARK(BM_PdfBytes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
