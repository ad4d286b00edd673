#pragma once
// IFallbackAdService: the second ad service, asked when the first has no ad.
// It keeps one banner, one interstitial and one rewarded video of its own and
// raises its events on hubs that anyone subscribes to, on its own thread. The
// rewarded video loads by itself once the service has started, and again
// after each show. Calls are made on the main thread.

#include "game/ads/AdEventHub.h"
#include "game/ads/AdFormat.h"

#include <string>
#include <vector>

class IFallbackAdService {
public:
    struct Hubs {
        AdEventHub<> initCompleted;
        AdEventHub<> bannerLoaded;
        AdEventHub<> bannerLoadFailed;
        AdEventHub<> interstitialReady;
        AdEventHub<> interstitialLoadFailed;
        AdEventHub<> interstitialOpened;
        AdEventHub<> interstitialShowFailed;
        AdEventHub<> interstitialClosed;
        AdEventHub<bool> rewardedAvailability; // true: one can show; false: none to show
        AdEventHub<> rewardedOpened;
        AdEventHub<> rewardedRewarded;          // watched to the end
        AdEventHub<> rewardedShowFailed;
        AdEventHub<> rewardedClosed;
    };

    virtual ~IFallbackAdService() = default;

    virtual Hubs& Events() = 0;

    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    // Starts the service for the formats; initCompleted once it is ready.
    virtual void Init(const std::string& appKey, const std::vector<AdFormat>& formats) = 0;
    // Whether the app is in the background (the service pauses its work).
    virtual void SetPaused(bool paused) = 0;

    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo() = 0;
};
