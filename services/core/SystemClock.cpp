/*
 * Reads the system clock as seconds since its epoch, keeping the fraction.
 */
#include "services/core/SystemClock.h"

#include <chrono>

namespace services {

double SystemClock::UnixSeconds() const
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

} // namespace services
