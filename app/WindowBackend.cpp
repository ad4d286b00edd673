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

std::unique_ptr<WindowBackend> WindowBackend::Open(engine::WindowDrawing drawing, std::string& error)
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
    std::unique_ptr<engine::Renderer> renderer = window ? engine::Renderer::CreateForWindow(window, drawing) : nullptr;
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
    : m_window(window), m_system(window), m_renderer(std::move(renderer)), m_fullScreen(window),
      m_lastFrameEndMs(SDL_GetTicks64())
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
    while (SDL_PollEvent(&event)) {
        if (m_translator.Translate(event, CurrentMapping(), events) == WindowRequest::ToggleFullScreen)
            m_fullScreen.Toggle();
    }
    m_translator.CheckOutputSize(CurrentMapping(), events);
}

WindowMapping WindowBackend::CurrentMapping() const
{
    int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
    SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
    m_renderer->OutputSize(outputWidth, outputHeight);
    return {windowWidth, windowHeight, outputWidth, outputHeight};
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
