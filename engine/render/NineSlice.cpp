/*
 * Cuts a source and a destination rectangle into matching cells of a three by three grid. Borders
 * are first limited to the source, then scaled to output pixels, then shrunk if the destination is
 * too small. Four cut positions per axis follow from them, and each patch spans two neighbouring
 * cuts, row by row from the top left.
 */
#include "engine/render/NineSlice.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Fits two destination borders into `length`, shrinking both alike.
void FitBorders(float& first, float& second, float length)
{
    float total = first + second;
    if (total > length && total > 0.0f) {
        // Borders of 30 and 10 in a length of 20 give a factor of 0.5, so 15 and 5: they meet
        // exactly and leave no middle.
        float shrink = length / total;
        first *= shrink;
        second *= shrink;
    }
}

} // namespace

std::vector<NinePatch> SliceNine(RectF source, RectF dest, const int borders[4], float borderScale)
{
    // Left and top take their share first, and right and bottom get what remains, so the middle
    // never turns negative: a width of 10 with borders 8 and 6 gives 8 and 2.
    float srcLeft = std::clamp(static_cast<float>(borders[0]), 0.0f, source.w);
    float srcTop = std::clamp(static_cast<float>(borders[1]), 0.0f, source.h);
    float srcRight = std::clamp(static_cast<float>(borders[2]), 0.0f, source.w - srcLeft);
    float srcBottom = std::clamp(static_cast<float>(borders[3]), 0.0f, source.h - srcTop);

    float dstLeft = srcLeft * borderScale, dstRight = srcRight * borderScale;
    float dstTop = srcTop * borderScale, dstBottom = srcBottom * borderScale;
    FitBorders(dstLeft, dstRight, dest.w);
    FitBorders(dstTop, dstBottom, dest.h);

    const float srcX[4] = { source.x, source.x + srcLeft, source.x + source.w - srcRight, source.x + source.w };
    const float srcY[4] = { source.y, source.y + srcTop, source.y + source.h - srcBottom, source.y + source.h };
    // Patch edges fall on whole output pixels, so neighbouring patches share
    // each edge exactly: no gap shows the backdrop, no overlap doubles alpha.
    const float dstX[4] = { std::round(dest.x), std::round(dest.x + dstLeft), std::round(dest.x + dest.w - dstRight),
                            std::round(dest.x + dest.w) };
    const float dstY[4] = { std::round(dest.y), std::round(dest.y + dstTop), std::round(dest.y + dest.h - dstBottom),
                            std::round(dest.y + dest.h) };

    std::vector<NinePatch> patches;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            NinePatch patch;
            patch.source = { srcX[column], srcY[row], srcX[column + 1] - srcX[column], srcY[row + 1] - srcY[row] };
            patch.dest = { dstX[column], dstY[row], dstX[column + 1] - dstX[column], dstY[row + 1] - dstY[row] };
            // A zero border gives an empty row or column: with only a left border set, two patches
            // remain.
            if (patch.source.w > 0 && patch.source.h > 0 && patch.dest.w > 0 && patch.dest.h > 0)
                patches.push_back(patch);
        }
    }
    return patches;
}

} // namespace engine
