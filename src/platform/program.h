#pragma once

#include <functional>

// Ending the program is one call, so tests can replace it and go on running.
namespace platform {

// Ends the program at once (leaves the event loop).
void endProgram();

// Replaces what endProgram does while the object lives (tests).
class ScopedProgramEnd {
public:
    explicit ScopedProgramEnd(std::function<void()> replacement);
    ~ScopedProgramEnd();
    ScopedProgramEnd(const ScopedProgramEnd &) = delete;
    ScopedProgramEnd &operator=(const ScopedProgramEnd &) = delete;

private:
    std::function<void()> previous_;
};

}  // namespace platform
