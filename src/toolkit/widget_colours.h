#pragma once

#include "toolkit/colour_value.h"

class QWidget;

// Colours of controls as colour values. A control remembers the value it was
// given, so a system-colour reference reads back as that reference; one that
// was never given a colour reads back as its design system colour. Text boxes
// and lists colour their text area, other controls their own background.
namespace toolkit {

void setBackgroundColour(QWidget *widget, ColourValue value);
ColourValue backgroundColour(const QWidget *widget);

void setTextColour(QWidget *widget, ColourValue value);
ColourValue textColour(const QWidget *widget);

}  // namespace toolkit
