#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// Exposes a widget that draws progress its own way (the ribbons) to assistive
// technology as a progress bar: role ProgressBar, a value between 0 and maximum,
// and a text that says it in words. Drawing is left as it is. No change is
// reported while a modal box is open.
void setProgress(QWidget *widget, int value, int maximum, const QString &text);

}  // namespace toolkit
