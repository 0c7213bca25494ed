#pragma once

namespace tasks_window {

// How much longer a harder task runs: 1 for level 1 or less, 10 up to level 2, 1000 above.
inline constexpr double levelFactor(double level) { return level <= 1 ? 1 : level <= 2 ? 10 : 1000; }

}  // namespace tasks_window
