#pragma once
// The outline of a jigsaw piece as a cairo path: the body rectangle traced
// clockwise, with a knob on every side that is not flat. A knob is centred on
// its side and mirror-symmetric, so a tab and the blank of the neighbour that
// shares the side trace the very same curve.

#include <cairo.h>

#include "tools/assetgen/LayoutModel.h"

namespace assetgen {

// Adds the outline of `piece` to the current path, in picture pixels shifted
// by (-originX, -originY). `knob` is how far a tab reaches out of its side.
void TraceOutline(cairo_t* cr, const PieceModel& piece, int knob, double originX, double originY);

} // namespace assetgen
