/*
 * Tries the big banner at ever smaller scales and returns the first spot inside the band that is
 * free of obstacles.
 */
#include "game/ads/BigBannerPlacement.h"

namespace {

bool Overlaps(const engine::RectF& a, const engine::RectF& b)
{
    // Strict comparisons: rectangles that only share an edge do not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

} // namespace

std::optional<BigBannerSpot> BigBannerPlacement::Find(BannerPosition position, engine::RectF band, engine::Vec2 size,
                                                      const std::vector<engine::RectF>& obstacles)
{
    // The small tolerance keeps MinScale in the loop despite rounding in the repeated subtraction.
    for (float scale = 1.0f; scale >= MinScale - 1e-4f; scale -= ScaleStep) {
        const float w = size.x * scale;
        const float h = size.y * scale;
        // With a 600 by 500 banner and a band 400 high, 376 is usable, so 0.75 (375 high) is the
        // first scale that fits.
        if (w > band.w - 2 * Margin || h > band.h - 2 * Margin)
            continue;
        const float x = band.x + (band.w - w) * 0.5f;
        const float y = position == BannerPosition::Top ? band.y + Margin : band.y + band.h - Margin - h;
        const engine::RectF spot { x, y, w, h };
        bool free = true;
        for (const engine::RectF& obstacle : obstacles)
            free = free && !Overlaps(spot, obstacle);
        if (free)
            return BigBannerSpot { { x, y }, scale };
    }
    return std::nullopt;
}
