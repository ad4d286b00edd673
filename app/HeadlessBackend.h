#pragma once
// HeadlessBackend: no window, no sound device, no events. Time is stepped by
// exactly one 60 Hz frame per frame, so a headless run is deterministic.

#include "app/Backend.h"

class HeadlessBackend final : public Backend {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;
    // The size a phone in portrait would report; same as the default window.
    static constexpr PixelSize DefaultSize{450, 800};

    engine::Clock& GetClock() override { return m_clock; }
    PixelSize Size() const override { return DefaultSize; }
    void PollEvents(std::vector<AppEvent>& events) override {}
    void Draw() override {}
    void EndFrame() override { m_clock.Advance(FrameSeconds); }

private:
    engine::SteppedClock m_clock;
};
