// Pictures of the home screen and the difficulty window as a player sees them,
// in English and Chinese (written to the test output folder for people to
// look at), with a check that the texts fit their boxes.

#include "support/PictureChecks.h"
#include "engine/res/Texture.h"
#include "engine/text/FontTextRasterizer.h"
#include "engine/ui/GList.h"
#include "engine/ui/GTextField.h"
#include "game/screens/DiffLevelWnd.h"
#include "game/screens/MainWnd.h"

#include "game/screens/support/HomeRun.h"
#include "game/screens/support/TextsFit.h"
#include "game/ui/support/ScreenShot.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Language = uirun::ShotLanguage;

void Shoot(homerun::HomeRun& run, const std::string& file)
{
    auto frame = uirun::ShootScreen(*run.root, file);
    EXPECT_NE(frame, nullptr);
}

class HomeScreens : public ::testing::TestWithParam<Language> {};

TEST_P(HomeScreens, TheHomeScreenAndTheDifficultyWindowAreDrawn)
{
    const Language language = GetParam();
    engine::FontTextRasterizer text;
    homerun::HomeRun run(&text, language.name);
    run.Cleared({ 3, 3, 2, 3, 1, 2, 3, 3, 1, 2, 3, 2, 1, 3 });
    run.rank = 128;

    MainWnd home;
    home.Open();
    run.Run(800);
    ASSERT_TRUE(home.IsOpen());
    const std::string suffix = std::string("_") + language.code;
    screens::ExpectTextsFit(*home.GetContent(), "home" + suffix);
    Shoot(run, "home" + suffix);

    // Level 3, cleared at hard: every difficulty open, expert offered.
    const int rows = MainWnd::RowCount(GameParams::_MaxLv());
    home.List()->ScrollToView(rows - 1);
    run.Frame();
    engine::GObject* firstRow = home.List()->GetItemObject(rows - 1);
    ASSERT_NE(firstRow, nullptr);
    run.Tap(*firstRow->AsComponent()->GetChild("2"));
    run.Run(800);
    ASSERT_TRUE(home.DiffLevel() && home.DiffLevel()->IsOpen());
    screens::ExpectTextsFit(*home.DiffLevel()->GetContent(), "difficulty" + suffix);
    Shoot(run, "difficulty" + suffix);
}

INSTANTIATE_TEST_SUITE_P(Languages, HomeScreens,
                         ::testing::Values(Language { "English", "en" }, Language { "ChineseSimplified", "zh-CHS" }),
                         [](const auto& info) { return std::string(info.param.code == std::string("en") ? "en" : "zh"); });

} // namespace
