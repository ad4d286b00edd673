#pragma once
// VideoSlot: a rewarded video of the primary service, and (for the first
// slot) the fallback service's once that service has started. Polled as the
// interstitial slot. Its ready stamp is the primary's when that one is ready,
// else the fallback's; -1 when neither is.

#include "game/ads/FallbackVideoAds.h"
#include "game/ads/VideoAds.h"

#include <memory>

class VideoSlot {
public:
    VideoSlot(IPrimaryAdService& service, std::vector<std::string> ids) : m_primary(service, std::move(ids)) {}

    void AddFallback(IFallbackAdService& service, std::vector<std::string> ids);
    int Poll(float deltaSeconds);
    double ReadyStamp();
    void Show();

    VideoAds& Primary() { return m_primary; }
    FallbackVideoAds* Fallback() const { return m_fallback.get(); }

private:
    VideoAds m_primary;
    std::unique_ptr<FallbackVideoAds> m_fallback;
};
