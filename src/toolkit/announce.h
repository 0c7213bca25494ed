#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// How urgent an announcement is. Orca 43 speaks only notifications that become shown
// (alerts shown inside a window are silent), and each one cuts short what it was saying;
// so both urgencies are notifications, and an assertive text is kept at the head of a
// polite one that follows it at once (time-up, then the solution), not cut off by it.
enum class Urgency { Polite, Assertive };

// Tells assistive technology of something that changed away from the focus, without
// moving the focus: the window keeps small notification-role objects, and each
// announcement gives one of them the text as its name and shows it afresh
// (QAccessible::ObjectShow, which the AT-SPI bridge sends as the state "showing").
void announce(QWidget *window, const QString &text, Urgency urgency = Urgency::Polite);

// The object that carries the window's last announcement, or null before the first one.
QWidget *lastAnnouncement(const QWidget *window);

}  // namespace toolkit
