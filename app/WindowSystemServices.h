#pragma once
// WindowSystemServices: the system services of a real window, through SDL:
// the system's address opener, the clipboard and the window's title.

#include "engine/core/SystemServices.h"

struct SDL_Window;

class WindowSystemServices final : public engine::SystemServices {
public:
    explicit WindowSystemServices(SDL_Window* window) : m_window(window) {}

    bool OpenAddress(std::string_view address) override;
    bool SetClipboardText(std::string_view text) override;
    std::string ClipboardText() override;
    void SetWindowTitle(std::string_view title) override;

private:
    SDL_Window* m_window; // borrowed from the backend
};
