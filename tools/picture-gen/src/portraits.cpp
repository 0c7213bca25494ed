// Drawn likenesses: a sculpted bust, an engraving and a photograph, all
// painted from the figure model of figure.h.

#include "canvas.h"
#include "figure.h"
#include "pictures.h"

#include <algorithm>
#include <cmath>

namespace pg {

namespace {

// Carved letters: a shadow at the upper edge of the cut, light at the lower.
void carvedText(QPainter &p, const QRectF &r, const QString &text, const QFont &font, const QColor &stone)
{
    // A light copy of the text is drawn offset by (0.6, 1.0), then a dark copy at the true
    // position on top. The light copy shows only along the lower right edges, which reads as a
    // cut.
    p.save();
    p.setFont(font);
    p.setPen(mix(stone, Qt::white, 0.55));
    p.drawText(r.translated(0.6, 1.0), Qt::AlignCenter, text);
    p.setPen(mix(stone, Qt::black, 0.62));
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

// Takes the font by value, so the caller's font is unchanged. `AbsoluteSpacing` adds a fixed
// number of pixels between letters.
QFont spaced(QFont f, qreal spacing)
{
    f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return f;
}

}  // namespace

QImage drawBust(int width, int height, const Likeness &who)
{
    constexpr int S = 3;
    // For the 225×306 bust: plinthH = round(45.9) = 46, plinthTop = 260, unit ≈ 33.3, and the head
    // centre is at y ≈ 260 - 165.8 = 94.2.
    const qreal plinthH = std::round(height * 0.15);
    const qreal plinthTop = height - plinthH;
    const qreal unit = width * 0.148;
    const QPointF head(width / 2.0, plinthTop - 4.98 * unit);
    // `t` maps figure units (origin at the head centre, 1 unit = `unit` px) to image pixels. The
    // bust layer later multiplies it by the 3× scale.
    const QTransform t = QTransform::fromTranslate(head.x(), head.y()).scale(unit, unit);

    // A niche in a museum wall, lit from above.
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient wall(0, 0, 0, height);
        wall.setColorAt(0, QColor(74, 88, 98));
        wall.setColorAt(1, QColor(30, 37, 44));
        p.fillRect(img.rect(), wall);
        QRadialGradient halo(head + QPointF(-unit * 0.4, -unit * 0.6), unit * 3.6);
        halo.setColorAt(0, QColor(150, 162, 168, 200));
        halo.setColorAt(1, QColor(150, 162, 168, 0));
        p.fillRect(img.rect(), halo);
        // The arched niche.
        QPainterPath niche;
        // The arch is a circle of diameter 0.76·width starting at 4% of the height. The path goes
        // up the left side, sweeps clockwise over the top half, and ends at the plinth on the
        // right; the bottom stays open. The second draw, shifted by (1.5, 1), adds a faint light
        // edge.
        const qreal nw = width * 0.76;
        const QRectF arch(width / 2.0 - nw / 2, height * 0.04, nw, nw);
        niche.moveTo(arch.left(), plinthTop);
        niche.lineTo(arch.left(), arch.center().y());
        niche.arcTo(arch, 180, -180);
        niche.lineTo(arch.right(), plinthTop);
        p.setPen(QPen(QColor(20, 26, 32, 150), 2.0));
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawPath(niche);
        p.setPen(QPen(QColor(160, 172, 180, 70), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(niche.translated(1.5, 1.0));
    }

    // The bust on a transparent layer, so that it can cast a shadow.
    QImage layer(width * S, height * S, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        paintFigure(p, t * QTransform::fromScale(S, S), who, Mode::Stone, true);
    }
    layer = layer.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // `SourceIn` keeps the layer's alpha but replaces its colour, giving a dark silhouette of the
    // bust. After blurring, it is drawn offset down-right by (0.22, 0.12) units, before the bust,
    // so the bust sits on its shadow.
    QImage shadow(layer.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        QPainter p(&shadow);
        p.drawImage(0, 0, layer);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(shadow.rect(), QColor(8, 10, 14, 170));
    }
    blur(shadow, 3);
    {
        QPainter p(&img);
        p.drawImage(QPointF(unit * 0.22, unit * 0.12), shadow);
        p.drawImage(0, 0, layer);

        // The plinth, its top face lighter, with the name carved in front.
        p.setRenderHint(QPainter::Antialiasing);
        const QColor stone(196, 190, 178);
        // The front face starts 5 px below `plinthTop`. The top face is a trapezoid running from
        // 10–90% of the width at `plinthTop` to the front's 8–92%, which suggests depth.
        const QRectF front(width * 0.08, plinthTop + 5, width * 0.84, plinthH - 5);
        QPolygonF top({QPointF(width * 0.1, plinthTop), QPointF(width * 0.9, plinthTop),
                       QPointF(front.right(), front.top()), QPointF(front.left(), front.top())});
        p.setPen(Qt::NoPen);
        p.setBrush(mix(stone, Qt::white, 0.35));
        p.drawPolygon(top);
        QLinearGradient face(front.topLeft(), front.topRight());
        face.setColorAt(0, mix(stone, Qt::white, 0.15));
        face.setColorAt(1, mix(stone, Qt::black, 0.25));
        p.setBrush(face);
        p.drawRect(front);
        p.setPen(QPen(mix(stone, Qt::black, 0.4), 1));
        p.drawLine(front.topLeft(), front.topRight());
        const QString text = who.name.toUpper();
        // The letter spacing is set before fitting, so the size chosen for the upper-case name
        // allows for the wider text.
        QFont f = spaced(serifFont(14, true), 1.2);
        f.setPixelSize(int(fittingSize(f, text, front.width() - 14, 15)));
        carvedText(p, front, text, f, stone);
    }
    // Noise is added last, so it also covers the plinth and the letters.
    addNoise(img, 3, who.seed, true);
    return img;
}

namespace {

// Distance from the nearest line of a line screen, 0 on the line, 1 midway.
inline qreal screen(qreal d, qreal period)
{
    // `f` is the fractional part of d/period, and the result is |f - 0.5|·2. For example, d =
    // 0.5·period gives 0, d = 0.25·period gives 0.5, and whole periods give 1. A pixel is inked
    // where this value is below `cover`, so a cover of 0.5 inks half of each period.
    const qreal f = d / period - std::floor(d / period);
    return std::abs(f - 0.5) * 2.0;
}

}  // namespace

QImage drawEngraving(int width, int height, const Likeness &who)
{
    constexpr int S = 3;
    const QColor paper(242, 233, 210);
    const QColor ink(60, 40, 26);
    // For the 90×109 plate: captionH = max(15, 14) = 15 and margin = round(4.5) = 5. The oval is
    // then 80×86.5, unit = 13.2, and the period is 2.1·3 = 6.3 px at 3×.
    const qreal captionH = std::max(15.0, std::round(height * 0.13));
    const qreal margin = std::max(3.0, std::round(width * 0.05));
    const QRectF oval(margin, margin, width - 2 * margin, height - captionH - 1.5 * margin);
    const qreal unit = oval.width() * 0.165;
    const QPointF head(width / 2.0, oval.top() + oval.height() * 0.37);
    const QTransform t = QTransform::fromTranslate(head.x(), head.y()).scale(unit, unit);
    const QTransform big = t * QTransform::fromScale(S, S);
    // `toUnit` takes a 3× plate pixel back to figure units, so the line patterns can follow the
    // face rather than the image grid.
    const QTransform toUnit = big.inverted();
    // Line spacing in final pixels; coarser lines would hide a small face.
    const qreal period = (width < 120 ? 2.1 : 2.6) * S;
    const qreal unitPx = unit * S;

    QImage tone(width * S, height * S, QImage::Format_RGB32);
    {
        QPainter p(&tone);
        p.setRenderHint(QPainter::Antialiasing);
        // Background: light behind the lit side of the head, darker behind the other.
        QLinearGradient g(oval.left() * S, 0, oval.right() * S, 0);
        g.setColorAt(0, QColor(215, 215, 215));
        g.setColorAt(1, QColor(150, 150, 150));
        p.fillRect(tone.rect(), g);
        paintFigure(p, big, who, Mode::Tone, false);
    }
    QImage regions(width * S, height * S, QImage::Format_RGB32);
    // The regions image starts black, so pixels with no figure give region 0. The region index is
    // read back from the red channel divided by `kRegionStep`.
    regions.fill(QColor(0, 0, 0));
    {
        QPainter p(&regions);
        paintFigure(p, big, who, Mode::Regions, false);
    }

    QImage plate(width * S, height * S, QImage::Format_RGB32);
    const QPointF oc = oval.center() * S;
    const qreal orx = oval.width() * S / 2, ory = oval.height() * S / 2;
    for (int y = 0; y < plate.height(); ++y) {
        const QRgb *tl = reinterpret_cast<const QRgb *>(tone.constScanLine(y));
        const QRgb *rl = reinterpret_cast<const QRgb *>(regions.constScanLine(y));
        QRgb *out = reinterpret_cast<QRgb *>(plate.scanLine(y));
        for (int x = 0; x < plate.width(); ++x) {
            const qreal ex = (x - oc.x()) / orx, ey = (y - oc.y()) / ory;
            // Pixels outside the oval stay plain paper.
            if (ex * ex + ey * ey > 1.0) {
                out[x] = paper.rgb();
                continue;
            }
            const qreal v = qGray(tl[x]) / 255.0;
            const int region = qRed(rl[x]) / kRegionStep;
            const QPointF u = toUnit.map(QPointF(x, y));
            // By default `d1` = y gives horizontal lines. `d2` = -1 means no second set of lines.
            qreal d1 = y, d2 = -1;
            qreal cover = (1.0 - v) * 0.95;
            switch (region) {
            case RSkin:
                // Lines curving round the face like contour lines.
                d1 = unitPx * (u.y() * 0.92 + 0.22 * u.x() * u.x()) * 1.15;
                cover = (1.0 - std::min(1.0, v * 1.06)) * 0.85;
                break;
            case RHair:
                // Lines fan out by angle around the point (0, -0.2) above the head centre, crossed
                // by gently curved lines.
                d1 = unitPx * 1.3 * std::atan2(u.x(), -(u.y() + 0.2));
                d2 = unitPx * (u.y() + 0.1 * u.x() * u.x());
                break;
            case RBeard:
                d1 = unitPx * (u.x() + 0.06 * std::sin(u.y() * 10.0));
                d2 = unitPx * u.y();
                break;
            case RCoat:
            case RDark:
                // A fixed diagonal cross-hatch in pixel coordinates that ignores the figure's
                // shape.
                d1 = (x + y) * M_SQRT1_2;
                d2 = (x - y) * M_SQRT1_2;
                break;
            case RShirt:
                d1 = unitPx * (u.y() + 0.1 * u.x() * u.x());
                cover = (1.0 - v) * 0.9 - 0.05;
                break;
            default:  // background: d1 stays y
                cover = (1.0 - v) * 0.9;
                break;
            }
            // Tones with cover at or below 0.06 are never inked, so highlights stay paper. Cross
            // lines appear only below `crossFrom` (0.3 for hair, 0.5 elsewhere) and only where
            // `d2` ≥ -0.5, which rules out the -1 default. Their threshold is (crossFrom - v)·1.6;
            // for example, v = 0.2 outside the hair gives 0.48.
            bool inked = cover > 0.06 && screen(d1, period) < cover;
            const qreal crossFrom = region == RHair ? 0.3 : 0.5;
            if (!inked && d2 >= -0.5 && v < crossFrom)
                inked = screen(d2, period) < (crossFrom - v) * 1.6;
            out[x] = inked ? ink.rgb() : paper.rgb();
        }
    }
    {
        QPainter p(&plate);
        // Ink contours, then the plate is scaled down.
        QImage lines(plate.size(), QImage::Format_ARGB32_Premultiplied);
        lines.fill(Qt::transparent);
        {
            QPainter lp(&lines);
            paintFigure(lp, big, who, Mode::Lines, false);
            lp.setCompositionMode(QPainter::CompositionMode_SourceIn);
            lp.fillRect(lines.rect(), ink);
        }
        QPainterPath clip;
        clip.addEllipse(QRectF(oval.topLeft() * S, oval.size() * S));
        p.setClipPath(clip);
        p.drawImage(0, 0, lines);
    }
    // The smooth scale-down turns the hard ink/paper pixels into antialiased greys.
    QImage img = plate.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        // Small plates get a thinner rule and no outer ring. The second ring is drawn only for
        // widths of 120 or more.
        p.setPen(QPen(ink, width < 120 ? 1.0 : 1.6));
        p.drawEllipse(oval.adjusted(-0.5, -0.5, 0.5, 0.5));
        if (width >= 120) {
            p.setPen(QPen(ink, 0.7));
            p.drawEllipse(oval.adjusted(-3.5, -3.5, 3.5, 3.5));
        }
        // The legend of the plate.
        const QRectF cap(2, oval.bottom() + 0.4 * margin, width - 4, height - oval.bottom() - 0.4 * margin - 2);
        QFont f = serifFont(14, false, true);
        f.setPixelSize(int(fittingSize(f, who.name, cap.width() - 4, std::min(16.0, cap.height() * 0.85))));
        centredText(p, cap, who.name, f, ink);
    }
    addNoise(img, 5, who.seed + 11, true);
    // Foxing and a faint darkening at the rim of the sheet.
    {
        QPainter p(&img);
        // The darkening is transparent out to 65% of the radius and stronger toward the corners.
        QRadialGradient g(QPointF(width / 2.0, height / 2.0), std::hypot(width, height) * 0.6);
        g.setColorAt(0.65, QColor(120, 90, 40, 0));
        g.setColorAt(1.0, QColor(120, 90, 40, 60));
        p.fillRect(img.rect(), g);
    }
    return img;
}

QImage drawPhotograph(int width, int height, const Likeness &who)
{
    constexpr int S = 3;
    const int border = 7;
    // For the 152×165 photograph: captionH = max(18, 24) = 24, the photo is 138×134 at (7, 7),
    // unit ≈ 24.8, and the head is at about (71.5, 59) in photo-local coordinates.
    const int captionH = std::max(18, int(height * 0.15));
    const QRect photo(border, border, width - 2 * border, height - border - captionH);
    const qreal unit = photo.width() * 0.18;
    const QPointF head(photo.width() / 2.0 + unit * 0.1, photo.height() * 0.44);
    const QTransform t = QTransform::fromTranslate(head.x(), head.y()).scale(unit, unit);

    // Drawn three times larger and softened a little before scaling down, as
    // a lens of the time would have rendered it.
    QImage print(photo.width() * S, photo.height() * S, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&print);
        p.setRenderHint(QPainter::Antialiasing);
        // Here the 3× factor is set on the painter instead of folded into `t`, so `t` and the
        // backdrop stay in final-pixel units.
        p.scale(S, S);
        // Studio backdrop: a pool of light behind the sitter.
        QRadialGradient g(head + QPointF(-unit * 0.8, -unit * 0.2), unit * 4.5);
        g.setColorAt(0, QColor(200, 200, 200));
        g.setColorAt(1, QColor(80, 80, 80));
        p.fillRect(QRectF(0, 0, photo.width(), photo.height()), g);
        paintFigure(p, t, who, Mode::Tone, false);
    }
    blur(print, 2, 2);
    print = print.scaled(photo.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A little more contrast, as on glossy paper.
    for (int y = 0; y < print.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(print.scanLine(y));
        for (int x = 0; x < print.width(); ++x) {
            const qreal v = qGray(line[x]) / 255.0;
            // Contrast is stretched about mid-grey, then a 1.1 power darkens it slightly. For
            // example, v = 0.8 gives c = 0.815 and 0.815^1.1 ≈ 0.798, so the grey is 204.
            const qreal c = std::clamp(0.5 + (v - 0.5) * 1.15 - 0.03, 0.0, 1.0);
            const int g = int(std::lround(std::pow(c, 1.1) * 255));
            line[x] = qRgb(g, g, g);
        }
    }
    // `toGrey`, noise and the vignette all act on the photo only, not on the white card or the
    // caption.
    toGrey(print);
    addNoise(print, 6, who.seed + 3, true);
    vignette(print, 0.35);

    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(246, 245, 241));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(photo.topLeft(), print);
    p.setPen(QPen(QColor(200, 198, 192), 1));
    p.setBrush(Qt::NoBrush);
    // The rule sits half a pixel outside the photo so its 1 px line falls on whole pixels.
    p.drawRect(QRectF(photo).adjusted(-0.5, -0.5, 0.5, 0.5));
    // The caption fills the card below the photo, down to 2 px above the bottom.
    const QRectF cap(0, photo.bottom() + 1, width, height - photo.bottom() - 2);
    QFont f = serifFont(15, false, true);
    f.setPixelSize(int(fittingSize(f, who.name, width - 10, std::min(16.0, cap.height() * 0.8))));
    centredText(p, cap, who.name, f, QColor(40, 40, 44));
    return img;
}

}  // namespace pg
