/*
 * Turns a colour record's HTML text into an engine colour and describes the record's columns.
 * GetColor runs Value through ParseHtmlColor once and keeps the result in mutable fields, so later
 * calls skip the parsing. A change to ID or Value after that first call is not picked up.
 */
#include "game/config/BottleColor.h"

#include "engine/core/Hex.h"

#include "engine/core/Log.h"

#include <optional>
#include <string_view>

namespace {


// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
std::optional<engine::Color> ParseHtmlColor(std::string_view text)
{
    if (text.empty() || text.front() != '#')
        return std::nullopt;
    text.remove_prefix(1);
    const size_t n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8)
        return std::nullopt;
    // The short forms have one digit per channel, the long ones two, so n / width is 3 or 4 and c
    // stays inside channels.
    const size_t width = n <= 4 ? 1 : 2;
    // Alpha starts at 255, so the forms without alpha digits come out opaque.
    std::uint8_t channels[4] = { 0, 0, 0, 255 };
    for (size_t c = 0; c < n / width; ++c) {
        int value = 0;
        for (size_t k = 0; k < width; ++k) {
            const int digit = engine::HexDigitValue(text[c * width + k]);
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + digit;
        }
        // A single digit d stands for the pair dd, which is d * 16 + d = d * 17: "F" gives 255 and
        // "8" gives 136.
        channels[c] = static_cast<std::uint8_t>(width == 1 ? value * 17 : value);
    }
    return engine::Color { channels[0], channels[1], channels[2], channels[3] };
}

} // namespace

engine::Color BottleColor::GetColor() const
{
    if (_LoadColor)
        return _Color;
    _LoadColor = true;
    if (ID == 0) {
        _Color = engine::Color { 0, 0, 0, 0 };
    } else if (const std::optional<engine::Color> parsed = ParseHtmlColor(Value)) {
        _Color = *parsed;
    } else {
        engine::Log::Error("颜色格式错误: ID=" + std::to_string(ID) + " Value=" + Value);
        _Color = engine::Color { 255, 255, 255, 255 };
    }
    return _Color;
}

const RecordType& BottleColor::Type()
{
    static const RecordType type {
        "BottleColor",
        [] { return std::make_unique<BottleColor>(); },
        {
            IntColumn("ID", &BottleColor::ID),
            StringColumn("Value", &BottleColor::Value),
        },
    };
    return type;
}
