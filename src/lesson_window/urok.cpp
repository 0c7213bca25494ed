#include "lesson_window/urok.h"

#include "content/information_entries.h"
#include "content/numbers.h"
#include "content/picture_view.h"
#include "content/ticks.h"
#include "platform/program.h"
#include "platform/steady_clock.h"
#include "pupil_files/pupil_files.h"
#include "toolkit/accessible.h"
#include "toolkit/colour_value.h"
#include "toolkit/focus_frame.h"
#include "toolkit/menus.h"
#include "toolkit/progress_label.h"
#include "toolkit/readable_text.h"
#include "toolkit/sorted_list.h"
#include "toolkit/tab_order.h"
#include "toolkit/twips.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace lesson_window {
namespace {

const QString kMaterialClosed = QStringLiteral("Достъпът до учебния материал е забранен!");

QFrame *makeShape(QWidget *parent, int index, int red, int green, int blue, const QRectF &twips)
{
    auto *shape = new QFrame(parent);
    toolkit::nameControl(shape, QStringLiteral("Shape_Lenta(%1)").arg(index),
                         index < 2 ? QStringLiteral("Оставащо време на точката") : QStringLiteral("Преминат план"));
    shape->setAutoFillBackground(true);
    QPalette p = shape->palette();
    p.setColor(QPalette::Window, QColor(red, green, blue));
    shape->setPalette(p);
    toolkit::setGeometryTwips(shape, twips);
    return shape;
}

QLabel *makeLabel(QWidget *parent, int index, const QString &caption, const QString &accessibleName,
                  const QRectF &twips)
{
    auto *label = new QLabel(caption, parent);
    // The ribbon labels speak as progress bars; set before anything asks for their accessible interface.
    if (index == 1 || index == 2)
        toolkit::setProgress(label, 0, 1, QString());
    toolkit::nameControl(label, QStringLiteral("Label_U(%1)").arg(index), accessibleName);
    toolkit::setGeometryTwips(label, twips);
    return label;
}

}  // namespace

const QString Urok::kPointRibbonDescription = QStringLiteral("Оставащото време на избраната точка от плана");

const QString Urok::kDesignCaption = QStringLiteral("Програмиран урок - урочно съдържание.");

Urok::Urok(content::Lesson &lesson, QWidget *parent)
    : QMainWindow(parent), lesson_(lesson), clock_(lesson, ribbonBars_, *this)
{
    setObjectName(QStringLiteral("Urok"));
    setWindowTitle(kDesignCaption);
    setAccessibleName(windowTitle());
    createControls();
    toolkit::orderTabsByPosition(client_);
    createMenus();
    Form_Load();
}

Urok::~Urok()
{
    // The focus view, a child, outlives the task session it may be editing the answer of.
    if (focusView_)
        focusView_->endLink();
}

void Urok::createControls()
{
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("Urok_client"));
    client_->setMinimumSize(1, 1);
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
    toolkit::showFocusFrames(client_);
    client_->resize(toolkit::twipsToPixels(kDesignClientWidth), toolkit::twipsToPixels(kDesignClientHeight));
    client_->installEventFilter(this);
    // The right mouse button (or the menu key) on the free area opens the lesson information.
    client_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Controls pass up the requests they do not use themselves; those are not the free area.
    connect(client_, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        if (client_->childAt(at) == nullptr)
            mnu_Sydyrv_plan->popup(client_->mapToGlobal(at));
    });

    Text_U[0] = new QPlainTextEdit(client_);
    toolkit::nameControl(Text_U[0], QStringLiteral("Text_U(0)"), QStringLiteral("Тема"));
    toolkit::setGeometryTwips(Text_U[0], {1150, 160, 10000, 900});
    Text_U[1] = new QPlainTextEdit(client_);
    toolkit::nameControl(Text_U[1], QStringLiteral("Text_U(1)"), QStringLiteral("Съдържание на точката"),
                         QStringLiteral(" Имате ограничено време да запишете темата и плана на урока! "
                                        "Използвайте бутон \"Фокус\""));
    // The tooltip is long for a description read out on every visit to the box.
    Text_U[1]->setAccessibleDescription(QStringLiteral("Времето за четене е ограничено"));
    Text_U[1]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    toolkit::setGeometryTwips(Text_U[1], {1845, 2505, 9360, 4305});
    // Text_U(2), the hidden transfer box, is built after the first frame (transferBox()).
    for (int k = 0; k < 2; ++k) {
        Text_U[k]->setReadOnly(true);
        toolkit::makeKeyboardReadable(Text_U[k]);
    }

    Shape_Lenta[0] = makeShape(client_, 0, 192, 192, 0, kShapeLentaDesign[0]);
    Shape_Lenta[1] = makeShape(client_, 1, 224, 224, 224, kShapeLentaDesign[1]);
    Shape_Lenta[2] = makeShape(client_, 2, 192, 0, 0, kShapeLentaDesign[2]);
    Shape_Lenta[3] = makeShape(client_, 3, 0, 192, 0, kShapeLentaDesign[3]);

    Label_U[0] = makeLabel(client_, 0, QStringLiteral("План"), QStringLiteral("План"), {100, 1200, 735, 420});
    Label_U[1] = makeLabel(client_, 1, QString(), QStringLiteral("Преминат план"), {360, 7200, 11000, 355});
    Label_U[2] =
        makeLabel(client_, 2, QString(), QStringLiteral("Оставащо време на точката"), {11400, 495, 1195, 5000});
    Label_U[3] = makeLabel(client_, 3, QStringLiteral("Тема"), QStringLiteral("Тема"), {100, 165, 735, 420});
    // The two headings are opaque and take the button colour; the ribbon labels stay transparent.
    Label_U[0]->setAutoFillBackground(true);
    Label_U[3]->setAutoFillBackground(true);
    Label_U[2]->setToolTip(
        QStringLiteral("Показва оставащото време, за което трябва да се напише заглавието и плана на урока"));
    // Short, as a screen reader says it with every value it reads out.
    Label_U[2]->setAccessibleDescription(kPointRibbonDescription);

    Picture_Ur0 = new toolkit::PictureBox(client_);
    toolkit::nameControl(Picture_Ur0, QStringLiteral("Picture_Ur(0)"), QStringLiteral("Илюстрация"),
                         QStringLiteral(" Щракнете с десен бутон, за да видите изображението в пълен размер "));
    toolkit::setGeometryTwips(Picture_Ur0, {150, 2520, 1545, 2160});
    Picture_Ur0->setOpenHint(toolkit::PictureBox::kEnterOpens);
    // Its hint invites the right button; the left one enlarges as well.
    Picture_Ur0->setClickButtons(Qt::LeftButton | Qt::RightButton);

    List_Ur0 = new toolkit::ChoiceList(client_);
    toolkit::nameControl(List_Ur0, QStringLiteral("List_Ur(0)"), QStringLiteral("План на урока"),
                         QStringLiteral("План на урока - точка/подточка "));
    toolkit::setGeometryTwips(List_Ur0, {1150, 1200, 10000, 1200});

    // The transparent labels lie over their ribbons so their hints show there.
    Label_U[1]->raise();
    Label_U[2]->raise();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(content::kTickMs);
    connect(Timer1, &QTimer::timeout, this, &Urok::onTimer1);
    connect(List_Ur0, &toolkit::ChoiceList::chosen, this, &Urok::ShowPlanPoint);
    connect(Picture_Ur0, &toolkit::PictureBox::clicked, this, &Urok::Picture_Ur_Click);
    // The window opens on the topic, so the lesson's title is the first thing heard; the plan
    // is one Tab further.
    Text_U[0]->setFocus(Qt::OtherFocusReason);
    toolkit::repeatFocusOnActivation(this);
}

void Urok::createMenus()
{
    QMenuBar *bar = menuBar();
    bar->setAccessibleName(QStringLiteral("Меню"));
    Izhod = toolkit::addCommand(bar, QStringLiteral("Izhod"), QStringLiteral("Изход"));
    connect(Izhod, &QAction::triggered, this, &Urok::Izhod_Click);
    mnu_Fokus = toolkit::addCommand(bar, QStringLiteral("mnu_Fokus"), QStringLiteral("Фокус"));
    mnu_Cwqt = toolkit::addCommand(bar, QStringLiteral("mnu_Cwqt"), QStringLiteral("Цвят/шрифт"));
    mnu_Wyprosi = toolkit::addCommand(bar, QStringLiteral("mnu_Wyprosi"), QStringLiteral("Задачи/Речник"));
    connect(mnu_Wyprosi, &QAction::triggered, this, &Urok::mnu_Wyprosi_Click);
    connect(mnu_Fokus, &QAction::triggered, this, &Urok::mnu_Fokus_Click);
    connect(mnu_Cwqt, &QAction::triggered, this, &Urok::mnu_Cwqt_Click);
    mnu_Sydyrv_plan =
        toolkit::addMenu(bar, QStringLiteral("mnu_Sydyrv_plan"), QStringLiteral("Информация за урока"), QChar(u'н'));
    // "Изход" takes И on the bar, so the information menu answers to Н; inside it the
    // two entries beginning with Д differ by "образователни".
    const std::array<QChar, 10> infoKeys{QChar(), QChar(), QChar(), QChar(u'о')};
    for (int k = 1; k <= 9; ++k) {
        Sydyrv_pla[k] = toolkit::addEntry(mnu_Sydyrv_plan, QStringLiteral("Sydyrv_pla(%1)").arg(k),
                                          content::InformationCaption(k), infoKeys[k]);
        connect(Sydyrv_pla[k], &QAction::triggered, this, [this, k] { Sydyrv_pla_Click(k); });
    }
    awtor0 = toolkit::addMenu(bar, QStringLiteral("awtor0"), QStringLiteral("Автори"));
    const std::array<QString, 4> authorCaptions{QString(), QStringLiteral("Спонсор"), QStringLiteral("Автор на урока"),
                                                QStringLiteral("За програмата")};
    for (int k = 1; k <= 3; ++k) {
        awtori[k] = toolkit::addEntry(awtor0, QStringLiteral("awtori(%1)").arg(k), authorCaptions[k]);
        connect(awtori[k], &QAction::triggered, this, [this, k] { awtori_Click(k); });
    }
}

void Urok::Form_Load()
{
    // Layout and the task session; the tasks window itself is built after the first frame.
    CaptureLayout();
    // The teacher's configuration.
    configOutcome_ = config::ReadLessonConfig(lesson_);
    if (configOutcome_.messageCode != 0)
        Greska_Otgowor1(static_cast<messages::MessageCode>(configOutcome_.messageCode));
    if (configOutcome_.status == config::ConfigStatus::Applied) {
        taskSession_->fillTaskList(configOutcome_.offeredTasks);
        taskSession_->setMoreTasks(configOutcome_.moreTasksCaption, configOutcome_.moreTasksEnabled);
    }
    // Lesson switches on both windows.
    ApplyLessonSwitches();
    // Reading times of the plan points, the locks (tasks wait for the plan unless the
    // teacher opened them) and the plan ribbon; the point ribbon waits for a choice.
    clock_.loadPoints(clientTwips().width());
    // Caption: topic, version and date.
    buildCaption();
    // Opening picture and the plan.
    ShownPictureSource.reset();
    FillPlanList();
    // No task has been opened yet.
    lesson_.StateList.set(content::state::TaskMarker, QStringLiteral("0"));
    startLessonClock();
}

void Urok::CaptureLayout()
{
    taskSession_ = std::make_unique<rules::TaskSession>(lesson_);
    const QSizeF design{kDesignClientWidth, kDesignClientHeight};
    for (const QWidget *control : managedControls())
        layout_.capture(control, design);
    tasks_window::Urok_n::captureLayout(layout_, design);
    ribbonBars_ = ribbonBars(layout_);
}

QPlainTextEdit *Urok::transferBox()
{
    if (Text_U[2] != nullptr)
        return Text_U[2];
    Text_U[2] = new QPlainTextEdit(client_);
    toolkit::nameControl(Text_U[2], QStringLiteral("Text_U(2)"), QStringLiteral("Пренос на текст"));
    Text_U[2]->hide();
    Text_U[2]->setReadOnly(true);
    toolkit::makeKeyboardReadable(Text_U[2]);
    return Text_U[2];
}

tasks_window::Urok_n *Urok::tasksWindow()
{
    if (tasks_)
        return tasks_.get();
    // The window shows whatever the session holds by now: switches, task list, definition.
    tasks_ = std::make_unique<tasks_window::Urok_n>(*taskSession_, this);
    if (laidOutFor_)
        tasks_->applyLayout(layout_, *laidOutFor_);
    if (appearanceApplied_)
        tasks_->applyAppearance(lesson_.AppearanceList);
    return tasks_.get();
}

std::vector<QWidget *> Urok::managedControls() const
{
    return {Text_U[0],   Text_U[1], Label_U[0],     Label_U[1],     Label_U[2],     Label_U[3],
            Picture_Ur0, List_Ur0,  Shape_Lenta[0], Shape_Lenta[1], Shape_Lenta[2], Shape_Lenta[3]};
}

QSizeF Urok::clientTwips() const
{
    return {toolkit::pixelsToTwips(client_->width()), toolkit::pixelsToTwips(client_->height())};
}

void Urok::Form_Resize()
{
    const QSizeF client = clientTwips();
    // A minimised window has no client area to scale to; the controls keep their places.
    if (isMinimized() || client.width() < 1 || client.height() < 1)
        return;
    layoutFor(client);
}

void Urok::layoutFor(QSizeF client)
{
    if (!layout_.isCaptured())
        return;
    layout_.placeControls(managedControls(), client);
    laidOutFor_ = client;
    if (tasks_)
        tasks_->applyLayout(layout_, client);
    rescaleRibbons(client);
}

bool Urok::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == client_ && event->type() == QEvent::Resize)
        Form_Resize();
    if (watched == client_ && event->type() == QEvent::Paint && !firstFrameShown_) {
        firstFrameShown_ = true;
        // Most pupils open the tasks minutes later: the window (and the lesson's hidden
        // transfer box) is built once the lesson is on the screen and the event loop has
        // nothing else to do, not during start-up.
        auto *dispatcher = QAbstractEventDispatcher::instance();
        auto idle = std::make_shared<QMetaObject::Connection>();
        *idle = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this, idle] {
            disconnect(*idle);
            QTimer::singleShot(0, this, [this] {
                transferBox();
                tasksWindow();
            });
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

void Urok::ApplyLessonSwitches()
{
    using content::Switch;
    const auto off = [this](Switch s) { return lesson_.ReadSwitch(s) == 0; };
    // The tasks window's gates, its term list and its first definition.
    if (tasks_)
        tasks_->applySwitches(lesson_);
    else
        taskSession_->ApplySwitches(lesson_);
    if (off(Switch::AppearanceCommand))
        mnu_Cwqt->setEnabled(false);
    // The plan list's lock and the point bars follow the clock, which reads these switches too.
    if (off(Switch::Material))
        Text_U[1]->setPlainText(kMaterialClosed);
    // A switch that is off closes the information entries it opens.
    for (int s = 1; s <= content::kSwitchCount; ++s) {
        if (!off(static_cast<Switch>(s)))
            continue;
        for (const int k : content::informationEntriesOf(static_cast<Switch>(s))) {
            if (k != 0)
                Sydyrv_pla[k]->setEnabled(false);
        }
    }
    for (int k = 1; k <= content::kInformationEntryCount; ++k) {
        if (lesson_.Dopyln_M.at(k).isEmpty())
            Sydyrv_pla[k]->setEnabled(false);
    }
    if (off(Switch::FocusCommands))
        mnu_Fokus->setEnabled(false);
}

void Urok::FillPlanList()
{
    for (const QString &entry : clock_.planEntries()) {
        lesson_.PlanOrderList.append(entry);
        List_Ur0->addItem(PlanClock::planRowText(entry));
    }
    Text_U[0]->setPlainText(lesson_.Plan_Urok.at(0));
    showListPicture(content::picture_index::Plan, 0);
}

void Urok::buildCaption()
{
    const double version = content::ReadNumber(lesson_.ServiceList.at(content::service::Version)) / 100.0;
    setWindowTitle(kDesignCaption + QLatin1Char(' ') + lesson_.Plan_Urok.at(0) + QStringLiteral("  Версия ") +
                   content::formatSignedNumber(version) + QStringLiteral(" от ") +
                   lesson_.ServiceList.at(content::service::VersionDate) + (readOnly() ? kReadOnlyTitle : QString()));
    setAccessibleName(windowTitle());
}

const QString Urok::kReadOnlyTitle = QStringLiteral(" (само за четене: урокът е отворен и другаде)");

void Urok::setReadOnly()
{
    taskSession_->setReadOnly(true);
    buildCaption();
    if (tasks_)
        tasks_->applyReadOnly();
}

bool Urok::readOnly() const { return taskSession_ && taskSession_->readOnly(); }

void Urok::showListPicture(int k, int n)
{
    // No picture, or a number that names no box, shows the blank picture: nothing to enlarge.
    const int p = content::LookUpPicture(lesson_.Spi_GR[k], n);
    content::showPicture(*Picture_Ur0, lesson_.pictures, content::PictureSource::Illustrations, p);
    ShownPictureNumber = p;
    if (p >= 1)
        ShownPictureSource = content::PictureSource::Illustrations;
}

messages::Answer Urok::Greska_Otgowor1(messages::MessageCode Ot_kyde)
{
    return messages::ask(this, messages::lessonMessage(Ot_kyde));
}

int Urok::ReportFileStatus(const QString &name) { return config::ReportFileStatus(name); }

void Urok::resumeLesson()
{
    // With the task clock stopped, the answer may not be written through the focus view.
    if (focusView_)
        focusView_->endLink();
    startLessonClock();
    show();
}

void Urok::Izhod_Click()
{
    if (Greska_Otgowor1(messages::lesson_code::LeaveLesson) != messages::Answer::Yes)
        return;
    // An answer still in the answer box is kept before anything is written.
    if (taskSession_->chosenRow() >= 0)
        taskSession_->storeTypedAnswer();
    if (!SaveTypedAnswers())
        return;
    platform::endProgram();
}

bool Urok::SaveTypedAnswers()
{
    if (lesson_.ReadSwitch(content::Switch::KeepAnswers) == 0)
        return true;
    const platform::WriteResult result = taskSession_->writeAnswersFile();
    if (result.ok)
        return true;
    // The answers stay in the program: the pupil may try again, or leave without them on purpose.
    const QString file = tasks_window::answersFileName(lesson_);
    return messages::ask(this, messages::answersFileNotWritten(file, result.error)) == messages::Answer::Yes;
}

void Urok::closeEvent(QCloseEvent *event)
{
    event->ignore();
    Izhod_Click();
}

void Urok::mnu_Wyprosi_Click()
{
    // The lesson timer stops before the window hides, so no lesson tick runs behind the tasks.
    stopLessonClock();
    hide();
    tasksWindow()->openFromLesson();
}

}  // namespace lesson_window
