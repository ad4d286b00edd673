#pragma once
// TextRasterizer: turns styled text into an image. The UI toolkit asks it for
// every text field; the font backend in this folder implements it.

#include "engine/core/Geometry.h"
#include "engine/text/TextTypes.h"

#include <memory>
#include <vector>

namespace engine {

class Texture;

struct RasterizedText {
    std::unique_ptr<Texture> texture; // null for empty text
    Vec2 size;                        // laid-out size in design units
    bool missingGlyphs = false;       // some character had no font that covers it
};

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;

    // Lays out `spans` (wrapped at `maxWidth` design units; 0 = no wrapping)
    // and draws them at `pixelsPerUnit` screen pixels per design unit, so text
    // stays crisp at any window size.
    virtual RasterizedText Render(const std::vector<TextSpan>& spans, const TextStyle& style, float maxWidth,
                                  float pixelsPerUnit) = 0;
    // The laid-out size in design units, without drawing.
    virtual Vec2 Measure(const std::vector<TextSpan>& spans, const TextStyle& style, float maxWidth) = 0;
};

} // namespace engine
