// lesson-answers on a class of 30 pupils with 33 answers each, made by the lesson's
// own writers, against reading the same files' bytes raw:
//     QT_QPA_PLATFORM=offscreen build-bench/bench/answers_bench
// BM_ReadAgainstRaw times both in turn within each iteration and reports their ratio.

#include "answers_export.h"
#include "answers_window.h"
#include "class_folder.h"
#include "lesson_material.h"
#include "platform/files.h"
#include "tasks_window/pupil_files.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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
                answered.AnswerList.set(t, QStringLiteral("Отговор на задача %1 от ученик %2: %3.\nЗащото f(x, y) = НЕ(x ИЛИ y),\n"
                                                          "а при x = 1 и y = 1 тя дава 0.")
                                               .arg(t).arg(p).arg(1 + (t + p) % 3));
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

// What the teacher waits for: the folder read, the table filled and sized, and its first paint.
void BM_OpenInWindow(benchmark::State &state)
{
    const QString &folder = classFolder();
    lesson_answers::AnswersWindow window(material(), lesson_answers::WindowSetup{});
    window.resize(1200, 800);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        window.openFolder(folder);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OpenInWindow)->Unit(benchmark::kMillisecond);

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
