#pragma once

#include <QColor>
#include <QList>
#include <QRect>

class QPainter;
class QWidget;

namespace toolkit {

// The focus frame is this wide, in device-independent pixels.
constexpr int kFocusFrameWidth = 2;

// Black or white, whichever stands out more against the background (at least
// 4.5:1 against any colour), so the frame follows the colours a pupil chooses.
QColor focusFrameColour(const QColor &background);

// Frames the list, text box, slider or option button that has the keyboard focus
// in this window, over its edge (an option button and its caption: round them): an
// outer ring that stands out from the form and an inner one that stands out from the
// control, in colours read when drawn, so they follow the appearance.
void showFocusFrames(QWidget *window);
// Frames only these controls, in a window whose other controls show their focus their own way.
void showFocusFrames(QWidget *window, const QList<QWidget *> &only);

// Draws the frame just inside the rectangle.
void paintFocusFrame(QPainter &painter, const QRect &rect, const QColor &background);

}  // namespace toolkit
