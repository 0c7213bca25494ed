// The figure model of the portraits: head, features, hair, beard, clothes,
// in head units (the head is two units wide, centred at the origin).
#pragma once

#include "pictures.h"

#include <QPainter>
#include <QTransform>

namespace pg {

// Flat codes of the parts of a figure, for the engraving's line patterns.
enum Region { RBackground = 0, RSkin = 1, RHair = 2, RCoat = 3, RShirt = 4, RDark = 5, RBeard = 6 };

// The region code painted at a pixel in Mode::Regions (red channel).
constexpr int kRegionStep = 30;

enum class Mode {
    Tone,     // grey levels with soft shading
    Stone,    // the same shading in marble colours, blank eyes
    Regions,  // flat region codes, no antialiasing
    Lines,    // ink contours only
};

// Paints the figure with head-unit transform `t` on `p`; a bust is cut off
// below the shoulders and stands on a small round foot.
void paintFigure(QPainter &p, const QTransform &t, const Likeness &who, Mode mode, bool bust);

}  // namespace pg
