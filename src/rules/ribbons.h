#pragma once

#include "toolkit/layout_table.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <array>

namespace lesson_window {

using toolkit::LayoutTable;

// The ribbon bars in the layout table, from which the ribbons take their geometry.
inline const QString kPointRemaining = QStringLiteral("Shape_Lenta(0)");
inline const QString kPointElapsed = QStringLiteral("Shape_Lenta(1)");
inline const QString kPlanRemaining = QStringLiteral("Shape_Lenta(2)");
inline const QString kPlanDone = QStringLiteral("Shape_Lenta(3)");

// The design rectangles of Shape_Lenta(0..3), in twips: the point ribbon's remaining
// and elapsed parts, the plan ribbon's remaining and done parts.
inline constexpr std::array<QRectF, 4> kShapeLentaDesign{{
    {11500, 495, 195, 5000},
    {11500, 5500, 195, 15},
    {360, 7200, 11000, 195},
    {360, 7200, 15, 195},
}};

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

namespace lesson_window {

// One second of the point ribbon: the remaining part shrinks, the elapsed part grows under it.
void stepPointRibbon(RibbonGeometry &ribbons);

// One step of the plan ribbon from red to green; false once it has taken all
// pointCount steps.
bool stepPlanRibbon(RibbonGeometry &ribbons, int pointCount);

// The ribbons computed afresh for a new client size, with the steps already
// taken: the plan's done steps, the point's seconds used of its budget.
void rescalePlanRibbon(RibbonGeometry &ribbons, const LayoutTable &layout, double clientWidth, int pointCount);
void rescalePointRibbon(RibbonGeometry &ribbons, const LayoutTable &layout, double clientHeight, int budget,
                        int secondsLeft);

}  // namespace lesson_window
