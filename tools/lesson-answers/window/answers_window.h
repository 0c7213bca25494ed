#pragma once

#include "answers_model.h"
#include "lesson_material.h"
#include "mark_book.h"

#include <QMainWindow>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace lesson_answers {

// Where the window finds what is the teacher's, not the class folder's.
struct WindowSetup {
    QString markStore;          // the folder of the teacher's marks (mark_book.h)
    QString classConfigFolder;  // holds the class configuration that says which tasks were offered
    ReadingChoices choices;     // folders that are no pupil's
    // Where the last class folder and export folder are remembered, so the dialogs
    // start there next time; empty remembers nothing.
    QString foldersFile;
    // The dialogs asking for a class folder and for the file to export to, given
    // where to start; empty when the teacher cancels. Unset, the toolkit's own.
    std::function<QString(QWidget *parent, const QString &start)> askFolder;
    std::function<QString(QWidget *parent, const QString &start, const QString &filter)> askExportFile;
    // The teacher's list of folders that are no pupil's (one name a line); empty keeps none.
    QString notPupilsFile;
    // Where each class folder's class list is kept, a copy of the file the teacher chose;
    // empty keeps none. The dialog asking for that file; unset, the toolkit's own.
    QString classListStore;
    std::function<QString(QWidget *parent, const QString &start)> askClassList;

    // The teacher's data folder, the computer's class configuration, the login
    // running the tool and root, the folder names listed in the data folder's
    // not-pupils.txt (one a line), and folders.json there for the folders last used.
    static WindowSetup forThisUser();
};

// The folder names in a not-pupils list: one a line, blank lines and "#" lines left out.
QStringList notPupilsList(const QByteArray &bytes);

// "Отговори на класа": the teacher's overview of a class folder. The table shows
// each pupil's answers by task with their marks; choosing a cell shows the whole
// answer beside the task's statement, options, right option and the author's
// solution, and the teacher marks it there or by keys on the table: + or В right,
// - or Г wrong, ? or Н unclear, Space or Enter confirms the proposed mark, Delete
// takes the teacher's mark back; each moves on to the next pupil. The table is one
// Tab stop: arrows move inside it, Tab leaves it for the detail.
class AnswersWindow final : public QMainWindow {
    Q_OBJECT

public:
    AnswersWindow(const LessonMaterial &material, WindowSetup setup, QWidget *parent = nullptr);
    ~AnswersWindow() override;

    // The commands of the window, for its menu, main and the tests.
    void openFolder(const QString &folder);  // reads it afresh; a folder that cannot be read is said in the window
    void chooseFolder();                     // asks for a class folder, starting at the last one, then opens it
    void reload();
    bool exportTo(const QString &path);  // says why when the file is refused or not written

    // Every task of the lesson, or only those the class was offered (the default).
    void showAllTasks(bool all);
    // The task columns by the share of the class right, lowest first (ties by task
    // number), or in reading order. The order follows the marks as they are given.
    void sortTasksByShare(bool byShare);

    // How often the class folder is looked at again while the window is open: a
    // share may not tell of changes, so it is polled.
    static constexpr std::chrono::milliseconds kRefreshInterval{3000};
    // The refresh timer's tick: the class folder looked at again, only changed files
    // read; the teacher's current cell, selection, scrolling and marks stay.
    void refreshTick();

    // The current row's folder is no pupil's: it joins the teacher's not-pupils list
    // and leaves the table. putBack takes a name off that list. Both say why when the
    // list cannot be written, and change nothing then.
    bool excludeCurrent();
    bool putBack(QString folderName);
    // Reads a class list (a plain text file of logins or names, one a line), keeps a
    // copy for the open class folder in the teacher's data folder and shows the pupils
    // who never started. Bad input is said in a message and changes nothing.
    bool useClassList(const QString &path);
    void chooseClassList();

    // Marking the current cell's answer, as the keys and buttons do: the teacher's
    // mark (none takes it back to the proposed one), the proposed one confirmed, a
    // comment. Each is written at once; a failed write is said and changes nothing.
    bool markCurrent(std::optional<Mark> mark);
    bool confirmCurrent();
    bool commentCurrent(const QString &comment);

    const ClassAnswers &answers() const { return model_.answers(); }
    const MarkBook &marks() const { return marks_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The table's current cell when it is an offered task's, with the teacher's mark
    // kept for it (or a new one tied to the answer shown).
    struct MarkedCell {
        int row;
        int task;
        const PupilRow *pupil;
        const Answer *answer;  // none when the pupil left the task unanswered
        TeacherMark kept;
    };
    std::optional<MarkedCell> currentCell() const;
    void createMenus();
    QWidget *createDetail();
    void showDetail(const QModelIndex &index);
    void clearDetail(const QString &title);
    void exportAs(const QString &kind, const QString &suffix);
    void showTasks();
    // A view switch of „Изглед“: keeps the setting and its menu entry together, then redraws.
    void switchView(bool &setting, QAction *action, bool on);
    void showSummary();
    QString rememberedFolder(const QString &key) const;
    void rememberFolder(const QString &key, const QString &folder);
    bool keepMark(int row, int task, const TeacherMark &mark);
    void moveDown();
    void createLiveMenus(QMenu *file, QMenu *view);
    void fillPutBackMenu();
    bool writeNotPupils(const QStringList &names);
    QString classListPath(const QString &classFolder) const;
    QStringList keptClassList(const QString &classFolder) const;
    void warn(const QString &text);

    const LessonMaterial &material_;
    WindowSetup setup_;
    AnswersModel model_;
    MarkBook marks_;
    ClassAnswers read_;  // as read, every task; the model shows the tasks chosen
    bool allTasks_ = false;
    bool byShare_ = false;
    ReadCache cache_;          // what the last reading found, so a refresh opens only changed files
    bool refreshing_ = false;  // while a refresh replaces the rows under the current cell
    QTimer refresh_;
    QMenu *putBackMenu_ = nullptr;

    QAction *exportCsv_ = nullptr;
    QAction *exportPdf_ = nullptr;
    QAction *allTasksAction_ = nullptr;
    QAction *byShareAction_ = nullptr;
    QLabel *classNote_ = nullptr;     // what the table cannot show: no folder, no pupils, how to start
    QLabel *classSummary_ = nullptr;  // which tasks are shown and why, which folders are no pupil's
    QTableView *table_ = nullptr;
    QLabel *detailTitle_ = nullptr;
    QLabel *answerSource_ = nullptr;
    QPlainTextEdit *pupilAnswer_ = nullptr;
    QPlainTextEdit *statement_ = nullptr;
    QListWidget *options_ = nullptr;
    QLabel *rightOption_ = nullptr;
    QPlainTextEdit *solution_ = nullptr;
    QLabel *markShown_ = nullptr;
    QPushButton *markRight_ = nullptr;
    QPushButton *markWrong_ = nullptr;
    QPushButton *markUnclear_ = nullptr;
    QPushButton *markConfirm_ = nullptr;
    QLineEdit *comment_ = nullptr;
};

}  // namespace lesson_answers
