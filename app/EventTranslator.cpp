#include "app/EventTranslator.h"

#include <SDL.h>

namespace {

bool IsBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

bool IsLeftMouse(const SDL_MouseButtonEvent& button)
{
    return button.button == SDL_BUTTON_LEFT && button.which != SDL_TOUCH_MOUSEID;
}

} // namespace

WindowRequest EventTranslator::Translate(const SDL_Event& event, const WindowMapping& mapping,
                                         std::vector<AppEvent>& events)
{
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        events.push_back(AppEvent::Quit);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        events.push_back(AppEvent::Paused);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        events.push_back(AppEvent::Resumed);
        break;
    case SDL_KEYDOWN:
        if (event.key.repeat)
            break;
        if (event.key.keysym.sym == SDLK_F11)
            return WindowRequest::ToggleFullScreen;
        if (IsBackKey(event.key.keysym.sym))
            events.push_back(AppEvent::BackKey);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (IsLeftMouse(event.button) && !m_fingerDown && !m_mouseDown) {
            m_mouseDown = true;
            events.push_back({AppEvent::TouchBegin, mapping.PointToDesign(event.button.x, event.button.y)});
        }
        break;
    case SDL_MOUSEMOTION:
        if (m_mouseDown && event.motion.which != SDL_TOUCH_MOUSEID)
            events.push_back({AppEvent::TouchMove, mapping.PointToDesign(event.motion.x, event.motion.y)});
        break;
    case SDL_MOUSEBUTTONUP:
        if (IsLeftMouse(event.button) && m_mouseDown) {
            m_mouseDown = false;
            events.push_back({AppEvent::TouchEnd, mapping.PointToDesign(event.button.x, event.button.y)});
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        TranslateFinger(event, mapping, events);
        break;
    case SDL_WINDOWEVENT:
        TranslateWindowEvent(event, mapping, events);
        break;
    case SDL_DROPFILE:
    case SDL_DROPTEXT:
        // SDL hands the text over to whoever takes the event; dragged text is no file.
        if (event.drop.file && event.type == SDL_DROPFILE)
            events.push_back(AppEvent::FileDrop(event.drop.file));
        SDL_free(event.drop.file);
        break;
    default:
        break;
    }
    return WindowRequest::None;
}

void EventTranslator::TranslateWindowEvent(const SDL_Event& event, const WindowMapping& mapping,
                                           std::vector<AppEvent>& events)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: events.push_back(AppEvent::FocusGained); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: events.push_back(AppEvent::FocusLost); break;
    case SDL_WINDOWEVENT_MINIMIZED: events.push_back(AppEvent::Paused); break;
    case SDL_WINDOWEVENT_RESTORED: events.push_back(AppEvent::Resumed); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: Resized(mapping, events); break;
    // The window system may have thrown the picture away.
    case SDL_WINDOWEVENT_EXPOSED: Resized(mapping, events); break;
    default: break;
    }
}

void EventTranslator::TranslateFinger(const SDL_Event& event, const WindowMapping& mapping,
                                      std::vector<AppEvent>& events)
{
    const engine::Vec2 at = mapping.FractionToDesign(event.tfinger.x, event.tfinger.y);
    const auto finger = static_cast<std::int64_t>(event.tfinger.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        if (m_fingerDown || m_mouseDown)
            return;
        m_fingerDown = true;
        m_finger = finger;
        events.push_back({AppEvent::TouchBegin, at});
    } else if (m_fingerDown && finger == m_finger) {
        const bool up = event.type == SDL_FINGERUP;
        m_fingerDown = !up;
        events.push_back({up ? AppEvent::TouchEnd : AppEvent::TouchMove, at});
    }
}

void EventTranslator::CheckOutputSize(const WindowMapping& mapping, std::vector<AppEvent>& events)
{
    if (!m_outputKnown) {
        m_outputKnown = true;
        m_outputWidth = mapping.OutputWidth();
        m_outputHeight = mapping.OutputHeight();
    } else if (mapping.OutputWidth() != m_outputWidth || mapping.OutputHeight() != m_outputHeight) {
        Resized(mapping, events);
    }
}

void EventTranslator::Resized(const WindowMapping& mapping, std::vector<AppEvent>& events)
{
    m_outputKnown = true;
    m_outputWidth = mapping.OutputWidth();
    m_outputHeight = mapping.OutputHeight();
    events.push_back(AppEvent::Resized);
}
