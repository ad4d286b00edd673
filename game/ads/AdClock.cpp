/*
 * Reads the frame's stamped time, so calls within one frame agree.
 */
#include "game/ads/AdClock.h"

#include "engine/core/Runtime.h"

double AdClock::Now()
{
    const engine::Runtime* run = engine::Runtime::Current();
    return run ? run->Frame().time : 0.0;
}

