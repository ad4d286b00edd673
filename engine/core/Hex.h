#pragma once
// Hex digits, as colours ("#RRGGBB") and escaped addresses ("%20") spell them.

namespace engine {

// The value of one hexadecimal digit, or -1 when `c` is not one.
constexpr int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace engine
