#pragma once
// SimulatedFullScreenAd: a full-screen ad loaded from a simulated network.
// Show puts the house ad on screen through the network's presenter, unless
// the ad was shown before, has gone stale, or the presenter is busy: then
// failedToShow. On screen it raises opened and impression; when the player
// leaves it, rewardEarned (a rewarded format watched to the end) and closed.
// Every event is raised on the network's thread; none after Destroy.

#include "game/ads/IAdPresenter.h"
#include "game/ads/IFullScreenAd.h"

#include <atomic>
#include <memory>

class SimulatedNetwork;

class SimulatedFullScreenAd final : public IFullScreenAd, public std::enable_shared_from_this<SimulatedFullScreenAd> {
public:
    SimulatedFullScreenAd(AdFormat format, HouseAd ad, SimulatedNetwork& network);

    AdFormat Format() const override { return m_format; }
    void SetEvents(Events events) override { m_events = std::move(events); }
    void Show() override;
    void Destroy() override { *m_destroyed = true; }

    HouseAd Creative() const { return m_ad; }

private:
    void Raise(const std::function<void()>& event);
    void OnEnded(bool watched);
    bool IsRewarded() const;

    AdFormat m_format;
    HouseAd m_ad;
    SimulatedNetwork& m_network; // outlives every ad it loaded while any can show
    double m_expiresAt = 0.0;
    bool m_shown = false;
    Events m_events;
    // Shared with the events in flight, which may run after the ad is gone.
    std::shared_ptr<std::atomic<bool>> m_destroyed = std::make_shared<std::atomic<bool>>(false);
};
