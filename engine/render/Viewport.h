#pragma once
// Viewport: where the 720 x 1280 design area sits in an output of any size.
// The design is scaled by the smaller of the two ratios ("match width or
// height") and centred; the bars left over are letterbox.

#include "engine/core/Geometry.h"

namespace engine {

class Viewport {
public:
    static constexpr float kDesignWidth = 720.0f;
    static constexpr float kDesignHeight = 1280.0f;

    Viewport() = default;
    Viewport(int outputWidth, int outputHeight);

    // Output pixels per design unit.
    float Scale() const { return m_scale; }
    // The design area in output pixels (whole pixels, so edges stay sharp).
    RectF Area() const { return m_area; }

    Vec2 ToOutput(Vec2 design) const;
    RectF ToOutput(RectF design) const;
    Vec2 ToDesign(Vec2 output) const;

private:
    float m_scale = 1.0f;
    RectF m_area { 0.0f, 0.0f, kDesignWidth, kDesignHeight };
};

} // namespace engine
