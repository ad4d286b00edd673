/*
 * Puts two interstitial units behind one poll, one readiness check and one show; until AddFallback
 * has run, the primary alone answers.
 */
#include "game/ads/InterstitialSlot.h"

void InterstitialSlot::AddFallback(IFallbackAdService& service, std::vector<std::string> ids)
{
    // A repeated call keeps the first unit and its ids.
    if (!m_fallback)
        m_fallback = std::make_unique<FallbackInterstitialAds>(service, std::move(ids));
}

int InterstitialSlot::Poll(float deltaSeconds) { return AdUnit::PollBoth(m_primary, m_fallback.get(), deltaSeconds); }

bool InterstitialSlot::IsLoaded() { return m_primary.IsReady() || (m_fallback && m_fallback->IsReady()); }

void InterstitialSlot::Show()
{
    if (m_primary.IsReady())
        m_primary.Show();
    else if (m_fallback && m_fallback->IsReady())
        m_fallback->Show();
}
