#pragma once
// AchievementTipWnd (package "PT", component "TipWnd"): the notice that the
// player just passed a leaderboard position, "You overtook No. {0}!". It
// slides in ("show"), stays a moment and leaves by itself; it lets every
// touch through to the screen below.

#include "game/ui/BaseWnd.h"

class AchievementTipWnd final : public BaseWnd {
public:
    static constexpr const char* RankKey = "超越第{0}名";
    static constexpr float ShownSeconds = 2.5f;

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "TipWnd"; }
    bool IsOpaque() override { return false; }
    std::uint8_t _CanShowAdsBanner() const override { return BannerAsBelow; }
    bool OnOpen() override;
    void ChangeLge() override;

    // Shows `rank` and plays "show"; the tip closes ShownSeconds after it.
    void ShowRank(int rank);
    int Rank() const { return m_rank; }

private:
    int m_rank = 0;
    std::uint64_t m_closeTimer = 0;
};
