#pragma once

#include "content/lesson.h"
#include "messages/messages.h"
#include "pupil_files/pupil_files.h"
#include "rules/task_session.h"
#include "tasks_window/lesson_host.h"
#include "tasks_window/urok_glos.h"
#include "toolkit/choice_list.h"
#include "toolkit/layout_table.h"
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

using rules::TaskChange;
using rules::TaskGates;
using rules::TaskQuestions;
using rules::TaskSession;
using rules::TaskView;

// The tasks and dictionary window: shows a TaskSession and forwards the
// pupil's actions to it. Created hidden during the lesson's start-up and kept,
// hidden or shown, for the whole run.
class Urok_n final : public QMainWindow, private TaskView, private TaskQuestions {
    Q_OBJECT
public:
    Urok_n(TaskSession &session, LessonHost *host, QWidget *parent = nullptr);
    ~Urok_n() override;

    // The session this window shows; the pupil's actions reach it through the handlers.
    const TaskSession &session() const { return session_; }
    // Set-up for tests and benchmarks only, as TaskSession::setUpRemainingTime: the chosen
    // task's countdown at a second the ticks would take minutes to reach.
    void setUpRemainingTime(double seconds) { session_.setUpRemainingTime(seconds); }

    // Message boxes of this window's catalogue (messages::tasks_code).
    messages::Answer Greska_Otgowor2(messages::MessageCode Ot_kyde);

    // Paints the focused text box and gives the others the text-box background.
    void Text_Un_GotFocus(int index);
    // The text box (0..4) that last had the focus; "Фокус" shows its text.
    int focusedBox() const { return FocusedBox; }
    // "Връщане към урока".
    void mnu_IzhodN_Click();

    // "Ниво/Вид на задачи": fills and shows the chooser.
    void mnu_Tip_Wid_Click();
    // A line picked in the chooser chooses its task.
    void chooserLinePicked(const QString &text);
    // "Допълнително": lists every task of the lesson, keeping the chosen one.
    void mnu_All_zadachi_Click();
    // "Запис" entry index (1..3).
    void mnu_ZapReshen_Click(int index);
    // Writes the task file in mode 1..3; false (after telling the pupil) when it could not be written.
    bool WriteTaskFile(int mode);

    // The lesson window hands the screen over: the clock starts, the first task
    // is chosen when none is, and the window shows.
    void openFromLesson();

    // A term was chosen in the term list: its definition and picture are shown.
    void List_Un0_Click();
    // A task was chosen in the task list: asks, warns, and shows it.
    void List_Un1_Click();
    // A click on the picture: the term's, task's or solution's picture full size.
    void Picture_Un_Click();
    // "Фокус": the text of the box that last had the focus in the focus view.
    void mnu_Pylen_Ekran_Click();
    // The task clock: every 100 ms while the window is the working window.
    void Timer_n_Timer();

    // The chooser window, created on first use.
    Urok_Glos *chooser();
    bool chooserCreated() const { return !chooser_.isNull(); }

    // The title says when the run is read-only (another run holds the lesson folder).
    void applyReadOnly();
    // The line under the window's controls that tells when the answers file is not
    // kept up to date; shown from the first failure on.
    QLabel *answersFileState() const { return answersFileState_; }

    // The lesson's switches, through the session, onto this window's controls.
    void applySwitches(const content::Lesson &lesson);
    // The appearance register's colours and font onto this window's controls.
    void applyAppearance(const content::RegisterList &appearance);
    // Records the controls that keep their proportions, from their design rows, against the
    // lesson window's design client size; the window need not have been built yet.
    static void captureLayout(toolkit::LayoutTable &table, QSizeF designClient);
    // Moves those controls to their places in a client area of that size (twips).
    void applyLayout(const toolkit::LayoutTable &table, QSizeF client);

    // The focus colour of a text box: red 129, green 114, blue 109, a greyish mauve on
    // which both black and white text read at 4.5:1 or more.
    static constexpr int kFocusColour = 7172737;
    // The text colour the text boxes start with: white.
    static constexpr int kBoxTextColour = 16777215;
    static const QString kTimeIsUp;
    // Says the chosen task's time left (or why there is none) without moving the focus.
    void sayRemainingTime();
    // The key that asks for it, anywhere in the window.
    static constexpr Qt::Key kRemainingTimeKey = Qt::Key_F2;
    static const QString kRemainingTimeName;
    static const QString kReadOnlyTitle;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The frame's close box returns to the lesson, as "Връщане към урока" does.
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // TaskView: shows what changed in the session.
    void taskChanged(TaskChange what) override;
    // TaskQuestions: asks with the task clock paused.
    messages::Answer ask(messages::MessageCode code) override;

    std::vector<QWidget *> managedControls() const;
    void createControls();
    void createMenus();
    // Shows everything the session holds, as after start-up.
    void renderAll();
    void renderText(int box, const QString &text);
    void renderDefinition();
    void renderRemainingTime();
    // "Остават N секунди", as said at the marks and on the pupil's asking.
    static QString remainingTimeText(int seconds);
    void renderTaskRow();
    void renderTaskList();
    void renderTermList();
    void renderTermRow();
    void renderGates();
    void renderPicture();
    void renderAnswersFileState();
    // Says a box's new text to the screen reader, after the box's name.
    void announceText(const QPlainTextEdit *box);
    void applyChooserGates();
    // Asks a question with the task clock paused.
    messages::Answer askWithClockPaused(const toolkit::MessageBoxRequest &request);

    TaskSession &session_;
    LessonHost *host_;

    // Controls, by their lesson names; List_Un(2) and (3) are registers of the lesson.
    std::array<toolkit::ChoiceList *, 2> List_Un{};
    std::array<QPlainTextEdit *, 6> Text_Un{};
    toolkit::PictureBox *Picture_Un0 = nullptr;  // Picture_Un(0)
    QLabel *Chasownik_Label0 = nullptr;          // Chasownik_Label(0)
    QTimer *Timer_n = nullptr;
    QLabel *answersFileState_ = nullptr;

    QAction *mnu_IzhodN = nullptr;
    QAction *mnu_Tip_Wid = nullptr;
    QAction *mnu_Pylen_Ekran = nullptr;
    QAction *mnu_All_zadachi = nullptr;
    QMenu *zap_resheshenie = nullptr;
    std::array<QAction *, 4> mnu_ZapReshen{};  // 1..3

    int FocusedBox = 0;
    QPointer<Urok_Glos> chooser_;
    bool openedBefore_ = false;
    bool definitionToStart_ = false;
    bool showingTypedAnswer_ = false;   // the answer typed elsewhere is being copied in, not typed here
    bool answersFileToldOnce_ = false;  // a failure was shown, so its end is shown too  // a definition came while
                                        // hidden: read it from its start on showing
};

}  // namespace tasks_window
