#pragma once
// HeadlessBackend: no window, no sound device, no events. Time is stepped by
// exactly one 60 Hz frame per frame from the start it is given (the real
// local date and time unless the command line fixes one), so a headless run
// with a fixed start is the same every time. Frames are drawn by the
// software renderer into memory.

#include "app/Backend.h"
#include "engine/core/SystemServices.h"

#include <memory>
#include <optional>

class HeadlessBackend final : public Backend {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;
    // The design resolution itself, so one pixel is one design unit.
    static constexpr int DefaultWidth = 720;
    static constexpr int DefaultHeight = 1280;

    // Null (and a log line) when the software renderer cannot be made.
    // `start`: the clock's local date and time at the first frame, in local
    // epoch seconds; none: the machine's local date and time now.
    static std::unique_ptr<HeadlessBackend> Create(std::optional<double> start, int width = DefaultWidth,
                                                   int height = DefaultHeight);
    ~HeadlessBackend() override;

    engine::Clock& GetClock() override { return m_clock; }
    engine::Renderer& GetRenderer() override { return *m_renderer; }
    engine::SystemServices& System() override { return m_system; }
    void PollEvents(std::vector<AppEvent>&) override {}
    void EndFrame(bool) override { m_clock.Advance(FrameSeconds); }

private:
    HeadlessBackend(std::unique_ptr<engine::Renderer> renderer, double startLocalEpoch);

    engine::SteppedClock m_clock;
    std::unique_ptr<engine::Renderer> m_renderer;
    engine::RecordingSystemServices m_system;
};
