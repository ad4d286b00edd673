#pragma once
// TimerKind: how a TimeMgr chain turns frame time into callback arguments.

enum class TimerKind : int {
    Interval = 1,   // fires every IntervalMs, with a repeat count
    FixedStep = 16, // whole 16 ms steps, the remainder carried to the next frame
    EveryFrame = 32, // every frame, with the elapsed ms
    Smoothed = 64,  // every frame; moderate stalls are fed out 80 ms at a time
};
