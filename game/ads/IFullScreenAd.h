#pragma once
// IFullScreenAd: one loaded full-screen ad of the primary ad service (an
// interstitial, a rewarded video, a rewarded interstitial or an app-open ad).
// It is shown at most once. Its events come on the service's thread, each at
// most once per show, in this order: opened, impression, rewardEarned (only a
// rewarded ad watched to the end), closed; or failedToShow alone (the ad had
// expired, or another full-screen ad was on screen).

#include "game/ads/AdFormat.h"

#include <functional>

class IFullScreenAd {
public:
    struct Events {
        std::function<void()> opened;
        std::function<void()> impression;
        std::function<void()> rewardEarned;
        std::function<void()> closed;
        std::function<void()> failedToShow;
    };

    virtual ~IFullScreenAd() = default;

    virtual AdFormat Format() const = 0;
    // Set before Show; main thread.
    virtual void SetEvents(Events events) = 0;
    // Main thread.
    virtual void Show() = 0;
    // Gives the ad up; no event comes after it.
    virtual void Destroy() = 0;
};
