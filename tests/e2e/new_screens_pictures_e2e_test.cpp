// Pictures of the settings, language, pause, theme, challenge, special
// series and difficulty windows as the booted game draws them, in English,
// Chinese, Arabic and German, written to <test output>/screens/ for people to
// look at and checked as every screen picture is (not blank, no missing
// glyphs).

#include "e2e/support/PlayBoard.h"
#include "e2e/support/ScreenPicture.h"
#include "e2e/support/TestDriver.h"

#include "engine/res/Texture.h"
#include "game/core/MessageSender.h"
#include "game/settings/UnlockWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Language = PictureLanguage;

class NewScreensPictures : public ::testing::TestWithParam<Language> {
protected:
    // A returning player: the first entry is behind them, so the game boots to home.
    void SetUp() override { store.SetInt("FirstLogin", 1); }

    TestDriver::Options Options() { return {.language = GetParam().name, .store = &store}; }

    bool Home(TestDriver& game)
    {
        return game.RunUntil([&] { return game.TopWindow() == "MainWnd" && game.Interactive(); }, 10.0);
    }

    // Waits until `window` is the newest and takes touches, then takes its picture.
    void Shoot(TestDriver& game, const char* window, const std::string& name)
    {
        ASSERT_TRUE(game.RunUntil([&] { return game.TopWindow() == window && game.Interactive(); }, 3.0))
            << "top window: " << game.TopWindow();
        game.RunFor(0.5); // the rest of any entrance of its children
        auto frame = ScreenPicture::Take(game, name, GetParam().tag);
        EXPECT_NE(frame, nullptr);
    }

    engine::MemoryStore store;
};

// One boot per language; the windows in the order a player reaches them.
TEST_P(NewScreensPictures, EveryNewWindow)
{
    TestDriver game(Options());
    ASSERT_TRUE(Home(game));
    auto home = [&] { ASSERT_TRUE(Home(game)) << game.TopWindow(); };

    ASSERT_TRUE(game.Tap("MainWnd/_SetBtn"));
    Shoot(game, "SettingWnd", "settings");
    ASSERT_TRUE(game.Tap("SettingWnd/_LgeBtn"));
    Shoot(game, "LanguageWnd", "language");
    ASSERT_TRUE(game.Tap("LanguageWnd/_OkBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.TopWindow() == "SettingWnd" && game.Interactive(); }, 3.0));
    ASSERT_TRUE(game.Tap("SettingWnd/_CloseBtn"));
    home();

    ASSERT_TRUE(game.Tap("MainWnd/_ThemeBtn"));
    Shoot(game, "ThemeWnd", "themes_frames");
    ASSERT_TRUE(game.Tap("ThemeWnd/_BgTab"));
    game.Step(2);
    Shoot(game, "ThemeWnd", "themes_backgrounds");
    MessageSender::Send<MessageId::AddCoins>(500);
    ASSERT_TRUE(game.Tap("ThemeWnd/_RandomBtn"));
    Shoot(game, "TipsWnd", "theme_notice");
    ASSERT_TRUE(game.Tap("TipsWnd/_OkBtn"));

    ASSERT_TRUE(game.RunUntil([&] { return game.TopWindow() == "ThemeWnd" && game.Interactive(); }, 3.0));
    ASSERT_TRUE(game.Tap("ThemeWnd/_ChallengeBtn"));
    Shoot(game, "ChallengeWnd", "challenge");
    {
        // The social module opens it, and nothing in this game's flow asks it to.
        UnlockWnd notice;
        notice.Open();
        Shoot(game, "UnlockWnd", "challenge_unlock");
    }

    ASSERT_TRUE(game.Tap("ChallengeWnd/_PtBtn"));
    Shoot(game, "SpecialPuzzleWnd", "special");
    ASSERT_TRUE(game.Tap("SpecialPuzzleWnd/_Item1"));
    Shoot(game, "SpecialLevelWnd", "special_levels");
    ASSERT_TRUE(game.Tap("SpecialLevelWnd/_CloseBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.TopWindow() == "SpecialPuzzleWnd" && game.Interactive(); }, 3.0));
    ASSERT_TRUE(game.Tap("SpecialPuzzleWnd/_Item0/_OkBtn"));
    Shoot(game, "AnimalWnd", "animals");
    ASSERT_TRUE(game.Tap("AnimalWnd/_CloseBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.TopWindow() == "SpecialPuzzleWnd" && game.Interactive(); }, 3.0));
    ASSERT_TRUE(game.Tap("SpecialPuzzleWnd/_HomeBtn"));
    home();

    ASSERT_TRUE(game.Tap("MainWnd/_BestLvBtn"));
    Shoot(game, "DiffLevelWnd", "difficulty_new_level");
    ASSERT_TRUE(game.Tap("DiffLevelWnd/_Item1"));
    PlayBoard board(game);
    ASSERT_TRUE(board.WaitUntilAtRest());
    ASSERT_TRUE(game.Tap("GameWnd/_SetBtn"));
    Shoot(game, "PauseWnd", "pause");
}

INSTANTIATE_TEST_SUITE_P(Languages, NewScreensPictures,
                         ::testing::Values(Language{"English", "en"}, Language{"ChineseSimplified", "zh-CHS"},
                                           Language{"Arabic", "ar"}, Language{"German", "de"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
