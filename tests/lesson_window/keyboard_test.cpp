// The whole lesson by keyboard alone and with a screen reader: access keys,
// carets in read-only text, Tab leaving text boxes, pictures and Esc, and what
// is announced away from the focus.

#include "appearance/appearance_list.h"
#include "appearance/cwiat.h"
#include "content/numbers.h"
#include "lesson_controls.h"
#include "lesson_fixture.h"
#include "platform/program.h"
#include "platform/steady_clock.h"
#include "support/access_keys.h"
#include "support/accessibility_on.h"
#include "support/case_name.h"
#include "support/contrast.h"
#include "tasks_window/urok_glos.h"
#include "toolkit/announce.h"
#include "toolkit/menus.h"
#include "toolkit/picture_box.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

using namespace lesson_window;

namespace {

// Every accessibility event the program sends while it lives, as (kind, name of the object).
class AccessibleEvents {
public:
    AccessibleEvents()
    {
        turnAccessibilityOn();
        events().clear();
        previous_ = QAccessible::installUpdateHandler(&AccessibleEvents::record);
    }
    ~AccessibleEvents() { QAccessible::installUpdateHandler(previous_); }

    // The texts a screen reader speaks as announcements, in order: a notification-role
    // object shown with the text as its name.
    static QStringList announced()
    {
        QStringList texts;
        for (const auto &[type, object, name, role] : events()) {
            if (type == QAccessible::ObjectShow && role == QAccessible::Notification)
                texts << name;
        }
        return texts;
    }
    static int count(QAccessible::Event type, const QString &object)
    {
        int n = 0;
        for (const auto &event : events())
            n += std::get<0>(event) == type && std::get<1>(event) == object;
        return n;
    }

private:
    using Record = std::tuple<QAccessible::Event, QString, QString, QAccessible::Role>;
    static std::vector<Record> &events()
    {
        static std::vector<Record> all;
        return all;
    }
    static void record(QAccessibleEvent *event)
    {
        QObject *object = event->object();
        QAccessibleInterface *iface = event->accessibleInterface();
        events().emplace_back(event->type(), object != nullptr ? object->objectName() : QString(),
                              iface != nullptr ? iface->text(QAccessible::Name) : QString(),
                              iface != nullptr ? iface->role() : QAccessible::NoRole);
    }
    QAccessible::UpdateHandler previous_ = nullptr;
};

// Sends a key as the keyboard would, with its text (Cyrillic letters have no Qt::Key name).
void pressKey(QWidget *target, QChar letter, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(letter.toUpper().unicode()), QString(letter),
                        modifiers);
}

// Presses Tab in the active window until the wanted control has the focus; false after a whole round.
bool tabTo(QWidget *wanted, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    for (int i = 0; i < 30; ++i) {
        if (QApplication::focusWidget() == wanted)
            return true;
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                               : QApplication::activeWindow(),
                        Qt::Key_Tab, modifiers);
    }
    return QApplication::focusWidget() == wanted;
}

// Waits until the window is active and the focus has settled in it.
bool waitActive(QWidget *window)
{
    const bool active = QTest::qWaitForWindowActive(window);
    QCoreApplication::processEvents();
    return active;
}

bool showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    return waitActive(window);
}

// Lesson timer ticks until the chosen point has this many seconds left (it must have more now).
void tickUntilLeft(Urok &urok, int left)
{
    while (urok.clock().pointSeconds(urok.clock().chosenPoint()) > left)
        urok.Timer1_Timer();
}

int caretLine(const QPlainTextEdit *box) { return box->textCursor().blockNumber(); }

int firstTextLine(const QPlainTextEdit *box)
{
    for (QTextBlock b = box->document()->firstBlock(); b.isValid(); b = b.next()) {
        if (!b.text().trimmed().isEmpty())
            return b.blockNumber();
    }
    return 0;
}

class Keyboard : public AllSwitchesOn {
protected:
    // Opens the tasks window as its menu entry does, on the test's ticks alone: on a busy
    // machine the real clock could close task 1 while the window is still becoming active.
    bool openTasksOnTheTestsTicks()
    {
        urok().mnu_Wyprosi_Click();
        findControl<QTimer>(tasks(), QStringLiteral("Timer_n"))->stop();
        return waitActive(&tasks());
    }

    AccessibleEvents events;
};

// Every window of the lesson, opened as a pupil opens it.
struct WindowCase {
    std::string name;
    std::function<QWidget *(Urok &)> open;
    // Tab reads the window's rows; the colour editor goes by columns (its own test).
    bool tabByRows = true;
};

const WindowCase kWindows[] = {
    {"LessonWindow", [](Urok &u) -> QWidget * { return &u; }},
    {"TasksWindow",
     [](Urok &u) -> QWidget * {
         u.mnu_Wyprosi_Click();
         return u.tasksWindow();
     }},
    {"FocusView",
     [](Urok &u) -> QWidget * {
         u.mnu_Fokus_Click();
         return u.focusView();
     }},
    {"FullSizeView",
     [](Urok &u) -> QWidget * {
         u.awtori_Click(1);  // the sponsor's picture, larger than its preview
         u.Picture_Ur_Click();
         return u.fullSizeWindow();
     }},
    {"Chooser",
     [](Urok &u) -> QWidget * {
         u.tasksWindow()->mnu_Tip_Wid_Click();
         return u.tasksWindow()->chooser();
     }},
    {"ColourEditor",
     [](Urok &u) -> QWidget * {
         u.mnu_Cwqt_Click();
         return u.colourEditor();
     },
     false},
};

void PrintTo(const WindowCase &c, std::ostream *out) { *out << c.name; }

class EveryWindow : public Keyboard, public ::testing::WithParamInterface<WindowCase> {};
class WindowByRows : public EveryWindow {};

std::vector<WindowCase> windowsByRows()
{
    std::vector<WindowCase> byRows;
    std::copy_if(std::begin(kWindows), std::end(kWindows), std::back_inserter(byRows),
                 [](const WindowCase &c) { return c.tabByRows; });
    return byRows;
}

}  // namespace

TEST_P(EveryWindow, IsUsableByKeyboardAndScreenReader)
{
    QWidget *window = GetParam().open(urok());
    ASSERT_NE(window, nullptr);
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const QString name = control->objectName();
        if (control->isHidden() || control->window() != window)
            continue;
        if (control->focusPolicy() & Qt::TabFocus && !qobject_cast<QMenu *>(control)) {
            EXPECT_FALSE(control->accessibleName().isEmpty()) << name.toStdString();
        }
        if (auto *box = qobject_cast<QPlainTextEdit *>(control)) {
            EXPECT_TRUE(box->tabChangesFocus()) << name.toStdString();
            if (box->isReadOnly()) {
                EXPECT_TRUE(box->textInteractionFlags() & Qt::TextSelectableByKeyboard) << name.toStdString();
            }
        }
        if (auto *picture = qobject_cast<toolkit::PictureBox *>(control)) {
            // A preview showing nothing is no stop for Tab.
            EXPECT_EQ(bool(picture->focusPolicy() & Qt::TabFocus), !picture->isBlank()) << name.toStdString();
            EXPECT_FALSE(picture->accessibleDescription().isEmpty()) << name.toStdString();
        }
    }
    expectUniqueAccessKeys(*window);
}

// Every list, text box, slider and option button in focus is framed, 2 px wide,
// standing out 3:1 from the control's colour and from the form around it, in the
// appearance the pupil chose; so is a picture preview.
TEST_P(EveryWindow, TheFocusIsFramed)
{
    urok().ApplyAppearance();
    QWidget *window = GetParam().open(urok());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(showActive(window));
    int framed = 0;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        auto *picture = qobject_cast<toolkit::PictureBox *>(control);
        const bool box = qobject_cast<QAbstractScrollArea *>(control) || qobject_cast<QLineEdit *>(control);
        const bool other = qobject_cast<QAbstractSlider *>(control) || qobject_cast<QRadioButton *>(control);
        if (!(box || other || picture) || !control->isVisible() || !control->isEnabled() ||
            !(control->focusPolicy() & Qt::TabFocus))
            continue;
        SCOPED_TRACE(control->objectName().toStdString());
        control->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), control);
        // The frame lies over the control's edge; round an option button and its caption.
        const QWidget *frame =
            control->parentWidget()->findChild<QWidget *>(QStringLiteral("focusFrame"), Qt::FindDirectChildrenOnly);
        const QRect area = picture == nullptr && frame != nullptr ? frame->geometry() : control->geometry();
        if (picture == nullptr) {
            ASSERT_NE(frame, nullptr);
            EXPECT_TRUE(frame->isVisible());
            EXPECT_TRUE(area.contains(control->geometry()));
        }
        const QImage shot = control->parentWidget()->grab(area).toImage();
        ASSERT_EQ(shot.size(), area.size()) << "the frame lies within its window";
        const QColor inside = control->palette().color(box ? QPalette::Base : control->backgroundRole());
        const QColor outside = control->parentWidget()->palette().color(control->parentWidget()->backgroundRole());
        // The outer ring meets the form; a box's inner ring meets the box.
        const int mid = shot.height() / 2;
        for (const int x : {0, 1, shot.width() - 1})
            EXPECT_GE(contrastRatio(shot.pixelColor(x, mid), outside), 3.0) << "outer ring at " << x;
        if (picture == nullptr) {
            for (const int x : {2, 3, shot.width() - 3})
                EXPECT_GE(contrastRatio(shot.pixelColor(x, mid), inside), 3.0) << "inner ring at " << x;
        }
        ++framed;
    }
    EXPECT_GT(framed, 0) << "every window has a list, a text box or a picture";
}

// Tab goes through the controls as the screen reads: each next control lies on a
// lower row, or on the same row (tops within half the smaller height) further right.
TEST_P(WindowByRows, TabFollowsTheScreen)
{
    QWidget *window = GetParam().open(urok());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(showActive(window));
    QWidget *start = QApplication::focusWidget();
    ASSERT_NE(start, nullptr);
    std::vector<QWidget *> order{start};
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == start)
            break;
        order.push_back(QApplication::focusWidget());
    }
    ASSERT_EQ(QApplication::focusWidget(), start) << "Tab comes round to where it began";
    // The round may begin anywhere; it is read from its top-left control.
    const auto topLeft = [window](const QWidget *w) { return w->mapTo(window, QPoint(0, 0)); };
    std::rotate(order.begin(),
                std::min_element(order.begin(), order.end(),
                                 [&](const QWidget *a, const QWidget *b) {
                                     return std::pair(topLeft(a).y(), topLeft(a).x()) <
                                            std::pair(topLeft(b).y(), topLeft(b).x());
                                 }),
                order.end());
    for (std::size_t i = 1; i < order.size(); ++i) {
        const QPoint a = topLeft(order[i - 1]);
        const QPoint b = topLeft(order[i]);
        const int sameRow = std::min(order[i - 1]->height(), order[i]->height()) / 2;
        const bool lowerRow = b.y() - a.y() >= sameRow;
        const bool rightOnTheRow = std::abs(b.y() - a.y()) < sameRow && b.x() > a.x();
        EXPECT_TRUE(lowerRow || rightOnTheRow)
            << order[i - 1]->objectName().toStdString() << " then " << order[i]->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Keyboard, EveryWindow, ::testing::ValuesIn(kWindows), CaseName());
INSTANTIATE_TEST_SUITE_P(Keyboard, WindowByRows, ::testing::ValuesIn(windowsByRows()), CaseName());

// The captions read as the lesson gives them; the keys were chosen so that no two meet.
TEST_F(Keyboard, AccessKeysAreChosenWhereFirstLettersMeet)
{
    EXPECT_EQ(toolkit::accessKey(controlsOf(urok()).Izhod), QChar(u'и'));
    EXPECT_EQ(toolkit::accessKey(controlsOf(urok()).mnu_Sydyrv_plan->menuAction()), QChar(u'н'));
    EXPECT_EQ(toolkit::accessKey(controlsOf(urok()).Sydyrv_pla[3]), QChar(u'о'));
    EXPECT_EQ(toolkit::caption(controlsOf(urok()).Sydyrv_pla[3]), QStringLiteral("Държавни образователни изисквания"));
    // "Допълнително" cannot be undone: whatever its caption says, it never answers to the key of "Запис".
    // In "+ 18 задачи" the key is Ч, whose underline shows (a lower-case д's feet would hide it).
    EXPECT_EQ(toolkit::caption(findControl<QAction>(tasks(), QStringLiteral("mnu_All_zadachi"))),
              QStringLiteral("+ 18 задачи"));
    EXPECT_EQ(toolkit::accessKey(findControl<QAction>(tasks(), QStringLiteral("mnu_All_zadachi"))), QChar(u'ч'));
    EXPECT_EQ(toolkit::accessKey(findControl<QMenu>(tasks(), QStringLiteral("zap_resheshenie"))->menuAction()),
              QChar(u'з'));
    EXPECT_EQ(toolkit::caption(findControl<QAction>(tasks(), QStringLiteral("mnu_ZapReshen(1)"))),
              QStringLiteral("Запис условие+решение"));
}

// Read-only text has a caret that starts on the first line holding text and moves
// line by line; the answer box keeps it after the task closes.
TEST_F(Keyboard, ReadOnlyTextHasACaretOnItsFirstLineOfText)
{
    ASSERT_TRUE(showActive(&urok()));
    controlsOf(urok()).List_Ur0->choose(0);
    QPlainTextEdit *content = controlsOf(urok()).Text_U[1];
    EXPECT_EQ(caretLine(content), firstTextLine(content));
    content->setFocus();
    const int before = content->textCursor().position();
    QTest::keyClick(content, Qt::Key_Down);
    EXPECT_GT(content->textCursor().position(), before) << "Down moves the caret a line on";

    urok().mnu_Wyprosi_Click();
    ASSERT_TRUE(waitActive(&tasks()));
    QPlainTextEdit *statement = taskBox(tasks(), 2);
    ASSERT_TRUE(statement->document()->firstBlock().text().isEmpty()) << "the statement begins with an empty line";
    EXPECT_EQ(caretLine(statement), firstTextLine(statement));
    EXPECT_GT(caretLine(statement), 0);

    QPlainTextEdit *answer = taskBox(tasks(), 0);
    answer->setPlainText(QStringLiteral("\r\nотговор"));
    tasks().setUpRemainingTime(0);
    tasks().Timer_n_Timer();  // the time is up: the task closes
    EXPECT_TRUE(answer->isReadOnly());
    EXPECT_TRUE(answer->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    answer->setReadOnly(false);
    answer->setReadOnly(true);
    EXPECT_TRUE(answer->textInteractionFlags() & Qt::TextSelectableByKeyboard) << "after a second toggle";
}

// Enter and Space on a preview are its left click; Esc closes the full-size view,
// which says what the picture shows.
TEST_F(Keyboard, PicturesOpenByKeyAndCloseWithEsc)
{
    ASSERT_TRUE(showActive(&urok()));
    urok().awtori_Click(1);
    const content::PictureEntry *sponsor =
        f.lesson.pictures.entry(content::PictureSource::Extras, content::PictureStore::kSponsor);
    ASSERT_FALSE(sponsor->description.isEmpty());
    EXPECT_EQ(controlsOf(urok()).Picture_Ur0->accessibleDescription(), sponsor->description);
    EXPECT_NE(controlsOf(urok()).Picture_Ur0->toolTip(), sponsor->description)
        << "the tooltip keeps the mouse instruction";
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        ASSERT_TRUE(tabTo(controlsOf(urok()).Picture_Ur0)) << "Tab reaches the preview";
        QTest::keyClick(controlsOf(urok()).Picture_Ur0, key);
        Urok_Gra *view = urok().fullSizeWindow();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(waitActive(view));
        EXPECT_EQ(view->Grafika_G0->accessibleDescription(), sponsor->description);
        QTest::keyClick(view, Qt::Key_Escape);
        EXPECT_FALSE(view->isVisible()) << key;
        ASSERT_TRUE(showActive(&urok()));
    }
}

// Tab leaves every multi-line box, and no tab character reaches the answer or a file.
TEST_F(Keyboard, TabLeavesTheAnswerBoxWithoutTypingATab)
{
    ASSERT_TRUE(openTasksOnTheTestsTicks());
    QPlainTextEdit *answer = taskBox(tasks(), 0);
    answer->setFocus();
    QTest::keyClicks(answer, QStringLiteral("x"));
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        answer->setFocus();
    }
    EXPECT_EQ(answer->toPlainText(), QStringLiteral("x"));
    QTest::keyClick(answer, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), answer);
    answer->setFocus();
    QTest::keyClick(answer, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(QApplication::focusWidget(), answer);
}

// A pupil who never touches the mouse: chooses a point and reads it, opens the
// tasks, chooses a term and a task, answers, uses the focus view, saves, returns
// and leaves. Only keys are pressed; message boxes answer from the script.
// The lesson window opens on the topic, whether or not the point has a picture to stop on,
// and the plan list is the next Tab stop.
TEST_F(Keyboard, TheLessonOpensOnTheTopicWithThePlanOneTabOn)
{
    ASSERT_TRUE(showActive(&urok()));
    EXPECT_EQ(QApplication::focusWidget(), controlsOf(urok()).Text_U[0]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), controlsOf(urok()).List_Ur0);
}

TEST_F(Keyboard, TheWholeLessonByKeyboardAlone)
{
    int ended = 0;
    platform::ScopedProgramEnd counting([&ended] { ++ended; });
    ASSERT_TRUE(showActive(&urok()));

    // The plan: a key move chooses, and the point is read with the caret.
    ASSERT_TRUE(tabTo(controlsOf(urok()).List_Ur0));
    QTest::keyClick(controlsOf(urok()).List_Ur0, Qt::Key_Down);
    EXPECT_EQ(controlsOf(urok()).List_Ur0->currentRow(), 0);
    QPlainTextEdit *content = controlsOf(urok()).Text_U[1];
    EXPECT_FALSE(content->toPlainText().isEmpty());
    ASSERT_TRUE(tabTo(content));
    const int at = content->textCursor().position();
    QTest::keyClick(content, Qt::Key_Down);
    EXPECT_GT(content->textCursor().position(), at);

    // "Задачи/Речник" by its access key.
    pressKey(&urok(), u'з', Qt::AltModifier);
    ASSERT_TRUE(waitActive(&tasks()));
    QCoreApplication::processEvents();

    // A term, then the second task: the arrow moves to it and Enter chooses it (leaving the first is confirmed).
    ASSERT_TRUE(tabTo(taskList(tasks(), 0)));
    QTest::keyClick(taskList(tasks(), 0), Qt::Key_Down);
    EXPECT_FALSE(taskBox(tasks(), 1)->toPlainText().isEmpty());
    ASSERT_TRUE(tabTo(taskList(tasks(), 1)));
    QTest::keyClick(taskList(tasks(), 1), Qt::Key_Down);
    EXPECT_EQ(tasks().session().currentTask(), 1);
    f.boxes->queueAnswer(QMessageBox::Yes);
    QTest::keyClick(taskList(tasks(), 1), Qt::Key_Return);
    EXPECT_EQ(tasks().session().currentTask(), 2);

    // The answer, and Tab leaves the box.
    QPlainTextEdit *answer = taskBox(tasks(), 0);
    ASSERT_TRUE(tabTo(answer));
    QTest::keyClicks(answer, QStringLiteral("x+y"));
    QTest::keyClick(answer, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), answer);
    EXPECT_TRUE(answer->toPlainText().startsWith(QStringLiteral("x+y")));
    EXPECT_FALSE(answer->toPlainText().contains(QLatin1Char('\t')));

    // The focus view opens by its key from the answer box and Esc closes it.
    ASSERT_TRUE(tabTo(answer, Qt::ShiftModifier));
    pressKey(&tasks(), u'ф', Qt::AltModifier);
    Urok_Zad *view = urok().focusView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(waitActive(view));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(urok().focusView(), nullptr);
    // The offscreen platform has no window manager to give the activation back.
    tasks().activateWindow();
    ASSERT_TRUE(waitActive(&tasks()));

    // "Запис" > "Запис само решение" by keys; the file holds the answer and no tab.
    pressKey(&tasks(), u'з', Qt::AltModifier);
    QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_EQ(menu, findControl<QMenu>(tasks(), QStringLiteral("zap_resheshenie")));
    pressKey(menu, u'с');
    QFile saved(tasks().session().taskFileName());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << tasks().session().taskFileName().toStdString();
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(bytes.contains("x+y"));
    EXPECT_FALSE(bytes.contains('\t'));
    EXPECT_TRUE(
        AccessibleEvents::announced().contains(QStringLiteral("Записано в ") + tasks().session().taskFileName()));

    // Back to the lesson, and out.
    pressKey(&tasks(), u'в', Qt::AltModifier);
    ASSERT_TRUE(waitActive(&urok()));
    EXPECT_FALSE(tasks().isVisible());
    f.boxes->queueAnswer(QMessageBox::Yes);
    pressKey(&urok(), u'и', Qt::AltModifier);
    EXPECT_EQ(ended, 1);
}

// Esc closes the chooser as it closes the views, and is "Отказ" in the editor.
TEST_F(Keyboard, EscClosesTheChooserAndTheEditor)
{
    urok().mnu_Wyprosi_Click();
    ASSERT_TRUE(waitActive(&tasks()));
    tasks().mnu_Tip_Wid_Click();
    tasks_window::Urok_Glos *chooser = tasks().chooser();
    ASSERT_TRUE(waitActive(chooser));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(chooser->isVisible());

    urok().mnu_Cwqt_Click();
    appearance::Cwiat *editor = urok().colourEditor();
    ASSERT_TRUE(waitActive(editor));
    const double shownSize = controlsOf(urok()).Text_U[0]->font().pointSizeF();
    editor->List_font[1]->setFocus();
    QTest::keyClick(editor->List_font[1], Qt::Key_End);  // a size the pupil then gives up
    ASSERT_NE(content::ReadNumber(f.lesson.AppearanceList.at(content::appearance_slot::FontSize)), shownSize);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(controlsOf(urok()).Text_U[0]->font().pointSizeF(), shownSize) << "nothing is applied";
}

// What changes away from the focus reaches the screen reader.
TEST_F(Keyboard, NewTextsAreAnnounced)
{
    ASSERT_TRUE(showActive(&urok()));
    controlsOf(urok()).List_Ur0->choose(0);
    EXPECT_EQ(AccessibleEvents::announced().value(0), controlsOf(urok()).Text_U[1]->toPlainText().trimmed());

    urok().mnu_Wyprosi_Click();
    ASSERT_TRUE(waitActive(&tasks()));
    taskList(tasks(), 0)->choose(1);
    EXPECT_TRUE(AccessibleEvents::announced().contains(QStringLiteral("Определение: ") +
                                                       taskBox(tasks(), 1)->toPlainText().trimmed()));
    f.boxes->queueAnswer(QMessageBox::Yes);
    taskList(tasks(), 1)->choose(2);
    EXPECT_EQ(AccessibleEvents::announced().constLast(),
              QStringLiteral("Условие: ") + taskBox(tasks(), 2)->toPlainText().trimmed());

    // Half a second before the end the hint is long due: the next tick shows it.
    tasks().setUpRemainingTime(0.5);
    tasks().Timer_n_Timer();
    EXPECT_EQ(AccessibleEvents::announced().constLast(),
              QStringLiteral("Указание: ") + taskBox(tasks(), 4)->toPlainText().trimmed());
}

// The countdown's name says what it is, its 60- and 10-second marks are said, and
// the end of the time is said with the answer box's new state.
TEST_F(Keyboard, TheTaskClockSpeaks)
{
    // The real clock, moved on by the test where a text waits for another to be said.
    qint64 later = 0;
    platform::ScopedSteadyClock steadyClock([&later] { return QDeadlineTimer::current().deadline() + later; });
    ASSERT_TRUE(openTasksOnTheTestsTicks());
    tasks().setUpRemainingTime(61);
    for (int i = 0; i < 6; ++i)
        tasks().Timer_n_Timer();
    EXPECT_EQ(findControl<QLabel>(tasks(), QStringLiteral("Chasownik_Label(0)"))->text(), QStringLiteral("60"));
    EXPECT_EQ(findControl<QLabel>(tasks(), QStringLiteral("Chasownik_Label(0)"))->accessibleName(),
              QStringLiteral("Оставащо време: 60 с"));
    EXPECT_EQ(AccessibleEvents::announced().count(QStringLiteral("Остават 60 секунди")), 1) << "said once";
    tasks().setUpRemainingTime(10.5);
    tasks().Timer_n_Timer();
    EXPECT_EQ(AccessibleEvents::announced().constLast(), QStringLiteral("Остават 10 секунди"));

    const int stateChanges = AccessibleEvents::count(QAccessible::StateChanged, QStringLiteral("Text_Un(0)"));
    tasks().setUpRemainingTime(0);
    tasks().Timer_n_Timer();
    EXPECT_TRUE(taskBox(tasks(), 0)->isReadOnly());
    EXPECT_TRUE(
        AccessibleEvents::announced().contains(QStringLiteral("Времето изтече. Полето за отговор е затворено.")));
    EXPECT_EQ(AccessibleEvents::count(QAccessible::StateChanged, QStringLiteral("Text_Un(0)")), stateChanges + 1);
    taskBox(tasks(), 0)->setReadOnly(true);
    EXPECT_EQ(AccessibleEvents::count(QAccessible::StateChanged, QStringLiteral("Text_Un(0)")), stateChanges + 1)
        << "no change, nothing to report";
    // The solution comes at once and would cut the time-up short, so it waits until that is said.
    EXPECT_EQ(AccessibleEvents::announced().constLast(),
              QStringLiteral("Времето изтече. Полето за отговор е затворено."));
    EXPECT_FALSE(taskBox(tasks(), 3)->toPlainText().isEmpty()) << "the solution is shown at once";
    later += 10'000;
    toolkit::sayWaitingAnnouncements(&tasks());
    EXPECT_TRUE(AccessibleEvents::announced().constLast().startsWith(QStringLiteral("Решение: ")));
}

// F2 says the time left from the answer box without moving the focus; the last tenth of
// a second never shows as -1; after the end the key says the box is closed.
TEST_F(Keyboard, F2SaysTheTimeLeftWhereverThePupilIs)
{
    qint64 later = 0;
    platform::ScopedSteadyClock steadyClock([&later] { return QDeadlineTimer::current().deadline() + later; });
    ASSERT_TRUE(openTasksOnTheTestsTicks());
    QPlainTextEdit *answer = taskBox(tasks(), 0);
    answer->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), answer);
    QLabel *clock = findControl<QLabel>(tasks(), QStringLiteral("Chasownik_Label(0)"));
    EXPECT_TRUE(clock->accessibleDescription().contains(QStringLiteral("F2")));

    struct Case {
        double remaining;
        QString said;
    };
    for (const Case &c :
         {Case{42.35, QStringLiteral("Остават 42 секунди")}, Case{1.5, QStringLiteral("Остава 1 секунда")}}) {
        tasks().setUpRemainingTime(c.remaining);
        tasks().Timer_n_Timer();
        QTest::keyClick(answer, Qt::Key_F2);
        EXPECT_EQ(AccessibleEvents::announced().constLast(), c.said);
        EXPECT_EQ(QApplication::focusWidget(), answer);
    }

    tasks().setUpRemainingTime(0.05);  // the last tick floors below zero
    tasks().Timer_n_Timer();
    EXPECT_EQ(clock->text(), QStringLiteral("0"));
    EXPECT_FALSE(clock->accessibleName().contains(QLatin1Char('-')));
    tasks().Timer_n_Timer();
    ASSERT_TRUE(answer->isReadOnly());
    later += 10'000;  // time-up and the solution have been said
    toolkit::sayWaitingAnnouncements(&tasks());
    ASSERT_TRUE(AccessibleEvents::announced().constLast().startsWith(QStringLiteral("Решение: ")));
    QTest::keyClick(answer, Qt::Key_F2);
    EXPECT_EQ(AccessibleEvents::announced().constLast(),
              QStringLiteral("Времето изтече. Полето за отговор е затворено."));
}

// The ribbons are progress bars with a value and words; unlocking the tasks is said.
TEST_F(Keyboard, TheRibbonsSpeakAsProgressBars)
{
    ASSERT_TRUE(showActive(&urok()));
    controlsOf(urok()).mnu_Wyprosi->setEnabled(false);
    controlsOf(urok()).List_Ur0->choose(0);
    QAccessibleInterface *point = QAccessible::queryAccessibleInterface(controlsOf(urok()).Label_U[2]);
    QAccessibleInterface *plan = QAccessible::queryAccessibleInterface(controlsOf(urok()).Label_U[1]);
    ASSERT_NE(point, nullptr);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(point->role(), QAccessible::ProgressBar);
    EXPECT_EQ(plan->role(), QAccessible::ProgressBar);
    ASSERT_NE(point->valueInterface(), nullptr);
    EXPECT_EQ(point->valueInterface()->currentValue().toInt(), urok().clock().pointSeconds(1));
    EXPECT_EQ(plan->text(QAccessible::Value), QStringLiteral("прочетени 0 от 3 точки"));

    ASSERT_GE(urok().clock().pointBudget(), 62);
    tickUntilLeft(urok(), 61);
    EXPECT_EQ(point->text(QAccessible::Value), QStringLiteral("остават 1 мин 1 с"));
    EXPECT_EQ(point->valueInterface()->currentValue().toInt(), 61);
    EXPECT_GE(AccessibleEvents::count(QAccessible::ValueChanged, QStringLiteral("Label_U(2)")), 1);
    tickUntilLeft(urok(), 59);
    EXPECT_EQ(point->text(QAccessible::Value), QStringLiteral("остават 59 с"));

    tickUntilLeft(urok(), 0);
    EXPECT_EQ(plan->text(QAccessible::Value), QStringLiteral("прочетени 1 от 3 точки"));
    EXPECT_EQ(plan->valueInterface()->currentValue().toInt(), 1);
    EXPECT_TRUE(controlsOf(urok()).mnu_Wyprosi->isEnabled());
    EXPECT_EQ(AccessibleEvents::announced().constLast(), Urok::kTasksUnlocked);
}

// A screen reader speaks each reported change of a progress bar as a percentage: the point
// ribbon reports only when it enters another quarter, never while a message box is open
// (the step missed is reported once it closes), and always keeps its value current.
// Its description says what it shows.
TEST_F(Keyboard, TheRibbonSpeaksByQuartersAndNeverOverAMessageBox)
{
    ASSERT_TRUE(showActive(&urok()));
    controlsOf(urok()).List_Ur0->choose(0);
    QLabel *ribbon = controlsOf(urok()).Label_U[2];
    EXPECT_EQ(ribbon->accessibleDescription(), Urok::kPointRibbonDescription);
    EXPECT_TRUE(ribbon->toolTip().startsWith(QStringLiteral("Показва оставащото време,")));
    QAccessibleInterface *point = QAccessible::queryAccessibleInterface(ribbon);
    ASSERT_NE(point, nullptr);
    const int budget = urok().clock().pointBudget();
    ASSERT_GE(budget, 40);
    const auto reported = [] {
        return AccessibleEvents::count(QAccessible::ValueChanged, QStringLiteral("Label_U(2)"));
    };
    const int atStart = reported();

    tickUntilLeft(urok(), budget - 1);
    EXPECT_EQ(reported(), atStart) << "a second within the first quarter";

    QMessageBox box(QMessageBox::Information, QStringLiteral("Урок"), QStringLiteral("Съобщение"), QMessageBox::Ok,
                    &urok());
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &box);
    tickUntilLeft(urok(), budget / 2);
    EXPECT_EQ(reported(), atStart) << "half the time gone, with a box open";
    EXPECT_EQ(point->valueInterface()->currentValue().toInt(), budget / 2) << "the value is kept current";

    box.hide();
    tickUntilLeft(urok(), budget / 2 - 1);
    EXPECT_EQ(reported(), atStart + 1) << "the step missed, once the box closed";
    tickUntilLeft(urok(), budget / 2 - 2);
    EXPECT_EQ(reported(), atStart + 1);
}
