#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

namespace toolkit {

// Names a control for tests and for assistive technology: objectName is the
// lesson's own name, the accessible name a short Bulgarian caption, and the
// tooltip (when there is one) doubles as the accessible description.
void nameControl(QWidget *widget, const QString &objectName, const QString &accessibleName,
                 const QString &toolTip = QString());

// Esc closes the window, as its close box does, when the control in focus has no use for it.
void closeOnEscape(QWidget *window);

// Says the control in focus again a moment after its window becomes active. A screen reader
// that takes the window's activation after the control's focus event (a slow machine, or one
// just starting) otherwise names the window alone, and the pupil does not hear where they are.
// Saying the same control twice costs nothing: a screen reader ignores focus it already has.
class FocusRepeat final : public QObject {
public:
    static constexpr int kDelayMs = 400;

    explicit FocusRepeat(QWidget *window);
    // The delay's tick handler: the focus event again, if the window is still active.
    void sayFocusAgain();
    const QTimer &timer() const { return timer_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window_;
    QTimer timer_;
};

FocusRepeat *repeatFocusOnActivation(QWidget *window);

}  // namespace toolkit
