#include "game/config/Utf8.h"

#include <cstdint>

namespace {

bool IsContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// The length of the sequence that starts with `lead`, or 0 for a byte that cannot start one.
size_t SequenceLength(std::uint8_t lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The second byte carries the limits that rule out overlong forms,
// surrogates and code points above U+10FFFF.
bool SecondByteFits(std::uint8_t lead, std::uint8_t second)
{
    switch (lead) {
    case 0xE0: return second >= 0xA0;
    case 0xED: return second <= 0x9F;
    case 0xF0: return second >= 0x90;
    case 0xF4: return second <= 0x8F;
    default: return true;
    }
}

} // namespace

bool Utf8::IsValid(std::string_view bytes)
{
    size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t lead = static_cast<std::uint8_t>(bytes[i]);
        const size_t length = SequenceLength(lead);
        if (length == 0 || i + length > bytes.size())
            return false;
        for (size_t k = 1; k < length; ++k) {
            if (!IsContinuation(static_cast<std::uint8_t>(bytes[i + k])))
                return false;
        }
        if (length > 1 && !SecondByteFits(lead, static_cast<std::uint8_t>(bytes[i + 1])))
            return false;
        i += length;
    }
    return true;
}
