#pragma once

#include <QStringList>

class QWidget;

// The screen's fonts as the colour and font editor lists them. Tests put a
// fixed list in place, so a result never depends on the machine's fonts.
namespace toolkit {

// Face names of the screen's fonts, in the order the platform gives them.
QStringList screenFonts();

// The point size the platform realised for a widget's font, which can differ
// from the size asked for by a fraction of a point (11 shows as 11.25 at 96 dpi).
double realisedPointSize(const QWidget *widget);

// Puts a fixed font list in place of the screen's for the object's lifetime.
class ScopedScreenFonts {
public:
    explicit ScopedScreenFonts(QStringList fonts);
    ~ScopedScreenFonts();
    ScopedScreenFonts(const ScopedScreenFonts &) = delete;
    ScopedScreenFonts &operator=(const ScopedScreenFonts &) = delete;

private:
    QStringList previous_;
    bool hadPrevious_ = false;
};

}  // namespace toolkit
