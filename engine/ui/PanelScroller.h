#pragma once
// PanelScroller: a finger drags a tall content component up and down inside a
// clipping viewport, with the same drag and fling as a list (DragScroll). The
// content's y is minus the scroll, kept between 0 and the content's height
// less the viewport's. A drag beyond kTouchSlop takes the touch, so the
// button under the finger does not click.
//
// The listeners live on the viewport and hold the scroller's state weakly:
// whichever goes first, the scroller or the UI, nothing dangles.

#include <memory>

namespace engine {

class GObject;

class PanelScroller {
public:
    PanelScroller(GObject& viewport, GObject& content);

    void ScrollTo(float y);
    float ScrollY() const;
    float MaxScroll() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace engine
