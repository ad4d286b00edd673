/*
 * Converts between bytes and Base64 text, three bytes to four characters of 6 bits each. Encode
 * handles full groups in a loop and the last one or two bytes apart. Decode strips white space,
 * checks the length, sets the padding aside and then looks characters up in a table built at
 * compile time; a character without a value ends it with std::nullopt.
 */
#include "engine/core/Base64.h"

#include <cstdint>

namespace engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The 6-bit value of every byte: -1 outside the alphabet.
struct SextetTable {
    std::int8_t values[256];
    // The padding sign is not in the alphabet and keeps -1, which is how Decode rejects one in the
    // middle of the text.
    constexpr SextetTable() : values()
    {
        for (int c = 0; c < 256; ++c)
            values[c] = -1;
        for (int i = 0; i < 64; ++i)
            values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
};
constexpr SextetTable kSextets;

// The cast keeps the index in 0..255 where char is signed.
int SextetOf(char c) { return kSextets.values[static_cast<unsigned char>(c)]; }

bool IsSkippedSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

} // namespace

std::string Base64::Encode(std::string_view bytes)
{
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // "Man" becomes 0x4D616E, which splits into 19, 22, 5 and 46: "TWFu".
        const std::uint32_t n = (std::uint32_t(std::uint8_t(bytes[i])) << 16)
            | (std::uint32_t(std::uint8_t(bytes[i + 1])) << 8) | std::uint8_t(bytes[i + 2]);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    const size_t rest = bytes.size() - i;
    // A single "M" becomes 0x4D0000; its top sextets 19 and 16 give "TQ", and two padding signs
    // complete the group.
    if (rest > 0) {
        std::uint32_t n = std::uint32_t(std::uint8_t(bytes[i])) << 16;
        if (rest == 2)
            n |= std::uint32_t(std::uint8_t(bytes[i + 1])) << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text)
{
    std::string compact(text.size(), '\0');
    size_t kept = 0;
    for (char c : text) {
        if (!IsSkippedSpace(c))
            compact[kept++] = c;
    }
    compact.resize(kept);
    // Checked after the white space is gone, so line breaks do not count. Empty text passes and
    // decodes to an empty string.
    if (compact.size() % 4 != 0)
        return std::nullopt;

    // Padding may only close the last group: "xx==" or "xxx=".
    size_t padding = 0;
    // At most two signs are taken off; in "A===" the third stays in the data and fails the lookup.
    while (padding < 2 && padding < compact.size() && compact[compact.size() - 1 - padding] == '=')
        ++padding;

    const size_t dataLength = compact.size() - padding;
    // The exact output size: "TWE=" has 3 data characters, so 3 * 6 / 8 = 2 bytes.
    std::string out(dataLength * 6 / 8, '\0');
    size_t written = 0;
    size_t i = 0;
    for (; i + 4 <= dataLength; i += 4) {
        const int a = SextetOf(compact[i]), b = SextetOf(compact[i + 1]);
        const int c = SextetOf(compact[i + 2]), d = SextetOf(compact[i + 3]);
        // A -1 has its sign bit set, so the combined value is negative as soon as one of the four
        // is.
        if ((a | b | c | d) < 0)
            return std::nullopt;
        const std::uint32_t n = (std::uint32_t(a) << 18) | (std::uint32_t(b) << 12) | (std::uint32_t(c) << 6) | std::uint32_t(d);
        out[written++] = char(n >> 16);
        out[written++] = char((n >> 8) & 0xFF);
        out[written++] = char(n & 0xFF);
    }
    // The last group before the padding: two or three characters.
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (; i < dataLength; ++i) {
        const int sextet = SextetOf(compact[i]);
        if (sextet < 0)
            return std::nullopt;
        // For "TQ==" the sextets 19 and 16 make the 12-bit value 1232; dropping the low 4 bits
        // leaves 77, "M".
        bits = (bits << 6) | std::uint32_t(sextet);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            out[written++] = char((bits >> bitCount) & 0xFF);
        }
    }
    // Bits left over before the padding are dropped, as other decoders do.
    return out;
}

} // namespace engine
