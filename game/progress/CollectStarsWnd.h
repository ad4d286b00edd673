#pragma once
// CollectStarsWnd (package "PT"): the star collection. Three long bars, one
// per star tier (tier t counts the normal levels cleared with at least t
// stars), with a marker every 20 levels; each reached marker pays its tier's
// coins once. MainWnd creates it, sets the close callback and opens it.
//
// Marker "_Model" pages: 0 reached and claimable, 1 still ahead, 2 claimed.
// A claim marks the milestone claimed (saved at once), records the coins as
// owed and flies them to the coin counter; the last landing pays them and
// shows the marker claimed. A game closed during the flight pays them at the
// next start (RewardFlight).

#include "engine/ui/Forward.h"
#include "engine/ui/PanelScroller.h"
#include "game/ui/BaseWnd.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CollectStarsWnd final : public BaseWnd {
public:
    static constexpr int TotalShown = 2400;   // the figure after the slash of every label
    static constexpr int MilestoneStep = 20;  // levels between two markers
    static constexpr float MarkerSpacing = 125.0f;
    static constexpr float _TopOffset = 11.0f;
    static constexpr int _SlotCount = 120;    // markers for slots 1 .. 119
    static constexpr float _StarUnit = 6.0f;  // bar length per level counted
    static constexpr float MarkerX = -6.0f;
    static constexpr float ScrollMargin = 40.0f;
    static constexpr float FillerSize = 50.0f;
    static constexpr std::array<int, 3> _TierCoins { 10, 20, 30 };
    static constexpr std::array<const char*, 3> _TierCoinTexts { "10", "20", "30" };
    static constexpr std::array<const char*, 3> LabelFormats { "[color=#1090FF]{0}[/color]/{1}",
                                                               "[color=#0DEC0F]{0}[/color]/{1}",
                                                               "[color=#ff4127]{0}[/color]/{1}" };
    static constexpr const char* ClaimedKey = "已领取";
    static constexpr const char* ClaimKey = "领取";
    static constexpr const char* TitleKey = "奖励[大]";

    enum class MarkerState { Claimable = 0, Ahead = 1, Claimed = 2 };

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "CollectStarsWnd"; }
    bool OnOpen() override;
    bool OnClose() override;
    void ChangeLge() override;
    // The back key closes it, as its close button does.
    bool OnBackKey() override;

    // Runs each time the window closes (MainWnd refreshes itself with it).
    void SetOnClosed(std::function<void()> onClosed) { m_onClosed = std::move(onClosed); }

    // The marker of milestone `milestone` on tier `tier`'s bar, while open.
    engine::GComponent* Marker(int tier, int milestone) const;
    // Scroll position of tier `tier`'s bar, while open.
    float ScrollY(int tier) const;
    // Claims milestone `milestone` of tier `tier` (what its "_ClaimBtn" does).
    void Claim(int tier, int milestone);

private:
    void BuildTier(int tier);
    engine::GComponent* AddMarker(engine::GComponent& panel, int tier, int slot, int sum, float& scrollTarget);
    void AddFiller(engine::GComponent& panel);
    engine::GComponent* Panel(int tier) const;

    std::function<void()> m_onClosed;
    std::vector<std::unique_ptr<engine::PanelScroller>> m_scrollers; // tiers 1..3, for the content of this opening
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
