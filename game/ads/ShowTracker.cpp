/*
 * Guards one show at a time with a token: Begin hands out a new one, which voids events carrying
 * an older token, and End, through which each outcome passes, lets just the first one out.
 */
#include "game/ads/ShowTracker.h"

int ShowTracker::Begin(double now)
{
    ++m_token;
    m_showing = true;
    m_opened = false;
    m_rewarded = false;
    m_openDeadline = now + OpenTimeoutSeconds;
    return m_token;
}

void ShowTracker::Opened(int token)
{
    if (m_showing && token == m_token)
        m_opened = true;
}

void ShowTracker::Rewarded(int token)
{
    if (m_showing && token == m_token)
        m_rewarded = true;
}

std::optional<AdUnitState> ShowTracker::Closed(int token)
{
    const bool earned = m_rewardNeeded ? m_rewarded : true;
    return End(token, earned ? AdUnitState::Finished : AdUnitState::Cancelled);
}

std::optional<AdUnitState> ShowTracker::Failed(int token) { return End(token, AdUnitState::Cancelled); }

std::optional<AdUnitState> ShowTracker::CheckTimeout(double now)
{
    // After Begin at 10 s the deadline is 15 s: a check at exactly 15 s still waits, and a show
    // that has opened does not time out.
    if (m_showing && !m_opened && now > m_openDeadline)
        return End(m_token, AdUnitState::Cancelled);
    return std::nullopt;
}

std::optional<AdUnitState> ShowTracker::End(int token, AdUnitState outcome)
{
    if (!m_showing || token != m_token)
        return std::nullopt;
    m_showing = false;
    return outcome;
}
