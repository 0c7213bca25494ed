#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// Names a control for tests and for assistive technology: objectName is the
// lesson's own name, the accessible name a short Bulgarian caption, and the
// tooltip (when there is one) doubles as the accessible description.
void nameControl(QWidget *widget, const QString &objectName, const QString &accessibleName,
                 const QString &toolTip = QString());

}  // namespace toolkit
