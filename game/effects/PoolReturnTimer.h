#pragma once
// PoolReturnTimer: gives a pooled effect back to its pool after a delay on
// the UI clock. Should the UI clock end first (the run is over), the effect
// is destroyed instead, so no effect outlives its run.

class IPoolable;

class PoolReturnTimer {
public:
    static void After(float seconds, IPoolable* effect);
};
