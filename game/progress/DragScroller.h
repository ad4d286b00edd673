#pragma once
// DragScroller: a finger drags a tall content component up and down inside a
// clipping viewport. The content's y is minus the scroll, kept between 0 and
// the content's height less the viewport's. A drag longer than DragThreshold
// takes the touch, so the button under the finger does not click.
//
// The listeners live on the viewport and hold the scroller's state weakly:
// whichever goes first, the scroller or the UI, nothing dangles.

#include "engine/core/Geometry.h"

#include <memory>

namespace engine {
class GObject;
}

class DragScroller {
public:
    static constexpr float DragThreshold = 8.0f;

    DragScroller(engine::GObject& viewport, engine::GObject& content);

    void ScrollTo(float y);
    float ScrollY() const;
    float MaxScroll() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};
