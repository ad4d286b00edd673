/*
 * Advance drives a tween: it adds the frame's time, waits out the delay, runs the start callback
 * once, then either computes and writes an intermediate value or hands over to Finish. Callbacks
 * may kill the tween or destroy its target, so m_finished and Lost are checked again after the
 * start callback. Once m_finished is set, Advance and Kill do nothing more.
 */
#include "engine/ui/GTweener.h"

#include "engine/ui/GObject.h"

#include <cmath>

namespace engine {

GTweener* GTweener::SetDelay(float seconds)
{
    m_delay = seconds > 0.0f ? seconds : 0.0f;
    return this;
}

GTweener* GTweener::SetDuration(float seconds)
{
    m_duration = seconds > 0.0f ? seconds : 0.0f;
    return this;
}

GTweener* GTweener::SetEase(EaseType ease)
{
    m_ease = ease;
    return this;
}

GTweener* GTweener::SetRepeat(int times, bool yoyo)
{
    m_repeat = times;
    m_yoyo = yoyo;
    return this;
}

// The flag records that a target was given, which lets Lost tell a destroyed target from none at
// all. Passing null unbinds.
GTweener* GTweener::SetTarget(GObject* target, TweenProp property)
{
    m_hasTarget = target != nullptr;
    m_target = target ? target->WeakRef() : GObjectRef();
    m_property = property;
    return this;
}

GTweener* GTweener::SetOwner(GObject* owner)
{
    m_hasOwner = owner != nullptr;
    m_owner = owner ? owner->WeakRef() : GObjectRef();
    return this;
}

GTweener* GTweener::OnStart(Callback callback)
{
    m_onStart = std::move(callback);
    return this;
}

GTweener* GTweener::OnUpdate(UpdateCallback callback)
{
    m_onUpdate = std::move(callback);
    return this;
}

GTweener* GTweener::OnComplete(Callback callback)
{
    m_onComplete = std::move(callback);
    return this;
}

// Assigning a fresh object clears callbacks, references and flags left by an earlier use. The
// value starts at `start`, so it can be read before the first frame.
void GTweener::Reset(std::uint64_t id, Vec2 start, Vec2 end, float duration, bool endless)
{
    *this = GTweener();
    m_id = id;
    m_start = start;
    m_end = end;
    m_value = start;
    m_duration = duration > 0.0f ? duration : 0.0f;
    m_endless = endless;
}

bool GTweener::Lost() const
{
    return (m_hasTarget && !m_target) || (m_hasOwner && !m_owner);
}

void GTweener::Kill(bool complete)
{
    if (m_finished)
        return;
    // A tween whose target or owner is gone ends without its completion, even when completion was
    // asked for.
    if (complete && !Lost()) {
        Finish();
        return;
    }
    m_finished = true;
}

void GTweener::Advance(float dt)
{
    if (m_finished)
        return;
    if (Lost()) {
        m_finished = true;
        return;
    }
    m_deltaTime = dt;
    m_elapsed += dt;
    if (m_elapsed < m_delay)
        return;
    if (!m_started) {
        m_started = true;
        if (m_onStart)
            m_onStart();
        if (m_finished || Lost())
            return;
    }
    // Time past the delay counts as play time, so a long frame loses nothing: delay 0.5 and
    // elapsed 0.7 play from 0.2.
    const float playTime = m_elapsed - m_delay;
    if (m_endless) {
        if (m_onUpdate)
            m_onUpdate(*this);
        return;
    }
    // Any negative repeat gives -1, which the next test never takes as reached. Otherwise duration
    // 2 with repeat 2 totals 6 seconds.
    const float total = m_repeat < 0 ? -1.0f : m_duration * static_cast<float>(m_repeat + 1);
    if (total >= 0.0f && playTime >= total) {
        Finish();
        return;
    }
    ApplyProgress(playTime);
    WriteTarget();
    if (m_onUpdate)
        m_onUpdate(*this);
}

// Splits play time into whole rounds and a fraction. With duration 2, time 2.5 is round 1 at 0.25;
// under yoyo odd rounds run backwards, giving 0.75 before easing. A zero duration skips the
// division and uses the end value.
void GTweener::ApplyProgress(float playTime)
{
    float local = 1.0f;
    bool backwards = false;
    if (m_duration > 0.0f) {
        const float round = std::floor(playTime / m_duration);
        local = (playTime - round * m_duration) / m_duration;
        backwards = m_yoyo && static_cast<long long>(round) % 2 == 1;
    }
    if (backwards)
        local = 1.0f - local;
    const float eased = Ease::Evaluate(m_ease, local);
    m_value = m_start + (m_end - m_start) * eased;
}

// Reached when time runs out or by Kill with `complete`. The exact end value is written, so
// overshoot and rounding leave no trace. Killed during its delay, a tween completes without its
// start callback ever running.
void GTweener::Finish()
{
    // With yoyo, an even number of plays ends where it started.
    const bool endsAtStart = m_yoyo && m_repeat > 0 && m_repeat % 2 == 1;
    m_value = endsAtStart ? m_start : m_end;
    m_started = true;
    // Finished first: a callback that kills this tween again must find it over.
    m_finished = true;
    WriteTarget();
    if (m_onUpdate && !m_endless)
        m_onUpdate(*this);
    // The callback is moved out before it runs, so it runs once and stays alive even if it causes
    // this tween to be reset.
    if (m_onComplete) {
        Callback done = std::move(m_onComplete);
        m_onComplete = nullptr;
        done();
    }
}

void GTweener::WriteTarget()
{
    GObject* target = m_target.Get();
    if (!target)
        return;
    // Single-number properties, Y included, take the x component, the one Value() returns. Width
    // and Height keep the other dimension as it is at that moment.
    switch (m_property) {
    case TweenProp::None: break;
    case TweenProp::X: target->SetX(m_value.x); break;
    case TweenProp::Y: target->SetY(m_value.x); break;
    case TweenProp::XY: target->SetPosition(m_value); break;
    case TweenProp::Scale: target->SetScale(m_value); break;
    case TweenProp::Alpha: target->SetAlpha(m_value.x); break;
    case TweenProp::Rotation: target->SetRotation(m_value.x); break;
    case TweenProp::Width: target->SetSize({ m_value.x, target->Height() }); break;
    case TweenProp::Height: target->SetSize({ target->Width(), m_value.x }); break;
    case TweenProp::Size: target->SetSize(m_value); break;
    }
}

} // namespace engine
