#pragma once

#include <QRect>
#include <QRectF>
#include <QSizeF>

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
// The rectangle last set in twips, exact as the layout computed it; when none
// was set, or the window system has since moved or sized the widget, the
// rectangle it really has.
QRectF geometryTwips(const QWidget *widget);

// What the window system applied, in twips: after a size is set, reading it
// back gives the whole pixels the widget really got, not the figure asked for.
QRectF appliedGeometryTwips(const QWidget *widget);
// A window's outer size (its frame included where it has one), as applied.
QSizeF outerSizeTwips(const QWidget *window);
// Sizes a widget in twips, keeping its left and top.
void setSizeTwips(QWidget *widget, QSizeF size);

}  // namespace toolkit
