#pragma once
// ParticleEmitterSettings: how one emitter spawns and moves its particles.
// Units are design units and seconds; angles are degrees, clockwise from +x
// (so -90 points up). A particle's colour goes from one of `startColors`
// towards `endColor` over its life, its alpha from `startAlpha` to `endAlpha`
// and its scale from `startScale` to `endScale`.

#include "engine/core/Geometry.h"
#include "engine/render/DrawList.h"

#include <vector>

namespace engine {

class Texture;

struct ParticleBurst {
    float time = 0.0f; // seconds after Play
    int count = 0;
};

struct ParticleEmitterSettings {
    // Each particle takes one of these at random; borrowed (package pictures).
    std::vector<Texture*> textures;
    BlendMode blend = BlendMode::Alpha;

    // Emission: `rate` per second for `duration` seconds, plus the bursts.
    float duration = 1.0f;
    float rate = 0.0f;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;

    // Spawn point: the emitter's origin plus an offset inside this box
    // (centred on the origin) and within `spawnRadius` of it.
    Vec2 spawnBox;
    float spawnRadius = 0.0f;

    float lifetimeMin = 1.0f, lifetimeMax = 1.0f;
    float speedMin = 100.0f, speedMax = 100.0f;
    float angle = -90.0f;
    float spread = 0.0f; // full width of the cone of directions
    Vec2 gravity;
    float drag = 0.0f;   // fraction of the velocity lost per second

    float size = 16.0f;  // edge of a particle at scale 1
    float startScaleMin = 1.0f, startScaleMax = 1.0f;
    float endScale = 1.0f; // relative to the particle's start scale
    float spinMin = 0.0f, spinMax = 0.0f; // degrees per second
    bool randomRotation = false;
    // Turns per second around the particle's own vertical axis (a flat
    // confetti piece flipping over); 0 keeps it flat.
    float flipMin = 0.0f, flipMax = 0.0f;

    std::vector<Color> startColors { Color { 255, 255, 255, 255 } };
    Color endColor { 255, 255, 255, 255 };
    bool tintToEnd = false; // false: the start colour stays
    float startAlpha = 1.0f, endAlpha = 0.0f;
    // Alpha reaches startAlpha after this fraction of the life (a soft pop-in).
    float fadeIn = 0.0f;
};

} // namespace engine
