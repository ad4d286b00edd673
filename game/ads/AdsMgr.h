#pragma once
// AdsMgr: the game's face of advertising and the one place of its pacing
// rules. Windows send it a request and get a yes/no callback; it forwards
// them to the mediation driver (VtUtilsAds, which it puts on the host object
// "main" with the desktop's simulated services) and to the app-open ad of the
// platform bridge.
//
//   SetBannerMask (mask)     -> 1  only a change does anything: 1 top banner, 2 big
//                                  banner at the top, 4 bottom banner, 8 big banner at
//                                  the bottom (8 hides it at the top first, then shows it
//                                  at the bottom)
//   ShowRewardedVideo (cb)   -> 1  none ready: "not ready" floats up, cb(false) at once.
//                                  Ready, after OpenAdMinUptime and with an app-open ad:
//                                  that one shows too ("AddOpenAd"). cb runs first, then
//                                  on success the task progress of a watched video
//   QueryRewardedReady       -> 1/0
//   QueryInterVideoReady     -> 1/0
//   ShowInterstitial (cb)    -> 0  within InterSpacing of the last accepted one (and in
//                                  the first 15 s): cb(false) at once. Else accepted: an
//                                  app-open ad joins a loaded interstitial after
//                                  OpenAdMinUptime, or stands in for a missing one
//                                  ("SwitchInterAds"); cb gets the interstitial's result
//   ShowInterVideo (cb)      -> none  as the video, without pacing or app-open ad
//
// Tick: after OpenAdReloadInterval, an app-open ad is reloaded on the first
// tick that finds none available.

#include "game/core/IModule.h"
#include "game/core/ITickable.h"
#include "game/core/MessageModule.h"
#include "game/core/Messages.h"

class VtUtilsAds;

class AdsMgr final : public MessageModule, public IModule, public ITickable {
public:
    static constexpr float OpenAdReloadInterval = 60000.0f; // ms
    static constexpr double OpenAdMinUptime = 1500.0;       // s
    static constexpr const char* NotReadyKey = "广告没有准备好,请保证网络通畅";

    // Attaches the driver to "main" (or takes the one there) and starts answering.
    void Init() override;
    void Release() override;
    bool Tick(int ms) override;

    int _BannerMask() const { return m_bannerMask; }
    int _OpenAdCount() const { return m_openAdCount; }
    VtUtilsAds* Driver() const { return m_driver; }

private:
    void RegisterHandlers();
    void ApplyBannerMask(int mask);
    void ShowVideo(BoolCallback callback);
    void ShowInterstitial(BoolCallback callback);
    void ShowInterVideo(BoolCallback callback);
    // A rewarded ad's callback: the caller's first, then the bookkeeping of a success.
    static BoolCallback WithRewardBookkeeping(BoolCallback callback);
    bool AddOpenAd();
    static double SinceStart();

    int m_bannerMask = 0;
    double m_lastInterTime = 0.0;
    double m_interSpacing = 15.0;
    float m_openAdReloadMs = 0.0f;
    int m_openAdCount = 0;
    VtUtilsAds* m_driver = nullptr; // a component of the host object
};
