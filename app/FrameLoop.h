#pragma once
// FrameLoop: the player's loop around FrameStep. One turn is: poll the
// backend's events and pass them on (lifecycle to the host object, touches,
// keys and dropped files to the input router, a new output size to the
// layout),
// run one frame, tell the observer, then let the backend wait for the next
// frame — a short wait for input when nothing was drawn.
//
// The loop ends on a quit event, a stop signal, the game asking to quit, or a
// frame or time limit; then the host object gets Quit().

#include "app/Backend.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class FrameStep;
class InputRouter;

struct FrameLimits {
    std::optional<std::uint64_t> frames;
    std::optional<double> seconds;  // measured on the run's clock
};

class FrameLoop {
public:
    using StopCheck = std::function<bool()>;
    // Runs after every frame (the app measures the start-up with it).
    using FrameObserver = std::function<void()>;

    // `input` may be null (a run without UI): touches are then dropped.
    FrameLoop(FrameStep& step, InputRouter* input, Backend& backend, StopCheck stopRequested)
        : m_step(step), m_input(input), m_backend(backend), m_stopRequested(std::move(stopRequested)) {}

    void SetObserver(FrameObserver observer) { m_observer = std::move(observer); }

    // Runs until the run ends; returns the number of frames run.
    std::uint64_t Run(const FrameLimits& limits);

private:
    // Passes the events on; false when one asks to quit.
    bool Dispatch(const std::vector<AppEvent>& events);
    void Touch(const AppEvent& event);
    bool LimitReached(const FrameLimits& limits, std::uint64_t frames) const;

    FrameStep& m_step;
    InputRouter* m_input = nullptr;
    Backend& m_backend;
    StopCheck m_stopRequested;
    FrameObserver m_observer;
    std::vector<AppEvent> m_events;
    bool m_paused = false;
    bool m_hasFocus = true;
};
