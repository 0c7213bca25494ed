#pragma once

#include "content/register_list.h"
#include "toolkit/colour_value.h"

#include <QString>

// The layout of the appearance register: slot 1 the font name, 2 its size,
// and for colour target t (0..3) slot 4t+3 its colour value and 4t+4..4t+6
// its red, green and blue.
namespace appearance {

enum class ColourTarget { FormBackground = 0, TextBoxBackground = 1, Text = 2, ButtonBackground = 3 };

inline constexpr int kFontNameSlot = 1;
inline constexpr int kFontSizeSlot = 2;

constexpr int colourSlot(ColourTarget target) { return 4 * static_cast<int>(target) + 3; }

// The colour value a slot holds, read as a 32-bit signed integer.
toolkit::ColourValue readColour(const content::RegisterList &list, ColourTarget target);

// Writes a colour value and its three components into the target's slots.
void writeColour(content::RegisterList &list, ColourTarget target, toolkit::ColourValue value);

}  // namespace appearance
