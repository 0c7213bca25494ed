#pragma once

#include <QRectF>

class QWidget;

namespace toolkit {

// One control as a window's design gives it: its own name (objectName), what
// assistive technology calls it, its tooltip (also its description; may be
// empty) and its place in twips.
struct ControlDesign {
    const char *name;
    const char *accessibleName;
    const char *toolTip;
    QRectF twips;
};

// Names a control after its design row and puts it in its design place.
void placeControl(QWidget *control, const ControlDesign &design);

}  // namespace toolkit
