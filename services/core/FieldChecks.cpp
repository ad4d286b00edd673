/*
 * Checks text fields without changing them. Ids and tokens are compared byte by byte with small
 * ASCII sets, while names are decoded from UTF-8 first, so that their limit counts characters and
 * not bytes. The functions keep no state and answer only yes or no.
 */
#include "services/core/FieldChecks.h"

#include <cstdint>

namespace services {

namespace {

bool IsIdCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
}

bool IsLowerHex(std::string_view text, std::size_t length)
{
    if (text.size() != length)
        return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// Reads one UTF-8 character at `at`; 0 length when the bytes are not a valid one.
struct Decoded {
    std::uint32_t codePoint = 0;
    std::size_t length = 0;
};

// `at` must lie inside `text`. The lead byte gives the length and the top bits, and each following
// byte adds six: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9, length 2.
Decoded DecodeUtf8(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    std::uint32_t smallest = 0;
    if (lead < 0x80) {
        return {lead, 1};
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, smallest = 0x10000;
    } else {
        return {};
    }
    if (at + length > text.size())
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return {};
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // `smallest` refuses longer spellings of a short character: C0 80 would decode to 0, below
    // 0x80.
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {};
    return {codePoint, length};
}

bool IsControl(std::uint32_t codePoint) { return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F); }

} // namespace

bool IsValidId(std::string_view id)
{
    if (id.empty() || id.size() > MaxIdLength)
        return false;
    for (char c : id) {
        if (!IsIdCharacter(c))
            return false;
    }
    return true;
}

bool IsValidUserId(std::string_view id) { return IsLowerHex(id, UserIdLength); }

bool IsValidToken(std::string_view token) { return IsLowerHex(token, 64); }

bool IsValidName(std::string_view name)
{
    std::size_t characters = 0;
    bool visible = false;
    for (std::size_t at = 0; at < name.size();) {
        const Decoded decoded = DecodeUtf8(name, at);
        // The length test comes first, as a zero length would never advance `at`. The count rises
        // before it is compared, so the 33rd character fails.
        if (decoded.length == 0 || IsControl(decoded.codePoint) || ++characters > MaxNameCharacters)
            return false;
        visible = visible || decoded.codePoint != ' ';
        at += decoded.length;
    }
    // An empty name skips the loop and fails here.
    return visible;
}

} // namespace services
