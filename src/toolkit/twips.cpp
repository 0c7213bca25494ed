#include "toolkit/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace toolkit {
namespace {
double g_dpiOverride = 0.0;
const char *const kTwipsProperty = "geometryTwips";
}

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
    const double dpi = logicalDpi();
    widget->setProperty(kTwipsProperty, twips);
    widget->setGeometry(twipsToPixels(twips.left(), dpi), twipsToPixels(twips.top(), dpi),
                        twipsToPixels(twips.width(), dpi), twipsToPixels(twips.height(), dpi));
}

QRectF geometryTwips(const QWidget *widget)
{
    const QVariant stored = widget->property(kTwipsProperty);
    if (stored.isValid())
        return stored.toRectF();
    const double dpi = logicalDpi();
    const QRect g = widget->geometry();
    return {pixelsToTwips(g.x(), dpi), pixelsToTwips(g.y(), dpi), pixelsToTwips(g.width(), dpi),
            pixelsToTwips(g.height(), dpi)};
}

}  // namespace toolkit
