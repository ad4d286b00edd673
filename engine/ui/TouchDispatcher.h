#pragma once
// TouchDispatcher: turns one finger's begin, move and end into events on UI
// objects. Begin goes to the object hit (shown, touchable, topmost by render
// layer, then by tree order) and captures the finger: move and end go to that
// object. End fires a click when the finger is still over the object (or over
// another part of its nearest common ancestor) and no drag took the touch.
// Every event bubbles from its object up to the root.
//
//   finger     begin on A      move (A draggable)     end over A
//   A gets     TouchBegin      TouchMove, A moves      TouchEnd, no click (a drag cancels it)
//   B gets     -               -                       -   (B under the finger at the end)

#include "engine/core/Geometry.h"
#include "engine/ui/EventContext.h"
#include "engine/ui/GObjectRef.h"

namespace engine {

class GComponent;
class GObject;

// What a touch end did: whether it clicked, and how many click listeners the
// click passed on its way up (the window manager's click feedback needs it).
struct ClickReport {
    bool clicked = false;
    int listenersPassed = 0;
};

class TouchDispatcher {
public:
    explicit TouchDispatcher(GComponent& root) : m_root(root) {}

    // Positions in root (design) units; the screen position is passed through to listeners.
    void Begin(Vec2 position, Vec2 screenPosition);
    void Move(Vec2 position, Vec2 screenPosition);
    ClickReport End(Vec2 position, Vec2 screenPosition);

    // The object a touch at `position` would reach (the root when nothing else).
    GObject* HitTest(Vec2 position) const;
    // The object holding the finger, or null.
    GObject* Captured() const { return m_down ? m_captured.Get() : nullptr; }
    bool IsDown() const { return m_down; }

private:
    void Bubble(GObject* from, EventContext& context);
    EventContext MakeContext(EventType type, GObject* initiator, Vec2 position, Vec2 screenPosition);
    void Drag(GObject& target, Vec2 position);

    GComponent& m_root;
    GObjectRef m_captured;
    bool m_down = false;
    bool m_clickCancelled = false;
    Vec2 m_beginPosition;
    Vec2 m_lastPosition;
};

} // namespace engine
