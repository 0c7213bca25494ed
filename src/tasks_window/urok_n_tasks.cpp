// The tasks window at work: the pupil's choices and the clock go to the
// session, and what the session changes is shown and said.

#include "content/picture_view.h"
#include "tasks_window/urok_n.h"
#include "toolkit/announce.h"
#include "toolkit/changed_text.h"
#include "toolkit/menus.h"
#include "toolkit/readable_text.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>

namespace tasks_window {

const QString Urok_n::kTimeIsUp = QStringLiteral("Времето изтече. Полето за отговор е затворено.");
const QString Urok_n::kRemainingTimeName = QStringLiteral("Оставащо време");
const QString Urok_n::kReadOnlyTitle = QStringLiteral(" (само за четене)");

void Urok_n::List_Un0_Click() { session_.List_Un0_Click(List_Un[0]->currentRow()); }

void Urok_n::List_Un1_Click() { session_.List_Un1_Click(List_Un[1]->currentRow()); }

void Urok_n::Timer_n_Timer() { session_.Timer_n_Timer(); }

messages::Answer Urok_n::ask(messages::MessageCode code) { return askWithClockPaused(messages::tasksMessage(code)); }

messages::Answer Urok_n::askWithClockPaused(const toolkit::MessageBoxRequest &request)
{
    // No tick may count down or close a task while the pupil is deciding.
    const bool running = Timer_n->isActive();
    Timer_n->stop();
    const messages::Answer answer = messages::ask(this, request);
    if (running)
        Timer_n->start();
    return answer;
}

void Urok_n::taskChanged(TaskChange what)
{
    switch (what) {
    case TaskChange::Answer:
        Text_Un[0]->setPlainText(session_.answer());
        break;
    case TaskChange::AnswerTyped:
        // Typed in the focus view: the box follows, keeping its own cursor.
        showingTypedAnswer_ = true;
        toolkit::showChangedText(Text_Un[0], session_.answer());
        showingTypedAnswer_ = false;
        break;
    case TaskChange::Definition:
        renderDefinition();
        break;
    case TaskChange::Statement:
        renderText(2, session_.statement());
        break;
    case TaskChange::Solution:
        renderText(3, session_.solution());
        break;
    case TaskChange::Hint:
        renderText(4, session_.hint());
        break;
    case TaskChange::AnswerLock:
        Text_Un[0]->setReadOnly(session_.answerLocked());
        break;
    case TaskChange::RemainingTime:
        renderRemainingTime();
        break;
    case TaskChange::Picture:
        renderPicture();
        break;
    case TaskChange::TaskRow:
        renderTaskRow();
        break;
    case TaskChange::TaskList:
        renderTaskList();
        break;
    case TaskChange::TermList:
        renderTermList();
        break;
    case TaskChange::TermRow:
        renderTermRow();
        break;
    case TaskChange::MoreTasks:
        toolkit::setCaption(mnu_All_zadachi, session_.moreTasksCaption());
        mnu_All_zadachi->setEnabled(session_.moreTasksEnabled());
        break;
    case TaskChange::Gates:
        renderGates();
        break;
    case TaskChange::TimeIsUp:
        if (isVisible())
            toolkit::announce(this, kTimeIsUp, toolkit::Urgency::Assertive);
        break;
    case TaskChange::AnswersFile:
        renderAnswersFileState();
        break;
    }
}

void Urok_n::renderAll()
{
    renderTaskList();
    renderTermList();
    renderGates();
    if (toolkit::caption(mnu_All_zadachi) != session_.moreTasksCaption())
        toolkit::setCaption(mnu_All_zadachi, session_.moreTasksCaption());
    mnu_All_zadachi->setEnabled(session_.moreTasksEnabled());
    Text_Un[0]->setPlainText(session_.answer());
    Text_Un[0]->setReadOnly(session_.answerLocked());
    if (!session_.definition().isEmpty())
        renderDefinition();
    for (const auto &[box, text] :
         {std::pair{2, session_.statement()}, std::pair{3, session_.solution()}, std::pair{4, session_.hint()}}) {
        if (!text.isEmpty())
            Text_Un[box]->setPlainText(text);
    }
    if (session_.shownSeconds())
        renderRemainingTime();
    if (session_.shownPicture() > 0)
        renderPicture();
    if (!session_.answersFileProblem().isEmpty())
        renderAnswersFileState();
}

void Urok_n::renderText(int box, const QString &text)
{
    Text_Un[box]->setPlainText(text);
    announceText(Text_Un[box]);
}

// While the window is hidden (at start-up), the definition goes straight into the
// box's document: it is laid out when the window is first shown, not at once and
// again when the window takes its size. Showing puts the reading at its start.
void Urok_n::renderDefinition()
{
    QPlainTextEdit *box = Text_Un[1];
    if (isVisible()) {
        box->setPlainText(session_.definition());
        announceText(box);
        return;
    }
    box->document()->setPlainText(session_.definition());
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

void Urok_n::renderRemainingTime()
{
    const std::optional<int> seconds = session_.shownSeconds();
    if (!seconds) {
        Chasownik_Label0->clear();
        Chasownik_Label0->setAccessibleName(kRemainingTimeName);
        return;
    }
    // The last tenth of a second floors below zero; the pupil never sees a negative time.
    const int left = std::max(*seconds, 0);
    Chasownik_Label0->setText(QString::number(left));
    Chasownik_Label0->setAccessibleName(kRemainingTimeName + QStringLiteral(": %1 с").arg(left));
    // The countdown changes every second away from the focus; only these two moments are said.
    if ((left == 60 || left == 10) && isVisible())
        toolkit::announce(this, remainingTimeText(left), toolkit::Urgency::Assertive);
}

QString Urok_n::remainingTimeText(int seconds)
{
    return seconds == 1 ? QStringLiteral("Остава 1 секунда") : QStringLiteral("Остават %1 секунди").arg(seconds);
}

void Urok_n::sayRemainingTime()
{
    // Asked for by the pupil, so said politely: nothing else is competing for it.
    // The teacher may hide the countdown; then the key does not tell it either.
    QString text;
    const std::optional<int> seconds = session_.shownSeconds();
    if (!session_.gates().remainingTimeShown)
        text = QStringLiteral("Оставащото време не се показва в този урок.");
    else if (session_.chosenRow() >= 0 && session_.answerLocked())
        text = kTimeIsUp;  // the label may still read 0 until the next tick clears it
    else if (seconds)
        text = remainingTimeText(std::max(*seconds, 0));
    else
        text = QStringLiteral("Няма задача, за която да тече време.");
    toolkit::announce(this, text);
}

void Urok_n::renderPicture()
{
    const content::Lesson &lesson = session_.lesson();
    content::showPicture(*Picture_Un0, lesson.pictures, content::PictureSource::Illustrations, session_.shownPicture());
}

void Urok_n::renderTaskRow()
{
    // The rules moved the choice: the list follows without choosing again.
    const int row = session_.chosenRow();
    if (row < 0)
        List_Un[1]->choose(-1);
    else
        List_Un[1]->setCurrentRow(row);
}

void Urok_n::renderTaskList()
{
    List_Un[1]->clear();
    List_Un[1]->addItems(session_.taskLabels());
    if (session_.chosenRow() >= 0)
        List_Un[1]->setCurrentRow(session_.chosenRow());
}

void Urok_n::renderTermList()
{
    List_Un[0]->clear();
    List_Un[0]->addItems(session_.terms());
    renderTermRow();
}

void Urok_n::renderTermRow()
{
    const int row = session_.chosenTermRow();
    if (row < 0)
        List_Un[0]->choose(-1);
    else if (List_Un[0]->currentRow() != row)
        List_Un[0]->setCurrentRow(row);
}

void Urok_n::renderGates()
{
    const TaskGates &gates = session_.gates();
    List_Un[1]->setEnabled(gates.taskList);
    if (!gates.remainingTimeShown)
        Chasownik_Label0->setVisible(false);
    List_Un[0]->setEnabled(gates.dictionary);
    if (chooser_)
        applyChooserGates();
    mnu_ZapReshen[1]->setVisible(gates.saveStatementAndAnswerShown);
    mnu_ZapReshen[1]->setEnabled(gates.saveStatementAndAnswer);
    mnu_ZapReshen[2]->setEnabled(gates.saveAnswerOnly);
    mnu_Pylen_Ekran->setEnabled(gates.focusCommand);
}

void Urok_n::announceText(const QPlainTextEdit *box)
{
    // Text that arrives while the window is hidden is read when the pupil comes to it.
    if (isVisible() && !box->toPlainText().trimmed().isEmpty())
        toolkit::announce(this, box->accessibleName() + QStringLiteral(": ") + box->toPlainText().trimmed());
}

}  // namespace tasks_window
