#pragma once
// RewardFlight: a claimed reward on its way to the coin counter. The claim is
// recorded as owed first (PendingRewards), then 8 items fly (FlyItem: start
// scale 1.6, count 7, curve offset 150); when the last one lands the reward
// is paid and `landed` runs. If the game closes in between, the next start
// pays it. Without a module to fly them the items "land" at once.
//
// The window that started the flight may be gone when it lands: the reward
// is paid regardless, `landed` only while `owner` still lives.

#include "engine/core/Geometry.h"
#include "engine/ui/Forward.h"
#include "game/progress/PendingRewards.h"

#include <functional>
#include <memory>
#include <string>

class RewardFlight {
public:
    static constexpr float StartScale = 1.6f;
    static constexpr int Count = 7;
    static constexpr int CurveOffset = 150;

    struct Path {
        engine::Vec2 from;                 // root UI units
        engine::Vec2 to;                   // root UI units: the window's CoinIconPos
        engine::GObject* target = nullptr; // pops as items land: the window's CoinIcon
        std::string icon;                  // item address; empty for coins
    };

    // Records the reward as owed, then flies it.
    static void Start(RewardKind kind, int amount, const Path& path, std::weak_ptr<void> owner,
                      std::function<void()> landed);
    // Flies a reward that is already recorded as owed; the landing settles it.
    static void Fly(RewardKind kind, int amount, const Path& path, std::weak_ptr<void> owner,
                    std::function<void()> landed);
};
