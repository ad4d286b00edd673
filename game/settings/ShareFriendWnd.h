#pragma once
// ShareFriendWnd (package "PT"): the invitation to share the game. "_ShareBtn"
// sends Share (the text goes to the clipboard) and closes the window.

#include "game/ui/BaseWnd.h"

class ShareFriendWnd final : public BaseWnd {
public:
    static constexpr const char* DescKey = "一起玩游戏，放松您的大脑！";
    static constexpr const char* ShareKey = "现在分享！";
    static constexpr const char* TitleKey = "分享";

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "ShareFriendWnd"; }
    std::uint8_t _CanShowAdsBanner() const override { return BannerBottom; }
    bool OnOpen() override;
    void ChangeLge() override;
};
