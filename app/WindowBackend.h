#pragma once
// WindowBackend: the SDL2 window the player sees. It turns SDL's events into
// AppEvents, clears to the game's background colour and presents, paced by
// vsync (or by a short sleep when vsync is not available).

#include "app/Backend.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

class WindowBackend final : public Backend {
public:
    static constexpr int DefaultWidth = 450;
    static constexpr int DefaultHeight = 800;
    static constexpr int DesignWidth = 720;
    static constexpr int DesignHeight = 1280;
    // A warm apricot, the colour behind every screen.
    static constexpr engine::Color Background{255, 222, 178, 255};

    // Opens the window. Null with `error` set to one line for the player when
    // there is no display or SDL cannot open a window.
    static std::unique_ptr<WindowBackend> Open(std::string& error);
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    engine::Clock& GetClock() override { return m_clock; }
    PixelSize Size() const override;
    void PollEvents(std::vector<AppEvent>& events) override;
    void Draw() override;
    void EndFrame() override;

private:
    WindowBackend(SDL_Window* window, SDL_Renderer* renderer);
    void Translate(const SDL_Event& event, std::vector<AppEvent>& events);
    void ToggleFullScreen();

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    engine::RealClock m_clock;
    std::uint64_t m_lastFrameEndMs = 0;
};
