#include "toolkit/twips.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace toolkit {
namespace {
double g_dpiOverride = 0.0;

// The twips each widget was last placed at. Kept here rather than as a dynamic property,
// which costs a walk through the class's properties and an event at every placing.
QHash<const QWidget *, QRectF> &placedTwips()
{
    // Never destroyed: a widget may outlive the static objects.
    static auto *placed = new QHash<const QWidget *, QRectF>;
    return *placed;
}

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

int twipsToPixels(double twips, double dpi) { return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch)); }

double pixelsToTwips(double pixels, double dpi) { return pixels * kTwipsPerInch / dpi; }

void setGeometryTwips(QWidget *widget, const QRectF &twips)
{
    QHash<const QWidget *, QRectF> &placed = placedTwips();
    const auto at = placed.find(widget);
    if (at != placed.end()) {
        *at = twips;
    } else {
        placed.insert(widget, twips);
        QObject::connect(widget, &QObject::destroyed, [widget] { placedTwips().remove(widget); });
    }
    widget->setGeometry(toPixels(twips, logicalDpi()));
}

QRectF geometryTwips(const QWidget *widget)
{
    const QHash<const QWidget *, QRectF> &placed = placedTwips();
    const auto at = placed.constFind(widget);
    if (at != placed.cend() && toPixels(*at, logicalDpi()) == widget->geometry())
        return *at;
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
