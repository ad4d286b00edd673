/*
 * Checks per-character rules of text layout against small tables: between which neighbours a line
 * may break, which direction class a character has, and which characters stay attached to the one
 * before.
 */
#include "engine/text/CharTraits.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CharTraits, WhereLinesMayBreak)
{
    struct Case {
        char32_t before, after;
        bool canBreak;
    };
    // A break comes after a space, not before it. Chinese characters may part without one, but a
    // closing comma may not start a line nor an opening bracket end it. The no-break space and
    // combining marks hold on to their neighbour.
    const Case cases[] = {
        { U' ', U'a', true },   { U'a', U'b', false },  { U'a', U' ', false }, { U' ', U' ', false },
        { U'中', U'文', true }, { U'a', U'中', true },  { U'中', U'a', true },  { U'中', U'，', false },
        { U'（', U'中', false }, { U'の', U'ア', true }, { U'한', U'국', false }, { U' ', U'한', true },
        { U' ', U'!', false },  { U'\u00A0', U'a', false }, { U'a', U'\u0301', false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanBreakBetween(c.before, c.after), c.canBreak) << std::hex << static_cast<unsigned>(c.before) << " " << static_cast<unsigned>(c.after);
}

TEST(CharTraits, DirectionClasses)
{
    EXPECT_EQ(BidiClassOf(U'a'), BidiClass::Left);
    EXPECT_EQ(BidiClassOf(U'Ж'), BidiClass::Left);
    EXPECT_EQ(BidiClassOf(U'中'), BidiClass::Left);
    EXPECT_EQ(BidiClassOf(U'ب'), BidiClass::Right);
    EXPECT_EQ(BidiClassOf(U'7'), BidiClass::Digit);
    EXPECT_EQ(BidiClassOf(U'\u0663'), BidiClass::Digit); // Arabic-Indic three
    EXPECT_EQ(BidiClassOf(U' '), BidiClass::Neutral);
    EXPECT_EQ(BidiClassOf(U'—'), BidiClass::Neutral);
    EXPECT_TRUE(ClingsToPrevious(U'\u064B')); // fathatan
    EXPECT_TRUE(ClingsToPrevious(U'\u0303')); // combining tilde (decomposed Vietnamese)
    // The precomposed letter is a character of its own, unlike the separate tilde above.
    EXPECT_FALSE(ClingsToPrevious(U'ễ'));
}

} // namespace
} // namespace engine
