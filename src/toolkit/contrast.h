#pragma once

#include <QColor>

class QLabel;
class QWidget;

namespace toolkit {

// Relative luminance and contrast ratio as the web's accessibility rules (WCAG 2.x)
// define them: the ratio runs from 1 (none) to 21 (black on white); text needs 4.5.
double relativeLuminance(const QColor &colour);
double contrastRatio(const QColor &a, const QColor &b);
constexpr double kReadableContrast = 4.5;

// Black or white, whichever stands out more against the background: at least 4.58:1
// against any colour.
QColor blackOrWhiteOn(const QColor &background);

// The wanted text colour when it reads on the background, otherwise black or white:
// a colour the pupil chose is kept wherever it can be read.
QColor readableTextColour(const QColor &wanted, const QColor &background);

// The label's text in a colour that reads on what lies behind it: the colour it was
// given (or the system's text colour) where that reads, otherwise black or white. The
// colour it was given stays remembered, for the next background.
void keepReadable(QLabel *label);

// Selected rows and menu entries: the platform's blue darkened until white text reads
// on it (5.4:1; the platform's own (48,140,198) gives 3.7:1).
inline const QColor kSelectionColour{38, 112, 158};

// The readable selection colours into the application's palette, for every window and
// menu the program shows.
void useReadableSelection();
// The same into one widget's palette, which its children inherit.
void useReadableSelection(QWidget *widget);

}  // namespace toolkit
