/*
 * Turns text with colour tags into spans in three passes: Tokenize cuts it into plain text and
 * well-formed tags, PairTags matches opening with closing tags, and Parse walks the tokens with a
 * stack of colours. Pairing comes before any colour is applied, because an opening tag counts only
 * if its closing tag turns up later. Tokens are views into the caller's text; the spans own
 * copies.
 */
#include "engine/ui/ColorMarkup.h"

#include "engine/core/Hex.h"

#include <string>

namespace engine {

namespace {

struct Token {
    enum class Kind { Text, Open, Close };
    Kind kind = Kind::Text;
    std::string_view text; // as written
    Color color;           // Open only
    int partner = -1;      // the matching tag, once paired
};


constexpr std::string_view kOpen = "[color=";
constexpr std::string_view kClose = "[/color]";

std::vector<Token> Tokenize(std::string_view text)
{
    std::vector<Token> tokens;
    size_t plainStart = 0;
    size_t i = 0;
    // Emits the plain text gathered since the last tag; an empty stretch gives no token.
    auto flushPlain = [&](size_t end) {
        if (end > plainStart)
            tokens.push_back({ Token::Kind::Text, text.substr(plainStart, end - plainStart), {}, -1 });
    };
    while (i < text.size()) {
        if (text[i] != '[') {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(kClose)) {
            flushPlain(i);
            tokens.push_back({ Token::Kind::Close, rest.substr(0, kClose.size()), {}, -1 });
            i += kClose.size();
            plainStart = i;
            continue;
        }
        if (rest.starts_with(kOpen)) {
            const size_t end = rest.find(']');
            if (end != std::string_view::npos) {
                if (auto color = ColorMarkup::ParseColor(rest.substr(kOpen.size(), end - kOpen.size()))) {
                    flushPlain(i);
                    tokens.push_back({ Token::Kind::Open, rest.substr(0, end + 1), *color, -1 });
                    i += end + 1;
                    plainStart = i;
                    continue;
                }
            }
        }
        // Reached also by a bracket that starts no well-formed tag. plainStart is left alone, so
        // the bracket stays part of the plain text.
        ++i;
    }
    flushPlain(text.size());
    return tokens;
}

void PairTags(std::vector<Token>& tokens)
{
    std::vector<int> open;
    for (int i = 0; i < static_cast<int>(tokens.size()); ++i) {
        if (tokens[i].kind == Token::Kind::Open) {
            open.push_back(i);
        } else if (tokens[i].kind == Token::Kind::Close && !open.empty()) {
            // The innermost open tag takes the closing one. In
            // "[color=#FF0000][color=#00FF00]x[/color]" the second tag is paired and the first
            // keeps partner -1, so it is shown as text.
            tokens[i].partner = open.back();
            tokens[open.back()].partner = i;
            open.pop_back();
        }
    }
}

void Append(std::vector<TextSpan>& spans, std::string_view text, Color color)
{
    if (text.empty())
        return;
    // Neighbours of equal colour are joined, so a tag kept as text does not split the span around
    // it.
    if (!spans.empty() && spans.back().color == color)
        spans.back().text.append(text);
    else
        spans.push_back({ std::string(text), color });
}

} // namespace

std::optional<Color> ColorMarkup::ParseColor(std::string_view text)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return std::nullopt;
    // Alpha starts at 255 and is overwritten only by the nine-character form. "#FF8000" gives 255,
    // 128, 0, 255.
    std::uint8_t bytes[4] = { 0, 0, 0, 255 };
    for (size_t i = 1, b = 0; i + 1 < text.size(); i += 2, ++b) {
        const int high = HexDigitValue(text[i]);
        const int low = HexDigitValue(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes[b] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Color { bytes[0], bytes[1], bytes[2], bytes[3] };
}

std::vector<TextSpan> ColorMarkup::Parse(std::string_view text, Color baseColor)
{
    std::vector<Token> tokens = Tokenize(text);
    PairTags(tokens);
    std::vector<TextSpan> spans;
    // The base colour stays at the bottom: only paired closing tags pop, and each has pushed its
    // colour before.
    std::vector<Color> colors { baseColor };
    for (const Token& token : tokens) {
        if (token.kind == Token::Kind::Text || token.partner < 0)
            Append(spans, token.text, colors.back());
        else if (token.kind == Token::Kind::Open)
            colors.push_back(token.color);
        else
            colors.pop_back();
    }
    return spans;
}

} // namespace engine
