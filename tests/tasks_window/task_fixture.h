#pragma once

#include "host_spy.h"
#include "messages/messages.h"
#include "rules/task_session.h"
#include "support/switches.h"
#include "support/temp_folder.h"
#include "tasks_window/urok_n.h"
#include "toolkit/message_box.h"

#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Answers the session's questions from a script and records each question asked.
class ScriptedQuestions final : public rules::TaskQuestions {
public:
    void queue(messages::Answer answer) { answers_.push_back(answer); }
    messages::Answer ask(messages::MessageCode code) override
    {
        asked_.push_back(code);
        if (answers_.empty()) {
            ADD_FAILURE() << "question " << int(code) << " asked with no answer scripted";
            return messages::Answer::No;
        }
        const messages::Answer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    // The codes asked since the last call.
    std::vector<int> asked()
    {
        std::vector<int> codes(asked_.begin(), asked_.end());
        asked_.clear();
        return codes;
    }

private:
    std::deque<messages::Answer> answers_;
    std::vector<messages::MessageCode> asked_;
};

struct TaskOptions {
    // Every switch on but 25 (warn before harder tasks) and 31 (scrambled rows), then
    // these; an unconfigured lesson keeps the switches it loads with, all off.
    bool configured = true;
    std::vector<SwitchValue> switches;
    // The lesson's first tasks offered in the task list.
    int offered = 5;
    // Tasks 1..5 last 20 seconds with a hint after 5; task 3 is level 2, task 4 level 3.
    bool shortTasks = true;
    // The tasks window on the session, shown when the lesson is configured.
    bool window = true;
};

// The shipped lesson in a fresh folder, a task session on it and, when asked
// for, the tasks window showing the session. Without a window the session's
// questions are answered by `questions`; with one, by scripted message boxes.
class TaskFixture {
public:
    explicit TaskFixture(const TaskOptions &options = {}) : lesson(preparedLesson(options)), session(lesson)
    {
        session.setQuestions(&questions);
        if (options.configured) {
            session.fillTaskList(lesson.Uslowie_L[0].entries().mid(1, options.offered));
            session.setMoreTasks(QStringLiteral("+ %1 задачи").arg(33 - options.offered), options.offered < 33);
        }
        if (!options.window)
            return;
        window = std::make_unique<tasks_window::Urok_n>(session, &host);
        if (options.configured)
            window->show();
    }

    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            session.Timer_n_Timer();
    }
    // The statement rows of a task, as stored.
    QString question(int task) const { return lesson.Uslowie_L[task].at(2); }

    TempFolder folder;  // the files the session and the window write land here
    toolkit::ScopedScriptedMessageBoxes boxes;
    content::Lesson lesson;
    rules::TaskSession session;
    ScriptedQuestions questions;
    HostSpy host;
    std::unique_ptr<tasks_window::Urok_n> window;

private:
    static content::Lesson preparedLesson(const TaskOptions &options)
    {
        content::Lesson lesson = content::loadLesson();
        if (!options.configured)
            return lesson;
        for (const auto &[n, value] :
             everySwitchOnBut({content::Switch::DifficultyWarning, content::Switch::ScrambledRows}))
            lesson.SwitchList.set(n, QString::number(value));
        for (const auto &[s, value] : options.switches)
            lesson.SwitchList.set(static_cast<int>(s), QString::number(value));
        if (options.shortTasks) {
            const int levels[] = {1, 1, 2, 3, 1};
            for (int t = 1; t <= 5; ++t) {
                lesson.Wremena[content::wremena::AnswerTimes].set(t, QStringLiteral("20"));
                lesson.Wremena[content::wremena::HintDelays].set(t, QStringLiteral("5"));
                lesson.Wremena[content::wremena::Levels].set(t, QString::number(levels[t - 1]));
            }
        }
        return lesson;
    }
};
