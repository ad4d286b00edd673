#pragma once
// TipToolsWnd (package "PT"): the reward of the play window's flying gift. The
// play window creates it once, opens it after the gift's video paid out and
// then calls Grant(kind, amount): kind 1 is tips, any other kind coins.
//
// Grant pays at once (SetTips, or AddCoins and TipsChanged, since the
// hint count counts coins), shows the bulb or the coin pack with "+amount" on
// "_TipShowPanel", plays "show" and closes the window when it ends.

#include "game/ui/BaseWnd.h"

#include <memory>
#include <string>

class TipToolsWnd final : public BaseWnd {
public:
    static constexpr int KindTips = 1;
    static constexpr const char* TipIconUrl = "ui://PT/djdengp";
    static constexpr const char* CoinIconUrl = "ui://PT/yxzuais";
    static constexpr const char* TitleKey = "奖励[大]";

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "TipToolsWnd"; }
    void ChangeLge() override;

    void Grant(int kind, int amount);

private:
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
