#pragma once
// Transition: a named animation of a component: keyframe items, each moving
// one property (x, y, xy, scale, alpha, rotation, visible) of one child (or of
// the component itself) from a value to a value over a span of time.
//
// Items  y: 1280 -> 0 at 0 for 0.3 (linear)   alpha: 0 -> 1 at 0.2 for 0.2
//   time     0      0.1     0.2    0.3    0.4
//   y        1280   853     427    0      0
//   alpha    (own)  (own)   0      0.5    1   -> done runs after the 0.4 frame
// An item without a `from` starts from the value its target has when the item starts.

#include "engine/core/Geometry.h"
#include "engine/ui/Ease.h"
#include "engine/ui/GObjectRef.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class GComponent;
class GObject;

enum class TransitionProp { X, Y, XY, Scale, Alpha, Rotation, Visible };

struct TransitionItem {
    std::string target;        // child path; "" = the component itself
    TransitionProp prop = TransitionProp::X;
    float at = 0.0f;           // start, seconds from the start of the transition
    float duration = 0.0f;     // 0 = set the value at `at`
    bool hasFrom = false;
    Vec2 from;                 // x only for one-number properties; 1/0 for visible
    Vec2 to;
    EaseType ease = EaseType::Linear;
};

class Transition {
public:
    using Callback = std::function<void()>;

    Transition(GComponent& owner, std::string name);
    ~Transition();
    Transition(const Transition&) = delete;
    Transition& operator=(const Transition&) = delete;

    const std::string& Name() const { return m_name; }
    void AddItem(TransitionItem item);
    const std::vector<TransitionItem>& Items() const { return m_items; }
    // When the last item ends.
    float TotalDuration() const { return m_totalDuration; }

    // Plays once; `done` runs when it ends (at once for a transition with no duration).
    void Play(Callback done = {});
    // Plays `times` times (-1 = forever) after `delay` seconds. Playing a
    // playing transition starts it over; the earlier completion is dropped.
    void Play(int times, float delay, Callback done);
    // Stops; with `setToComplete` every item jumps to its end value first, and
    // with `processCallback` the completion runs.
    void Stop(bool setToComplete = true, bool processCallback = false);
    bool IsPlaying() const { return m_playing; }

private:
    struct ItemState {
        GObjectRef target; // found when the play starts
        bool started = false;
        Vec2 startValue;
    };

    void Advance(float dt);
    void ApplyAt(float time);
    void ApplyItem(const TransitionItem& item, ItemState& state, float time);
    GObject* Resolve(const std::string& target) const;
    void ResetStates();
    void Finish(bool runCallback);
    void StopTicker();

    GComponent& m_owner;
    std::string m_name;
    std::vector<TransitionItem> m_items; // sorted by start time
    std::vector<ItemState> m_states;
    float m_totalDuration = 0.0f;
    bool m_playing = false;
    float m_time = 0.0f;
    int m_timesLeft = 0;
    Callback m_done;
    std::uint64_t m_ticker = 0;
};

} // namespace engine
