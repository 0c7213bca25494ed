#pragma once

// The lesson's clocks tick every 100 ms: ten ticks make a second of a plan point's
// reading time, and each tick takes a tenth of a second from a task's countdown.
namespace content {

inline constexpr int kTickMs = 100;
inline constexpr int kTicksPerSecond = 1000 / kTickMs;
inline constexpr double kTickSeconds = kTickMs / 1000.0;

}  // namespace content
