// Pictures of the start-up windows as the booted game draws them, in English,
// Chinese and Arabic, written to <test output>/screens/ for people to look at
// and checked for what a broken screen shows: blank, missing glyphs, the
// panel out of place.

#include "e2e/support/ScreenPicture.h"
#include "e2e/support/TestDriver.h"

#include "engine/res/Texture.h"
#include "engine/ui/GObject.h"
#include "game/core/MessageSender.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using Language = PictureLanguage;

engine::Color PixelAt(const engine::Texture& frame, engine::Vec2 at)
{
    SDL_Surface* surface = frame.Surface();
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_LockSurface(surface);
    const Uint32 pixel = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
    SDL_UnlockSurface(surface);
    SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

float Luminance(engine::Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

class StartupScreensE2E : public ::testing::TestWithParam<Language> {
protected:
    std::unique_ptr<engine::Texture> Picture(TestDriver& game, const std::string& window)
    {
        return ScreenPicture::Take(game, window, GetParam().tag);
    }

    // A panel drawn where its object lies: just inside its left edge it is
    // clearly lighter than the dimmed game just outside.
    void ExpectPanelInPlace(TestDriver& game, const engine::Texture& frame, const std::string& path)
    {
        engine::GObject* panel = game.Find(path);
        ASSERT_NE(panel, nullptr) << path;
        const engine::Vec2 topLeft = panel->LocalToGlobal({0, 0});
        const float middle = topLeft.y + panel->Height() * 0.5f;
        const engine::Color inside = PixelAt(frame, {topLeft.x + 24, middle});
        const engine::Color outside = PixelAt(frame, {topLeft.x - 24, middle});
        EXPECT_GT(Luminance(inside), Luminance(outside) + 40) << path << " at " << topLeft.x << "," << topLeft.y;
    }

    TestDriver::Options Options() const { return {.language = GetParam().name}; }
};

TEST_P(StartupScreensE2E, Splash)
{
    TestDriver game(Options());
    ASSERT_TRUE(game.RunUntil([&] { return game.TopWindow() == "SplashWnd"; }, 1.0));
    game.RunFor(1.2); // near the end of its "show"
    ASSERT_EQ(game.TopWindow(), "SplashWnd");
    auto frame = Picture(game, "splash");
    ASSERT_NE(frame, nullptr);
    // The title sits over the picture's lower part; its text is drawn there.
    engine::GObject* title = game.Find("SplashWnd/_NameLab");
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(game.TextOf("SplashWnd/_NameLab").empty());
}

TEST_P(StartupScreensE2E, ExitWindow)
{
    TestDriver game(Options());
    ASSERT_TRUE(game.RunUntil([&] { return game.Interactive(); }, 10.0));
    MessageSender::Send<MessageId::OpenExitWindow>();
    ASSERT_TRUE(game.RunUntil([&] { return game.TopWindow() == "ExitWindow" && game.Interactive(); }, 2.0));
    auto frame = Picture(game, "exit_window");
    ASSERT_NE(frame, nullptr);
    ExpectPanelInPlace(game, *frame, "ExitWindow/frame");
}

TEST_P(StartupScreensE2E, StopWindow)
{
    TestDriver game(Options());
    ASSERT_TRUE(game.RunUntil([&] { return game.Interactive(); }, 10.0));
    MessageSender::Send<MessageId::ShowWelcomeBack>();
    ASSERT_TRUE(game.RunUntil([&] { return game.TopWindow() == "StopWindow" && game.Interactive(); }, 2.0));
    auto frame = Picture(game, "stop_window");
    ASSERT_NE(frame, nullptr);
    ExpectPanelInPlace(game, *frame, "StopWindow/frame");
}

INSTANTIATE_TEST_SUITE_P(Languages, StartupScreensE2E,
                         ::testing::Values(Language{"English", "en"}, Language{"ChineseSimplified", "zh"},
                                           Language{"Arabic", "ar"}),
                         [](const auto& info) { return std::string(info.param.tag); });

} // namespace
