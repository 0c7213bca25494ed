#include "toolkit/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace toolkit {
namespace {
double g_dpiOverride = 0.0;
const char *const kTwipsProperty = "geometryTwips";

QRect toPixels(const QRectF &twips, double dpi)
{
    return {twipsToPixels(twips.left(), dpi), twipsToPixels(twips.top(), dpi), twipsToPixels(twips.width(), dpi),
            twipsToPixels(twips.height(), dpi)};
}

QRectF toTwips(const QRect &pixels, double dpi)
{
    return {pixelsToTwips(pixels.x(), dpi), pixelsToTwips(pixels.y(), dpi), pixelsToTwips(pixels.width(), dpi),
            pixelsToTwips(pixels.height(), dpi)};
}
}  // namespace

double logicalDpi()
{
    if (g_dpiOverride > 0.0)
        return g_dpiOverride;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInchX();
    return 96.0;
}

void setLogicalDpiOverride(double dpi) { g_dpiOverride = dpi; }

int twipsToPixels(double twips, double dpi)
{
    return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

double pixelsToTwips(double pixels, double dpi) { return pixels * kTwipsPerInch / dpi; }

void setGeometryTwips(QWidget *widget, const QRectF &twips)
{
    widget->setProperty(kTwipsProperty, twips);
    widget->setGeometry(toPixels(twips, logicalDpi()));
}

QRectF geometryTwips(const QWidget *widget)
{
    const QVariant stored = widget->property(kTwipsProperty);
    if (stored.isValid() && toPixels(stored.toRectF(), logicalDpi()) == widget->geometry())
        return stored.toRectF();
    return appliedGeometryTwips(widget);
}

QRectF appliedGeometryTwips(const QWidget *widget) { return toTwips(widget->geometry(), logicalDpi()); }

QSizeF outerSizeTwips(const QWidget *window) { return toTwips(window->frameGeometry(), logicalDpi()).size(); }

void setSizeTwips(QWidget *widget, QSizeF size)
{
    const QRectF now = geometryTwips(widget);
    setGeometryTwips(widget, {now.topLeft(), size});
}

}  // namespace toolkit
