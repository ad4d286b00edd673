/*
 * Reads run time from the steady clock, which setting the system clock does not move, and the date
 * from the system clock.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

std::int64_t SteadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

RealClock::RealClock() : m_startNs(SteadyNs()) {}

double RealClock::SecondsSinceStart() const
{
    // Subtracting as integers first keeps the nanoseconds that a double could lose on large
    // values.
    return static_cast<double>(SteadyNs() - m_startNs) / 1e9;
}

double RealClock::LocalEpochSeconds() const { return LocalNow(); }

double RealClock::LocalNow()
{
    const auto now = std::chrono::system_clock::now();
    const double utc = std::chrono::duration<double>(now.time_since_epoch()).count();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local {};
    localtime_r(&t, &local);
    // tm_gmtoff is the offset east of UTC in seconds, daylight saving included: at UTC+2 this adds
    // 7200.
    return utc + static_cast<double>(local.tm_gmtoff);
}

} // namespace engine
