#pragma once
// TweenManager: owns and advances every tween of one UI context.

#include "engine/core/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class GObject;
class GTweener;

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A new tween; it first moves in the next Update.
    GTweener* Create(Vec2 start, Vec2 end, float duration, bool endless = false);
    // A single value from `start` to `end`.
    GTweener* Create(float start, float end, float duration) { return Create({ start, 0.0f }, { end, 0.0f }, duration); }
    // Runs its update callback every frame until killed.
    GTweener* CreateTicker() { return Create({}, {}, 0.0f, true); }
    void Kill(std::uint64_t id, bool complete);
    // Advances every tween by `dt` seconds; tweens made during the update start next time.
    void Update(float dt);

    GTweener* Find(std::uint64_t id) const;
    bool IsTweening(const GObject* target) const;
    void Kill(const GObject* target, bool complete);
    // Tweens that have not ended.
    int ActiveCount() const;
    // Tweens past their delay that move a target property (what changes the picture).
    bool AnyMoving() const;

private:
    void Sweep();

    std::vector<std::unique_ptr<GTweener>> m_tweens;
    std::vector<std::unique_ptr<GTweener>> m_spare;
    std::uint64_t m_lastId = 0;
};

} // namespace engine
