#pragma once
// AdClock: the time the ads layer counts in: seconds since the run started,
// as stamped at the start of the frame (game time when headless); 0 without
// a run.

class AdClock {
public:
    static double Now();
};
