// The tasks window at work: choosing terms and tasks, the task clock, hints
// and the author's solution.

#include "config/task_times.h"
#include "content/numbers.h"
#include "content/picture_view.h"
#include "content/task_cipher.h"
#include "tasks_window/urok_n.h"
#include "toolkit/announce.h"
#include "toolkit/readable_text.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <cmath>

namespace tasks_window {
namespace {

const QString kLineBreak = QStringLiteral("\r\n");

double numberAt(const content::RegisterList &list, int n) { return content::ReadNumber(list.at(n)); }

// Rows first..last-1 of a task, each after a line break.
QString joinRows(const Urok_n &window, const content::RegisterList &rows, int first, int end)
{
    QString text;
    for (int r = std::max(first, 0); r < end; ++r)
        text += kLineBreak + window.Fn_Decrypt(rows.at(r));
    return text;
}

}  // namespace

const QString Urok_n::kHintHeading = QStringLiteral("Имате достъп до допълнително упътване за въпроса");
const QString Urok_n::kNoSolutionAccess = QStringLiteral("Нямате достъп за раглеждане на решението!");
const QString Urok_n::kTimeIsUp = QStringLiteral("Времето изтече");
const QString Urok_n::kRemainingTimeName = QStringLiteral("Оставащо време");

int Urok_n::chosenTask() const { return List_Un[1]->currentRow() + 1; }

const content::RegisterList &Urok_n::taskRows(int n) const
{
    static const content::RegisterList none;
    return n >= 1 && n < static_cast<int>(lesson_.Uslowie_L.size()) ? lesson_.Uslowie_L[n] : none;
}

void Urok_n::List_Un0_Click()
{
    const int row = List_Un[0]->currentRow();
    if (row < 0)
        return;
    lesson_.StateList.set(content::state::ChosenTerm, QString::number(row));
    const QString term = List_Un[0]->item(row)->text();
    for (int k = 0; k < lesson_.glos_All.count(); ++k) {
        if (lesson_.glos_All.at(k) == term) {
            showDefinition(lesson_.Glos.at(k));
            CurrentTerm = k;
        }
    }
    PictureKind = 0;
    ShowIllustration(CurrentTerm);
}

// While the window is hidden (at start-up), the definition goes straight into the
// box's document: it is laid out when the window is first shown, not at once and
// again when the window takes its size. Showing puts the reading at its start.
void Urok_n::showDefinition(const QString &text)
{
    QPlainTextEdit *box = Text_Un[1];
    if (isVisible()) {
        box->setPlainText(text);
        announceText(box);
        return;
    }
    box->document()->setPlainText(text);
    definitionToStart_ = true;
}

void Urok_n::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!definitionToStart_)
        return;
    definitionToStart_ = false;
    toolkit::caretToFirstText(Text_Un[1]);
}

void Urok_n::List_Un1_Click()
{
    const int c = List_Un[1]->currentRow();
    if (c < 0)
        return;
    // With no task on show there is nothing to leave, so nothing to ask.
    const bool accepted = c + 1 == CurrentTask || !taskOnShow_ || ConfirmTaskChange() >= 1;
    if (!accepted) {
        List_Un[1]->choose(0);
        CurrentTask = 1;
        lesson_.StateList.set(content::state::TaskMarker, QStringLiteral("1"));
    }
    // The choice may have moved while the pupil was asked.
    if (numberAt(lesson_.Wremena[content::wremena::AnswerTimes], chosenTask()) > 0)
        Text_Un[0]->setReadOnly(false);
    ShowTask();
}

int Urok_n::ConfirmTaskChange()
{
    int d = 1;
    if (askWithClockPaused(2) == messages::kNo) {
        d = CurrentTask < 1 ? 0 : CurrentTask - 1;
        List_Un[1]->choose(d);
    }
    return d;
}

QString Urok_n::askWithClockPaused(messages::MessageCode code)
{
    return askWithClockPaused(messages::tasksMessage(code));
}

QString Urok_n::askWithClockPaused(const toolkit::MessageBoxRequest &request)
{
    // No tick may count down or close a task while the pupil is deciding.
    const bool running = Timer_n->isActive();
    Timer_n->stop();
    const QString answer = messages::ask(this, request);
    if (running)
        Timer_n->start();
    return answer;
}

void Urok_n::ShowTask()
{
    const int n = chosenTask();
    if (numberAt(lesson_.Wremena[content::wremena::Levels], n) > 1 && lesson_.ReadSwitch(content::Switch::DifficultyWarning) == 1 &&
        askWithClockPaused(3) != messages::kYes) {
        if (taskOnShow_)
            List_Un[1]->choose(CurrentTask - 1);
        else
            showNoTask();
        return;
    }
    taskOnShow_ = true;
    lesson_.AnswerList.set(CurrentTask, Text_Un[0]->toPlainText());
    answerStored();
    if (content::ReadNumber(lesson_.StateList.at(content::state::TaskMarker)) != n) {
        clearRemainingTime();
        SetTaskTimes(1);
    }
    CurrentTask = n;
    lesson_.StateList.set(content::state::TaskMarker, QString::number(n));
    Text_Un[2]->clear();
    Text_Un[3]->clear();
    Text_Un[4]->clear();
    PictureKind = 1;
    ShowIllustration(n);
    const int first = static_cast<int>(numberAt(lesson_.Redowe_L[1], n));
    const int solution = static_cast<int>(numberAt(lesson_.Redowe_L[2], n));
    Text_Un[2]->setPlainText(joinRows(*this, taskRows(n), first, solution));
    Text_Un[0]->setPlainText(lesson_.AnswerList.at(n));
    announceText(Text_Un[2]);
}

// Refused at the first showing, a task has no statement on show to go back to:
// nothing is chosen, so no countdown runs and no unseen task can close, and there
// is no answer box to type into until the pupil chooses a task.
void Urok_n::showNoTask()
{
    List_Un[1]->choose(-1);
    clearRemainingTime();
    Text_Un[0]->setReadOnly(true);
}

void Urok_n::ShowIllustration(int k)
{
    content::showPicture(*Picture_Un0, lesson_.pictures, content::PictureSource::Illustrations,
                         content::LookUpPicture(lesson_.Spi_GR[PictureKind], k));
}

QString Urok_n::Fn_Decrypt(const QString &text) const
{
    return lesson_.ReadSwitch(content::Switch::ScrambledRows) == 0 ? text : content::descrambleTaskRow(text);
}

void Urok_n::Timer_n_Timer()
{
    const int n = chosenTask();
    if (n < 1 || !Text_Un[3]->toPlainText().isEmpty())
        return;
    if (Text_Un[0]->isReadOnly()) {
        RemainingTime = 0;
        clearRemainingTime();
        ShowHint();
        ShowSolution();
    } else if (RemainingTime > 0) {
        RemainingTime -= 0.1;
        showRemainingTime(static_cast<int>(std::floor(RemainingTime)));
        SetTaskTimes(2);
        if (lesson_.ReadSwitch(content::Switch::HintsDuringWork) == 1 && config::HintDue(numberAt(lesson_.Wremena[content::wremena::AnswerTimes], n), RemainingTime, HintDelay)) {
            ShowHint();
            lesson_.Wremena[content::wremena::HintDelays].set(n, QStringLiteral("0"));
        }
    } else {
        CloseTask();
    }
}

void Urok_n::SetTaskTimes(int mode)
{
    const int n = chosenTask();
    const double level = numberAt(lesson_.Wremena[content::wremena::Levels], n);
    if (mode == 1)
        RemainingTime = config::CountdownSeconds(level, numberAt(lesson_.Wremena[content::wremena::AnswerTimes], n));
    else if (mode == 2)
        HintDelay = config::ScaledHintDelay(level, numberAt(lesson_.Wremena[content::wremena::HintDelays], n));
}

void Urok_n::ShowHint()
{
    if (!Text_Un[4]->toPlainText().isEmpty())
        return;
    const int row = lesson_.ReadSwitch(content::Switch::ScrambledRows) == 1 ? 1 : 0;
    Text_Un[4]->setPlainText(kHintHeading + kLineBreak + kLineBreak + Fn_Decrypt(taskRows(chosenTask()).at(row)));
    announceText(Text_Un[4]);
}

void Urok_n::ShowSolution()
{
    if (!Text_Un[0]->isReadOnly())
        return;
    const int n = chosenTask();
    // A teacher who closed the solutions keeps them closed, however the task is reached again.
    if (lesson_.ReadSwitch(content::Switch::LaterSolutions) == 0 && n > 1) {
        Text_Un[3]->setPlainText(kNoSolutionAccess);
        announceText(Text_Un[3]);
        return;
    }
    const content::RegisterList &rows = taskRows(n);
    Text_Un[3]->setPlainText(joinRows(*this, rows, static_cast<int>(numberAt(lesson_.Redowe_L[2], n)), rows.count()));
    announceText(Text_Un[3]);
    PictureKind = 2;
    ShowIllustration(n);
}

void Urok_n::CloseTask()
{
    const int n = chosenTask();
    Text_Un[0]->setReadOnly(true);
    if (isVisible())
        toolkit::announce(this, kTimeIsUp);
    lesson_.Wremena[content::wremena::AnswerTimes].set(n, QStringLiteral("0"));
    lesson_.Wremena[content::wremena::HintDelays].set(n, QStringLiteral("0"));
    ShowSolution();
}

void Urok_n::showRemainingTime(int seconds)
{
    const QString text = QString::number(seconds);
    if (text == Chasownik_Label0->text())
        return;
    Chasownik_Label0->setText(text);
    Chasownik_Label0->setAccessibleName(kRemainingTimeName + QStringLiteral(": %1 с").arg(seconds));
    // The countdown changes every second away from the focus; only these two moments are said.
    if ((seconds == 60 || seconds == 10) && isVisible())
        toolkit::announce(this, QStringLiteral("Остават %1 секунди").arg(seconds));
}

void Urok_n::clearRemainingTime()
{
    Chasownik_Label0->clear();
    Chasownik_Label0->setAccessibleName(kRemainingTimeName);
}

void Urok_n::announceText(const QPlainTextEdit *box)
{
    // Text that arrives while the window is hidden is read when the pupil comes to it.
    if (isVisible() && !box->toPlainText().trimmed().isEmpty())
        toolkit::announce(this, box->accessibleName() + QStringLiteral(": ") + box->toPlainText().trimmed());
}

}  // namespace tasks_window
