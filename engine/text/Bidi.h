#pragma once
// Bidi: the direction of text within one paragraph, a small form of the
// Unicode bidirectional algorithm that covers what the game shows: Arabic with
// numbers and Latin words in it, and Latin with Arabic words in it. Levels are
// even for left-to-right text and odd for right-to-left text.

#include <cstdint>
#include <vector>

namespace engine {

// A paragraph runs right to left when its first strong character does; one
// without strong characters takes `rightToLeftDefault`.
bool IsRightToLeftParagraph(const std::vector<char32_t>& codes, bool rightToLeftDefault);

// The embedding level of every character of the paragraph.
std::vector<std::uint8_t> ResolveBidiLevels(const std::vector<char32_t>& codes, bool rightToLeftParagraph);

// The order in which runs of one line are drawn from left to right, given
// each run's level in logical order: every stretch of runs at a level or
// above is reversed, from the highest level down to the lowest odd one.
std::vector<int> VisualOrder(const std::vector<std::uint8_t>& runLevels);

} // namespace engine
