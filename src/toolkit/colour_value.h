#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

// A colour value is a 32-bit signed integer: red + 256*green + 65536*blue for a
// plain colour; with the top bit set it names a system colour whose low byte is
// the platform's colour index.
namespace toolkit {

using ColourValue = std::int32_t;

constexpr ColourValue rgbValue(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

constexpr bool isSystemColour(ColourValue value) { return value < 0; }

struct ColourParts {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// Splits any value, system references included, into its three low bytes.
ColourParts splitColour(ColourValue value);

// Resolves a colour value to a colour on screen; system references are looked
// up in the given palette.
QColor toQColor(ColourValue value, const QPalette &palette = QPalette());

// The palette role a system colour index stands for.
QPalette::ColorRole systemColourRole(int index);

// A reference to the system colour with the given platform index.
constexpr ColourValue systemColour(int index)
{
    return static_cast<ColourValue>(0x80000000u | static_cast<unsigned>(index & 0xFF));
}

// Platform colour indexes of the system colours the windows use by design.
inline constexpr int kSysButtonFace = 15;
inline constexpr int kSysWindow = 5;
inline constexpr int kSysWindowText = 8;

}  // namespace toolkit
