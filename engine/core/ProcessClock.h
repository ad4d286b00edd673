#pragma once
// ProcessClock: milliseconds since this process started, so that start-up
// figures include loading the program and its libraries.
//
// The kernel keeps a process's start in 10 ms ticks, rounded down, which
// makes a single figure up to 10 ms too long. A launcher that measures
// start-up (tools/startuptime) passes the boot-time clock's nanoseconds at
// the moment it called exec in PUZZLE_LAUNCHED_AT_NS; that moment is used
// when it lies between the kernel's start tick and now.

#include <optional>

namespace engine {

class ProcessClock {
public:
    static constexpr const char* LaunchVariable = "PUZZLE_LAUNCHED_AT_NS";

    // Milliseconds since the process started, or since this library was loaded
    // when the system does not say (no /proc).
    static double MsSinceStart();
    // The start time in seconds on the boot-time clock: the launcher's exec
    // moment when it is given and plausible, else the kernel's start tick.
    static std::optional<double> StartSeconds();
    // The kernel's start tick of the process, in seconds on the boot-time clock.
    static std::optional<double> KernelStartSeconds();
    // The boot-time clock now, in seconds.
    static double BootSecondsNow();
    // The launch moment `text` names (nanoseconds), if it lies within
    // [kernelStart, kernelStart + one tick + slack] and not after `now`.
    static std::optional<double> PlausibleLaunch(const char* text, double kernelStart, double now);
};

} // namespace engine
