#pragma once
// BigBannerPlacement: where the big banner may go without covering anything
// the player needs: the largest of its scales (1 down to MinScale), centred
// across the screen at the top (or the bottom) of the free band, that
// overlaps none of the obstacles (the window's buttons, texts, pictures).
// None when even the smallest would.

#include "engine/core/Geometry.h"
#include "game/ads/AdFormat.h"

#include <optional>
#include <vector>

struct BigBannerSpot {
    engine::Vec2 at;   // top-left corner, root units
    float scale = 1.0f;
};

class BigBannerPlacement {
public:
    static constexpr float MinScale = 0.4f;
    static constexpr float Margin = 12.0f;
    static constexpr float ScaleStep = 0.05f;

    static std::optional<BigBannerSpot> Find(BannerPosition position, engine::RectF band, engine::Vec2 size,
                                             const std::vector<engine::RectF>& obstacles);
};
