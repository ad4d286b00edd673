#pragma once
// ProcessClock: milliseconds since the kernel started this process, so that
// start-up figures include loading the program and its libraries.

#include <optional>

namespace engine {

class ProcessClock {
public:
    // Milliseconds since the process started, or since this library was loaded
    // when the system does not say (no /proc). Tick resolution, usually 10 ms.
    static double MsSinceStart();
    // The start time in seconds on the boot-time clock, if /proc tells it.
    static std::optional<double> StartSeconds();
};

} // namespace engine
