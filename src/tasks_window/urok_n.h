#pragma once

#include "content/lesson.h"
#include "messages/messages.h"
#include "tasks_window/lesson_host.h"
#include "tasks_window/urok_glos.h"
#include "toolkit/picture_box.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <vector>

class QAction;
class QLabel;
class QListWidget;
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
    // A term was chosen in the term list: its definition and picture are shown.
    void List_Un0_Click();
    // Shows the picture of item k of the index list that PictureKind selects.
    void ShowIllustration(int k);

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
    std::array<QListWidget *, 2> List_Un{};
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createMenus();
    void Form_Load();
    void applyChooserGates();

    content::Lesson &lesson_;
    LessonHost *host_;
    QPointer<Urok_Glos> chooser_;
    bool chooserLevelsEnabled_ = false;
    bool chooserTypesEnabled_ = false;
};

}  // namespace tasks_window
