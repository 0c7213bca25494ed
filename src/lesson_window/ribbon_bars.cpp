#include "lesson_window/ribbon_bars.h"

namespace lesson_window {
namespace {

rules::BarQuotients quotients(const toolkit::LayoutTable &layout, const QString &bar)
{
    const toolkit::LayoutEntry &e = layout.entry(bar);
    return {e.LeftQuotient, e.TopQuotient, e.WidthQuotient, e.HeightQuotient};
}

}  // namespace

rules::RibbonBars ribbonBars(const toolkit::LayoutTable &layout)
{
    return {quotients(layout, kPointRemaining), quotients(layout, kPointElapsed), quotients(layout, kPlanRemaining),
            quotients(layout, kPlanDone)};
}

}  // namespace lesson_window
