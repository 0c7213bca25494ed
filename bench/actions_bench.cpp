// The pupil's actions, each timed from the call to the end of the repaint it causes:
// the first and a later opening of the tasks window, choosing a task and a term,
// returning to the lesson, opening the focus view, applying an appearance and
// saving a task file. Each round starts a new lesson window, as a pupil's start
// does, waits for its first frame and for the tasks window built after it.
//     QT_QPA_PLATFORM=offscreen build-bench/bench/actions_bench [ROUNDS]
// Instructions per action (one round after a first one, under callgrind):
//     bench/actions_callgrind.sh build-bench

#include "content/lesson.h"
#include "demo_folder.h"
#include "lesson_window/urok.h"
#include "tasks_window/urok_n.h"
#include "toolkit/choice_list.h"
#include "toolkit/deferred_icon_style.h"
#include "toolkit/message_box.h"
#include "toolkit/translation.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <valgrind/callgrind.h>
#include <vector>

namespace {

// Every question the lesson asks is answered "Yes", so no action waits for a person.
class AnswerYes final : public toolkit::MessageBoxService {
public:
    QMessageBox::StandardButton show(QWidget *, const toolkit::MessageBoxRequest &) override
    {
        return QMessageBox::Yes;
    }
};

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

struct Action {
    const char *name;
    std::function<void()> run;
};

// One round: a new lesson window, shown, with its tasks window built after the first frame.
class Round {
public:
    Round() : lesson_(content::loadLesson()), urok_(std::make_unique<lesson_window::Urok>(lesson_))
    {
        urok_->showMaximized();
        settle();
        while (!urok_->tasksWindowBuilt())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        settle();
    }

    std::vector<Action> actions()
    {
        lesson_window::Urok &urok = *urok_;
        tasks_window::Urok_n &tasks = *urok.tasksWindow();
        auto *taskList = tasks.findChild<toolkit::ChoiceList *>(QStringLiteral("List_Un(1)"));
        auto *termList = tasks.findChild<toolkit::ChoiceList *>(QStringLiteral("List_Un(0)"));
        return {
            {"first opening of the tasks window", [&urok] { urok.mnu_Wyprosi_Click(); }},
            {"choosing a task", [taskList] { taskList->choose(taskList->currentRow() == 1 ? 2 : 1); }},
            {"choosing a term", [termList] { termList->choose(termList->currentRow() == 1 ? 2 : 1); }},
            {"opening the focus view", [&tasks] { tasks.mnu_Pylen_Ekran_Click(); }},
            {"saving a task file",
             [&urok, &tasks] {
                 if (urok.focusView() != nullptr)
                     urok.focusView()->close();
                 tasks.mnu_ZapReshen_Click(3);
             }},
            {"returning to the lesson", [&tasks] { tasks.mnu_IzhodN_Click(); }},
            {"applying an appearance", [&urok] { urok.ApplyAppearance(); }},
            {"later opening of the tasks window", [&urok] { urok.mnu_Wyprosi_Click(); }},
        };
    }

private:
    content::Lesson lesson_;
    std::unique_ptr<lesson_window::Urok> urok_;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int timeActions(int rounds)
{
    std::vector<std::string> order;
    std::map<std::string, std::vector<double>> millis;
    for (int r = 0; r < rounds; ++r) {
        Round round;
        for (const Action &action : round.actions()) {
            QElapsedTimer timer;
            timer.start();
            action.run();
            settle();
            const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            if (r == 0)
                order.emplace_back(action.name);
            millis[action.name].push_back(ms);
        }
    }
    std::printf("%-36s %10s %10s %10s   (%d rounds, goal: median <= 16 ms)\n", "action", "median ms", "min ms",
                "max ms", rounds);
    bool met = true;
    for (const std::string &name : order) {
        const std::vector<double> &v = millis[name];
        const double m = median(v);
        met = met && m <= 16;
        std::printf("%-36s %10.2f %10.2f %10.2f\n", name.c_str(), m, *std::min_element(v.begin(), v.end()),
                    *std::max_element(v.begin(), v.end()));
    }
    return met ? 0 : 2;
}

// Each action once in a second round, between callgrind dumps named after it.
int countInstructions()
{
    {
        Round warm;
        for (const Action &action : warm.actions()) {
            action.run();
            settle();
        }
    }
    Round round;
    for (const Action &action : round.actions()) {
        CALLGRIND_ZERO_STATS;
        action.run();
        settle();
        const std::string dump = std::string(action.name) + " x1";
        CALLGRIND_DUMP_STATS_AT(dump.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(new toolkit::DeferredIconStyle);
    toolkit::installBulgarianTranslation();
    QApplication::setFont(QFont(QStringLiteral("Times New Roman"), 12));
    toolkit::setMessageBoxService(std::make_shared<AnswerYes>());
    const DemoLessonFolder folder;
    if (!folder.ready())
        return 1;
    if (argc > 1 && std::strcmp(argv[1], "--instructions") == 0)
        return countInstructions();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const int result = timeActions(rounds);
    toolkit::setMessageBoxService(nullptr);
    return result;
}
