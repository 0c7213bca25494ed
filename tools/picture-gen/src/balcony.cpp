// Potted plants on a sunny balcony, as a photograph.

#include "canvas.h"
#include "pictures.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

namespace pg {

namespace {

// A leaf as a pointed oval from `base` towards `tip`, with a midrib.
void leaf(QPainter &p, QPointF base, QPointF tip, qreal width, const QColor &colour)
{
    // `n` is `d` turned a quarter turn, the same length as `d`; dividing by `len` below makes it a
    // unit normal, and the guard keeps a zero-length leaf from dividing by zero.
    const QPointF d = tip - base;
    const QPointF n(-d.y(), d.x());
    const qreal len = std::hypot(d.x(), d.y());
    if (len < 1e-6)
        return;
    const QPointF side = n / len * width;
    QPainterPath l(base);
    // The two cubics bulge `width` to each side of the base-tip line, the second coming back on
    // the mirror side, so the outline is closed and symmetric about the midrib.
    l.cubicTo(base + d * 0.3 + side, base + d * 0.75 + side * 0.8, tip);
    l.cubicTo(base + d * 0.75 - side * 0.8, base + d * 0.3 - side, base);
    QLinearGradient g(base + side, base - side);
    g.setColorAt(0, colour.lighter(125));
    g.setColorAt(1, colour.darker(135));
    p.fillPath(l, g);
    // The midrib stays at least 0.4 wide so thin leaves still show it; it stops at 85% of the
    // length, short of the point.
    p.setPen(QPen(colour.darker(170), std::max(0.4, width * 0.12)));
    p.drawLine(base, base + d * 0.85);
}

// A flower pot: its rim, its body, a soft shadow on the floor.
void pot(QPainter &p, const QRectF &r, const QColor &colour, bool shadow = true)
{
    if (shadow) {
        // The shadow's centre is shifted right of the pot by 0.45 of its width, so it falls away
        // from light coming from the left.
        QRadialGradient g(QPointF(r.center().x() + r.width() * 0.45, r.bottom() + 1), r.width() * 0.8);
        g.setColorAt(0, QColor(40, 30, 25, 120));
        g.setColorAt(1, QColor(40, 30, 25, 0));
        p.save();
        // Translating to the centre, scaling y by 0.28 and translating back squashes the circle
        // into a flat ellipse about that same centre.
        p.translate(r.center().x() + r.width() * 0.45, r.bottom() + 1);
        p.scale(1.0, 0.28);
        p.translate(-(r.center().x() + r.width() * 0.45), -(r.bottom() + 1));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(r.center().x() + r.width() * 0.45, r.bottom() + 1), r.width() * 0.8, r.width() * 0.8);
        p.restore();
    }
    const qreal rim = r.height() * 0.16;
    // The body is a trapezoid under the rim, inset 5% of the width at the top and 16% at the
    // bottom, so the pot narrows downwards.
    QPainterPath body = poly({{r.left() + r.width() * 0.05, r.top() + rim},
                              {r.right() - r.width() * 0.05, r.top() + rim},
                              {r.right() - r.width() * 0.16, r.bottom()},
                              {r.left() + r.width() * 0.16, r.bottom()}});
    QLinearGradient g(r.left(), 0, r.right(), 0);
    g.setColorAt(0, colour.lighter(130));
    g.setColorAt(0.35, colour);
    g.setColorAt(1, colour.darker(170));
    p.fillPath(body, g);
    QPainterPath lip;
    lip.addRoundedRect(QRectF(r.left(), r.top(), r.width(), rim), rim * 0.3, rim * 0.3);
    QLinearGradient lg(r.left(), 0, r.right(), 0);
    lg.setColorAt(0, colour.lighter(145));
    lg.setColorAt(1, colour.darker(150));
    p.fillPath(lip, lg);
    // A dark band just under the lip reads as the lip's shadow on the body.
    p.fillRect(QRectF(r.left() + r.width() * 0.05, r.top() + rim, r.width() * 0.9, rim * 0.35), QColor(0, 0, 0, 50));
}

void sunnyBackground(QPainter &p, qreal W, qreal H)
{
    // The sky must cover the whole image, since `drawBalcony` paints this on a QImage that was
    // never filled.
    QLinearGradient sky(0, 0, 0, H * 0.6);
    sky.setColorAt(0, QColor(72, 128, 200));
    sky.setColorAt(1, QColor(186, 214, 238));
    p.fillRect(QRectF(0, 0, W, H), sky);
    // Clouds.
    QRandomGenerator rng(99);
    const QPointF clouds[] = {{50, 38}, {180, 22}, {215, 70}};
    for (const QPointF &c : clouds) {
        for (int i = 0; i < 7; ++i) {
            const QPointF q = c + QPointF((rng.generateDouble() - 0.5) * 60, (rng.generateDouble() - 0.5) * 12);
            const qreal r = 10 + rng.generateDouble() * 12;
            QRadialGradient g(q, r);
            g.setColorAt(0, QColor(255, 255, 255, 210));
            g.setColorAt(1, QColor(255, 255, 255, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(q, r * 1.6, r);
        }
    }
    // Distant hills, rooftops and trees in the haze.
    QPainterPath hills({0, 128});
    hills.cubicTo(60, 108, 120, 120, 170, 110);
    hills.cubicTo(200, 104, 230, 112, W, 108);
    hills.lineTo(W, H);
    hills.lineTo(0, H);
    hills.closeSubpath();
    p.fillPath(hills, QColor(126, 156, 150));
    // Each row is {left, top, width}; the walls run down by H and are hidden below by later
    // layers. Windows are placed every 9 px while they stay 4 px inside the wall.
    const qreal roofs[][3] = {{10, 128, 30}, {44, 134, 24}, {120, 126, 34}, {160, 132, 28}, {196, 124, 40}};
    for (const auto &b : roofs) {
        p.fillRect(QRectF(b[0], b[1], b[2], H), QColor(214, 204, 186));
        p.fillPath(poly({{b[0] - 3, b[1]}, {b[0] + b[2] / 2, b[1] - 10}, {b[0] + b[2] + 3, b[1]}}),
                   QColor(176, 98, 70));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 130, 150));
        for (qreal x = b[0] + 4; x < b[0] + b[2] - 4; x += 9)
            p.drawRect(QRectF(x, b[1] + 6, 4, 5));
    }
    for (int i = 0; i < 9; ++i) {
        // Odd trees move 9 px right and heights cycle through 142, 145, 148, so the row of nine
        // does not look regular.
        const QPointF c(8 + i * 29 + (i % 2) * 9, 142 + (i % 3) * 3);
        QRadialGradient g(c + QPointF(-3, -4), 16);
        g.setColorAt(0, QColor(110, 150, 80));
        g.setColorAt(1, QColor(56, 90, 48));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, 15, 12);
    }
}

void balconyForeground(QPainter &p, qreal W, qreal H)
{
    const qreal railTop = 118, floorY = 206;
    // The floor: tiles in perspective, sunlit.
    QLinearGradient fl(0, floorY, 0, H);
    fl.setColorAt(0, QColor(200, 168, 136));
    fl.setColorAt(1, QColor(168, 128, 98));
    p.fillRect(QRectF(0, floorY, W, H - floorY), fl);
    p.setPen(QPen(QColor(120, 86, 62, 150), 0.8));
    const QPointF vanish(W * 0.45, floorY - 120);
    for (int k = -8; k <= 16; ++k) {
        const QPointF bottom(k * 30.0, H);
        // Each tile line aims from its bottom point at the vanishing point but starts where it
        // meets the floor edge: t = (206 - 86) / (286 - 86) = 0.6. Bottom points reach from x =
        // -240 to 480, so slanted lines also reach the picture's sides.
        const qreal t = (floorY - vanish.y()) / (bottom.y() - vanish.y());
        p.drawLine(vanish + (bottom - vanish) * t, bottom);
    }
    // The gap grows by 1.35 before each step, giving rows at 214, 227.5, about 245.7 and 270.3,
    // wider apart nearer the viewer.
    for (qreal y = floorY + 8, step = 10; y < H; step *= 1.35, y += step)
        p.drawLine(QPointF(0, y), QPointF(W, y));
    // Shadows of the railing cast by the low sun on the tiles.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 40, 20, 45));
    // The shadow strips use the posts' 13 px spacing and 2.6 px width (see the railing loop below)
    // and lean 46 px to the right by the bottom of the picture.
    for (qreal x = 6; x < W + 60; x += 13)
        p.drawPolygon(
            QPolygonF({QPointF(x, floorY), QPointF(x + 2.6, floorY), QPointF(x + 2.6 + 46, H), QPointF(x + 46, H)}));
    p.fillRect(QRectF(0, floorY + 52, W, 6), QColor(70, 40, 20, 45));
    // The edge of the balcony slab.
    p.fillRect(QRectF(0, floorY - 6, W, 6), QColor(214, 206, 196));
    p.fillRect(QRectF(0, floorY - 1, W, 1.5), QColor(120, 110, 100));

    // The railing: posts, bars and the handrail, painted dark green.
    const QColor iron(44, 66, 58);
    // Posts run from the handrail down to the top of the slab edge at floorY - 6; they are drawn
    // after the floor and its shadows so they stand in front.
    for (qreal x = 6; x < W; x += 13) {
        QLinearGradient bar(x, 0, x + 2.6, 0);
        bar.setColorAt(0, iron.lighter(170));
        bar.setColorAt(1, iron.darker(130));
        p.fillRect(QRectF(x, railTop, 2.6, floorY - 6 - railTop), bar);
    }
    p.fillRect(QRectF(0, floorY - 16, W, 3), iron);
    QLinearGradient rail(0, railTop - 5, 0, railTop + 3);
    rail.setColorAt(0, iron.lighter(200));
    rail.setColorAt(1, iron.darker(140));
    p.fillRect(QRectF(0, railTop - 5, W, 8), rail);

    // A planter box hung on the rail, full of red geraniums.
    const QRectF box(112, railTop - 2, 118, 24);
    // The leaves and the flowers share this generator, so changing the leaf count moves every
    // flower too.
    QRandomGenerator rng(5);
    for (int i = 0; i < 24; ++i) {
        const QPointF b(box.left() + 6 + rng.generateDouble() * (box.width() - 12), box.top() + 4);
        // Leaves fan within 75 degrees either side of straight up; each ellipse sits 0.7 of its
        // length from a base point at the box top.
        const qreal a = qDegreesToRadians(-90 + (rng.generateDouble() - 0.5) * 150);
        const qreal len = 12 + rng.generateDouble() * 10;
        p.setPen(Qt::NoPen);
        QRadialGradient g(b + QPointF(std::cos(a), std::sin(a)) * len * 0.7, 7);
        g.setColorAt(0, QColor(120, 170, 80));
        g.setColorAt(1, QColor(50, 100, 40));
        p.setBrush(g);
        p.drawEllipse(b + QPointF(std::cos(a), std::sin(a)) * len * 0.7, 7, 5.5);
    }
    for (int i = 0; i < 9; ++i) {
        const QPointF c(box.left() + 10 + i * 12.5 + (rng.generateDouble() - 0.5) * 6,
                        box.top() - 16 - rng.generateDouble() * 10);
        p.setPen(QPen(QColor(70, 110, 50), 1.2));
        p.drawLine(c, QPointF(c.x() + 2, box.top()));
        for (int k = 0; k < 7; ++k) {
            // Adding `i` radians turns each flower's seven-petal ring differently.
            const qreal a = k * 2 * M_PI / 7 + i;
            const QPointF q = c + QPointF(std::cos(a), std::sin(a)) * 3.6;
            QRadialGradient g(q + QPointF(-0.8, -0.8), 3.2);
            g.setColorAt(0, QColor(255, 90, 80));
            g.setColorAt(1, QColor(176, 20, 30));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(q, 3.0, 3.0);
        }
    }
    // The box is painted after the foliage so it hides the bases of the leaves and stems.
    QLinearGradient bg(0, box.top(), 0, box.bottom());
    bg.setColorAt(0, QColor(206, 110, 66));
    bg.setColorAt(1, QColor(150, 70, 40));
    p.fillRect(box, bg);
    p.fillRect(QRectF(box.left(), box.top(), box.width(), 3), QColor(226, 140, 96));
    p.fillRect(QRectF(box.left() + 3, box.bottom(), box.width() - 6, 4), QColor(0, 0, 0, 50));

    // Left: a tall rubber plant in a large terracotta pot.
    const QRectF bigPot(8, 210, 62, 56);
    p.setPen(QPen(QColor(80, 60, 40), 2.2));
    // Stems, then leaves, then the pot: this order lets the pot cover the stem foot and the leaves
    // cover the stem tips.
    p.drawLine(QPointF(39, 214), QPointF(36, 120));
    p.drawLine(QPointF(38, 170), QPointF(58, 130));
    p.drawLine(QPointF(37, 150), QPointF(18, 112));
    const QPointF leaves[][2] = {{{36, 122}, {34, 84}},  {{36, 124}, {14, 96}},  {{36, 122}, {58, 92}},
                                 {{58, 132}, {80, 112}}, {{58, 132}, {62, 100}}, {{18, 114}, {2, 90}},
                                 {{19, 114}, {24, 84}},  {{38, 160}, {6, 150}},  {{38, 170}, {72, 160}},
                                 {{38, 190}, {10, 186}}, {{39, 196}, {68, 192}}, {{37, 140}, {60, 150}},
                                 {{37, 146}, {14, 132}}};
    int li = 0;
    for (const auto &l : leaves)
        leaf(p, l[0], l[1], 8.5, (li++ % 2) ? QColor(40, 100, 46) : QColor(30, 82, 40));
    pot(p, bigPot, QColor(186, 92, 52));

    // Middle back: basil in a small pot.
    const QRectF basilPot(84, 196, 34, 28);
    for (int i = 0; i < 16; ++i) {
        // i = 0..15 gives angles from -180 to about 0 degrees, a half fan from left through up to
        // right; bases cycle 3 px left, centre and right.
        const qreal a = qDegreesToRadians(-90 + (i - 7.5) * 12);
        const QPointF base(101 + (i % 3 - 1) * 3, 200);
        leaf(p, base + QPointF(std::cos(a), std::sin(a)) * 6, base + QPointF(std::cos(a), std::sin(a)) * 22, 5,
             QColor(96, 160, 60));
    }
    pot(p, basilPot, QColor(196, 120, 70));

    // Right: a white pot with daisies.
    const QRectF daisyPot(168, 218, 56, 48);
    // Its own seed keeps the daisy leaves independent of the planter's generator.
    QRandomGenerator r2(17);
    for (int i = 0; i < 18; ++i) {
        const QPointF base(196 + (r2.generateDouble() - 0.5) * 30, 222);
        const QPointF tip(196 + (r2.generateDouble() - 0.5) * 70, 176 + r2.generateDouble() * 30);
        leaf(p, base, tip, 3.5, QColor(70, 130, 56));
    }
    const QPointF daisies[] = {{176, 176}, {196, 166}, {214, 178}, {188, 188}, {206, 192}, {228, 190}, {170, 194}};
    for (const QPointF &c : daisies) {
        p.setPen(QPen(QColor(60, 110, 50), 1.2));
        p.drawLine(c, QPointF(196, 222));
        for (int k = 0; k < 12; ++k) {
            // Twelve petals at 30 degree steps, each a thin white leaf 7.5 px long; the yellow
            // centre drawn afterwards covers their bases.
            const qreal a = k * M_PI / 6;
            leaf(p, c, c + QPointF(std::cos(a), std::sin(a)) * 7.5, 1.8, QColor(250, 250, 246));
        }
        QRadialGradient g(c + QPointF(-0.8, -0.8), 3.4);
        g.setColorAt(0, QColor(255, 220, 60));
        g.setColorAt(1, QColor(210, 150, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, 3.2, 3.2);
    }
    pot(p, daisyPot, QColor(236, 234, 228));

    // Front middle: a cactus in a blue glazed pot, with a pink flower.
    const QRectF cactusPot(104, 244, 40, 34);
    QPainterPath cactus;
    cactus.addRoundedRect(QRectF(114, 196, 20, 52), 10, 10);
    cactus.addRoundedRect(QRectF(130, 214, 12, 22), 6, 6);
    cactus.addRoundedRect(QRectF(106, 208, 12, 20), 6, 6);
    // Uniting the trunk and both arms into one outline lets the gradient fill them as one body,
    // with no seams where they overlap.
    cactus = cactus.simplified();
    QLinearGradient cg(106, 0, 142, 0);
    cg.setColorAt(0, QColor(120, 176, 96));
    cg.setColorAt(1, QColor(40, 90, 50));
    p.fillPath(cactus, cg);
    p.setPen(QPen(QColor(30, 70, 40, 160), 0.8));
    for (qreal x : {119.0, 124.0, 129.0})
        p.drawLine(QPointF(x, 200), QPointF(x, 246));
    p.setPen(QPen(QColor(250, 246, 220), 0.6));
    for (int i = 0; i < 14; ++i) {
        // Spines sit on a grid four columns wide and 11 px apart in rows; 14 spines give three
        // full rows and two in the fourth.
        const int column = i % 4, row = i / 4;
        const QPointF q(116 + column * 5, 202 + row * 11);
        p.drawLine(q, q + QPointF(-1.5, -1.5));
    }
    for (int k = 0; k < 8; ++k) {
        const qreal a = k * M_PI / 4;
        // The petals' y is scaled by 0.7, so the flower looks tilted towards the viewer.
        leaf(p, QPointF(124, 194), QPointF(124, 194) + QPointF(std::cos(a), std::sin(a) * 0.7) * 7, 2.6,
             QColor(240, 110, 170));
    }
    pot(p, cactusPot, QColor(52, 96, 170));
}

}  // namespace

QImage drawBalcony()
{
    // Everything is painted at S = 3 times the final size and scaled down at the end for smooth
    // edges.
    const int W = 248, H = 286, S = 3;
    // The distance is drawn apart and softened, as by a lens focused near.
    QImage far(W * S, H * S, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&far);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(S, S);
        sunnyBackground(p, W, H);
    }
    // Only the background is blurred strongly, before the foreground is drawn on top; radius 4 in
    // the tripled image is about 1.3 final pixels per pass.
    blur(far, 4, 3);
    {
        QPainter p(&far);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(S, S);
        balconyForeground(p, W, H);
    }
    // A light blur over the whole image softens the foreground's edges too, before the downscale.
    blur(far, 1, 2);
    QImage img = far.scaled(W, H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        // Warm afternoon light from the upper left.
        QPainter p(&img);
        // The light's centre is outside the top-left corner, and its 340 px radius is more than
        // the 248 x 286 picture's diagonal, about 378 px, so the warmth thins out towards the
        // lower right.
        QRadialGradient sun(QPointF(-20, -20), 340);
        sun.setColorAt(0, QColor(255, 230, 170, 60));
        sun.setColorAt(1, QColor(255, 230, 170, 0));
        p.fillRect(img.rect(), sun);
    }
    // Noise and the vignette come after the downscale so the grain stays at full size and is not
    // averaged away.
    addNoise(img, 5, 9, false);
    vignette(img, 0.3);
    return img;
}

}  // namespace pg
