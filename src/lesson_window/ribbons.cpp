#include "lesson_window/ribbons.h"

#include "content/numbers.h"

namespace lesson_window {

void ResetPointRibbon(RibbonGeometry &ribbons, const LayoutTable &layout, double clientHeight, int budget)
{
    ribbons.PointElapsedTop = static_cast<float>(clientHeight / layout.entry(kPointElapsed).TopQuotient);
    ribbons.PointRemainingHeight = static_cast<float>(clientHeight / layout.entry(kPointRemaining).HeightQuotient);
    ribbons.PointElapsedHeight = static_cast<float>(clientHeight / layout.entry(kPointElapsed).HeightQuotient);
    // A point without time has no steps to take; its ribbon simply stays full.
    ribbons.PointRibbonStep =
        budget > 0 ? static_cast<float>(content::ToWhole(ribbons.PointRemainingHeight) / budget) : 0.0f;
}

void PreparePlanRibbon(RibbonGeometry &ribbons, const LayoutTable &layout, double clientWidth, int pointCount)
{
    ribbons.PlanRemainingLeft = static_cast<float>(clientWidth / layout.entry(kPlanRemaining).LeftQuotient);
    ribbons.PlanRemainingWidth = static_cast<float>(clientWidth / layout.entry(kPlanRemaining).WidthQuotient);
    ribbons.PlanDoneWidth = static_cast<float>(clientWidth / layout.entry(kPlanDone).WidthQuotient);
    ribbons.PlanStepsDone = 0;
    ribbons.PlanRibbonStep =
        pointCount > 0 ? static_cast<float>(content::ToWhole(ribbons.PlanRemainingWidth) / pointCount) : 0.0f;
}

}  // namespace lesson_window
