/*
 * Puts a primary and an optional fallback rewarded video behind one slot, with the primary
 * preferred whenever it is ready.
 */
#include "game/ads/VideoSlot.h"

void VideoSlot::AddFallback(IFallbackAdService& service, std::vector<std::string> ids)
{
    // A repeated call keeps the first fallback unit and its state.
    if (!m_fallback)
        m_fallback = std::make_unique<FallbackVideoAds>(service, std::move(ids));
}

int VideoSlot::Poll(float deltaSeconds) { return AdUnit::PollBoth(m_primary, m_fallback.get(), deltaSeconds); }

double VideoSlot::ReadyStamp()
{
    const double primary = m_primary.ReadyStamp();
    // Primary -1 and fallback 8.0 give 8.0.
    if (primary >= 0.0 || !m_fallback)
        return primary;
    return m_fallback->ReadyStamp();
}

void VideoSlot::Show()
{
    if (m_primary.ReadyStamp() >= 0.0)
        m_primary.Show();
    else if (m_fallback && m_fallback->ReadyStamp() >= 0.0)
        m_fallback->Show();
}
