#pragma once
// ShopWnd (package "PT"): the shop, a top-level screen with the navigation
// bar on "_BottomBtn". Its coin button and title are in "_UpPanel"; "_CloseBtn"
// there goes back (home when nothing is under the shop). The free offer
// "_Item0" pays FreeCoinReward coins per rewarded video watched to the end,
// as often as the player likes; each flies in and is credited on landing.
//
// Leaving the shop by any way (the close button or a tab of the bar) without
// a video that paid in this opening opens the free-coin window 0.1 s later.

#include "game/ui/BaseWnd.h"

#include <memory>

class BottomBar;

class ShopWnd final : public BaseWnd {
public:
    static constexpr int FreeCoinReward = 50;
    static constexpr int ShopPage = 0;
    static constexpr float FreeCoinWndDelay = 0.1f;
    static constexpr const char* TitleKey = "商店!";
    static constexpr const char* OfferKey = "观看广告{0}获取免费硬币";
    static constexpr const char* FreeKey = "免费[大]";
    static constexpr const char* MoreCoinsKey = "通关和完成任务也能获得钻石！";

    ShopWnd();
    ~ShopWnd() override;

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "ShopWnd"; }
    void BindCoinButton() override;
    bool OnOpen() override;
    bool OnShow() override;
    bool OnClose() override;
    void ChangeLge() override;

    bool CoinsGained() const { return m_coinsGained; }
    BottomBar* Bar() const { return m_bar.get(); }
    void OnFreeCoins();

private:
    void GoBack();

    std::unique_ptr<BottomBar> m_bar;
    bool m_coinsGained = false;
    // Videos and flights outlive the content; they check this first.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
