// Finding tasks (the level and type chooser, "Допълнително") and keeping the
// pupil's work: task files and the answers file.

#include "content/numbers.h"
#include "tasks_window/pupil_files.h"
#include "tasks_window/urok_n.h"
#include "toolkit/announce.h"
#include "toolkit/menus.h"

#include <QAction>
#include <QPlainTextEdit>

namespace tasks_window {

void Urok_n::storeTypedAnswer()
{
    lesson_.AnswerList.set(List_Un[1]->currentRow() + 1, Text_Un[0]->toPlainText());
    answerStored();
}

void Urok_n::answerStored()
{
    // A crash or a power cut then loses at most the answer being typed. A failure
    // here is reported when the pupil leaves, where the file is written again.
    if (lesson_.ReadSwitch(12) == 1)
        answersFile_.refresh(lesson_);
}

platform::WriteResult Urok_n::writeAnswersFile() { return answersFile_.write(lesson_); }

void Urok_n::mnu_Tip_Wid_Click()
{
    QStringList levels;
    QStringList kinds;
    for (int i = 1; i <= List_Un[1]->count(); ++i) {
        const QString task = QStringLiteral(" за задача ") + QString::number(i);
        levels << QStringLiteral("Сложност ") + lesson_.Wremena[4].at(i) + task;
        kinds << lesson_.Wremena[6].at(i) + task;
    }
    Urok_Glos *window = chooser();
    window->fill(levels, kinds);
    window->show();
    window->raise();
    window->activateWindow();
}

void Urok_n::chooserLinePicked(const QString &text)
{
    const int c = static_cast<int>(content::ReadNumber(text.right(2))) - 1;
    lesson_.StateList.set(2, QString::number(c));
    chooser()->hide();
    List_Un[1]->choose(c);
}

void Urok_n::mnu_All_zadachi_Click()
{
    const int remembered = List_Un[1]->currentRow();
    const content::RegisterList &index = lesson_.Uslowie_L[0];
    fillTaskList(index.entries().mid(1));
    List_Un[1]->choose(remembered);
    setMoreTasks(QStringLiteral("+0 задачи"), false);
}

void Urok_n::mnu_ZapReshen_Click(int index)
{
    MakeTaskFileName();
    // Saving frees a task list the teacher locked until a task had been handed in.
    if (WriteTaskFile(index) && !List_Un[1]->isEnabled())
        List_Un[1]->setEnabled(true);
}

void Urok_n::MakeTaskFileName() { TaskFileName = taskFileName(lesson_.identifier(), List_Un[1]->currentRow() + 1); }

bool Urok_n::WriteTaskFile(int mode)
{
    // Written whole beside the old file and renamed over it, so a failure leaves the old one.
    const QString text = taskFileText(mode, Text_Un[2]->toPlainText(), Text_Un[0]->toPlainText(),
                                      Text_Un[3]->toPlainText());
    const platform::WriteResult result = platform::writeText(TaskFileName, text);
    if (!result.ok)
        askWithClockPaused(messages::taskFileNotWritten(TaskFileName, result.error));
    else
        toolkit::announce(this, QStringLiteral("Записано в ") + TaskFileName);
    return result.ok;
}

}  // namespace tasks_window
