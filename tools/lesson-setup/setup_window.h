#pragma once

#include "content/lesson.h"
#include "lesson_profile/profile.h"
#include "lesson_profile/setup_model.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QTableWidgetItem;
class QTabWidget;

namespace lesson_setup {

// "Настройка на урока": the teacher's window over the lesson's configuration.
// The setup model holds the records and checks every value; the window shows
// them, and writes the file only while no field holds a refused value.
class SetupWindow final : public QMainWindow {
    Q_OBJECT

public:
    // The lesson gives the number of tasks, the plan points' texts and the
    // identifier that names the file. The window starts from the demo profile
    // and saves into the current folder until the teacher chooses another.
    explicit SetupWindow(const content::Lesson &lesson, QWidget *parent = nullptr);

    // The commands of the window, for its menu and its tests.
    void startFromDemo();
    bool openFile(const QString &path);  // refuses and says why, changing nothing
    bool save();                         // the configuration file in the chosen folder
    // The configuration as the class configuration of this computer, which every
    // user's lesson brings in: written directly by root, otherwise by the installed
    // install-class helper through pkexec, after an administrator's password.
    bool saveForClass();
    bool saveProfile(const QString &path);
    // "Пробен старт": the lesson program with the settings on screen, saved or not,
    // in a scratch folder of its own that is removed when that lesson ends.
    bool trialStart();

    QString folder() const;
    void setFolder(const QString &path);
    QString configFilePath() const;
    const lesson_profile::SetupModel &model() const { return model_; }
    const lesson_profile::Records &records() const { return model_.records(); }
    // The reasons of the values refused so far, in the window's order.
    QStringList refusedValues() const { return model_.refusals(); }
    // Changed since the configuration was opened, started or saved.
    bool hasUnsavedChanges() const { return model_.hasUnsavedChanges(); }

    // How a privileged program ran: whether it started, its exit code and what it said.
    struct ProcessOutcome {
        bool started = false;
        int exitCode = -1;
        QString errorOutput;
    };
    // Runs program with arguments, input on its standard input, and waits for its end.
    using ProcessRunner =
        std::function<ProcessOutcome(const QString &program, const QStringList &arguments, const QByteArray &input)>;
    // Tests decide whether the window runs as root and answer for pkexec.
    void setClassSaveSeams(bool runningAsRoot, ProcessRunner runner);

    // Starts program with folder as its current folder and calls ended once when it
    // ends; gives why it did not start, empty when it did. Tests start no window.
    using LessonStarter =
        std::function<QString(const QString &program, const QString &folder, std::function<void()> ended)>;
    void setLessonStarter(LessonStarter starter);
    // The starter the window uses: a child process owned by owner, so it ends with the
    // setup window at the latest.
    static LessonStarter processStarter(QObject *owner);
    // The lesson program: beside this program when installed, else the one this build made.
    static QString lessonProgram();

    // Columns of the task table: what the task is, the three values a teacher sets,
    // and what they come to after the level's factor.
    enum TaskColumn {
        kStatementColumn,
        kKindColumn,
        kLevelColumn,
        kHintColumn,
        kTimeColumn,
        kRealTimeColumn,
        kRealHintColumn,
        kTaskColumns
    };

    // „Време на задачите“: every task's time multiplied by factor, said in the status bar and aloud.
    void multiplyTimes(double factor);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenus();
    QWidget *createSwitchesTab();
    QWidget *createTasksTab();
    QWidget *createPointsTab();
    QWidget *createVersionTab();
    QWidget *createFolderRow();

    // One typed field and the model's value it edits.
    struct TypedField {
        QLineEdit *edit;
        lesson_profile::FieldKey key;
    };
    QLineEdit *addField(const lesson_profile::FieldKey &key, const QString &objectName);
    void fieldEdited(QLineEdit *edit);
    void taskCellChanged(QTableWidgetItem *item);
    void dateChanged();
    lesson_profile::FieldKey cellKey(const QTableWidgetItem *item) const;

    void showRecords();     // every control from the model
    void showRefusals();    // marks each refused field and lists every reason
    void recordsChanged();  // the derived texts after any change
    void showTaskRow(int row);
    void refuse(const QString &title, const QString &text);
    // A save done: shown in the status bar and announced.
    void confirmSaved(const QString &message);
    // Checks a field still being typed into; false (after saying why) while any value is refused.
    bool readyFor(const QString &title, const QString &notDone);
    bool saveForClassThroughPkexec(const QString &title, const QByteArray &bytes);
    // After a save for all pupils failed: where the settings on screen are kept meanwhile.
    QString whereTheSettingsAreKept() const;

    void fileOpen_Click();
    void folderChoose_Click();
    void profileSave_Click();

    const content::Lesson &lesson_;
    lesson_profile::SetupModel model_;
    bool runningAsRoot_;
    ProcessRunner runPrivileged_;
    LessonStarter startLesson_;
    bool filling_ = false;  // controls are being filled from the model, not edited
    std::vector<TypedField> fields_;

    QTabWidget *tabs_ = nullptr;
    std::array<QCheckBox *, 41> switches_{};
    QLabel *tasksConsequence_ = nullptr;
    QTableWidget *taskTable_ = nullptr;
    std::vector<QLabel *> pointTimes_;
    QDateEdit *date_ = nullptr;
    QLabel *identifier_ = nullptr;
    QPlainTextEdit *profile_ = nullptr;
    QLineEdit *folder_ = nullptr;
    QLabel *fileName_ = nullptr;
    QLabel *refusal_ = nullptr;      // the reasons for every refused value
    QStringList announcedRefusals_;  // the refusals already said aloud
};

}  // namespace lesson_setup
