#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// Exposes a widget that draws progress its own way (the ribbons) to assistive
// technology as a progress bar: role ProgressBar, a value between 0 and maximum,
// and a text that says it in words. Drawing is left as it is. A change is
// reported only when the value enters another quarter of the maximum, and not
// while a modal box is open.
void setProgress(QWidget *widget, int value, int maximum, const QString &text);

// Which quarter of maximum value lies in, rounded up: 4 when full, 0 when empty.
int progressQuarter(int value, int maximum);

}  // namespace toolkit
