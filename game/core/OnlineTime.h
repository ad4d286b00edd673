#pragma once
// OnlineTime: the clock of the online gift, which becomes available 2 hours
// (`_DiffUp`) after the last claim. The claim time is kept in the run's
// key-value store under "OnlineTime.MaxTime" as the text of a 64-bit integer
// (local epoch seconds), written directly, not through PlayerPrefsMgr.
//
// Static-style API; the state lives in one instance per run (the newest live
// one, normally owned by TimedCounterMgr). Without an instance the getters
// answer 0 and the setters do nothing.

#include "engine/core/ScopedCurrent.h"

#include <cstdint>

class OnlineTime : public engine::ScopedCurrent<OnlineTime> {
public:
    static constexpr const char* _Key = "OnlineTime.MaxTime";
    static constexpr int _DiffUp = 7200; // seconds

    // Local epoch seconds of the last claim; loaded from the store at first use
    // (the current time, written back, when nothing usable is stored).
    static std::int64_t _MaxTime();
    static void Set_MaxTime(std::int64_t seconds);
    // Milliseconds until the gift is available, 0 when it is; 7200000 at most.
    static int _ShowTime();

    // Every module tick: recomputes `_ShowTime`. `tick` is not used.
    static void OnUpdate(int tick);
    // On claiming the gift: the 2-hour wait starts now.
    static void ResetTime();

private:
    std::int64_t LoadedMaxTime();
    void StoreMaxTime(std::int64_t seconds);
    void Update();

    std::int64_t max_time = -1; // -1 = not yet loaded
    int m_showTime = 0;
};
