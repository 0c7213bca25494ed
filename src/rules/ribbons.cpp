/*
 * Turns the bars' quotients into ribbon geometry in twips and moves it: the point ribbon one step
 * per second, the plan ribbon one step per finished point. Each step is the whole part of the full
 * length divided by the count, so any remainder is never stepped off. The rescale functions
 * rebuild the geometry from a new client size and replay the steps already taken.
 */
#include "rules/ribbons.h"

#include "content/numbers.h"

#include <algorithm>

namespace rules {

void ResetPointRibbon(RibbonGeometry &ribbons, const RibbonBars &bars, double clientHeight, int budget)
{
    ribbons.PointElapsedTop = static_cast<float>(clientHeight / bars.pointElapsed.TopQuotient);
    ribbons.PointRemainingHeight = static_cast<float>(clientHeight / bars.pointRemaining.HeightQuotient);
    ribbons.PointElapsedHeight = static_cast<float>(clientHeight / bars.pointElapsed.HeightQuotient);
    // A point without time has no steps to take; its ribbon simply stays full. A step is whole twips.
    const long long step = budget > 0 ? content::ToWhole(ribbons.PointRemainingHeight) / budget : 0;
    // For example, a remaining height of 1500 and a budget of 60 seconds give a step of 25.
    ribbons.PointRibbonStep = static_cast<float>(step);
}

void PreparePlanRibbon(RibbonGeometry &ribbons, const RibbonBars &bars, double clientWidth, int pointCount)
{
    ribbons.PlanRemainingLeft = static_cast<float>(clientWidth / bars.planRemaining.LeftQuotient);
    ribbons.PlanRemainingWidth = static_cast<float>(clientWidth / bars.planRemaining.WidthQuotient);
    ribbons.PlanDoneWidth = static_cast<float>(clientWidth / bars.planDone.WidthQuotient);
    ribbons.PlanStepsDone = 0;
    // A step is whole twips, as for the point's ribbon.
    const long long step = pointCount > 0 ? content::ToWhole(ribbons.PlanRemainingWidth) / pointCount : 0;
    ribbons.PlanRibbonStep = static_cast<float>(step);
}

}  // namespace rules

namespace rules {

void stepPointRibbon(RibbonGeometry &ribbons)
{
    ribbons.PointElapsedTop -= ribbons.PointRibbonStep;
    ribbons.PointRemainingHeight -= ribbons.PointRibbonStep;
    // A leftover height below one twip is not kept.
    if (ribbons.PointRemainingHeight < 1)
        ribbons.PointRemainingHeight = 0;
    ribbons.PointElapsedHeight += ribbons.PointRibbonStep;
}

bool stepPlanRibbon(RibbonGeometry &ribbons, int pointCount)
{
    // With 5 points, steps 1 to 5 succeed and the sixth call returns false, leaving the geometry
    // unchanged.
    if (ribbons.PlanStepsDone > pointCount - 1)
        return false;
    ribbons.PlanStepsDone += 1;
    ribbons.PlanRemainingLeft += ribbons.PlanRibbonStep;
    ribbons.PlanRemainingWidth -= ribbons.PlanRibbonStep;
    if (ribbons.PlanRemainingWidth < 10)
        ribbons.PlanRemainingWidth = 0;
    ribbons.PlanDoneWidth += ribbons.PlanRibbonStep;
    return true;
}

void rescalePlanRibbon(RibbonGeometry &ribbons, const RibbonBars &bars, double clientWidth, int pointCount)
{
    // The count is read before PreparePlanRibbon resets it to zero.
    const int steps = static_cast<int>(ribbons.PlanStepsDone);
    PreparePlanRibbon(ribbons, bars, clientWidth, pointCount);
    for (int i = 0; i < steps; ++i)
        stepPlanRibbon(ribbons, pointCount);
}

void rescalePointRibbon(RibbonGeometry &ribbons, const RibbonBars &bars, double clientHeight, int budget,
                        int secondsLeft)
{
    ResetPointRibbon(ribbons, bars, clientHeight, budget);
    // Negative seconds left count as none, so no more steps are replayed than the budget.
    const int used = budget - std::max(secondsLeft, 0);
    for (int i = 0; i < used; ++i)
        stepPointRibbon(ribbons);
}

}  // namespace rules
