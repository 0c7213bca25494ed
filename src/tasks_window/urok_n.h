#pragma once

#include "content/lesson.h"
#include "messages/messages.h"
#include "tasks_window/lesson_host.h"
#include "tasks_window/pupil_files.h"
#include "tasks_window/urok_glos.h"
#include "toolkit/choice_list.h"
#include "toolkit/picture_box.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTimer;

namespace tasks_window {

// The tasks and dictionary window. Created hidden during the lesson's start-up
// and kept, hidden or shown, for the whole run.
class Urok_n final : public QMainWindow {
    Q_OBJECT
public:
    Urok_n(content::Lesson &lesson, LessonHost *host, QWidget *parent = nullptr);

    // Message boxes of this window's catalogue; "Yes" or "No".
    QString Greska_Otgowor2(messages::MessageCode Ot_kyde);

    // Paints the focused text box and gives the others the text-box background.
    void Text_Un_GotFocus(int index);
    // "Връщане към урока".
    void mnu_IzhodN_Click();
    // Stores the answer box's text under the chosen task, as leaving the task does.
    void storeTypedAnswer();
    // Writes the answers file with every answer stored so far.
    platform::WriteResult writeAnswersFile();

    // "Ниво/Вид на задачи": fills and shows the chooser.
    void mnu_Tip_Wid_Click();
    // A line picked in the chooser chooses its task.
    void chooserLinePicked(const QString &text);
    // "Допълнително": lists every task of the lesson, keeping the chosen one.
    void mnu_All_zadachi_Click();
    // "Запис" entry index (1..3).
    void mnu_ZapReshen_Click(int index);
    void MakeTaskFileName();
    // Writes the task file in mode 1..3; false (after telling the pupil) when it could not be written.
    bool WriteTaskFile(int mode);

    // The lesson window hands the screen over: the clock starts, the first task
    // is chosen when none is, and the window shows.
    void openFromLesson();

    // A term was chosen in the term list: its definition and picture are shown.
    void List_Un0_Click();
    // A task was chosen in the task list: asks, warns, and shows it.
    void List_Un1_Click();
    // Asks before leaving the task on show: 1 to leave, else the current task's row (kept chosen).
    int ConfirmTaskChange();
    // Shows the chosen task: statement, picture, the answer typed for it, and its countdown.
    void ShowTask();
    // Shows the picture of item k of the index list that PictureKind selects.
    void ShowIllustration(int k);
    // One stored task row as it is shown: descrambled when the lesson stores its rows scrambled.
    QString Fn_Decrypt(const QString &text) const;

    // A click on the picture: the term's, task's or solution's picture full size.
    void Picture_Un_Click();
    // "Фокус": the text of the box that last had the focus in the focus view.
    void mnu_Pylen_Ekran_Click();

    // The task clock: every 100 ms while the window is the working window.
    void Timer_n_Timer();
    // Mode 1 sets RemainingTime, mode 2 HintDelay, for the chosen task.
    void SetTaskTimes(int mode);
    void ShowHint();
    void ShowSolution();
    // The chosen task's time is up: the answer is locked and the task closed for the run.
    void CloseTask();

    // Applies the switch gates of the chooser now, or when it is first created.
    void setChooserGates(bool levelsEnabled, bool typesEnabled);
    // The chooser window, created on first use.
    Urok_Glos *chooser();
    bool chooserCreated() const { return !chooser_.isNull(); }

    // Replaces the task list with the offered tasks.
    void fillTaskList(const QStringList &labels);
    // Sets the caption and state of the "Допълнително" command.
    void setMoreTasks(const QString &caption, bool enabled);

    // Controls, by their lesson names; List_Un(2) and (3) are registers of the lesson.
    std::array<toolkit::ChoiceList *, 2> List_Un{};
    std::array<QPlainTextEdit *, 6> Text_Un{};
    toolkit::PictureBox *Picture_Un0 = nullptr;  // Picture_Un(0)
    QLabel *Chasownik_Label0 = nullptr;  // Chasownik_Label(0)
    QTimer *Timer_n = nullptr;

    QAction *mnu_IzhodN = nullptr;
    QAction *mnu_Tip_Wid = nullptr;
    QAction *mnu_Pylen_Ekran = nullptr;
    QAction *mnu_All_zadachi = nullptr;
    QMenu *zap_resheshenie = nullptr;
    std::array<QAction *, 4> mnu_ZapReshen{};  // 1..3

    // The controls the lesson window lays out, in the order of its layout table.
    std::vector<QWidget *> managedControls() const;

    // State of the window.
    double RemainingTime = 10;
    double HintDelay = 0;
    int PictureKind = 0;
    int CurrentTerm = 0;
    int CurrentTask = 1;
    int FocusedBox = 0;
    QString TaskFileName;

    // The focus colour of a text box: red 125, green 110, blue 105.
    static constexpr int kFocusColour = 6909565;
    // The text colour the text boxes start with: white.
    static constexpr int kBoxTextColour = 16777215;
    static const QString kHintHeading;
    static const QString kNoSolutionAccess;
    static const QString kTimeIsUp;
    static const QString kRemainingTimeName;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The frame's close box returns to the lesson, as "Връщане към урока" does.
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void createMenus();
    void showDefinition(const QString &text);
    // The countdown's text, and its accessible name that says what the number is.
    void showRemainingTime(int seconds);
    void clearRemainingTime();
    // Says a box's new text to the screen reader, after the box's name.
    void announceText(const QPlainTextEdit *box);
    void Form_Load();
    // A refusal left no task on show.
    void showNoTask();
    void applyChooserGates();
    // The answers file follows every stored answer when the lesson keeps answers.
    void answerStored();
    // Asks a question of this window's catalogue with the task clock paused.
    QString askWithClockPaused(messages::MessageCode code);
    QString askWithClockPaused(const toolkit::MessageBoxRequest &request);
    // Number (from 1) of the task chosen in the task list; 0 when none is.
    int chosenTask() const;
    const content::RegisterList &taskRows(int n) const;

    content::Lesson &lesson_;
    LessonHost *host_;
    QPointer<Urok_Glos> chooser_;
    bool chooserLevelsEnabled_ = false;
    bool chooserTypesEnabled_ = false;
    bool openedBefore_ = false;
    bool taskOnShow_ = false;  // a task's statement has been shown; refusals return to it
    bool definitionToStart_ = false;  // a definition came while hidden: read it from its start on showing
    AnswersFile answersFile_;
};

}  // namespace tasks_window
