// Pictures of the start-up windows as a player sees them, in three languages
// (written to the test output folder for people to look at).

#include "support/PictureChecks.h"
#include "game/config/LanguageMgr.h"
#include "engine/res/Texture.h"
#include "engine/text/FontTextRasterizer.h"
#include "engine/ui/UIContext.h"
#include "game/config/Localization.h"
#include "game/startup/ExitWindow.h"
#include "game/startup/SplashWnd.h"
#include "game/startup/StopWindow.h"

#include "game/ui/support/GameUiRun.h"
#include "game/ui/support/ScreenShot.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

using Language = uirun::ShotLanguage;

template <class Window>
void Picture(const Language& language, const std::string& file, double settleMs)
{
    engine::FontTextRasterizer text;
    uirun::WindowRun run(&text);
    // The language is chosen as the player chooses it, so texts and fonts follow.
    LanguageMgr::SetLanguage(language.name);
    run.root->Context().SetTextLanguage(language.code);
    Window window;
    window.Open();
    run.Run(settleMs);
    ASSERT_TRUE(window.IsOpen());

    auto frame = uirun::ShootScreen(*run.root, file + "_" + language.code);
    EXPECT_NE(frame, nullptr);
}

class StartupScreens : public ::testing::TestWithParam<Language> {};

TEST_P(StartupScreens, TheSplashExitAndWelcomeBackWindowsAreDrawn)
{
    // The splash at the end of its "show"; no configuration answers here, so it stays.
    Picture<SplashWnd>(GetParam(), "splash", 1500);
    Picture<ExitWindow>(GetParam(), "exit_window", 600);
    Picture<StopWindow>(GetParam(), "stop_window", 600);
}

INSTANTIATE_TEST_SUITE_P(Languages, StartupScreens,
                         ::testing::Values(Language { "English", "en" }, Language { "ChineseSimplified", "zh-CHS" },
                                           Language { "Arabic", "ar" }),
                         [](const auto& info) { return std::string(info.param.code == std::string("zh-CHS") ? "zh" : info.param.code); });

} // namespace
