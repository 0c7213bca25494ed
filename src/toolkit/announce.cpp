#include "toolkit/announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace toolkit {
namespace {

// Each urgency keeps a few carriers in turn: a screen reader asks for the name only
// after the show reaches it, so the next announcement must not rename the one it is
// about to read.
constexpr int kCarriers = 3;
const char *const kRoleProperty = "toolkit_announcement_role";

QString carrierName(Urgency urgency, int index)
{
    return QStringLiteral("%1(%2)")
        .arg(urgency == Urgency::Polite ? QStringLiteral("Obiavlenie") : QStringLiteral("Preduprezhdenie"))
        .arg(index);
}

// The carriers speak as notifications and alerts; everything else keeps Qt's own interface.
QAccessibleInterface *carrierInterface(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget == nullptr)
        return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

QWidget *carrier(QWidget *window, Urgency urgency, int index)
{
    const QString name = carrierName(urgency, index);
    if (auto *found = window->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly))
        return found;
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(carrierInterface);
        return true;
    }();
    (void)factoryInstalled;
    auto *widget = new QWidget(window);
    widget->setObjectName(name);
    widget->setProperty(kRoleProperty, static_cast<int>(urgency == Urgency::Polite ? QAccessible::Notification
                                                                                   : QAccessible::AlertMessage));
    // A point in the window's corner: "showing" to a screen reader, unseen, unclickable, never focused.
    widget->setGeometry(0, 0, 1, 1);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->hide();
    return widget;
}

int lastIndex(const QWidget *window, Urgency urgency)
{
    const QVariant last = window->property(urgency == Urgency::Polite ? "toolkit_last_polite" : "toolkit_last_assertive");
    return last.isValid() ? last.toInt() : -1;
}

}  // namespace

void announce(QWidget *window, const QString &text, Urgency urgency)
{
    const int previous = lastIndex(window, urgency);
    const int next = (previous + 1) % kCarriers;
    if (previous >= 0)
        carrier(window, urgency, previous)->hide();
    QWidget *widget = carrier(window, urgency, next);
    widget->hide();
    widget->setAccessibleName(text);
    // Shown afresh, so the same words said twice (two tasks closing) are heard twice.
    widget->show();
    widget->raise();
    window->setProperty(urgency == Urgency::Polite ? "toolkit_last_polite" : "toolkit_last_assertive", next);
}

QWidget *lastAnnouncement(const QWidget *window, Urgency urgency)
{
    const int last = lastIndex(window, urgency);
    if (last < 0)
        return nullptr;
    return window->findChild<QWidget *>(carrierName(urgency, last), Qt::FindDirectChildrenOnly);
}

}  // namespace toolkit
