/*
 * Converts cell text to numbers, strings and enum values. The integer conversions share one 64-bit
 * parse followed by a range check for the target type, while float and double share a template
 * that checks the spelling before parsing. Strings are only unquoted, and enums try their names
 * before falling back to the integer path. Each conversion works on a local value and stores it as
 * its last step, which is what keeps the caller's value intact on failure.
 */
#include "game/config/TableCell.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

// The range from tab to carriage return covers character codes 9 to 13; the locale plays no part.
bool IsNumberSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimSpace(std::string_view text)
{
    while (!text.empty() && IsNumberSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsNumberSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// from_chars takes "-" but not "+", and "+-1" must not slip through.
std::string_view DropPlusSign(std::string_view text)
{
    // "+5" becomes "5", while a lone "+" is left in place and then fails in from_chars.
    if (text.size() >= 2 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    return text;
}

bool ToInt64(std::string_view cell, long long& out)
{
    const std::string_view text = DropPlusSign(TrimSpace(cell));
    if (text.empty())
        return false;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value beyond 64 bits arrives as an error; the check of end refuses leftovers, so "7.0"
    // stops at the point and fails.
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    out = value;
    return true;
}

// Both limits are inclusive. Checking the wide value first means that 70000 for a 16-bit member or
// -1 for a byte is refused instead of wrapping in the caller's cast.
bool ToIntInRange(std::string_view cell, long long min, long long max, long long& out)
{
    long long value = 0;
    if (!ToInt64(cell, value) || value < min || value > max)
        return false;
    out = value;
    return true;
}

// Plain decimal: [sign] digits [. digits] | [sign] . digits, then an optional
// exponent. No hex, "inf" or "nan", which from_chars would accept.
bool IsDecimalText(std::string_view text)
{
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i, ++digits;
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" pass but "." fails.
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0)
            return false;
    }
    return i == text.size();
}

template <class F>
bool ToFloating(std::string_view cell, F& out)
{
    std::string_view text = TrimSpace(cell);
    if (!IsDecimalText(text))
        return false;
    // IsDecimalText let at most one sign through, so no second sign can follow the plus that
    // from_chars would refuse.
    if (text.front() == '+')
        text.remove_prefix(1);
    F value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Well-formed text can still be out of range for F, such as 1e50 for a float, and fails here.
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    out = value;
    return true;
}

} // namespace

bool TableCell::ToInt(std::string_view cell, int& out)
{
    long long value = 0;
    if (!ToIntInRange(cell, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), value))
        return false;
    out = static_cast<int>(value);
    return true;
}

bool TableCell::ToUInt16(std::string_view cell, std::uint16_t& out)
{
    long long value = 0;
    if (!ToIntInRange(cell, 0, std::numeric_limits<std::uint16_t>::max(), value))
        return false;
    out = static_cast<std::uint16_t>(value);
    return true;
}

bool TableCell::ToByte(std::string_view cell, std::uint8_t& out)
{
    long long value = 0;
    if (!ToIntInRange(cell, 0, std::numeric_limits<std::uint8_t>::max(), value))
        return false;
    out = static_cast<std::uint8_t>(value);
    return true;
}

bool TableCell::ToFloat(std::string_view cell, float& out) { return ToFloating(cell, out); }

bool TableCell::ToDouble(std::string_view cell, double& out) { return ToFloating(cell, out); }

bool TableCell::ToString(std::string_view cell, std::string& out)
{
    std::string text;
    text.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        text += cell[i];
        // Skips the second quote of a pair, so three quotes in a row come out as two.
        if (cell[i] == '"' && i + 1 < cell.size() && cell[i + 1] == '"')
            ++i;
    }
    // This runs after pairs are merged, so a cell of just two quotes is already a single one and
    // stays that way.
    if (text.size() > 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    out = std::move(text);
    return true;
}

bool TableCell::ToEnum(std::string_view cell, const std::vector<std::pair<std::string, int>>& names, int& out)
{
    const std::string_view text = TrimSpace(cell);
    for (const auto& [name, value] : names) {
        if (text == name) {
            out = value;
            return true;
        }
    }
    // Integers that match no listed enumerator are accepted as they are; an unknown name fails in
    // ToInt.
    return ToInt(text, out);
}
