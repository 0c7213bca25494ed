// The barber paradox in two old prints, side by side.

#include "canvas.h"
#include "pictures.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

namespace pg {

namespace {

// Every outline, stroke and hatch in both prints uses `kSepia`. `kPaper` fills the sheets and the
// skin.
const QColor kSepia(58, 38, 22);
const QColor kPaper(238, 226, 194);

// Wraps the painter by reference. `shape` and `stroke` set the pen and brush themselves on every
// call, so callers need not restore them. `line` is the outline width used by `shape`.
struct Print {
    QPainter &p;
    qreal line = 1.25;

    // Fills first, then hatches (only when `hatchGap` is positive, so the default 0 means no
    // hatching), then outlines. Doing the outline last keeps it on top of the fill and the
    // hatching.
    void shape(const QPainterPath &path, const QColor &fill, qreal hatchAngle = 0, qreal hatchGap = 0)
    {
        p.fillPath(path, fill);
        if (hatchGap > 0)
            hatch(p, path, hatchAngle, hatchGap, 0.55, kSepia);
        p.setPen(QPen(kSepia, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    // Draws only the line of the path, with no fill.
    void stroke(const QPainterPath &path, qreal width)
    {
        p.setPen(QPen(kSepia, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }

    // A head seen from the side; `f` is +1 facing right, -1 facing left.
    void head(QPointF c, qreal r, int f, bool lather, bool puzzled)
    {
        // All points are offsets from `c` in units of `r`. Multiplying x by `f` mirrors the whole
        // head for `f` = -1. The face ellipse is 0.9r wide and 1r tall, and the nose triangle
        // reaches 1.25r in front of the centre.
        QPainterPath face;
        face.addEllipse(c, r * 0.9, r);
        QPainterPath nose = poly({c + QPointF(f * 0.8 * r, -0.15 * r), c + QPointF(f * 1.25 * r, 0.22 * r),
                                  c + QPointF(f * 0.82 * r, 0.34 * r)});
        QPainterPath neck = poly({c + QPointF(-0.35 * r, 0.7 * r), c + QPointF(0.35 * r, 0.7 * r),
                                  c + QPointF(0.4 * r, 1.4 * r), c + QPointF(-0.4 * r, 1.4 * r)});
        // The neck is drawn before the face so the face covers its top edge. Face and nose are
        // united, so a single outline runs round both with no line between them.
        shape(neck, kPaper);
        shape(face.united(nose), kPaper);
        // Hair on the crown and at the back of the head.
        QPainterPath hair;
        // The closed hair shape starts in front of the crown, sweeps over the top to 0.92r behind
        // the centre, and comes back under it. The hatch angle (60 or 120) is mirrored with `f`.
        hair.moveTo(c + QPointF(f * 0.75 * r, -0.55 * r));
        hair.cubicTo(c + QPointF(f * 0.5 * r, -1.25 * r), c + QPointF(-f * 0.9 * r, -1.2 * r),
                     c + QPointF(-f * 0.92 * r, 0.0));
        hair.cubicTo(c + QPointF(-f * 0.9 * r, 0.4 * r), c + QPointF(-f * 0.6 * r, 0.5 * r),
                     c + QPointF(-f * 0.4 * r, 0.3 * r));
        hair.cubicTo(c + QPointF(-f * 0.3 * r, -0.3 * r), c + QPointF(f * 0.3 * r, -0.5 * r),
                     c + QPointF(f * 0.75 * r, -0.55 * r));
        shape(hair, kSepia.lighter(260), f > 0 ? 60 : 120, 1.5);
        // Ear, eye, brow and moustache.
        stroke(circle(c + QPointF(-f * 0.12 * r, 0.08 * r), 0.18 * r), 0.9);
        // The eye is a filled dot. The pen is cleared so it gets no outline.
        p.setPen(Qt::NoPen);
        p.setBrush(kSepia);
        p.drawEllipse(c + QPointF(f * 0.48 * r, -0.12 * r), 0.1 * r, 0.1 * r);
        QPainterPath brow;
        // A puzzled brow is an arc raised to -0.62r. Otherwise the brow is a nearly flat line at
        // about -0.3r.
        if (puzzled) {
            brow.moveTo(c + QPointF(f * 0.3 * r, -0.42 * r));
            brow.quadTo(c + QPointF(f * 0.5 * r, -0.62 * r), c + QPointF(f * 0.72 * r, -0.38 * r));
        } else {
            brow.moveTo(c + QPointF(f * 0.32 * r, -0.32 * r));
            brow.lineTo(c + QPointF(f * 0.7 * r, -0.3 * r));
        }
        stroke(brow, 1.0);
        QPainterPath moustache;
        moustache.moveTo(c + QPointF(f * 0.92 * r, 0.42 * r));
        moustache.quadTo(c + QPointF(f * 0.6 * r, 0.3 * r), c + QPointF(f * 0.42 * r, 0.5 * r));
        moustache.quadTo(c + QPointF(f * 0.35 * r, 0.6 * r), c + QPointF(f * 0.3 * r, 0.45 * r));
        stroke(moustache, 1.6);
        // The five lather puffs (radius 0.24r) take the place of the mouth. They are drawn after
        // the moustache, so they lie over it.
        if (lather) {
            // Soap foam on the cheek and chin.
            const QPointF puffs[] = {{0.55, 0.55}, {0.3, 0.7}, {0.75, 0.7}, {0.1, 0.55}, {0.5, 0.85}};
            for (const QPointF &q : puffs)
                shape(circle(c + QPointF(f * q.x() * r, q.y() * r), 0.24 * r), Qt::white);
        } else {
            QPainterPath mouth;
            mouth.moveTo(c + QPointF(f * 0.72 * r, 0.62 * r));
            mouth.lineTo(c + QPointF(f * 0.5 * r, 0.62 * r));
            stroke(mouth, 0.9);
        }
    }

    // The straight razor: an open blade and its handle.
    void razor(QPointF hand, qreal angle, qreal size)
    {
        // `save`/`restore` confine the translate and rotate to this call. The blade runs along +x
        // from `hand` to 1.2·size, and the handle runs 0.9·size along -x.
        p.save();
        p.translate(hand);
        p.rotate(angle);
        shape(poly({{0, -size * 0.12}, {size * 1.1, -size * 0.18}, {size * 1.2, size * 0.1}, {0, size * 0.12}}),
              QColor(245, 242, 232));
        shape(poly({{0, -size * 0.1}, {-size * 0.9, -size * 0.05}, {-size * 0.9, size * 0.1}, {0, size * 0.1}}),
              kSepia.lighter(180));
        p.restore();
    }

    // A barber standing, in a white apron; feet at `feet`, facing `f`.
    void barberBody(QPointF feet, qreal s, int f)
    {
        // `at` maps body units to pixels. x is stretched by 1.45·s and mirrored by `f`; y counts
        // upward from the feet. The torso top sits at y = 5, so the body is 5·s tall. With s =
        // 3·(128/33) ≈ 11.6, that is about 58 px above the feet.
        auto at = [&](qreal x, qreal y) { return feet + QPointF(f * x * s * 1.45, -y * s); };
        // Legs and shoes.
        shape(poly({at(-0.35, 2.9), at(0.35, 2.9), at(0.3, 0.1), at(0.08, 0.1), at(0.0, 2.2), at(-0.08, 0.1),
                    at(-0.3, 0.1)}),
              kSepia.lighter(200), 90, 1.6);
        shape(poly({at(-0.34, 0.12), at(-0.05, 0.12), at(0.02, 0), at(-0.36, 0)}), kSepia);
        shape(poly({at(0.06, 0.12), at(0.36, 0.12), at(0.48, 0), at(0.05, 0)}), kSepia);
        // Waistcoat and shirt.
        QPainterPath torso = poly({at(-0.5, 5.0), at(0.45, 5.0), at(0.5, 2.8), at(-0.45, 2.8)});
        shape(torso, kSepia.lighter(230), 45, 1.7);
        // The apron.
        QPainterPath apron;
        apron.moveTo(at(-0.1, 4.7));
        apron.lineTo(at(0.42, 4.7));
        apron.lineTo(at(0.62, 1.3));
        apron.quadTo(at(0.1, 1.15), at(-0.4, 1.3));
        apron.lineTo(at(-0.2, 3.6));
        apron.closeSubpath();
        shape(apron, QColor(250, 247, 238));
        QPainterPath folds;
        folds.moveTo(at(0.15, 3.4));
        folds.lineTo(at(0.05, 1.4));
        folds.moveTo(at(0.38, 3.2));
        folds.lineTo(at(0.4, 1.35));
        stroke(folds, 0.6);
    }
};

// The fixed seed gives each print the same spots on every run. The loop makes 14 spots with radii
// from 1.5 to 5.5. Each spot is a square filled with a radial gradient that fades to alpha 0, so
// only a soft disc shows.
void agedPaper(QPainter &p, const QRectF &r, quint32 seed)
{
    p.fillRect(r, kPaper);
    QRandomGenerator rng(seed);
    // Foxing: faint brown spots.
    for (int i = 0; i < 14; ++i) {
        const QPointF c(r.left() + rng.generateDouble() * r.width(), r.top() + rng.generateDouble() * r.height());
        const qreal rad = 1.5 + rng.generateDouble() * 4;
        QRadialGradient g(c, rad);
        g.setColorAt(0, QColor(150, 110, 60, 40));
        g.setColorAt(1, QColor(150, 110, 60, 0));
        p.fillRect(QRectF(c.x() - rad, c.y() - rad, 2 * rad, 2 * rad), g);
    }
    // The rim gradient is transparent out to 0.7 of its radius (0.55 of the diagonal) and darkens
    // only toward the corners.
    QRadialGradient edge(r.center(), std::hypot(r.width(), r.height()) * 0.55);
    edge.setColorAt(0.7, QColor(140, 100, 50, 0));
    edge.setColorAt(1.0, QColor(140, 100, 50, 70));
    p.fillRect(r, edge);
}

// The shop's boarded wall and its floor, hatched at floorAngle, in a print of w x h.
void wallAndFloor(QPainter &p, Print &pr, qreal w, qreal h, qreal floorAngle)
{
    hatch(p, poly({{0, 0}, {w, 0}, {w, h * 0.86}, {0, h * 0.86}}), 90, 7, 0.35, kSepia);
    p.fillPath(poly({{0, h * 0.86}, {w, h * 0.86}, {w, h}, {0, h}}), kPaper);
    hatch(p, poly({{0, h * 0.86}, {w, h * 0.86}, {w, h}, {0, h}}), floorAngle, 2.2, 0.5, kSepia);
    QPainterPath floorLine({0, h * 0.86});
    floorLine.lineTo(w, h * 0.86);
    pr.stroke(floorLine, 1.2);
}

// Left print: the barber shaves a customer under his sign.
void barberAtWork(QPainter &p, const QRectF &r)
{
    // After the translate, all drawing uses the print's local coordinates 0..w and 0..h. `restore`
    // removes the translate before returning.
    Print pr{p};
    p.save();
    p.translate(r.topLeft());
    const qreal w = r.width(), h = r.height();
    wallAndFloor(p, pr, w, h, 20);

    // The sign.
    const QRectF sign(w * 0.08, h * 0.05, w * 0.84, h * 0.25);
    QPainterPath board;
    board.addRoundedRect(sign, 3, 3);
    pr.shape(board, QColor(248, 240, 214));
    QPainterPath inner;
    inner.addRoundedRect(sign.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
    pr.stroke(inner, 0.6);
    p.setPen(kSepia);
    QFont f = serifFont(11, true);
    p.setFont(f);
    p.drawText(sign.adjusted(3, 3, -3, -3), Qt::AlignCenter,
               QStringLiteral("Бръсна всички, които\nне се бръснат сами"));

    // The chair and the customer under a cape.
    const qreal s = h / 33.0;
    // `s` makes 33 scene units fill the height. `at` measures y upward from the floor line at
    // 0.86h. For example, with h = 128: s ≈ 3.88, the floor is at 110.1, and at(11, 12.8) = (42.7,
    // 60.4).
    auto at = [&](qreal x, qreal y) { return QPointF(x * s, h * 0.86 - y * s); };
    // Drawing order sets what overlaps: chair back and seat, legs, the customer's shins and shoe,
    // then the cape over them, and the head last.
    pr.shape(poly({at(5.5, 11), at(7.0, 11), at(7.0, 4.2), at(5.5, 4.2)}), kSepia.lighter(170), 90, 1.4);
    pr.shape(poly({at(5.5, 4.6), at(15.5, 4.6), at(15.5, 3.6), at(5.5, 3.6)}), kSepia.lighter(170), 0, 1.4);
    QPainterPath legs;
    for (qreal x : {6.2, 14.6}) {
        legs.moveTo(at(x, 3.6));
        legs.lineTo(at(x, 0));
    }
    pr.stroke(legs, 1.6);
    QPainterPath shins;
    shins.moveTo(at(15.0, 4.2));
    shins.lineTo(at(18.6, 0.4));
    pr.stroke(shins, 2.6);
    pr.shape(poly({at(18.0, 0.8), at(20.2, 0.5), at(20.2, 0), at(17.8, 0)}), kSepia);
    QPainterPath cape;
    cape.moveTo(at(10.5, 11.0));
    cape.cubicTo(at(7.0, 9.5), at(6.0, 6.5), at(6.2, 3.0));
    cape.lineTo(at(16.5, 3.2));
    cape.cubicTo(at(16.0, 6.5), at(14.5, 9.5), at(11.5, 11.0));
    cape.closeSubpath();
    pr.shape(cape, QColor(250, 247, 238));
    QPainterPath capeFolds;
    capeFolds.moveTo(at(9.5, 9.5));
    capeFolds.quadTo(at(8.8, 6.5), at(9.2, 3.4));
    capeFolds.moveTo(at(12.3, 9.5));
    capeFolds.quadTo(at(13.2, 6.5), at(13.0, 3.4));
    pr.stroke(capeFolds, 0.6);
    pr.head(at(11.0, 12.8), 2.1 * s, +1, true, false);

    // The barber, his razor at the customer's cheek.
    pr.barberBody(at(22.5, 0), s * 3.0, -1);
    pr.head(at(22.5, 17.5), 2.1 * s, -1, false, false);
    QPainterPath arm;
    arm.moveTo(at(21.4, 14.6));
    arm.quadTo(at(19.5, 11.2), at(15.4, 12.4));
    pr.stroke(arm, 3.2);
    // The arm is stroked thick in sepia, then again thinner in off-white along the same path. This
    // leaves a sleeve with dark edges.
    QPainterPath sleeve = arm;
    p.setPen(QPen(QColor(250, 247, 238), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(sleeve);
    // Rotated 200°, the blade points back from the barber's hand toward the customer's cheek.
    pr.razor(at(14.8, 12.5), 200, 1.6 * s);
    p.restore();
}

// Right print: the barber before the mirror, razor raised to his own cheek.
void barberAtMirror(QPainter &p, const QRectF &r)
{
    Print pr{p};
    p.save();
    p.translate(r.topLeft());
    const qreal w = r.width(), h = r.height();
    // 160 mirrors the 20° floor of the left print.
    wallAndFloor(p, pr, w, h, 160);

    const qreal s = h / 33.0;
    auto at = [&](qreal x, qreal y) { return QPointF(x * s, h * 0.86 - y * s); };

    // The mirror in a carved frame, with the barber's reflection in it.
    const QRectF glass(at(3.0, 27.0), at(15.0, 12.0));
    QPainterPath frame;
    frame.addEllipse(glass.adjusted(-1.6, -1.6, 1.6, 1.6));
    pr.shape(frame, kSepia.lighter(190), 30, 1.3);
    QPainterPath mirror;
    mirror.addEllipse(glass);
    pr.shape(mirror, QColor(232, 228, 214));
    // The clip keeps the reflection's hatching, head and razor inside the glass. `IntersectClip`
    // combines it with the sheet clip set in `drawParadox`, and `restore` removes it. The
    // reflected head faces +1, the opposite of the barber's -1.
    p.save();
    p.setClipPath(mirror, Qt::IntersectClip);
    hatch(p, mirror, 35, 4.0, 0.3, kSepia);
    pr.head(at(11.2, 19.4), 2.1 * s, +1, true, true);
    QPainterPath reflectedArm;
    reflectedArm.moveTo(at(11.8, 14.5));
    reflectedArm.quadTo(at(14.5, 15.5), at(13.3, 18.4));
    pr.stroke(reflectedArm, 3.0);
    pr.razor(at(13.0, 18.8), 250, 1.5 * s);
    p.restore();

    // A washstand with a bowl and a shaving brush.
    pr.shape(poly({at(2.5, 9.2), at(15.5, 9.2), at(15.5, 8.2), at(2.5, 8.2)}), kSepia.lighter(170), 0, 1.5);
    QPainterPath stand;
    for (qreal x : {3.5, 14.5}) {
        stand.moveTo(at(x, 8.2));
        stand.lineTo(at(x, 0));
    }
    pr.stroke(stand, 1.6);
    QPainterPath bowl;
    bowl.moveTo(at(5.0, 10.8));
    bowl.quadTo(at(7.5, 8.6), at(10.0, 10.8));
    bowl.closeSubpath();
    pr.shape(bowl, Qt::white);
    pr.shape(poly({at(11.6, 10.6), at(12.4, 10.6), at(12.3, 9.2), at(11.7, 9.2)}), kSepia.lighter(150));
    pr.shape(circle(at(12.0, 11.2), 0.8 * s), Qt::white);

    // The barber himself, turned to the mirror, hesitating.
    pr.barberBody(at(21.0, 0), s * 3.0, -1);
    pr.head(at(21.0, 17.5), 2.1 * s, -1, true, true);
    QPainterPath arm;
    arm.moveTo(at(20.0, 14.4));
    arm.quadTo(at(17.0, 14.0), at(17.9, 17.0));
    pr.stroke(arm, 3.2);
    p.setPen(QPen(QColor(250, 247, 238), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arm);
    pr.razor(at(18.1, 17.4), 290, 1.5 * s);

    // The question.
    QFont q = serifFont(30, true);
    p.setFont(q);
    p.setPen(kSepia);
    p.drawText(QRectF(at(24.0, 31.5), at(31.5, 21.0)), Qt::AlignCenter, QStringLiteral("?"));
    p.restore();
}

}  // namespace

QImage drawParadox()
{
    // `W` and `H` must equal the 352×171 that `main` expects. The two 162×136 sheets start at x =
    // 8 and x = 182 and end at y = 142, which leaves 29 px below them for the labels.
    const int W = 352, H = 171;
    const QRectF left(8, 6, 162, 136), right(182, 6, 162, 136);
    // The walls and both prints are painted through `supersampled` (called with 3 and a base
    // colour). The labels are drawn afterwards, straight onto the returned image.
    QImage img = supersampled(W, H, 3, QColor(92, 64, 44), [&](QPainter &p) {
        // A dark wooden wall behind two framed prints.
        QLinearGradient wall(0, 0, 0, H);
        wall.setColorAt(0, QColor(104, 74, 50));
        wall.setColorAt(1, QColor(70, 48, 32));
        p.fillRect(QRectF(0, 0, W, H), wall);
        for (int i = 0; i < 2; ++i) {
            const QRectF r = i == 0 ? left : right;
            // Layers from bottom to top: a dark shadow offset by (1.5, 2), a 3 px frame, the aged
            // sheet, the clipped scene, and two thin rules inset by 1.8 and 3.5.
            p.fillRect(r.adjusted(-3, -3, 3, 3).translated(1.5, 2), QColor(0, 0, 0, 70));
            p.fillRect(r.adjusted(-3, -3, 3, 3), QColor(40, 26, 16));
            // Seeds 1 and 2 give the two sheets different spots.
            agedPaper(p, r, quint32(i + 1));
            p.save();
            // The clip keeps hatching from running onto the sheet's margin. The clip is dropped
            // before the rules are drawn, so the rules are not clipped.
            p.setClipRect(r.adjusted(4, 4, -4, -4));
            if (i == 0)
                barberAtWork(p, r.adjusted(4, 4, -4, -4));
            else
                barberAtMirror(p, r.adjusted(4, 4, -4, -4));
            p.restore();
            p.setPen(QPen(kSepia, 1.0));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(3.5, 3.5, -3.5, -3.5));
            p.drawRect(r.adjusted(1.8, 1.8, -1.8, -1.8));
        }
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont f = serifFont(13, false, true);
    const QColor label(244, 232, 204);
    // Each label box runs from 3 px below its sheet to 1 px above the image bottom, which is 171 -
    // 142 - 4 = 25 px tall.
    centredText(p, QRectF(left.left(), left.bottom() + 3, left.width(), H - left.bottom() - 4),
                QStringLiteral("Бръснарят на селото"), f, label);
    centredText(p, QRectF(right.left(), right.bottom() + 3, right.width(), H - right.bottom() - 4),
                QStringLiteral("А кой бръсне бръснаря?"), f, label);
    return img;
}

}  // namespace pg
