// The task rules: choosing terms and tasks, the task clock, hints, the
// author's solution and closing a task. The handlers keep the lesson's names
// and their steps' order; every change is told to the view as it happens.

#include "rules/task_session.h"

#include "config/task_times.h"
#include "content/bulgarian_order.h"
#include "content/numbers.h"
#include "content/packaged_terms.h"
#include "content/picture_view.h"
#include "content/task_cipher.h"
#include "content/ticks.h"

#include <algorithm>
#include <cmath>

namespace rules {
namespace {

const QString kLineBreak = QStringLiteral("\r\n");

double numberAt(const content::RegisterList &list, int n) { return content::ReadNumber(list.at(n)); }

}  // namespace

const QString TaskSession::kHintHeading = QStringLiteral("Имате достъп до допълнително упътване за въпроса");
const QString TaskSession::kNoSolutionAccess = QStringLiteral("Нямате достъп за раглеждане на решението!");
const QString TaskSession::kDictionaryClosed = QStringLiteral("Достъпът до речника е забранен!");

TaskSession::TaskSession(content::Lesson &lesson) : lesson_(lesson)
{
    // Form_Load: with no task chosen, task 1 and ten seconds, and the answer box open.
    // The switches read here are those before the configuration: all off.
    if (lesson_.ReadSwitch(content::Switch::SaveStatementAndAnswer) == 0)
        gates_.saveStatementAndAnswer = false;
}

void TaskSession::addView(TaskView *view)
{
    if (std::find(views_.begin(), views_.end(), view) == views_.end())
        views_.push_back(view);
}

void TaskSession::removeView(TaskView *view) { std::erase(views_, view); }

void TaskSession::tell(TaskChange what)
{
    // A view may come or go while it is told.
    for (std::size_t i = 0; i < views_.size(); ++i)
        views_[i]->taskChanged(what);
}

void TaskSession::setAnswer(const QString &text)
{
    if (text == answer_)
        return;
    answer_ = text;
    tell(TaskChange::AnswerTyped);
}

std::optional<Answer> TaskSession::ask(MessageCode code)
{
    // Nobody to ask answers nothing, which is neither Yes nor No.
    if (questions_ == nullptr)
        return std::nullopt;
    return questions_->ask(code);
}

void TaskSession::ApplySwitches(const content::Lesson &lesson)
{
    using content::Switch;
    const auto off = [&lesson](Switch s) { return lesson.ReadSwitch(s) == 0; };
    if (off(Switch::TaskList))
        gates_.taskList = false;
    if (off(Switch::RemainingTimeShown))
        gates_.remainingTimeShown = false;
    FillDictionaryList(lesson);
    if (off(Switch::Dictionary)) {
        gates_.dictionary = false;
        showDefinition(kDictionaryClosed);
    } else {
        chooseTerm(
            static_cast<int>(content::ToWhole(content::ReadNumber(lesson.StateList.at(content::state::ChosenTerm)))));
    }
    gates_.chooserLevels = !off(Switch::ChooserLevels);
    gates_.chooserKinds = !off(Switch::ChooserKinds);
    if (off(Switch::SaveAnswerOnly))
        gates_.saveAnswerOnly = false;
    if (off(Switch::SaveStatementAndAnswer)) {
        gates_.saveStatementAndAnswerShown = false;
    } else {
        gates_.saveStatementAndAnswerShown = true;
        gates_.saveStatementAndAnswer = true;
    }
    if (off(Switch::FocusCommands))
        gates_.focusCommand = false;
    tell(TaskChange::Gates);
}

void TaskSession::FillDictionaryList(const content::Lesson &lesson)
{
    QStringList terms;
    for (int k = 1; k < lesson.glos_All.count(); ++k)
        terms << lesson.glos_All.at(k);
    fillTermList(terms);
}

void TaskSession::fillTaskList(const QStringList &labels)
{
    taskLabels_ = labels;
    chosenRow_ = -1;
    tell(TaskChange::TaskList);
}

void TaskSession::fillTermList(const QStringList &terms)
{
    // The packaged dictionary was put in order when the program was built: start-up
    // then loads no collation (about 2 MiB and 0.4 M instructions).
    const QStringList *packaged = content::packagedTermsInOrder(terms);
    terms_ = packaged != nullptr ? *packaged : content::sortedBulgarian(terms);
    termRow_ = -1;
    tell(TaskChange::TermList);
}

void TaskSession::setMoreTasks(const QString &caption, bool enabled)
{
    moreTasksCaption_ = caption;
    moreTasksEnabled_ = enabled;
    tell(TaskChange::MoreTasks);
}

void TaskSession::setChooserGates(bool levelsEnabled, bool typesEnabled)
{
    gates_.chooserLevels = levelsEnabled;
    gates_.chooserKinds = typesEnabled;
    tell(TaskChange::Gates);
}

void TaskSession::chooseTerm(int row)
{
    if (row < -1 || row >= terms_.size() || row == termRow_)
        return;
    termRow_ = row;
    tell(TaskChange::TermRow);
    if (row >= 0)
        List_Un0_Click(row);
}

void TaskSession::chooseTaskRow(int row)
{
    if (row < -1 || row >= taskLabels_.size() || row == chosenRow_)
        return;
    chosenRow_ = row;
    tell(TaskChange::TaskRow);
    if (row >= 0)
        List_Un1_Click(row);
}

void TaskSession::List_Un0_Click(int row)
{
    if (row < 0)
        return;
    termRow_ = row;
    lesson_.StateList.set(content::state::ChosenTerm, QString::number(row));
    const QString term = terms_.value(row);
    for (int k = 0; k < lesson_.glos_All.count(); ++k) {
        if (lesson_.glos_All.at(k) == term) {
            showDefinition(lesson_.Glos.at(k));
            currentTerm_ = k;
        }
    }
    pictureKind_ = content::picture_index::Terms;
    ShowIllustration(currentTerm_);
}

void TaskSession::showDefinition(const QString &text)
{
    definition_ = text;
    tell(TaskChange::Definition);
}

void TaskSession::List_Un1_Click(int row)
{
    if (row < 0)
        return;
    chosenRow_ = row;
    // With no task on show there is nothing to leave, so nothing to ask.
    const bool accepted = row + 1 == currentTask_ || !taskOnShow_ || ConfirmTaskChange() >= 1;
    if (!accepted) {
        chooseTaskRow(0);
        currentTask_ = 1;
        lesson_.StateList.set(content::state::TaskMarker, QStringLiteral("1"));
    }
    // The choice may have moved while the pupil was asked.
    if (numberAt(lesson_.Wremena[content::wremena::AnswerTimes], chosenTask()) > 0)
        setAnswerLocked(false);
    ShowTask();
}

int TaskSession::ConfirmTaskChange()
{
    int d = 1;
    if (ask(tasks_code::LeaveTask) == Answer::No) {
        d = currentTask_ < 1 ? 0 : currentTask_ - 1;
        chooseTaskRow(d);
    }
    return d;
}

void TaskSession::ShowTask()
{
    const int n = chosenTask();
    if (numberAt(lesson_.Wremena[content::wremena::Levels], n) > 1 &&
        lesson_.ReadSwitch(content::Switch::DifficultyWarning) == 1 && ask(tasks_code::HarderTask) != Answer::Yes) {
        if (taskOnShow_)
            chooseTaskRow(currentTask_ - 1);
        else
            showNoTask();
        return;
    }
    // The countdown on show belongs to the task being left (or shown again).
    if (taskOnShow_)
        keptTimes_[currentTask_] = remainingTime_;
    taskOnShow_ = true;
    lesson_.AnswerList.set(currentTask_, answer_);
    answerStored();
    if (content::ReadNumber(lesson_.StateList.at(content::state::TaskMarker)) != n) {
        clearRemainingTime();
        startCountdown(n);
    }
    currentTask_ = n;
    lesson_.StateList.set(content::state::TaskMarker, QString::number(n));
    statement_.clear();
    tell(TaskChange::Statement);
    solution_.clear();
    solutionShown_ = false;
    tell(TaskChange::Solution);
    hint_.clear();
    hintShown_ = false;
    tell(TaskChange::Hint);
    pictureKind_ = content::picture_index::Tasks;
    ShowIllustration(n);
    const int first = static_cast<int>(numberAt(lesson_.Redowe_L[content::row_numbers::FirstStatementRow], n));
    const int solution = static_cast<int>(numberAt(lesson_.Redowe_L[content::row_numbers::FirstSolutionRow], n));
    statement_ = joinRows(taskRows(n), first, solution);
    tell(TaskChange::Statement);
    answer_ = lesson_.AnswerList.at(n);
    tell(TaskChange::Answer);
}

void TaskSession::startCountdown(int n)
{
    if (const auto kept = keptTimes_.find(n); kept != keptTimes_.end())
        remainingTime_ = kept->second;
    else
        SetTaskTimes(1);
}

// Refused at the first showing, a task has no statement on show to go back to:
// nothing is chosen, so no countdown runs and no unseen task can close, and there
// is no answer box to type into until the pupil chooses a task.
void TaskSession::showNoTask()
{
    chooseTaskRow(-1);
    clearRemainingTime();
    setAnswerLocked(true);
}

void TaskSession::ShowIllustration(int k)
{
    shownPicture_ = content::LookUpPicture(lesson_.Spi_GR[pictureKind_], k);
    tell(TaskChange::Picture);
}

QString TaskSession::Fn_Decrypt(const QString &text) const
{
    return lesson_.ReadSwitch(content::Switch::ScrambledRows) == 0 ? text : content::descrambleTaskRow(text);
}

void TaskSession::Timer_n_Timer()
{
    const int n = chosenTask();
    if (n < 1 || solutionShown_)
        return;
    if (answerLocked_) {
        remainingTime_ = 0;
        clearRemainingTime();
        ShowHint();
        ShowSolution();
    } else if (remainingTime_ > 0) {
        remainingTime_ -= content::kTickSeconds;
        showRemainingTime(static_cast<int>(std::floor(remainingTime_)));
        SetTaskTimes(2);
        if (lesson_.ReadSwitch(content::Switch::HintsDuringWork) == 1 &&
            config::HintDue(numberAt(lesson_.Wremena[content::wremena::AnswerTimes], n), remainingTime_, hintDelay_)) {
            ShowHint();
            lesson_.Wremena[content::wremena::HintDelays].set(n, QStringLiteral("0"));
        }
    } else {
        CloseTask();
    }
}

void TaskSession::SetTaskTimes(int mode)
{
    const int n = chosenTask();
    const double level = numberAt(lesson_.Wremena[content::wremena::Levels], n);
    if (mode == 1)
        remainingTime_ = config::CountdownSeconds(level, numberAt(lesson_.Wremena[content::wremena::AnswerTimes], n));
    else if (mode == 2)
        hintDelay_ = config::ScaledHintDelay(level, numberAt(lesson_.Wremena[content::wremena::HintDelays], n));
}

void TaskSession::ShowHint()
{
    if (hintShown_)
        return;
    const int row = lesson_.ReadSwitch(content::Switch::ScrambledRows) == 1 ? 1 : 0;
    hint_ = kHintHeading + kLineBreak + kLineBreak + Fn_Decrypt(taskRows(chosenTask()).at(row));
    hintShown_ = true;
    tell(TaskChange::Hint);
}

void TaskSession::ShowSolution()
{
    if (!answerLocked_)
        return;
    const int n = chosenTask();
    // A teacher who closed the solutions keeps them closed, however the task is reached again.
    if (lesson_.ReadSwitch(content::Switch::LaterSolutions) == 0 && n > 1) {
        solution_ = kNoSolutionAccess;
        solutionShown_ = true;
        tell(TaskChange::Solution);
        return;
    }
    const content::RegisterList &rows = taskRows(n);
    solution_ = joinRows(rows, static_cast<int>(numberAt(lesson_.Redowe_L[content::row_numbers::FirstSolutionRow], n)),
                         rows.count());
    // A task without solution rows shows nothing, and the next tick tries again.
    solutionShown_ = !solution_.isEmpty();
    tell(TaskChange::Solution);
    pictureKind_ = content::picture_index::Solutions;
    ShowIllustration(n);
}

void TaskSession::CloseTask()
{
    const int n = chosenTask();
    setAnswerLocked(true);
    tell(TaskChange::TimeIsUp);
    lesson_.Wremena[content::wremena::AnswerTimes].set(n, QStringLiteral("0"));
    lesson_.Wremena[content::wremena::HintDelays].set(n, QStringLiteral("0"));
    ShowSolution();
}

void TaskSession::setAnswerLocked(bool locked)
{
    answerLocked_ = locked;
    tell(TaskChange::AnswerLock);
}

void TaskSession::showRemainingTime(int seconds)
{
    if (shownSeconds_ == seconds)
        return;
    shownSeconds_ = seconds;
    tell(TaskChange::RemainingTime);
}

void TaskSession::clearRemainingTime()
{
    shownSeconds_.reset();
    tell(TaskChange::RemainingTime);
}

void TaskSession::chooseFirstTask()
{
    if (chosenRow_ < 0 && !taskLabels_.isEmpty()) {
        chooseTaskRow(0);
        lesson_.StateList.set(content::state::TaskMarker, QString::number(chosenRow_));
    }
}

void TaskSession::leaveTasks()
{
    const int selected = chosenRow_;
    storeTypedAnswer();
    lesson_.StateList.set(content::state::TaskMarker, QString::number(selected));
}

void TaskSession::keepRemainingTime()
{
    lesson_.StateList.set(content::state::TaskTime, content::formatNumber(remainingTime_));
}

TaskSession::ChooserLines TaskSession::chooserLines() const
{
    ChooserLines lines;
    for (int i = 1; i <= taskLabels_.size(); ++i) {
        const QString task = QStringLiteral(" за задача ") + QString::number(i);
        lines.levels << QStringLiteral("Сложност ") + lesson_.Wremena[content::wremena::Levels].at(i) + task;
        lines.kinds << lesson_.Wremena[content::wremena::Kinds].at(i) + task;
    }
    return lines;
}

int TaskSession::markChooserLine(const QString &text)
{
    const int c = static_cast<int>(content::ReadNumber(text.right(2))) - 1;
    lesson_.StateList.set(content::state::TaskMarker, QString::number(c));
    return c;
}

void TaskSession::mnu_All_zadachi_Click()
{
    const int remembered = chosenRow_;
    fillTaskList(lesson_.Uslowie_L[0].entries().mid(1));
    chooseTaskRow(remembered);
    setMoreTasks(QStringLiteral("+0 задачи"), false);
}

void TaskSession::taskSaved()
{
    if (gates_.taskList)
        return;
    gates_.taskList = true;
    tell(TaskChange::Gates);
}

void TaskSession::storeTypedAnswer()
{
    lesson_.AnswerList.set(chosenRow_ + 1, answer_);
    answerStored();
}

void TaskSession::answerStored()
{
    // A crash or a power cut then loses at most the answer being typed.
    if (readOnly_ || lesson_.ReadSwitch(content::Switch::KeepAnswers) != 1)
        return;
    // A failure is told at once, but only when it is new, changes its reason or ends:
    // the window says it without interrupting the pupil's typing.
    const platform::WriteResult result = answersFile_.refresh(lesson_);
    const QString problem = result.ok ? QString() : result.error;
    if (problem == answersFileProblem_)
        return;
    answersFileProblem_ = problem;
    tell(TaskChange::AnswersFile);
}

platform::WriteResult TaskSession::writeAnswersFile()
{
    if (readOnly_)
        return {true, {}};
    return answersFile_.write(lesson_);
}

void TaskSession::MakeTaskFileName()
{
    taskFileName_ = tasks_window::taskFileName(lesson_.identifier(), chosenRow_ + 1);
}

int TaskSession::pictureToEnlarge() const
{
    // A term's picture by the term last shown; a task's or its solution's by the task on show.
    const int item = pictureKind_ == content::picture_index::Terms ? currentTerm_ : chosenTask();
    return content::LookUpPicture(lesson_.Spi_GR[pictureKind_], item);
}

const content::RegisterList &TaskSession::taskRows(int n) const
{
    static const content::RegisterList none;
    return n >= 1 && n < static_cast<int>(lesson_.Uslowie_L.size()) ? lesson_.Uslowie_L[n] : none;
}

QString TaskSession::joinRows(const content::RegisterList &rows, int first, int end) const
{
    QString text;
    for (int r = std::max(first, 0); r < end; ++r)
        text += kLineBreak + Fn_Decrypt(rows.at(r));
    return text;
}

}  // namespace rules
