#pragma once
// WindowBackend: the SDL2 window the player sees. It owns the window and its
// renderer (accelerated, vsync), has SDL's events turned into AppEvents by an
// EventTranslator, toggles full screen on F11, and paces the loop: vsync (or
// a short sleep) while frames are drawn, a wait for input while the game is
// idle.

#include "app/Backend.h"
#include "app/WindowSystemServices.h"
#include "app/EventTranslator.h"
#include "app/FullScreenToggle.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

class WindowBackend final : public Backend {
public:
    static constexpr int DefaultWidth = 450;
    static constexpr int DefaultHeight = 800;
    // How long an idle frame waits for input before the game ticks again.
    static constexpr int IdleWaitMs = 100;

    // Opens the window, drawn as `drawing` says. Null with `error` set to one
    // line for the player when there is no display or SDL cannot open a window.
    static std::unique_ptr<WindowBackend> Open(engine::WindowDrawing drawing, std::string& error);
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    engine::Clock& GetClock() override { return m_clock; }
    engine::Renderer& GetRenderer() override { return *m_renderer; }
    engine::SystemServices& System() override { return m_system; }
    void PollEvents(std::vector<AppEvent>& events) override;
    void EndFrame(bool idle) override;

private:
    WindowBackend(SDL_Window* window, std::unique_ptr<engine::Renderer> renderer);
    // The window and its output as they are now.
    WindowMapping CurrentMapping() const;

    SDL_Window* m_window = nullptr;
    WindowSystemServices m_system;
    std::unique_ptr<engine::Renderer> m_renderer;
    engine::RealClock m_clock;
    EventTranslator m_translator;
    FullScreenToggle m_fullScreen;
    std::uint64_t m_lastFrameEndMs = 0;
};
