/*
 * endProgram calls one replaceable function, which by default leaves the event loop with exit code
 * 0.
 */
#include "platform/program.h"

#include <QCoreApplication>

namespace platform {
namespace {

std::function<void()> &ender()
{
    static std::function<void()> current = [] { QCoreApplication::exit(0); };
    return current;
}

}  // namespace

void endProgram() { ender()(); }

// Moves the previous ender aside first; the destructor moves it back, so scopes must end in
// reverse order.
ScopedProgramEnd::ScopedProgramEnd(std::function<void()> replacement) : previous_(std::move(ender()))
{
    ender() = std::move(replacement);
}

ScopedProgramEnd::~ScopedProgramEnd() { ender() = std::move(previous_); }

}  // namespace platform
