#pragma once
// NineSlice: cuts an image into its nine patches (corners keep their size,
// edges stretch one way, the centre both ways) for a destination rectangle.

#include "engine/core/Geometry.h"

#include <vector>

namespace engine {

struct NinePatch {
    RectF source; // texture pixels
    RectF dest;   // output pixels
};

// `borders` are left, top, right, bottom in texture pixels; they cover
// `borderScale` output pixels each. When the destination is smaller than two
// borders, the borders shrink in proportion. Patch edges are rounded to whole
// output pixels; patches left empty are left out.
std::vector<NinePatch> SliceNine(RectF source, RectF dest, const int borders[4], float borderScale);

} // namespace engine
