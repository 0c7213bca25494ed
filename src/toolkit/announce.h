#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// How urgent an announcement is. Orca 43 speaks only notifications that become shown
// (alerts shown inside a window are silent), and each one cuts short what it was saying;
// so both urgencies are notifications. An assertive text is shown at once and then holds
// the floor for as long as it takes to say: a polite one made meanwhile (time-up, then the
// solution) waits and is said after it, instead of cutting it off.
enum class Urgency { Polite, Assertive };

// Tells assistive technology of something that changed away from the focus, without
// moving the focus: the window keeps small notification-role objects, and each
// announcement gives one of them the text as its name and shows it afresh
// (QAccessible::ObjectShow, which the AT-SPI bridge sends as the state "showing").
void announce(QWidget *window, const QString &text, Urgency urgency = Urgency::Polite);

// What the window's wait timer calls: says the polite texts that waited for an assertive
// one, together, once its time to be said has passed (by platform::steadyMilliseconds).
void sayWaitingAnnouncements(QWidget *window);

// The object that carries the window's last announcement, or null before the first one.
QWidget *lastAnnouncement(const QWidget *window);

}  // namespace toolkit
