#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <valgrind/callgrind.h>

// Ends the program once a window has painted its first frame. The quit is
// queued from the first paint event, so it runs after the frame has been
// flushed to the screen; the three start-up programs share this ending.
// Under callgrind, counting stops there too, so the figure is the
// instructions to the first frame and not the tear-down after it.
class QuitAfterFirstFrame final : public QObject {
public:
    explicit QuitAfterFirstFrame(QWidget *window) : window_(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == window_) {
            done_ = true;
            // exit, not quit: quit asks every window to close, and the lesson asks the pupil first.
            QTimer::singleShot(0, qApp, [] {
                CALLGRIND_TOGGLE_COLLECT;
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    QWidget *window_;
    bool done_ = false;
};
