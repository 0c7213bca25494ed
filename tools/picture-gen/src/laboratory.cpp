// A scholar in his laboratory, in the manner of an old oil painting.

#include "canvas.h"
#include "pictures.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

namespace pg {

namespace {

// Scales each channel by f and clamps to 0..1, keeping alpha; (200, 100, 50) with f 0.55 becomes
// about (110, 55, 28).
QColor shade(const QColor &c, qreal f)
{
    return QColor::fromRgbF(float(std::clamp(c.redF() * f, 0.0, 1.0)), float(std::clamp(c.greenF() * f, 0.0, 1.0)),
                            float(std::clamp(c.blueF() * f, 0.0, 1.0)), c.alphaF());
}

// A disc of radius r fading from colour at c to fully transparent at its rim, used for the light
// of flames and glowing glass.
void glow(QPainter &p, QPointF c, qreal r, const QColor &colour)
{
    QRadialGradient g(c, r);
    QColor clear = colour;
    clear.setAlpha(0);
    g.setColorAt(0, colour);
    g.setColorAt(1, clear);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// A glass vessel: the liquid, the glass and its highlights.
void glassVessel(QPainter &p, const QPainterPath &glass, const QPainterPath &liquid, const QColor &liquidColour,
                 bool glowing)
{
    // Three layers so the rim ends up over the liquid: a faint tint for the glass, then the
    // liquid, then the outline.
    p.fillPath(glass, QColor(120, 130, 110, 60));
    const QRectF b = liquid.boundingRect();
    // The gradient centre sits up and left of the liquid's middle, giving a highlight there;
    // glowing liquid gets a brighter centre, lighter(160) against lighter(120).
    QRadialGradient g(b.center() + QPointF(-b.width() * 0.15, -b.height() * 0.1),
                      std::max(b.width(), b.height()) * 0.7);
    g.setColorAt(0, glowing ? liquidColour.lighter(160) : liquidColour.lighter(120));
    g.setColorAt(1, shade(liquidColour, 0.55));
    p.fillPath(liquid, g);
    p.setPen(QPen(QColor(230, 220, 190, 150), 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glass);
}

void paintLaboratory(QPainter &p)
{
    // Laid out in a 294 × 317 space that drawLaboratory scales up; shapes are painted back to
    // front, so later ones cover earlier ones.
    const qreal W = 294, H = 317;
    const QPointF flame(112, 201), bulb(112, 166);

    // Darkness, warmed by the glowing flask.
    p.fillRect(QRectF(0, 0, W, H), QColor(26, 18, 12));
    // A wide dim glow and a tighter bright one around the flask warm the dark background.
    glow(p, bulb, 200, QColor(150, 104, 52, 220));
    glow(p, bulb, 100, QColor(210, 160, 90, 120));

    // The furnace of brick at the back left, its mouth aglow.
    QPainterPath furnace;
    furnace.moveTo(0, 228);
    furnace.lineTo(0, 96);
    furnace.lineTo(58, 96);
    furnace.lineTo(70, 228);
    furnace.closeSubpath();
    QLinearGradient fg(0, 0, 70, 0);
    fg.setColorAt(0, QColor(48, 30, 20));
    fg.setColorAt(1, QColor(104, 66, 40));
    p.fillPath(furnace, fg);
    // The brick lines are clipped to the furnace outline; restore drops the clip before the mouth
    // is drawn.
    p.save();
    p.setClipPath(furnace);
    p.setPen(QPen(QColor(30, 18, 12, 150), 1.0));
    // Rows are 9 apart from y 100, so 14 rows reach 226, just above the furnace foot at 228; odd
    // rows shift their joints by 9 for a staggered bond.
    for (int row = 0; row < 14; ++row) {
        const qreal y = 100 + row * 9;
        p.drawLine(QPointF(0, y), QPointF(70, y));
        for (int k = 0; k < 4; ++k) {
            const qreal x = 6 + k * 18 + (row % 2) * 9;
            p.drawLine(QPointF(x, y), QPointF(x, y + 9));
        }
    }
    p.restore();
    QPainterPath mouth;
    mouth.moveTo(14, 205);
    mouth.lineTo(14, 180);
    // Sweeping from 180° by −180° runs over the top, giving a round-headed opening from x 14 to
    // 48.
    mouth.arcTo(QRectF(14, 168, 34, 26), 180, -180);
    mouth.lineTo(48, 205);
    mouth.closeSubpath();
    QRadialGradient fire(QPointF(31, 200), 26);
    fire.setColorAt(0, QColor(255, 220, 120));
    fire.setColorAt(0.5, QColor(230, 110, 30));
    fire.setColorAt(1, QColor(110, 30, 10));
    p.fillPath(mouth, fire);
    glow(p, QPointF(31, 192), 45, QColor(255, 130, 40, 90));

    // Shelves with jars on the back wall at the right.
    for (qreal y : {58.0, 102.0}) {
        p.fillRect(QRectF(196, y, 98, 5), QColor(88, 56, 34));
        p.fillRect(QRectF(196, y + 5, 98, 2), QColor(20, 12, 8, 160));
    }
    struct Jar {
        qreal x, w, h;
        QColor c;
        bool round;
    };
    const Jar jars[] = {{202, 14, 24, {70, 90, 60}, false},
                        {220, 18, 30, {120, 80, 40}, true},
                        {244, 12, 20, {60, 70, 90}, false},
                        {260, 16, 27, {110, 100, 60}, true},
                        {280, 12, 22, {90, 50, 40}, false}};
    // The lower shelf repeats the jars 5 units to the right, 3 units shorter and slightly lighter,
    // shade factor 0.8 against 0.7.
    for (int shelf = 0; shelf < 2; ++shelf) {
        const qreal base = shelf == 0 ? 58 : 102;
        for (const Jar &j : jars) {
            const qreal x = j.x + shelf * 5, h = j.h - shelf * 3;
            QPainterPath jar;
            // A round jar is an ellipse over the lower 70 % of its height with a narrow neck above
            // it.
            if (j.round) {
                jar.addEllipse(QRectF(x, base - h * 0.7, j.w, h * 0.7));
                jar.addRect(QRectF(x + j.w * 0.35, base - h, j.w * 0.3, h * 0.35));
            } else {
                jar.addRoundedRect(QRectF(x, base - h, j.w, h), 2, 2);
            }
            p.fillPath(jar, shade(j.c, 0.7 + shelf * 0.1));
            p.setPen(QPen(QColor(220, 190, 140, 90), 1));
            p.drawLine(QPointF(x + 2.5, base - h * 0.8), QPointF(x + 2.5, base - h * 0.25));
        }
    }

    // The scholar, seated behind the table, turned towards the flask.
    const QPointF head(206, 118);
    QPainterPath robe;
    robe.moveTo(158, 232);
    robe.cubicTo(156, 180, 168, 148, 190, 142);
    robe.lineTo(224, 142);
    robe.cubicTo(250, 150, 262, 185, 266, 232);
    robe.closeSubpath();
    // Light on the left, facing the flask, to dark on the right.
    QLinearGradient rg(150, 0, 266, 0);
    rg.setColorAt(0, QColor(150, 52, 36));
    rg.setColorAt(0.45, QColor(104, 32, 24));
    rg.setColorAt(1, QColor(40, 14, 12));
    p.fillPath(robe, rg);
    p.setPen(QPen(QColor(30, 10, 8, 140), 1.6));
    p.drawLine(QPointF(200, 160), QPointF(196, 226));
    p.drawLine(QPointF(226, 165), QPointF(236, 226));
    // Fur collar.
    QPainterPath collar;
    collar.moveTo(184, 146);
    collar.cubicTo(195, 160, 222, 160, 232, 146);
    collar.cubicTo(222, 140, 196, 140, 184, 146);
    p.fillPath(collar, QColor(120, 96, 70));
    // Head: the face turned to the left, lit by the flask.
    QPainterPath face;
    face.addEllipse(head, 16, 20);
    // The face's light centre is shifted left, towards the flask.
    QRadialGradient fgl(head + QPointF(-10, -4), 26);
    fgl.setColorAt(0, QColor(246, 196, 150));
    fgl.setColorAt(0.6, QColor(196, 132, 92));
    fgl.setColorAt(1, QColor(90, 52, 34));
    p.fillPath(face, fgl);
    // Nose in profile to the left, eye, brow.
    QPainterPath nose;
    nose.moveTo(193, 112);
    nose.lineTo(186, 124);
    nose.lineTo(193, 126);
    p.fillPath(nose, QColor(236, 180, 136));
    p.setPen(QPen(QColor(70, 40, 26), 1.2));
    p.drawLine(QPointF(196, 113), QPointF(202, 112));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 24, 16));
    p.drawEllipse(QPointF(197.5, 114.5), 1.6, 1.4);
    p.setPen(QPen(QColor(230, 225, 215), 1.6));
    p.drawLine(QPointF(194, 109), QPointF(203, 108));
    // White hair, a long white beard and a dark cap.
    QPainterPath hair;
    hair.moveTo(206, 100);
    hair.cubicTo(226, 100, 226, 124, 220, 136);
    hair.lineTo(214, 130);
    hair.cubicTo(218, 118, 214, 106, 206, 104);
    hair.closeSubpath();
    p.fillPath(hair, QColor(206, 200, 186));
    QPainterPath beard;
    beard.moveTo(190, 126);
    beard.cubicTo(192, 134, 198, 136, 210, 134);
    beard.cubicTo(216, 140, 214, 160, 200, 172);
    beard.cubicTo(198, 160, 190, 150, 186, 138);
    beard.closeSubpath();
    QLinearGradient bg(186, 0, 216, 0);
    bg.setColorAt(0, QColor(245, 240, 228));
    bg.setColorAt(1, QColor(150, 140, 124));
    p.fillPath(beard, bg);
    p.setPen(QPen(QColor(140, 130, 116, 160), 0.7));
    // Six strands fanning down from under the chin give the beard texture.
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(194 + i * 3, 138), QPointF(196 + i * 2, 160 - i * 2));
    QPainterPath cap;
    cap.moveTo(191, 105);
    cap.cubicTo(192, 88, 220, 86, 223, 104);
    cap.cubicTo(212, 100, 200, 100, 191, 105);
    cap.closeSubpath();
    p.fillPath(cap, QColor(36, 22, 18));

    // The table.
    QPainterPath top = poly({{0, 222}, {W, 218}, {W, 242}, {0, 244}});
    QLinearGradient tg(0, 0, W, 0);
    tg.setColorAt(0, QColor(120, 74, 40));
    tg.setColorAt(0.4, QColor(150, 98, 54));
    tg.setColorAt(1, QColor(70, 40, 22));
    p.fillPath(top, tg);
    QLinearGradient front(0, 244, 0, H);
    front.setColorAt(0, QColor(74, 44, 24));
    front.setColorAt(1, QColor(28, 16, 10));
    p.fillPath(poly({{0, 244}, {W, 242}, {W, H}, {0, H}}), front);
    p.setPen(QPen(QColor(190, 130, 74, 160), 1.2));
    p.drawLine(QPointF(0, 244), QPointF(W, 242));
    // Three panels 80 wide at x 14, 106 and 198 on the table front, each a dark outline with a
    // lighter inner one.
    for (int k = 0; k < 3; ++k) {
        const QRectF panel(14 + k * 92, 256, 80, 44);
        p.setPen(QPen(QColor(16, 9, 6, 170), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(panel, 4, 4);
        p.setPen(QPen(QColor(150, 100, 60, 110), 1.0));
        p.drawRoundedRect(panel.adjusted(2, 2, -2, -2), 3, 3);
    }
    // A written sheet hanging over the edge of the table.
    QPainterPath sheet;
    sheet.moveTo(150, 241);
    sheet.lineTo(186, 240);
    sheet.cubicTo(188, 258, 184, 272, 188, 286);
    sheet.cubicTo(174, 290, 162, 284, 150, 290);
    sheet.cubicTo(152, 274, 148, 258, 150, 241);
    sheet.closeSubpath();
    QLinearGradient sg(150, 240, 150, 290);
    sg.setColorAt(0, QColor(226, 206, 160));
    sg.setColorAt(1, QColor(150, 124, 84));
    p.fillPath(sheet, sg);
    p.setPen(QPen(QColor(80, 56, 36, 170), 0.8));
    // Eight lines of writing 5 apart, their right ends stepping back 0, 3 and 6 units in turn.
    for (int i = 0; i < 8; ++i)
        p.drawLine(QPointF(155, 248 + i * 5), QPointF(180 - (i % 3) * 3, 248 + i * 5));

    // The open book, the writing hand with its quill, an inkwell.
    QPainterPath leftPage;
    leftPage.moveTo(176, 226);
    leftPage.cubicTo(196, 220, 210, 222, 220, 228);
    leftPage.lineTo(220, 240);
    leftPage.cubicTo(208, 235, 194, 234, 172, 238);
    leftPage.closeSubpath();
    // Mirrors the left page about x 220: x maps to 440 − x, so its corner at 176 lands at 264.
    QPainterPath rightPage = QTransform::fromTranslate(440, 0).scale(-1, 1).map(leftPage);
    // The cover strip goes down first so the pages lie on it.
    p.fillPath(poly({{170, 238}, {270, 238}, {268, 242}, {172, 242}}), QColor(70, 30, 20));
    p.fillPath(leftPage, QColor(232, 214, 170));
    p.fillPath(rightPage, QColor(214, 194, 150));
    p.setPen(QPen(QColor(90, 70, 50, 170), 0.7));
    for (int i = 0; i < 4; ++i) {
        p.drawLine(QPointF(182, 229 + i * 2.4), QPointF(214, 230 + i * 2.4));
        p.drawLine(QPointF(226, 230 + i * 2.4), QPointF(250, 229 + i * 2.4));
    }
    // Sleeve and hand.
    QPainterPath sleeve;
    sleeve.moveTo(236, 180);
    sleeve.cubicTo(246, 200, 246, 222, 238, 232);
    sleeve.lineTo(226, 230);
    sleeve.cubicTo(230, 214, 228, 198, 222, 186);
    sleeve.closeSubpath();
    p.fillPath(sleeve, QColor(78, 24, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 158, 116));
    p.drawEllipse(QPointF(230, 232), 6, 4.5);
    // A thin shaft from the hand, then a thick stroke at its top for the quill's vane.
    p.setPen(QPen(QColor(240, 236, 224), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(229, 233), QPointF(246, 206));
    p.setPen(QPen(QColor(240, 236, 224), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(241, 214), QPointF(248, 203));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 24));
    p.drawRoundedRect(QRectF(272, 222, 14, 12), 3, 3);
    // The other hand rests on the table by the flask.
    p.setBrush(QColor(204, 150, 110));
    p.drawEllipse(QPointF(162, 228), 7, 4.5);
    QPainterPath arm2;
    arm2.moveTo(186, 170);
    arm2.cubicTo(170, 190, 160, 210, 158, 226);
    arm2.lineTo(170, 228);
    arm2.cubicTo(176, 210, 186, 196, 196, 184);
    arm2.closeSubpath();
    p.fillPath(arm2, QColor(122, 40, 28));

    // The burner under a tripod, the round flask with its glowing liquid.
    p.setPen(QPen(QColor(60, 40, 24), 2.2));
    // Two tripod legs, a short stem under the burner and the ring the flask sits on.
    p.drawLine(QPointF(90, 224), QPointF(98, 186));
    p.drawLine(QPointF(134, 224), QPointF(126, 186));
    p.drawLine(QPointF(112, 226), QPointF(112, 214));
    p.drawLine(QPointF(94, 187), QPointF(130, 187));
    p.setPen(Qt::NoPen);
    QLinearGradient brass(100, 0, 124, 0);
    brass.setColorAt(0, QColor(230, 190, 110));
    brass.setColorAt(1, QColor(110, 70, 30));
    p.setBrush(brass);
    p.drawRoundedRect(QRectF(101, 208, 22, 14), 3, 3);
    // The glow is laid before the flame so the flame stays bright on top.
    glow(p, flame, 16, QColor(255, 200, 90, 160));
    QPainterPath tongue;
    tongue.moveTo(112, 190);
    tongue.cubicTo(117, 198, 117, 206, 112, 207);
    tongue.cubicTo(107, 206, 107, 198, 112, 190);
    p.fillPath(tongue, QColor(255, 236, 170));
    QPainterPath flask;
    flask.addEllipse(bulb, 21, 20);
    flask.addRect(QRectF(106, 116, 12, 36));
    // simplified merges bulb and neck into one outline, so no seam is stroked where they overlap.
    flask = flask.simplified();
    QPainterPath liquid;
    liquid.addEllipse(bulb, 20, 19);
    // Only the bulb below y 160 is kept; the bulb spans about 147 to 185, so the liquid fills its
    // lower part.
    liquid = liquid.intersected(poly({{80, 160}, {150, 160}, {150, 200}, {80, 200}}));
    glow(p, bulb + QPointF(0, 6), 60, QColor(210, 255, 150, 90));
    glassVessel(p, flask, liquid, QColor(150, 210, 90), true);
    p.setPen(QPen(QColor(255, 255, 240, 200), 2.0, Qt::SolidLine, Qt::RoundCap));
    // drawArc takes sixteenths of a degree: a 60° highlight starting at 100°, on the bulb's upper
    // left.
    p.drawArc(QRectF(96, 150, 22, 22), 100 * 16, 60 * 16);
    // Vapour rising from the neck.
    p.setPen(QPen(QColor(230, 230, 210, 70), 3.0, Qt::SolidLine, Qt::RoundCap));
    QPainterPath vapour({112, 114});
    vapour.cubicTo(104, 100, 122, 92, 112, 76);
    p.setBrush(Qt::NoBrush);
    p.drawPath(vapour);

    // A retort with amber liquid on the left, a small bottle between.
    QPainterPath retort;
    retort.addEllipse(QPointF(50, 205), 19, 16);
    QPainterPath neck({58, 191});
    neck.cubicTo(66, 172, 78, 162, 92, 160);
    neck.lineTo(93, 165);
    neck.cubicTo(80, 168, 72, 180, 66, 196);
    neck.closeSubpath();
    // Bowl and neck become one outline for glassVessel; the amber fills the bowl below y 203.
    retort = retort.united(neck);
    QPainterPath amber;
    amber.addEllipse(QPointF(50, 205), 18, 15);
    amber = amber.intersected(poly({{28, 203}, {75, 203}, {75, 230}, {28, 230}}));
    glow(p, QPointF(50, 210), 30, QColor(255, 160, 60, 70));
    glassVessel(p, retort, amber, QColor(210, 130, 40), true);
    p.setPen(QPen(QColor(255, 250, 230, 190), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(36, 193, 18, 18), 110 * 16, 60 * 16);
    QPainterPath bottle;
    bottle.addRoundedRect(QRectF(140, 204, 12, 20), 2, 2);
    bottle.addRect(QRectF(143.5, 197, 5, 8));
    // The one vessel drawn as not glowing, so it gets the dimmer highlight; its liquid is the
    // lowest 12 of its 20 units.
    glassVessel(p, bottle.simplified(), poly({{140, 212}, {152, 212}, {152, 224}, {140, 224}}), QColor(70, 90, 160),
                false);
}

// Repaints the picture in short strokes of its own colours, laid along the
// edges, so that it reads as brushwork.
void brushwork(QImage &img, int strokes, qreal length, qreal width, quint32 seed)
{
    // Strokes take colours from this unchanged copy, so earlier strokes never feed later ones.
    const QImage src = img.copy();
    // Directions are read from a half-size blurred copy, so single-pixel detail does not turn the
    // strokes.
    QImage lum = src.scaled(src.width() / 2, src.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    blur(lum, 2, 2);
    // Grey level 0..1, with coordinates clamped to the border so the differences below never leave
    // the image.
    auto L = [&](int x, int y) {
        x = std::clamp(x, 0, lum.width() - 1);
        y = std::clamp(y, 0, lum.height() - 1);
        return qGray(lum.pixel(x, y)) / 255.0;
    };
    QRandomGenerator rng(seed);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < strokes; ++i) {
        const int x = rng.bounded(src.width()), y = rng.bounded(src.height());
        const int lx = x / 2, ly = y / 2;
        // Central differences give the brightness gradient; adding 90° to its angle lays the
        // stroke along an edge rather than across it.
        const qreal gx = L(lx + 1, ly) - L(lx - 1, ly), gy = L(lx, ly + 1) - L(lx, ly - 1);
        qreal angle = std::atan2(gy, gx) + M_PI / 2;  // along the edge
        // On flat areas the gradient carries no direction, so the stroke leans about 45°, give or
        // take 0.4 radians.
        if (std::hypot(gx, gy) < 0.01)
            angle = M_PI / 4 + (rng.generateDouble() - 0.5) * 0.8;
        // Length varies from 0.6 to 1.4 times length and width from 0.7 to 1.3 times width; the
        // fixed seed repeats the same strokes on every run.
        const qreal len = length * (0.6 + rng.generateDouble() * 0.8);
        const QPointF d(std::cos(angle) * len / 2, std::sin(angle) * len / 2);
        QColor c = QColor::fromRgb(src.pixel(x, y));
        // Alpha 150 lets the underlying paint show through each stroke.
        c.setAlpha(150);
        p.setPen(QPen(c, width * (0.7 + rng.generateDouble() * 0.6), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y) - d, QPointF(x, y) + d);
    }
}

// The weave of the canvas showing through the paint.
void canvasWeave(QImage &img)
{
    for (int y = 0; y < img.height(); ++y) {
        // Direct 32-bit scanline access; drawLaboratory converts the image to a 32-bit format
        // before calling this.
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // t is −2 on most pixels, lightening them, 1 on every fourth column or row and 4 where
            // both meet; x 8, y 5 gives 3 + 3 − 2 = 4.
            const int t = ((x % 4 == 0) ? 3 : 0) + ((y % 4 == 1) ? 3 : 0) - 2;
            const QRgb c = line[x];
            // qRgb writes the pixel fully opaque.
            line[x] = qRgb(std::clamp(qRed(c) - t, 0, 255), std::clamp(qGreen(c) - t, 0, 255),
                           std::clamp(qBlue(c) - t, 0, 255));
        }
    }
}

}  // namespace

QImage drawLaboratory()
{
    // Painting and brushing at twice the size and scaling down smooths the edges of shapes and
    // strokes.
    const int W = 294, H = 317, S = 2;
    // The image starts uninitialised; paintLaboratory's first fillRect covers the whole scaled
    // area, so every pixel gets set.
    QImage big(W * S, H * S, QImage::Format_ARGB32_Premultiplied);
    {
        // The painter lives in its own block so it ends before brushwork opens another painter on
        // the same image.
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(S, S);
        paintLaboratory(p);
    }
    // Stroke length and width are in large-image pixels, hence the factor S.
    brushwork(big, 24000, 5.5 * S, 1.9 * S, 6);
    // The conversion gives canvasWeave the 32-bit pixels its scanline access reads.
    QImage img = big.scaled(W, H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    canvasWeave(img);
    addNoise(img, 4, 66, false);
    vignette(img, 0.65);
    // Old varnish and a gilt frame.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A translucent yellow-brown wash over everything for the old varnish.
    p.fillRect(img.rect(), QColor(120, 90, 20, 28));
    const qreal f = 7;
    QPainterPath frame;
    frame.addRect(QRectF(0, 0, W, H));
    // Under the path's default odd-even fill the inner rectangle is cut out of the outer one,
    // leaving a gilt band 7 wide.
    frame.addRect(QRectF(f, f, W - 2 * f, H - 2 * f));
    QLinearGradient gold(0, 0, W, H);
    gold.setColorAt(0, QColor(236, 200, 110));
    gold.setColorAt(0.5, QColor(168, 120, 44));
    gold.setColorAt(1, QColor(98, 64, 22));
    p.fillPath(frame, gold);
    p.setPen(QPen(QColor(70, 44, 14), 1));
    p.setBrush(Qt::NoBrush);
    // Half-unit offsets put the 1-px lines on pixel centres: a dark line at the frame's inner
    // edge, and after it a light one 2.5 inside the outer edge.
    p.drawRect(QRectF(f - 0.5, f - 0.5, W - 2 * f + 1, H - 2 * f + 1));
    p.setPen(QPen(QColor(255, 236, 170, 150), 1));
    p.drawRect(QRectF(2.5, 2.5, W - 5, H - 5));
    return img;
}

}  // namespace pg
