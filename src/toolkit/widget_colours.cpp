#include "toolkit/widget_colours.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QLineEdit>
#include <QWidget>

namespace toolkit {
namespace {

const char *const kBackProperty = "backgroundColourValue";
const char *const kTextProperty = "textColourValue";

bool isTextArea(const QWidget *widget)
{
    return qobject_cast<const QAbstractScrollArea *>(widget) != nullptr ||
           qobject_cast<const QLineEdit *>(widget) != nullptr;
}

void paint(QWidget *widget, const char *property, QPalette::ColorRole role, ColourValue value)
{
    widget->setProperty(property, value);
    QPalette p = widget->palette();
    // A reference follows the platform's own setting, never a colour applied earlier.
    p.setColor(role, toQColor(value, QGuiApplication::palette()));
    widget->setPalette(p);
}

ColourValue remembered(const QWidget *widget, const char *property, ColourValue design)
{
    const QVariant stored = widget->property(property);
    return stored.isValid() ? static_cast<ColourValue>(stored.toInt()) : design;
}

}  // namespace

void setBackgroundColour(QWidget *widget, ColourValue value)
{
    paint(widget, kBackProperty, isTextArea(widget) ? QPalette::Base : QPalette::Window, value);
}

ColourValue backgroundColour(const QWidget *widget)
{
    return remembered(widget, kBackProperty, systemColour(isTextArea(widget) ? kSysWindow : kSysButtonFace));
}

void setTextColour(QWidget *widget, ColourValue value)
{
    paint(widget, kTextProperty, isTextArea(widget) ? QPalette::Text : QPalette::WindowText, value);
}

ColourValue textColour(const QWidget *widget)
{
    return remembered(widget, kTextProperty, systemColour(kSysWindowText));
}

}  // namespace toolkit
