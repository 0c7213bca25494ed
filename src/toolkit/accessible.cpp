#include "toolkit/accessible.h"

#include <QWidget>

namespace toolkit {

void nameControl(QWidget *widget, const QString &objectName, const QString &accessibleName,
                 const QString &toolTip)
{
    widget->setObjectName(objectName);
    if (!accessibleName.isEmpty())
        widget->setAccessibleName(accessibleName);
    if (!toolTip.isEmpty()) {
        widget->setToolTip(toolTip);
        widget->setAccessibleDescription(toolTip);
    }
}

}  // namespace toolkit
