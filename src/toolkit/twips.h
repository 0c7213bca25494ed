#pragma once

#include <QRect>
#include <QRectF>

class QWidget;

// Geometry of both working windows is designed in twips (1440 to the inch)
// and converted to pixels only when a control is placed.
namespace toolkit {

inline constexpr double kTwipsPerInch = 1440.0;

// Logical DPI of the screen the program runs on (96 when no screen is known).
double logicalDpi();

// Overrides the logical DPI; tests use it to get the same figures on any screen.
void setLogicalDpiOverride(double dpi);

int twipsToPixels(double twips, double dpi = logicalDpi());
double pixelsToTwips(double pixels, double dpi = logicalDpi());

// Places a widget at a rectangle given in twips and remembers that rectangle,
// so later arithmetic works on exact twips rather than on rounded pixels.
void setGeometryTwips(QWidget *widget, const QRectF &twips);
// The rectangle last set in twips (converted from pixels if none was set).
QRectF geometryTwips(const QWidget *widget);

}  // namespace toolkit
