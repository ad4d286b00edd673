#pragma once
// WindowMapping: where a point of the window lands in design units. Mouse
// events come in the window's screen points, fingers as fractions of the
// window; the picture is drawn in output pixels (more than points on a
// high-density display) with the design area letterboxed inside them.

#include "engine/core/Geometry.h"

class WindowMapping {
public:
    WindowMapping() = default;
    // The window's size in screen points and the renderer's output in pixels.
    WindowMapping(int windowWidth, int windowHeight, int outputWidth, int outputHeight)
        : m_windowWidth(windowWidth), m_windowHeight(windowHeight),
          m_outputWidth(outputWidth), m_outputHeight(outputHeight) {}

    // A point in screen points (a mouse event) in design units.
    engine::Vec2 PointToDesign(float windowX, float windowY) const;
    // A point given as fractions of the window (a finger) in design units.
    engine::Vec2 FractionToDesign(float x, float y) const;

    int OutputWidth() const { return m_outputWidth; }
    int OutputHeight() const { return m_outputHeight; }

private:
    int m_windowWidth = 0;
    int m_windowHeight = 0;
    int m_outputWidth = 0;
    int m_outputHeight = 0;
};
