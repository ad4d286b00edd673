#pragma once
// TimeSpan: the three collections of a leaderboard, numbered as the game
// numbers them. Daily periods start at 00:00 UTC, weekly ones on Monday 00:00 UTC.

#include <cstdint>
#include <optional>
#include <string_view>

namespace services {

enum class TimeSpan { Daily = 1, Weekly = 2, AllTime = 3 };

// "daily", "weekly", "all" (or the numbers 1, 2, 3); nullopt for anything else.
std::optional<TimeSpan> ParseTimeSpan(std::string_view text);
std::string_view TimeSpanName(TimeSpan span);

// The period of `span` that holds the moment: days since 1970 for daily,
// weeks since the Monday before 1970-01-01 for weekly, 0 for all time.
std::int64_t PeriodOf(TimeSpan span, std::int64_t unixSeconds);
// The first second after the period ends (all time never ends: 0).
std::int64_t PeriodEnd(TimeSpan span, std::int64_t period);
// Until when a period's collection is kept: a week after a day ends, five
// weeks after a week ends, so pages of the last periods still load. 0: always.
std::int64_t PeriodKeptUntil(TimeSpan span, std::int64_t period);

} // namespace services
