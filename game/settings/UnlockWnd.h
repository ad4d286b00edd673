#pragma once
// UnlockWnd (package "PT"): the notice that the daily challenge opens after
// level 15. "_OkBtn" closes it.

#include "game/ui/BaseWnd.h"

class UnlockWnd final : public BaseWnd {
public:
    static constexpr const char* DescKey = "每日挑战在第{0}关后解锁!";
    static constexpr const char* OkKey = "好的";
    static constexpr const char* TitleKey = "每日挑战!";
    static constexpr int UnlockLevel = 15;

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "UnlockWnd"; }
    bool OnOpen() override;
    void ChangeLge() override;
};
