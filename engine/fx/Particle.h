#pragma once
// Particle: one live particle of a ParticleSystem, in the emitter's space.

#include "engine/core/Geometry.h"

namespace engine {

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float startScale = 1.0f;
    float rotation = 0.0f; // degrees
    float spin = 0.0f;     // degrees per second
    float flipPhase = 0.0f; // turns
    float flipSpeed = 0.0f; // turns per second
    Color color;
    int texture = 0;       // index into the settings' textures

    float Progress() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

} // namespace engine
