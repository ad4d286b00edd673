#pragma once
// CoinReward: coins a shop window pays, as every coin reward of the game
// arrives: recorded as owed at once, then 8 coins fly from the middle of the
// screen to the window's coin icon, and the coins are credited when the last
// one lands (RewardFlight). A game closed in between pays them at its next
// start; the window may be gone by the landing (then only `landed` is skipped).

#include "engine/core/Geometry.h"
#include "engine/ui/Forward.h"

#include <functional>
#include <memory>

class CoinReward {
public:
    // `target`: the window's coin icon (null when the window is not open).
    static void Claim(int coins, engine::Vec2 coinIconPos, engine::GObject* target, std::weak_ptr<void> owner,
                      std::function<void()> landed);
    // The same for coins recorded as owed already (PendingRewards).
    static void Fly(int coins, engine::Vec2 coinIconPos, engine::GObject* target, std::weak_ptr<void> owner,
                    std::function<void()> landed);
};
