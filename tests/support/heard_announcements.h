#pragma once

#include "support/accessibility_on.h"

#include <QAccessible>
#include <QString>
#include <QStringList>
#include <vector>

// What a screen reader speaks of the announcements made while the object lives: a
// notification object becoming shown, with its name at that moment.
// A name change alone is not recorded, as a screen reader does not speak it.
class HeardAnnouncements {
public:
    struct Heard {
        QString text;
        QAccessible::Role role;
        bool showing;  // not invisible when the event was sent
        QObject *object;
    };

    HeardAnnouncements()
    {
        turnAccessibilityOn();
        all().clear();
        previous_ = QAccessible::installUpdateHandler(&HeardAnnouncements::record);
    }
    ~HeardAnnouncements() { QAccessible::installUpdateHandler(previous_); }
    HeardAnnouncements(const HeardAnnouncements &) = delete;
    HeardAnnouncements &operator=(const HeardAnnouncements &) = delete;

    static std::vector<Heard> &all()
    {
        static std::vector<Heard> heard;
        return heard;
    }
    // The texts heard, in order; only those of one role when given.
    static QStringList texts(QAccessible::Role role = QAccessible::NoRole)
    {
        QStringList out;
        for (const Heard &h : all()) {
            if (role == QAccessible::NoRole || h.role == role)
                out << h.text;
        }
        return out;
    }

private:
    static void record(QAccessibleEvent *event)
    {
        if (event->type() != QAccessible::ObjectShow)
            return;
        QAccessibleInterface *iface = event->accessibleInterface();
        if (iface == nullptr)
            return;
        const QAccessible::Role role = iface->role();
        if (role != QAccessible::Notification)
            return;
        all().push_back({iface->text(QAccessible::Name), role, !iface->state().invisible, event->object()});
    }
    QAccessible::UpdateHandler previous_ = nullptr;
};
