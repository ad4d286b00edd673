#pragma once
// ButtonFocus: the keyboard's way over the buttons of the window on top.
//
//   key                  the focus
//   Tab / Shift+Tab      the next / previous button in reading order (rows from
//                        the top, each from the left), round and round
//   arrows               the nearest button that way (the first one when no
//                        button has the focus yet)
//   Enter, Space         presses the focused button: a tap at its centre, as a
//                        finger makes it, so whatever covers it gets the tap
//
// A button counts while it is shown, takes touches, is not greyed and a touch
// at its centre would reach it. The focused button wears a FocusFrame.
// WindowMgr holds one for the window on top; another window on top starts
// with no focus.

#include "engine/core/Geometry.h"
#include "engine/ui/Forward.h"
#include "engine/ui/GObjectRef.h"

#include <vector>

class ButtonFocus {
public:
    // Whether the key moved the focus or pressed a button in `window`.
    bool OnKey(engine::GComponent& window, const engine::KeyEvent& key);
    // Tab's step. With `throughNone` the step past the last button (or before
    // the first) leaves no button focused: the play window's board has the keys then.
    void Step(engine::GComponent& window, bool forward, bool throughNone = false);
    // The nearest button from the focused one in `direction`.
    void Move(engine::GComponent& window, engine::Vec2 direction);
    // Taps the focused button; false when there is none or a finger is down.
    bool Press();
    void Clear();

    // The focused button, or null.
    engine::GButton* Focused() const;
    // The buttons of `window` that can take the focus, in reading order.
    static std::vector<engine::GButton*> Buttons(engine::GComponent& window);

private:
    // Forgets a focus that belongs to another window.
    void Follow(engine::GComponent& window);
    void Focus(engine::GButton* button);

    engine::GObjectRef m_window;
    engine::GObjectRef m_focused;
    engine::GObjectRef m_frame;
};
