#include "engine/text/Bidi.h"

#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::vector<std::uint8_t> Levels(const std::string& text, bool rtl) { return ResolveBidiLevels(DecodeUtf8(text), rtl); }

// The characters of a one-line text in the order they appear from left to
// right: each character taken as a run of its own, so right-to-left letters
// come out mirrored as a shaper would draw them.
std::u32string Visual(const std::string& text, bool rtl)
{
    std::vector<char32_t> codes = DecodeUtf8(text);
    std::u32string shown;
    for (int index : VisualOrder(ResolveBidiLevels(codes, rtl)))
        shown += codes[index];
    return shown;
}

std::u32string Codes(const std::string& text)
{
    std::vector<char32_t> codes = DecodeUtf8(text);
    return std::u32string(codes.begin(), codes.end());
}

TEST(Bidi, ParagraphDirectionFollowsTheFirstStrongCharacter)
{
    EXPECT_TRUE(IsRightToLeftParagraph(DecodeUtf8("12 مرحبا hello"), false));
    EXPECT_FALSE(IsRightToLeftParagraph(DecodeUtf8("hello مرحبا"), true));
    EXPECT_TRUE(IsRightToLeftParagraph(DecodeUtf8("123 !"), true));
    EXPECT_FALSE(IsRightToLeftParagraph(DecodeUtf8("123 !"), false));
}

TEST(Bidi, LevelsOfMixedText)
{
    // Arabic paragraph with a number: letters 1, number 2, the space between them 1.
    EXPECT_EQ(Levels("اب 12", true), (std::vector<std::uint8_t> { 1, 1, 1, 2, 2 }));
    // Arabic paragraph with a Latin word: the space between Arabic and Latin takes the paragraph's level.
    EXPECT_EQ(Levels("اب ok", true), (std::vector<std::uint8_t> { 1, 1, 1, 2, 2 }));
    // Latin paragraph with an Arabic word: the spaces around it stay left-to-right.
    EXPECT_EQ(Levels("a اب b", false), (std::vector<std::uint8_t> { 0, 0, 1, 1, 0, 0 }));
    // Spaces between two Arabic words in a Latin paragraph join them.
    EXPECT_EQ(Levels("a ا ب", false), (std::vector<std::uint8_t> { 0, 0, 1, 1, 1 }));
    // A mark keeps the level of its letter.
    EXPECT_EQ(Levels("\xD8\xA7\xD9\x8B", true), (std::vector<std::uint8_t> { 1, 1 })); // alef + fathatan
}

TEST(Bidi, NumbersWithSeparatorsSignsAndTerminators)
{
    struct Case {
        const char* text;
        bool rtl;
        const char* shown;
    };
    const Case cases[] = {
        // One common separator between two numbers keeps them one left-to-right run.
        { "1/8", true, "1/8" },
        { "3:05", true, "3:05" },
        { "1,000", true, "1,000" },
        { "2.5", true, "2.5" },
        { "\xD9\xA1/\xD9\xA8", true, "\xD9\xA1/\xD9\xA8" }, // Arabic-Indic 1/8
        { "\xD8\xA7\xD8\xA8 1/8", true, "1/8 \xD8\xA8\xD8\xA7" },
        { "1/8 \xD8\xA7\xD8\xA8", true, "\xD8\xA8\xD8\xA7 1/8" },
        // Two separators do not join: each number stands alone, read right to left.
        { "1//8", true, "8//1" },
        // A sign before a number is a neutral, so in right-to-left text it follows the number.
        { "+100", true, "100+" },
        { "-5", true, "5-" },
        // A percent sign joins a European number; after Arabic letters the number
        // is an Arabic one and the sign stands on its left, as Arabic writes it.
        { "50%", true, "50%" },
        { "\xD8\xA7\xD8\xA8 50%", true, "%50 \xD8\xA8\xD8\xA7" },
        // Left-to-right paragraphs keep their numbers in place, also after an Arabic word.
        { "Level 1/8 +100 50%", false, "Level 1/8 +100 50%" },
        { "a \xD8\xA7\xD8\xA8 1/8", false, "a 1/8 \xD8\xA8\xD8\xA7" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Visual(c.text, c.rtl), Codes(c.shown)) << c.text;
}

TEST(Bidi, VisualOrderReversesRightToLeftStretches)
{
    EXPECT_EQ(VisualOrder({ 0, 0, 0 }), (std::vector<int> { 0, 1, 2 }));
    EXPECT_EQ(VisualOrder({ 1, 1, 1 }), (std::vector<int> { 2, 1, 0 }));
    // Arabic, a number, Arabic: the number keeps its place in the middle and reads left to right.
    EXPECT_EQ(VisualOrder({ 1, 2, 1 }), (std::vector<int> { 2, 1, 0 }));
    EXPECT_EQ(VisualOrder({ 1, 2, 2, 1 }), (std::vector<int> { 3, 1, 2, 0 }));
    // An Arabic stretch inside a Latin line.
    EXPECT_EQ(VisualOrder({ 0, 1, 1, 0 }), (std::vector<int> { 0, 2, 1, 3 }));
}

} // namespace
} // namespace engine
