#pragma once

#include "rules/ribbons.h"
#include "toolkit/layout_table.h"

#include <QRectF>
#include <QString>
#include <array>

namespace lesson_window {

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

// The ribbon bars' quotients as the layout table recorded them.
rules::RibbonBars ribbonBars(const toolkit::LayoutTable &layout);

}  // namespace lesson_window
