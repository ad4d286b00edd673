#pragma once
// The forty board layouts: names, piece counts, shape groups and shape image
// names as the game's layout table has them, with the cut of each.
//
// Why the cuts look as they do: a piece swaps only with pieces of its own
// group, which share one outline, and the board must be covered exactly. A
// piece on the border needs a flat side there, so a group whose pieces all
// share one outline can carry knobs only where its pieces meet pieces of
// another group. One-group layouts are therefore plain rectangles; layouts
// with two to four groups pair columns or rows (or 2x2 blocks) and put the
// knobs inside each pair; two-group layouts with an odd count use two sizes of
// rectangle. 901 rows split evenly only by 17 or 53, so rows of one group may
// differ by one pixel in height (the game stretches the mask to the piece).

#include <vector>

#include "tools/assetgen/LayoutModel.h"

namespace assetgen {

std::vector<LayoutModel> BuildAllLayouts();

} // namespace assetgen
