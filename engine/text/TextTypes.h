#pragma once
// What a text field asks the text renderer to draw.

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

// A run of text in one colour (the [color=#RRGGBB] markup splits a text into spans).
struct TextSpan {
    std::string text; // UTF-8
    Color color;
};

struct TextStyle {
    int fontSize = 24;            // pixels at the design resolution
    bool bold = false;
    TextAlign align = TextAlign::Left;
    TextVAlign vAlign = TextVAlign::Top;
    int lineSpacing = 0;          // extra pixels between lines
    int outlineSize = 0;          // 0 = no outline
    Color outlineColor { 0, 0, 0, 255 };
    std::string language = "en";  // picks the fonts (one of the game's 13 language names or codes)
    // When > 0 the text is placed in a box maxWidth x boxHeight design units
    // (lines by align, the block by vAlign) and the image covers the whole box,
    // so it goes at the box's origin; text taller than the box makes the image
    // taller (downwards). When 0 the image is tight around the text and the
    // caller places it. Either way, lines of a right-to-left paragraph read
    // "left" as their start and align right.
    float boxHeight = 0.0f;
};

} // namespace engine
