// The circuit for task 33 (saved as GIF87a) and the sponsor's emblem.

#include "canvas.h"
#include "pictures.h"

#include <cmath>

namespace pg {

namespace {

const QColor kWire(25, 40, 80);
const QColor kLever(200, 40, 40);
const QColor kLamp(255, 210, 40);
const QColor kGreen(30, 120, 60);

// A switch between x1 and x2 on a horizontal wire at y: two terminals and an
// open lever, with its letter above.
void switchSymbol(QPainter &p, qreal x1, qreal x2, qreal y, const QString &letter)
{
    // The lever pivots at x1 and rises at 30 degrees (y grows downwards), 1.02 times the gap long,
    // so it ends above x2: an open switch.
    p.setPen(QPen(kLever, 2.6, Qt::SolidLine, Qt::RoundCap));
    const qreal len = (x2 - x1) * 1.02;
    const qreal a = qDegreesToRadians(-30.0);
    p.drawLine(QPointF(x1, y), QPointF(x1 + len * std::cos(a), y + len * std::sin(a)));
    p.setPen(QPen(kWire, 1.6));
    // Terminals are drawn after the lever with a white fill, so they cover the lever's pivot end.
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(x1, y), 3.2, 3.2);
    p.drawEllipse(QPointF(x2, y), 3.2, 3.2);
    p.setFont(sansFont(16, true));
    p.setPen(kLever);
    // The letter's box is 33 px above the wire and 6 px wider than the gap on each side.
    p.drawText(QRectF(x1 - 6, y - 33, x2 - x1 + 12, 20), Qt::AlignCenter, letter);
}

}  // namespace

// Drawn at the size of its box in the lesson, so that the whole circuit is seen
// there and in the full-size view; no title, the task names what it shows.
QImage drawCircuit()
{
    const int W = 289, H = 145;
    QImage img = blankImage(W, H);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    const qreal left = 70, right = 228, top = 38, lower = 84, bottom = 118, nodeL = 98, nodeR = 200;
    const qreal batteryY = 78, lampY = 78, lampR = 13;
    // Wires.
    p.setPen(QPen(kWire, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Each moveTo starts a new subpath, leaving gaps: 112-130 and 160-178 on the top wire for A
    // and B, 136-154 on the lower branch for C, lampR above and below the lamp centre, and 6 px
    // above and below the battery centre for its plates.
    QPainterPath wire;
    wire.moveTo(left, batteryY - 6);
    wire.lineTo(left, top);
    wire.lineTo(112, top);
    wire.moveTo(130, top);
    wire.lineTo(160, top);
    wire.moveTo(178, top);
    wire.lineTo(right, top);
    wire.lineTo(right, lampY - lampR);
    wire.moveTo(right, lampY + lampR);
    wire.lineTo(right, bottom);
    wire.lineTo(left, bottom);
    wire.lineTo(left, batteryY + 6);
    // The lower branch leaves the top wire at nodeL, before A, and rejoins it at nodeR, after B,
    // so C bridges A and B together.
    wire.moveTo(nodeL, top);
    wire.lineTo(nodeL, lower);
    wire.lineTo(136, lower);
    wire.moveTo(154, lower);
    wire.lineTo(nodeR, lower);
    wire.lineTo(nodeR, top);
    // No brush, so the open subpaths of the wire are only stroked and never filled.
    p.setBrush(Qt::NoBrush);
    p.drawPath(wire);
    // The joints of the two branches.
    p.setPen(Qt::NoPen);
    p.setBrush(kWire);
    p.drawEllipse(QPointF(nodeL, top), 3.2, 3.2);
    p.drawEllipse(QPointF(nodeR, top), 3.2, 3.2);

    // Switches A and B in series, C in parallel with them.
    switchSymbol(p, 112, 130, top, QStringLiteral("A"));
    switchSymbol(p, 160, 178, top, QStringLiteral("B"));
    switchSymbol(p, 136, 154, lower, QStringLiteral("C"));

    // The battery: long plate +, short plate −.
    p.setPen(QPen(kWire, 2.4, Qt::SolidLine, Qt::FlatCap));
    // The long thin plate at batteryY - 6 is the + side, the short thick one at batteryY + 6 the
    // minus side; they meet the wire ends left by the gaps.
    p.drawLine(QPointF(left - 13, batteryY - 6), QPointF(left + 13, batteryY - 6));
    p.setPen(QPen(kWire, 4.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(left - 7, batteryY + 6), QPointF(left + 7, batteryY + 6));
    p.setFont(sansFont(13, true));
    p.setPen(kWire);
    p.drawText(QRectF(left + 13, batteryY - 22, 12, 14), Qt::AlignCenter, QStringLiteral("+"));
    // U+2212 is the typographic minus sign, not a hyphen.
    p.drawText(QRectF(left + 9, batteryY + 6, 12, 14), Qt::AlignCenter, QString(QChar(0x2212)));
    p.setFont(sansFont(12));
    p.drawText(QRectF(0, batteryY - 8, left - 15, 16), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Батерия"));

    // The lamp: a circle with a cross (drawn unlit, since every switch is open).
    p.setPen(QPen(kWire, 2));
    p.setBrush(mix(Qt::white, kLamp, 0.3));
    p.drawEllipse(QPointF(right, lampY), lampR, lampR);
    // d = r/sqrt(2) puts the cross's ends on the circle at 45 degrees.
    const qreal d = lampR * M_SQRT1_2;
    p.drawLine(QPointF(right - d, lampY - d), QPointF(right + d, lampY + d));
    p.drawLine(QPointF(right - d, lampY + d), QPointF(right + d, lampY - d));
    p.setFont(sansFont(12));
    p.setPen(kWire);
    p.drawText(QRectF(right + lampR + 4, lampY - 8, W - right - lampR - 4, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Лампа"));

    // What the states mean.
    p.setFont(sansFont(11));
    p.drawText(QRectF(0, 124, W, 18), Qt::AlignCenter, QStringLiteral("затворен ключ = 1, светеща лампа = 1"));
    return img;
}

QVector<QRgb> circuitPalette()
{
    // A 6 x 6 x 6 colour cube, and for each ink of the drawing ten steps from
    // white to the ink itself, so that smoothed edges keep their shades.
    QVector<QRgb> palette;
    // Channel steps of 51 give 0, 51, ..., 255, six levels per channel, 216 colours.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette.append(qRgb(r * 51, g * 51, b * 51));
    // Four inks of ten shades add 40 entries, bringing the palette to exactly 256, the most a GIF
    // colour table holds.
    for (const QColor &ink : {kWire, kLever, kLamp, kGreen}) {
        for (int k = 1; k <= 10; ++k)
            palette.append(mix(Qt::white, ink, k / 10.0).rgb());
    }
    return palette;
}

QImage drawSponsor()
{
    const int W = 181, H = 194;
    // Drawn at three times the size and scaled down; the lambda runs at once inside
    // `supersampled`, so capturing W and H by reference is enough.
    return supersampled(W, H, 3, Qt::white, [&](QPainter &p) {
        const QColor blue(36, 72, 136);
        // A light card.
        QPainterPath card;
        // The card is inset 3 px so its 1.6 px outline is not cut off at the image edge.
        card.addRoundedRect(QRectF(3, 3, W - 6, H - 6), 12, 12);
        QLinearGradient bg(0, 0, 0, H);
        bg.setColorAt(0, QColor(240, 246, 253));
        bg.setColorAt(1, QColor(210, 226, 246));
        p.fillPath(card, bg);
        p.setPen(QPen(QColor(120, 150, 200), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(card);

        // The bulb above the book, with its rays.
        const QPointF c(W / 2.0, 56);
        QRadialGradient halo(c, 52);
        halo.setColorAt(0, QColor(255, 236, 140, 200));
        halo.setColorAt(1, QColor(255, 236, 140, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(c, 52, 52);
        p.setPen(QPen(QColor(240, 160, 30), 2.4, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 9; ++k) {
            // Nine rays from -180 to 0 degrees in 22.5 degree steps cover only the upper half;
            // each runs from radius 31 to 41, clear of the glass at 23.
            const qreal a = qDegreesToRadians(-180.0 + k * 22.5);
            const QPointF u(std::cos(a), std::sin(a));
            p.drawLine(c + u * 31, c + u * 41);
        }
        QPainterPath glass;
        glass.addEllipse(c, 23, 23);
        glass.addRect(QRectF(c.x() - 10, c.y() + 12, 20, 16));
        // The ball and the neck are merged into one outline so the stroke does not show the line
        // where they overlap.
        glass = glass.simplified();
        QRadialGradient gg(c + QPointF(-7, -8), 34);
        gg.setColorAt(0, QColor(255, 253, 225));
        gg.setColorAt(0.6, QColor(255, 222, 90));
        gg.setColorAt(1, QColor(240, 170, 30));
        p.fillPath(glass, gg);
        p.setPen(QPen(QColor(200, 130, 20), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(glass);
        // The glowing filament and the screw base.
        QPainterPath fil(c + QPointF(-6, 18));
        fil.lineTo(c + QPointF(-6, 4));
        fil.cubicTo(c + QPointF(-3, -4), c + QPointF(3, 4), c + QPointF(6, -4));
        fil.lineTo(c + QPointF(6, 18));
        p.setPen(QPen(QColor(220, 100, 20), 1.4));
        p.drawPath(fil);
        // Three metal bands 4.5 px apart under the neck (at +28, +32.5 and +37), then a dark cap
        // at +41.
        for (int i = 0; i < 3; ++i) {
            QLinearGradient metal(c.x() - 10, 0, c.x() + 10, 0);
            metal.setColorAt(0, QColor(200, 204, 212));
            metal.setColorAt(1, QColor(110, 116, 128));
            p.setPen(Qt::NoPen);
            p.setBrush(metal);
            p.drawRoundedRect(QRectF(c.x() - 10, c.y() + 28 + i * 4.5, 20, 4), 1.5, 1.5);
        }
        p.setBrush(QColor(70, 74, 84));
        p.drawRoundedRect(QRectF(c.x() - 5, c.y() + 41, 10, 4), 2, 2);

        // The open book.
        const qreal mid = W / 2.0, topY = 108, depth = 30;
        // Each half of the book is drawn for side -1 and 1, mirrored about `mid`; the cover goes
        // first so the page covers its upper part.
        for (int side : {-1, 1}) {
            QPainterPath cover;
            cover.moveTo(mid, topY + depth + 4);
            cover.cubicTo(mid + side * 25, topY + depth - 4, mid + side * 52, topY + depth, mid + side * 66,
                          topY + depth + 4);
            cover.lineTo(mid + side * 66, topY + depth + 9);
            cover.cubicTo(mid + side * 52, topY + depth + 5, mid + side * 25, topY + depth + 1, mid, topY + depth + 9);
            cover.closeSubpath();
            p.fillPath(cover, blue);
            QPainterPath page;
            page.moveTo(mid, topY + 6);
            page.cubicTo(mid + side * 22, topY - 6, mid + side * 46, topY - 2, mid + side * 62, topY + 2);
            page.lineTo(mid + side * 62, topY + depth + 2);
            page.cubicTo(mid + side * 46, topY + depth - 2, mid + side * 22, topY + depth - 6, mid, topY + depth + 4);
            page.closeSubpath();
            // The page is darker at the spine, brightest a quarter of the way out, then greys
            // slightly towards the outer edge.
            QLinearGradient pg(mid, 0, mid + side * 62, 0);
            pg.setColorAt(0, QColor(214, 214, 208));
            pg.setColorAt(0.25, QColor(255, 255, 252));
            pg.setColorAt(1, QColor(240, 238, 230));
            p.fillPath(page, pg);
            p.setPen(QPen(QColor(150, 156, 170), 0.9));
            p.setBrush(Qt::NoBrush);
            p.drawPath(page);
            p.setPen(QPen(QColor(150, 160, 185), 1.1, Qt::SolidLine, Qt::RoundCap));
            for (int i = 0; i < 5; ++i) {
                const qreal y = topY + 6 + i * 4.6;
                QPainterPath text;
                text.moveTo(mid + side * 9, y + 1);
                // The fifth text line ends at 40 instead of 54, like the short last line of a
                // paragraph.
                text.quadTo(mid + side * 30, y - 5, mid + side * (i == 4 ? 40 : 54), y - 2);
                p.drawPath(text);
            }
        }
        p.setPen(QPen(QColor(150, 156, 170), 1.0));
        // The spine line is drawn after both halves so neither page hides it.
        p.drawLine(QPointF(mid, topY + 6), QPointF(mid, topY + depth + 4));

        // The caption.
        QFont f = sansFont(15, true);
        p.setFont(f);
        p.setPen(blue);
        // The newline splits the caption over two centred lines inside the 38 px high box.
        p.drawText(QRectF(6, 150, W - 12, 38), Qt::AlignCenter, QStringLiteral("Място за рекламата\nна спонсора"));
    });
}

}  // namespace pg
