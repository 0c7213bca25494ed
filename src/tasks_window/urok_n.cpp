#include "tasks_window/urok_n.h"

#include "appearance/appearance_list.h"
#include "content/numbers.h"
#include "content/picture_view.h"
#include "content/ticks.h"
#include "toolkit/accessible.h"
#include "toolkit/announce.h"
#include "toolkit/colour_value.h"
#include "toolkit/contrast.h"
#include "toolkit/control_design.h"
#include "toolkit/focus_frame.h"
#include "toolkit/maximise.h"
#include "toolkit/menus.h"
#include "toolkit/readable_text.h"
#include "toolkit/tab_order.h"
#include "toolkit/twips.h"
#include "toolkit/widget_colours.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>

namespace tasks_window {
namespace {

// Design client area of the window, in twips.
constexpr double kDesignWidth = 11910;
constexpr double kDesignHeight = 8220;

// Text_Un(0..5): answer, definition, statement, solution, hint, and the hidden transfer box.
const std::array<toolkit::ControlDesign, 6> kTextBoxes{{
    {"Text_Un(0)",
     "Отговор",
     " В това поле се въвежда от обучавания отговора на поставения въпрос/задача  ",
     {480, 6150, 11050, 1500}},
    {"Text_Un(1)", "Определение", " Определения, дефиниции за използваната терминология  ", {3820, 1000, 7700, 1605}},
    {"Text_Un(2)", "Условие", " Съдържание на въпроси/условия на задачи  ", {1680, 2650, 9850, 1035}},
    {"Text_Un(3)", "Решение", " Решение на задача/обяснения на въпроса  ", {480, 4245, 11055, 1890}},
    {"Text_Un(4)", "Указание", " Указания за текущия въпрос/задача  ", {1680, 3720, 9850, 450}},
    {"Text_Un(5)", "Пренос на текст", "", {0, 0, 1000, 500}},
}};

const toolkit::ControlDesign kTerms{
    "List_Un(0)", "Речник", " Списък с използваната терминология ", {3820, 50, 7700, 915}};
const toolkit::ControlDesign kTasks{
    "List_Un(1)", "Задачи", " Изберете от списъка желан номер въпрос/задача ", {480, 2650, 1125, 915}};
const toolkit::ControlDesign kPicture{"Picture_Un(0)",
                                      "Илюстрация",
                                      "Илюстрация към съдържанието на термините, условието/решението на задача. "
                                      "Щракнете с левия клавиш на мишката за мащаб.",
                                      {480, 50, 3300, 2580}};
// The remaining-time label's accessible name says what its bare number is.
const toolkit::ControlDesign kRemainingTime{
    "Chasownik_Label(0)", "Оставащо време", " Оставащо време ", {480, 3750, 1095, 375}};

}  // namespace

Urok_n::Urok_n(TaskSession &session, LessonHost *host, QWidget *parent)
    : QMainWindow(parent), session_(session), host_(host)
{
    setObjectName(QStringLiteral("Urok_n"));
    setWindowTitle(QStringLiteral("Комбиниран урок - задачи + речник"));
    setAccessibleName(windowTitle());
    applyReadOnly();
    createControls();
    toolkit::orderTabsByPosition(centralWidget());
    createMenus();
    toolkit::repeatFocusOnActivation(this);
    // Form_Load: the statement is the box in focus, and the window shows what the session holds.
    Text_Un_GotFocus(2);
    renderAll();
    session_.addView(this);
    session_.setQuestions(this);
}

Urok_n::~Urok_n()
{
    session_.removeView(this);
    session_.setQuestions(nullptr);
}

void Urok_n::createControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("Urok_n_client"));
    client->setMinimumSize(1, 1);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    // The focused box keeps its colour 125/110/105 and gains a frame: hue alone does not show it.
    toolkit::showFocusFrames(client);
    client->resize(toolkit::twipsToPixels(kDesignWidth), toolkit::twipsToPixels(kDesignHeight));

    for (int i = 0; i < static_cast<int>(Text_Un.size()); ++i) {
        auto *box = new QPlainTextEdit(client);
        toolkit::placeControl(box, kTextBoxes[i]);
        box->setReadOnly(true);
        toolkit::makeKeyboardReadable(box);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        box->installEventFilter(this);
        // White reads on the dark green of the text boxes and on the focus colour alike.
        toolkit::setTextColour(box, kBoxTextColour);
        Text_Un[i] = box;
    }
    Text_Un[5]->hide();
    // The answer box is visited often; its long tooltip would be read out each time.
    Text_Un[0]->setAccessibleDescription(QStringLiteral("F2 казва оставащото време"));
    // The pupil's typing (and the focus view's, through its link) is the session's answer.
    connect(Text_Un[0], &QPlainTextEdit::textChanged, this, [this] {
        if (!showingTypedAnswer_)
            session_.setAnswer(Text_Un[0]->toPlainText());
    });

    List_Un[0] = new toolkit::ChoiceList(client);
    toolkit::placeControl(List_Un[0], kTerms);
    List_Un[1] = new toolkit::ChoiceList(client);
    toolkit::placeControl(List_Un[1], kTasks);
    // Choosing a task asks whether to leave the current one and starts the new one's clock,
    // so the arrows only move and Enter or Space chooses: a pupil passing tasks 2 to 4 on the
    // way to 5 is asked once, for 5, and starts nothing on the way.
    List_Un[1]->setKeyMovesChoose(false);
    List_Un[1]->setAccessibleDescription(QStringLiteral("Стрелките местят, Enter избира задачата"));
    Picture_Un0 = new toolkit::PictureBox(client);
    toolkit::placeControl(Picture_Un0, kPicture);
    Picture_Un0->setOpenHint(toolkit::PictureBox::kEnterOpens);
    Chasownik_Label0 = new QLabel(client);
    toolkit::placeControl(Chasownik_Label0, kRemainingTime);
    Chasownik_Label0->setAccessibleDescription(QStringLiteral("F2 казва оставащото време, без да мести фокуса"));
    // Heard from the answer box too: the focus stays where the pupil is typing.
    auto *remainingTimeKey =
        new QShortcut(QKeySequence(kRemainingTimeKey), this, this, &Urok_n::sayRemainingTime, Qt::WindowShortcut);
    remainingTimeKey->setObjectName(QStringLiteral("remainingTimeKey"));

    Timer_n = new QTimer(this);
    Timer_n->setObjectName(QStringLiteral("Timer_n"));
    Timer_n->setInterval(content::kTickMs);
    connect(Timer_n, &QTimer::timeout, this, &Urok_n::Timer_n_Timer);
    connect(Picture_Un0, &toolkit::PictureBox::clicked, this, &Urok_n::Picture_Un_Click);

    // Below the controls, outside their layout: only shown once there is something to say.
    answersFileState_ = new QLabel(this);
    answersFileState_->setObjectName(QStringLiteral("answersFileState"));
    answersFileState_->setAccessibleName(QStringLiteral("Запис на отговорите"));
    answersFileState_->setTextFormat(Qt::PlainText);
    answersFileState_->setWordWrap(true);
    statusBar()->setObjectName(QStringLiteral("Urok_n_status"));
    statusBar()->setAccessibleName(QStringLiteral("Състояние"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(answersFileState_, 1);
    statusBar()->hide();
}

void Urok_n::applyReadOnly()
{
    if (session_.readOnly() && !windowTitle().endsWith(kReadOnlyTitle)) {
        setWindowTitle(windowTitle() + kReadOnlyTitle);
        setAccessibleName(windowTitle());
    }
}

void Urok_n::renderAnswersFileState()
{
    const QString file = answersFileName(session_.lesson());
    const QString &problem = session_.answersFileProblem();
    QString text;
    if (!problem.isEmpty())
        text = QStringLiteral("Внимание: отговорите не се записват във файла „%1“. Причина: %2. "
                              "Те остават в урока; кажете на учителя.")
                   .arg(file, problem);
    else if (answersFileToldOnce_)
        text = QStringLiteral("Отговорите отново се записват във файла „%1“.").arg(file);
    else
        return;
    answersFileToldOnce_ = true;
    answersFileState_->setText(text);
    statusBar()->show();
    // Heard by a screen reader without taking the focus from the answer being typed.
    toolkit::announce(this, text);
}

void Urok_n::createMenus()
{
    QMenuBar *bar = menuBar();
    bar->setAccessibleName(QStringLiteral("Меню"));
    mnu_IzhodN = toolkit::addCommand(bar, QStringLiteral("mnu_IzhodN"), QStringLiteral("Връщане към урока"));
    mnu_Tip_Wid = toolkit::addCommand(bar, QStringLiteral("mnu_Tip_Wid"), QStringLiteral("Ниво/Вид на задачи"));
    mnu_Pylen_Ekran = toolkit::addCommand(bar, QStringLiteral("mnu_Pylen_Ekran"), QStringLiteral("Фокус"));
    // "Допълнително" cannot be undone, so it never shares З with "Запис". As "+ 18 задачи" (its caption
    // once configured) it answers to Ч: a lower-case д stands on feet that hide its underline. Unconfigured,
    // "Допълнително" has no Ч and keeps its first letter.
    mnu_All_zadachi =
        toolkit::addCommand(bar, QStringLiteral("mnu_All_zadachi"), QStringLiteral("Допълнително"), QChar(u'ч'));
    zap_resheshenie = toolkit::addMenu(bar, QStringLiteral("zap_resheshenie"), QStringLiteral("Запис"));
    mnu_ZapReshen[1] = toolkit::addEntry(zap_resheshenie, QStringLiteral("mnu_ZapReshen(1)"),
                                         QStringLiteral("Запис условие+решение"), QChar(u'у'));
    mnu_ZapReshen[2] = toolkit::addEntry(zap_resheshenie, QStringLiteral("mnu_ZapReshen(2)"),
                                         QStringLiteral("Запис само решение"), QChar(u'с'));
    mnu_ZapReshen[3] =
        toolkit::addEntry(zap_resheshenie, QStringLiteral("mnu_ZapReshen(3)"), QStringLiteral("Решение на автора"));

    connect(List_Un[0], &toolkit::ChoiceList::chosen, this, &Urok_n::List_Un0_Click);
    connect(List_Un[1], &toolkit::ChoiceList::chosen, this, &Urok_n::List_Un1_Click);
    connect(mnu_IzhodN, &QAction::triggered, this, &Urok_n::mnu_IzhodN_Click);
    connect(mnu_Pylen_Ekran, &QAction::triggered, this, &Urok_n::mnu_Pylen_Ekran_Click);
    connect(mnu_Tip_Wid, &QAction::triggered, this, &Urok_n::mnu_Tip_Wid_Click);
    connect(mnu_All_zadachi, &QAction::triggered, this, &Urok_n::mnu_All_zadachi_Click);
    for (int index = 1; index <= 3; ++index)
        connect(mnu_ZapReshen[index], &QAction::triggered, this, [this, index] { mnu_ZapReshen_Click(index); });
}

void Urok_n::Text_Un_GotFocus(int index)
{
    const QColor others = toolkit::toQColor(
        appearance::readColour(session_.lesson().AppearanceList, appearance::ColourRole::TextBoxBackground), palette());
    const QColor fill = toolkit::toQColor(kFocusColour);
    for (int i = 0; i <= 4; ++i) {
        QPalette p = Text_Un[i]->palette();
        p.setColor(QPalette::Base, i == index ? fill : others);
        // The pupil's text colour stays unless it cannot be read on the focus fill.
        const QColor text = toolkit::toQColor(toolkit::textColour(Text_Un[i]), QGuiApplication::palette());
        p.setColor(QPalette::Text, i == index ? toolkit::readableTextColour(text, fill) : text);
        Text_Un[i]->setPalette(p);
    }
    FocusedBox = index;
}

bool Urok_n::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i <= 4; ++i) {
            if (watched == Text_Un[i])
                Text_Un_GotFocus(i);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Urok_n::mnu_IzhodN_Click()
{
    session_.leaveTasks();
    Timer_n->stop();
    if (host_ != nullptr)
        host_->resumeLesson();
    session_.keepRemainingTime();
    hide();
}

void Urok_n::closeEvent(QCloseEvent *event)
{
    // Closing the frame would leave the pupil with no window and the answer unstored.
    event->ignore();
    if (isVisible())
        mnu_IzhodN_Click();
}

void Urok_n::openFromLesson()
{
    Timer_n->start();
    session_.chooseFirstTask();
    // Maximised at its first opening; afterwards it keeps whatever size the pupil gave it.
    if (!openedBefore_) {
        openedBefore_ = true;
        // The statement is the box in focus until the pupil puts the focus elsewhere;
        // left to Qt, the first box created, the answer box, would take it.
        Text_Un[2]->setFocus(Qt::OtherFocusReason);
        toolkit::showMaximisedFillingScreen(this);
    } else {
        show();
    }
    raise();
    activateWindow();
}

messages::Answer Urok_n::Greska_Otgowor2(messages::MessageCode Ot_kyde)
{
    return messages::ask(this, messages::tasksMessage(Ot_kyde));
}

Urok_Glos *Urok_n::chooser()
{
    if (!chooser_) {
        const content::Lesson &lesson = session_.lesson();
        chooser_ = new Urok_Glos(lesson.Wremena[content::wremena::LevelChoices].at(0),
                                 lesson.Wremena[content::wremena::KindChoices].at(0), this);
        connect(chooser_, &Urok_Glos::linePicked, this, &Urok_n::chooserLinePicked);
        applyChooserGates();
    }
    return chooser_;
}

void Urok_n::applyChooserGates()
{
    chooser_->levelList()->setEnabled(session_.gates().chooserLevels);
    chooser_->typeList()->setEnabled(session_.gates().chooserKinds);
}

void Urok_n::applySwitches(const content::Lesson &lesson) { session_.ApplySwitches(lesson); }

void Urok_n::applyAppearance(const content::RegisterList &list)
{
    const auto colour = [&list](appearance::ColourRole target) { return appearance::readColour(list, target); };
    for (QWidget *w : {centralWidget(), static_cast<QWidget *>(Picture_Un0)})
        toolkit::setBackgroundColour(w, colour(appearance::ColourRole::FormBackground));
    // The countdown lies on the form: on a dark form it turns white.
    toolkit::keepReadable(Chasownik_Label0);
    const std::array<QWidget *, 5> boxes{Text_Un[0], Text_Un[1], Text_Un[2], Text_Un[3], Text_Un[4]};
    for (QWidget *w : boxes)
        toolkit::setBackgroundColour(w, colour(appearance::ColourRole::TextBoxBackground));
    for (QWidget *w : boxes)
        toolkit::setTextColour(w, colour(appearance::ColourRole::Text));
    appearance::applyFont(std::vector<QWidget *>(boxes.begin(), boxes.end()), list);
}

std::vector<QWidget *> Urok_n::managedControls() const
{
    return {Text_Un[0],       Text_Un[1],  Text_Un[2], Text_Un[3], Text_Un[4],
            Chasownik_Label0, Picture_Un0, List_Un[0], List_Un[1]};
}

void Urok_n::captureLayout(toolkit::LayoutTable &table, QSizeF designClient)
{
    // The order of managedControls(): Text_Un(0..4), the countdown, the picture and the two lists.
    for (const toolkit::ControlDesign *design : {&kTextBoxes[0], &kTextBoxes[1], &kTextBoxes[2], &kTextBoxes[3],
                                                 &kTextBoxes[4], &kRemainingTime, &kPicture, &kTerms, &kTasks})
        table.capture(QString::fromUtf8(design->name), design->twips, designClient);
}

void Urok_n::applyLayout(const toolkit::LayoutTable &table, QSizeF client)
{
    table.placeControls(managedControls(), client);
}

}  // namespace tasks_window
