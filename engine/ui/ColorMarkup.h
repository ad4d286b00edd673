#pragma once
// ColorMarkup: splits a text with [color=#RRGGBB]...[/color] tags into
// coloured spans. Tags nest. A tag that is malformed or has no partner is
// not markup: it stays in the text as written.

#include "engine/text/TextTypes.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class ColorMarkup {
public:
    static std::vector<TextSpan> Parse(std::string_view text, Color baseColor);
    // "#RRGGBB" or "#RRGGBBAA"; nullopt otherwise.
    static std::optional<Color> ParseColor(std::string_view text);
};

} // namespace engine
