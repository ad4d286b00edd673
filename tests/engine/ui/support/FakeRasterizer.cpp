/*
 * Text size is worked out by arithmetic instead of from a font, so tests can predict exact
 * numbers. Render and Measure share one layout function and so agree on the size; Render also
 * makes a texture and records what it was asked for.
 */
#include "FakeRasterizer.h"

#include "engine/res/Texture.h"

#include <algorithm>
#include <cmath>

namespace uitest {

namespace {

int CodePoints(const std::vector<engine::TextSpan>& spans)
{
    int count = 0;
    for (const auto& span : spans) {
        for (unsigned char c : span.text) {
            // UTF-8 continuation bytes have the form 10xxxxxx, so only the first of a character's
            // bytes counts.
            if ((c & 0xC0) != 0x80)
                ++count;
        }
    }
    return count;
}

engine::Vec2 Layout(const std::vector<engine::TextSpan>& spans, const engine::TextStyle& style, float maxWidth)
{
    const int chars = CodePoints(spans);
    if (chars == 0)
        return {};
    const float charWidth = style.fontSize * 0.5f;
    int perLine = chars;
    // At least one character per line, which also keeps the division below from dividing by zero.
    if (maxWidth > 0.0f)
        perLine = std::max(1, static_cast<int>(maxWidth / charWidth));
    // Rounds up: 8 characters at 3 a line take 3 lines.
    const int lines = (chars + perLine - 1) / perLine;
    return { std::min(chars, perLine) * charWidth, static_cast<float>(lines * style.fontSize) };
}

} // namespace

engine::RasterizedText FakeRasterizer::Render(const std::vector<engine::TextSpan>& spans,
                                              const engine::TextStyle& style, float maxWidth, float pixelsPerUnit)
{
    ++renderCount;
    lastPixelsPerUnit = pixelsPerUnit;
    lastLanguage = style.language;
    engine::RasterizedText result;
    result.size = Layout(spans, style, maxWidth);
    if (result.size.x > 0.0f)
        result.texture = engine::Texture::Create(static_cast<int>(std::ceil(result.size.x * pixelsPerUnit)),
                                                 static_cast<int>(std::ceil(result.size.y * pixelsPerUnit)));
    return result;
}

engine::Vec2 FakeRasterizer::Measure(const std::vector<engine::TextSpan>& spans, const engine::TextStyle& style,
                                     float maxWidth)
{
    ++measureCount;
    return Layout(spans, style, maxWidth);
}

} // namespace uitest
