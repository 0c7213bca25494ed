/*
 * Enlarged reading view: a window with a font-size list and a large text field. The constructor
 * fills the list from the lesson and sizes the window for a first page of 40-point text. It then
 * centres the window. open() fills the field and can link the view to a task session, so typing
 * goes to the answer and session changes come back through taskChanged. F7 and F8 start a keyboard
 * move or size mode through an application-wide event filter, which Enter, Esc, any other key or
 * hiding ends. The chosen size is written to the lesson's state list, and open() restores it.
 */
#include "lesson_window/urok_zad.h"

#include "appearance/appearance_list.h"
#include "content/numbers.h"
#include "toolkit/accessible.h"
#include "toolkit/announce.h"
#include "toolkit/changed_text.h"
#include "toolkit/contrast.h"
#include "toolkit/focus_frame.h"
#include "toolkit/readable_text.h"
#include "toolkit/twips.h"
#include "toolkit/widget_colours.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace lesson_window {

namespace {

// The smallest size keyboard sizing leaves: the size list and a few words.
const QSize kSmallest(320, 200);

}  // namespace

const QString Urok_Zad::kHelp =
    QStringLiteral("Размерите на формата се настройват с мишката или с клавиатурата: F7 и стрелките я местят, "
                   "F8 и стрелките променят размера ѝ, Enter или Esc приключва.");

Urok_Zad::Urok_Zad(content::Lesson &lesson, QWidget *parent) : QWidget(parent, Qt::Window), lesson_(lesson)
{
    setObjectName(QStringLiteral("Urok_Zad"));
    setWindowTitle(QStringLiteral("Изберете желана стойност за размер на шрифта"));
    setAccessibleName(windowTitle());
    // When closed the window is deleted, and its destructor takes it out of the session's views.
    setAttribute(Qt::WA_DeleteOnClose);
    setAccessibleDescription(kHelp);

    List_Font = new toolkit::ChoiceList(this);
    toolkit::nameControl(List_Font, QStringLiteral("List_Font"), QStringLiteral("Размер на шрифта"),
                         QStringLiteral(" Изберете желан размер на шрифта"));
    List_Font->setFont(QFont(QStringLiteral("Arial"), 12));
    // The list's rows follow the lesson's order, so a row number is also an index into
    // lesson_.List_Font. That row number is what List_Font_Click saves.
    for (int i = 0; i < lesson_.List_Font.count(); ++i)
        List_Font->addItem(lesson_.List_Font.at(i));
    toolkit::setGeometryTwips(List_Font, {120, 120, 1815, 330});

    Obsho_Pole = new QPlainTextEdit(this);
    toolkit::nameControl(Obsho_Pole, QStringLiteral("Obsho_Pole"), QStringLiteral("Увеличен текст"), kHelp);
    Obsho_Pole->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    toolkit::makeKeyboardReadable(Obsho_Pole);
    toolkit::closeOnEscape(this);
    toolkit::showFocusFrames(this);
    toolkit::setGeometryTwips(Obsho_Pole, {120, 600, 11500, 6315});
    connect(List_Font, &toolkit::ChoiceList::chosen, this, &Urok_Zad::List_Font_Click);
    connect(Obsho_Pole, &QPlainTextEdit::textChanged, this, [this] {
        // showingAnswer_ stops the textChanged that taskChanged itself causes from being sent back
        // to the session as typing.
        if (answerOf_ != nullptr && !showingAnswer_)
            answerOf_->setAnswer(Obsho_Pole->toPlainText());
    });
    // Creation: the first size, the appearance's colours, and the field sized to the window.
    Obsho_Pole->setFont(QFont(QStringLiteral("Times New Roman"), content::ReadNumber(lesson_.List_Font.at(0))));
    // Needs the field to exist. The colours go to the field and to the window.
    applyAppearance(lesson_.AppearanceList);
    const QScreen *screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    // With no screen known, a 1280 × 1024 area stands in for the working area.
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    // firstSize measures the field's font and the list's geometry, so it must come after both are
    // set.
    const QSize first = firstSize(available);
    resize(first);
    // The window is centred in the working area. A 1920 × 1040 area at the origin and a 1000 × 700
    // window give a position of (460, 170).
    move(available.left() + (available.width() - first.width()) / 2,
         available.top() + (available.height() - first.height()) / 2);
    // Called directly because a hidden widget gets its resize event only when shown, and the field
    // must be laid out now.
    Form_Resize();
}

// The session must not keep a pointer to a deleted view.
Urok_Zad::~Urok_Zad() { unlinkAnswer(); }

QSize Urok_Zad::firstSize(const QRect &available) const
{
    QFont large = Obsho_Pole->font();
    // Measured at 40 points whatever size the field currently has, so the first window suits a
    // large reading size.
    large.setPointSizeF(40);
    const QFontMetricsF metrics(large, Obsho_Pole);
    // The field's text area: its frame, the document's margins and the scroll bar take their part.
    const double chrome = 2 * Obsho_Pole->frameWidth() + 2 * Obsho_Pole->document()->documentMargin() +
                          Obsho_Pole->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Obsho_Pole);
    const double fieldWidth = kFirstLineCharacters * metrics.averageCharWidth() + chrome;
    // The field is 0.95 of the window's width, and the window's height less four size lists.
    const double listHeight = toolkit::twipsToPixels(toolkit::appliedGeometryTwips(List_Font).height());
    const double fieldHeight = kFirstLines * metrics.lineSpacing() + 2 * Obsho_Pole->frameWidth() +
                               2 * Obsho_Pole->document()->documentMargin();
    // The width undoes the field's 0.95 share: a 950-pixel field needs a 1000-pixel window. The
    // height adds four list heights, matching Form_Resize.
    QSize size(static_cast<int>(std::ceil(fieldWidth / 0.95)),
               static_cast<int>(std::ceil(fieldHeight + 4 * listHeight)));
    size = size.expandedTo(QSize(toolkit::twipsToPixels(kDesignWidth), toolkit::twipsToPixels(kDesignHeight)));
    // The design size is the lower bound and is applied first, so the working area wins when the
    // two conflict.
    return size.boundedTo(available.size());
}

void Urok_Zad::startKeyMode(KeyMode mode)
{
    // The filter is installed only when no mode is active, so switching between F7 and F8 keeps
    // one filter.
    if (keyMode_ == KeyMode::None)
        qApp->installEventFilter(this);
    keyMode_ = mode;
    toolkit::announce(this, mode == KeyMode::Move
                                ? QStringLiteral("Преместване: стрелките местят формата, Enter приключва.")
                                : QStringLiteral("Размер: стрелките променят размера, Enter приключва."));
}

void Urok_Zad::endKeyMode()
{
    if (keyMode_ == KeyMode::None)
        return;
    keyMode_ = KeyMode::None;
    qApp->removeEventFilter(this);
}

void Urok_Zad::stepByKey(int key)
{
    // Each arrow moves one axis by kKeyStep; any other key gives a zero step.
    const int dx = key == Qt::Key_Left ? -kKeyStep : key == Qt::Key_Right ? kKeyStep : 0;
    const int dy = key == Qt::Key_Up ? -kKeyStep : key == Qt::Key_Down ? kKeyStep : 0;
    const QRect available = screen() != nullptr ? screen()->availableGeometry() : QRect(QPoint(0, 0), size());
    if (keyMode_ == KeyMode::Move) {
        // The window stays whole within the screen's working area.
        const QRect frame = frameGeometry();
        QPoint to = frame.topLeft() + QPoint(dx, dy);
        to.setX(
            std::clamp(to.x(), available.left(), std::max(available.left(), available.right() + 1 - frame.width())));
        to.setY(
            std::clamp(to.y(), available.top(), std::max(available.top(), available.bottom() + 1 - frame.height())));
        move(to);
    } else {
        // The window grows no further than the working area's right and bottom edges.
        const QRect frame = frameGeometry();
        const QSize extra = frame.size() - size();
        // extra is the size of the frame around the client area. largest is the client size that
        // keeps the frame inside the area: a frame at x 1500 with 16 pixels of frame width allows
        // at most 1919 + 1 − 1500 − 16 = 404.
        const QSize largest(available.right() + 1 - frame.left() - extra.width(),
                            available.bottom() + 1 - frame.top() - extra.height());
        // kSmallest is applied last, so the window never goes below 320 × 200, even when the frame
        // sits close to the area's edge.
        resize(QSize(width() + dx, height() + dy).boundedTo(largest.expandedTo(kSmallest)).expandedTo(kSmallest));
    }
}

bool Urok_Zad::eventFilter(QObject *watched, QEvent *event)
{
    auto *target = qobject_cast<QWidget *>(watched);
    // The filter sees events for every object in the application. It handles only key presses
    // aimed at widgets of this window while a mode is active.
    if (keyMode_ == KeyMode::None || event->type() != QEvent::KeyPress || target == nullptr || target->window() != this)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        stepByKey(key);
        // Returning true consumes the arrow, so the focused field does not move its cursor.
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Ends the mode only: Esc here does not close the view.
        endKeyMode();
        return true;
    default:
        // Any other key ends the mode and does its own work.
        endKeyMode();
        // Returning false lets the key reach its widget after the mode ends.
        return false;
    }
}

void Urok_Zad::keyPressEvent(QKeyEvent *event)
{
    // The field and the list pass F7 and F8 up to the window, wherever the focus is.
    if (event->key() == Qt::Key_F7 && event->modifiers() == Qt::NoModifier)
        startKeyMode(KeyMode::Move);
    else if (event->key() == Qt::Key_F8 && event->modifiers() == Qt::NoModifier)
        startKeyMode(KeyMode::Size);
    else
        QWidget::keyPressEvent(event);
}

void Urok_Zad::hideEvent(QHideEvent *event)
{
    // Ending the mode here removes the application-wide filter when the view is hidden.
    endKeyMode();
    QWidget::hideEvent(event);
}

void Urok_Zad::applyAppearance(const content::RegisterList &colours)
{
    toolkit::setBackgroundColour(Obsho_Pole,
                                 appearance::readColour(colours, appearance::ColourRole::TextBoxBackground));
    toolkit::setTextColour(Obsho_Pole, appearance::readColour(colours, appearance::ColourRole::Text));
    // This view is for reading with poor sight: a text colour that cannot be read on the
    // field (the lesson's first, near-black on green, gives 4.05:1) gives way to black or white.
    QPalette p = Obsho_Pole->palette();
    // The readable colour is chosen against the Base colour, so the background must already be
    // set.
    p.setColor(QPalette::Text, toolkit::readableTextColour(p.color(QPalette::Text), p.color(QPalette::Base)));
    Obsho_Pole->setPalette(p);
    toolkit::setBackgroundColour(this, appearance::readColour(colours, appearance::ColourRole::FormBackground));
}

// Linking calls taskChanged for both the answer and its lock. The session's lock state then
// overrides the readOnly argument, and the session's answer replaces the text.
void Urok_Zad::open(const QString &text, bool readOnly, rules::TaskSession *answerOf)
{
    // A refill ends the link with the answer the view showed before.
    unlinkAnswer();
    Obsho_Pole->setReadOnly(readOnly);
    Obsho_Pole->setPlainText(text);
    if (answerOf != nullptr) {
        answerOf_ = answerOf;
        answerOf_->addView(this);
        taskChanged(rules::TaskChange::AnswerTyped);
        taskChanged(rules::TaskChange::AnswerLock);
    }
    List_Font->choose(
        static_cast<int>(content::ToWhole(content::ReadNumber(lesson_.StateList.at(content::state::FocusFontIndex)))));
    show();
    // Placement happens on the first open only; later opens keep where the user put the window.
    if (!placed_) {
        // Only a shown window knows its frame: the whole of it goes within the working area.
        placed_ = true;
        const QRect available = screen() != nullptr ? screen()->availableGeometry() : frameGeometry();
        const QSize extra = frameGeometry().size() - size();
        // The client area shrinks until client plus frame fit the working area. The outer frame is
        // then centred.
        resize(size().boundedTo(available.size() - extra));
        const QSize outer = size() + extra;
        move(available.left() + (available.width() - outer.width()) / 2,
             available.top() + (available.height() - outer.height()) / 2);
    }
    raise();
    activateWindow();
}

// Unlinks and makes the field read-only, so it can no longer be used to edit an answer. It does
// nothing when no session is linked.
void Urok_Zad::endLink()
{
    if (answerOf_ == nullptr)
        return;
    unlinkAnswer();
    Obsho_Pole->setReadOnly(true);
}

void Urok_Zad::unlinkAnswer()
{
    if (answerOf_ != nullptr)
        answerOf_->removeView(this);
    answerOf_ = nullptr;
}

void Urok_Zad::taskChanged(rules::TaskChange what)
{
    using rules::TaskChange;
    // Expects a linked session: it reads answerOf_ for both changes it handles. It ignores all
    // other changes.
    if (what == TaskChange::Answer || what == TaskChange::AnswerTyped) {
        // The field keeps its own cursor and scroll position.
        showingAnswer_ = true;
        toolkit::showChangedText(Obsho_Pole, answerOf_->answer());
        showingAnswer_ = false;
    } else if (what == TaskChange::AnswerLock) {
        Obsho_Pole->setReadOnly(answerOf_->answerLocked());
    }
}

void Urok_Zad::List_Font_Click()
{
    const int i = List_Font->currentRow();
    // With no row chosen, the font and the state list stay unchanged.
    if (i < 0)
        return;
    const QString size = List_Font->item(i)->text();
    QFont font = Obsho_Pole->font();
    font.setPointSizeF(content::ReadNumber(size));
    Obsho_Pole->setFont(font);
    // Both the size text and its row are kept; open() restores from the row.
    lesson_.StateList.set(content::state::FocusFontSize, size);
    lesson_.StateList.set(content::state::FocusFontIndex, QString::number(i));
}

void Urok_Zad::Form_Resize()
{
    const QSizeF outer = toolkit::outerSizeTwips(this);
    // b is four list heights in whole twips. With a 330-twip list, b is 1320, and an 8000 × 6000
    // window gets a 7600 × 4680 field. If the window is no taller than b, the field keeps its
    // height.
    const double b = static_cast<double>(content::ToWhole(4 * toolkit::appliedGeometryTwips(List_Font).height()));
    QSizeF field = toolkit::appliedGeometryTwips(Obsho_Pole).size();
    field.setWidth(std::floor(0.95 * outer.width()));
    if (outer.height() > b)
        field.setHeight(std::floor(outer.height() - b));
    toolkit::setSizeTwips(Obsho_Pole, field);
}

void Urok_Zad::resizeEvent(QResizeEvent *event)
{
    // The base handler runs first, then the field follows the new window size.
    QWidget::resizeEvent(event);
    Form_Resize();
}

}  // namespace lesson_window
