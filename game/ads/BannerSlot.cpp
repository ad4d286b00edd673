/*
 * Pairs a primary banner with an optional fallback and lets at most one of them be wanted on
 * screen. Both are polled and loaded independently, so the fallback can be ready the moment the
 * primary has nothing.
 */
#include "game/ads/BannerSlot.h"

BannerSlot::BannerSlot(IPrimaryAdService& service, BannerPosition position, BannerSize size,
                       std::vector<std::string> ids, bool showOnLoad)
    : m_primary(service, position, size, std::move(ids), showOnLoad)
{
}

void BannerSlot::AddFallback(IFallbackAdService& service, BannerPosition position, BannerSize size,
                             std::vector<std::string> ids, bool showOnLoad)
{
    // A second call keeps the existing fallback and drops the new identifiers.
    if (position != BannerPosition::Bottom || m_fallback)
        return;
    m_fallback = std::make_unique<FallbackBannerAds>(service, size, std::move(ids), showOnLoad);
}

void BannerSlot::Poll(float deltaSeconds)
{
    m_primary.Poll(deltaSeconds);
    if (!m_fallback)
        return;
    // Polled after the primary, so the choice below uses the state both reached in this frame.
    m_fallback->Poll(deltaSeconds);
    // The flag stands for the game's wish; without it the fallback is neither displayed nor
    // concealed here.
    if (!m_fallback->ShowOnLoad())
        return;
    if (m_primary.State() == AdUnitState::Loaded)
        m_fallback->Conceal();
    else if (m_fallback->State() == AdUnitState::Loaded)
        m_fallback->Display();
}

void BannerSlot::Hide()
{
    m_primary.Hide();
    if (m_fallback)
        m_fallback->Hide();
}

void BannerSlot::Show()
{
    m_primary.Load(false);
    if (m_fallback)
        m_fallback->Load(false);
}
