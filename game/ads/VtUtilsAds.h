#pragma once
// VtUtilsAds: the mediation driver, a component on the host object "main".
// It owns every ad unit of the game and talks to the two ad services: it
// asks the consent question until it is answered, then starts the services
// and makes the slots from AdsData; it polls them every frame, keeps the one
// pending callback of a full-screen ad, and shows an interstitial or the
// app-open ad when the player comes back to the game.
//
// Per frame (Update), in this order:
//   1. the services' time moves on (their events of this frame arrive);
//   2. no consent yet, online: every 15 s the primary service is started and
//      the consent question asked (the first time at once);
//   3. with a consent answer: the full-screen slots are polled (video 1,
//      video 2, interstitial, rewarded interstitial); a result of the slot the
//      pending callback belongs to answers it, true or false; then the banner
//      slots (top, bottom, big);
//   4. the presenter places the banners.
//
// One full-screen request at a time: a request while another one's callback
// is pending is answered false at once, and the pending one keeps waiting for
// its own ad. Every callback is called exactly once.
//
// Static-style API over the run's instance (ScopedCurrent): without one the
// readiness tests answer false and show requests call back false at once.

#include "engine/core/Component.h"
#include "engine/core/ScopedCurrent.h"
#include "game/ads/AdFormat.h"
#include "game/ads/AdsFrameTimer.h"
#include "game/ads/AdsData.h"
#include "game/ads/IAdPresenter.h"
#include "game/ads/BannerSlot.h"
#include "game/ads/IConsentForm.h"
#include "game/ads/IFallbackAdService.h"
#include "game/ads/IPrimaryAdService.h"
#include "game/ads/InterVideoSlot.h"
#include "game/ads/InterstitialSlot.h"
#include "game/ads/OpenAdSource.h"
#include "game/ads/VideoSlot.h"
#include "game/core/Messages.h"

#include <functional>
#include <memory>
#include <string_view>

class VtUtilsAds final : public engine::Component, public engine::ScopedCurrent<VtUtilsAds> {
public:
    static constexpr float InitRetrySeconds = 15.0f;
    static constexpr double QuickReturnSeconds = 10.0;
    static constexpr double OpenAdQuietSeconds = 30.0;
    static constexpr double ReturnAdMinGameSeconds = 60.0;

    // Everything the driver talks to; it owns them. The presenter comes first:
    // the services show their ads through it, so it goes last.
    struct Services {
        std::unique_ptr<IAdPresenter> presenter;
        std::unique_ptr<IPrimaryAdService> primary;
        std::unique_ptr<IFallbackAdService> fallback;
        std::unique_ptr<IConsentForm> consent;
        std::unique_ptr<OpenAdSource> openAd;
        // Whether the device reaches the network; null: always.
        std::function<bool()> reachable;
        // Moves the services' time to the frame's (simulated services); may be null.
        std::function<void(double now)> advance;
        std::string privacyUrl;
    };

    VtUtilsAds(AdsData data, Services services);
    ~VtUtilsAds() override;

    // --- The ads module's operations ---
    static bool CanLookVideo();
    static bool _CanLookInterVideo();
    static bool InterAdsIsLoaded();
    static void OnShowTopBanner();
    static void TopBannerDestory();
    static void OnShowBigBanner(BannerPosition position);
    static void BigBannerDestory();
    static void OnShowBannerBtm();
    static void BtmBannerDestory();
    static void OnShowVideo(BoolCallback callback);
    static void OnShowInterstitial(BoolCallback callback);
    static void OnShowInterVideo(BoolCallback callback);

    // The consent answer: "NON_PERSONALIZED" (1) or "PERSONALIZED" (2);
    // anything else is ignored.
    void OkBack(std::string_view status);
    // Answers the pending callback, if any, and forgets it.
    void CallBack(bool status);

    void Update(float deltaSeconds) override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool paused) override;

    // The ads layer's time on the main thread, of the run's driver (null without one).
    static AdsFrameTimer* Timer() { return Current() ? &Current()->m_timer : nullptr; }

    int _IsChildAds() const { return m_isChildAds; }
    bool isLinkAdsed() const { return m_isLinkAdsed; }
    bool HasPendingCallback() const { return static_cast<bool>(_CallBack); }
    VideoSlot* VideoAds1() const { return _VideoAds1.get(); }
    VideoSlot* VideoAds2() const { return _VideoAds2.get(); }
    InterstitialSlot* InterAds() const { return _InterAds.get(); }
    InterVideoSlot* InterVideoAds() const { return _InterVideoAds.get(); }
    BannerSlot* TopAds() const { return _TopAds.get(); }
    BannerSlot* BtmAds() const { return _BtmAds.get(); }
    BannerSlot* BigAds() const { return _BigAds.get(); }
    OpenAdSource* OpenAd() const { return m_services.openAd.get(); }

private:
    // Which slot a pending callback waits for.
    enum class Source { None, Video1, Video2, Inter, InterVideo };

    void FrameWork(float deltaSeconds);
    void TryInit(float deltaSeconds);
    void InitAds();
    void OnFallbackStarted();
    void PollFullScreen(float deltaSeconds);
    void Deliver(Source from, int result);
    // Keeps `callback` for `from`, or answers it false at once when another is pending.
    bool Keep(BoolCallback& callback, Source from);
    void ShowVideo(BoolCallback callback);
    void ShowInterstitial(BoolCallback callback);
    void ShowInterVideo(BoolCallback callback);
    void ShowReturnAd();
    static double SinceStart();
    // The game wants the banner of `slot` (or not): the wish, and the slot when there is one.
    static void Want(bool VtUtilsAds::*wish, BannerSlot* (VtUtilsAds::*slot)() const, bool wanted);

    AdsData m_data;
    Services m_services; // before the slots, which borrow them: they go after the slots
    std::shared_ptr<AdEventInbox> m_news = std::make_shared<AdEventInbox>();

    BoolCallback _CallBack;
    Source m_callbackFrom = Source::None;
    int m_isChildAds = 0;
    std::unique_ptr<BannerSlot> _TopAds, _BtmAds, _BigAds;
    std::unique_ptr<VideoSlot> _VideoAds1, _VideoAds2;
    std::unique_ptr<InterstitialSlot> _InterAds;
    std::unique_ptr<InterVideoSlot> _InterVideoAds;
    bool m_isLinkAdsed = false;
    float m_time = 0.0f;   // until the next start attempt
    double m_otherT = 0.0; // 30 s after the last app-open ad of a quick return
    double m_t = 0.0;      // focus lost, or the last return ad
    bool _BannerShowTop = false, _BannerShowBtm = false, _BannerShowBig = false;
    AdsFrameTimer m_timer;
};
