#include "app/WindowBackend.h"

#include "engine/render/Renderer.h"

#include <SDL.h>

#include <cstdlib>

namespace {

const char* NoDisplayLine =
    "puzzle: no display found; run `puzzle --headless` to play without a window";

bool HasDisplayVariable()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && x11[0]) || (wayland && wayland[0]);
}

} // namespace

std::unique_ptr<WindowBackend> WindowBackend::Open(std::string& error)
{
    if (!HasDisplayVariable()) {
        error = NoDisplayLine;
        return nullptr;
    }
    // The app handles SIGINT and SIGTERM itself, so that the save is flushed.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Fingers are read as fingers; mice made up from them would touch twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string(NoDisplayLine) + " (" + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow("Puzzle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          DefaultWidth, DefaultHeight,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    std::unique_ptr<engine::Renderer> renderer = window ? engine::Renderer::CreateForWindow(window) : nullptr;
    if (!renderer) {
        error = std::string("puzzle: cannot open a window (") + SDL_GetError() +
                "); run `puzzle --headless` to play without one";
        if (window)
            SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    return std::unique_ptr<WindowBackend>(new WindowBackend(window, std::move(renderer)));
}

WindowBackend::WindowBackend(SDL_Window* window, std::unique_ptr<engine::Renderer> renderer)
    : m_window(window), m_renderer(std::move(renderer)), m_lastFrameEndMs(SDL_GetTicks64())
{
}

WindowBackend::~WindowBackend()
{
    m_renderer.reset();
    SDL_DestroyWindow(m_window);
    SDL_Quit();
}

void WindowBackend::PollEvents(std::vector<AppEvent>& events)
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Translate(event, events);
}

void WindowBackend::Translate(const SDL_Event& event, std::vector<AppEvent>& events)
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
            ToggleFullScreen();
        else if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
            events.push_back(AppEvent::BackKey);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID && !m_fingerDown) {
            m_mouseDown = true;
            events.push_back({AppEvent::TouchBegin, ToDesign(float(event.button.x), float(event.button.y))});
        }
        break;
    case SDL_MOUSEMOTION:
        if (m_mouseDown && event.motion.which != SDL_TOUCH_MOUSEID)
            events.push_back({AppEvent::TouchMove, ToDesign(float(event.motion.x), float(event.motion.y))});
        break;
    case SDL_MOUSEBUTTONUP:
        if (m_mouseDown && event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
            m_mouseDown = false;
            events.push_back({AppEvent::TouchEnd, ToDesign(float(event.button.x), float(event.button.y))});
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        TranslateFinger(event, events);
        break;
    case SDL_WINDOWEVENT:
        TranslateWindowEvent(event, events);
        break;
    default:
        break;
    }
}

void WindowBackend::TranslateWindowEvent(const SDL_Event& event, std::vector<AppEvent>& events)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: events.push_back(AppEvent::FocusGained); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: events.push_back(AppEvent::FocusLost); break;
    case SDL_WINDOWEVENT_MINIMIZED: events.push_back(AppEvent::Paused); break;
    case SDL_WINDOWEVENT_RESTORED: events.push_back(AppEvent::Resumed); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: events.push_back(AppEvent::Resized); break;
    // The window system may have thrown the picture away.
    case SDL_WINDOWEVENT_EXPOSED: events.push_back(AppEvent::Resized); break;
    default: break;
    }
}

void WindowBackend::TranslateFinger(const SDL_Event& event, std::vector<AppEvent>& events)
{
    // Finger positions are fractions of the window.
    int width = 0, height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    const engine::Vec2 at = ToDesign(event.tfinger.x * width, event.tfinger.y * height);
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

engine::Vec2 WindowBackend::ToDesign(float windowX, float windowY) const
{
    return m_renderer->WindowToDesign({windowX, windowY});
}

void WindowBackend::ToggleFullScreen()
{
    const bool full = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(m_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowBackend::EndFrame(bool idle)
{
    if (idle) {
        // Sleeps until something happens (the event stays queued for the next poll).
        SDL_WaitEventTimeout(nullptr, IdleWaitMs);
        m_lastFrameEndMs = SDL_GetTicks64();
        return;
    }
    // Vsync normally makes Present wait; a minimised window or a driver
    // without vsync returns at once, so cap the loop at about 60 frames.
    constexpr std::uint64_t frameMs = 16;
    const std::uint64_t now = SDL_GetTicks64();
    const std::uint64_t spent = now - m_lastFrameEndMs;
    if (spent < frameMs)
        SDL_Delay(static_cast<Uint32>(frameMs - spent));
    m_lastFrameEndMs = SDL_GetTicks64();
}
