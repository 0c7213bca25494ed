#pragma once

#include "content/lesson.h"
#include "pupil_files/pupil_files.h"
#include "rules/questions.h"

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

namespace rules {

// The questions of the tasks window's catalogue (tasks_code); the window
// shows them as message boxes, a test answers them.
class TaskQuestions {
public:
    virtual ~TaskQuestions() = default;
    virtual Answer ask(MessageCode code) = 0;
};

// What changed in the session, for whoever shows it.
enum class TaskChange {
    Answer,       // the answer text was replaced (not typed)
    AnswerTyped,  // the pupil changed the answer in one of the boxes that show it
    Definition,
    Statement,
    Solution,
    Hint,
    AnswerLock,     // the answer box opened or closed
    RemainingTime,  // the countdown's shown seconds
    Picture,
    TaskRow,      // the task list's choice moved
    TaskList,     // the offered tasks were replaced
    TermList,     // the terms were replaced
    TermRow,      // a term was chosen
    MoreTasks,    // the "Допълнително" command
    Gates,        // a switch gate opened or closed
    TimeIsUp,     // the chosen task has just closed
    AnswersFile,  // keeping the answers file up to date failed, failed otherwise, or works again
};

class TaskView {
public:
    virtual ~TaskView() = default;
    virtual void taskChanged(TaskChange what) = 0;
};

// What the lesson's switches open and close in the tasks window.
struct TaskGates {
    bool taskList = true;  // List_Un(1)
    bool remainingTimeShown = true;
    bool dictionary = true;  // List_Un(0)
    bool chooserLevels = false;
    bool chooserKinds = false;
    bool saveStatementAndAnswerShown = false;  // mnu_ZapReshen(1)
    bool saveStatementAndAnswer = true;
    bool saveAnswerOnly = true;  // mnu_ZapReshen(2)
    bool focusCommand = true;    // mnu_Pylen_Ekran
};

// The tasks and the dictionary as rules: choosing terms and tasks, the task
// clock, hints, the author's solution and closing a task. It keeps what the
// tasks window shows, so the window can be built at any time and show it.
class TaskSession final {
public:
    explicit TaskSession(content::Lesson &lesson);

    // Who is asked the questions (may be null), and who is told of changes: the tasks
    // window, and the focus view while it edits the answer.
    void setQuestions(TaskQuestions *questions) { questions_ = questions; }
    void addView(TaskView *view);
    void removeView(TaskView *view);
    content::Lesson &lesson() { return lesson_; }
    const content::Lesson &lesson() const { return lesson_; }

    // The lesson's switches: the gates, the term list and the first definition.
    void ApplySwitches(const content::Lesson &lesson);
    // Replaces the task list with the offered tasks; nothing is chosen afterwards.
    void fillTaskList(const QStringList &labels);
    // Replaces the term list; the terms are kept in Bulgarian alphabetical order.
    void fillTermList(const QStringList &terms);
    // The term list: every term of the lesson's dictionary.
    void FillDictionaryList(const content::Lesson &lesson);
    void setMoreTasks(const QString &caption, bool enabled);
    void setChooserGates(bool levelsEnabled, bool typesEnabled);

    // A term was chosen at row of the term list: its definition and picture are shown.
    void List_Un0_Click(int row);
    // A task was chosen at row of the task list: asks, warns, and shows it.
    void List_Un1_Click(int row);
    // Chooses a row on purpose, as the list does: the handler runs when the choice changes.
    void chooseTerm(int row);
    void chooseTaskRow(int row);
    // Asks before leaving the task on show: 1 to leave, else the current task's row (kept chosen).
    int ConfirmTaskChange();
    // Shows the chosen task: statement, picture, the answer stored for it, and its countdown.
    void ShowTask();
    // Shows the picture of item k of the index list that pictureKind() selects.
    void ShowIllustration(int k);
    // One stored task row as it is shown: descrambled when the lesson stores its rows scrambled.
    QString Fn_Decrypt(const QString &text) const;

    // The task clock: every 100 ms while the tasks window is the working window.
    void Timer_n_Timer();
    // Mode 1 sets the remaining time, mode 2 the hint delay, for the chosen task.
    void SetTaskTimes(int mode);
    void ShowHint();
    void ShowSolution();
    // The chosen task's time is up: the answer is locked and the task closed for the run.
    void CloseTask();

    // The window is opened from the lesson: the first task is chosen when none is.
    void chooseFirstTask();
    // The pupil goes back to the lesson: the answer is stored and the chosen row marked.
    void leaveTasks();
    // The time left is kept for the lesson window, after it has taken the screen again.
    void keepRemainingTime();
    // The level and type chooser's lines, one per offered task: "Сложност 2 за задача 7"
    // and "<kind> за задача 7". markChooserLine reads the task back from the line's end.
    struct ChooserLines {
        QStringList levels;
        QStringList kinds;
    };
    ChooserLines chooserLines() const;
    // A line of the level and type chooser: marks its task and returns its row.
    int markChooserLine(const QString &text);
    // "Допълнително": lists every task of the lesson, keeping the chosen one.
    void mnu_All_zadachi_Click();
    // A task file was saved: a task list the teacher locked until then is free.
    void taskSaved();

    // Opens or closes the answer box: a closed task's box stays closed when chosen again.
    void setAnswerLocked(bool locked);
    // The pupil's typing; the answer box and the focus view tell the session of every change,
    // and each is told of the other's.
    void setAnswer(const QString &text);
    // Stores the answer under the chosen task, as leaving the task does.
    void storeTypedAnswer();
    // The write on leaving; writes nothing in a read-only run.
    platform::WriteResult writeAnswersFile();
    // Why the answers file could not be kept up to date at the last stored answer;
    // empty while it is (or while nothing needed writing).
    const QString &answersFileProblem() const { return answersFileProblem_; }
    // A run opened while another holds the lesson folder writes no pupil file at all.
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool readOnly() const { return readOnly_; }
    void MakeTaskFileName();
    // What "Запис" entry mode (1..3) writes into the task file, from the statement, answer and solution on show.
    QString taskFileText(int mode) const { return tasks_window::taskFileText(mode, statement_, answer_, solution_); }
    // The picture a click on the preview asks for, full size.
    int pictureToEnlarge() const;

    // Number (from 1) of the chosen task; 0 when none is.
    int chosenTask() const { return chosenRow_ + 1; }
    int chosenRow() const { return chosenRow_; }
    int chosenTermRow() const { return termRow_; }
    const QStringList &taskLabels() const { return taskLabels_; }
    const QStringList &terms() const { return terms_; }
    const TaskGates &gates() const { return gates_; }
    const QString &moreTasksCaption() const { return moreTasksCaption_; }
    bool moreTasksEnabled() const { return moreTasksEnabled_; }

    // What is shown, as stored (line breaks CR LF).
    const QString &answer() const { return answer_; }
    const QString &definition() const { return definition_; }
    const QString &statement() const { return statement_; }
    const QString &hint() const { return hint_; }
    const QString &solution() const { return solution_; }
    // The answer box is locked: the task has closed, or no task is on show.
    bool answerLocked() const { return answerLocked_; }
    bool hintShown() const { return hintShown_; }
    bool solutionShown() const { return solutionShown_; }
    // The whole seconds the countdown shows; none when it is cleared.
    std::optional<int> shownSeconds() const { return shownSeconds_; }
    // The illustration on show (number in the picture table; 0 none).
    int shownPicture() const { return shownPicture_; }

    // The lesson's state of the tasks: RemainingTime, HintDelay, PictureKind, CurrentTerm,
    // CurrentTask and TaskFileName.
    // The chosen task's seconds left.
    double remainingTime() const { return remainingTime_; }
    // The seconds left at which the hint comes.
    double hintDelay() const { return hintDelay_; }
    // The index list ShowIllustration reads: 0 the terms', 1 the tasks', 2 the solutions'.
    int pictureKind() const { return pictureKind_; }
    int currentTerm() const { return currentTerm_; }
    int currentTask() const { return currentTask_; }
    // The task file MakeTaskFileName named last.
    const QString &taskFileName() const { return taskFileName_; }

    // Set-up for tests and benchmarks only: the countdown at a given second, which the ticks
    // would take minutes to reach. The lesson never calls it.
    void setUpRemainingTime(double seconds) { remainingTime_ = seconds; }

    static const QString kHintHeading;
    static const QString kNoSolutionAccess;
    static const QString kDictionaryClosed;

private:
    void tell(TaskChange what);
    // Nobody to ask gives no answer at all.
    std::optional<Answer> ask(MessageCode code);
    void showDefinition(const QString &text);
    void showRemainingTime(int seconds);
    void clearRemainingTime();
    // A refusal left no task on show.
    void showNoTask();
    // The answers file follows every stored answer when the lesson keeps answers.
    void answerStored();
    // Starts task n's countdown, or goes on with the time it had when it was last left.
    void startCountdown(int n);
    const content::RegisterList &taskRows(int n) const;
    // Rows first..end-1 of a task, each after a line break.
    QString joinRows(const content::RegisterList &rows, int first, int end) const;

    content::Lesson &lesson_;
    TaskQuestions *questions_ = nullptr;
    std::vector<TaskView *> views_;
    tasks_window::AnswersFile answersFile_;
    QString answersFileProblem_;
    bool readOnly_ = false;

    QStringList taskLabels_;
    QStringList terms_;
    int chosenRow_ = -1;
    int termRow_ = -1;
    TaskGates gates_;
    QString moreTasksCaption_ = QStringLiteral("Допълнително");
    bool moreTasksEnabled_ = false;

    QString answer_;
    QString definition_;
    QString statement_;
    QString hint_;
    QString solution_;
    bool answerLocked_ = false;
    bool hintShown_ = false;
    bool solutionShown_ = false;
    bool taskOnShow_ = false;  // a task's statement has been shown; refusals return to it
    std::optional<int> shownSeconds_;
    int shownPicture_ = 0;
    double remainingTime_ = 10;
    double hintDelay_ = 0;
    int pictureKind_ = 0;
    int currentTerm_ = 0;
    int currentTask_ = 1;
    QString taskFileName_;
    // Each task's time left when it was last on show: leaving a task, by another
    // choice or by going back to the lesson, must not give it its full time again.
    std::map<int, double> keptTimes_;
};

}  // namespace rules
