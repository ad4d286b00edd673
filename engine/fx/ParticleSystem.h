#pragma once
// ParticleSystem: one emitter and its live particles. It advances on a fixed
// step of 1/60 s (the remainder is carried to the next update), draws its
// random numbers from the run's engine::Random, and so replays exactly for a
// given seed and the same sequence of updates.
//
// States: stopped (nothing live) -> Play -> emitting (for `duration`) ->
// finishing (no new particles, old ones live out) -> stopped.

#include "engine/fx/Particle.h"
#include "engine/fx/ParticleEmitterSettings.h"

#include <cstddef>
#include <vector>

namespace engine {

class Random;
struct DrawContext;

class ParticleSystem {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    // `random` is borrowed and must outlive the system.
    ParticleSystem(ParticleEmitterSettings settings, Random& random);

    const ParticleEmitterSettings& Settings() const { return m_settings; }

    // Starts emitting from time 0; particles still alive keep going.
    void Play();
    // No new particles; the live ones finish their lives.
    void Stop();
    // Removes every particle and stops.
    void Clear();

    // Advances by `seconds` in whole fixed steps.
    void Update(float seconds);

    bool IsEmitting() const { return m_emitting; }
    // Emitting, or particles still live.
    bool IsAlive() const { return m_emitting || !m_particles.empty(); }
    const std::vector<Particle>& Particles() const { return m_particles; }

    // Adds one image per live particle to the context's draw list; the
    // particles' positions are in the context's object space.
    void Draw(const DrawContext& context) const;

private:
    void Step();
    void Emit(float dt);
    void Spawn();
    void Move(Particle& particle, float dt) const;

    ParticleEmitterSettings m_settings;
    Random& m_random;
    std::vector<Particle> m_particles;
    float m_carry = 0.0f;     // time not yet stepped
    float m_emitTime = 0.0f;  // seconds since Play
    float m_rateDebt = 0.0f;  // fractional particles owed by the rate
    std::size_t m_nextBurst = 0;
    bool m_emitting = false;
};

} // namespace engine
