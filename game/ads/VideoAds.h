#pragma once
// VideoAds: a rewarded video: Finished only when it was watched to the end and closed
// (FullScreenAds). Retry every 20 s; stale after FullScreenAds::ExpirySeconds ("CleanAds", "VideoAds").

#include "game/ads/FullScreenAds.h"

class VideoAds final : public FullScreenAds {
public:
    VideoAds(IPrimaryAdService& service, std::vector<std::string> ids)
        : FullScreenAds(service, AdFormat::Rewarded, std::move(ids), true, "VideoAds", RewardedRetryDelay) {}
};
