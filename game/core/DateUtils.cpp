/*
 * Derives dates and midnight from one number, the local seconds that EpochSeconds() reads from the
 * current run's clock. Without a run that number is 0, so the current date becomes 1 January 1970.
 */
#include "game/core/DateUtils.h"

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"

#include <chrono>
#include <cmath>

int DateUtils::DayOfYear() { return DayOfYear(EpochSeconds()); }

int DateUtils::DayOfYear(double localEpochSeconds)
{
    using namespace std::chrono;
    const sys_days day = floor<days>(sys_seconds(seconds(static_cast<long long>(std::floor(localEpochSeconds)))));
    const year_month_day date(day);
    return static_cast<int>((day - sys_days(date.year() / January / 1)).count()) + 1;
}

int DateUtils::Year()
{
    using namespace std::chrono;
    const sys_days day = floor<days>(sys_seconds(seconds(static_cast<long long>(std::floor(EpochSeconds())))));
    return static_cast<int>(year_month_day(day).year());
}

int DateUtils::DaysBetween(int from, int to)
{
    if (to >= from)
        return to - from;
    // `to` is taken to lie in the current year, so last year's length closes the gap: from 365 to
    // 1 after a common year is 1 + 365 - 365 = 1.
    const std::chrono::year lastYear(Year() - 1);
    return to + (lastYear.is_leap() ? 366 : 365) - from;
}

double DateUtils::MsToMidnight()
{
    constexpr double DaySeconds = 86400.0;
    const double intoDay = std::fmod(EpochSeconds(), DaySeconds);
    // Exactly at midnight this gives the full 86400000 ms, not 0.
    return (DaySeconds - intoDay) * 1000.0;
}

double DateUtils::EpochSeconds()
{
    const engine::Runtime* run = engine::Runtime::Current();
    return run ? run->GetClock().LocalEpochSeconds() : 0.0;
}
