#pragma once
// FreeCoinWnd (package "PT"): the offer after a shop visit without a gain:
// a rewarded video for FreeCoinReward coins. "_LookAdsBtn" asks for the
// video; when it was watched to the end the coins fly in, are credited as they
// land, and the window closes. A video that does not pay leaves it open.
// Not opaque: the screen it opened on stays in view.

#include "game/ui/BaseWnd.h"

#include <memory>

class FreeCoinWnd final : public BaseWnd {
public:
    static constexpr int FreeCoinReward = 50;
    static constexpr const char* TitleKey = "免费钻石！";
    static constexpr const char* DescKey = "观看视频并免费获得{0}个钻石！";
    static constexpr const char* ClaimKey = "领取";
    static constexpr const char* EffectAsset = "Effect/Block";

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "FreeCoinWnd"; }
    bool IsOpaque() override { return false; }
    bool OnOpen() override;
    void ChangeLge() override;

    void OnLookAds();

private:
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
