/*
 * Names controls and adds two window-level event filters, each parented to the window it watches
 * so that it lives exactly as long as that window. One closes the window on an unmodified Esc that
 * reaches the window itself. The other restarts a single-shot timer on each activation. When the
 * timer fires, it sends the focus event again for the focused control, or for a ChoiceList's
 * current row.
 */
#include "toolkit/accessible.h"

#include "toolkit/choice_list.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace toolkit {

// An empty accessibleName or toolTip leaves the widget's existing value untouched rather than
// clearing it; objectName is always set.
void nameControl(QWidget *widget, const QString &objectName, const QString &accessibleName, const QString &toolTip)
{
    widget->setObjectName(objectName);
    if (!accessibleName.isEmpty())
        widget->setAccessibleName(accessibleName);
    if (!toolTip.isEmpty()) {
        widget->setToolTip(toolTip);
        widget->setAccessibleDescription(toolTip);
    }
}

namespace {

// Sees the Esc that the window's controls passed up to it.
class EscapeCloses final : public QObject {
public:
    explicit EscapeCloses(QWidget *window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only keys delivered to the window itself count, and the modifiers must equal NoModifier
        // exactly, so Shift+Esc or Ctrl+Esc pass through.
        if (watched == window_ && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape &&
            static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
            window_->close();
            // Consuming the event keeps any later handler from seeing this Esc.
            return true;
        }
        return false;
    }

private:
    QWidget *window_;
};

}  // namespace

// The window owns the filter, so nothing needs to keep the pointer.
void closeOnEscape(QWidget *window) { new EscapeCloses(window); }

FocusRepeat::FocusRepeat(QWidget *window) : QObject(window), window_(window)
{
    timer_.setSingleShot(true);
    timer_.setInterval(kDelayMs);
    connect(&timer_, &QTimer::timeout, this, &FocusRepeat::sayFocusAgain);
    window->installEventFilter(this);
}

bool FocusRepeat::eventFilter(QObject *watched, QEvent *event)
{
    // Each activation restarts the timer, so activations 100 ms apart give a single repeat, 400 ms
    // after the last one.
    if (watched == window_ && event->type() == QEvent::WindowActivate && QAccessible::isActive())
        timer_.start();
    // Never consumes the event: the window still receives its activation.
    return false;
}

void FocusRepeat::sayFocusAgain()
{
    QWidget *focus = QApplication::focusWidget();
    // By the time the timer fires, the window may have lost activation or the focus may have moved
    // elsewhere; then nothing is said.
    if (!QAccessible::isActive() || !window_->isActiveWindow() || focus == nullptr || focus->window() != window_)
        return;
    // A list is heard by its current row, as when the pupil enters it.
    if (auto *list = qobject_cast<ChoiceList *>(focus); list != nullptr && list->currentRow() >= 0) {
        list->reportCurrentRow();
        return;
    }
    // Any other control gets a plain focus event naming the whole widget.
    QAccessibleEvent said(focus, QAccessible::Focus);
    QAccessible::updateAccessibility(&said);
}

// The window owns the returned object; the pointer only lets callers inspect timer().
FocusRepeat *repeatFocusOnActivation(QWidget *window) { return new FocusRepeat(window); }

}  // namespace toolkit
