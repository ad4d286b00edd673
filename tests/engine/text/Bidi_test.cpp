#include "engine/text/Bidi.h"

#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::vector<std::uint8_t> Levels(const std::string& text, bool rtl) { return ResolveBidiLevels(DecodeUtf8(text), rtl); }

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
