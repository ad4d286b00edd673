/*
 * Fits the design area into an output size once, at construction, then converts points and
 * rectangles between the two with that one scale and offset.
 */
#include "engine/render/Viewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

Viewport::Viewport(int outputWidth, int outputHeight)
{
    // An empty output keeps the defaults of scale 1 and no offset, so ToDesign still has a nonzero
    // divisor.
    if (outputWidth <= 0 || outputHeight <= 0)
        return;
    // A 1000 x 1280 output gives min(1.39, 1) = 1, so the area is 720 x 1280 at x = 140.
    m_scale = std::min(outputWidth / kDesignWidth, outputHeight / kDesignHeight);
    float width = std::round(kDesignWidth * m_scale);
    float height = std::round(kDesignHeight * m_scale);
    m_area = { std::floor((outputWidth - width) * 0.5f), std::floor((outputHeight - height) * 0.5f), width, height };
}

Vec2 Viewport::ToOutput(Vec2 design) const
{
    return { m_area.x + design.x * m_scale, m_area.y + design.y * m_scale };
}

RectF Viewport::ToOutput(RectF design) const
{
    Vec2 origin = ToOutput(Vec2 { design.x, design.y });
    return { origin.x, origin.y, design.w * m_scale, design.h * m_scale };
}

Vec2 Viewport::ToDesign(Vec2 output) const
{
    return { (output.x - m_area.x) / m_scale, (output.y - m_area.y) / m_scale };
}

} // namespace engine
