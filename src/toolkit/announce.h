#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// How a screen reader is to treat an announcement: polite ones (new texts, a save)
// wait for what it is reading; assertive ones (the time running out) come at once.
enum class Urgency { Polite, Assertive };

// Tells assistive technology of something that changed away from the focus, without
// moving the focus. A screen reader drops name changes of objects it is not on, but
// speaks a notification (polite) or an alert (assertive) that becomes shown; so the
// window keeps small objects of those roles, and each announcement gives one of them
// the text as its name and shows it afresh (QAccessible::ObjectShow, which the
// AT-SPI bridge sends as the state "showing").
void announce(QWidget *window, const QString &text, Urgency urgency = Urgency::Polite);

// The object that carries the window's last announcement of that urgency, or null
// before the first one.
QWidget *lastAnnouncement(const QWidget *window, Urgency urgency = Urgency::Polite);

}  // namespace toolkit
