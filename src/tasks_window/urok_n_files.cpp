// Finding tasks (the level and type chooser, "Допълнително") and keeping the
// pupil's work in task files.

#include "content/lesson.h"
#include "pupil_files/pupil_files.h"
#include "tasks_window/urok_n.h"
#include "toolkit/announce.h"

#include <QAction>

namespace tasks_window {

void Urok_n::mnu_Tip_Wid_Click()
{
    const TaskSession::ChooserLines lines = session_.chooserLines();
    Urok_Glos *window = chooser();
    window->fill(lines.levels, lines.kinds);
    window->show();
    window->raise();
    window->activateWindow();
}

void Urok_n::chooserLinePicked(const QString &text)
{
    const int c = session_.markChooserLine(text);
    chooser()->hide();
    session_.chooseTaskRow(c);
}

void Urok_n::mnu_All_zadachi_Click() { session_.mnu_All_zadachi_Click(); }

void Urok_n::mnu_ZapReshen_Click(int index)
{
    session_.MakeTaskFileName();
    // Saving frees a task list the teacher locked until a task had been handed in.
    if (WriteTaskFile(index))
        session_.taskSaved();
}

bool Urok_n::WriteTaskFile(int mode)
{
    const QString &name = session_.taskFileName();
    // A second run of the lesson must not replace what the first one writes.
    if (session_.readOnly()) {
        askWithClockPaused(messages::taskFileReadOnly(name));
        return false;
    }
    // Written whole beside the old file and renamed over it, so a failure leaves the old one.
    const platform::WriteResult result = platform::writeText(name, session_.taskFileText(mode));
    if (!result.ok)
        askWithClockPaused(messages::taskFileNotWritten(name, result.error));
    else
        toolkit::announce(this, QStringLiteral("Записано в ") + name);
    return result.ok;
}

}  // namespace tasks_window
