/*
 * Turns a window's coin payment into a RewardFlight from the usable screen centre to the given
 * icon position. Both entry points build the same path and differ only in the RewardFlight
 * function they call. LimitedWnd uses the second one because it has already recorded the debt
 * itself.
 */
#include "game/economy/CoinReward.h"

#include "game/core/ScreenInfo.h"
#include "game/progress/RewardFlight.h"

namespace {

RewardFlight::Path PathTo(engine::Vec2 coinIconPos, engine::GObject* target)
{
    return RewardFlight::Path { ScreenInfo::UsableCentre(), coinIconPos, target, {} };
}

} // namespace

void CoinReward::Claim(int coins, engine::Vec2 coinIconPos, engine::GObject* target, std::weak_ptr<void> owner,
                       std::function<void()> landed)
{
    RewardFlight::Start(RewardKind::Coins, coins, PathTo(coinIconPos, target), std::move(owner), std::move(landed));
}

void CoinReward::Fly(int coins, engine::Vec2 coinIconPos, engine::GObject* target, std::weak_ptr<void> owner,
                     std::function<void()> landed)
{
    RewardFlight::Fly(RewardKind::Coins, coins, PathTo(coinIconPos, target), std::move(owner), std::move(landed));
}
