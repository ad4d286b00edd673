#pragma once
// SimulatedFallbackAds: the fallback ad service of the desktop build, a
// simulated network with the fallback settings, which keeps one ad of each
// format and raises its events on hubs:
//
//   Init                  initCompleted after a moment; the rewarded video starts loading
//   LoadBanner            bannerLoaded | bannerLoadFailed    (a standard strip at the bottom)
//   LoadInterstitial      interstitialReady | interstitialLoadFailed
//   ShowInterstitial      interstitialOpened ... interstitialClosed | interstitialShowFailed
//   the rewarded video    rewardedAvailability(true) when loaded; false when shown or not filled,
//                         and it loads again by itself (at once after a show, later after no fill)
//   ShowRewardedVideo     rewardedOpened, rewardedRewarded (watched to the end), rewardedClosed
//                         | rewardedShowFailed
//
// Loaded ads go stale after the network's expiry; showing one then fails.
// While paused (the app in the background) nothing new starts loading.

#include "game/ads/IFallbackAdService.h"
#include "game/ads/SimulatedNetwork.h"

#include <mutex>

class SimulatedFallbackAds final : public IFallbackAdService {
public:
    static constexpr double StartSeconds = 0.5;
    static constexpr double RewardedRetrySeconds = 30.0;

    SimulatedFallbackAds(const SimulatedServiceSettings& settings, std::uint64_t seed, IAdPresenter& presenter);
    ~SimulatedFallbackAds() override;

    Hubs& Events() override { return m_hubs; }

    void SetMetaData(const std::string& key, const std::string& value) override {}
    void Init(const std::string& appKey, const std::vector<AdFormat>& formats) override;
    void SetPaused(bool paused) override;

    void LoadBanner(BannerSize size, BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial() override;

    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo() override;

    SimulatedNetwork& Network() { return m_network; }

private:
    // One loaded ad of a format, written on the network's thread.
    struct Slot {
        bool loaded = false;
        double expiresAt = 0.0;
        HouseAd ad = HouseAd::SpecialSeries;
        int generation = 0;
    };

    // Loads the slot's ad; `loaded` or `failed` when the network answers.
    void Load(Slot& slot, AdFormat format, AdEventHub<>& loaded, AdEventHub<>& failed);
    void LoadRewarded(double delay);
    // Takes the slot's ad if it is loaded and fresh; empties the slot.
    bool TakeFresh(Slot& slot, HouseAd& ad);
    bool IsFresh(const Slot& slot) const;

    Hubs m_hubs;
    std::mutex m_lock; // guards the slots and the flags below
    Slot m_banner;
    Slot m_interstitial;
    Slot m_rewarded;
    bool m_started = false;
    bool m_paused = false;
    BannerSize m_bannerSize = BannerSize::Standard;
    int m_bannerPlace = 0; // the presenter's banner place, main thread
    bool m_bannerShown = false;
    SimulatedNetwork m_network; // last: its thread stops first
};
