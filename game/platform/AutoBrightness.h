#pragma once
// AutoBrightness: the idle dimmer. After more than 240 s of the game's clock
// without input it dims the screen almost to black (the bridge's brightness
// 0.01: an overlay over the whole window on the desktop), holds every frame
// from being drawn (the run's target frame rate 0; the ticks go on, about ten
// a second in a window), records "Brightness" and opens the welcome-back
// window (ShowWelcomeBack). The first input afterwards (a touch begin or the
// back key, counted on the UI root) gives the system's brightness back (-1)
// and the display's frame rate, in that same frame; input while not dimmed
// only restarts the idle time. While dimmed the idle time goes on counting
// but dims nothing more.
//
// MainScript puts it on the host object at start-up.

#include "engine/core/Component.h"

#include <cstdint>

class AutoBrightness final : public engine::Component {
public:
    static constexpr float ThresholdSeconds = 240.0f;
    static constexpr float DimmedBrightness = 0.01f;
    static constexpr float SystemBrightness = -1.0f;
    static constexpr const char* EventName = "Brightness";
    static constexpr const char* EventValue = "触发降低屏幕亮度";

    void Update(float deltaSeconds) override;

    bool Dimmed() const { return m_dimmed; }
    float IdleSeconds() const { return m_idleSeconds; }

private:
    void Dim();
    // Whether the player gave any input since the last frame.
    bool InputArrived();

    float m_idleSeconds = 0.0f;
    bool m_dimmed = false;
    std::uint64_t m_inputSeen = 0;
};
