/*
 * Drives the run: events are polled into one reused vector, handed on by Dispatch and followed by
 * one frame, with reasons to stop tested both before and after that frame. Focus and pause are
 * remembered between events, so the host object hears of changes only. Whichever way the loop
 * ends, the host object's Quit comes once, after the last frame.
 */
#include "app/FrameLoop.h"

#include "app/FrameStep.h"
#include "app/InputRouter.h"

#include "engine/core/HostObject.h"
#include "engine/core/Runtime.h"

std::uint64_t FrameLoop::Run(const FrameLimits& limits)
{
    engine::Runtime& runtime = m_step.GetRuntime();
    std::uint64_t frames = 0;
    for (;;) {
        m_events.clear();
        m_backend.PollEvents(m_events);
        // Dispatch stands first, so events queued ahead of a quit are still handled and those
        // behind it are dropped. No further frame runs after a stop found here.
        if (!Dispatch(m_events) || (m_stopRequested && m_stopRequested()) || runtime.QuitRequested())
            break;

        const bool drawn = m_step.Run();
        ++frames;
        if (m_observer)
            m_observer();

        // Tested before EndFrame, so the last frame is not followed by a wait. The count already
        // includes this frame: a limit of 1 runs one frame, and so does a limit of 0.
        if (LimitReached(limits, frames) || runtime.QuitRequested())
            break;
        m_backend.EndFrame(!drawn);
    }
    m_step.Host().Quit();
    return frames;
}

bool FrameLoop::Dispatch(const std::vector<AppEvent>& events)
{
    engine::HostObject& host = m_step.Host();
    for (const AppEvent& event : events) {
        switch (event.kind) {
        case AppEvent::Quit:
            return false;
        case AppEvent::FocusGained:
        case AppEvent::FocusLost: {
            // Only changes are passed on: the window system repeats itself.
            const bool hasFocus = event.kind == AppEvent::FocusGained;
            // m_hasFocus starts as true, so a FocusGained that comes first is dropped.
            if (hasFocus != m_hasFocus) {
                m_hasFocus = hasFocus;
                host.SetFocus(hasFocus);
            }
            break;
        }
        case AppEvent::Paused:
        case AppEvent::Resumed: {
            const bool paused = event.kind == AppEvent::Paused;
            // Minimising and going to the background both arrive as Paused; the second of the two
            // is dropped here.
            if (paused != m_paused) {
                m_paused = paused;
                host.SetPaused(paused);
            }
            break;
        }
        case AppEvent::Resized:
            // Needed even when the size is the same, as after an expose: FitOutput also asks for
            // the redraw.
            m_step.FitOutput();
            break;
        case AppEvent::TouchBegin:
        case AppEvent::TouchMove:
        case AppEvent::TouchEnd:
            Touch(event);
            break;
        case AppEvent::BackKey:
            if (m_input)
                m_input->BackKey();
            break;
        case AppEvent::TextTyped:
        case AppEvent::Backspace:
            if (m_input)
                m_input->Keyboard(event);
            break;
        case AppEvent::KeyPress:
            if (m_input)
                m_input->Key(event.key);
            break;
        case AppEvent::FileDropped:
            if (m_input)
                m_input->DropFile(event.path);
            break;
        }
    }
    return true;
}

void FrameLoop::Touch(const AppEvent& event)
{
    if (!m_input)
        return;
    if (event.kind == AppEvent::TouchBegin)
        m_input->TouchBegin(event.point);
    else if (event.kind == AppEvent::TouchMove)
        m_input->TouchMove(event.point);
    else
        m_input->TouchEnd(event.point);
}

bool FrameLoop::LimitReached(const FrameLimits& limits, std::uint64_t frames) const
{
    if (limits.frames && frames >= *limits.frames)
        return true;
    return limits.seconds && m_step.GetRuntime().Frame().time >= *limits.seconds;
}
