#pragma once
// InterstitialAds: the interstitial: Finished when the player closes it
// (FullScreenAds). Retry every 15 s; stale after FullScreenAds::ExpirySeconds ("CleanAds", "Interstitial").

#include "game/ads/FullScreenAds.h"

class InterstitialAds final : public FullScreenAds {
public:
    InterstitialAds(IPrimaryAdService& service, std::vector<std::string> ids)
        : FullScreenAds(service, AdFormat::Interstitial, std::move(ids), false, "Interstitial", BaseRetryDelay) {}
};
