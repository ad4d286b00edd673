#pragma once
// StopWindow (package "PT"): the welcome back after idling. "_ContinueBtn"
// closes it; "_LookAdsBtn" plays a rewarded video, and when it paid out, 8
// coins fly to the coin counter and 100 coins are added as the last one lands.
// Closing asks for an interstitial first.

#include "game/ui/BaseWnd.h"

class StopWindow final : public BaseWnd {
public:
    static constexpr const char* TipKey = "欢迎回来";
    static constexpr const char* ContinueKey = "继续[大]";
    static constexpr const char* FreeKey = "免费[大]";
    static constexpr int RewardCoins = 100;
    static constexpr float FlightStartScale = 1.6f;
    static constexpr int FlightCount = 7;
    static constexpr int FlightCurveOffset = 150;

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "StopWindow"; }
    std::uint8_t _CanShowAdsBanner() const override { return BannerBottom | BannerLargeTop; }
    bool OnOpen() override;
    bool OnClose() override;
    void ChangeLge() override;

private:
    void OnVideoDone(bool success);
    void RewardLanded();
};
