#pragma once
// FullScreenToggle: F11 for one window. SDL asks the window manager to make
// the window fill the screen and takes the new size as granted at once;
// where no window manager answers (a bare X server, Xvfb) the real window
// keeps its size, so SDL's frames, drawn for the screen, show cropped, and
// on the way back SDL keeps believing in the screen's size. So the window's
// geometry is set here on both sides of the toggle as well: without a
// window manager that is what moves it, with one it is the same thing asked
// for twice.

struct SDL_Window;

class FullScreenToggle {
public:
    // `window` is borrowed and must outlive the toggle.
    explicit FullScreenToggle(SDL_Window* window) : m_window(window) {}

    // Full screen on the window's display, or back to where and how large
    // the window was before.
    void Toggle();
    bool IsFullScreen() const;

private:
    void Enter();
    void Leave();

    SDL_Window* m_window = nullptr;
    // The windowed geometry to return to.
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
};
