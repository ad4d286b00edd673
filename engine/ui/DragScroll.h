#pragma once
// DragScroll: the vertical drag of one finger over something that scrolls (a
// list, a tall panel in a viewport), and the fling it ends with. The owner
// feeds it its touch events and applies the scroll it asks for:
//
//   event        what DragScroll does
//   TouchBegin   remembers the finger and the scroll; the owner stops any fling
//   TouchMove    within kTouchSlop: nothing (a tap may jitter); beyond it the
//                drag takes the touch (the click is cancelled) and every move
//                asks for scroll = scroll at the touch - the finger's way
//   TouchEnd     answers the fling: where the scroll should glide to (clamped
//                to [0, maxScroll]), or none when the finger rested or was slow

#include <optional>

namespace engine {

struct EventContext;

class DragScroll {
public:
    static constexpr float FlingSeconds = 0.6f;   // how long a fling glides

    void Begin(const EventContext& context, float scroll, double now);
    // The scroll the drag asks for, or none while it is still a tap.
    std::optional<float> Move(EventContext& context, double now);
    // Where a fling carries the scroll, or none.
    std::optional<float> End(float scroll, float maxScroll, double now);
    bool Dragging() const { return m_dragging; }

private:
    bool m_touching = false;
    bool m_dragging = false;
    float m_touchStartY = 0.0f;
    float m_scrollAtTouch = 0.0f;
    float m_lastTouchY = 0.0f;
    double m_lastTouchTime = 0.0;
    float m_velocity = 0.0f; // scroll units per second
};

} // namespace engine
