#include "app/FullScreenToggle.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// SDL's dummy video driver has no window manager either: like a bare X
// server it carries out no full-screen request, and SDL reports the screen's
// size for the window all the same.
class FullScreenToggleTest : public testing::Test {
protected:
    void SetUp() override
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("test", 40, 30, 450, 800, SDL_WINDOW_RESIZABLE);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0) << SDL_GetError();
        ASSERT_NE(screen.w, 450);
    }
    void TearDown() override
    {
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window = nullptr;
    SDL_Rect screen{};
};

TEST_F(FullScreenToggleTest, FillsTheScreenAndComesBackToTheWindowsOwnPlaceAndSize)
{
    FullScreenToggle toggle(window);
    int width = 0, height = 0, x = 0, y = 0;

    toggle.Toggle();
    EXPECT_TRUE(toggle.IsFullScreen());
    SDL_GetWindowSize(window, &width, &height);
    EXPECT_EQ(width, screen.w);
    EXPECT_EQ(height, screen.h);

    toggle.Toggle();
    EXPECT_FALSE(toggle.IsFullScreen());
    SDL_GetWindowSize(window, &width, &height);
    SDL_GetWindowPosition(window, &x, &y);
    EXPECT_EQ(width, 450);
    EXPECT_EQ(height, 800);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 30);
}

} // namespace
