#pragma once
// GTween: the tween engine's static face, for code that has no UI object at
// hand. Tweens live in the current UI context (one per run, held by the root)
// and advance with GRoot::Update; objects start theirs in their own context
// (GObject::Tweens).

#include "engine/core/Geometry.h"

#include <cstdint>

namespace engine {

class GObject;
class GTweener;
class TweenManager;

class GTween {
public:
    // A value going from `start` to `end` over `duration` seconds.
    static GTweener* To(float start, float end, float duration);
    static GTweener* To(Vec2 start, Vec2 end, float duration);
    // Runs its completion after `delay` seconds.
    static GTweener* DelayedCall(float delay);
    // Runs its update callback every frame until killed.
    static GTweener* Ticker();

    // The tween with this id while it runs, else null.
    static GTweener* Find(std::uint64_t id);
    static void Kill(std::uint64_t id, bool complete = false);
    // Whether a tween bound to `target` (SetTarget) is running.
    static bool IsTweening(const GObject* target);
    // Stops every tween bound to `target`; with `complete` they jump to their ends first.
    static void Kill(const GObject* target, bool complete = false);
    // The current context's tweens (a detached store that never runs, logged,
    // when there is no context).
    static TweenManager& CurrentTweens();
};

} // namespace engine
