/*
 * Scales window points to output pixels before the viewport maps them; fractions become window
 * points first.
 */
#include "app/WindowMapping.h"

#include "engine/render/Viewport.h"

engine::Vec2 WindowMapping::PointToDesign(float windowX, float windowY) const
{
    engine::Vec2 pixels{windowX, windowY};
    // With a zero window size the point passes unscaled, avoiding the division.
    if (m_windowWidth > 0 && m_windowHeight > 0)
        pixels = {windowX * m_outputWidth / m_windowWidth, windowY * m_outputHeight / m_windowHeight};
    return engine::Viewport(m_outputWidth, m_outputHeight).ToDesign(pixels);
}

engine::Vec2 WindowMapping::FractionToDesign(float x, float y) const
{
    return PointToDesign(x * m_windowWidth, y * m_windowHeight);
}
