#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

// The lesson's forty switches, each with its value: every switch on but those named.
inline std::vector<std::pair<int, int>> everySwitchOnBut(std::initializer_list<int> off)
{
    std::vector<std::pair<int, int>> values;
    for (int n = 1; n <= 40; ++n)
        values.emplace_back(n, std::find(off.begin(), off.end(), n) == off.end() ? 1 : 0);
    return values;
}
