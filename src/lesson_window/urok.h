#pragma once

#include "appearance/cwiat.h"
#include "config/config_reader.h"
#include "content/lesson.h"
#include "lesson_window/ribbon_bars.h"
#include "lesson_window/urok_gra.h"
#include "lesson_window/urok_zad.h"
#include "messages/messages.h"
#include "rules/plan_clock.h"
#include "tasks_window/lesson_host.h"
#include "tasks_window/urok_n.h"
#include "toolkit/choice_list.h"
#include "toolkit/picture_box.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTimer;

namespace lesson_window {

using rules::PlanClock;
using rules::PlanClockListener;
using rules::RibbonGeometry;
using toolkit::LayoutTable;

// The lesson window: topic, plan, point texts, the reading-time ribbons and the
// menus. Its start-up sets up the whole lesson. The plan's reading time is the
// clock's (PlanClock); the window shows it and forwards the choices and ticks.
class Urok final : public QMainWindow, public tasks_window::LessonHost, private PlanClockListener {
    Q_OBJECT
public:
    explicit Urok(content::Lesson &lesson, QWidget *parent = nullptr);
    ~Urok() override;

    static const QString kDesignCaption;
    // What the point ribbon shows, as a screen reader hears it.
    static const QString kPointRibbonDescription;
    static constexpr double kDesignClientWidth = 11880;
    static constexpr double kDesignClientHeight = 8190;
    static constexpr int kMaxPoints = PlanClock::kMaxPoints;

    // Message boxes of this window's catalogue (messages::lesson_code).
    messages::Answer Greska_Otgowor1(messages::MessageCode Ot_kyde);
    // 1 when a file of that name exists, else 0.
    static int ReportFileStatus(const QString &name);

    void ApplyLessonSwitches();
    void FillPlanList();

    // tasks_window::LessonHost
    void resumeLesson() override;
    bool showTaskPicture(content::PictureSource source, int number, QSizeF previewTwips) override;
    void showInFocusView(const QString &text, bool readOnly) override;

    // "Фокус": the content box's text in the focus view, read-only.
    void mnu_Fokus_Click();
    // "Цвят/шрифт": captures this window's font and colours and opens the editor.
    void mnu_Cwqt_Click();
    // The editor's "Запис": the appearance register onto both working windows and the focus view.
    void ApplyAppearance();
    // The focus view and the editor while they are open.
    Urok_Zad *focusView() const { return focusView_; }
    appearance::Cwiat *colourEditor() const { return editor_; }

    // "Задачи/Речник": the lesson stands still and the tasks window takes the screen.
    void mnu_Wyprosi_Click();
    // "Изход": asks, keeps the answers when the lesson is set up to, and ends the program.
    void Izhod_Click();
    // Writes the answers file when switch 12 is on; false when it could not be written.
    bool SaveTypedAnswers();
    // Another run holds the lesson folder: this one writes no pupil file and says so in its titles.
    void setReadOnly();
    bool readOnly() const;
    static const QString kReadOnlyTitle;

    // The plan list's choice: shows the point and starts or continues its reading time.
    void ShowPlanPoint();
    // Lesson timer tick (every 100 ms); TimeStep runs once in ten ticks.
    void Timer1_Timer();
    // The lesson's clock: running from start-up, stopped while the tasks window is open.
    bool lessonClockRunning() const { return clock_.lessonClockRunning(); }
    bool lessonTickHasWork() const { return clock_.lessonTickHasWork(); }
    // The plan's reading time as this window shows it; the window's handlers drive it.
    const PlanClock &clock() const { return clock_; }
    // "Информация за урока" entry k (1..9) and "Автори" entry k (1..3).
    void Sydyrv_pla_Click(int k);
    void awtori_Click(int k);
    // A click on the preview box, with either mouse button.
    void Picture_Ur_Click();
    // The full-size view, once it has been opened.
    Urok_Gra *fullSizeWindow() const { return fullSize_; }

    static const QString kPlanRibbonHint;
    static const QString kTasksUnlocked;

    // The hidden transfer box Text_U(2), built now if it has not been yet; like the tasks
    // window, it is built once the first frame is shown and the event loop is idle.
    QPlainTextEdit *transferBox();
    // The tasks window, built now if it has not been yet.
    tasks_window::Urok_n *tasksWindow();
    // Whether the tasks window has been built: once the first frame is shown and the
    // event loop is idle, or sooner when something needs it.
    bool tasksWindowBuilt() const { return tasks_ != nullptr; }
    const rules::TaskSession &taskSession() const { return *taskSession_; }
    const config::ConfigOutcome &configOutcome() const { return configOutcome_; }
    const LayoutTable &layoutTable() const { return layout_; }
    // This window's controls that keep their proportions in the layout table.
    std::vector<QWidget *> managedControls() const;
    // The client area (below the menu bar) in twips.
    QSizeF clientTwips() const;
    // Moves every managed control of both windows to its place in a client area of this size;
    // each window places its own.
    void layoutFor(QSizeF client);

    // The picture in the preview: its number, and where it comes from (none yet: no source).
    double shownPictureNumber() const { return ShownPictureNumber; }
    std::optional<content::PictureSource> shownPictureSource() const { return ShownPictureSource; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The frame's close box (or the desktop quitting the program) leaves as "Изход" does.
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void createMenus();
    void Form_Load();
    void CaptureLayout();
    void Form_Resize();
    void buildCaption();
    // Shows the picture of item n of index list k (content::picture_index) in the preview, recording it.
    void showListPicture(int k, int n);
    // The full-size view, created on first use.
    // False when the preview already shows the picture whole (or there is none): nothing opens.
    bool openFullSize(FullSizeRequest request);
    // PlanClockListener
    void pointRibbonStepped() override;
    void planRibbonStepped() override;
    void tasksUnlocked() override;
    // Shows the clock's bars, locks and progress, and lets Timer1 follow it.
    void showClock();
    void followLessonClock();
    // Text, announcement and picture of the plan entry on row.
    void showPlanEntry(int row);
    void drawPointRibbon();
    // The point ribbon's figures for assistive technology: the seconds the chosen point has left.
    void speakPointRibbon();
    // Says the content box's new text to the screen reader.
    void announceContent();
    void drawPlanRibbon();
    // The ribbons computed afresh for the client size the window has now.
    void rescaleRibbons(QSizeF client);
    // The focus view, created on first use.
    Urok_Zad &ensureFocusView();
    void startLessonClock();
    void stopLessonClock();
    void onTimer1();
    void CaptureAppearance();

    content::Lesson &lesson_;
    QWidget *client_ = nullptr;
    std::unique_ptr<rules::TaskSession> taskSession_;
    std::unique_ptr<tasks_window::Urok_n> tasks_;
    bool firstFrameShown_ = false;
    std::optional<QSizeF> laidOutFor_;  // the client size of the last layout pass, for a window built later
    bool appearanceApplied_ = false;    // the pupil saved an appearance, which a window built later takes too
    LayoutTable layout_;
    rules::RibbonBars ribbonBars_;  // from layout_ once it is captured; the clock reads them
    config::ConfigOutcome configOutcome_;
    QPointer<Urok_Gra> fullSize_;
    QPointer<Urok_Zad> focusView_;
    QPointer<appearance::Cwiat> editor_;
    PlanClock clock_;

    // Controls, by their lesson names.
    std::array<QPlainTextEdit *, 3> Text_U{};
    std::array<QLabel *, 4> Label_U{};
    toolkit::PictureBox *Picture_Ur0 = nullptr;  // Picture_Ur(0)
    toolkit::ChoiceList *List_Ur0 = nullptr;     // List_Ur(0), the plan list
    std::array<QFrame *, 4> Shape_Lenta{};
    QTimer *Timer1 = nullptr;

    QAction *Izhod = nullptr;
    QAction *mnu_Fokus = nullptr;
    QAction *mnu_Cwqt = nullptr;
    QAction *mnu_Wyprosi = nullptr;
    QMenu *mnu_Sydyrv_plan = nullptr;
    std::array<QAction *, 10> Sydyrv_pla{};  // 1..9
    QMenu *awtor0 = nullptr;
    std::array<QAction *, 4> awtori{};  // 1..3

    // The picture in the preview.
    double ShownPictureNumber = 0;
    std::optional<content::PictureSource> ShownPictureSource;
};

}  // namespace lesson_window
