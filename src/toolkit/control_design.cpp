/*
 * Applies one design row to a control: its three UTF-8 strings become the names and tooltip, and
 * the twips rectangle becomes its geometry.
 */
#include "toolkit/control_design.h"

#include "toolkit/accessible.h"
#include "toolkit/twips.h"

#include <QString>

namespace toolkit {

void placeControl(QWidget *control, const ControlDesign &design)
{
    nameControl(control, QString::fromUtf8(design.name), QString::fromUtf8(design.accessibleName),
                QString::fromUtf8(design.toolTip));
    setGeometryTwips(control, design.twips);
}

}  // namespace toolkit
