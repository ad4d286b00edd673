#include "engine/text/Bidi.h"

#include "engine/text/CharTraits.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

constexpr std::uint8_t kUnresolved = 0xFF;

bool IsOdd(std::uint8_t level) { return (level & 1) != 0; }

// Left-to-right text sits at the paragraph's even level (0, or 2 inside a
// right-to-left paragraph); right-to-left text always at 1.
std::uint8_t LeftLevel(bool rtlParagraph) { return rtlParagraph ? 2 : 0; }

} // namespace

bool IsRightToLeftParagraph(const std::vector<char32_t>& codes, bool rightToLeftDefault)
{
    for (char32_t code : codes) {
        BidiClass type = BidiClassOf(code);
        if (type == BidiClass::Left)
            return false;
        if (type == BidiClass::Right)
            return true;
    }
    return rightToLeftDefault;
}

std::vector<std::uint8_t> ResolveBidiLevels(const std::vector<char32_t>& codes, bool rtlParagraph)
{
    // Each character's side: 1 right-to-left, 0 left-to-right. Numbers are
    // drawn left to right but, after Arabic, count as right-to-left for the
    // neutrals around them.
    std::vector<std::uint8_t> levels(codes.size(), kUnresolved);
    std::vector<std::uint8_t> sides(codes.size(), kUnresolved);
    bool lastStrongRight = rtlParagraph;
    for (size_t i = 0; i < codes.size(); ++i) {
        if (ClingsToPrevious(codes[i]))
            continue;
        switch (BidiClassOf(codes[i])) {
        case BidiClass::Left:
            levels[i] = LeftLevel(rtlParagraph);
            sides[i] = 0;
            lastStrongRight = false;
            break;
        case BidiClass::Right:
            levels[i] = 1;
            sides[i] = 1;
            lastStrongRight = true;
            break;
        case BidiClass::Digit:
            levels[i] = (lastStrongRight || rtlParagraph) ? 2 : 0;
            sides[i] = lastStrongRight ? 1 : 0;
            break;
        case BidiClass::Neutral:
            break;
        }
    }
    // Neutrals between two sides of one direction take it; others take the
    // paragraph's. Marks are skipped here and follow their base below.
    const std::uint8_t paragraphSide = rtlParagraph ? 1 : 0;
    for (size_t i = 0; i < codes.size();) {
        if (levels[i] != kUnresolved || ClingsToPrevious(codes[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < codes.size() && levels[end] == kUnresolved)
            ++end;
        std::uint8_t before = paragraphSide, after = paragraphSide;
        for (size_t k = i; k-- > 0;)
            if (sides[k] != kUnresolved) {
                before = sides[k];
                break;
            }
        for (size_t k = end; k < codes.size(); ++k)
            if (sides[k] != kUnresolved) {
                after = sides[k];
                break;
            }
        std::uint8_t side = before == after ? before : paragraphSide;
        for (size_t k = i; k < end; ++k)
            if (!ClingsToPrevious(codes[k]))
                levels[k] = side == 1 ? 1 : LeftLevel(rtlParagraph);
        i = end;
    }
    for (size_t i = 0; i < codes.size(); ++i) {
        if (levels[i] == kUnresolved)
            levels[i] = i == 0 ? (rtlParagraph ? 1 : 0) : levels[i - 1];
    }
    return levels;
}

std::vector<int> VisualOrder(const std::vector<std::uint8_t>& runLevels)
{
    std::vector<int> order(runLevels.size());
    std::iota(order.begin(), order.end(), 0);
    if (runLevels.empty())
        return order;
    std::uint8_t highest = *std::max_element(runLevels.begin(), runLevels.end());
    std::uint8_t lowestOdd = 0xFF;
    for (std::uint8_t level : runLevels)
        if (IsOdd(level))
            lowestOdd = std::min(lowestOdd, level);
    if (lowestOdd == 0xFF)
        return order; // nothing runs right to left
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        for (size_t i = 0; i < order.size();) {
            if (runLevels[order[i]] < level) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < order.size() && runLevels[order[end]] >= level)
                ++end;
            std::reverse(order.begin() + i, order.begin() + end);
            i = end;
        }
    }
    return order;
}

} // namespace engine
