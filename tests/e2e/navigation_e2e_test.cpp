// Every way a player moves between the screens, through the test driver
// only: the tabs of the navigation bar and the buttons of home there and
// back, the pause over a level (continue, restart, home, with and without an
// interstitial to wait for), and the back key (Escape) on each kind of window.

#include "e2e/support/PlayBoard.h"
#include "e2e/support/HouseAds.h"
#include "e2e/support/TestDriver.h"

#include "engine/ui/Controller.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GComponent.h"
#include "game/core/MessageSender.h"
#include "game/progress/GameParams.h"
#include "game/puzzle/GameWnd.h"
#include "game/puzzle/PieceLayout.h"
#include "game/ui/HighContrast.h"
#include "game/puzzle/Piece.h"
#include "game/ui/IWindow.h"
#include "game/ui/WindowMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A returning player with a few levels behind them: the game boots to home.
class NavigationE2E : public ::testing::Test {
protected:
    NavigationE2E()
    {
        store.SetInt("FirstLogin", 1);
        store.SetInt("_OpenMaxLvKey", 4);
    }

    bool Up(const char* window, double seconds = 3.0)
    {
        return game->RunUntil([&] { return game->TopWindow() == window && game->Interactive(); }, seconds);
    }
    void Boot()
    {
        game = std::make_unique<TestDriver>(TestDriver::Options { .store = &store });
        ASSERT_TRUE(Up("MainWnd", 10.0)) << game->TopWindow();
        ASSERT_TRUE(house_ads::WaitForBanner(*game));
    }
    // The open windows, oldest first.
    static std::vector<std::string> Stack()
    {
        std::vector<std::string> names;
        for (IWindow* window : WindowMgr::Current()->Windows())
            names.push_back(window->_WndName());
        return names;
    }
    // From home into level 4 at the normal difficulty, its board at rest.
    void StartLevel()
    {
        ASSERT_TRUE(game->Tap("MainWnd/_BestLvBtn"));
        ASSERT_TRUE(Up("DiffLevelWnd"));
        ASSERT_TRUE(game->Tap("DiffLevelWnd/_Item1"));
        PlayBoard board(*game);
        ASSERT_TRUE(board.WaitUntilAtRest());
    }

    engine::MemoryStore store;
    std::unique_ptr<TestDriver> game;
};

TEST_F(NavigationE2E, EveryTabOpensItsScreenAndTheHomeTabComesBack)
{
    Boot();
    const struct {
        const char* tab;
        const char* screen;
    } tabs[] = {
        { "_ChallengeBtn", "ChallengeWnd" }, { "_PtBtn", "SpecialPuzzleWnd" }, { "_ThemeBtn", "ThemeWnd" },
    };
    for (const auto& tab : tabs) {
        ASSERT_TRUE(game->Tap(std::string("MainWnd/") + tab.tab)) << tab.tab;
        ASSERT_TRUE(Up(tab.screen)) << tab.tab << ": " << game->TopWindow();
        EXPECT_EQ(Stack(), std::vector<std::string> { tab.screen }) << "home closed first";
        // From one tab screen straight to another, then home.
        for (const auto& other : tabs) {
            if (other.screen == tab.screen)
                continue;
            ASSERT_TRUE(game->Tap(std::string(tab.screen) + "/" + other.tab));
            ASSERT_TRUE(Up(other.screen)) << tab.screen << " -> " << other.screen << ": " << game->TopWindow();
            EXPECT_EQ(Stack(), std::vector<std::string> { other.screen });
            ASSERT_TRUE(game->Tap(std::string(other.screen) + "/_HomeBtn"));
            ASSERT_TRUE(Up("MainWnd"));
            ASSERT_TRUE(game->Tap(std::string("MainWnd/") + tab.tab));
            ASSERT_TRUE(Up(tab.screen));
        }
        ASSERT_TRUE(game->Tap(std::string(tab.screen) + "/_HomeBtn"));
        ASSERT_TRUE(Up("MainWnd")) << game->TopWindow();
        EXPECT_EQ(Stack(), std::vector<std::string> { "MainWnd" });
    }
}

TEST_F(NavigationE2E, EveryHomeButtonOpensItsWindowAndItsCloseComesBack)
{
    Boot();
    game->Watch<MessageId::OpenLimitedWnd>();
    const struct {
        const char* button;
        const char* window;
        const char* close;
    } buttons[] = {
        { "_SetBtn", "SettingWnd", "_CloseBtn" },
        { "_StarBtn", "CollectStarsWnd", "_CloseBtn" },
        { "_BestLvBtn", "DiffLevelWnd", "_CloseBtn" },
    };
    for (const auto& b : buttons) {
        ASSERT_TRUE(game->Tap(std::string("MainWnd/") + b.button)) << b.button;
        ASSERT_TRUE(Up(b.window)) << b.button << ": " << game->TopWindow();
        ASSERT_TRUE(game->Tap(std::string(b.window) + "/" + b.close)) << b.window;
        ASSERT_TRUE(Up("MainWnd")) << b.window << " did not close: " << game->TopWindow();
        EXPECT_EQ(Stack(), std::vector<std::string> { "MainWnd" });
    }
    // The settings' language button leads to the languages and back.
    ASSERT_TRUE(game->Tap("MainWnd/_SetBtn"));
    ASSERT_TRUE(Up("SettingWnd"));
    ASSERT_TRUE(game->Tap("SettingWnd/_LgeBtn"));
    ASSERT_TRUE(Up("LanguageWnd"));
    ASSERT_TRUE(game->Tap("LanguageWnd/_OkBtn"));
    ASSERT_TRUE(Up("SettingWnd"));
    // The gift belongs to the shop's windows; its button asks for them.
    ASSERT_TRUE(game->Tap("SettingWnd/_CloseBtn"));
    ASSERT_TRUE(Up("MainWnd"));
    ASSERT_TRUE(game->Tap("MainWnd/_LibaoBtn"));
    EXPECT_EQ(game->SentCount(MessageId::OpenLimitedWnd), 1);
}

// The high-contrast outlines are switched in the settings window, shown as the
// switch's state there at the next opening, and kept in the save.
TEST_F(NavigationE2E, TheSettingsSwitchTurnsHighContrastOnAndOff)
{
    Boot();
    ASSERT_TRUE(game->Tap("MainWnd/_SetBtn"));
    ASSERT_TRUE(Up("SettingWnd"));
    EXPECT_FALSE(HighContrast::On());
    ASSERT_TRUE(game->Tap("SettingWnd/_ContrastBtn"));
    EXPECT_TRUE(HighContrast::On());
    ASSERT_TRUE(game->Tap("SettingWnd/_CloseBtn"));
    ASSERT_TRUE(Up("MainWnd"));
    ASSERT_TRUE(game->Tap("MainWnd/_SetBtn"));
    ASSERT_TRUE(Up("SettingWnd"));
    auto* button = dynamic_cast<engine::GButton*>(game->Find("SettingWnd/_ContrastBtn"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->Selected());
    EXPECT_EQ(button->Title(), "High contrast");
    ASSERT_TRUE(game->Tap("SettingWnd/_ContrastBtn"));
    EXPECT_FALSE(HighContrast::On());
    game->RunFor(1.2); // the preferences reach the save once a second
    EXPECT_EQ(game->Store().GetInt(HighContrast::Key), 0);
}

// A level left is gone from the screen: after home from a finished level a
// tab opens its screen over nothing but home's place.
TEST_F(NavigationE2E, HomeFromAFinishedLevelLeavesNoBoardBehind)
{
    Boot();
    StartLevel();
    PlayBoard board(*game);
    ASSERT_TRUE(board.SolveByDrags());
    ASSERT_TRUE(Up("GameOverWnd", 5.0));
    ASSERT_TRUE(game->Tap("GameOverWnd/_HomeBtn"));
    ASSERT_TRUE(Up("MainWnd", 5.0)) << game->TopWindow();
    EXPECT_EQ(PlayBoard::Window(), nullptr);
    ASSERT_TRUE(game->Tap("MainWnd/_ThemeBtn"));
    ASSERT_TRUE(Up("ThemeWnd"));
    EXPECT_EQ(Stack(), std::vector<std::string> { "ThemeWnd" });
}

TEST_F(NavigationE2E, ThePauseContinuesRestartsWithANewDealOrGoesHome)
{
    Boot();
    StartLevel();
    game->Watch<MessageId::GameResume>();
    ASSERT_TRUE(game->Tap("GameWnd/_SetBtn"));
    ASSERT_TRUE(Up("PauseWnd"));
    ASSERT_TRUE(game->Tap("PauseWnd/_ContinueBtn"));
    ASSERT_TRUE(Up("GameWnd"));
    EXPECT_EQ(game->SentCount(MessageId::GameResume), 1);

    // Restart: the same level, dealt again (no interstitial module: at once).
    GameWnd* window = PlayBoard::Window();
    const std::string layout = window->LayoutComponent()->ResourceName();
    std::vector<int> slots;
    for (int i = 0; i < window->Layout()->Count(); ++i)
        slots.push_back((*window->Layout())[i].SlotIndex());
    ASSERT_TRUE(game->Tap("GameWnd/_SetBtn"));
    ASSERT_TRUE(Up("PauseWnd"));
    ASSERT_TRUE(game->Tap("PauseWnd/_RestartBtn"));
    PlayBoard board(*game);
    ASSERT_TRUE(board.WaitUntilAtRest());
    EXPECT_EQ(PlayBoard::Window(), window);
    EXPECT_EQ(game->TextOf("GameWnd/title"), "Level 5");
    EXPECT_EQ(window->LayoutComponent()->ResourceName(), layout);
    std::vector<int> dealt;
    for (int i = 0; i < window->Layout()->Count(); ++i)
        dealt.push_back((*window->Layout())[i].SlotIndex());
    EXPECT_NE(dealt, slots) << "a new deal";
    EXPECT_EQ(board.HomeCount(), 0);

    // Home.
    ASSERT_TRUE(game->Tap("GameWnd/_SetBtn"));
    ASSERT_TRUE(Up("PauseWnd"));
    ASSERT_TRUE(game->Tap("PauseWnd/_HomeBtn"));
    ASSERT_TRUE(Up("MainWnd")) << game->TopWindow();
    EXPECT_EQ(PlayBoard::Window(), nullptr);
}

TEST_F(NavigationE2E, TheBackKeyClosesThePausesAndAsksToLeave)
{
    Boot();
    // Home: the question whether to leave; back again closes it.
    game->BackKey();
    ASSERT_TRUE(Up("ExitWindow"));
    game->BackKey();
    ASSERT_TRUE(Up("MainWnd"));
    EXPECT_EQ(Stack(), std::vector<std::string> { "MainWnd" });
    EXPECT_FALSE(game->QuitRequested());

    // A window over home closes; a tab screen goes home.
    ASSERT_TRUE(game->Tap("MainWnd/_SetBtn"));
    ASSERT_TRUE(Up("SettingWnd"));
    game->BackKey();
    ASSERT_TRUE(Up("MainWnd"));
    ASSERT_TRUE(game->Tap("MainWnd/_ChallengeBtn"));
    ASSERT_TRUE(Up("ChallengeWnd"));
    game->BackKey();
    ASSERT_TRUE(Up("MainWnd")) << game->TopWindow();

    // In a level: the pause; back on the pause continues.
    StartLevel();
    game->Watch<MessageId::GameResume>();
    game->BackKey();
    ASSERT_TRUE(Up("PauseWnd"));
    game->BackKey();
    ASSERT_TRUE(Up("GameWnd"));
    EXPECT_EQ(game->SentCount(MessageId::GameResume), 1);
    EXPECT_EQ(Stack(), std::vector<std::string> { "GameWnd" });
}

// A still screen draws nothing; the challenge's countdown draws once a second.
TEST_F(NavigationE2E, TheThemeAndChallengeScreensDrawOnlyWhatChanges)
{
    Boot();
    ASSERT_TRUE(game->Tap("MainWnd/_ThemeBtn"));
    ASSERT_TRUE(Up("ThemeWnd"));
    game->RunFor(1.0);
    EXPECT_TRUE(game->DrawnFrames(180).empty());

    ASSERT_TRUE(game->Tap("ThemeWnd/_ChallengeBtn"));
    ASSERT_TRUE(Up("ChallengeWnd"));
    game->RunFor(1.0);
    EXPECT_TRUE(game->DrawnFrames(180).empty()) << "today's challenge waits: no countdown";

    store.SetInt("_ChallengeIndex", 1);
    store.SetInt("_ChallengeDay", 1); // done today: the countdown runs
    ASSERT_TRUE(game->Tap("ChallengeWnd/_HomeBtn"));
    ASSERT_TRUE(Up("MainWnd"));
    ASSERT_TRUE(game->Tap("MainWnd/_ChallengeBtn"));
    ASSERT_TRUE(Up("ChallengeWnd"));
    game->RunFor(1.0);
    // Five seconds: a draw at each change of the countdown and none between.
    // The module ticks in whole 16 ms steps, so a second is 60 or 61 frames of 1/60 s.
    const std::vector<int> drawn = game->DrawnFrames(300);
    ASSERT_GE(drawn.size(), 4u) << ::testing::PrintToString(drawn);
    ASSERT_LE(drawn.size(), 6u) << ::testing::PrintToString(drawn);
    for (size_t i = 1; i < drawn.size(); ++i)
        EXPECT_NEAR(drawn[i] - drawn[i - 1], 60, 1) << ::testing::PrintToString(drawn);
}

} // namespace
