#pragma once
// LevelRewardWnd (package "PT"): the congratulation that pays a fixed amount
// of coins when a special puzzle series is complete. The level-complete window
// opens it and then calls SetValue(100).
//
// The amount is owed from SetValue on (recorded in PendingRewards), so a game
// closed before the tap, or during the flight, still pays it at the next
// start. "_ClaimBtn" blocks input and flies the coins from the screen centre
// to the coin counter; the last landing pays them and closes the window.

#include "game/ui/BaseWnd.h"

#include <memory>
#include <string>

class LevelRewardWnd final : public BaseWnd {
public:
    static constexpr const char* TitleKey = "恭喜!";
    static constexpr const char* DescKey = "获得{0}钻石奖励!";
    static constexpr const char* ClaimKey = "领取";
    static constexpr const char* OpenSound = "通用-礼包奖励1";
    static constexpr int DefaultReward = 100;

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "LevelRewardWnd"; }
    bool OnOpen() override;
    void Opened() override;
    void ChangeLge() override;

    void SetValue(int num);
    int _RewrdNum() const { return m_rewardNum; }

    void Claim();

private:
    void ShowValue();

    int m_rewardNum = DefaultReward;
    bool m_owed = false; // SetValue recorded the amount; the claim pays it
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
