/*
 * Sets the timing fields that a TimeMgr chain works from, stamping Last from the owner's clock.
 * The task keeps only a reference to its owner, so the TimeMgr must outlive it.
 */
#include "game/core/TimerTask.h"

#include "game/core/TimeMgr.h"

#include <climits>

TimerTask::TimerTask(const TimeMgr& owner, TimerKind kind, TimerCallback handler, int intervalMs, int repeat)
    : TimerNode(kind, std::move(handler)),
      Last(owner.currentTime()),
      IntervalMs(intervalMs),
      InitialIntervalMs(intervalMs),
      Repeat(repeat),
      m_owner(owner)
{
}

// Leaves Last and InitialIntervalMs untouched, so the configured interval can still be read while
// stopped.
void TimerTask::Stop() { IntervalMs = INT_MAX; }

void TimerTask::Restart(int intervalMs)
{
    IntervalMs = intervalMs;
    InitialIntervalMs = intervalMs;
    Last = m_owner.currentTime();
}
