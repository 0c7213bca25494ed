// answers-screenshot: the README's picture of "Отговори на класа", made again the same way.
//   answers-screenshot WORK_FOLDER OUT.png
// Fills WORK_FOLDER (made empty by the caller) with a demo class of six pupils, the
// class configuration and the teacher's marks, opens the window on it, marks a few
// answers, sorts the tasks by share and saves the window as a PNG. Not installed:
// scripts/screenshot-answers.sh builds and runs it.

#include "answers_window.h"
#include "lesson_material.h"
#include "lesson_profile/profile.h"
#include "platform/files.h"
#include "pupil_files/pupil_files.h"
#include "toolkit/contrast.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QTableView>
#include <QTextStream>
#include <array>

namespace {

constexpr int kOffered = 6;
const QDateTime kWritten{QDate(2026, 12, 14), QTime(10, 40)};

// What each pupil wrote to tasks 1..6: R the right option in words, W a wrong one, U an
// answer no option can be read from, - nothing.
struct DemoPupil {
    const char *name;
    const char *pattern;
};
constexpr std::array<DemoPupil, 6> kPupils{{{"Ана Иванова", "RRWRRU"},
                                            {"Борис Петров", "RWW-RW"},
                                            {"Виктория Колева", "RRRRWR"},
                                            {"Георги Димов", "UWWRR-"},
                                            {"Деница Стоянова", "RRWRRR"},
                                            {"Емил Тодоров", "WRW-RW"}}};

QString answerText(char kind, int option, int pupil)
{
    switch (kind) {
    case 'U':
        return pupil % 2 == 0 ? QStringLiteral("не знам") : QStringLiteral("1 или 2");
    case '-':
        return {};
    default:
        break;
    }
    static const std::array<const char *, 4> forms{"%1", "Отговор %1 – така излиза от таблицата", "вариант %1",
                                                   "%1, по определението"};
    return QString::fromUtf8(forms[static_cast<std::size_t>((option + pupil) % 4)]).arg(option);
}

bool makeClass(const QString &work, const lesson_answers::LessonMaterial &material)
{
    const content::Lesson lesson = content::loadLesson();
    const QDir root(work);
    for (std::size_t p = 0; p < kPupils.size(); ++p) {
        const QString folder = root.filePath(QStringLiteral("10а/") + QString::fromUtf8(kPupils[p].name));
        if (!QDir().mkpath(folder))
            return false;
        content::Lesson answered = lesson;
        for (int task = 1; task <= kOffered; ++task) {
            const int right = material.task(task).rightOption;
            const char kind = kPupils[p].pattern[task - 1];
            const int option = kind == 'R' ? right : right % 3 + 1;
            answered.AnswerList.set(task, answerText(kind, option, static_cast<int>(p)));
        }
        const QString file = folder + QLatin1Char('/') + tasks_window::answersFileName(answered);
        if (!platform::writeTextFile(file, tasks_window::answersFileLines(answered)).ok)
            return false;
        QFile written(file);
        if (!written.open(QIODevice::Append) ||
            !written.setFileTime(kWritten.addSecs(static_cast<qint64>(p) * 97), QFileDevice::FileModificationTime))
            return false;
    }
    // The class was offered the first six tasks.
    lesson_profile::ParseResult parsed = lesson_profile::parseProfile(lesson_profile::demoProfileText());
    if (!parsed.records)
        return false;
    lesson_profile::record(*parsed.records, lesson_profile::kLevelRecord).Number = kOffered;
    QDir().mkpath(root.filePath(QStringLiteral("учител/настройки")));
    return platform::writeFileBytes(root.filePath(QStringLiteral("учител/настройки/QUARN.UFG")),
                                    lesson_profile::toFileBytes(*parsed.records))
        .ok;
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    toolkit::useReadableSelection();  // as the tool itself shows a selected row
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: answers-screenshot WORK_FOLDER OUT.png\n";
        return 2;
    }
    const lesson_answers::LessonMaterial material = lesson_answers::materialOf(content::loadLesson());
    const QString out = QFileInfo(args[2]).absoluteFilePath();
    // Inside the work folder, so the paths the window shows are the same on every run.
    if (!QDir().mkpath(args[1]) || !QDir::setCurrent(args[1]) || !makeClass(QStringLiteral("."), material)) {
        QTextStream(stderr) << "answers-screenshot: the demo class could not be made in " << args[1] << "\n";
        return 1;
    }
    lesson_answers::WindowSetup setup;
    setup.markStore = QStringLiteral("учител/оценки");
    setup.classConfigFolder = QStringLiteral("учител/настройки");
    lesson_answers::AnswersWindow window(material, setup);
    window.resize(1180, 720);
    window.show();
    window.openFolder(QStringLiteral("10а"));

    // The teacher has confirmed task 1 down the class and is on Boris's task 3.
    auto *table = window.findChild<QTableView *>(QStringLiteral("answersTable"));
    const auto *model = static_cast<const lesson_answers::AnswersModel *>(table->model());
    table->setCurrentIndex(model->index(0, model->columnOf(1)));
    for (std::size_t p = 0; p < kPupils.size(); ++p)
        window.confirmCurrent();
    window.sortTasksByShare(true);
    table->setCurrentIndex(model->index(1, model->columnOf(3)));
    table->setFocus();
    QApplication::processEvents();

    // Fewer colours keep the picture small; a screenshot of widgets loses nothing by it.
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    if (!image.save(out, "PNG", 0)) {
        QTextStream(stderr) << "answers-screenshot: " << out << " could not be written\n";
        return 1;
    }
    return 0;
}
