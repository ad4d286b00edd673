#pragma once
// ITickable: a module the host ticks every frame with whole 16 ms steps.

class ITickable {
public:
    virtual ~ITickable() = default;
    // `ms` is the time since the previous tick; the return value is not used
    // by the host today (every module answers true).
    virtual bool Tick(int ms) = 0;
};
