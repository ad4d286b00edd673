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

double DateUtils::EpochSeconds()
{
    const engine::Runtime* run = engine::Runtime::Current();
    return run ? run->GetClock().LocalEpochSeconds() : 0.0;
}
