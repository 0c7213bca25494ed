#include "toolkit/colour_value.h"

namespace toolkit {

ColourParts splitColour(ColourValue value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF), static_cast<int>((bits >> 16) & 0xFF)};
}

QPalette::ColorRole systemColourRole(int index)
{
    switch (index) {
    case 1:   // desktop
    case 15:  // button face
    case 4:   // menu
    case 3:   // inactive caption
        return QPalette::Button;
    case 5:  // window background
        return QPalette::Base;
    case 6:  // window frame
        return QPalette::Shadow;
    case 7:  // menu text
    case 8:  // window text
        return QPalette::WindowText;
    case 9:   // caption text
    case 18:  // button text
        return QPalette::ButtonText;
    case 13:  // highlight
        return QPalette::Highlight;
    case 14:  // highlighted text
        return QPalette::HighlightedText;
    case 16:  // button shadow
        return QPalette::Mid;
    case 17:  // grey text
        return QPalette::PlaceholderText;
    case 20:  // button highlight
        return QPalette::Light;
    case 23:  // tooltip text
        return QPalette::ToolTipText;
    case 24:  // tooltip background
        return QPalette::ToolTipBase;
    default:
        return QPalette::Window;
    }
}

QColor toQColor(ColourValue value, const QPalette &palette)
{
    if (isSystemColour(value))
        return palette.color(systemColourRole(static_cast<int>(value & 0xFF)));
    const ColourParts parts = splitColour(value);
    return QColor(parts.red, parts.green, parts.blue);
}

}  // namespace toolkit
