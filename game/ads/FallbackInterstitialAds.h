#pragma once
// FallbackInterstitialAds: the fallback service's interstitial. It
// subscribes to the service's interstitial events on its first load; ready
// makes it Loaded, a failed load counts an attempt. Ready to show while the
// service says an interstitial is ready. A show ends once (ShowTracker):
// closed -> Finished; failed to show, or not opened in time -> Cancelled.

#include "game/ads/AdUnit.h"
#include "game/ads/ShowTracker.h"

class IFallbackAdService;

class FallbackInterstitialAds final : public AdUnit {
public:
    FallbackInterstitialAds(IFallbackAdService& service, std::vector<std::string> ids);

    void Load(bool fromPoll) override;
    void Show() override;
    bool IsReady();

protected:
    void StartLoad(const std::string& id) override;
    bool LoadsById() const override { return false; }
    void AfterPoll(int& result) override;

private:
    void BindEvents();
    void End(std::optional<AdUnitState> outcome);

    IFallbackAdService& m_service;
    bool m_eventsBound = false;
    ShowTracker m_show { false };
};
