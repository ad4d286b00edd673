#pragma once
// LimitedWnd (package "PT"): the online gift, OnlineGiftCoins every two
// hours of the gift clock (OnlineTime). Every frame "_TimeLab" counts down to
// the next gift, "_Model" shows 1 when the gift is ready (0 while waiting),
// and "_ClaimBtn" takes taps only then.
//
// A claim is the one moment that counts: the coins owed and the restart of
// the two hours are saved together, in one write, before anything moves, so
// a game closed at any point pays the gift exactly once (at the landing, or
// at the next start) and the gift cannot be claimed again meanwhile. Then the
// window takes no more touches, the coins fly in and land, and it closes.

#include "game/ui/BaseWnd.h"

#include <memory>

class Countdown;

class LimitedWnd final : public BaseWnd {
public:
    static constexpr const char* TitleKey = "在线礼包";
    static constexpr const char* ClaimKey = "领取";
    static constexpr const char* DescKey = "每{0}小时领取一次";
    static constexpr const char* OpenSound = "通用-礼包奖励1";
    static constexpr const char* EffectName = "通用-金币上闪烁星星";
    static constexpr int GiftHours = 2;
    static constexpr int WaitingPage = 0;
    static constexpr int ReadyPage = 1;

    explicit LimitedWnd(int onlineGiftCoins);
    ~LimitedWnd() override;

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "LimitedWnd"; }
    bool OnOpen() override;
    bool OnClose() override;
    bool Tick(int ms) override;
    void ChangeLge() override;

    int OnlineGiftCoins() const { return m_onlineGiftCoins; }
    void OnClaim();

private:
    static void SaveClaim(int coins);

    int m_onlineGiftCoins;
    std::unique_ptr<Countdown> m_countdown;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
