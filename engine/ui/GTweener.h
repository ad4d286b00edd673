#pragma once
// GTweener: one running tween: a value that goes from a start to an end over
// a duration (after a delay, with easing, repeats and yoyo), optionally bound
// to a property of a UI object. Made by GTween; owned by the TweenManager.
//
// A tween of duration 1, delay 0.5, repeat 1 with yoyo, from 0 to 10, linear:
//   time      0     0.5    1.0    1.5    2.0    2.5
//   value     -     0      5      10     5      0 (complete)
// Before its delay ends a tween has not started and does not touch its target.

#include "engine/core/Geometry.h"
#include "engine/ui/Ease.h"
#include "engine/ui/GObjectRef.h"

#include <cstdint>
#include <functional>

namespace engine {

class GObject;

enum class TweenProp { None, X, Y, XY, Scale, Alpha, Rotation, Width, Height, Size };

class GTweener {
public:
    using Callback = std::function<void()>;
    using UpdateCallback = std::function<void(GTweener&)>;

    // --- Setup (chainable; set before the first frame) ---
    GTweener* SetDelay(float seconds);
    GTweener* SetDuration(float seconds);
    GTweener* SetEase(EaseType ease);
    // `times` extra plays after the first (-1 = forever); yoyo plays every other one backwards.
    GTweener* SetRepeat(int times, bool yoyo = false);
    // Writes the value to `property` of `target` every frame; the tween ends
    // silently if the target is destroyed, and GTween::Kill(target) stops it.
    GTweener* SetTarget(GObject* target, TweenProp property = TweenProp::None);
    // Ends the tween silently when `owner` is destroyed (it is not its target).
    GTweener* SetOwner(GObject* owner);
    GTweener* OnStart(Callback callback);
    GTweener* OnUpdate(UpdateCallback callback);
    GTweener* OnComplete(Callback callback);

    // --- State ---
    std::uint64_t Id() const { return m_id; }
    float Value() const { return m_value.x; }
    Vec2 Value2() const { return m_value; }
    Vec2 StartValue() const { return m_start; }
    Vec2 EndValue() const { return m_end; }
    // Seconds passed this frame (tickers use it).
    float DeltaTime() const { return m_deltaTime; }
    float Elapsed() const { return m_elapsed; }
    GObject* Target() const { return m_target.Get(); }
    bool HasStarted() const { return m_started; }
    bool IsFinished() const { return m_finished; }

    // Stops the tween; with `complete` it first jumps to its end value and runs
    // its completion. Safe inside its own callbacks.
    void Kill(bool complete = false);

private:
    friend class TweenManager;

    void Reset(std::uint64_t id, Vec2 start, Vec2 end, float duration, bool endless);
    // Advances by `dt`; false once the tween has ended.
    void Advance(float dt);
    bool Lost() const;
    void ApplyProgress(float playTime);
    void WriteTarget();
    void Finish();

    std::uint64_t m_id = 0;
    Vec2 m_start;
    Vec2 m_end;
    Vec2 m_value;
    float m_duration = 0.0f;
    float m_delay = 0.0f;
    float m_elapsed = 0.0f;
    float m_deltaTime = 0.0f;
    EaseType m_ease = EaseType::Linear;
    int m_repeat = 0;
    bool m_yoyo = false;
    bool m_endless = false;
    bool m_started = false;
    bool m_finished = false;
    bool m_hasTarget = false;
    bool m_hasOwner = false;
    TweenProp m_property = TweenProp::None;
    GObjectRef m_target;
    GObjectRef m_owner;
    Callback m_onStart;
    UpdateCallback m_onUpdate;
    Callback m_onComplete;
};

} // namespace engine
