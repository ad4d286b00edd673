/*
 * Pins down which strings the service accepts as player names, ids, user ids and tokens, using
 * samples on both sides of each limit. The checks are plain functions of the text, so no service
 * or storage is needed.
 */
#include "services/core/FieldChecks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FieldChecksTest, NamesAreShortVisibleUtf8Text)
{
    struct Case {
        std::string name;
        bool valid;
    };
    // The visible length limit is 32. Blank names and control characters are refused, and the byte
    // sequences further down are malformed UTF-8 in different ways, so a check of lead bytes alone
    // would let some through.
    const Case cases[] = {
        {"Ann", true},
        {"玩家 一号", true},
        {std::string(32, 'x'), true},
        {std::string(33, 'x'), false},
        {"", false},
        {"  ", false},
        {"a\nb", false},
        {"a\x7f", false},
        {"\xc2\x85", false},             // C1 control
        {"\xc3\x28", false},             // broken sequence
        {"\xc0\xaf", false},             // overlong '/'
        {"\xed\xa0\x80", false},         // surrogate
        {"\xf4\x90\x80\x80", false},     // past U+10FFFF
        {"\xe5\x90", false},             // cut short
        {"\xf0\x9f\x98\x80 ok", true},   // emoji
    };
    for (const Case& c : cases)
        EXPECT_EQ(services::IsValidName(c.name), c.valid) << c.name;
}

TEST(FieldChecksTest, IdsAndTokensHaveFixedAlphabets)
{
    // Ids take letters, digits, dot, dash and underscore. User ids are exactly 16 lower-case hex
    // digits, and tokens are 64 characters long.
    EXPECT_TRUE(services::IsValidId("CgkI9aHo-5_8.x"));
    EXPECT_FALSE(services::IsValidId(""));
    EXPECT_FALSE(services::IsValidId(std::string(65, 'a')));
    EXPECT_FALSE(services::IsValidId("a/b"));
    EXPECT_FALSE(services::IsValidId("a{b}"));
    EXPECT_TRUE(services::IsValidUserId("0123456789abcdef"));
    EXPECT_FALSE(services::IsValidUserId("0123456789ABCDEF"));
    EXPECT_FALSE(services::IsValidUserId("0123456789abcde"));
    EXPECT_TRUE(services::IsValidToken(std::string(64, 'f')));
    EXPECT_FALSE(services::IsValidToken(std::string(63, 'f')));
}

} // namespace
