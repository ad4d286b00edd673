/*
 * Turns a fixed-width date and time into seconds in three passes: length and separators, then
 * digits and time-of-day ranges, then the calendar. Digits does no bounds check of its own, so the
 * length test in Parse must come first.
 */
#include "app/LocalDateTime.h"

#include <chrono>
#include <charconv>

namespace {

// The digits at [at, at + count) as a number; nothing when any is not a digit.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count)
{
    int value = 0;
    const char* first = text.data() + at;
    const char* last = first + count;
    // from_chars alone would accept a leading minus and stop quietly at a stray character, reading
    // "1x" as 1.
    for (const char* c = first; c != last; ++c) {
        if (*c < '0' || *c > '9')
            return std::nullopt;
    }
    std::from_chars(first, last, value);
    return value;
}

} // namespace

std::optional<double> LocalDateTime::Parse(std::string_view text)
{
    constexpr std::string_view Shape = "YYYY-MM-DDTHH:MM:SS";
    if (text.size() != Shape.size())
        return std::nullopt;
    for (std::size_t i = 0; i < Shape.size(); ++i) {
        const bool separator = Shape[i] == '-' || Shape[i] == 'T' || Shape[i] == ':';
        if (separator && text[i] != Shape[i])
            return std::nullopt;
    }
    const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    using namespace std::chrono;
    const year_month_day date { std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                                std::chrono::day(static_cast<unsigned>(*day)) };
    // Refuses what the digit checks let through, such as month 13, day 0 or 2023-02-29.
    if (!date.ok())
        return std::nullopt;
    // 1970-01-02T01:00:05 is day 1: 86400 + 3600 + 5 = 90005. Earlier dates give negative days.
    const auto days = sys_days(date).time_since_epoch().count();
    return static_cast<double>(days) * 86400.0 + *hour * 3600.0 + *minute * 60.0 + *second;
}
