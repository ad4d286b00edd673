#include "app/FrameLoop.h"

#include "engine/core/HostObject.h"
#include "engine/core/Runtime.h"

std::uint64_t FrameLoop::Run(const FrameLimits& limits)
{
    std::uint64_t frames = 0;
    for (;;) {
        m_events.clear();
        m_backend.PollEvents(m_events);
        if (!Dispatch(m_events) || (m_stopRequested && m_stopRequested()) || m_runtime.QuitRequested())
            break;

        m_runtime.BeginFrame();
        m_host.Update(m_runtime.Frame().deltaTime);
        m_backend.Draw();
        ++frames;

        if (LimitReached(limits, frames) || m_runtime.QuitRequested())
            break;
        m_backend.EndFrame();
    }
    m_host.Quit();
    return frames;
}

bool FrameLoop::Dispatch(const std::vector<AppEvent>& events)
{
    for (AppEvent event : events) {
        switch (event) {
        case AppEvent::Quit:
            return false;
        case AppEvent::FocusGained:
        case AppEvent::FocusLost: {
            // Only changes are passed on: the window system repeats itself.
            const bool hasFocus = event == AppEvent::FocusGained;
            if (hasFocus != m_hasFocus) {
                m_hasFocus = hasFocus;
                m_host.SetFocus(hasFocus);
            }
            break;
        }
        case AppEvent::Paused:
        case AppEvent::Resumed: {
            const bool paused = event == AppEvent::Paused;
            if (paused != m_paused) {
                m_paused = paused;
                m_host.SetPaused(paused);
            }
            break;
        }
        }
    }
    return true;
}

bool FrameLoop::LimitReached(const FrameLimits& limits, std::uint64_t frames) const
{
    if (limits.frames && frames >= *limits.frames)
        return true;
    return limits.seconds && m_runtime.Frame().time >= *limits.seconds;
}
