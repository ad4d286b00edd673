/*
 * Forwards each tick's ms argument to OnlineTime's static OnUpdate.
 */
#include "game/core/TimedCounterMgr.h"

bool TimedCounterMgr::Tick(int ms)
{
    OnlineTime::OnUpdate(ms);
    return true;
}
