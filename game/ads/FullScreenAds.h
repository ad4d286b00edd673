#pragma once
// FullScreenAds: a full-screen unit of the primary ad service (the
// interstitial, the rewarded videos, the rewarded interstitial). A load hands
// over an ad object; the unit is Loaded from then on, stamped with the time
// it loaded (which only orders ads: the ready test is the state). A loaded ad
// older than ExpirySeconds is dropped before anyone can read it as ready or
// show it, and reported ("CleanAds", the unit's name).
//
// Show hands the ad to the player; while it is on screen the unit is busy
// (Loading: not ready, loads nothing). The show ends once (ShowTracker):
// Finished when closed after its promise (the reward, for rewarded formats),
// else Cancelled; the next poll reports it.

#include "game/ads/AdFormat.h"
#include "game/ads/AdUnit.h"
#include "game/ads/IFullScreenAd.h"
#include "game/ads/ShowTracker.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class IPrimaryAdService;
struct AdError;

class FullScreenAds : public AdUnit {
public:
    static constexpr double ExpirySeconds = 3000.0;

    void Load(bool fromPoll) override;
    void Show() override;

    // Loaded and fresh (the expiry check runs first).
    bool IsReady();
    // When the ready ad loaded (seconds since start-up); -1 when none is ready.
    double ReadyStamp();
    bool Showing() const { return m_show.Showing(); }

protected:
    FullScreenAds(IPrimaryAdService& service, AdFormat format, std::vector<std::string> ids, bool rewardNeeded,
                  const char* name, float retryDelay);

    float RetryDelay() const override { return m_retryDelay; }
    void StartLoad(const std::string& id) override;
    void AfterPoll(int& result) override;

private:
    void OnLoaded(std::shared_ptr<IFullScreenAd> ad, bool failed);
    void DropIfExpired();
    void End(std::optional<AdUnitState> outcome);

    IPrimaryAdService& m_service;
    AdFormat m_format;
    const char* m_name;
    float m_retryDelay;
    std::shared_ptr<IFullScreenAd> m_ad;    // the loaded ad, until shown
    std::shared_ptr<IFullScreenAd> m_shown; // the ad on screen, until its show ends
    double _LoadedAt = -1.0;
    ShowTracker m_show;
};
