/*
 * Converts between UTF-8 bytes and code points. Decoding and validation share one strict reader of
 * single characters and differ only in how they treat a failure: DecodeUtf8 puts in a replacement
 * and goes on, while IsValidUtf8 stops. AppendUtf8 does the reverse for one code point and does no
 * checking of its own.
 */
#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The character that starts at text[at] and its length in bytes; length 0
// when no well-formed character starts there (overlong forms, surrogates and
// values past U+10FFFF are not characters).
struct Decoded {
    char32_t code = 0;
    int length = 0;
};

Decoded DecodeAt(std::string_view text, size_t at)
{
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    // The lead byte's high bits give the length; a stray continuation byte matches no pattern and
    // gets 0.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size())
        return {};
    // The mask keeps the lead byte's payload bits. For E2 82 AC, E2 & 0x0F is 2, then 82 makes it
    // 0x82 and AC makes it 0x20AC.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const unsigned char byte = static_cast<unsigned char>(text[at + k]);
        if (!IsContinuation(byte))
            return {};
        code = (code << 6) | (byte & 0x3F);
    }
    // Smallest code for each length, indexed by length. C0 80 decodes to 0, below 0x80, and is
    // refused as overlong.
    static const char32_t kMinimum[5] = { 0, 0, 0x80, 0x800, 0x10000 };
    if (code < kMinimum[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return {};
    return { code, length };
}

} // namespace

std::vector<char32_t> DecodeUtf8(std::string_view text)
{
    std::vector<char32_t> codes;
    codes.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const Decoded decoded = DecodeAt(text, i);
        codes.push_back(decoded.length ? decoded.code : kReplacement);
        // Skipping a single byte after a failure lets the next good character be found: E2 82 41
        // gives two replacements, then "A".
        i += decoded.length ? decoded.length : 1;
    }
    return codes;
}

bool IsValidUtf8(std::string_view text)
{
    for (size_t i = 0; i < text.size();) {
        const int length = DecodeAt(text, i).length;
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace engine
