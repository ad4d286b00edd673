/*
 * Puts one loaded house ad on screen through the presenter and turns the outcome into events
 * posted to the network's thread. Show spends the ad, OnEnded reports how the viewing finished,
 * and both report through Raise.
 */
#include "game/ads/SimulatedFullScreenAd.h"

#include "game/ads/SimulatedNetwork.h"

SimulatedFullScreenAd::SimulatedFullScreenAd(AdFormat format, HouseAd ad, SimulatedNetwork& network)
    : m_format(format), m_ad(ad), m_network(network), m_expiresAt(network.ExpiryFromNow())
{
}

bool SimulatedFullScreenAd::IsRewarded() const
{
    return m_format == AdFormat::Rewarded || m_format == AdFormat::RewardedInterstitial;
}

void SimulatedFullScreenAd::Show()
{
    const bool usable = !m_shown && !*m_destroyed && m_network.Now() < m_expiresAt;
    // Set even when the show is refused, so one ad gets one attempt.
    m_shown = true;
    auto ended = [weak = weak_from_this()](bool watched) {
        if (auto ad = weak.lock())
            ad->OnEnded(watched);
    };
    if (!usable || !m_network.Presenter().ShowFullScreen(m_format, m_ad, ended)) {
        Raise(m_events.failedToShow);
        return;
    }
    Raise(m_events.opened);
    Raise(m_events.impression);
}

void SimulatedFullScreenAd::OnEnded(bool watched)
{
    if (watched && IsRewarded())
        Raise(m_events.rewardEarned);
    Raise(m_events.closed);
}

void SimulatedFullScreenAd::Raise(const std::function<void()>& event)
{
    if (!event)
        return;
    // The flag is read at delivery, so a Destroy made after posting still silences the event.
    m_network.PostNow([event, destroyed = m_destroyed] {
        if (!*destroyed)
            event();
    });
}
