/*
 * Simulates one emitter in fixed steps and turns its live particles into image draw items. Update
 * cuts elapsed time into steps; a step moves the particles, drops the expired ones, then lets Emit
 * add new ones through Spawn, so a newborn first moves in the following step. Spawn rolls a
 * particle's random traits once, and Draw derives colour, alpha and size from its age without
 * changing any state. The order of the random draws is part of the result: adding or reordering
 * one changes what a given seed produces.
 */
#include "engine/fx/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/res/Texture.h"
#include "engine/ui/DrawContext.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kDegToRad = 0.0174532925f;
constexpr float kRadToDeg = 57.2957795f;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Rounds to the nearest value: 10 towards 20 at t = 0.25 is 12.5 and gives 13. It needs t within
// 0..1 to stay in byte range, which the clamp in Draw ensures.
std::uint8_t LerpByte(std::uint8_t a, std::uint8_t b, float t)
{
    return static_cast<std::uint8_t>(std::lround(Lerp(a, b, t)));
}

} // namespace

ParticleSystem::ParticleSystem(ParticleEmitterSettings settings, Random& random)
    : m_settings(std::move(settings)), m_random(random)
{
    // Emit walks the bursts with one index and stops at the first that is not yet due, so they
    // must be in time order.
    std::sort(m_settings.bursts.begin(), m_settings.bursts.end(),
              [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
}

void ParticleSystem::Play()
{
    m_emitting = true;
    m_emitTime = 0.0f;
    m_rateDebt = 0.0f;
    m_nextBurst = 0;
    // Leftover time from an earlier run is dropped, so the new run does not get its first step
    // early.
    m_carry = 0.0f;
    // Bursts at time 0 come out at once, so the first frame already shows them.
    Emit(0.0f);
}

void ParticleSystem::Stop() { m_emitting = false; }

void ParticleSystem::Clear()
{
    m_particles.clear();
    m_emitting = false;
}

void ParticleSystem::Update(float seconds)
{
    if (!IsAlive() || seconds <= 0.0f)
        return;
    m_carry += seconds;
    // A hair of tolerance: 0.5 s must be 30 steps although 30 * (1/60) rounds above 0.5.
    while (m_carry >= kStep - 1e-6f) {
        // Update(0.04) takes two steps and carries about 0.0067 s. The tolerance can leave the
        // carry a hair below zero, which the next update makes up.
        m_carry -= kStep;
        Step();
    }
}

void ParticleSystem::Step()
{
    for (Particle& particle : m_particles)
        Move(particle, kStep);
    // Runs before Emit so that the places of expired particles count as free against maxParticles
    // in the same step.
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (m_emitting) {
        m_emitTime += kStep;
        Emit(kStep);
    }
}

void ParticleSystem::Emit(float dt)
{
    while (m_nextBurst < m_settings.bursts.size() && m_settings.bursts[m_nextBurst].time <= m_emitTime) {
        for (int i = 0; i < m_settings.bursts[m_nextBurst].count; ++i)
            Spawn();
        ++m_nextBurst;
    }
    if (m_emitTime < m_settings.duration) {
        // The fraction is kept between steps: a rate of 90 owes 1.5 per step, so one particle
        // comes out, then two. Play passes a dt of 0, which adds nothing here.
        m_rateDebt += m_settings.rate * dt;
        while (m_rateDebt >= 1.0f) {
            m_rateDebt -= 1.0f;
            Spawn();
        }
    }
    // A burst later than `duration` keeps the system emitting until it has fired. With a duration
    // of 0 and bursts only at 0, Play itself already ends the emission.
    if (m_emitTime >= m_settings.duration && m_nextBurst >= m_settings.bursts.size())
        m_emitting = false;
}

void ParticleSystem::Spawn()
{
    // A particle over the limit is lost, not postponed: a burst of 40 with 190 of 200 live adds
    // 10. It also takes no random numbers.
    if (static_cast<int>(m_particles.size()) >= m_settings.maxParticles)
        return;
    const ParticleEmitterSettings& s = m_settings;
    Particle p;
    // Braces evaluate from left to right, so x is drawn before y with any compiler.
    p.position = { m_random.Range(-0.5f, 0.5f) * s.spawnBox.x, m_random.Range(-0.5f, 0.5f) * s.spawnBox.y };
    if (s.spawnRadius > 0.0f) {
        const float a = m_random.Range(0.0f, 360.0f) * kDegToRad;
        // The square root spreads the points evenly over the disc; a plain random radius would put
        // half of them in the inner quarter of its area.
        const float r = s.spawnRadius * std::sqrt(m_random.Range(0.0f, 1.0f));
        p.position = p.position + Vec2 { std::cos(a) * r, std::sin(a) * r };
    }
    // Half the spread lies on either side: angle -90 with spread 60 gives -120 to -60.
    const float direction = (s.angle + m_random.Range(-0.5f, 0.5f) * s.spread) * kDegToRad;
    const float speed = m_random.Range(s.speedMin, s.speedMax);
    p.velocity = { std::cos(direction) * speed, std::sin(direction) * speed };
    p.lifetime = std::max(kStep, m_random.Range(s.lifetimeMin, s.lifetimeMax));
    p.startScale = m_random.Range(s.startScaleMin, s.startScaleMax);
    // Without random rotation the picture points along its starting direction; Move does not turn
    // it when gravity bends the path.
    p.rotation = s.randomRotation ? m_random.Range(0.0f, 360.0f) : direction * kRadToDeg;
    p.spin = m_random.Range(s.spinMin, s.spinMax);
    p.flipPhase = m_random.Range(0.0f, 1.0f);
    p.flipSpeed = m_random.Range(s.flipMin, s.flipMax);
    p.color = s.startColors.empty() ? Color {} : s.startColors[m_random.Range(0, static_cast<int>(s.startColors.size()))];
    p.texture = s.textures.empty() ? 0 : m_random.Range(0, static_cast<int>(s.textures.size()));
    m_particles.push_back(p);
}

void ParticleSystem::Move(Particle& p, float dt) const
{
    // The velocity changes before the position uses it: from rest, gravity 600 adds 10 in one step
    // and moves the particle by about 0.17.
    p.velocity = p.velocity + m_settings.gravity * dt;
    // The floor at 0 keeps a drag above 60 from reversing the velocity within a step.
    if (m_settings.drag > 0.0f)
        p.velocity = p.velocity * std::max(0.0f, 1.0f - m_settings.drag * dt);
    p.position = p.position + p.velocity * dt;
    p.rotation += p.spin * dt;
    p.flipPhase += p.flipSpeed * dt;
    p.age += dt;
}

void ParticleSystem::Draw(const DrawContext& context) const
{
    // Spawn stores index 0 when there are no textures, so the lookup below needs this test.
    if (!context.out || m_settings.textures.empty())
        return;
    const ParticleEmitterSettings& s = m_settings;
    const Affine& world = context.world;
    // The length of (a, b) scales both edges and its direction turns the picture: a = 0, b = 2
    // doubles the size and adds 90 degrees.
    const float unit = std::sqrt(world.a * world.a + world.b * world.b);
    const float worldDegrees = std::atan2(world.b, world.a) * kRadToDeg;
    for (const Particle& p : m_particles) {
        Texture* texture = s.textures[p.texture];
        if (!texture)
            continue;
        const float t = std::clamp(p.Progress(), 0.0f, 1.0f);
        float alpha = Lerp(s.startAlpha, s.endAlpha, t);
        if (s.fadeIn > 0.0f && t < s.fadeIn)
            alpha *= t / s.fadeIn;
        Color color = p.color;
        if (s.tintToEnd) {
            color.r = LerpByte(p.color.r, s.endColor.r, t);
            color.g = LerpByte(p.color.g, s.endColor.g, t);
            color.b = LerpByte(p.color.b, s.endColor.b, t);
        }
        // Written so that a NaN alpha (from extreme settings) draws nothing.
        const float opacity = color.a * alpha * context.alpha;
        if (!(opacity >= 1.0f))
            continue;
        // Capped before the cast, since converting a float beyond the byte's range is undefined.
        color.a = static_cast<std::uint8_t>(std::min(opacity, 255.0f));
        const float edge = s.size * p.startScale * Lerp(1.0f, s.endScale, t) * unit;
        // A flipping piece shows its edge-on side half of the time.
        const float flip = p.flipSpeed != 0.0f ? std::max(0.15f, std::fabs(std::cos(p.flipPhase * 6.2831853f))) : 1.0f;
        // Only the width shrinks. At a quarter turn the cosine is 0, and the floor of 0.15 keeps a
        // sliver visible.
        const float w = edge * flip;
        const float h = edge;
        const Vec2 centre = world.Apply(p.position);
        DrawItem item;
        item.kind = DrawItem::Kind::Image;
        item.texture = texture;
        item.dest = { centre.x - w * 0.5f, centre.y - h * 0.5f, w, h };
        item.pivot = { w * 0.5f, h * 0.5f };
        item.rotationDegrees = p.rotation + worldDegrees;
        item.color = color;
        item.blend = s.blend;
        item.clip = context.clip;
        item.clipRect = context.clipRect;
        context.out->push_back({ context.layer, item });
    }
}

} // namespace engine
