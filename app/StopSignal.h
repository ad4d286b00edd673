#pragma once
// StopSignal: SIGINT and SIGTERM only raise a flag; the frame loop sees it and
// ends the run the normal way, so every component can save before exit.
// A second signal of the same kind ends the process at once.

class StopSignal {
public:
    static void Install();
    static bool Raised();
    // For tests: lowers the flag again.
    static void Reset();
};
