#pragma once
// ManualClock: a service clock that moves only when a test says so.

#include "services/core/ServiceClock.h"

namespace servicetest {

// Monday 2026-01-05 00:00 UTC.
constexpr double MondayMidnight = 1767571200.0;

class ManualClock final : public services::ServiceClock {
public:
    explicit ManualClock(double unixSeconds = MondayMidnight + 10 * 3600) : m_seconds(unixSeconds) {}
    double UnixSeconds() const override { return m_seconds; }
    void Set(double unixSeconds) { m_seconds = unixSeconds; }
    void Advance(double seconds) { m_seconds += seconds; }

private:
    double m_seconds;
};

} // namespace servicetest
