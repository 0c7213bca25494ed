#include "toolkit/announce.h"

#include "platform/steady_clock.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace toolkit {
namespace {

// The window keeps a few carriers in turn: a screen reader asks for the name only
// after the show reaches it, so the next announcement must not rename the one it is
// about to read.
constexpr int kCarriers = 3;
const char *const kCarrierProperty = "toolkit_announcement";
const char *const kLastProperty = "toolkit_last_announcement";
const char *const kHoldUntilProperty = "toolkit_assertive_until";
const char *const kWaitingProperty = "toolkit_waiting_announcements";
const char *const kWaitTimerName = "toolkit_announcement_wait";

// How long an assertive text holds the floor: a slow speaking pace, so that a pupil whose
// voice is slower than the default still hears it whole; a faster one hears a short pause.
constexpr qint64 kHoldBaseMs = 500;
constexpr qint64 kHoldPerCharacterMs = 80;

QString carrierName(int index) { return QStringLiteral("Obiavlenie(%1)").arg(index); }

// The carriers speak as notifications; everything else keeps Qt's own interface.
QAccessibleInterface *carrierInterface(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget == nullptr)
        return nullptr;
    if (!widget->property(kCarrierProperty).toBool())
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Notification);
}

QWidget *carrier(QWidget *window, int index)
{
    const QString name = carrierName(index);
    if (auto *found = window->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly))
        return found;
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(carrierInterface);
        return true;
    }();
    (void)factoryInstalled;
    auto *widget = new QWidget(window);
    widget->setObjectName(name);
    widget->setProperty(kCarrierProperty, true);
    // A point in the window's corner: "showing" to a screen reader, unseen, unclickable, never focused.
    widget->setGeometry(0, 0, 1, 1);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->hide();
    return widget;
}

int lastIndex(const QWidget *window)
{
    const QVariant last = window->property(kLastProperty);
    return last.isValid() ? last.toInt() : -1;
}

void show(QWidget *window, const QString &said)
{
    const int previous = lastIndex(window);
    const int next = (previous + 1) % kCarriers;
    if (previous >= 0)
        carrier(window, previous)->hide();
    QWidget *widget = carrier(window, next);
    widget->hide();
    widget->setAccessibleName(said);
    // Shown afresh, so the same words said twice (two tasks closing) are heard twice.
    widget->show();
    widget->raise();
    window->setProperty(kLastProperty, next);
}

qint64 holdUntil(const QWidget *window)
{
    const QVariant until = window->property(kHoldUntilProperty);
    return until.isValid() ? until.toLongLong() : 0;
}

// Runs sayWaitingAnnouncements when the assertive text's time is up.
void waitUntilSaid(QWidget *window, qint64 now)
{
    auto *timer = window->findChild<QTimer *>(QLatin1String(kWaitTimerName), Qt::FindDirectChildrenOnly);
    if (timer == nullptr) {
        timer = new QTimer(window);
        timer->setObjectName(QLatin1String(kWaitTimerName));
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, window, [window] { sayWaitingAnnouncements(window); });
    }
    timer->start(static_cast<int>(std::max<qint64>(holdUntil(window) - now, 0)));
}

}  // namespace

void announce(QWidget *window, const QString &text, Urgency urgency)
{
    const qint64 now = platform::steadyMilliseconds();
    const QString waiting = window->property(kWaitingProperty).toString();
    if (urgency == Urgency::Assertive) {
        show(window, text);
        const qint64 said = now + kHoldBaseMs + kHoldPerCharacterMs * text.size();
        window->setProperty(kHoldUntilProperty, std::max(holdUntil(window), said));
        if (!waiting.isEmpty())
            waitUntilSaid(window, now);
        return;
    }
    if (holdUntil(window) > now) {
        // Kept in order and said together: none of them is lost, none cuts the assertive text off.
        window->setProperty(kWaitingProperty, waiting.isEmpty() ? text : waiting + QLatin1Char(' ') + text);
        waitUntilSaid(window, now);
        return;
    }
    show(window, text);
}

void sayWaitingAnnouncements(QWidget *window)
{
    const QString waiting = window->property(kWaitingProperty).toString();
    if (waiting.isEmpty())
        return;
    const qint64 now = platform::steadyMilliseconds();
    if (holdUntil(window) > now) {
        waitUntilSaid(window, now);
        return;
    }
    window->setProperty(kWaitingProperty, QVariant());
    show(window, waiting);
}

QWidget *lastAnnouncement(const QWidget *window)
{
    const int last = lastIndex(window);
    return last < 0 ? nullptr : window->findChild<QWidget *>(carrierName(last), Qt::FindDirectChildrenOnly);
}

}  // namespace toolkit
