#pragma once
// TimerTask: a TimerNode with its timing state. Times are milliseconds on the
// TimeMgr's clock (double, so hours-long runs keep millisecond precision).

#include "game/core/TimerNode.h"

class TimeMgr;

class TimerTask : public TimerNode {
public:
    // `Last` starts at the owner's current time.
    TimerTask(const TimeMgr& owner, TimerKind kind, TimerCallback handler, int intervalMs, int repeat);

    // Never due again (until restarted).
    void Stop();
    // Due `intervalMs` from now.
    void Restart(int intervalMs);

    double Last = 0.0;
    int IntervalMs = 0;
    int InitialIntervalMs = 0;
    int Repeat = -1; // -1 = endless
    int Fired = 0;

private:
    const TimeMgr& m_owner;
};
