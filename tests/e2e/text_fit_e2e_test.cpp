// Every window of the game in every one of its 13 languages: each text it
// shows fits its place (the toolkit's own laid-out size against the field)
// and has a font for every character. The game is booted as a returning
// player's; each window is opened in the state that shows its texts (locked
// and open, done and not), checked, and closed again.

#include "e2e/support/PlayBoard.h"
#include "e2e/support/TestDriver.h"
#include "support/TextFit.h"

#include "engine/ui/GComponent.h"
#include "game/config/LanguageMgr.h"
#include "game/core/MessageSender.h"
#include "game/progress/DailyChallenge.h"
#include "game/progress/GameParams.h"
#include "game/progress/CollectStarsWnd.h"
#include "game/progress/LevelRewardWnd.h"
#include "game/progress/TipsWnd.h"
#include "game/puzzle/BuyToolsWnd.h"
#include "game/puzzle/GameOverWnd.h"
#include "game/puzzle/TipToolsWnd.h"
#include "game/screens/AnimalWindow.h"
#include "game/screens/DiffLevelWnd.h"
#include "game/screens/SpecialLevelWnd.h"
#include "game/settings/UnlockWnd.h"
#include "game/ui/BaseWnd.h"
#include "game/ui/IWindow.h"
#include "game/ui/WindowMgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Owned = std::vector<std::unique_ptr<BaseWnd>>;

// A window to check: how to bring it up (with the state that shows its texts).
struct Scene {
    std::string name;   // for the failure lines
    const char* window; // the window checked, by its component name
    std::function<void(TestDriver&, Owned&)> open;
};

template <class Window>
Window& Make(Owned& owned)
{
    owned.push_back(std::make_unique<Window>());
    owned.back()->Open();
    return static_cast<Window&>(*owned.back());
}

void PlayNormal(int level, int difficulty)
{
    GameParams::Set_CurLv(level);
    GameParams::Set_CurSpecialLv(-1);
    GameParams::Set_CurStar(static_cast<std::uint8_t>(difficulty));
}

std::vector<Scene> Scenes()
{
    return {
        { "home", "MainWnd", [](TestDriver&, Owned&) {} },
        { "settings", "SettingWnd", [](TestDriver&, Owned&) { MessageSender::Send<MessageId::OpenSettingWnd>(); } },
        { "languages", "LanguageWnd", [](TestDriver&, Owned&) { MessageSender::Send<MessageId::OpenLanguageWnd>(); } },
        { "exit", "ExitWindow", [](TestDriver&, Owned&) { MessageSender::Send<MessageId::OpenExitWindow>(); } },
        { "welcome back", "StopWindow", [](TestDriver&, Owned&) { MessageSender::Send<MessageId::ShowWelcomeBack>(); } },
        { "difficulty, new level", "DiffLevelWnd",
          [](TestDriver&, Owned& owned) { Make<DiffLevelWnd>(owned).ShowLevel(GameParams::_OpenMaxLv(), 0, {}); } },
        { "difficulty, all open", "DiffLevelWnd", [](TestDriver&, Owned& owned) {
              GameParams::SetStar(0, 3);
              Make<DiffLevelWnd>(owned).ShowLevel(0, 0, {});
          } },
        { "star collection", "CollectStarsWnd", [](TestDriver&, Owned& owned) { Make<CollectStarsWnd>(owned); } },
        { "level reward", "LevelRewardWnd", [](TestDriver&, Owned& owned) { Make<LevelRewardWnd>(owned).SetValue(100); } },
        { "themes, frames", "ThemeWnd", [](TestDriver&, Owned&) { MessageSender::Send<MessageId::OpenThemeWnd>(0); } },
        { "themes, backgrounds from the board", "ThemeWnd", [](TestDriver& game, Owned&) {
              MessageSender::Send<MessageId::OpenThemeWnd>(1);
              game.Step();
              game.Tap("ThemeWnd/_BgTab");
          } },
        { "new frame", "TipsWnd", [](TestDriver&, Owned& owned) { Make<TipsWnd>(owned).SetValue(2); } },
        { "new background", "TipsWnd", [](TestDriver&, Owned& owned) { Make<TipsWnd>(owned).SetValue(13); } },
        { "challenge", "ChallengeWnd", [](TestDriver&, Owned&) { MessageSender::Send<MessageId::OpenChallengeWnd>(); } },
        { "challenge done today", "ChallengeWnd", [](TestDriver&, Owned&) {
              DailyChallenge::DoneChallenge();
              MessageSender::Send<MessageId::OpenChallengeWnd>();
          } },
        { "challenge unlock notice", "UnlockWnd", [](TestDriver&, Owned& owned) { Make<UnlockWnd>(owned); } },
        { "special series", "SpecialPuzzleWnd",
          [](TestDriver&, Owned&) { MessageSender::Send<MessageId::OpenSpecialPuzzleWnd>(); } },
        { "special series opened", "SpecialPuzzleWnd", [](TestDriver&, Owned&) {
              for (int series = 1; series <= 6; ++series)
                  GameParams::SetOpenSpecialPuzzle(series, 9);
              MessageSender::Send<MessageId::OpenSpecialPuzzleWnd>();
          } },
        { "special levels", "SpecialLevelWnd", [](TestDriver&, Owned& owned) {
              for (int series = 1; series <= 6; ++series)
                  Make<SpecialLevelWnd>(owned).ShowSeries(series * 5 + 11, series);
          } },
        { "animals", "AnimalWnd", [](TestDriver&, Owned& owned) { Make<AnimalWindow>(owned); } },
        { "board, first level", "GameWnd", [](TestDriver&, Owned&) { MessageSender::Send<MessageId::StartLevel>(0, 2, 0); } },
        { "pause", "PauseWnd", [](TestDriver&, Owned&) { MessageSender::Send<MessageId::OpenPauseWnd>(0); } },
        { "hint purchase", "BuyToolsWnd", [](TestDriver&, Owned& owned) { Make<BuyToolsWnd>(owned); } },
        { "gift", "TipToolsWnd", [](TestDriver&, Owned& owned) { Make<TipToolsWnd>(owned).Grant(1, 2); } },
        { "level complete", "GameOverWnd", [](TestDriver&, Owned& owned) {
              PlayNormal(3, 0);
              Make<GameOverWnd>(owned);
          } },
        { "level complete, special series", "GameOverWnd", [](TestDriver&, Owned& owned) {
              GameParams::Set_GameShowPage(2);
              GameParams::Set_CurSpecialLv(21);
              Make<GameOverWnd>(owned);
          } },
        { "level complete, daily challenge", "GameOverWnd", [](TestDriver&, Owned& owned) {
              GameParams::Set_CurSpecialLv(-2);
              Make<GameOverWnd>(owned);
          } },
    };
}

// Closes every window but home, the board included.
void BackToHome(TestDriver& game, Owned& owned)
{
    owned.clear();
    MessageSender::Send<MessageId::LeaveLevel>();
    for (IWindow* window : std::vector<IWindow*>(WindowMgr::Current()->Windows())) {
        if (window->_WndName() != "MainWnd")
            window->Close();
    }
    game.RunUntil([] { return WindowMgr::Current()->Windows().size() == 1; }, 2.0);
}

std::string Describe(const std::vector<textfit::Problem>& problems)
{
    std::string text;
    for (const textfit::Problem& problem : problems)
        text += "\n  " + problem.path + " \"" + problem.text + "\": " + problem.what;
    return text;
}

class TextFitE2E : public ::testing::TestWithParam<std::string> {};

TEST_P(TextFitE2E, EveryTextOfEveryWindowFitsAndHasItsGlyphs)
{
    engine::MemoryStore store;
    store.SetInt("FirstLogin", 1);
    TestDriver game({ .language = GetParam(), .store = &store });
    auto& fonts = game.Session().Text();

    ASSERT_TRUE(game.RunUntil([&] { return game.TopWindow() == "SplashWnd"; }, 1.0));
    game.RunFor(1.0);
    if (engine::GObject* splash = game.Find("SplashWnd")) {
        EXPECT_TRUE(textfit::Check(*splash, fonts).empty()) << GetParam() << ", splash:" << Describe(textfit::Check(*splash, fonts));
    }
    ASSERT_TRUE(game.RunUntil([&] { return game.TopWindow() == "MainWnd" && game.Interactive(); }, 10.0));

    Owned owned;
    for (const Scene& scene : Scenes()) {
        scene.open(game, owned);
        game.RunUntil([&] { return game.TopWindow() == scene.window && game.Interactive(); }, 2.0);
        game.RunFor(0.3);
        engine::GObject* window = game.Find(scene.window);
        EXPECT_NE(window, nullptr) << GetParam() << ", " << scene.name << ": " << scene.window << " did not open";
        if (window) {
            const std::vector<textfit::Problem> problems = textfit::Check(*window, fonts);
            EXPECT_TRUE(problems.empty()) << GetParam() << ", " << scene.name << ":" << Describe(problems);
        }
        BackToHome(game, owned);
    }
}

std::vector<std::string> Languages()
{
    std::vector<std::string> names;
    for (const LanguageInfo& language : LanguageMgr::Languages())
        names.emplace_back(language.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, TextFitE2E, ::testing::ValuesIn(Languages()),
                         [](const auto& info) { return info.param; });

} // namespace
