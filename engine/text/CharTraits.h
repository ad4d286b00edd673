#pragma once
// What layout needs to know about a character: its writing direction, whether
// it clings to the character before it, and where lines may break. Small
// tables of ranges, enough for the game's 13 languages.

namespace engine {

enum class BidiClass {
    Left,    // strong left-to-right (Latin, Cyrillic, CJK, ...)
    Right,   // strong right-to-left (Arabic, Hebrew)
    Digit,   // numbers: always drawn left to right, even inside Arabic
    Neutral, // spaces and punctuation: take the direction around them
};

BidiClass BidiClassOf(char32_t code);

// `code` lies in the block from `first` to `last`, both included.
constexpr bool InRange(char32_t code, char32_t first, char32_t last) { return code >= first && code <= last; }

// Combining marks, joiners and variation selectors: they belong to the
// character before them (same font, same run, never a line break between).
bool ClingsToPrevious(char32_t code);

bool IsSpace(char32_t code);
// Han, kana, Hangul and their punctuation.
bool IsCjk(char32_t code);
// Whether a line may break between `before` and `after`: after spaces (which
// stay at the end of the line they end), and between Chinese or Japanese
// characters, which have no spaces. Korean puts spaces between words and
// breaks there only.
bool CanBreakBetween(char32_t before, char32_t after);

} // namespace engine
