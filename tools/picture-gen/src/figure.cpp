// The figure model shared by the portraits.
//
// One figure model (head, features, hair, beard, clothes) is built in "head
// units": the head is two units wide with its centre at the origin, the chin
// at y = 1.38 and the shoulders near y = 2.5.  Each style paints the same
// shapes differently: shaded stone, grey tones (for the photograph and as the
// tone map of the engraving), flat region codes (which line pattern of the
// engraving goes where) and ink contours.

#include "figure.h"

#include "canvas.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

namespace pg {

namespace {

using Hair = Likeness::Hair;
using Beard = Likeness::Beard;
using Dress = Likeness::Dress;

// Reflects a path across x = 0, the figure's centre line, so a shape drawn once for the viewer's
// right side also yields its left twin.
QPainterPath mirrored(const QPainterPath &p) { return QTransform::fromScale(-1, 1).map(p); }

// Returns a centred ellipse as a path, so it can be united with or subtracted from other shapes in
// one expression.
QPainterPath ellipse(QPointF c, qreal rx, qreal ry)
{
    QPainterPath p;
    p.addEllipse(c, rx, ry);
    return p;
}

// All shapes of one figure in head units.
struct Shapes {
    // Closed outlines that paint() fills. backHair, beard, moustache, dark and lapels stay empty
    // unless the chosen hair, beard, dress or moustache sets them; fillRegion, rim and hairMass
    // return early on an empty path.
    QPainterPath head, neck, ears, body, backHair, frontHair, beard, moustache;
    QPainterPath shirt, dark;  // collar or jabot; tie, bow or cravat
    QPainterPath lapels;       // open lines drawn on the coat
    QPainterPath bustCut;      // silhouette of a bust (clip), below the shoulders
    QPainterPath socle;        // the small round foot of a bust
};

// Builds every path from fixed head-unit coordinates with no randomness. Only the likeness's
// dress, hair, beard and moustache fields and `bust` change the result, so a person gets the same
// shapes in every mode.
Shapes buildShapes(const Likeness &who, bool bust)
{
    Shapes s;
    s.head = symmetricPath({0, -1.32}, {
                                           {{0.62, -1.32}, {1.0, -0.95}, {1.0, -0.28}},
                                           {{1.0, 0.22}, {0.95, 0.62}, {0.78, 0.93}},
                                           {{0.6, 1.22}, {0.33, 1.38}, {0, 1.38}},
                                       });
    s.neck = symmetricPath({0, 0.6}, {
                                         {{0.3, 0.6}, {0.5, 0.6}, {0.5, 0.9}},
                                         {{0.5, 1.3}, {0.56, 1.6}, {0.74, 1.9}},
                                         {{0.5, 2.02}, {0.2, 2.02}, {0, 2.02}},
                                     });
    // The ears are centred at x = ±0.99, just inside the head's widest point at 1.0, and run from
    // y = 0.1 - 0.29 = -0.19 to 0.39.
    const QPainterPath ear = ellipse({0.99, 0.1}, 0.14, 0.29);
    s.ears = ear.united(mirrored(ear));
    // The body starts at y = 1.72, above the neck's lower edge at 2.02. paint() fills the neck
    // after the body, so the neck covers the join.
    s.body = symmetricPath({0, 1.72}, {
                                          {{0.45, 1.72}, {0.62, 1.76}, {0.72, 1.8}},
                                          {{1.3, 2.0}, {2.1, 2.05}, {2.55, 2.55}},
                                          {{2.9, 2.95}, {3.0, 3.6}, {3.1, 6.5}},
                                          {{2.0, 6.5}, {1.0, 6.5}, {0, 6.5}},
                                      });

    switch (who.dress) {
    case Dress::Suit:
        s.shirt = poly({{-0.64, 1.76}, {0.64, 1.76}, {0.5, 2.55}, {0, 3.4}, {-0.5, 2.55}});
        // The tie is a knot from y = 1.93 to 2.2, united with a blade that comes to a point at y =
        // 3.42, just below the bottom of the shirt's V at 3.4.
        s.dark = poly({{-0.13, 1.93}, {0.13, 1.93}, {0.09, 2.2}, {-0.09, 2.2}})
                     .united(poly({{-0.09, 2.2}, {0.09, 2.2}, {0.21, 3.15}, {0, 3.42}, {-0.21, 3.15}}));
        // Lapels are two open polylines, one per side. Each runs from the collar at x = ±0.66 out
        // to ±0.95 and back in to y = 3.6. They are only ever stroked, never filled.
        s.lapels.moveTo(0.66, 1.78);
        s.lapels.lineTo(0.95, 2.5);
        s.lapels.lineTo(0.72, 2.62);
        s.lapels.lineTo(0.05, 3.6);
        s.lapels.moveTo(-0.66, 1.78);
        s.lapels.lineTo(-0.95, 2.5);
        s.lapels.lineTo(-0.72, 2.62);
        s.lapels.lineTo(-0.05, 3.6);
        break;
    case Dress::VictorianCoat:
        s.shirt = poly({{-0.62, 1.5},
                        {0.62, 1.5},
                        {0.72, 1.86},
                        {0.5, 2.2},
                        {0.32, 3.0},
                        {0, 3.3},
                        {-0.32, 3.0},
                        {-0.5, 2.2},
                        {-0.72, 1.86}});
        // The bow is two triangles pointing inward to a shared tip at (0, 2.0), with a knot of
        // radius 0.1 on top.
        s.dark = poly({{0, 2.0}, {0.42, 1.8}, {0.46, 2.22}})
                     .united(poly({{0, 2.0}, {-0.42, 1.8}, {-0.46, 2.22}}))
                     .united(ellipse({0, 2.0}, 0.1, 0.1));
        s.lapels.moveTo(0.72, 1.84);
        s.lapels.cubicTo(1.0, 2.3, 1.2, 2.6, 1.05, 2.8);
        s.lapels.lineTo(0.4, 3.8);
        s.lapels.moveTo(-0.72, 1.84);
        s.lapels.cubicTo(-1.0, 2.3, -1.2, 2.6, -1.05, 2.8);
        s.lapels.lineTo(-0.4, 3.8);
        break;
    case Dress::BaroqueCoat: {
        // A lace jabot falling from the neck, in frills.
        QPainterPath jabot;
        jabot.moveTo(-0.38, 1.8);
        jabot.lineTo(0.38, 1.8);
        const int frills = 6;
        // The right edge steps down in six frills of 0.26 each, widening by 0.05 per step. The
        // last frill (i = 5, half = 0.63) ends at x = 0.61, y = 1.8 + 1.3 + 0.26 = 3.36.
        for (int i = 0; i < frills; ++i) {
            const qreal y0 = 1.8 + i * 0.26;
            const qreal half = 0.38 + 0.05 * i;
            jabot.quadTo(half + 0.16, y0 + 0.1, half - 0.02, y0 + 0.26);
        }
        jabot.quadTo(0.2, 3.5, 0, 3.45);
        jabot.quadTo(-0.2, 3.5, -0.63, 3.36);
        // The left edge climbs back through the same frills in reverse order, so each curve ends
        // at the top of its step, y0.
        for (int i = frills - 1; i >= 0; --i) {
            const qreal y0 = 1.8 + i * 0.26;
            const qreal half = 0.38 + 0.05 * i;
            jabot.quadTo(-half - 0.16, y0 + 0.16, -half + 0.02, y0);
        }
        jabot.closeSubpath();
        s.shirt = jabot;
        s.lapels.moveTo(0.75, 1.85);
        s.lapels.cubicTo(0.9, 2.5, 0.85, 3.2, 0.7, 4.2);
        s.lapels.moveTo(-0.75, 1.85);
        s.lapels.cubicTo(-0.9, 2.5, -0.85, 3.2, -0.7, 4.2);
        break;
    }
    case Dress::Toga:
        // Drapery over the left shoulder (the viewer's right) across the chest.
        s.shirt = QPainterPath({2.7, 2.6});
        s.shirt.cubicTo(2.2, 2.05, 1.2, 1.95, 0.7, 1.95);
        s.shirt.cubicTo(0.9, 2.6, 0.2, 3.2, -1.6, 3.6);
        s.shirt.lineTo(-2.2, 4.6);
        s.shirt.lineTo(3.2, 4.6);
        s.shirt.closeSubpath();
        break;
    }

    // Builds a strip just inside the head's edge (x from 0.9 to 1.02) running from y = -0.5 down
    // to `bottom`, then adds its mirror image. Only Swept hair uses it, with bottom = 0.
    auto sideburns = [&](qreal bottom) {
        const QPainterPath r = poly({{0.9, -0.5}, {1.02, -0.45}, {1.0, bottom}, {0.9, bottom + 0.05}});
        return r.united(mirrored(r));
    };

    switch (who.hair) {
    case Hair::Short:
        s.frontHair = symmetricPath({0, -1.64}, {
                                                    {{0.78, -1.68}, {1.14, -1.2}, {1.04, -0.48}},
                                                    {{0.98, -0.62}, {0.93, -0.8}, {0.84, -0.9}},
                                                    {{0.5, -1.06}, {0.2, -0.97}, {0, -0.99}},
                                                });
        break;
    case Hair::Swept:
        s.frontHair = symmetricPath({0, -1.66},
                                    {
                                        {{0.8, -1.68}, {1.17, -1.2}, {1.1, -0.42}},
                                        {{1.0, -0.58}, {0.95, -0.8}, {0.86, -0.92}},
                                        {{0.55, -1.12}, {0.22, -1.06}, {0, -1.04}},
                                    })
                          .united(sideburns(0.0));
        break;
    case Hair::ClassicCurls:
        s.frontHair = symmetricPath({0, -1.6}, {
                                                   {{0.78, -1.62}, {1.14, -1.16}, {1.09, -0.4}},
                                                   {{1.0, -0.6}, {0.95, -0.78}, {0.8, -0.88}},
                                                   {{0.5, -0.98}, {0.25, -0.9}, {0, -0.95}},
                                               });
        break;
    case Hair::Receding: {
        // Receding hair has no cap over the crown. It is only two tufts over the ears, from y =
        // -1.02 to 0.36, so the top of the head stays skin.
        QPainterPath tuft({0.78, -1.02});
        tuft.cubicTo(1.1, -0.98, 1.24, -0.62, 1.2, -0.22);
        tuft.cubicTo(1.2, 0.1, 1.08, 0.3, 0.98, 0.36);
        tuft.cubicTo(0.96, 0.0, 0.99, -0.5, 0.78, -1.02);
        tuft.closeSubpath();
        s.frontHair = tuft.united(mirrored(tuft));
        break;
    }
    case Hair::Wig:
        // Only a wig sets backHair. It falls past the shoulders to y = 3.15, and paint() fills it
        // after the coat but before the shirt, neck and head, which cover its middle.
        s.backHair = symmetricPath({0, -1.78}, {
                                                   {{0.98, -1.84}, {1.52, -1.25}, {1.46, -0.35}},
                                                   {{1.44, 0.5}, {1.62, 1.4}, {1.95, 2.25}},
                                                   {{2.12, 2.7}, {1.9, 3.15}, {1.45, 3.15}},
                                                   {{1.0, 3.1}, {0.72, 2.4}, {0.62, 1.6}},
                                                   {{0.5, 1.2}, {0.3, 1.0}, {0, 1.0}},
                                               });
        s.frontHair = symmetricPath({0, -1.78}, {
                                                    {{0.9, -1.8}, {1.36, -1.22}, {1.3, -0.42}},
                                                    {{1.12, -0.6}, {1.0, -0.86}, {0.85, -0.96}},
                                                    {{0.55, -1.1}, {0.25, -1.04}, {0, -1.1}},
                                                });
        break;
    }

    switch (who.beard) {
    case Beard::None:
        break;
    case Beard::Whiskers: {
        // Whiskers run down each cheek from y = -0.45 to the jaw near 0.9 and never cross the
        // chin. Because of this, features() still draws the mouth for them.
        QPainterPath w({0.9, -0.45});
        w.lineTo(1.03, -0.45);
        w.cubicTo(1.05, 0.2, 1.0, 0.62, 0.84, 0.9);
        w.cubicTo(0.8, 0.5, 0.9, 0.0, 0.9, -0.45);
        w.closeSubpath();
        s.beard = w.united(mirrored(w));
        break;
    }
    case Beard::Full:
    case Beard::Classic: {
        // A Full beard reaches y = 2.0, below the chin at 1.38 and over the collar. A Classic
        // beard stops at 1.72.
        const qreal bottom = who.beard == Beard::Full ? 2.0 : 1.72;
        s.beard = symmetricPath({0, bottom},
                                {
                                    {{0.62, bottom - 0.02}, {1.02, bottom - 0.5}, {1.04, 0.6}},
                                    {{1.05, 0.2}, {1.03, -0.1}, {1.0, -0.3}},
                                    {{0.9, -0.22}, {0.88, 0.12}, {0.84, 0.28}},
                                    {{0.7, 0.52}, {0.5, 0.56}, {0.32, 0.6}},
                                    {{0.2, 0.62}, {0.1, 0.62}, {0, 0.62}},
                                })
                      .subtracted(ellipse({0, 0.84}, 0.2, 0.09));
        break;
    }
    }
    // Full and Classic beards always get a moustache, whatever who.moustache holds.
    if (who.moustache || who.beard == Beard::Full || who.beard == Beard::Classic) {
        s.moustache = symmetricPath({0, 0.6}, {
                                                  {{0.16, 0.55}, {0.34, 0.6}, {0.42, 0.82}},
                                                  {{0.32, 0.82}, {0.15, 0.74}, {0, 0.77}},
                                              });
    }

    if (bust) {
        QPainterPath top;
        // The rectangle keeps everything above y = -6 + 7.95 = 1.95 across 12 units, so the head
        // and any wig keep their full outline inside the clip.
        top.addRect(-6, -6, 12, 7.95);
        // Below the rectangle, the bust narrows to a rounded chest ending at ±0.78 at y = 4.32.
        // The socle starts at 4.28, so the two overlap and no gap shows.
        const QPainterPath lower = symmetricPath({0, 1.9}, {
                                                               {{1.0, 1.9}, {2.0, 1.9}, {2.85, 1.9}},
                                                               {{2.95, 2.9}, {2.7, 3.4}, {1.7, 3.75}},
                                                               {{1.05, 3.95}, {0.85, 4.1}, {0.78, 4.32}},
                                                               {{0.5, 4.32}, {0.2, 4.32}, {0, 4.32}},
                                                           });
        s.bustCut = top.united(lower);
        s.socle = symmetricPath({0, 4.28}, {
                                               {{0.3, 4.28}, {0.55, 4.28}, {0.6, 4.3}},
                                               {{0.5, 4.45}, {0.5, 4.55}, {0.62, 4.62}},
                                               {{0.9, 4.7}, {1.15, 4.8}, {1.18, 4.98}},
                                               {{0.8, 4.98}, {0.4, 4.98}, {0, 4.98}},
                                           });
    }
    return s;
}

// Paints one figure in a given mode; coordinates are head units.
class FigurePainter {
public:
    // Keeps references to the painter and the likeness, so both must outlive this object;
    // paintFigure only uses it as a temporary. The shapes are built once here.
    FigurePainter(QPainter &p, const Likeness &who, Mode mode, bool bust)
        : p_(p), who_(who), mode_(mode), bust_(bust), s_(buildShapes(who, bust))
    {
    }

    const Shapes &shapes() const { return s_; }

    // Paints back to front: coat, back hair, shirt, neck, ears, head and face, beard, front hair,
    // brows. In Lines mode every fillRegion erases what lies beneath it, so this order also
    // decides which contours stay hidden.
    void paint()
    {
        p_.save();
        // Antialiasing is off for Regions so that every edge pixel gets exactly one region code
        // instead of a blend of two.
        p_.setRenderHint(QPainter::Antialiasing, mode_ != Mode::Regions);
        if (bust_)
            p_.setClipPath(s_.bustCut, Qt::IntersectClip);
        // The coat is lit from (-1.3, 2.3) with radius 3.4, so light falls off towards the
        // viewer's right shoulder and the lower edge.
        fillRegion(s_.body, RCoat, QPointF(-1.3, 2.3), 3.4);
        rim(s_.body, 0.5);
        clothesDetail();
        if (who_.hair == Hair::Wig)
            hairMass(s_.backHair, 0.2);
        fillRegion(s_.shirt, RShirt);
        rim(s_.shirt, 0.25);
        if (who_.dress == Dress::Toga)
            toga();
        fillRegion(s_.dark, RDark);
        shirtDetail();
        fillRegion(s_.neck, RSkin, QPointF(-0.35, 1.0), 1.3);
        rim(s_.neck, 0.25);
        neckShadow();
        fillRegion(s_.ears, RSkin);
        earDetail();
        // A stretch of 1.5 draws the head's gradient as a tall ellipse, so the face stays lit down
        // to the chin.
        fillRegion(s_.head, RSkin, QPointF(-0.35, -0.2), 1.9, 1.5);
        rim(s_.head, 0.3);
        faceShading();
        features();
        if (!s_.beard.isEmpty())
            beardMass();
        mouthOverBeard();
        hairMass(s_.frontHair, who_.hair == Hair::Wig ? 0.2 : 0.14);
        brows();
        p_.restore();
        // The socle is painted after restore() has removed the bust clip. Most of it lies below
        // the clip's bottom at y = 4.32 and would otherwise be cut away.
        if (bust_)
            socle();
    }

private:
    // Grey level of a region at full light and in its own shadow.
    std::pair<qreal, qreal> regionTones(Region r) const
    {
        // Stone ignores the likeness's tones: every surface is pale stone, and hair, beard and
        // dark cloth have deeper shadows.
        if (mode_ == Mode::Stone) {
            switch (r) {
            case RHair:
            case RBeard:
                return {0.9, 0.42};
            case RDark:
                return {0.8, 0.4};
            default:
                return {0.98, 0.5};
            }
        }
        switch (r) {
        case RSkin:
            return {0.9, 0.5};
        case RHair:
            // Hair tones span the likeness's hairTone by +0.22 and -0.14, clamped to [0, 1]. For
            // example, hairTone 0.9 gives {1.0, 0.76} and 0.1 gives {0.32, 0.0}.
            return {std::min(1.0, who_.hairTone + 0.22), std::max(0.0, who_.hairTone - 0.14)};
        case RBeard:
            return {std::min(1.0, who_.beardTone + 0.22), std::max(0.0, who_.beardTone - 0.14)};
        case RCoat:
            return {0.36, 0.06};
        case RShirt:
            return {0.98, 0.7};
        case RDark:
            return {0.3, 0.06};
        default:
            return {0.8, 0.5};
        }
    }

    QColor colour(qreal v, int alpha = 255) const
    {
        // Clamping keeps callers free to pass sums such as light + 0.12 that overshoot 1.
        v = std::clamp(v, 0.0, 1.0);
        QColor c;
        // Stone picks a shade between a dark and a pale stone colour by v. Lines is always black,
        // so only alpha varies. Every other mode gets a plain grey of v.
        if (mode_ == Mode::Stone)
            c = mix(QColor(66, 63, 60), QColor(242, 238, 229), v);
        else if (mode_ == Mode::Lines)
            c = QColor(0, 0, 0);
        else
            c = QColor::fromRgbF(float(v), float(v), float(v));
        c.setAlpha(alpha);
        return c;
    }

    // Shading, rims, soft spots and hair texture run only in Tone and Stone. Lines and Regions get
    // only flat fills or contours.
    bool detailed() const { return mode_ == Mode::Tone || mode_ == Mode::Stone; }

    // Fills a region lit from the upper left: brightest at `lightAt`, falling
    // to the region's shadow tone at distance `radius` (both in head units;
    // by default taken from the bounding box).
    void fillRegion(const QPainterPath &path, Region r, QPointF lightAt = {}, qreal radius = 0, qreal stretch = 1.0)
    {
        if (path.isEmpty())
            return;
        if (mode_ == Mode::Regions) {
            // The region code is written into the red channel, scaled by kRegionStep, which makes
            // each region a flat colour a later pass can read back.
            p_.fillPath(path, QColor(r * kRegionStep, 0, 0));
            return;
        }
        if (mode_ == Mode::Lines) {
            // Hide the contours of what lies behind, then draw this outline.
            p_.save();
            // Clear composition erases the pixels under the path to transparent. This hides
            // outlines of shapes drawn earlier behind this one before its own outline is drawn.
            p_.setCompositionMode(QPainter::CompositionMode_Clear);
            p_.fillPath(path, Qt::black);
            p_.restore();
            outline(path, 0.035);
            return;
        }
        const auto [light, dark] = regionTones(r);
        const QRectF b = path.boundingRect();
        // With no radius given, the light sits 36% across and 30% down the bounding box, and the
        // radius is 0.95 of the box's longer side. A 2 × 2.7 box at (-1, -1.32) gives light at
        // (-0.28, -0.51) and radius 2.565.
        if (radius <= 0) {
            lightAt = QPointF(b.left() + b.width() * 0.36, b.top() + b.height() * 0.3);
            radius = std::max(b.width(), b.height()) * 0.95;
        }
        // The gradient is built around the origin and moved by the brush transform. Its scale is
        // applied before the translation, so the stretch acts about the light point rather than
        // about the figure's origin.
        QRadialGradient g(QPointF(0, 0), radius);
        g.setColorAt(0.0, colour(light));
        g.setColorAt(0.5, colour(light * 0.6 + dark * 0.4));
        g.setColorAt(1.0, colour(dark));
        QBrush brush(g);
        // A gradient stretched vertically keeps a long shape lit to its end.
        brush.setTransform(QTransform::fromTranslate(lightAt.x(), lightAt.y()).scale(1.0, stretch));
        p_.fillPath(path, brush);
    }

    // Darkens a region towards its outline, so that it looks rounded.
    void rim(const QPainterPath &path, qreal width)
    {
        if (!detailed() || path.isEmpty())
            return;
        p_.save();
        p_.setClipPath(path, Qt::IntersectClip);
        p_.setBrush(Qt::NoBrush);
        // Four strokes of width/4 up to width are drawn. Each is centred on the outline and
        // clipped to the path, so only its inner half shows. Near the edge all four overlap, so
        // darkness builds towards the rim. For example, width 0.3 reaches 0.15 inward.
        for (int i = 1; i <= 4; ++i) {
            p_.setPen(QPen(colour(0.0, mode_ == Mode::Stone ? 22 : 13), width * i / 4.0, Qt::SolidLine, Qt::RoundCap,
                           Qt::RoundJoin));
            p_.drawPath(path);
        }
        p_.restore();
    }

    void outline(const QPainterPath &path, qreal width)
    {
        p_.setPen(QPen(colour(0.1), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(path);
    }

    void line(const QPainterPath &path, qreal width, qreal v, int alpha)
    {
        // Regions mode never draws strokes, so line-based details leave the region codes
        // untouched.
        if (mode_ == Mode::Regions)
            return;
        p_.setPen(QPen(colour(v, alpha), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(path);
    }

    // A soft round shadow or light, fading out at its rim.
    void soft(QPointF c, qreal rx, qreal ry, qreal v, int alpha)
    {
        if (!detailed())
            return;
        p_.save();
        p_.translate(c);
        // Scaling y by ry/rx turns the circle of radius rx into an rx × ry ellipse. The gradient
        // fades from `alpha` at the centre to fully transparent at the rim.
        p_.scale(1.0, ry / rx);
        QRadialGradient g(QPointF(0, 0), rx);
        g.setColorAt(0.0, colour(v, alpha));
        g.setColorAt(1.0, colour(v, 0));
        p_.setPen(Qt::NoPen);
        p_.setBrush(g);
        p_.drawEllipse(QPointF(0, 0), rx, rx);
        p_.restore();
    }

    void clothesDetail()
    {
        if (mode_ == Mode::Regions)
            return;
        if (mode_ == Mode::Lines) {
            // In Lines mode the lapels are drawn as plain ink contours with no shading.
            outline(s_.lapels, 0.03);
            return;
        }
        p_.save();
        p_.setClipPath(s_.body, Qt::IntersectClip);
        // Lapel edges: a dark groove with a light rim.
        line(s_.lapels.translated(0.03, 0.03), 0.07, 0.02, 200);
        line(s_.lapels, 0.035, mode_ == Mode::Stone ? 0.95 : 0.45, 200);
        if (who_.dress == Dress::BaroqueCoat) {
            // Buttons down both edges of the coat.
            for (int i = 0; i < 4; ++i) {
                // Four pairs of buttons sit at x = ±0.98, spaced 0.45 apart from y = 2.4 to 3.75.
                for (int side : {-1, 1})
                    soft({side * 0.98, 2.4 + i * 0.45}, 0.09, 0.09, mode_ == Mode::Stone ? 0.95 : 0.7, 255);
            }
        }
        p_.restore();
    }

    void toga()
    {
        if (!detailed())
            return;
        // Folds of the drapery fan out from the shoulder across the chest:
        // a soft groove with a lit ridge beside it.
        QPainterPath folds;
        const qreal ends[][2] = {{-1.9, 3.75}, {-1.2, 3.95}, {-0.3, 4.2}, {0.5, 4.35}, {1.3, 4.5}};
        // Fold i starts near the shoulder, moving from (2.35, 2.35) for t = 0 to (2.1, 2.7) for t
        // = 1, and ends at ends[i]. The five ends fan across the chest.
        for (size_t i = 0; i < std::size(ends); ++i) {
            const qreal t = i / 4.0;
            const QPointF from(2.35 - t * 0.25, 2.35 + t * 0.35);
            const QPointF to(ends[i][0], ends[i][1]);
            folds.moveTo(from);
            folds.cubicTo(from + QPointF(-0.8, 0.15 + t * 0.2), to + QPointF(1.2 - t * 0.4, -0.55), to);
        }
        p_.save();
        p_.setClipPath(s_.shirt, Qt::IntersectClip);
        // Each fold is three strokes: a wide faint shadow, a narrower groove, then a white ridge
        // on the line itself. All are clipped to the drape.
        line(folds.translated(0.06, 0.08), 0.2, 0.15, 60);
        line(folds.translated(0.04, 0.05), 0.07, 0.2, 120);
        line(folds, 0.06, 1.0, 150);
        p_.restore();
        // The drape's edge is stroked after the clip is removed, so the line straddles the border
        // instead of showing only its inner half.
        line(QPainterPath(s_.shirt), 0.04, 0.25, 150);
    }

    void shirtDetail()
    {
        if (!detailed())
            return;
        if (who_.dress == Dress::BaroqueCoat) {
            // Frills of the lace: little arcs.
            p_.save();
            p_.setClipPath(s_.shirt, Qt::IntersectClip);
            QPainterPath frills;
            // Seven rows of six arcs each, 0.2 wide, span x from -0.55 to 0.65 between y = 1.95
            // and 3.33. The clip trims the arcs to the jabot.
            for (int i = 0; i < 7; ++i) {
                const qreal y = 1.95 + i * 0.23;
                frills.moveTo(-0.55, y);
                for (int k = 0; k < 6; ++k)
                    frills.quadTo(-0.45 + k * 0.2, y + 0.12, -0.35 + k * 0.2, y);
            }
            line(frills, 0.03, 0.35, 150);
            p_.restore();
        }
        if (who_.dress == Dress::Suit || who_.dress == Dress::VictorianCoat) {
            // Collar points.
            QPainterPath collar;
            // Each collar point runs from the neck out to (±0.3, 2.25) and back in towards the
            // tie.
            collar.moveTo(-0.6, 1.78);
            collar.lineTo(-0.3, 2.25);
            collar.lineTo(-0.08, 1.98);
            collar.moveTo(0.6, 1.78);
            collar.lineTo(0.3, 2.25);
            collar.lineTo(0.08, 1.98);
            line(collar, 0.03, 0.35, 170);
        }
    }

    void neckShadow()
    {
        if (!detailed())
            return;
        p_.save();
        p_.setClipPath(s_.neck, Qt::IntersectClip);
        // A wide shadow under the chin, then a smaller one on the neck's right side, which faces
        // away from the light.
        soft({0.05, 1.05}, 0.9, 0.42, 0.12, 200);
        soft({0.4, 1.4}, 0.4, 0.6, 0.15, 120);
        p_.restore();
    }

    void earDetail()
    {
        if (!detailed())
            return;
        QPainterPath inner;
        for (int side : {-1, 1}) {
            inner.moveTo(side * 0.95, -0.1);
            inner.cubicTo(side * 1.08, -0.05, side * 1.08, 0.25, side * 0.98, 0.32);
        }
        line(inner, 0.035, 0.25, 160);
    }

    void faceShading()
    {
        if (!detailed())
            return;
        p_.save();
        p_.setClipPath(s_.head, Qt::IntersectClip);
        // Shadow side of the face, cheekbones, temples.
        soft({0.95, 0.4}, 0.55, 1.1, 0.15, 110);
        soft({-0.55, 0.35}, 0.28, 0.2, 1.0, 60);
        soft({0.62, 0.38}, 0.26, 0.2, 0.3, 60);
        soft({0.0, 1.15}, 0.3, 0.16, 1.0, 50);
        soft({0.0, -0.65}, 0.6, 0.3, 1.0, 70);
        // Eye sockets.
        for (int side : {-1, 1}) {
            // The socket on the shadow side (x > 0) is drawn darker, alpha 120 against 95.
            soft({side * 0.38, -0.02}, 0.3, 0.2, 0.2, side > 0 ? 120 : 95);
        }
        // Shadow beside the nose and under it.
        soft({0.13, 0.25}, 0.09, 0.28, 0.15, 110);
        soft({0.0, 0.62}, 0.2, 0.06, 0.3, 80);
        // Under the lower lip.
        soft({0.0, 0.98}, 0.16, 0.06, 0.3, 70);
        // Above age 0.4, nasolabial folds and forehead lines appear, with alpha growing with age.
        // Age 0.5 gives alphas 45 and 20.
        if (who_.age > 0.4) {
            QPainterPath folds;
            for (int side : {-1, 1}) {
                folds.moveTo(side * 0.22, 0.5);
                folds.cubicTo(side * 0.34, 0.62, side * 0.36, 0.78, side * 0.33, 0.9);
            }
            line(folds, 0.035, 0.3, int(90 * who_.age));
            QPainterPath forehead;
            for (int i = 0; i < 3; ++i) {
                const qreal y = -0.62 - i * 0.1;
                forehead.moveTo(-0.42, y + 0.02);
                forehead.quadTo(0, y - 0.04, 0.42, y + 0.02);
            }
            line(forehead, 0.02, 0.35, int(40 * who_.age));
        }
        p_.restore();
    }

    void features()
    {
        if (mode_ == Mode::Regions)
            return;
        const bool stone = mode_ == Mode::Stone;
        const bool ink = mode_ == Mode::Lines;
        for (int side : {-1, 1}) {
            // Eye centres match the sockets shaded in faceShading.
            const QPointF c(side * 0.38, -0.02);
            QPainterPath eye;
            eye.moveTo(c + QPointF(-0.19, 0.01));
            eye.cubicTo(c + QPointF(-0.1, -0.1), c + QPointF(0.1, -0.1), c + QPointF(0.19, 0.0));
            eye.cubicTo(c + QPointF(0.1, 0.07), c + QPointF(-0.1, 0.07), c + QPointF(-0.19, 0.01));
            eye.closeSubpath();
            QPainterPath lid;
            lid.moveTo(c + QPointF(-0.2, 0.01));
            lid.cubicTo(c + QPointF(-0.1, -0.1), c + QPointF(0.1, -0.1), c + QPointF(0.2, 0.0));
            QPainterPath crease;
            crease.moveTo(c + QPointF(-0.17, -0.07));
            crease.cubicTo(c + QPointF(-0.08, -0.17), c + QPointF(0.1, -0.16), c + QPointF(0.19, -0.06));
            if (ink) {
                line(lid, 0.045, 0.0, 255);
                line(crease, 0.02, 0.0, 200);
                p_.setPen(Qt::NoPen);
                p_.setBrush(colour(0));
                p_.drawEllipse(c + QPointF(0.01, -0.015), 0.055, 0.055);
                continue;
            }
            // Stone draws no iris or pupil, only the pale eyeball under its lid and crease.
            if (stone) {
                p_.fillPath(eye, colour(0.9));
                line(lid, 0.05, 0.25, 220);
                line(crease, 0.035, 0.4, 150);
                continue;
            }
            p_.fillPath(eye, colour(0.82));
            p_.save();
            // Iris, pupil and catchlight are clipped to the eye shape, so the upper lid cuts them
            // off.
            p_.setClipPath(eye, Qt::IntersectClip);
            p_.setPen(Qt::NoPen);
            p_.setBrush(colour(0.3));
            p_.drawEllipse(c + QPointF(0.01, -0.01), 0.075, 0.075);
            p_.setBrush(colour(0.02));
            p_.drawEllipse(c + QPointF(0.01, -0.01), 0.035, 0.035);
            p_.setBrush(colour(1.0, 230));
            p_.drawEllipse(c + QPointF(-0.015, -0.035), 0.016, 0.016);
            // The soft dark band just below the lid is the lid's shadow on the eyeball.
            soft(c + QPointF(0, -0.07), 0.2, 0.06, 0.1, 140);
            p_.restore();
            line(lid, 0.04, 0.05, 235);
            line(crease, 0.025, 0.3, 130);
        }

        // Nose: a shaded ridge, the tip and the nostrils.
        QPainterPath ridge;
        // The ridge line runs down the nose's right side, the shadow side, and a highlight is
        // placed on its left at (-0.04, 0.4).
        ridge.moveTo(0.12, -0.02);
        ridge.cubicTo(0.14, 0.15, 0.17, 0.3, 0.19, 0.42);
        QPainterPath wing;
        wing.moveTo(0.21, 0.37);
        wing.cubicTo(0.28, 0.44, 0.26, 0.53, 0.17, 0.54);
        wing.moveTo(-0.21, 0.37);
        wing.cubicTo(-0.28, 0.44, -0.26, 0.53, -0.17, 0.54);
        QPainterPath tip;
        tip.moveTo(-0.13, 0.53);
        tip.cubicTo(-0.06, 0.58, 0.06, 0.58, 0.13, 0.53);
        if (ink) {
            line(ridge, 0.025, 0, 200);
            line(wing, 0.03, 0, 255);
            line(tip, 0.03, 0, 200);
        } else {
            line(ridge, 0.06, stone ? 0.5 : 0.45, 70);
            soft({-0.04, 0.4}, 0.07, 0.14, 1.0, 120);
            line(wing, 0.035, 0.25, 170);
            line(tip, 0.03, 0.3, 120);
            if (!stone) {
                p_.setPen(Qt::NoPen);
                p_.setBrush(colour(0.15, 200));
                p_.drawEllipse(QPointF(-0.09, 0.54), 0.05, 0.022);
                p_.drawEllipse(QPointF(0.09, 0.54), 0.05, 0.022);
            }
        }
        // Whiskers leave the mouth uncovered. Full and Classic beards cover it, so mouthOverBeard
        // draws a lip instead, after the beard.
        if (s_.beard.isEmpty() || who_.beard == Beard::Whiskers)
            mouth();
    }

    void mouth()
    {
        const bool ink = mode_ == Mode::Lines;
        QPainterPath lips;
        lips.moveTo(-0.25, 0.8);
        lips.cubicTo(-0.1, 0.76, 0.1, 0.76, 0.25, 0.8);
        QPainterPath upper;
        upper.moveTo(-0.25, 0.8);
        upper.cubicTo(-0.12, 0.71, -0.05, 0.72, 0, 0.74);
        upper.cubicTo(0.05, 0.72, 0.12, 0.71, 0.25, 0.8);
        upper.cubicTo(0.1, 0.77, -0.1, 0.77, -0.25, 0.8);
        QPainterPath lower;
        lower.moveTo(-0.17, 0.88);
        lower.cubicTo(-0.08, 0.92, 0.08, 0.92, 0.17, 0.88);
        if (ink) {
            line(lips, 0.035, 0, 255);
            line(lower, 0.02, 0, 150);
            return;
        }
        // Only Tone fills the upper lip; ink has already returned, and Stone keeps the lips as
        // lines.
        if (mode_ != Mode::Stone)
            p_.fillPath(upper, colour(0.45, 150));
        line(lips, 0.035, 0.12, 220);
        line(lower, 0.03, 0.3, 90);
    }

    void mouthOverBeard()
    {
        // With no beard, or only whiskers, the mouth is already drawn, and only a moustache, if
        // any, is added.
        if (s_.beard.isEmpty() || who_.beard == Beard::Whiskers) {
            if (!s_.moustache.isEmpty())
                moustache();
            return;
        }
        // Lower lip showing through the beard, then the moustache.
        if (detailed()) {
            QPainterPath lip;
            lip.addEllipse(QPointF(0, 0.85), 0.17, 0.065);
            p_.fillPath(lip, colour(mode_ == Mode::Stone ? 0.68 : 0.55));
            line(lip, 0.02, 0.2, 120);
        } else if (mode_ == Mode::Lines) {
            QPainterPath lip;
            lip.addEllipse(QPointF(0, 0.85), 0.17, 0.065);
            line(lip, 0.02, 0, 200);
        }
        moustache();
    }

    void moustache()
    {
        fillRegion(s_.moustache, RBeard);
        // With `sideways` set, short strands run outward left and right from the middle, like
        // combed moustache hair.
        strands(s_.moustache, RBeard, {0, 0.5}, 60, 0.12, true);
    }

    void beardMass()
    {
        fillRegion(s_.beard, RBeard);
        // Classic beards, and every beard in Stone, become curls. Otherwise 260 strands are combed
        // away from (0, -0.5), so they point down and out over the jaw.
        if (who_.beard == Beard::Classic || mode_ == Mode::Stone)
            curls(s_.beard, RBeard, 0.13);
        else
            strands(s_.beard, RBeard, {0, -0.5}, 260, 0.28, false);
    }

    void hairMass(const QPainterPath &path, qreal curlRadius)
    {
        if (path.isEmpty())
            return;
        fillRegion(path, RHair);
        // Wigs and classic curls become rows of curls. Other hair gets strands combed away from
        // (0, 0.3) so they point up and out, and receding hair gets 120 strands instead of 320.
        const bool curly = who_.hair == Hair::Wig || who_.hair == Hair::ClassicCurls;
        if (curly)
            curls(path, RHair, curlRadius);
        else {
            strands(path, RHair, {0, 0.3}, who_.hair == Hair::Receding ? 120 : 320, 0.3, false);
            // The crown highlight is added only in Tone.
            if (mode_ == Mode::Tone) {
                p_.save();
                p_.setClipPath(path, Qt::IntersectClip);
                soft({-0.35, -1.35}, 0.55, 0.25, 1.0, 70);
                p_.restore();
            }
            // Only strand hair needs this rim here, since curls() rims its own region.
            rim(path, 0.2);
        }
    }

    // Rows of curls, each a small ball (or, for a wig, a ringlet) lit from
    // the upper left, with dark crevices between them.
    void curls(const QPainterPath &region, Region kind, qreal r)
    {
        if (!detailed())
            return;
        // The seed mixes the likeness seed with the region's element count. Each region gets its
        // own sequence, yet the same person gets the same curls on every render.
        QRandomGenerator rng(who_.seed * 7919u + quint32(region.elementCount()));
        const auto [light, dark] = regionTones(kind);
        const bool ringlets = who_.hair == Hair::Wig && kind == RHair;
        const qreal stretch = ringlets ? 1.45 : 1.0;
        const QRectF b = region.boundingRect();
        p_.save();
        p_.setClipPath(region, Qt::IntersectClip);
        // A darkened base at alpha 120 shows through the gaps between curls as crevices.
        p_.fillPath(region, colour(dark * 0.85, 120));
        p_.setPen(Qt::NoPen);
        // Rows are dy apart, and every second row is shifted by half of dx, giving a brick
        // pattern. For a wig's ringlets with r = 0.2, dy = 0.377 and dx = 0.37.
        const qreal dy = r * 1.3 * stretch, dx = r * 1.85;
        int row = 0;
        for (qreal y = b.top(); y <= b.bottom() + r; y += dy, ++row) {
            const qreal shift = (row % 2) * dx * 0.5;
            for (qreal x = b.left() - r + shift; x <= b.right() + r; x += dx) {
                // Each centre is jittered by up to ±0.3 r, and each radius varies from 0.8 r to
                // 1.2 r, so the rows do not look ruled.
                const QPointF c(x + (rng.generateDouble() - 0.5) * r * 0.6, y + (rng.generateDouble() - 0.5) * r * 0.6);
                const qreal rr = r * (0.8 + rng.generateDouble() * 0.4);
                // Curls on the lit side are brighter overall.
                const qreal lit = std::clamp(0.62 - (c.x() * 0.22 + c.y() * 0.1), 0.0, 1.0);
                p_.save();
                p_.translate(c);
                // The scale is applied after the translation, so a ringlet is stretched about its
                // own centre into a tall ellipse.
                p_.scale(1.0, stretch);
                // The gradient's centre is offset up and to the left, which places each curl's
                // highlight towards the light.
                QRadialGradient g(QPointF(-rr * 0.35, -rr * 0.4), rr * 1.3);
                g.setColorAt(0.0, colour(dark + (light - dark) * (0.55 + 0.45 * lit)));
                g.setColorAt(0.65, colour(dark + (light - dark) * 0.4 * lit));
                g.setColorAt(1.0, colour(dark * 0.75));
                p_.setBrush(g);
                p_.drawEllipse(QPointF(0, 0), rr, rr);
                // The spiral groove of the curl.
                QPainterPath spiral;
                spiral.moveTo(rr * 0.5, 0);
                // Two arcs, one of 260° and a smaller one of 200°, form the groove that coils
                // inward.
                spiral.arcTo(QRectF(-rr * 0.5, -rr * 0.5, rr, rr), 0, 260);
                spiral.arcTo(QRectF(-rr * 0.3, -rr * 0.36, rr * 0.55, rr * 0.55), 260, 200);
                p_.setPen(QPen(colour(dark * 0.6, 120), rr * 0.12));
                p_.setBrush(Qt::NoBrush);
                p_.drawPath(spiral);
                p_.setPen(Qt::NoPen);
                p_.restore();
            }
        }
        p_.restore();
        rim(region, r * 1.2);
    }

    // Fine strands combed away from `origin`, light and dark.
    void strands(const QPainterPath &region, Region kind, QPointF origin, int count, qreal length, bool sideways)
    {
        if (!detailed() || region.isEmpty())
            return;
        // Seeded from the likeness seed and the strand count, so moustache, beard and hair strands
        // differ from each other but repeat on every render.
        QRandomGenerator rng(who_.seed * 104729u + quint32(count));
        const auto [light, dark] = regionTones(kind);
        const QRectF b = region.boundingRect();
        p_.save();
        p_.setClipPath(region, Qt::IntersectClip);
        for (int i = 0; i < count; ++i) {
            const QPointF a(b.left() + rng.generateDouble() * b.width(), b.top() + rng.generateDouble() * b.height());
            // Sideways strands point left or right depending on which side of x = 0 they start,
            // with a slight downward slope of 0.35. Other strands point straight away from
            // `origin`.
            QPointF dir = sideways ? QPointF(a.x() >= 0 ? 1 : -1, 0.35) : a - origin;
            const qreal len = std::hypot(dir.x(), dir.y());
            // A start point exactly on `origin` has no direction and is skipped.
            if (len < 1e-6)
                continue;
            dir /= len;
            const QPointF normal(-dir.y(), dir.x());
            // Lengths range from 0.5 to 1.5 times `length`, and the bend pushes the midpoint up to
            // 0.06 to either side.
            const qreal l = length * (0.5 + rng.generateDouble());
            const qreal bend = (rng.generateDouble() - 0.5) * 0.12;
            QPainterPath s(a);
            s.quadTo(a + dir * l * 0.5 + normal * bend, a + dir * l);
            // About one strand in three is bright, picked from three equally likely values.
            const bool bright = rng.bounded(3) == 0;
            line(s, 0.018, bright ? light + 0.12 : dark * 0.6, bright ? 120 : 150);
        }
        p_.restore();
    }

    void brows()
    {
        if (mode_ == Mode::Regions)
            return;
        QPainterPath b;
        for (int side : {-1, 1}) {
            b.moveTo(side * 0.14, -0.2);
            b.cubicTo(side * 0.28, -0.3, side * 0.5, -0.31, side * 0.64, -0.22);
        }
        if (mode_ == Mode::Lines) {
            line(b, 0.05, 0, 255);
            return;
        }
        // Stone carves the brows: a shadow below, then a pale ridge along the brow line.
        if (mode_ == Mode::Stone) {
            line(b.translated(0, 0.05), 0.07, 0.3, 110);
            line(b, 0.05, 0.95, 160);
            return;
        }
        // Tone brows take their tone from the hair, 0.1 darker and never below 0.
        line(b, 0.075, std::max(0.0, who_.hairTone - 0.1), 220);
    }

    void socle()
    {
        if (mode_ == Mode::Regions)
            return;
        fillRegion(s_.socle, RSkin);
        if (detailed()) {
            QPainterPath ring;
            // The ring marks where the socle's neck flares out at y = 4.62.
            ring.moveTo(-0.62, 4.62);
            ring.quadTo(0, 4.68, 0.62, 4.62);
            line(ring, 0.04, 0.35, 160);
        }
    }

    // The painter, likeness and shapes used by every drawing method; the shapes never change after
    // construction.
    QPainter &p_;
    const Likeness &who_;
    Mode mode_;
    bool bust_;
    Shapes s_;
};

}  // namespace

// Paints the figure with head-unit transform `t` on `p`.
void paintFigure(QPainter &p, const QTransform &t, const Likeness &who, Mode mode, bool bust)
{
    p.save();
    // The flag combines `t` with the painter's current transform instead of replacing it, so head
    // units map through whatever transform the caller had set. restore() undoes both.
    p.setTransform(t, true);
    FigurePainter(p, who, mode, bust).paint();
    p.restore();
}

}  // namespace pg
