/*
 * Adds up the time spent in the outermost scopes of a frame and keeps the largest sum.
 */
#include "game/ads/AdsFrameTimer.h"

#include <algorithm>

AdsFrameTimer::Scope::Scope(AdsFrameTimer* timer) : m_timer(timer)
{
    // A null timer turns the scope into a no-op.
    if (m_timer && m_timer->m_depth++ == 0)
        m_timer->m_start = Clock::now();
}

AdsFrameTimer::Scope::~Scope()
{
    if (m_timer && --m_timer->m_depth == 0)
        m_timer->m_frameMs += std::chrono::duration<double, std::milli>(Clock::now() - m_timer->m_start).count();
}

void AdsFrameTimer::EndFrame()
{
    m_longestMs = std::max(m_longestMs, m_frameMs);
    m_frameMs = 0.0;
}
