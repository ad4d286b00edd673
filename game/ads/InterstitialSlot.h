#pragma once
// InterstitialSlot: the interstitial of the primary service, and the
// fallback service's once that service has started. The primary one is
// polled first; in a frame where it reports, the fallback is not polled.
// Shown: the primary when it is ready, else the fallback when it is.

#include "game/ads/FallbackInterstitialAds.h"
#include "game/ads/InterstitialAds.h"

#include <memory>

class InterstitialSlot {
public:
    InterstitialSlot(IPrimaryAdService& service, std::vector<std::string> ids) : m_primary(service, std::move(ids)) {}

    void AddFallback(IFallbackAdService& service, std::vector<std::string> ids);
    int Poll(float deltaSeconds);
    // Either can show (the expiry check runs first).
    bool IsLoaded();
    // The primary one can show.
    bool IsPrimaryLoaded() { return m_primary.IsReady(); }
    void Show();

    InterstitialAds& Primary() { return m_primary; }
    FallbackInterstitialAds* Fallback() const { return m_fallback.get(); }

private:
    InterstitialAds m_primary;
    std::unique_ptr<FallbackInterstitialAds> m_fallback;
};
