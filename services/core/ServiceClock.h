#pragma once
// ServiceClock: where the services read the time, so tests can move it across
// day and week boundaries. `SystemClock` reads the machine.

namespace services {

class ServiceClock {
public:
    virtual ~ServiceClock() = default;
    // Seconds since 1970-01-01 00:00 UTC.
    virtual double UnixSeconds() const = 0;
};

} // namespace services
