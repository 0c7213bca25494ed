/*
 * Computes WCAG luminance and contrast, picks readable text colours from them, and writes
 * kSelectionColour with white text into palettes. keepReadable finds the widget whose fill
 * actually shows behind a label and recolours only the label's WindowText role, reading the wanted
 * colour from textColour anew on each call.
 */
#include "toolkit/contrast.h"

#include "toolkit/widget_colours.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace toolkit {
namespace {

void setSelection(QPalette &palette)
{
    // Both active and inactive groups, so a selection keeps its colours when the window loses
    // focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, kSelectionColour);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
}

}  // namespace

double relativeLuminance(const QColor &colour)
{
    // Converts an sRGB channel to linear light; white gives 1 in every channel, so its luminance
    // is 1 and black's is 0.
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The result does not depend on argument order; white against black is (1 + 0.05) / (0 + 0.05)
    // = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor blackOrWhiteOn(const QColor &background)
{
    // A tie goes to black.
    return contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background) ? QColor(Qt::black)
                                                                                        : QColor(Qt::white);
}

QColor readableTextColour(const QColor &wanted, const QColor &background)
{
    return contrastRatio(wanted, background) >= kReadableContrast ? wanted : blackOrWhiteOn(background);
}

void keepReadable(QLabel *label)
{
    // What shows behind the text: the label's own fill, or the nearest filled control around it.
    const QWidget *behind = label;
    // Climbs past widgets that do not fill their own background, stopping at one that does, at a
    // window, or at the topmost parent.
    while (!behind->autoFillBackground() && !behind->isWindow() && behind->parentWidget() != nullptr)
        behind = behind->parentWidget();
    const QColor background = behind->palette().color(behind->backgroundRole());
    // The application palette resolves a system colour reference to the application's colour, not
    // to the WindowText this function may already have written into the label.
    const QColor wanted = toQColor(textColour(label), QGuiApplication::palette());
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, readableTextColour(wanted, background));
    label->setPalette(p);
}

void useReadableSelection()
{
    QPalette palette = QApplication::palette();
    setSelection(palette);
    QApplication::setPalette(palette);
}

void useReadableSelection(QWidget *widget)
{
    QPalette palette = widget->palette();
    setSelection(palette);
    widget->setPalette(palette);
}

}  // namespace toolkit
