#pragma once
// FrameLoop: one frame is poll events, stamp the frame, update the host
// object, draw. The loop ends on a quit event, a stop signal, the game asking
// to quit, or a frame or time limit; then the host object gets Quit().

#include "app/Backend.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {
class HostObject;
class Runtime;
}

struct FrameLimits {
    std::optional<std::uint64_t> frames;
    std::optional<double> seconds;  // measured on the run's clock
};

class FrameLoop {
public:
    using StopCheck = std::function<bool()>;

    FrameLoop(engine::Runtime& runtime, engine::HostObject& host, Backend& backend, StopCheck stopRequested)
        : m_runtime(runtime), m_host(host), m_backend(backend), m_stopRequested(std::move(stopRequested)) {}

    // Runs until the run ends; returns the number of frames run.
    std::uint64_t Run(const FrameLimits& limits);

private:
    // Passes the events to the host object; false when one asks to quit.
    bool Dispatch(const std::vector<AppEvent>& events);
    bool LimitReached(const FrameLimits& limits, std::uint64_t frames) const;

    engine::Runtime& m_runtime;
    engine::HostObject& m_host;
    Backend& m_backend;
    StopCheck m_stopRequested;
    std::vector<AppEvent> m_events;
    bool m_paused = false;
    bool m_hasFocus = true;
};
