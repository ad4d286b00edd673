#pragma once
// KeyNavigation: where an arrow key goes among places on screen (buttons,
// slots of the board): to the nearest place ahead in the arrow's direction,
// a place off to the side counting twice its sideways distance, so the
// arrows go straight along rows and columns.

#include "engine/core/Geometry.h"
#include "engine/ui/KeyEvent.h"

#include <vector>

class KeyNavigation {
public:
    static constexpr float SidewaysWeight = 2.0f;

    // The unit step of an arrow key (y down); zero for any other key.
    static engine::Vec2 Direction(engine::Key key);
    static bool IsArrow(engine::Key key);
    // The index in `places` of the nearest one ahead of `from` (more than a
    // unit ahead) in `direction`; -1 when there is none.
    static int NearestAhead(engine::Vec2 from, engine::Vec2 direction, const std::vector<engine::Vec2>& places);
};
