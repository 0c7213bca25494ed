#pragma once

#include <QtGlobal>
#include <functional>

// A monotonic millisecond clock, one call, so tests can set the time a timer
// resumes at without sleeping.
namespace platform {

qint64 steadyMilliseconds();

// Replaces the clock while the object lives (tests).
class ScopedSteadyClock {
public:
    explicit ScopedSteadyClock(std::function<qint64()> replacement);
    ~ScopedSteadyClock();
    ScopedSteadyClock(const ScopedSteadyClock &) = delete;
    ScopedSteadyClock &operator=(const ScopedSteadyClock &) = delete;

private:
    std::function<qint64()> previous_;
};

}  // namespace platform
