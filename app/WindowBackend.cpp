#include "app/WindowBackend.h"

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
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string(NoDisplayLine) + " (" + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow("Puzzle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          DefaultWidth, DefaultHeight,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        error = std::string("puzzle: cannot open a window (") + SDL_GetError() +
                "); run `puzzle --headless` to play without one";
        if (window)
            SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    return std::unique_ptr<WindowBackend>(new WindowBackend(window, renderer));
}

WindowBackend::WindowBackend(SDL_Window* window, SDL_Renderer* renderer)
    : m_window(window), m_renderer(renderer), m_lastFrameEndMs(SDL_GetTicks64())
{
    // Everything is laid out for the design resolution and letterboxed.
    SDL_RenderSetLogicalSize(m_renderer, DesignWidth, DesignHeight);
}

WindowBackend::~WindowBackend()
{
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
    SDL_Quit();
}

PixelSize WindowBackend::Size() const
{
    PixelSize size;
    SDL_GetWindowSizeInPixels(m_window, &size.width, &size.height);
    return size;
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
        if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
            ToggleFullScreen();
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: events.push_back(AppEvent::FocusGained); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: events.push_back(AppEvent::FocusLost); break;
        case SDL_WINDOWEVENT_MINIMIZED: events.push_back(AppEvent::Paused); break;
        case SDL_WINDOWEVENT_RESTORED: events.push_back(AppEvent::Resumed); break;
        default: break;
        }
        break;
    default:
        break;
    }
}

void WindowBackend::ToggleFullScreen()
{
    const bool full = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(m_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowBackend::Draw()
{
    SDL_SetRenderDrawColor(m_renderer, Background.r, Background.g, Background.b, Background.a);
    SDL_RenderClear(m_renderer);
    SDL_RenderPresent(m_renderer);
}

void WindowBackend::EndFrame()
{
    // Vsync normally makes Present wait; a minimised window or a driver
    // without vsync returns at once, so cap the loop at about 60 frames.
    constexpr std::uint64_t frameMs = 16;
    const std::uint64_t now = SDL_GetTicks64();
    const std::uint64_t spent = now - m_lastFrameEndMs;
    if (spent < frameMs)
        SDL_Delay(static_cast<Uint32>(frameMs - spent));
    m_lastFrameEndMs = SDL_GetTicks64();
}
