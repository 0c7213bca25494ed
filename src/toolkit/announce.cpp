#include "toolkit/announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>
#include <QWidget>

namespace toolkit {
namespace {

// The window keeps a few carriers in turn: a screen reader asks for the name only
// after the show reaches it, so the next announcement must not rename the one it is
// about to read.
constexpr int kCarriers = 3;
const char *const kCarrierProperty = "toolkit_announcement";
const char *const kLastProperty = "toolkit_last_announcement";
const char *const kAssertiveProperty = "toolkit_assertive_this_turn";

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

}  // namespace

void announce(QWidget *window, const QString &text, Urgency urgency)
{
    QString said = text;
    const QString assertive = window->property(kAssertiveProperty).toString();
    if (urgency == Urgency::Polite && !assertive.isEmpty())
        said = assertive + QLatin1Char(' ') + text;
    if (urgency == Urgency::Assertive) {
        window->setProperty(kAssertiveProperty, text);
        // Only what follows in the same turn of the event loop is joined to it.
        QTimer::singleShot(0, window, [window] { window->setProperty(kAssertiveProperty, QVariant()); });
    }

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

QWidget *lastAnnouncement(const QWidget *window)
{
    const int last = lastIndex(window);
    return last < 0 ? nullptr : window->findChild<QWidget *>(carrierName(last), Qt::FindDirectChildrenOnly);
}

}  // namespace toolkit
