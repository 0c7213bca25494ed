// Small drawing helpers shared by all pictures of the lesson.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

namespace pg {

// The ink and heading colours of the tables and of the gates' chart.
inline constexpr QColor kChartInk(28, 36, 52);
inline constexpr QColor kChartHeader(40, 78, 140);

// An image of that size filled with one colour, ready for a painter.
QImage blankImage(int width, int height, const QColor &colour = Qt::white);

// Liberation fonts (both carry Cyrillic), sized in pixels.
QFont serifFont(qreal pixelSize, bool bold = false, bool italic = false);
QFont sansFont(qreal pixelSize, bool bold = false, bool italic = false);

// Linear mix of two colours, t = 0 gives a, t = 1 gives b.
QColor mix(const QColor &a, const QColor &b, qreal t);

// Draws with a painter scaled by `factor` on an image `factor` times larger,
// then scales the result down with area averaging.  Used for artwork whose
// thin lines must come out smooth at the small target size.
QImage supersampled(int width, int height, int factor, const QColor &background,
                    const std::function<void(QPainter &)> &draw);

// Box blur repeated `passes` times (three passes approximate a Gaussian).
void blur(QImage &image, int radius, int passes = 3);

// Adds film grain or canvas noise, reproducible through `seed`.
void addNoise(QImage &image, int amplitude, quint32 seed, bool monochrome);

// Darkens the corners of the image.
void vignette(QImage &image, qreal strength);

// Converts the image to grey levels in place (keeps RGB32).
void toGrey(QImage &image);

// A closed path symmetric about the line x = 0.  `start` lies on the axis;
// `rightSide` is a chain of cubic segments down the right-hand side, ending on
// the axis; the left-hand side is its mirror image.
struct Cubic {
    QPointF c1, c2, end;
};
QPainterPath symmetricPath(QPointF start, const std::vector<Cubic> &rightSide);

// Parallel lines at `angle` degrees, `spacing` apart, clipped to `region`.
void hatch(QPainter &p, const QPainterPath &region, qreal angle, qreal spacing, qreal width, const QColor &colour);

// Closed shapes in one call.
QPainterPath circle(QPointF centre, qreal radius);
QPainterPath poly(std::initializer_list<QPointF> points);

// Largest pixel size (not above `maxSize`) at which `text` fits in `width`.
qreal fittingSize(const QFont &font, const QString &text, qreal width, qreal maxSize);

// Text drawn centred in a rectangle.
void centredText(QPainter &p, const QRectF &rect, const QString &text, const QFont &font, const QColor &colour);

// Writes a baseline JFIF JPEG through Qt's image writer.
bool saveJpeg(const QImage &image, const QString &path, int quality = 90);

}  // namespace pg
