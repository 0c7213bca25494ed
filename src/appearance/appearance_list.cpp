#include "appearance/appearance_list.h"

#include "content/numbers.h"

#include <cstdint>

namespace appearance {

toolkit::ColourValue readColour(const content::RegisterList &list, ColourRole role)
{
    const double value = content::ReadNumber(list.at(content::appearance_slot::colour(role)));
    // A system colour written unsigned wraps to its signed form; anything outside
    // 32 bits is no colour at all and reads as black.
    if (value < INT32_MIN || value > UINT32_MAX)
        return 0;
    return static_cast<toolkit::ColourValue>(static_cast<std::uint32_t>(static_cast<std::int64_t>(value)));
}

void writeColour(content::RegisterList &list, ColourRole role, toolkit::ColourValue value)
{
    const int slot = content::appearance_slot::colour(role);
    const toolkit::ColourParts parts = toolkit::splitColour(value);
    list.set(slot, QString::number(value));
    list.set(content::appearance_slot::component(role, 0), QString::number(parts.red));
    list.set(content::appearance_slot::component(role, 1), QString::number(parts.green));
    list.set(content::appearance_slot::component(role, 2), QString::number(parts.blue));
}

}  // namespace appearance
