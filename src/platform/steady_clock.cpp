/*
 * steadyMilliseconds reads one replaceable function, which by default returns QDeadlineTimer's
 * current monotonic time in milliseconds.
 */
#include "platform/steady_clock.h"

#include <QDeadlineTimer>

namespace platform {
namespace {

std::function<qint64()> &clock()
{
    static std::function<qint64()> current = [] { return QDeadlineTimer::current().deadline(); };
    return current;
}

}  // namespace

qint64 steadyMilliseconds() { return clock()(); }

// Moves the previous clock aside; the destructor moves it back, so replacements must end in
// reverse order.
ScopedSteadyClock::ScopedSteadyClock(std::function<qint64()> replacement) : previous_(std::move(clock()))
{
    clock() = std::move(replacement);
}

ScopedSteadyClock::~ScopedSteadyClock() { clock() = std::move(previous_); }

}  // namespace platform
