#pragma once
// SprayEffect: the burst of colour when a puzzle piece reaches its place.
// Its asset is the effects-table row "通用-喷彩"; it plays on the UI root
// above the board and goes back to its pool after 2 s.
//
// Positions are UI root units. The scale is in the piece's terms: the piece
// asks for 10, 10, which is the asset's own size (SceneScale).

#include "game/effects/ParticleEffect.h"

class SprayEffect final : public ParticleEffect {
public:
    static constexpr const char* EffectName = "通用-喷彩";
    static constexpr float SceneScale = 10.0f;
    static constexpr float SecondsInUse = 2.0f;
    static constexpr int RenderLayer = 9; // with the raised pieces, above the board

    // z only orders a 3-D scene; the UI tree orders by layer, so it is unused.
    static void Play(float x, float y, float z, float sx, float sy);

    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<SprayEffect>(); }
    // The view stays where it played; its particles are spent by now.
    void Reset() override {}
};
