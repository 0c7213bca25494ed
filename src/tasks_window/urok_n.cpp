#include "tasks_window/urok_n.h"

#include "appearance/appearance_list.h"
#include "content/numbers.h"
#include "content/picture_view.h"
#include "toolkit/accessible.h"
#include "toolkit/colour_value.h"
#include "toolkit/maximise.h"
#include "toolkit/focus_frame.h"
#include "toolkit/menus.h"
#include "toolkit/readable_text.h"
#include "toolkit/tab_order.h"
#include "toolkit/twips.h"
#include "toolkit/widget_colours.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>

namespace tasks_window {
namespace {

// Design client area of the window, in twips.
constexpr double kDesignWidth = 11910;
constexpr double kDesignHeight = 8220;

struct TextBoxDesign {
    const char *accessibleName;
    const char *toolTip;
    QRectF twips;
};

// Text_Un(0..5): answer, definition, statement, solution, hint, and the hidden transfer box.
const std::array<TextBoxDesign, 6> kTextBoxes{{
    {"Отговор", " В това поле се въвежда от обучавания отговора на поставения въпрос/задача  ",
     {480, 6150, 11050, 1500}},
    {"Определение", " Определения, дефиниции за използваната терминология  ", {3820, 1000, 7700, 1605}},
    {"Условие", " Съдържание на въпроси/условия на задачи  ", {1680, 2650, 9850, 1035}},
    {"Решение", " Решение на задача/обяснения на въпроса  ", {480, 4245, 11055, 1890}},
    {"Указание", " Указания за текущия въпрос/задача  ", {1680, 3720, 9850, 450}},
    {"Пренос на текст", "", {0, 0, 1000, 500}},
}};

}  // namespace

Urok_n::Urok_n(content::Lesson &lesson, LessonHost *host, QWidget *parent)
    : QMainWindow(parent), lesson_(lesson), host_(host)
{
    setObjectName(QStringLiteral("Urok_n"));
    setWindowTitle(QStringLiteral("Комбиниран урок - задачи + речник"));
    setAccessibleName(windowTitle());
    createControls();
    toolkit::orderTabsByPosition(centralWidget());
    createMenus();
    Form_Load();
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
        const TextBoxDesign &design = kTextBoxes[i];
        toolkit::nameControl(box, QStringLiteral("Text_Un(%1)").arg(i), QString::fromUtf8(design.accessibleName),
                             QString::fromUtf8(design.toolTip));
        box->setReadOnly(true);
        toolkit::makeKeyboardReadable(box);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        toolkit::setGeometryTwips(box, design.twips);
        box->installEventFilter(this);
        // White reads on the dark green of the text boxes and on the focus colour alike.
        toolkit::setTextColour(box, kBoxTextColour);
        Text_Un[i] = box;
    }
    Text_Un[5]->hide();

    List_Un[0] = new toolkit::ChoiceList(client);
    toolkit::nameControl(List_Un[0], QStringLiteral("List_Un(0)"), QStringLiteral("Речник"),
                         QStringLiteral(" Списък с използваната терминология "));
    List_Un[0]->setSortingEnabled(true);
    toolkit::setGeometryTwips(List_Un[0], {3820, 50, 7700, 915});

    List_Un[1] = new toolkit::ChoiceList(client);
    toolkit::nameControl(List_Un[1], QStringLiteral("List_Un(1)"), QStringLiteral("Задачи"),
                         QStringLiteral(" Изберете от списъка желан номер въпрос/задача "));
    toolkit::setGeometryTwips(List_Un[1], {480, 2650, 1125, 915});

    Picture_Un0 = new toolkit::PictureBox(client);
    toolkit::nameControl(Picture_Un0, QStringLiteral("Picture_Un(0)"), QStringLiteral("Илюстрация"),
                         QStringLiteral("Илюстрация към съдържанието на термините, условието/решението на задача. "
                                        "Щракнете с левия клавиш на мишката за мащаб."));
    toolkit::setGeometryTwips(Picture_Un0, {480, 50, 3300, 2580});

    // The remaining-time label's accessible name says what its bare number is.
    Chasownik_Label0 = new QLabel(client);
    toolkit::nameControl(Chasownik_Label0, QStringLiteral("Chasownik_Label(0)"), kRemainingTimeName,
                         QStringLiteral(" Оставащо време "));
    toolkit::setGeometryTwips(Chasownik_Label0, {480, 3750, 1095, 375});

    Timer_n = new QTimer(this);
    Timer_n->setObjectName(QStringLiteral("Timer_n"));
    Timer_n->setInterval(100);
    connect(Timer_n, &QTimer::timeout, this, &Urok_n::Timer_n_Timer);
    connect(Picture_Un0, &toolkit::PictureBox::clicked, this, &Urok_n::Picture_Un_Click);
}

void Urok_n::createMenus()
{
    QMenuBar *bar = menuBar();
    bar->setAccessibleName(QStringLiteral("Меню"));
    mnu_IzhodN = toolkit::addCommand(bar, QStringLiteral("mnu_IzhodN"), QStringLiteral("Връщане към урока"));
    mnu_Tip_Wid = toolkit::addCommand(bar, QStringLiteral("mnu_Tip_Wid"), QStringLiteral("Ниво/Вид на задачи"));
    mnu_Pylen_Ekran = toolkit::addCommand(bar, QStringLiteral("mnu_Pylen_Ekran"), QStringLiteral("Фокус"));
    // "Допълнително" cannot be undone, so it keeps Д (also in "+ 18 задачи") and never shares З with "Запис".
    mnu_All_zadachi =
        toolkit::addCommand(bar, QStringLiteral("mnu_All_zadachi"), QStringLiteral("Допълнително"), QChar(u'д'));
    zap_resheshenie = toolkit::addMenu(bar, QStringLiteral("zap_resheshenie"), QStringLiteral("Запис"));
    mnu_ZapReshen[1] = toolkit::addEntry(zap_resheshenie, QStringLiteral("mnu_ZapReshen(1)"),
                                         QStringLiteral("Запис условие+решение"), QChar(u'у'));
    mnu_ZapReshen[2] = toolkit::addEntry(zap_resheshenie, QStringLiteral("mnu_ZapReshen(2)"),
                                         QStringLiteral("Запис само решение"), QChar(u'с'));
    mnu_ZapReshen[3] = toolkit::addEntry(zap_resheshenie, QStringLiteral("mnu_ZapReshen(3)"),
                                         QStringLiteral("Решение на автора"));
    mnu_ZapReshen[1]->setVisible(false);
    mnu_All_zadachi->setEnabled(false);

    connect(List_Un[0], &toolkit::ChoiceList::chosen, this, &Urok_n::List_Un0_Click);
    connect(List_Un[1], &toolkit::ChoiceList::chosen, this, &Urok_n::List_Un1_Click);
    connect(mnu_IzhodN, &QAction::triggered, this, &Urok_n::mnu_IzhodN_Click);
    connect(mnu_Pylen_Ekran, &QAction::triggered, this, &Urok_n::mnu_Pylen_Ekran_Click);
    connect(mnu_Tip_Wid, &QAction::triggered, this, &Urok_n::mnu_Tip_Wid_Click);
    connect(mnu_All_zadachi, &QAction::triggered, this, &Urok_n::mnu_All_zadachi_Click);
    for (int index = 1; index <= 3; ++index)
        connect(mnu_ZapReshen[index], &QAction::triggered, this, [this, index] { mnu_ZapReshen_Click(index); });
}

void Urok_n::Form_Load()
{
    if (List_Un[1]->currentRow() < 1) {
        CurrentTask = 1;
        RemainingTime = 10;
        Text_Un[0]->setReadOnly(false);
    }
    Text_Un_GotFocus(2);
    if (lesson_.ReadSwitch(content::Switch::SaveStatementAndAnswer) == 0)
        mnu_ZapReshen[1]->setEnabled(false);
}

void Urok_n::Text_Un_GotFocus(int index)
{
    const QColor others = toolkit::toQColor(
        appearance::readColour(lesson_.AppearanceList, appearance::ColourRole::TextBoxBackground), palette());
    for (int i = 0; i <= 4; ++i) {
        QPalette p = Text_Un[i]->palette();
        p.setColor(QPalette::Base, i == index ? toolkit::toQColor(kFocusColour) : others);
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
    const int selected = List_Un[1]->currentRow();
    storeTypedAnswer();
    lesson_.StateList.set(content::state::TaskMarker, QString::number(selected));
    Timer_n->stop();
    if (host_ != nullptr)
        host_->resumeLesson();
    lesson_.StateList.set(content::state::TaskTime, content::formatNumber(RemainingTime));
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
    if (List_Un[1]->currentRow() < 0 && List_Un[1]->count() > 0) {
        List_Un[1]->choose(0);
        lesson_.StateList.set(content::state::TaskMarker, QString::number(List_Un[1]->currentRow()));
    }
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

QString Urok_n::Greska_Otgowor2(messages::MessageCode Ot_kyde)
{
    return messages::ask(this, messages::tasksMessage(Ot_kyde));
}

void Urok_n::setChooserGates(bool levelsEnabled, bool typesEnabled)
{
    chooserLevelsEnabled_ = levelsEnabled;
    chooserTypesEnabled_ = typesEnabled;
    if (chooser_)
        applyChooserGates();
}

Urok_Glos *Urok_n::chooser()
{
    if (!chooser_) {
        chooser_ = new Urok_Glos(lesson_.Wremena[content::wremena::LevelChoices].at(0), lesson_.Wremena[content::wremena::KindChoices].at(0), this);
        connect(chooser_, &Urok_Glos::linePicked, this, &Urok_n::chooserLinePicked);
        applyChooserGates();
    }
    return chooser_;
}

void Urok_n::applyChooserGates()
{
    chooser_->levelList()->setEnabled(chooserLevelsEnabled_);
    chooser_->typeList()->setEnabled(chooserTypesEnabled_);
}

void Urok_n::fillTaskList(const QStringList &labels)
{
    List_Un[1]->clear();
    List_Un[1]->addItems(labels);
}

void Urok_n::setMoreTasks(const QString &caption, bool enabled)
{
    toolkit::setCaption(mnu_All_zadachi, caption);
    mnu_All_zadachi->setEnabled(enabled);
}

std::vector<QWidget *> Urok_n::managedControls() const
{
    return {Text_Un[0], Text_Un[1], Text_Un[2], Text_Un[3], Text_Un[4], Chasownik_Label0, Picture_Un0,
            List_Un[0], List_Un[1]};
}

}  // namespace tasks_window
