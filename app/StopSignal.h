#pragma once
// StopSignal: SIGINT, SIGTERM and SIGHUP only raise a flag; the frame loop
// sees it and ends the run the normal way, so every component can save first.
// A second signal of the same kind ends the process at once.

class StopSignal {
public:
    static void Install();
    static bool Raised();
    // For tests: lowers the flag again.
    static void Reset();
};
