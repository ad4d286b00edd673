#pragma once
// ExitWindow (package "PT"): asks whether to quit. "_NoBtn" closes it;
// "_OkBtn" asks for an interstitial (ShowInterstitial) and quits once that is over, shown
// or not, and also when no ads module answers at all.

#include "game/ui/BaseWnd.h"

class ExitWindow final : public BaseWnd {
public:
    static constexpr const char* QuestionKey = "您要退出游戏吗？";

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "ExitWindow"; }
    std::uint8_t _CanShowAdsBanner() const override { return BannerBottom | BannerLargeTop; }
    bool OnOpen() override;
    void ChangeLge() override;

private:
    void OnOkClick();
};
