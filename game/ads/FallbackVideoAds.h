#pragma once
// FallbackVideoAds: the fallback service's rewarded video, which the service
// loads by itself: the unit hears its events from the moment it is made (so
// it misses no availability), and a load asks nothing of the service.
// Available makes it Loaded, stamped with the time; unavailable counts as a
// failed attempt. A show ends once (ShowTracker): closed after the reward ->
// Finished; closed without it, failed to show, or not opened in time ->
// Cancelled.

#include "game/ads/AdUnit.h"
#include "game/ads/ShowTracker.h"

class IFallbackAdService;

class FallbackVideoAds final : public AdUnit {
public:
    FallbackVideoAds(IFallbackAdService& service, std::vector<std::string> ids);

    void Load(bool fromPoll) override;
    void Show() override;
    // When the ready video became available; -1 when none is ready.
    double ReadyStamp();

protected:
    float RetryDelay() const override { return RewardedRetryDelay; }
    void StartLoad(const std::string&) override {}
    bool LoadsById() const override { return false; }
    void AfterPoll(int& result) override;

private:
    void BindEvents();
    void OnAvailability(bool available);
    void End(std::optional<AdUnitState> outcome);

    IFallbackAdService& m_service;
    double _LoadedAt = -1.0;
    ShowTracker m_show { true };
};
