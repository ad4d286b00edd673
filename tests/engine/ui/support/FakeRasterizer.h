#pragma once
// FakeRasterizer: a text rasterizer for tests. Every character (UTF-8 code
// point) is half the font size wide and a line is the font size high; lines
// wrap at the given width. It counts its calls.

#include "engine/text/TextRasterizer.h"

namespace uitest {

class FakeRasterizer : public engine::TextRasterizer {
public:
    engine::RasterizedText Render(const std::vector<engine::TextSpan>& spans, const engine::TextStyle& style,
                                  float maxWidth, float pixelsPerUnit) override;
    engine::Vec2 Measure(const std::vector<engine::TextSpan>& spans, const engine::TextStyle& style,
                         float maxWidth) override;

    int renderCount = 0;
    int measureCount = 0;
    float lastPixelsPerUnit = 0.0f;
    std::string lastLanguage;
};

} // namespace uitest
