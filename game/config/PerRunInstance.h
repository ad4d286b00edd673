#pragma once
// PerRunInstance: the one instance of a table class for the run in progress.
// It is made on first use and made again when a new engine::Runtime has
// started since (the Runtime's serial number tells), so a fresh run in the
// same process parses its tables afresh. With no run at all the instance
// belongs to "no run" (serial 0) and finds no resources.

#include "engine/core/Runtime.h"

#include <cstdint>
#include <memory>

template <class T>
class PerRunInstance {
public:
    T& Get()
    {
        const engine::Runtime* run = engine::Runtime::Current();
        const std::uint64_t serial = run ? run->Serial() : 0;
        if (!m_instance || serial != m_serial) {
            m_instance = std::make_unique<T>();
            m_serial = serial;
        }
        return *m_instance;
    }

private:
    std::unique_ptr<T> m_instance;
    std::uint64_t m_serial = 0;
};
