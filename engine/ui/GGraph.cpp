/*
 * Draws a plain rectangle directly and an ellipse as a white texture tinted with the graph's
 * colour. The texture is built on the first draw and again when the rounded size changes; a colour
 * change reuses it. An empty shape adds nothing to the draw list.
 */
#include "engine/ui/GGraph.h"

#include "engine/res/Texture.h"
#include "engine/ui/DrawContext.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kMaxEllipseSide = 512;
}

GGraph::GGraph() = default;
GGraph::~GGraph() = default;

void GGraph::SetShape(GraphShape shape)
{
    if (shape == m_shape)
        return;
    m_shape = shape;
    MarkDirty();
}

void GGraph::SetColor(Color color)
{
    if (color == m_color)
        return;
    m_color = color;
    MarkDirty();
}

void GGraph::Draw(const DrawContext& context)
{
    const RectF local { 0.0f, 0.0f, Width(), Height() };
    if (m_shape == GraphShape::Rect)
        context.AddRect(local, m_color);
    else if (m_shape == GraphShape::Ellipse)
        context.AddImage(EllipseTexture(), local, {}, nullptr, m_color, false, false);
}

Texture* GGraph::EllipseTexture()
{
    // At least 1 keeps the radii above zero for the divisions below. A side over 512 gets a 512
    // pixel texture, which drawing stretches to the graph's size.
    const int w = std::clamp(static_cast<int>(std::ceil(Width())), 1, kMaxEllipseSide);
    const int h = std::clamp(static_cast<int>(std::ceil(Height())), 1, kMaxEllipseSide);
    if (m_ellipse && w == m_ellipseWidth && h == m_ellipseHeight)
        return m_ellipse.get();
    m_ellipse = Texture::Create(w, h);
    m_ellipseWidth = w;
    m_ellipseHeight = h;
    // AddImage ignores a null texture, and the next draw tries again because m_ellipse is still
    // empty.
    if (!m_ellipse)
        return nullptr;
    SDL_Surface* surface = m_ellipse->Surface();
    const float rx = w * 0.5f;
    const float ry = h * 0.5f;
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by the pitch, which may be larger than w * 4.
        auto* row = reinterpret_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < w; ++x) {
            const float dx = (x + 0.5f - rx) / rx;
            const float dy = (y + 0.5f - ry) / ry;
            // Distance past the edge in pixels, for a one-pixel soft edge.
            const float edge = (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
            // A pixel centre on the edge gets 0.5 (alpha 127); half a pixel inside gives 1 and
            // half a pixel outside gives 0.
            const float coverage = std::clamp(0.5f - edge, 0.0f, 1.0f);
            std::uint8_t* pixel = row + x * 4;
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = static_cast<std::uint8_t>(coverage * 255.0f);
        }
    }
    m_ellipse->MarkChanged();
    m_ellipse->AllowPixelRelease();
    return m_ellipse.get();
}

} // namespace engine
