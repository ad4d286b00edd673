#pragma once
// EventContext: one touch or click event on its way up from the object hit to
// the root.

#include "engine/core/Geometry.h"

namespace engine {

class GObject;

enum class EventType { TouchBegin, TouchMove, TouchEnd, Click };

// How far (design units) a finger may move and still tap: less is jitter of
// a tap, more is a drag (a list scrolls, a click is cancelled, a piece moves).
inline constexpr float kTouchSlop = 8.0f;

struct EventContext {
    EventType type = EventType::Click;
    GObject* initiator = nullptr; // the object the event started at
    GObject* sender = nullptr;    // the object whose listeners run now
    Vec2 position;                // root (design) units
    Vec2 screenPosition;          // window pixels
    // Clicks: the click listeners called so far, the running one included.
    int clickListenersPassed = 0;
    bool stopped = false;
    bool* clickCancelled = nullptr; // set by the dispatcher while a touch is down

    // The ancestors of the sender get no more of this event.
    void StopPropagation() { stopped = true; }
    // The touch in progress ends without a click (a drag or a scroll took it).
    void CancelClick()
    {
        if (clickCancelled)
            *clickCancelled = true;
    }
};

} // namespace engine
