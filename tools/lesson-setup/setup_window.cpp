#include "setup_window.h"

#include "config/config_reader.h"
#include "content/switch_meanings.h"
#include "lesson_profile/class_config.h"
#include "toolkit/accessible.h"
#include "toolkit/announce.h"
#include "toolkit/menus.h"
#include "toolkit/message_box.h"
#include "toolkit/readable_text.h"
#include "toolkit/refusal.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <memory>
#include <unistd.h>

namespace lesson_setup {
namespace {

using lesson_profile::Field;
using lesson_profile::FieldKey;

const QColor kRefusedBackground(0xff, 0xd0, 0xd0);
const QColor kNeverBackground(0xff, 0xe4, 0xb8);  // a hint that comes after the task closed
const QColor kWarningText(0x90, 0x20, 0x00);
const QColor kUnlimitedBackground(0xff, 0xf6, 0xc0);  // a level-3 task

// Runs a program to its end, input on its standard input, while the window stays
// painted but takes no input: pkexec's password dialog may stay open for a while.
SetupWindow::ProcessOutcome runAndWait(QWidget *window, const QString &program, const QStringList &arguments,
                                       const QByteArray &input)
{
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop, &process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart || process.state() == QProcess::NotRunning)
            loop.quit();
    });
    window->setEnabled(false);
    process.start(program, arguments);
    if (process.state() != QProcess::NotRunning) {
        // Written while the loop runs, so a program that never reads cannot stop the window.
        process.write(input);
        process.closeWriteChannel();
        loop.exec();
    }
    window->setEnabled(true);
    if (process.error() == QProcess::FailedToStart)
        return {};
    return {true, process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// A label whose mnemonic moves the focus to its control.
QLabel *buddyLabel(const QString &caption, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

QLabel *wrappedLabel(const QString &objectName, const QString &accessibleName, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    toolkit::nameControl(label, objectName, accessibleName);
    return label;
}

// A computed value's label: its accessible name says what it is, and the text it
// shows is read as its description.
void showText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setAccessibleDescription(text);
}

QString fileNameOf(const QString &path) { return QFileInfo(path).fileName(); }

// The earliest date the date field takes stands for "no date": a file may hold a number that is no day.
const QDate kNoDate(1900, 1, 1);

}  // namespace

SetupWindow::SetupWindow(const content::Lesson &lesson, QWidget *parent)
    : QMainWindow(parent), lesson_(lesson), model_(lesson), runningAsRoot_(geteuid() == 0),
      runPrivileged_([this](const QString &program, const QStringList &arguments, const QByteArray &input) {
          return runAndWait(this, program, arguments, input);
      }),
      startLesson_(processStarter(this))
{
    setObjectName(QStringLiteral("SetupWindow"));
    setWindowTitle(QStringLiteral("Настройка на урока[*]"));
    setAccessibleName(QStringLiteral("Настройка на урока"));
    createMenus();

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    tabs_ = new QTabWidget(central);
    toolkit::nameControl(tabs_, QStringLiteral("tabs"), QStringLiteral("Части на настройката"));
    tabs_->tabBar()->setAccessibleName(tabs_->accessibleName());  // the tab bar is what takes the focus
    tabs_->addTab(createSwitchesTab(), QStringLiteral("&Превключватели"));
    tabs_->addTab(createTasksTab(), QStringLiteral("&Задачи"));
    tabs_->addTab(createPointsTab(), QStringLiteral("&Точки от плана"));
    tabs_->addTab(createVersionTab(), QStringLiteral("&Версия"));
    profile_ = new QPlainTextEdit(central);
    profile_->setReadOnly(true);
    toolkit::makeKeyboardReadable(profile_);
    toolkit::nameControl(profile_, QStringLiteral("profileText"), QStringLiteral("Профилът като текст"));
    tabs_->addTab(profile_, QStringLiteral("П&рофил"));
    // Each page is named as its tab reads, for a screen reader entering the page.
    for (int i = 0; i < tabs_->count(); ++i) {
        if (tabs_->widget(i)->accessibleName().isEmpty())
            tabs_->widget(i)->setAccessibleName(tabs_->tabText(i).remove(QLatin1Char('&')));
    }
    layout->addWidget(tabs_);

    refusal_ = wrappedLabel(QStringLiteral("refusal"), QStringLiteral("Защо стойностите не са приети"), central);
    refusal_->setStyleSheet(QStringLiteral("color: #a00000"));
    layout->addWidget(refusal_);
    layout->addWidget(createFolderRow());
    setCentralWidget(central);
    statusBar()->setObjectName(QStringLiteral("statusBar"));

    setFolder(QDir::currentPath());
    startFromDemo();
}

void SetupWindow::createMenus()
{
    QMenu *file = toolkit::addMenu(menuBar(), QStringLiteral("mnu_File"), QStringLiteral("Файл"));
    QAction *demo = toolkit::addEntry(file, QStringLiteral("mnu_Demo"), QStringLiteral("Демонстрационен профил"));
    connect(demo, &QAction::triggered, this, &SetupWindow::startFromDemo);
    QAction *open =
        toolkit::addEntry(file, QStringLiteral("mnu_Open"), QStringLiteral("Отваряне на файл с настройки…"));
    open->setShortcut(QKeySequence::Open);
    connect(open, &QAction::triggered, this, &SetupWindow::fileOpen_Click);
    QAction *save = toolkit::addEntry(file, QStringLiteral("mnu_Save"), QStringLiteral("Запис в папката на урока"));
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, &SetupWindow::save);
    // Access keys where first letters meet: "Запис" twice, "Профил" and "Пробен"; the trial
    // answers to the key of its button.
    QAction *saveClass = toolkit::addEntry(file, QStringLiteral("mnu_SaveClass"),
                                           QStringLiteral("Запис за всички ученици на този компютър"), QChar(u'в'));
    connect(saveClass, &QAction::triggered, this, &SetupWindow::saveForClass);
    QAction *profile =
        toolkit::addEntry(file, QStringLiteral("mnu_SaveProfile"), QStringLiteral("Профил като текст – запис…"));
    connect(profile, &QAction::triggered, this, &SetupWindow::profileSave_Click);
    file->addSeparator();
    QAction *trial =
        toolkit::addEntry(file, QStringLiteral("mnu_Trial"), QStringLiteral("Пробен старт на урока"), QChar(u'е'));
    trial->setShortcut(QKeySequence(Qt::Key_F5));
    connect(trial, &QAction::triggered, this, &SetupWindow::trialStart);
    file->addSeparator();
    QAction *quit = toolkit::addEntry(file, QStringLiteral("mnu_Quit"), QStringLiteral("Изход"));
    connect(quit, &QAction::triggered, this, &QWidget::close);

    // More time for a pupil who needs it, for all tasks at once; the digit is the key.
    // В, П and Р belong to the tabs, so the menu answers to М.
    QMenu *times =
        toolkit::addMenu(menuBar(), QStringLiteral("mnu_Times"), QStringLiteral("Време на задачите"), QChar(u'м'));
    const std::array<std::pair<const char *, double>, 3> factors{{{"1_5", 1.5}, {"2", 2.0}, {"3", 3.0}}};
    for (const auto &[name, factor] : factors) {
        QAction *entry =
            toolkit::addEntry(times, QStringLiteral("mnu_Times_%1").arg(QLatin1String(name)),
                              QStringLiteral("Всички времена × %1").arg(QLocale(QLocale::Bulgarian).toString(factor)),
                              QChar(u'0' + static_cast<int>(factor)));
        connect(entry, &QAction::triggered, this, [this, factor = factor] { multiplyTimes(factor); });
    }
}

void SetupWindow::multiplyTimes(double factor)
{
    const int changed = model_.multiplyTimes(factor);
    showRecords();
    const QString result = QStringLiteral("Времената на задачите са умножени по %1; променени: %2 от %3. "
                                          "Най-голямото време е %4 секунди.")
                               .arg(QLocale(QLocale::Bulgarian).toString(factor))
                               .arg(changed)
                               .arg(model_.taskCount())
                               .arg(lesson_profile::SetupModel::largestTime());
    statusBar()->showMessage(result);
    toolkit::announce(this, result);
}

QWidget *SetupWindow::createSwitchesTab()
{
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("switchesTab"));
    scroll->setWidgetResizable(true);
    auto *page = new QWidget(scroll);
    auto *layout = new QVBoxLayout(page);
    const std::vector<content::SwitchGroup> &groups = content::switchGroups();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const content::SwitchGroup &group = groups[g];
        const bool unused = std::none_of(group.switches.begin(), group.switches.end(), content::switchIsUsed);
        auto *box = new QGroupBox(group.title, page);
        box->setObjectName(QStringLiteral("switchGroup_%1").arg(g + 1));
        auto *boxLayout = new QVBoxLayout(box);
        QWidget *holder = box;
        if (unused) {
            // The lesson never reads these: folded away, their bits kept as they came.
            auto *unfold = new QToolButton(box);
            unfold->setCheckable(true);
            unfold->setArrowType(Qt::RightArrow);
            unfold->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            unfold->setText(QStringLiteral("Покажи (%1 превключвателя)").arg(group.switches.size()));
            toolkit::nameControl(unfold, QStringLiteral("showUnusedSwitches"),
                                 QStringLiteral("Покажи превключвателите, които урокът не използва"));
            holder = new QWidget(box);
            holder->setObjectName(QStringLiteral("unusedSwitches"));
            holder->setVisible(false);
            new QVBoxLayout(holder);
            connect(unfold, &QToolButton::toggled, holder, [unfold, holder](bool shown) {
                holder->setVisible(shown);
                unfold->setArrowType(shown ? Qt::DownArrow : Qt::RightArrow);
            });
            boxLayout->addWidget(unfold);
            boxLayout->addWidget(holder);
        }
        for (int n : group.switches) {
            const QString meaning = content::switchMeaning(n);
            auto *check = new QCheckBox(QStringLiteral("%1. %2").arg(n).arg(meaning), holder);
            const QString tip = lesson_profile::SetupModel::switchLocked(n) ? content::scrambledRowsSwitchLockedReason()
                                                                            : content::switchToolTip(n);
            toolkit::nameControl(check, QStringLiteral("switch_%1").arg(n),
                                 QStringLiteral("Превключвател %1: %2").arg(n).arg(meaning), tip);
            check->setEnabled(content::switchIsUsed(n) && !lesson_profile::SetupModel::switchLocked(n));
            connect(check, &QCheckBox::toggled, this, [this, n](bool on) {
                if (filling_)
                    return;
                model_.setSwitch(n, on);
                recordsChanged();
            });
            switches_[n] = check;
            holder->layout()->addWidget(check);
        }
        layout->addWidget(box);
    }
    layout->addStretch(1);
    scroll->setWidget(page);
    return scroll;
}

QWidget *SetupWindow::createTasksTab()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("tasksTab"));
    auto *layout = new QGridLayout(page);

    QLineEdit *kept = addField({Field::TasksKept}, QStringLiteral("tasksKept"));
    QLineEdit *offered = addField({Field::TasksOffered}, QStringLiteral("tasksOffered"));
    layout->addWidget(buddyLabel(QStringLiteral("&Брой задачи в урока (от %1):").arg(model_.taskCount()), kept, page),
                      0, 0);
    layout->addWidget(kept, 0, 1);
    layout->addWidget(buddyLabel(QStringLiteral("Пре&длагани в списъка:"), offered, page), 1, 0);
    layout->addWidget(offered, 1, 1);
    tasksConsequence_ =
        wrappedLabel(QStringLiteral("tasksConsequence"), QStringLiteral("Какво ще предложи урокът"), page);
    layout->addWidget(tasksConsequence_, 2, 0, 1, 2);
    QLabel *rule = wrappedLabel(QStringLiteral("levelRule"), QStringLiteral("Как нивото променя времената"), page);
    showText(rule, lesson_profile::SetupModel::levelRule());
    layout->addWidget(rule, 3, 0, 1, 2);

    taskTable_ = new QTableWidget(model_.taskCount(), kTaskColumns, page);
    toolkit::nameControl(taskTable_, QStringLiteral("taskTable"),
                         QStringLiteral("Задачи: условие, вид, ниво, указание и време"),
                         lesson_profile::SetupModel::levelRule());
    taskTable_->setHorizontalHeaderLabels(
        {QStringLiteral("Задача"), QStringLiteral("Вид"), QStringLiteral("Ниво (1–3)"), QStringLiteral("Указание, с"),
         QStringLiteral("Време, с"), QStringLiteral("Време за отговор"), QStringLiteral("Указанието се показва")});
    QStringList rows;
    for (int t = 1; t <= model_.taskCount(); ++t)
        rows << QString::number(t);
    taskTable_->setVerticalHeaderLabels(rows);
    taskTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The statement gives way to the times: its whole line is in its tooltip.
    taskTable_->horizontalHeader()->setSectionResizeMode(kStatementColumn, QHeaderView::Stretch);
    taskTable_->setWordWrap(false);
    // Tab leaves the table; the arrow keys move between its cells.
    taskTable_->setTabKeyNavigation(false);
    for (int row = 0; row < model_.taskCount(); ++row) {
        const lesson_profile::TaskRowView view = model_.taskRow(row + 1);
        for (int column = 0; column < kTaskColumns; ++column) {
            auto *item = new QTableWidgetItem;
            const bool editable = column == kLevelColumn || column == kHintColumn || column == kTimeColumn;
            if (!editable)
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (column == kStatementColumn) {
                item->setText(view.firstLine);
                item->setToolTip(view.statement);
            } else if (column == kKindColumn) {
                item->setText(view.kind);
            }
            taskTable_->setItem(row, column, item);
        }
    }
    connect(taskTable_, &QTableWidget::itemChanged, this, &SetupWindow::taskCellChanged);
    layout->addWidget(buddyLabel(QStringLiteral("Задачи по &номер:"), taskTable_, page), 4, 0, 1, 2);
    layout->addWidget(taskTable_, 5, 0, 1, 2);
    layout->setRowStretch(5, 1);
    return page;
}

QWidget *SetupWindow::createPointsTab()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("pointsTab"));
    auto *layout = new QGridLayout(page);
    layout->addWidget(
        new QLabel(QStringLiteral("Време за четене: стотни от секундата на всеки знак от текста на точката, "
                                  "плюс 2 секунди."),
                   page),
        0, 0, 1, 3);
    for (int p = 1; p <= model_.pointCount(); ++p) {
        QLineEdit *factor = addField({Field::ReadingFactor, p}, QStringLiteral("pointFactor_%1").arg(p));
        auto *time = new QLabel(page);
        toolkit::nameControl(time, QStringLiteral("pointTime_%1").arg(p),
                             QStringLiteral("Точка %1: време за четене").arg(p));
        layout->addWidget(buddyLabel(QStringLiteral("Точка &%1: %2").arg(p).arg(model_.pointTitle(p)), factor, page), p,
                          0);
        factor->setMaximumWidth(120);
        layout->addWidget(factor, p, 1);
        layout->addWidget(time, p, 2);
        pointTimes_.push_back(time);
    }
    layout->setRowStretch(model_.pointCount() + 1, 1);
    layout->setColumnStretch(0, 1);
    return page;
}

QWidget *SetupWindow::createVersionTab()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("versionTab"));
    auto *layout = new QGridLayout(page);
    QLineEdit *version = addField({Field::Version}, QStringLiteral("version"));
    date_ = new QDateEdit(page);
    date_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    date_->setCalendarPopup(true);
    date_->setMinimumDate(kNoDate);
    date_->setSpecialValueText(QStringLiteral("няма дата"));
    toolkit::nameControl(date_, QStringLiteral("date"), QStringLiteral("Дата на версията"));
    connect(date_, &QDateEdit::dateChanged, this, &SetupWindow::dateChanged);
    identifier_ = new QLabel(page);
    toolkit::nameControl(identifier_, QStringLiteral("identifier"), QStringLiteral("Урокът, за който е файлът"));
    layout->addWidget(buddyLabel(QStringLiteral("&Номер на версията (например 0,96):"), version, page), 0, 0);
    layout->addWidget(version, 0, 1);
    layout->addWidget(buddyLabel(QStringLiteral("Д&ата на версията:"), date_, page), 1, 0);
    layout->addWidget(date_, 1, 1);
    layout->addWidget(identifier_, 2, 0, 1, 2);
    layout->setRowStretch(3, 1);
    return page;
}

QWidget *SetupWindow::createFolderRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QGridLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    folder_ = new QLineEdit(row);
    toolkit::nameControl(folder_, QStringLiteral("folder"), QStringLiteral("Папка на урока"));
    connect(folder_, &QLineEdit::textChanged, this, [this] { recordsChanged(); });
    auto *choose = new QPushButton(QStringLiteral("&Избор на папка…"), row);
    toolkit::nameControl(choose, QStringLiteral("chooseFolder"), QStringLiteral("Избор на папка"));
    connect(choose, &QPushButton::clicked, this, &SetupWindow::folderChoose_Click);
    auto *saveButton = new QPushButton(QStringLiteral("Запи&с"), row);
    toolkit::nameControl(saveButton, QStringLiteral("save"), QStringLiteral("Запис на файла с настройки"));
    connect(saveButton, &QPushButton::clicked, this, &SetupWindow::save);
    auto *trialButton = new QPushButton(QStringLiteral("Проб&ен старт"), row);
    toolkit::nameControl(trialButton, QStringLiteral("trialStart"), QStringLiteral("Пробен старт"),
                         QStringLiteral("Пуска урока с настройките, както са на екрана, записани или не. Записаният "
                                        "файл и настройките за класа не се променят."));
    connect(trialButton, &QPushButton::clicked, this, &SetupWindow::trialStart);
    fileName_ = new QLabel(row);
    toolkit::nameControl(fileName_, QStringLiteral("fileName"), QStringLiteral("Къде ще бъде записан файлът"));
    layout->addWidget(buddyLabel(QStringLiteral("Папка на &урока:"), folder_, row), 0, 0);
    layout->addWidget(folder_, 0, 1);
    layout->addWidget(choose, 0, 2);
    layout->addWidget(saveButton, 0, 3);
    layout->addWidget(trialButton, 0, 4);
    layout->addWidget(fileName_, 1, 0, 1, 5);
    return row;
}

QLineEdit *SetupWindow::addField(const FieldKey &key, const QString &objectName)
{
    auto *edit = new QLineEdit(this);
    toolkit::nameControl(edit, objectName, model_.label(key));
    fields_.push_back({edit, key});
    // Checked once typing is finished (Enter or leaving the field), so a half-typed
    // number never reaches the records.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] { fieldEdited(edit); });
    return edit;
}

void SetupWindow::fieldEdited(QLineEdit *edit)
{
    const auto field =
        std::find_if(fields_.begin(), fields_.end(), [edit](const TypedField &f) { return f.edit == edit; });
    if (field == fields_.end())
        return;
    model_.set(field->key, edit->text());
    showRefusals();
    if (!filling_)
        recordsChanged();
}

FieldKey SetupWindow::cellKey(const QTableWidgetItem *item) const
{
    const Field field = item->column() == kLevelColumn  ? Field::Level
                        : item->column() == kHintColumn ? Field::Hint
                                                        : Field::Time;
    return {field, item->row() + 1};
}

void SetupWindow::taskCellChanged(QTableWidgetItem *item)
{
    if (filling_ || (item->column() != kLevelColumn && item->column() != kHintColumn && item->column() != kTimeColumn))
        return;
    model_.set(cellKey(item), item->text());
    showRefusals();
    recordsChanged();
}

void SetupWindow::dateChanged()
{
    if (filling_)
        return;
    const QDate date = date_->date();
    model_.set({Field::Date}, date == kNoDate ? QString() : lesson_profile::dateText(date));
    showRefusals();
    recordsChanged();
}

void SetupWindow::startFromDemo()
{
    const lesson_profile::ParseResult demo = lesson_profile::parseProfile(lesson_profile::demoProfileText());
    model_.load(demo.records.value_or(lesson_profile::Records{}));
    showRecords();
}

bool SetupWindow::openFile(const QString &path)
{
    const QString title = QStringLiteral("Отваряне на файл с настройки");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        refuse(title, QStringLiteral("Файлът „%1“ не може да бъде отворен: %2. Нищо не е променено.")
                          .arg(path, file.errorString()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    const auto records = lesson_profile::fromFileBytes(bytes);
    if (!records) {
        refuse(title, QStringLiteral("Файлът „%1“ има %2 байта, а файлът с настройки на урока има точно %3. "
                                     "Това не е файл с настройки. Нищо не е променено.")
                          .arg(fileNameOf(path))
                          .arg(bytes.size())
                          .arg(config::kFileSize));
        return false;
    }
    const QString owner = lesson_profile::identifier(*records);
    if (owner != lesson_.identifier()) {
        refuse(title, QStringLiteral("Файлът „%1“ е направен за друг урок („%2“), а не за този („%3“). "
                                     "Нищо не е променено.")
                          .arg(fileNameOf(path), owner, lesson_.identifier()));
        return false;
    }
    // A file made elsewhere may turn on switch 31 for this readable material: shown off,
    // and saved off, as a change the teacher sees.
    const bool scrambledTurnedOff = model_.load(*records);
    // Saving goes back where the file came from, unless the teacher picks another folder.
    setFolder(QFileInfo(path).absolutePath());
    showRecords();
    QString opened = QStringLiteral("Отворен: %1").arg(QDir::toNativeSeparators(path));
    if (scrambledTurnedOff)
        opened += QStringLiteral(". Превключвател 31 е изключен: ") + content::scrambledRowsSwitchLockedReason();
    statusBar()->showMessage(opened);
    return true;
}

bool SetupWindow::readyFor(const QString &title, const QString &notDone)
{
    // A field still being typed into (saved with Ctrl+S) has not been checked yet.
    for (const TypedField &field : fields_)
        fieldEdited(field.edit);
    const QStringList refused = model_.refusals();
    if (refused.isEmpty())
        return true;
    refuse(title, notDone + QStringLiteral(", защото има неприети стойности:\n") + refused.join(QLatin1Char('\n')));
    return false;
}

bool SetupWindow::save()
{
    const QString title = QStringLiteral("Запис на файла с настройки");
    if (!readyFor(title, QStringLiteral("Файлът не е записан")))
        return false;
    const QString path = configFilePath();
    const platform::WriteResult written = platform::writeFileBytes(path, lesson_profile::toFileBytes(model_.records()));
    if (!written.ok) {
        refuse(title,
               QStringLiteral("Файлът „%1“ не е записан: %2").arg(QDir::toNativeSeparators(path), written.error));
        return false;
    }
    model_.markSaved();
    setWindowModified(false);
    confirmSaved(QStringLiteral("Записан: %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

bool SetupWindow::saveForClass()
{
    const QString title = QStringLiteral("Запис за всички ученици на този компютър");
    if (!readyFor(title, QStringLiteral("Настройките не са записани")))
        return false;
    const QByteArray bytes = lesson_profile::toFileBytes(model_.records());
    if (!runningAsRoot_)
        return saveForClassThroughPkexec(title, bytes);
    const QString folder = lesson_profile::classConfigFolderForUser();
    const QString target = QDir::toNativeSeparators(QDir(folder).filePath(config::LessonConfigFile(lesson_)));
    const platform::WriteResult written = lesson_profile::installClassConfig(bytes, folder, lesson_.identifier());
    if (!written.ok) {
        refuse(title, QStringLiteral("Настройките за всички ученици не са записани: %1. „%2“ не е променен. %3")
                          .arg(written.error, target, whereTheSettingsAreKept()));
        return false;
    }
    confirmSaved(QStringLiteral("Записан за всички ученици на този компютър: %1").arg(target));
    return true;
}

bool SetupWindow::saveForClassThroughPkexec(const QString &title, const QByteArray &bytes)
{
    // The helper takes the configuration on its standard input, checks it again and
    // writes only the class file it was built for.
    const QString helper = QStringLiteral(LESSON_INSTALL_CLASS_PROGRAM);
    const QString target =
        QDir::toNativeSeparators(QDir(lesson_profile::classConfigFolder()).filePath(config::LessonConfigFile(lesson_)));
    const ProcessOutcome outcome = runPrivileged_(QStringLiteral("pkexec"), {helper}, bytes);
    if (outcome.started && outcome.exitCode == 0) {
        confirmSaved(QStringLiteral("Записан за всички ученици на този компютър: %1").arg(target));
        return true;
    }
    const QString said = outcome.errorOutput.trimmed();
    const QString sudo =
        QStringLiteral("Администраторът може да го запише и с „sudo lesson-config install-class ФАЙЛ“.");
    QString reason;
    // pkexec ends with 126 when the password dialog was dismissed, and with 127 both when
    // the password was refused and when it could not ask at all (no system bus, no
    // password agent on the desktop, no helper): only its own words tell them apart.
    if (!outcome.started)
        reason = QStringLiteral("Записът за всички ученици изисква програмата pkexec (пакета pkexec), която липсва на "
                                "този компютър. ") +
                 sudo;
    else if (outcome.exitCode == 126 || (outcome.exitCode == 127 && said.contains(QLatin1String("Request dismissed"))))
        reason = QStringLiteral("Прозорецът за паролата на администратор беше затворен, без да бъде въведена парола.");
    else if (outcome.exitCode == 127 && said.contains(QLatin1String("Not authorized")))
        reason = QStringLiteral("Паролата на администратор не беше приета или на този потребител не е позволено да "
                                "записва настройките за всички ученици.");
    else if (outcome.exitCode == 127 && said.startsWith(QLatin1String("Error accessing")))
        reason = QStringLiteral("Програмата „%1“, която записва настройките за всички ученици, липсва на този компютър "
                                "(пакетът boolean-lesson може да не е инсталиран докрай). pkexec съобщи: „%2“.")
                     .arg(helper, said);
    else if (outcome.exitCode == 127)
        reason = QStringLiteral("pkexec не успя да поиска паролата на администратор, така че записът не беше опитан. "
                                "pkexec съобщи: „%1“. Обикновено липсва агентът за пароли на работния плот или "
                                "системната шина D-Bus. ")
                     .arg(said) +
                 sudo;
    else
        reason = QStringLiteral("Записът не успя: %1")
                     .arg(said.isEmpty() ? QStringLiteral("кодът на изход е %1").arg(outcome.exitCode) : said);
    refuse(title, QStringLiteral("%1 „%2“ не е променен. %3").arg(reason, target, whereTheSettingsAreKept()));
    return false;
}

QString SetupWindow::whereTheSettingsAreKept() const
{
    const QString path = configFilePath();
    const lesson_profile::ClassConfigInput saved = lesson_profile::readClassConfigFile(path);
    if (saved.bytes && *saved.bytes == lesson_profile::toFileBytes(model_.records()))
        return QStringLiteral("Настройките от екрана са записани в „%1“.").arg(QDir::toNativeSeparators(path));
    return QStringLiteral("Настройките от екрана са само в този прозорец; за да не се загубят, запишете ги с "
                          "„Файл → Запис в папката на урока“ (Ctrl+S) в „%1“.")
        .arg(QDir::toNativeSeparators(path));
}

void SetupWindow::setClassSaveSeams(bool runningAsRoot, ProcessRunner runner)
{
    runningAsRoot_ = runningAsRoot;
    runPrivileged_ = std::move(runner);
}

bool SetupWindow::saveProfile(const QString &path)
{
    const platform::WriteResult written =
        platform::writeFileBytes(path, lesson_profile::printProfile(model_.records()).toUtf8());
    if (!written.ok) {
        refuse(QStringLiteral("Запис на профила"),
               QStringLiteral("Профилът „%1“ не е записан: %2").arg(QDir::toNativeSeparators(path), written.error));
        return false;
    }
    confirmSaved(QStringLiteral("Профилът е записан: %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

QString SetupWindow::folder() const { return folder_->text(); }

void SetupWindow::setFolder(const QString &path) { folder_->setText(QDir::toNativeSeparators(path)); }

QString SetupWindow::configFilePath() const
{
    return QDir(QDir::fromNativeSeparators(folder_->text())).filePath(config::LessonConfigFile(lesson_));
}

bool SetupWindow::trialStart()
{
    const QString title = QStringLiteral("Пробен старт");
    if (!readyFor(title, QStringLiteral("Урокът не е пуснат")))
        return false;
    // A folder of its own: the lesson reads its configuration from, and writes the pupil's
    // files into, its current folder, and neither may touch the teacher's or the class's.
    auto scratch =
        std::make_shared<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("boolean-lesson-trial-XXXXXX")));
    if (!scratch->isValid()) {
        refuse(title, QStringLiteral("Урокът не е пуснат: не може да бъде създадена временна папка (%1).")
                          .arg(scratch->errorString()));
        return false;
    }
    const QString file = QDir(scratch->path()).filePath(config::LessonConfigFile(lesson_));
    const platform::WriteResult written = platform::writeFileBytes(file, lesson_profile::toFileBytes(model_.records()));
    if (!written.ok) {
        refuse(title, QStringLiteral("Урокът не е пуснат: настройките не могат да бъдат записани във временната "
                                     "папка (%1).")
                          .arg(written.error));
        return false;
    }
    const QString program = lessonProgram();
    const QString error = startLesson_(program, scratch->path(), [scratch] { scratch->remove(); });
    if (!error.isEmpty()) {
        scratch->remove();
        refuse(title,
               QStringLiteral("Урокът „%1“ не може да бъде пуснат: %2").arg(QDir::toNativeSeparators(program), error));
        return false;
    }
    statusBar()->showMessage(QStringLiteral("Урокът е пуснат с настройките от екрана; записаният файл не е променен."));
    return true;
}

void SetupWindow::setLessonStarter(LessonStarter starter) { startLesson_ = std::move(starter); }

SetupWindow::LessonStarter SetupWindow::processStarter(QObject *owner)
{
    return [owner](const QString &program, const QString &folder, std::function<void()> ended) -> QString {
        auto *process = new QProcess(owner);
        process->setProgram(program);
        process->setWorkingDirectory(folder);
        QObject::connect(process, &QProcess::finished, process, [process, ended] {
            ended();
            process->deleteLater();
        });
        process->start();
        if (!process->waitForStarted()) {
            const QString error = process->errorString();
            delete process;
            return error;
        }
        return {};
    };
}

QString SetupWindow::lessonProgram()
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("boolean-lesson"));
    return QFileInfo(beside).isExecutable() ? beside : QStringLiteral(LESSON_PROGRAM_BUILT);
}

void SetupWindow::showRecords()
{
    filling_ = true;
    for (int n = 1; n <= config::kValueCount; ++n)
        switches_[n]->setChecked(model_.switchOn(n));
    for (const TypedField &field : fields_)
        field.edit->setText(model_.text(field.key));
    for (int row = 0; row < model_.taskCount(); ++row) {
        for (int column : {kLevelColumn, kHintColumn, kTimeColumn}) {
            QTableWidgetItem *item = taskTable_->item(row, column);
            item->setText(model_.text(cellKey(item)));
        }
    }
    const QDate date = QDate::fromString(model_.text({Field::Date}), QStringLiteral("dd.MM.yyyy"));
    date_->setDate(date.isValid() ? date : kNoDate);
    filling_ = false;
    showText(identifier_, QStringLiteral("Урок: %1 (файлът се казва %2)")
                              .arg(lesson_profile::identifier(model_.records()), config::LessonConfigFile(lesson_)));
    showRefusals();
    recordsChanged();
}

void SetupWindow::showRefusals()
{
    const auto mark = [](QWidget *control, const QString &reason) {
        control->setStyleSheet(reason.isEmpty() ? QString() : QStringLiteral("background: #ffd0d0"));
        toolkit::describeRefusal(control, reason);
    };
    for (const TypedField &field : fields_)
        mark(field.edit, model_.refusal(field.key));
    mark(date_, model_.refusal({Field::Date}));
    const bool was = filling_;
    filling_ = true;  // marking a cell changes it again
    for (int row = 0; row < model_.taskCount(); ++row) {
        for (int column : {kLevelColumn, kHintColumn, kTimeColumn}) {
            QTableWidgetItem *item = taskTable_->item(row, column);
            const QString reason = model_.refusal(cellKey(item));
            item->setBackground(reason.isEmpty() ? QBrush() : QBrush(kRefusedBackground));
            toolkit::describeRefusal(item, reason);
        }
    }
    filling_ = was;
    const QStringList refusals = model_.refusals();
    showText(refusal_, refusals.join(QLatin1Char('\n')));
    // A refusal is shown in red beside the field, away from where the teacher may be
    // listening; a new one is also said aloud, once.
    QStringList fresh;
    for (const QString &reason : refusals) {
        if (!announcedRefusals_.contains(reason))
            fresh << reason;
    }
    announcedRefusals_ = refusals;
    if (!fresh.isEmpty())
        toolkit::announce(this, QStringLiteral("Стойността не е приета: ") + fresh.join(QLatin1Char(' ')),
                          toolkit::Urgency::Assertive);
}

void SetupWindow::recordsChanged()
{
    if (filling_)
        return;
    showText(tasksConsequence_, model_.tasksSummary());
    for (int row = 0; row < model_.taskCount(); ++row)
        showTaskRow(row);
    for (int p = 1; p <= model_.pointCount(); ++p)
        showText(pointTimes_[p - 1], model_.pointReadingTime(p));
    profile_->setPlainText(lesson_profile::printProfile(model_.records()));
    showText(fileName_,
             QStringLiteral("Урокът чете настройките от: %1").arg(QDir::toNativeSeparators(configFilePath())));
    setWindowModified(hasUnsavedChanges());
}

void SetupWindow::closeEvent(QCloseEvent *event)
{
    if (!hasUnsavedChanges()) {
        event->accept();
        return;
    }
    // The changes themselves, so the teacher knows what "Без запис" throws away.
    constexpr qsizetype kShownChanges = 8;
    const QStringList changes = model_.changes();
    QString list = QStringLiteral("• ") + changes.mid(0, kShownChanges).join(QStringLiteral("\n• "));
    if (changes.size() > kShownChanges)
        list += QStringLiteral("\n… и още %1").arg(changes.size() - kShownChanges);
    toolkit::MessageBoxRequest request;
    request.title = QStringLiteral("Настройка на урока");
    request.text = QStringLiteral("Настройките са променени:\n%1\n\nДа бъдат ли записани в %2?")
                       .arg(list, QDir::toNativeSeparators(configFilePath()));
    request.icon = QMessageBox::Question;
    request.buttons = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    request.buttonTexts = {{QMessageBox::Save, QStringLiteral("Запис")},
                           {QMessageBox::Discard, QStringLiteral("Без запис")},
                           {QMessageBox::Cancel, QStringLiteral("Отказ")}};
    request.defaultButton = QMessageBox::Save;
    const QMessageBox::StandardButton answer = toolkit::messageBoxes().show(this, request);
    if (answer == QMessageBox::Discard || (answer == QMessageBox::Save && save()))
        event->accept();
    else
        event->ignore();
}

// What the row's values come to: the real answering time, and when the hint shows,
// marked where it never will or where the time has no practical limit.
void SetupWindow::showTaskRow(int row)
{
    const lesson_profile::TaskRowView view = model_.taskRow(row + 1);
    const bool was = filling_;
    filling_ = true;
    QTableWidgetItem *time = taskTable_->item(row, kRealTimeColumn);
    time->setText(view.countdown);
    time->setBackground(view.practicallyUnlimited ? QBrush(kUnlimitedBackground) : QBrush());
    QTableWidgetItem *hint = taskTable_->item(row, kRealHintColumn);
    hint->setText(view.hint);
    hint->setBackground(view.hintNever ? QBrush(kNeverBackground) : QBrush());
    hint->setForeground(view.hintNever ? QBrush(kWarningText) : QBrush());
    hint->setToolTip(view.hintNever ? QStringLiteral("Указание × множителя на нивото е повече от времето: намалете "
                                                     "указанието или увеличете времето.")
                                    : QString());
    filling_ = was;
}

void SetupWindow::confirmSaved(const QString &message)
{
    // Seen in the status bar, and heard: the status bar is away from the focus.
    statusBar()->showMessage(message);
    toolkit::announce(this, message);
}

void SetupWindow::refuse(const QString &title, const QString &text)
{
    toolkit::MessageBoxRequest request;
    request.title = title;
    request.text = text;
    request.icon = QMessageBox::Warning;
    toolkit::messageBoxes().show(this, request);
}

void SetupWindow::fileOpen_Click()
{
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Отваряне на файл с настройки"), folder(),
                                     QStringLiteral("Настройки на урока (*.UFG *.ufg);;Всички файлове (*)"));
    if (!path.isEmpty())
        openFile(path);
}

void SetupWindow::folderChoose_Click()
{
    const QString path = QFileDialog::getExistingDirectory(this, QStringLiteral("Папка на урока"), folder());
    if (!path.isEmpty())
        setFolder(path);
}

void SetupWindow::profileSave_Click()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Запис на профила"),
                                                      QDir(folder()).filePath(QStringLiteral("profile.txt")),
                                                      QStringLiteral("Профил (*.txt)"));
    if (!path.isEmpty())
        saveProfile(path);
}

}  // namespace lesson_setup
