// The usual symbols of the logic gates, each in the rectangular form of
// IEC 60617 and in the distinctive shapes known as the ANSI symbols.

#include "canvas.h"
#include "pictures.h"

#include <QPainterPath>
#include <cmath>
#include <utility>

namespace pg {

namespace {

const QColor kRule(170, 180, 200);
const QColor kBody(236, 242, 252);
const QColor kQuiet(96, 104, 120);

enum class Gate { And, Or, Not, Nand, Nor, Xor };

constexpr qreal kBubble = 3.6;  // radius of the negation circle
constexpr qreal kLead = 14;     // length of the input and output wires
constexpr qreal kPen = 1.8;

bool negated(Gate g) { return g == Gate::Not || g == Gate::Nand || g == Gate::Nor; }

// Input wires into the body's left edge at x, two of them (or one for НЕ),
// and the output wire from `out`, after the negation circle where there is one.
void wires(QPainter &p, Gate g, qreal x, qreal cy, qreal spread, QPointF out)
{
    p.setPen(QPen(kChartInk, kPen, Qt::SolidLine, Qt::FlatCap));
    if (g == Gate::Not) {
        p.drawLine(QPointF(x - kLead, cy), QPointF(x, cy));
    } else {
        p.drawLine(QPointF(x - kLead, cy - spread), QPointF(x, cy - spread));
        p.drawLine(QPointF(x - kLead, cy + spread), QPointF(x, cy + spread));
    }
    qreal from = out.x();
    if (negated(g)) {
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(out.x() + kBubble, out.y()), kBubble, kBubble);
        from += 2 * kBubble;
    }
    p.drawLine(QPointF(from, out.y()), QPointF(from + kLead, out.y()));
}

// IEC 60617: a rectangle with the function's mark inside.
void iecGate(QPainter &p, Gate g, QPointF centre)
{
    const qreal w = 30, h = 38;
    const QRectF body(centre.x() - w / 2, centre.y() - h / 2, w, h);
    wires(p, g, body.left(), centre.y(), 10, QPointF(body.right(), centre.y()));
    p.setPen(QPen(kChartInk, kPen));
    p.setBrush(kBody);
    p.drawRect(body);
    const QString mark = g == Gate::And || g == Gate::Nand ? QStringLiteral("&")
                         : g == Gate::Not                  ? QStringLiteral("1")
                         : g == Gate::Xor                  ? QStringLiteral("=1")
                                                           : QString(QChar(0x2265)) + QLatin1Char('1');
    p.setFont(sansFont(14, true));
    p.setPen(kChartInk);
    p.drawText(body.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, mark);
}

// The curved back of the ИЛИ shape, from top to bottom at x.
QPainterPath orBack(qreal x, qreal top, qreal bottom, qreal depth)
{
    QPainterPath back;
    back.moveTo(x, top);
    back.quadTo(x + depth, (top + bottom) / 2, x, bottom);
    return back;
}

// ANSI: the distinctive shape of each function.
void ansiGate(QPainter &p, Gate g, QPointF centre)
{
    const qreal w = 34, h = 34;
    const qreal left = centre.x() - w / 2, right = centre.x() + w / 2;
    const qreal top = centre.y() - h / 2, bottom = centre.y() + h / 2;
    QPainterPath body;
    qreal inputX = left;
    QPointF out(right, centre.y());
    switch (g) {
    case Gate::And:
    case Gate::Nand:
        // A D: straight back, a half circle in front.
        body.moveTo(left, top);
        body.lineTo(right - h / 2, top);
        body.arcTo(QRectF(right - h, top, h, h), 90, -180);
        body.lineTo(left, bottom);
        body.closeSubpath();
        break;
    case Gate::Not:
        // A triangle pointing to the output.
        body.moveTo(left + 4, top + 3);
        body.lineTo(right - 2, centre.y());
        body.lineTo(left + 4, bottom - 3);
        body.closeSubpath();
        inputX = left + 4;
        out = QPointF(right - 2, centre.y());
        break;
    case Gate::Or:
    case Gate::Nor:
    case Gate::Xor:
        // A shield: hollow back, two curves meeting in a point.
        body.moveTo(left, top);
        body.quadTo(centre.x() + 2, top, right, centre.y());
        body.quadTo(centre.x() + 2, bottom, left, bottom);
        body.quadTo(left + 9, centre.y(), left, top);
        body.closeSubpath();
        inputX = left + 5;
        break;
    }
    wires(p, g, inputX, centre.y(), 10, out);
    p.setPen(QPen(kChartInk, kPen, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(kBody);
    p.drawPath(body);
    if (g == Gate::Xor) {
        // The extra curve before the inputs.
        p.setBrush(Qt::NoBrush);
        p.drawPath(orBack(left - 6, top, bottom, 9));
    }
}

}  // namespace

// The preview boxes show a picture's top-left corner unscaled, so the symbols come
// first and the names and the title last; every label is at least 14 px for a projector.
QImage drawGates()
{
    const int W = 420, H = 330;
    QImage img = blankImage(W, H);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const qreal ansiX = 46, iecX = 132, nameLeft = 192, headerTop = 4, rowTop = 30, rowH = 45;
    p.setFont(sansFont(14, true));
    p.setPen(kChartHeader);
    p.drawText(QRectF(ansiX - 44, headerTop, 88, 22), Qt::AlignCenter, QStringLiteral("ANSI"));
    p.drawText(QRectF(iecX - 44, headerTop, 88, 22), Qt::AlignCenter, QStringLiteral("IEC 60617"));
    p.drawText(QRectF(nameLeft, headerTop, 200, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Елемент"));

    struct Row {
        Gate gate;
        const char *name;
        const char *english;
    };
    const Row rows[] = {
        {Gate::And, "И", "AND"},      {Gate::Or, "ИЛИ", "OR"},      {Gate::Not, "НЕ", "NOT"},
        {Gate::Nand, "И-НЕ", "NAND"}, {Gate::Nor, "ИЛИ-НЕ", "NOR"}, {Gate::Xor, "изключващо ИЛИ", "XOR"},
    };
    for (int i = 0; i < 6; ++i) {
        const qreal top = rowTop + i * rowH;
        const qreal cy = top + rowH / 2;
        if (i % 2 == 0)
            p.fillRect(QRectF(0, top, W, rowH), QColor(246, 248, 252));
        ansiGate(p, rows[i].gate, QPointF(ansiX, cy));
        iecGate(p, rows[i].gate, QPointF(iecX, cy));
        p.setPen(kChartInk);
        p.setFont(sansFont(15, true));
        p.drawText(QRectF(nameLeft, top + 2, 220, 22), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(rows[i].name));
        p.setFont(sansFont(14));
        p.setPen(kQuiet);
        p.drawText(QRectF(nameLeft, top + 22, 220, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(rows[i].english));
    }

    centredText(p, QRectF(0, rowTop + 6 * rowH + 2, W, H - rowTop - 6 * rowH - 2),
                QStringLiteral("Условни знаци на логическите елементи"), serifFont(17, true), kChartHeader.darker(130));

    // Rules between the header and the rows, and between the columns.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kRule, 1));
    p.drawLine(0, int(rowTop) - 1, W, int(rowTop) - 1);
    p.drawLine(0, int(rowTop + 6 * rowH), W, int(rowTop + 6 * rowH));
    p.drawLine(90, int(headerTop), 90, int(rowTop + 6 * rowH));
    p.drawLine(182, int(headerTop), 182, int(rowTop + 6 * rowH));
    return img;
}

// Three И-НЕ gates in the ANSI shapes of picture 14: x goes to both inputs of the upper
// gate, y to both inputs of the lower one, and their outputs to the gate that gives f.
// Drawn at 214 × 157 and scaled to the picture, so the labels come out at 15 px and more.
QImage drawNandCircuit()
{
    const int W = 300, H = 220;
    QImage img = blankImage(W, H);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(W / 214.0, H / 157.0);

    const QPointF upper(80, 38), lower(80, 112), last(156, 75);
    const qreal spread = 10, halfBody = 17, outputEnd = halfBody + 2 * kBubble + kLead;
    ansiGate(p, Gate::Nand, upper);
    ansiGate(p, Gate::Nand, lower);
    ansiGate(p, Gate::Nand, last);

    p.setPen(QPen(kChartInk, kPen, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(kChartInk);
    const qreal gateInputs = upper.x() - halfBody - kLead;  // where a gate's input wires begin
    for (const QPointF &gate : {upper, lower}) {
        // One input forks to both inputs of its gate.
        const qreal fork = 40;
        p.drawLine(QPointF(22, gate.y()), QPointF(fork, gate.y()));
        p.drawLine(QPointF(fork, gate.y() - spread), QPointF(fork, gate.y() + spread));
        p.drawLine(QPointF(fork, gate.y() - spread), QPointF(gateInputs, gate.y() - spread));
        p.drawLine(QPointF(fork, gate.y() + spread), QPointF(gateInputs, gate.y() + spread));
        p.drawEllipse(QPointF(fork, gate.y()), 2.2, 2.2);
    }
    // The two outputs turn towards the last gate's inputs.
    const qreal bend = 121, lastInputs = last.x() - halfBody - kLead;
    const qreal from = upper.x() + outputEnd;
    p.setBrush(Qt::NoBrush);
    for (const auto &[y, input] : {std::pair{upper.y(), last.y() - spread}, std::pair{lower.y(), last.y() + spread}}) {
        QPainterPath wire;
        wire.moveTo(from, y);
        wire.lineTo(bend, y);
        wire.lineTo(bend, input);
        wire.lineTo(lastInputs, input);
        p.drawPath(wire);
    }

    const QFont label = serifFont(13, false, true);
    p.setPen(kChartInk);
    p.setFont(label);
    p.drawText(QRectF(4, upper.y() - 10, 16, 20), Qt::AlignCenter, QStringLiteral("x"));
    p.drawText(QRectF(4, lower.y() - 10, 16, 20), Qt::AlignCenter, QStringLiteral("y"));
    p.drawText(QRectF(last.x() + outputEnd + 1, last.y() - 10, 16, 20), Qt::AlignCenter, QStringLiteral("f"));
    centredText(p, QRectF(0, 137, 214, 18), QStringLiteral("Схема от елементи И-НЕ"), sansFont(11, true),
                kChartHeader.darker(130));
    return img;
}

}  // namespace pg
