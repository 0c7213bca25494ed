/*
 * The teacher's main window. openFolder reads a class folder into the ClassAnswers snapshot read_,
 * opens the mark book for it and hands both to AnswersModel for the table. showTasks builds the
 * shown task columns on a copy of read_: all tasks or the class configuration's, optionally
 * reordered by share of right answers. A detail pane follows the current cell. Every mark or
 * comment goes through keepMark, which writes the book first and then updates the model, the
 * summary and the detail. The class and export folders are remembered in a small JSON file, and a
 * failure there only loses where the next dialog starts.
 */
#include "answers_window.h"

#include "answers_export.h"
#include "class_scores.h"
#include "lesson_profile/class_config.h"
#include "offered_tasks.h"
#include "shown_names.h"
#include "toolkit/accessible.h"
#include "toolkit/focus_frame.h"
#include "toolkit/menus.h"
#include "toolkit/message_box.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

namespace lesson_answers {
namespace {

// The widest a task column starts at after fitting its contents; the notes column may take twice
// this.
constexpr int kStartColumnWidth = 170;
// The remembered folders are two paths; anything longer is not that file.
constexpr qint64 kFoldersFileLimit = 64 * 1024;
// Keys of the remembered folders file; the class folder is stored only after a read without
// problem.
const QString kClassFolderKey = QStringLiteral("classFolder");
const QString kExportFolderKey = QStringLiteral("exportFolder");

QPlainTextEdit *readOnlyBox(const QString &objectName, const QString &accessibleName, QWidget *parent)
{
    auto *box = new QPlainTextEdit(parent);
    box->setReadOnly(true);
    // Read-only boxes still take the keyboard, so the text can be read and copied.
    box->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    toolkit::nameControl(box, objectName, accessibleName);
    return box;
}

// A label for names and answers from the class folder: plain text, whatever tags they hold.
QLabel *plainLabel(const QString &objectName, const QString &accessibleName, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    toolkit::nameControl(label, objectName, accessibleName);
    return label;
}

// A message box shows its text as markup when Qt::mightBeRichText says so; a path
// holding a pupil's folder name must still read as written.
QString plainMessage(const QString &text)
{
    // convertFromPlainText escapes markup characters, so text that looks like rich text still
    // shows its literal characters. Other text is passed on unchanged.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

// A caption whose Alt letter moves the focus to its control.
QLabel *caption(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    // The caption's object name follows its buddy's, and its accessible name drops the shortcut's
    // &: "&Условие" is read as "Условие".
    toolkit::nameControl(label, buddy->objectName() + QStringLiteral("Caption"),
                         QString(text).remove(QLatin1Char('&')));
    return label;
}

QPushButton *markButton(const QString &objectName, const QString &text, const QString &accessibleName, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    toolkit::nameControl(button, objectName, accessibleName);
    // The table keeps the focus while the teacher marks down a column.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

}  // namespace

// Takes one name per line. Windows line ends are stripped, and lines that are blank,
// whitespace-only or start with # are skipped. Other lines are kept untrimmed, so leading and
// trailing spaces belong to the name.
QStringList notPupilsList(const QByteArray &bytes)
{
    QStringList names;
    for (const QString &line : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
        const QString name = QString(line).remove(QLatin1Char('\r'));
        if (!name.trimmed().isEmpty() && !name.startsWith(QLatin1Char('#')))
            names << name;
    }
    return names;
}

WindowSetup WindowSetup::forThisUser()
{
    WindowSetup setup;
    setup.markStore = defaultMarkStore();
    setup.classConfigFolder = lesson_profile::classConfigFolderForUser();
    setup.choices.ownLogins = runningUsersLogins();
    // At most 64 KiB of the list is read, and a list that cannot be opened leaves notPupils empty.
    QFile list(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/not-pupils.txt"));
    if (list.open(QIODevice::ReadOnly))
        setup.choices.notPupils = notPupilsList(list.read(64 * 1024));
    setup.foldersFile =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/folders.json");
    // The list's path is kept even when the file could not be opened.
    setup.notPupilsFile = list.fileName();
    setup.classListStore =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/class-lists");
    return setup;
}

AnswersWindow::AnswersWindow(const LessonMaterial &material, WindowSetup setup, QWidget *parent)
    : QMainWindow(parent), material_(material), setup_(std::move(setup))
{
    setObjectName(QStringLiteral("AnswersWindow"));
    setWindowTitle(QStringLiteral("Отговори на класа"));
    setAccessibleName(windowTitle());
    // Dialogs come through setup, so the window can be driven without them. Only the ones left
    // unset get the standard Qt file dialogs.
    if (!setup_.askFolder) {
        setup_.askFolder = [](QWidget *parent, const QString &start) {
            return QFileDialog::getExistingDirectory(parent, QStringLiteral("Папка на класа"), start);
        };
    }
    if (!setup_.askExportFile) {
        setup_.askExportFile = [](QWidget *parent, const QString &start, const QString &filter) {
            return QFileDialog::getSaveFileName(parent, QStringLiteral("Запис на отговорите"), start, filter);
        };
    }
    if (!setup_.askClassList) {
        setup_.askClassList = [](QWidget *parent, const QString &start) {
            return QFileDialog::getOpenFileName(parent, QStringLiteral("Списък на класа"), start,
                                                QStringLiteral("Текст (*.txt);;Всички файлове (*)"));
        };
    }
    createMenus();
    // The timer runs from construction on, whether or not a folder has been opened yet.
    refresh_.setInterval(kRefreshInterval);
    connect(&refresh_, &QTimer::timeout, this, &AnswersWindow::refreshTick);
    refresh_.start();

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    classNote_ = plainLabel(QStringLiteral("classNote"), QStringLiteral("Бележка за папката на класа"), central);
    classNote_->setText(QStringLiteral("Отворете папката на класа: „Файл“ → „Отваряне на папка на клас…“."));
    classNote_->setWordWrap(true);
    layout->addWidget(classNote_);
    classSummary_ = plainLabel(QStringLiteral("classSummary"), QStringLiteral("Какво показва таблицата"), central);
    classSummary_->setWordWrap(true);
    layout->addWidget(classSummary_);

    auto *split = new QSplitter(Qt::Vertical, central);
    split->setObjectName(QStringLiteral("tableAndDetail"));
    table_ = new QTableView(split);
    toolkit::nameControl(table_, QStringLiteral("answersTable"), QStringLiteral("Отговори по ученици и задачи"));
    table_->setAccessibleDescription(
        QStringLiteral("Всеки ред е ученик, всяка колона след бележките е задача, последната е броят верни. "
                       "Клетката казва ученика, задачата, оценката и началото на отговора."));
    // The model keeps this pointer to marks_, set once. openFolder later assigns a new book into
    // the same member, so the pointer stays valid.
    model_.setMarks(&marks_);
    table_->setModel(&model_);
    // The filter sees marking keys before the table handles them; see eventFilter.
    table_->installEventFilter(this);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    // Tab walking 36 columns cell by cell kept the teacher in the table; arrows move there.
    table_->setTabKeyNavigation(false);
    // A row is one line (no word wrap), so its height comes from the font: measuring
    // every cell of every row at each change cost most of opening a class.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Eight pixels beyond the font's line height; a row never grows for longer text.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    // The detail only shows what is chosen and changes nothing, so following the
    // current cell, keys included, is safe.
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        // A refresh puts the teacher back on the same cell itself, a comment being written kept.
        if (!refreshing_)
            showDetail(current);
    });
    split->addWidget(table_);
    split->addWidget(createDetail());
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);
    setCentralWidget(central);
    // The text boxes show the focus as the lesson's do; the table marks its current cell itself.
    toolkit::showFocusFrames(central, {pupilAnswer_, statement_, solution_, comment_});
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    // The detail starts with its mark buttons and comment box disabled until a task cell is
    // chosen.
    clearDetail(QStringLiteral("Изберете клетка със задача."));
}

void AnswersWindow::createMenus()
{
    QMenu *file = toolkit::addMenu(menuBar(), QStringLiteral("mnu_File"), QStringLiteral("Файл"));
    QAction *open = toolkit::addEntry(file, QStringLiteral("mnu_Open"), QStringLiteral("Отваряне на папка на клас…"));
    open->setShortcut(QKeySequence::Open);
    connect(open, &QAction::triggered, this, &AnswersWindow::chooseFolder);
    QAction *reload = toolkit::addEntry(file, QStringLiteral("mnu_Reload"), QStringLiteral("Прочитане отново"));
    reload->setShortcut(QKeySequence::Refresh);
    connect(reload, &QAction::triggered, this, &AnswersWindow::reload);
    file->addSeparator();
    // Nothing to write until a class is read.
    exportCsv_ = toolkit::addEntry(file, QStringLiteral("mnu_ExportCsv"),
                                   QStringLiteral("Запис като CSV за електронна таблица…"));
    exportCsv_->setEnabled(false);
    // Both exports go through exportAs, where the filter and suffix pick the format and the
    // suggested file name.
    connect(exportCsv_, &QAction::triggered, this,
            [this] { exportAs(QStringLiteral("Таблица (*.csv)"), QStringLiteral("csv")); });
    // Both exports begin with "Запис": the PDF one answers to Ч (печат).
    exportPdf_ = toolkit::addEntry(file, QStringLiteral("mnu_ExportPdf"), QStringLiteral("Запис като PDF за печат…"),
                                   QChar(u'ч'));
    exportPdf_->setEnabled(false);
    connect(exportPdf_, &QAction::triggered, this,
            [this] { exportAs(QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf")); });
    file->addSeparator();
    QMenu *view = toolkit::addMenu(menuBar(), QStringLiteral("mnu_View"), QStringLiteral("Изглед"));
    allTasksAction_ = toolkit::addEntry(view, QStringLiteral("mnu_AllTasks"), QStringLiteral("Всички задачи на урока"));
    allTasksAction_->setCheckable(true);
    // Each view toggle lands in switchView, which rebuilds the columns only once a folder has been
    // read.
    connect(allTasksAction_, &QAction::toggled, this, &AnswersWindow::showAllTasks);
    byShareAction_ =
        toolkit::addEntry(view, QStringLiteral("mnu_SortByShare"), QStringLiteral("Задачите по дял верни"));
    byShareAction_->setCheckable(true);
    connect(byShareAction_, &QAction::toggled, this, &AnswersWindow::sortTasksByShare);
    createLiveMenus(file, view);
    file->addSeparator();
    QAction *quit = toolkit::addEntry(file, QStringLiteral("mnu_Quit"), QStringLiteral("Изход"));
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);
}

QWidget *AnswersWindow::createDetail()
{
    auto *detail = new QWidget(this);
    detail->setObjectName(QStringLiteral("detail"));
    auto *grid = new QGridLayout(detail);
    detailTitle_ = plainLabel(QStringLiteral("detailTitle"), QStringLiteral("Избраните ученик и задача"), detail);
    QFont bold = detailTitle_->font();
    bold.setBold(true);
    detailTitle_->setFont(bold);
    grid->addWidget(detailTitle_, 0, 0, 1, 2);

    pupilAnswer_ = readOnlyBox(QStringLiteral("pupilAnswer"), QStringLiteral("Отговор на ученика"), detail);
    answerSource_ = plainLabel(QStringLiteral("answerSource"), QStringLiteral("Откъде е отговорът"), detail);
    answerSource_->setWordWrap(true);
    statement_ = readOnlyBox(QStringLiteral("taskStatement"), QStringLiteral("Условие на задачата"), detail);
    options_ = new QListWidget(detail);
    toolkit::nameControl(options_, QStringLiteral("taskOptions"), QStringLiteral("Възможни отговори"));
    rightOption_ = plainLabel(QStringLiteral("rightOption"), QStringLiteral("Верен отговор"), detail);
    solution_ = readOnlyBox(QStringLiteral("authorSolution"), QStringLiteral("Решение на автора"), detail);

    auto *left = new QVBoxLayout;
    left->addWidget(caption(QStringLiteral("&Отговор на ученика"), pupilAnswer_, detail));
    left->addWidget(pupilAnswer_, 1);
    left->addWidget(answerSource_);
    auto *right = new QVBoxLayout;
    right->addWidget(caption(QStringLiteral("&Условие"), statement_, detail));
    right->addWidget(statement_, 2);
    right->addWidget(caption(QStringLiteral("&Възможни отговори"), options_, detail));
    right->addWidget(options_, 1);
    right->addWidget(rightOption_);
    right->addWidget(caption(QStringLiteral("&Решение на автора"), solution_, detail));
    right->addWidget(solution_, 2);
    markShown_ = plainLabel(QStringLiteral("markShown"), QStringLiteral("Оценка на отговора"), detail);
    markRight_ =
        markButton(QStringLiteral("markRight"), QStringLiteral("✓ Вярно (+)"), QStringLiteral("Вярно"), detail);
    markWrong_ =
        markButton(QStringLiteral("markWrong"), QStringLiteral("✗ Грешно (−)"), QStringLiteral("Грешно"), detail);
    markUnclear_ =
        markButton(QStringLiteral("markUnclear"), QStringLiteral("? Неясно"), QStringLiteral("Неясно"), detail);
    markConfirm_ = markButton(QStringLiteral("markConfirm"), QStringLiteral("Приемам предложеното (интервал)"),
                              QStringLiteral("Приемам предложената оценка"), detail);
    connect(markRight_, &QPushButton::clicked, this, [this] { markCurrent(Mark::Right); });
    connect(markWrong_, &QPushButton::clicked, this, [this] { markCurrent(Mark::Wrong); });
    connect(markUnclear_, &QPushButton::clicked, this, [this] { markCurrent(Mark::Unclear); });
    connect(markConfirm_, &QPushButton::clicked, this, &AnswersWindow::confirmCurrent);
    comment_ = new QLineEdit(detail);
    toolkit::nameControl(comment_, QStringLiteral("teacherComment"), QStringLiteral("Бележка на учителя"));
    comment_->setMaxLength(500);
    // editingFinished fires on Enter and on losing focus. The modified flag keeps a focus change
    // without typing from writing the comment again, and it is reset so each edit is written once.
    connect(comment_, &QLineEdit::editingFinished, this, [this] {
        if (comment_->isModified())
            commentCurrent(comment_->text());
        comment_->setModified(false);
    });
    auto *marking = new QHBoxLayout;
    marking->addWidget(markShown_, 1);
    for (QPushButton *button : {markRight_, markWrong_, markUnclear_, markConfirm_})
        marking->addWidget(button);
    left->addLayout(marking);
    left->addWidget(caption(QStringLiteral("&Бележка на учителя"), comment_, detail));
    left->addWidget(comment_);
    grid->addLayout(left, 1, 0);
    grid->addLayout(right, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return detail;
}

void AnswersWindow::openFolder(const QString &folder)
{
    // Opening reads every file afresh; the refresh ticks after it read only what changed.
    cache_ = {};
    // The class list kept for this folder is loaded into the choices before the read, since the
    // read takes setup_.choices.
    setup_.choices.classList = keptClassList(folder);
    // The read fills the cache that was just emptied.
    read_ = readClassFolder(folder, material_, setup_.choices, &cache_);
    // The model reads the book through its pointer (set once) and is reset by showTasks.
    marks_ = MarkBook::open(setup_.markStore, folder);
    showTasks();
    // setNow comes after showTasks has handed the model its new answers.
    model_.setNow(QDateTime::currentDateTime());
    const ClassAnswers &read = model_.answers();
    // Folder names come from the file system and may hold hidden characters, so the title writes
    // them out.
    setWindowTitle(QStringLiteral("Отговори на класа – ") + visibleName(QDir::toNativeSeparators(folder)));
    classNote_->setText(read.problem);
    classNote_->setVisible(!read.problem.isEmpty());
    // The exports are enabled only when at least one pupil row was read.
    exportCsv_->setEnabled(!read.rows.empty());
    exportPdf_->setEnabled(!read.rows.empty());
    clearDetail(QStringLiteral("Изберете клетка със задача."));
    statusBar()->showMessage(QStringLiteral("Ученици в таблицата: %1.").arg(read.rows.size()));
    // A folder that read with a problem is not remembered, so the next dialog does not start
    // there.
    if (read.problem.isEmpty())
        rememberFolder(kClassFolderKey, read.folder);
}

void AnswersWindow::showAllTasks(bool all) { switchView(allTasks_, allTasksAction_, all); }

void AnswersWindow::sortTasksByShare(bool byShare) { switchView(byShare_, byShareAction_, byShare); }

// Called from code, setChecked emits toggled, which comes back here with the same value; the check
// then stops any further round. showTasks runs on each pass.
void AnswersWindow::switchView(bool &setting, QAction *action, bool on)
{
    setting = on;
    if (action->isChecked() != on)
        action->setChecked(on);
    // Before a folder is read there are no rows, so only the setting is kept.
    if (!read_.folder.isEmpty())
        showTasks();
}

void AnswersWindow::showTasks()
{
    // The current task and row are taken before the model gets new answers, to find the same cell
    // afterwards; a column that is no task gives a task below 1.
    const int task = model_.taskOf(table_->currentIndex().column());
    const int row = table_->currentIndex().row();
    // read_ stays as the folder was read, and each view works on a copy, so switching views needs
    // no new read.
    ClassAnswers shown = read_;
    const OfferedTasks offered =
        allTasks_ ? allTasks(material_.taskCount())
                  : classOfferedTasks(setup_.classConfigFolder, material_.identifier, material_.taskCount());
    shown.shownTasks = offered.tasks;
    shown.shownTasksSource = offered.source;
    if (byShare_)
        shown.shownTasks = tasksByShare(shown, &marks_);
    model_.setAnswers(std::move(shown));
    showSummary();

    // Columns first fit their contents, then task columns are capped at 170 pixels and the notes
    // column at 340.
    table_->resizeColumnsToContents();
    for (int column = AnswersModel::kFirstTaskColumn; column < model_.columnCount(); ++column)
        table_->setColumnWidth(column, std::min(table_->columnWidth(column), kStartColumnWidth));
    table_->setColumnWidth(AnswersModel::kNotesColumn,
                           std::min(table_->columnWidth(AnswersModel::kNotesColumn), 2 * kStartColumnWidth));
    // The teacher stays on the same pupil and task when the columns change.
    if (row >= 0 && model_.columnOf(task) >= 0) {
        table_->setCurrentIndex(model_.index(row, model_.columnOf(task)));
        table_->scrollTo(table_->currentIndex());
    }
}

void AnswersWindow::showSummary()
{
    const ClassAnswers &shown = model_.answers();
    QStringList summary{QStringLiteral("Задачи: %1%2.")
                            .arg(shown.shownTasksSource, byShare_ ? QStringLiteral(", по дял верни") : QString())};
    // The hardest tasks line is added only when it has something to say.
    if (const QString hardest = hardestTasksLine(shown, &marks_); !hardest.isEmpty())
        summary << hardest;
    QStringList others;
    // Entries of the folder that were not taken as pupils are listed with their notes, so the
    // teacher sees why each was left out.
    for (const PupilRow &other : read_.others)
        others << QStringLiteral("%1 (%2)").arg(other.name(), other.notes.join(QLatin1Char(' ')));
    if (!others.isEmpty())
        summary << QStringLiteral("Не са папки на ученици: %1").arg(others.join(QStringLiteral("; ")));
    if (!marks_.problem().isEmpty())
        summary << QStringLiteral("Оценките не се записват: %1.").arg(marks_.problem());
    classSummary_->setText(summary.join(QLatin1Char('\n')));
}

bool AnswersWindow::keepMark(int row, int task, const TeacherMark &mark)
{
    // row indexes the current model's rows; at() throws when it is out of range.
    const PupilRow &pupil = answers().rows.at(static_cast<std::size_t>(row));
    // The book is written first. On failure nothing in the model changes, and a box tells the
    // teacher why.
    const platform::WriteResult written = marks_.set(pupil.pupil, task, mark);
    if (!written.ok) {
        toolkit::MessageBoxRequest request;
        request.title = QStringLiteral("Отговори на класа");
        request.text = plainMessage(QStringLiteral("Оценката не е записана: %1.").arg(written.error));
        request.icon = QMessageBox::Warning;
        toolkit::messageBoxes().show(this, request);
        return false;
    }
    model_.markChanged(row, task);
    // A mark may move its task among the others; the current cell goes with it.
    if (byShare_ && tasksByShare(model_.answers(), &marks_) != model_.answers().shownTasks)
        showTasks();
    showSummary();
    // The detail is shown again so the mark line and buttons follow the new mark.
    showDetail(table_->currentIndex());
    return true;
}

std::optional<AnswersWindow::MarkedCell> AnswersWindow::currentCell() const
{
    const QModelIndex current = table_->currentIndex();
    const int task = model_.taskOf(current.column());
    // Only a valid index in a task column (task 1 or above) is a cell that can be marked.
    if (!current.isValid() || task < 1)
        return std::nullopt;
    const PupilRow &row = answers().rows.at(static_cast<std::size_t>(current.row()));
    const Answer *answer = row.answer(task);
    MarkedCell cell{current.row(), task, &row, answer, {}};
    // A kept mark is the starting point, so a new mark keeps the comment and a new comment keeps
    // the mark. Without one, the current answer's digest is filled in.
    if (const TeacherMark *given = marks_.find(row.pupil, task))
        cell.kept = *given;
    else
        cell.kept.answer = answer != nullptr ? answerDigest(answer->text) : QString();
    return cell;
}

bool AnswersWindow::markCurrent(std::optional<Mark> mark)
{
    const std::optional<MarkedCell> cell = currentCell();
    if (!cell)
        return false;
    TeacherMark kept = cell->kept;
    // With no answer, the mark is cleared whatever was asked, so such a cell can hold only a
    // comment.
    kept.mark = cell->answer != nullptr ? mark : std::nullopt;
    kept.answer = cell->answer != nullptr ? answerDigest(cell->answer->text) : QString();
    if (!keepMark(cell->row, cell->task, kept))
        return false;
    // The cursor moves down only after a successful write, so a failed mark leaves the teacher on
    // the same cell.
    moveDown();
    return true;
}

bool AnswersWindow::confirmCurrent()
{
    const std::optional<MarkedCell> cell = currentCell();
    if (!cell)
        return false;
    if (cell->answer == nullptr) {
        moveDown();  // nothing to mark: no answer is "none" as it stands
        return true;
    }
    // Confirming writes the mark the cell shows now, whether proposed or already the teacher's, as
    // the teacher's own.
    return markCurrent(shownMark(*cell->pupil, cell->task, &marks_));
}

bool AnswersWindow::commentCurrent(const QString &comment)
{
    const std::optional<MarkedCell> cell = currentCell();
    if (!cell)
        return false;
    TeacherMark kept = cell->kept;
    // The comment is trimmed. An empty one is still written, which clears it while keeping the
    // mark.
    kept.comment = comment.trimmed();
    return keepMark(cell->row, cell->task, kept);
}

void AnswersWindow::moveDown()
{
    const QModelIndex current = table_->currentIndex();
    // On the last row the cursor stays where it is.
    if (current.row() + 1 < model_.rowCount())
        table_->setCurrentIndex(model_.index(current.row() + 1, current.column()));
}

bool AnswersWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Lower-cased, so Shift or Caps Lock give the same marks. The Cyrillic keys are the first
        // letters of вярно, грешно and неясно.
        const QString text = key->text().toLower();
        // Keys act only on a task cell and without Ctrl or Alt, so shortcuts and menu letters pass
        // on.
        if (model_.taskOf(table_->currentIndex().column()) > 0 &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // A marking key is used up even when the mark is not written: Space must not also select.
            if (text == QStringLiteral("+") || text == QStringLiteral("в")) {
                markCurrent(Mark::Right);
                return true;
            }
            if (text == QStringLiteral("-") || text == QStringLiteral("г")) {
                markCurrent(Mark::Wrong);
                return true;
            }
            if (text == QStringLiteral("?") || text == QStringLiteral("н")) {
                markCurrent(Mark::Unclear);
                return true;
            }
            if (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                confirmCurrent();
                return true;
            }
            // Delete or Backspace writes an empty mark and keeps any comment.
            if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) {
                markCurrent(std::nullopt);
                return true;
            }
        }
    }
    // Every other event reaches its target as usual.
    return QMainWindow::eventFilter(watched, event);
}

void AnswersWindow::chooseFolder()
{
    // The dialog starts at the open class, else at the remembered class folder, else at home.
    QString start = answers().folder;
    if (start.isEmpty())
        start = rememberedFolder(kClassFolderKey);
    if (start.isEmpty())
        start = QDir::homePath();
    const QString folder = setup_.askFolder(this, start);
    if (!folder.isEmpty())
        openFolder(folder);
}

void AnswersWindow::reload()
{
    // A reload is openFolder again, which empties the cache and reads every file afresh.
    if (!answers().folder.isEmpty())
        openFolder(answers().folder);
}

bool AnswersWindow::exportTo(const QString &path)
{
    // The export gets the shown answers, with their column order, and the mark book, so it holds
    // the teacher's marks.
    const platform::WriteResult written = exportAnswers({answers(), material_, &marks_}, path);
    if (!written.ok) {
        toolkit::MessageBoxRequest request;
        request.title = QStringLiteral("Отговори на класа");
        request.text =
            plainMessage(QStringLiteral("„%1“ не е записан: %2.").arg(QDir::toNativeSeparators(path), written.error));
        request.icon = QMessageBox::Warning;
        toolkit::messageBoxes().show(this, request);
        return false;
    }
    statusBar()->showMessage(QStringLiteral("Записан е „%1“.").arg(visibleName(QDir::toNativeSeparators(path))));
    // The export folder is remembered only after a successful write.
    rememberFolder(kExportFolderKey, QFileInfo(path).absolutePath());
    return true;
}

void AnswersWindow::exportAs(const QString &kind, const QString &suffix)
{
    QString folder = rememberedFolder(kExportFolderKey);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The suggested name comes from the class folder's last part: folder "10а" and suffix "csv"
    // give "Отговори-10а.csv".
    const QString name = QStringLiteral("Отговори-%1.%2").arg(QDir(answers().folder).dirName(), suffix);
    const QString path = setup_.askExportFile(this, QDir(folder).filePath(name), kind);
    if (!path.isEmpty())
        exportTo(path);
}

QString AnswersWindow::rememberedFolder(const QString &key) const
{
    if (setup_.foldersFile.isEmpty())
        return {};
    // A garbled, foreign or missing file only means starting where a first run starts.
    const std::optional<QByteArray> bytes = platform::readRegularFile(setup_.foldersFile, nullptr, kFoldersFileLimit);
    if (!bytes)
        return {};
    // A missing key, a value that is no string or a file that is no JSON object all give an empty
    // string.
    const QString folder = QJsonDocument::fromJson(*bytes).object().value(key).toString();
    // A stick taken out or a folder moved: the dialog must not start nowhere.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void AnswersWindow::rememberFolder(const QString &key, const QString &folder)
{
    if (setup_.foldersFile.isEmpty() || folder.isEmpty())
        return;
    // The stored keys are read back first and kept, so remembering one folder does not forget the
    // other; a garbled file starts an empty object.
    QJsonObject kept;
    if (const std::optional<QByteArray> bytes =
            platform::readRegularFile(setup_.foldersFile, nullptr, kFoldersFileLimit))
        kept = QJsonDocument::fromJson(*bytes).object();
    const QString absolute = QFileInfo(folder).absoluteFilePath();
    // A path equal to the stored one is not written again.
    if (kept.value(key).toString() == absolute)
        return;
    kept.insert(key, absolute);
    QDir().mkpath(QFileInfo(setup_.foldersFile).absolutePath());
    // Mode 0600 lets only the owner read and write the file of the teacher's paths.
    const platform::WriteResult written =
        platform::writeFileBytes(setup_.foldersFile, QJsonDocument(kept).toJson(), 0600);
    // Only where the next dialog starts is lost, so the status bar says it, no box.
    if (!written.ok)
        statusBar()->showMessage(QStringLiteral("Папката не е запомнена за следващия път: %1.").arg(written.error));
}

void AnswersWindow::clearDetail(const QString &title)
{
    detailTitle_->setText(title);
    answerSource_->clear();
    markShown_->clear();
    comment_->clear();
    // The comment box is disabled here too; showDetail enables it from the book's state alone,
    // while the buttons also need an answer.
    for (QWidget *control :
         std::initializer_list<QWidget *>{markRight_, markWrong_, markUnclear_, markConfirm_, comment_})
        control->setEnabled(false);
    pupilAnswer_->clear();
    statement_->clear();
    options_->clear();
    rightOption_->clear();
    solution_->clear();
}

void AnswersWindow::showDetail(const QModelIndex &index)
{
    const int task = model_.taskOf(index.column());
    // A column outside the lesson's tasks is treated as no task cell and clears the detail.
    if (!index.isValid() || task < 1 || task > material_.taskCount()) {
        clearDetail(QStringLiteral("Изберете клетка със задача."));
        return;
    }
    const PupilRow &row = answers().rows.at(static_cast<std::size_t>(index.row()));
    clearDetail(QStringLiteral("%1, собственик %2 – задача %3").arg(row.name(), visibleName(row.owner)).arg(task));
    const std::vector<Answer> none;
    const auto slot = static_cast<std::size_t>(task - 1);
    // A row may hold fewer task slots than the task's number, and a missing slot reads as no
    // answer.
    const std::vector<Answer> &found = slot < row.answers.size() ? row.answers[slot] : none;
    if (found.empty()) {
        answerSource_->setText(QStringLiteral("Няма отговор."));
    } else {
        // The newest answer first; earlier ones that differ follow under their file's name.
        QString text = found.front().text;
        for (std::size_t k = 1; k < found.size(); ++k) {
            // Earlier answers equal to the newest are left out, so three files with the same text
            // show it once.
            if (found[k].text != found.front().text)
                text += QStringLiteral("\n\n— %1 —\n%2").arg(answerSource(found[k]), found[k].text);
        }
        pupilAnswer_->setPlainText(text);
        answerSource_->setText(answerSource(found.front()));
    }
    bool confirmed = false;
    // shownMark also says whether the mark is the teacher's own or only proposed, which picks the
    // wording below.
    const Mark mark = shownMark(row, task, &marks_, &confirmed);
    const Proposal proposal = row.proposal(task);
    const QString chosen = proposal.option > 0 ? QStringLiteral(", избран отговор %1").arg(proposal.option) : QString();
    markShown_->setText(found.empty() ? QStringLiteral("Няма отговор.")
                        : confirmed   ? QStringLiteral("Оценка: %1 (ваша)%2").arg(markName(mark), chosen)
                                      : QStringLiteral("Предложено: %1%2").arg(markName(mark), chosen));
    const TeacherMark *given = marks_.find(row.pupil, task);
    comment_->setText(given != nullptr ? given->comment : QString());
    comment_->setModified(false);
    // Marking needs an answer and a book that opened without problem; a comment needs only the
    // book.
    const bool canMark = !found.empty() && marks_.problem().isEmpty() && marks_.isOpen();
    for (QWidget *control : std::initializer_list<QWidget *>{markRight_, markWrong_, markUnclear_, markConfirm_})
        control->setEnabled(canMark);
    comment_->setEnabled(marks_.problem().isEmpty() && marks_.isOpen());
    const TaskText &shown = material_.task(task);
    statement_->setPlainText(shown.question);
    // Option rows start with their number and a dot, so the right one is found by that prefix. The
    // dot keeps right option 1 from matching a row "12. …".
    const QString rightMark = QString::number(shown.rightOption) + QLatin1Char('.');
    for (const QString &option : shown.options) {
        auto *item = new QListWidgetItem(option.trimmed(), options_);
        if (item->text().startsWith(rightMark)) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
    }
    // rightOption 0 or below means the task names no right option.
    rightOption_->setText(shown.rightOption > 0 ? QStringLiteral("Верен отговор: %1").arg(shown.rightOption)
                                                : QStringLiteral("Верният отговор не е посочен."));
    solution_->setPlainText(shown.solution);
}

}  // namespace lesson_answers
