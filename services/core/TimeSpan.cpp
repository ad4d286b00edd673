/*
 * Turns a moment into the number of the day or week that holds it, and such a number back into the
 * second where that period ends. PeriodOf and PeriodEnd share the same Monday offset, so they must
 * change together; PeriodKeptUntil builds on PeriodEnd.
 */
#include "services/core/TimeSpan.h"

namespace services {

namespace {

constexpr std::int64_t SecondsPerDay = 86400;
// 1970-01-01 was a Thursday: three days after the Monday that starts week 0.
constexpr std::int64_t DaysFromMondayToEpoch = 3;

// Rounds down where plain division rounds toward zero: second -1 gives day -1, not day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

} // namespace

std::optional<TimeSpan> ParseTimeSpan(std::string_view text)
{
    if (text == "daily" || text == "1")
        return TimeSpan::Daily;
    if (text == "weekly" || text == "2")
        return TimeSpan::Weekly;
    if (text == "all" || text == "3")
        return TimeSpan::AllTime;
    return std::nullopt;
}

std::string_view TimeSpanName(TimeSpan span)
{
    switch (span) {
    case TimeSpan::Daily:
        return "daily";
    case TimeSpan::Weekly:
        return "weekly";
    case TimeSpan::AllTime:
        break;
    }
    return "all";
}

std::int64_t PeriodOf(TimeSpan span, std::int64_t unixSeconds)
{
    const std::int64_t day = FloorDiv(unixSeconds, SecondsPerDay);
    switch (span) {
    case TimeSpan::Daily:
        return day;
    case TimeSpan::Weekly:
        // Shifting by three days puts week borders on Mondays: day 20454, a Thursday, gives 20457
        // / 7 = week 2922.
        return FloorDiv(day + DaysFromMondayToEpoch, 7);
    case TimeSpan::AllTime:
        break;
    }
    return 0;
}

std::int64_t PeriodEnd(TimeSpan span, std::int64_t period)
{
    switch (span) {
    case TimeSpan::Daily:
        return (period + 1) * SecondsPerDay;
    case TimeSpan::Weekly:
        // Undoes the shift: week 2922 ends where day 2923 * 7 - 3 = 20458 starts.
        return ((period + 1) * 7 - DaysFromMondayToEpoch) * SecondsPerDay;
    case TimeSpan::AllTime:
        break;
    }
    return 0;
}

std::int64_t PeriodKeptUntil(TimeSpan span, std::int64_t period)
{
    switch (span) {
    case TimeSpan::Daily:
        return PeriodEnd(span, period) + 7 * SecondsPerDay;
    case TimeSpan::Weekly:
        return PeriodEnd(span, period) + 35 * SecondsPerDay;
    case TimeSpan::AllTime:
        break;
    }
    return 0;
}

} // namespace services
