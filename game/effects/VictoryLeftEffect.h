#pragma once
// VictoryLeftEffect: the confetti stream from the left edge when a level
// is won ("Effect/Victory_Left"). It plays on the UI root above the windows
// for 30 s, then hides and goes back to its pool.
//
// (x, y) are in the level-complete window's terms: x from the left, y upwards
// from the top of the UI root, so (0, -half the height) is the middle of the
// left edge.

#include "game/effects/ParticleEffect.h"

class VictoryLeftEffect final : public ParticleEffect {
public:
    static constexpr const char* AssetPath = "Effect/Victory_Left";
    static constexpr float SecondsInUse = 30.0f;
    static constexpr int RenderLayer = 8;

    static void Play(float x, float y, float sx, float sy);

    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<VictoryLeftEffect>(); }
    // Deactivates the instance while it rests.
    void Reset() override;
};
