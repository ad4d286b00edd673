#pragma once
// HouseAdWnd (package "PT"): a full-screen house ad, the way the simulated ad
// services show an interstitial, a rewarded video or an app-open ad. It
// covers the game (no banner beside it), shows the advertised feature's
// picture and texts, and leaves as a player expects:
//
//   format        the close button "_CloseBtn"                ends
//   interstitial  shows after closeSeconds; till then the      when closed: watched
//   app-open      countdown "_CountLab"
//   rewarded      always there; the bar "_PlayBar" and the     closed early: not watched;
//                 text "_RewardLab" count down the video       at the end "reward earned",
//                                                              and it closes by itself
//
// `ended(watched)` runs once, when the window has closed.

#include "game/ads/IAdPresenter.h"
#include "game/ui/BaseWnd.h"

class HouseAdWnd final : public BaseWnd {
public:
    static constexpr const char* AdTagKey = "广告";
    static constexpr const char* RewardInKey = "{0}秒后获得奖励";
    static constexpr const char* RewardedKey = "已获得奖励！";
    static constexpr float EndCardSeconds = 1.0f; // "reward earned" shows this long

    struct Timing {
        float closeSeconds = 3.0f;  // interstitial, app-open: until the close button shows
        float videoSeconds = 5.0f;  // rewarded: the video's length
    };

    // Before Open: what to show, and whom to tell when it ends.
    void Setup(AdFormat format, HouseAd ad, Timing timing, IAdPresenter::Ended ended);

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "HouseAdWnd"; }
    std::uint8_t _CanShowAdsBanner() const override { return 0; }
    bool CloseOnBlank() override { return false; }
    bool OnOpen() override;
    bool OnClose() override;
    bool Tick(int ms) override;
    void ChangeLge() override;

    AdFormat Format() const { return m_format; }
    bool Watched() const { return m_watched; }

private:
    bool IsRewarded() const;
    void ShowProgress();
    void Leave();

    AdFormat m_format = AdFormat::Interstitial;
    HouseAd m_ad = HouseAd::SpecialSeries;
    Timing m_timing;
    IAdPresenter::Ended m_ended;
    float m_elapsed = 0.0f;
    bool m_watched = false;
    bool m_closing = false;
    int m_shownSecond = -1; // the countdown's last shown whole second
};
