#pragma once
// InterstitialVideoAds: the rewarded interstitial: Finished only when it was watched to the end and closed
// (FullScreenAds). Retry every 20 s; stale after FullScreenAds::ExpirySeconds ("CleanAds", "InterstitialVideoAds").

#include "game/ads/FullScreenAds.h"

class InterstitialVideoAds final : public FullScreenAds {
public:
    InterstitialVideoAds(IPrimaryAdService& service, std::vector<std::string> ids)
        : FullScreenAds(service, AdFormat::RewardedInterstitial, std::move(ids), true, "InterstitialVideoAds", RewardedRetryDelay) {}
};
