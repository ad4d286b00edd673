#pragma once
// BuyToolsWnd (package "PT"): more hint tips when the player has none left.
// The play window opens it from its hint button; it creates it once and keeps it.
//
//   "_LookAdsBtn"  rewarded video (ShowRewardedVideo); when it paid out: +1 tip
//   "_ClaimBtn"    100 coins: fewer than 100 opens the free-coin window (50)
//                  and spends nothing; else SpendCoins 100 and +2 tips
//
// A gain shows "+1" or "+2" on "_TipShowPanel" with the transition "Show" and
// the sound "通用-礼包奖励1". The window stays open; SetTips sends TipsChanged
// TipsChanged, so the hint count behind it updates.

#include "game/ui/BaseWnd.h"

#include <memory>
#include <string>

class BuyToolsWnd final : public BaseWnd {
public:
    static constexpr int Price = 100;
    static constexpr int VideoTips = 1;
    static constexpr int BoughtTips = 2;
    static constexpr const char* TitleKey = "提示[大]";
    static constexpr const char* FreeKey = "免费[大]";
    static constexpr const char* DescKey = "可以自动提示一次可移动碎片!";
    static constexpr const char* GainSound = "通用-礼包奖励1";

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "BuyToolsWnd"; }
    bool OnOpen() override;
    void ChangeLge() override;

    void OnLookAds();
    void OnClaim();

private:
    void ShowGain(int tips);

    int m_price = Price;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
