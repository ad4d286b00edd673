/*
 * Runs one table of byte strings through both the validator and the decoder, so that the two
 * cannot drift apart, then encodes decoded text back into bytes. The decoder does not refuse
 * malformed input: it gives one U+FFFD for each bad byte and goes on.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::DecodeUtf8;
using engine::IsValidUtf8;

// Each input, whether it is well-formed, and what the decoder makes of it.
struct Case {
    const char* name;
    std::string bytes;
    bool valid;
    std::vector<char32_t> decoded;
};

TEST(Utf8, ValidatesAndDecodesTheSameWay)
{
    // In "cut short", E4 calls for two more bytes and only B8 follows, so each of them becomes a
    // U+FFFD after the a.
    const Case cases[] = {
        { "ascii", "ab", true, { 'a', 'b' } },
        { "two, three and four bytes", "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", true, { 0xE9, 0x4E2D, 0x1F600 } },
        { "empty", "", true, {} },
        { "overlong slash", "\xC0\xAF", false, { 0xFFFD, 0xFFFD } },
        { "overlong three-byte", "\xE0\x80\x80", false, { 0xFFFD, 0xFFFD, 0xFFFD } },
        { "surrogate", "\xED\xA0\x80", false, { 0xFFFD, 0xFFFD, 0xFFFD } },
        { "above U+10FFFF", "\xF4\x90\x80\x80", false, { 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD } },
        { "cut short", "a\xE4\xB8", false, { 'a', 0xFFFD, 0xFFFD } },
        { "lone continuation", "\x80z", false, { 0xFFFD, 'z' } },
        { "highest code point", "\xF4\x8F\xBF\xBF", true, { 0x10FFFF } },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.name;
        EXPECT_EQ(DecodeUtf8(c.bytes), c.decoded) << c.name;
    }
}

// This can hold only for well-formed text, since a bad byte would come back as the three bytes of
// U+FFFD.
TEST(Utf8, EncodingADecodedTextGivesItsBytesBack)
{
    const std::string text = "x\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";
    std::string out;
    for (char32_t code : DecodeUtf8(text))
        engine::AppendUtf8(out, code);
    EXPECT_EQ(out, text);
}

} // namespace
