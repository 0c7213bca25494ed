#pragma once

#include "lesson_window/layout_table.h"

#include <QSizeF>

namespace lesson_window {

// Working geometry of the two progress ribbons, in twips.
struct RibbonGeometry {
    float PointElapsedTop = 0;
    float PointRemainingHeight = 0;
    float PointElapsedHeight = 0;
    float PointRibbonStep = 0;
    float PlanRemainingLeft = 0;
    float PlanRemainingWidth = 0;
    float PlanDoneWidth = 0;
    float PlanStepsDone = 0;
    float PlanRibbonStep = 0;
};

// The point ribbon at full length for a point of budget seconds.
void ResetPointRibbon(RibbonGeometry &ribbons, const LayoutTable &layout, double clientHeight, int budget);

// The plan ribbon at its start, one step per plan point.
void PreparePlanRibbon(RibbonGeometry &ribbons, const LayoutTable &layout, double clientWidth, int pointCount);

}  // namespace lesson_window
