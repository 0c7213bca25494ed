#pragma once

#include "content/registers.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

// A switch with the value a test gives it.
using SwitchValue = std::pair<content::Switch, int>;

// The lesson's switches by number, each with its value: every switch on but those named.
inline std::vector<std::pair<int, int>> everySwitchOnBut(std::initializer_list<content::Switch> off)
{
    std::vector<std::pair<int, int>> values;
    for (int n = 1; n <= content::kSwitchCount; ++n)
        values.emplace_back(n, std::find(off.begin(), off.end(), static_cast<content::Switch>(n)) == off.end() ? 1 : 0);
    return values;
}
