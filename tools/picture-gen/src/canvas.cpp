/*
 * Shared raster helpers for the picture generators: fonts, colour mixing, supersampled drawing,
 * blur, grain, vignette, grey conversion and small path and text builders. Most effects work in
 * place on 32-bit images by walking scanlines as QRgb arrays, so they expect one of the 32-bit
 * formats; `blur` converts other formats in and back out itself. A picture is typically painted at
 * a multiple of its size, blurred, scaled down, then given noise and a vignette, as `drawBalcony`
 * does. Only the generators seed their own random sources, so every output is the same from run to
 * run.
 */
#include "canvas.h"

#include <QFontMetricsF>
#include <QImageWriter>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

namespace pg {

namespace {

QFont makeFont(const QString &family, qreal pixelSize, bool bold, bool italic)
{
    QFont f(family);
    // The size is rounded to whole pixels and kept at least 1, since a pixel size below 1 is not
    // valid for QFont.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// One horizontal and one vertical box-blur pass over a 32-bit image.
void boxPass(QImage &img, int r)
{
    // Each pass keeps a running sum over a window of n = 2r+1 pixels and slides it, so the cost
    // per pixel does not depend on the radius. Pixels past the edges repeat the edge pixel through
    // clamping; with r = 1 the window for x = 0 is src[0], src[0], src[1], divided by 3 with
    // truncation.
    const int w = img.width();
    const int h = img.height();
    std::vector<int> acc(4);
    QImage out(img.size(), img.format());
    const int n = 2 * r + 1;
    for (int y = 0; y < h; ++y) {
        const QRgb *src = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        QRgb *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
        int a = 0, rr = 0, g = 0, b = 0;
        for (int k = -r; k <= r; ++k) {
            const QRgb c = src[std::clamp(k, 0, w - 1)];
            a += qAlpha(c);
            rr += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
        }
        for (int x = 0; x < w; ++x) {
            dst[x] = qRgba(rr / n, g / n, b / n, a / n);
            // After writing x, the pixel leaving the window (x - r) is subtracted and the one
            // entering (x + r + 1) added, so the sums then cover x + 1 - r .. x + 1 + r.
            const QRgb cOut = src[std::clamp(x - r, 0, w - 1)];
            const QRgb cIn = src[std::clamp(x + r + 1, 0, w - 1)];
            a += qAlpha(cIn) - qAlpha(cOut);
            rr += qRed(cIn) - qRed(cOut);
            g += qGreen(cIn) - qGreen(cOut);
            b += qBlue(cIn) - qBlue(cOut);
        }
    }
    // The vertical pass reads the horizontally blurred `out` and writes back into `img`, so the
    // result lands in the caller's image.
    for (int x = 0; x < w; ++x) {
        int a = 0, rr = 0, g = 0, b = 0;
        auto at = [&](int y) { return reinterpret_cast<const QRgb *>(out.constScanLine(std::clamp(y, 0, h - 1)))[x]; };
        for (int k = -r; k <= r; ++k) {
            const QRgb c = at(k);
            a += qAlpha(c);
            rr += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
        }
        for (int y = 0; y < h; ++y) {
            reinterpret_cast<QRgb *>(img.scanLine(y))[x] = qRgba(rr / n, g / n, b / n, a / n);
            const QRgb cOut = at(y - r);
            const QRgb cIn = at(y + r + 1);
            a += qAlpha(cIn) - qAlpha(cOut);
            rr += qRed(cIn) - qRed(cOut);
            g += qGreen(cIn) - qGreen(cOut);
            b += qBlue(cIn) - qBlue(cOut);
        }
    }
}

}  // namespace

QImage blankImage(int width, int height, const QColor &colour)
{
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(colour);
    return img;
}

QFont serifFont(qreal pixelSize, bool bold, bool italic)
{
    return makeFont(QStringLiteral("Liberation Serif"), pixelSize, bold, italic);
}

QFont sansFont(qreal pixelSize, bool bold, bool italic)
{
    return makeFont(QStringLiteral("Liberation Sans"), pixelSize, bold, italic);
}

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QImage supersampled(int width, int height, int factor, const QColor &background,
                    const std::function<void(QPainter &)> &draw)
{
    QImage big(width * factor, height * factor, QImage::Format_ARGB32_Premultiplied);
    big.fill(background);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(factor, factor);
        draw(p);
    }
    return big.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void blur(QImage &image, int radius, int passes)
{
    // A radius of 0 or less leaves the image untouched; `passes` of 0 also does nothing beyond any
    // format round trip.
    if (radius < 1)
        return;
    const QImage::Format original = image.format();
    // Formats other than the three 32-bit ones are converted so `boxPass` can read pixels as QRgb,
    // then converted back so the caller keeps its format. ARGB32 is averaged on straight, not
    // premultiplied, values.
    if (original != QImage::Format_ARGB32_Premultiplied && original != QImage::Format_RGB32 &&
        original != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < passes; ++i)
        boxPass(image, radius);
    if (image.format() != original)
        image = image.convertToFormat(original);
}

void addNoise(QImage &image, int amplitude, quint32 seed, bool monochrome)
{
    QRandomGenerator rng(seed);
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            // Each offset is drawn uniformly from -amplitude..amplitude; with `monochrome` all
            // three channels share n0, giving grey grain instead of coloured.
            const int n0 = rng.bounded(2 * amplitude + 1) - amplitude;
            const int n1 = monochrome ? n0 : rng.bounded(2 * amplitude + 1) - amplitude;
            const int n2 = monochrome ? n0 : rng.bounded(2 * amplitude + 1) - amplitude;
            const int a = qAlpha(c);
            // Channels are clamped to alpha rather than 255, which keeps premultiplied pixels
            // valid (no channel above alpha); on an opaque pixel this is the usual 0..255 range.
            line[x] = qRgba(std::clamp(qRed(c) + n0, 0, a), std::clamp(qGreen(c) + n1, 0, a),
                            std::clamp(qBlue(c) + n2, 0, a), a);
        }
    }
}

void vignette(QImage &image, qreal strength)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = image.rect();
    // The radius is 0.55 of the diagonal, so the corners, half a diagonal away, sit at about 0.91
    // of the gradient. The ramp starts at 0.6, so corners get about 77% of `strength`: with 0.3,
    // alpha 76 at the radius, roughly 59 in the corners.
    QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) * 0.55);
    g.setColorAt(0.0, QColor(0, 0, 0, 0));
    g.setColorAt(0.6, QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(0, 0, 0, int(255 * strength)));
    p.fillRect(r, g);
}

void toGrey(QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int v = qGray(line[x]);
            line[x] = qRgba(v, v, v, qAlpha(line[x]));
        }
    }
}

QPainterPath symmetricPath(QPointF start, const std::vector<Cubic> &rightSide)
{
    QPainterPath path(start);
    for (const Cubic &s : rightSide)
        path.cubicTo(s.c1, s.c2, s.end);
    // Mirroring is x -> -x, so the axis must be x = 0; a segment's end then lies on the axis if
    // and only if it is its own mirror.
    auto m = [](QPointF q) { return QPointF(-q.x(), q.y()); };
    // The right side is walked backwards with its control points swapped (c2 before c1), so each
    // mirrored curve runs from the end of segment i back to where segment i started. With one
    // segment S -> E, the path goes S -> E and then E -> m(S), which equals S when S is on the
    // axis.
    for (int i = int(rightSide.size()) - 1; i >= 0; --i) {
        const QPointF from = i > 0 ? rightSide[size_t(i) - 1].end : start;
        path.cubicTo(m(rightSide[size_t(i)].c2), m(rightSide[size_t(i)].c1), m(from));
    }
    path.closeSubpath();
    return path;
}

void hatch(QPainter &p, const QPainterPath &region, qreal angle, qreal spacing, qreal width, const QColor &colour)
{
    p.save();
    p.setClipPath(region, Qt::IntersectClip);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    const QRectF b = region.boundingRect();
    const QPointF c = b.center();
    // Half the bounding box's diagonal plus one spacing is enough for lines of length 2*reach
    // through the centre to cross the whole box at any angle; the clip then trims them to the
    // region.
    const qreal reach = std::hypot(b.width(), b.height()) / 2 + spacing;
    const qreal a = qDegreesToRadians(angle);
    const QPointF along(std::cos(a), std::sin(a));
    const QPointF across(-along.y(), along.x());
    for (qreal d = -reach; d <= reach; d += spacing)
        p.drawLine(c + across * d - along * reach, c + across * d + along * reach);
    p.restore();
}

QPainterPath circle(QPointF centre, qreal radius)
{
    QPainterPath p;
    p.addEllipse(centre, radius, radius);
    return p;
}

QPainterPath poly(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(points)));
    p.closeSubpath();
    return p;
}

qreal fittingSize(const QFont &font, const QString &text, qreal width, qreal maxSize)
{
    QFont f = font;
    // Sizes step down by half a pixel but are set and returned truncated to whole pixels; for
    // maxSize 20 the tries are 20, 19, 19, 18, and so on. If nothing above 6 fits, 6 is returned
    // even when the text is still wider than `width`.
    for (qreal s = maxSize; s > 6; s -= 0.5) {
        f.setPixelSize(int(s));
        if (QFontMetricsF(f).horizontalAdvance(text) <= width)
            return int(s);
    }
    return 6;
}

void centredText(QPainter &p, const QRectF &rect, const QString &text, const QFont &font, const QColor &colour)
{
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.drawText(rect, Qt::AlignCenter, text);
    p.restore();
}

bool saveJpeg(const QImage &image, const QString &path, int quality)
{
    QImageWriter writer(path, "jpeg");
    writer.setQuality(quality);
    writer.setOptimizedWrite(true);
    // JPEG stores no alpha, so the image is first flattened to RGB32 before writing.
    return writer.write(image.convertToFormat(QImage::Format_RGB32));
}

}  // namespace pg
