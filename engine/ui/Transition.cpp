/*
 * Plays timed property changes on a component and its children, driven by a ticker tween that
 * passes each frame's delta to Advance. Play resolves the targets, clears the item states and
 * starts the ticker; Advance moves m_time, counts repeats and has ApplyAt write the items that
 * have begun. m_states matches m_items index by index and is rebuilt for each round. Completion
 * callbacks run from Finish, after the play's own state is settled.
 */
#include "engine/ui/Transition.h"

#include "engine/ui/GComponent.h"
#include "engine/ui/GTween.h"
#include "engine/ui/GTweener.h"
#include "engine/ui/TweenManager.h"

#include <algorithm>

namespace engine {

Transition::Transition(GComponent& owner, std::string name) : m_owner(owner), m_name(std::move(name)) {}

// The ticker ends by itself with the owner component, which owns this transition.
Transition::~Transition() = default;

// Items belong in place before Play: m_states is sized there, while the apply loops run over
// m_items.
void Transition::AddItem(TransitionItem item)
{
    // Items with equal start times keep the order they were added in, so the later one is applied
    // last and wins on a shared property.
    auto later = std::upper_bound(m_items.begin(), m_items.end(), item.at,
                                  [](float at, const TransitionItem& other) { return at < other.at; });
    m_items.insert(later, std::move(item));
    m_totalDuration = 0.0f;
    // The latest end counts, not the last item's: one at 0 for 1.0 outlasts one at 0.2 for 0.2.
    for (const TransitionItem& each : m_items)
        m_totalDuration = std::max(m_totalDuration, each.at + each.duration);
}

void Transition::Play(Callback done) { Play(1, 0.0f, std::move(done)); }

void Transition::Play(int times, float delay, Callback done)
{
    StopTicker();
    m_playing = true;
    m_timesLeft = times == 0 ? 1 : times;
    // A delay is negative time: 0.5 starts the clock at -0.5, and Advance applies nothing until it
    // reaches 0.
    m_time = -std::max(delay, 0.0f);
    m_done = std::move(done);
    ResetStates();
    if (m_time >= 0.0f) {
        ApplyAt(0.0f);
        // An endless play with no duration does not finish here; it goes on through the ticker.
        if (m_totalDuration <= 0.0f && m_timesLeft > 0) {
            Finish(true);
            return;
        }
    }
    GTweener* ticker = m_owner.Tweens().CreateTicker()->SetOwner(&m_owner);
    ticker->OnUpdate([this](GTweener& tweener) { Advance(tweener.DeltaTime()); });
    m_ticker = ticker->Id();
}

void Transition::Stop(bool setToComplete, bool processCallback)
{
    if (!m_playing)
        return;
    if (setToComplete) {
        // Includes items that have not begun, even while the delay is still running.
        for (size_t i = 0; i < m_items.size(); ++i)
            ApplyItem(m_items[i], m_states[i], m_totalDuration);
    }
    StopTicker();
    Finish(processCallback);
}

void Transition::Advance(float dt)
{
    if (!m_playing)
        return;
    m_time += dt;
    if (m_time < 0.0f)
        return;
    // Whole plays that a long frame skipped over.
    while (m_time >= m_totalDuration && m_timesLeft != 1) {
        ApplyAt(m_totalDuration);
        if (m_timesLeft > 0)
            --m_timesLeft;
        m_time = m_totalDuration > 0.0f ? m_time - m_totalDuration : 0.0f;
        // Items without a `from` pick up their start value anew in the next round.
        ResetStates();
        // With no duration the time stays at 0 and an endless play would never leave this loop.
        if (m_totalDuration <= 0.0f)
            break;
    }
    if (m_time >= m_totalDuration && m_timesLeft == 1) {
        ApplyAt(m_totalDuration);
        // The ticker goes before Finish, because the callback may call Play, and its new ticker
        // must survive.
        StopTicker();
        Finish(true);
        return;
    }
    ApplyAt(m_time);
}

void Transition::ApplyAt(float time)
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (time >= m_items[i].at)
            ApplyItem(m_items[i], m_states[i], time);
    }
}

void Transition::ApplyItem(const TransitionItem& item, ItemState& state, float time)
{
    GObject* target = state.target.Get();
    if (!target)
        return;
    // Sampled once per round, on the item's first application, so later frames do not start from
    // values the item wrote itself.
    if (!state.started) {
        state.started = true;
        switch (item.prop) {
        case TransitionProp::X: state.startValue = { target->X(), 0.0f }; break;
        case TransitionProp::Y: state.startValue = { target->Y(), 0.0f }; break;
        case TransitionProp::XY: state.startValue = target->Position(); break;
        case TransitionProp::Scale: state.startValue = target->Scale(); break;
        case TransitionProp::Alpha: state.startValue = { target->Alpha(), 0.0f }; break;
        case TransitionProp::Rotation: state.startValue = { target->Rotation(), 0.0f }; break;
        case TransitionProp::Visible: state.startValue = { target->Visible() ? 1.0f : 0.0f, 0.0f }; break;
        }
    }
    const Vec2 from = item.hasFrom ? item.from : state.startValue;
    // Items that have ended are still written each frame, so progress can pass 1: an item at 0 for
    // 0.3 gets about 1.33 at time 0.4.
    const float progress = item.duration > 0.0f ? (time - item.at) / item.duration : 1.0f;
    const Vec2 value = from + (item.to - from) * Ease::Evaluate(item.ease, progress);
    switch (item.prop) {
    case TransitionProp::X: target->SetX(value.x); break;
    case TransitionProp::Y: target->SetY(value.x); break;
    case TransitionProp::XY: target->SetPosition(value); break;
    case TransitionProp::Scale: target->SetScale(value); break;
    case TransitionProp::Alpha: target->SetAlpha(value.x); break;
    case TransitionProp::Rotation: target->SetRotation(value.x); break;
    // Visibility does not blend: the `from` state holds until progress reaches 1, then `to` takes
    // over.
    case TransitionProp::Visible: target->SetVisible((progress >= 1.0f ? item.to.x : from.x) > 0.5f); break;
    }
}

GObject* Transition::Resolve(const std::string& target) const
{
    return target.empty() ? &m_owner : m_owner.GetChildByPath(target);
}

void Transition::ResetStates()
{
    m_states.assign(m_items.size(), ItemState {});
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (GObject* target = Resolve(m_items[i].target))
            m_states[i].target = target->WeakRef();
    }
}

void Transition::Finish(bool runCallback)
{
    m_playing = false;
    // Moved out and cleared before the call, since the callback may start a new play that stores
    // its own m_done.
    Callback done = std::move(m_done);
    m_done = nullptr;
    if (runCallback && done)
        done();
}

void Transition::StopTicker()
{
    if (m_ticker != 0) {
        m_owner.Tweens().Kill(m_ticker, false);
        m_ticker = 0;
    }
}

} // namespace engine
