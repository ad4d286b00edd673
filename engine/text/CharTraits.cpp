/*
 * Classifies single characters by fixed code ranges, and decides from those classes and two
 * punctuation sets whether a line may break between two neighbours. Nothing is stored, so the
 * functions can be called in any order and from any thread. The order of the tests inside them
 * matters, because some ranges lie within others and the first match wins.
 */
#include "engine/text/CharTraits.h"

#include <string_view>

namespace engine {

namespace {

bool IsArabicDigit(char32_t code) { return InRange(code, 0x0660, 0x0669) || InRange(code, 0x06F0, 0x06F9); }

bool Contains(std::u32string_view set, char32_t code) { return set.find(code) != std::u32string_view::npos; }

bool IsHangul(char32_t code)
{
    return InRange(code, 0x1100, 0x11FF) || InRange(code, 0x3130, 0x318F) || InRange(code, 0xAC00, 0xD7AF);
}

// Closing marks never start a line; opening marks never end one.
constexpr std::u32string_view kNoBreakBefore = U",.!?:;)]}%，。、！？：；）》〉」』】〕…·’”ー～";
constexpr std::u32string_view kNoBreakAfter = U"([{（《〈「『【〔‘“";

} // namespace

BidiClass BidiClassOf(char32_t code)
{
    // Digits go first because the Arabic ones lie inside the right-to-left range below: U+0665 is
    // a digit, not a letter.
    if (InRange(code, '0', '9') || IsArabicDigit(code))
        return BidiClass::Digit;
    if (InRange(code, 0x0590, 0x08FF) || InRange(code, 0xFB1D, 0xFDFF) || InRange(code, 0xFE70, 0xFEFF))
        return BidiClass::Right;
    if (code < 0x80)
        return (InRange(code, 'A', 'Z') || InRange(code, 'a', 'z')) ? BidiClass::Left : BidiClass::Neutral;
    // The symbol half of Latin-1 holds just three letters: the two ordinal signs and the micro
    // sign.
    if (InRange(code, 0x80, 0xBF))
        return (code == 0xAA || code == 0xB5 || code == 0xBA) ? BidiClass::Left : BidiClass::Neutral;
    // U+00D7 and U+00F7 are the multiplication and division signs, which sit among accented
    // letters.
    if (code == 0xD7 || code == 0xF7 || InRange(code, 0x2000, 0x2BFF) || InRange(code, 0x3000, 0x3003)
        || InRange(code, 0x3008, 0x3020) || InRange(code, 0xFF01, 0xFF0F) || InRange(code, 0xFF1A, 0xFF20))
        return BidiClass::Neutral;
    return BidiClass::Left;
}

bool ClingsToPrevious(char32_t code)
{
    return InRange(code, 0x0300, 0x036F) || InRange(code, 0x0483, 0x0489) || InRange(code, 0x0591, 0x05BD)
        || InRange(code, 0x0610, 0x061A) || InRange(code, 0x064B, 0x065F) || code == 0x0670
        || InRange(code, 0x06D6, 0x06DC) || InRange(code, 0x06DF, 0x06E4) || InRange(code, 0x06E7, 0x06E8)
        || InRange(code, 0x06EA, 0x06ED) || InRange(code, 0x1AB0, 0x1AFF) || InRange(code, 0x1DC0, 0x1DFF)
        || InRange(code, 0x200C, 0x200D) || InRange(code, 0x20D0, 0x20FF) || InRange(code, 0x3099, 0x309A)
        || InRange(code, 0xFE00, 0xFE0F) || InRange(code, 0xFE20, 0xFE2F);
}

bool IsSpace(char32_t code) { return code == ' ' || code == '\t' || code == 0x3000 || code == 0x00A0; }

bool IsCjk(char32_t code)
{
    return InRange(code, 0x2E80, 0x9FFF) || InRange(code, 0xAC00, 0xD7AF) || InRange(code, 0xF900, 0xFAFF)
        || InRange(code, 0xFF00, 0xFFEF) || InRange(code, 0x20000, 0x3FFFF);
}

bool CanBreakBetween(char32_t before, char32_t after)
{
    // These bans outrank the space rule below, so "a !" does not break before the exclamation
    // mark.
    if (ClingsToPrevious(after) || Contains(kNoBreakBefore, after) || Contains(kNoBreakAfter, before))
        return false;
    if (after == 0x00A0 || before == 0x00A0)
        return false; // a no-break space keeps its neighbours together
    // In a run of spaces only the last one allows a break, so the next line starts with a visible
    // character.
    if (IsSpace(before))
        return !IsSpace(after);
    // One such side is enough: a Latin letter next to a Han character may be parted from it. IsCjk
    // includes Hangul, so it is taken out again here.
    return (IsCjk(before) && !IsHangul(before)) || (IsCjk(after) && !IsHangul(after));
}

} // namespace engine

