#pragma once
// SystemClock: the machine's wall clock (UTC).

#include "services/core/ServiceClock.h"

namespace services {

class SystemClock final : public ServiceClock {
public:
    double UnixSeconds() const override;
};

} // namespace services
