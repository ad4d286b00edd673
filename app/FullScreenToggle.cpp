/*
 * Switches a window between its display's full area and its former geometry, asking SDL for the
 * present state at each toggle instead of keeping a flag.
 */
#include "app/FullScreenToggle.h"

#include <SDL.h>

void FullScreenToggle::Toggle()
{
    if (IsFullScreen())
        Leave();
    else
        Enter();
}

bool FullScreenToggle::IsFullScreen() const
{
    // The desktop flag has several bits and contains SDL_WINDOW_FULLSCREEN, so the whole mask is
    // compared, not just tested for non-zero.
    return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void FullScreenToggle::Enter()
{
    SDL_GetWindowPosition(m_window, &m_x, &m_y);
    SDL_GetWindowSize(m_window, &m_width, &m_height);
    SDL_Rect screen;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(m_window), &screen) == 0) {
        SDL_SetWindowPosition(m_window, screen.x, screen.y);
        SDL_SetWindowSize(m_window, screen.w, screen.h);
    }
    SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void FullScreenToggle::Leave()
{
    SDL_SetWindowFullscreen(m_window, 0);
    if (m_width > 0 && m_height > 0) {
        SDL_SetWindowSize(m_window, m_width, m_height);
        SDL_SetWindowPosition(m_window, m_x, m_y);
    }
}
