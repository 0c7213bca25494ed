#pragma once

namespace rules {

// One ribbon bar's place as fractions of the client area: the client size divided
// by the bar's design left, top, width and height, in single precision.
struct BarQuotients {
    float LeftQuotient = 0;
    float TopQuotient = 0;
    float WidthQuotient = 0;
    float HeightQuotient = 0;
};

// The bars the ribbons take their figures from, Shape_Lenta(0..3): the point ribbon's
// remaining and elapsed parts, the plan ribbon's remaining and done parts.
struct RibbonBars {
    BarQuotients pointRemaining;
    BarQuotients pointElapsed;
    BarQuotients planRemaining;
    BarQuotients planDone;
};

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
void ResetPointRibbon(RibbonGeometry &ribbons, const RibbonBars &bars, double clientHeight, int budget);

// The plan ribbon at its start, one step per plan point.
void PreparePlanRibbon(RibbonGeometry &ribbons, const RibbonBars &bars, double clientWidth, int pointCount);

}  // namespace rules

namespace rules {

// One second of the point ribbon: the remaining part shrinks, the elapsed part grows under it.
void stepPointRibbon(RibbonGeometry &ribbons);

// One step of the plan ribbon from red to green; false once it has taken all
// pointCount steps.
bool stepPlanRibbon(RibbonGeometry &ribbons, int pointCount);

// The ribbons computed afresh for a new client size, with the steps already
// taken: the plan's done steps, the point's seconds used of its budget.
void rescalePlanRibbon(RibbonGeometry &ribbons, const RibbonBars &bars, double clientWidth, int pointCount);
void rescalePointRibbon(RibbonGeometry &ribbons, const RibbonBars &bars, double clientHeight, int budget,
                        int secondsLeft);

}  // namespace rules
