#pragma once

#include "content/register_list.h"
#include "content/registers.h"
#include "toolkit/colour_value.h"

#include <QString>

// Colour values in the appearance register, whose slots content/registers.h names.
namespace appearance {

using content::ColourRole;

// The colour value a slot holds, read as a 32-bit signed integer.
toolkit::ColourValue readColour(const content::RegisterList &list, ColourRole role);

// Writes a colour value and its three components into the target's slots.
void writeColour(content::RegisterList &list, ColourRole role, toolkit::ColourValue value);

}  // namespace appearance
