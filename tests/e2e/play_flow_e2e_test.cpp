// Puzzle play as a player meets it, through the test driver only: the first
// launch with its tutorial deal and hand, a board solved by drags, the
// level-complete window and its reward, home with the stars, the difficulty
// window, and the hint button with free tips, with coins and with neither.

#include "e2e/support/PlayBoard.h"
#include "e2e/support/TestDriver.h"

#include "engine/ui/Controller.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GList.h"
#include "game/core/MessageSender.h"
#include "game/progress/GameParams.h"
#include "game/ui/FingerGuide.h"
#include "game/puzzle/GameWnd.h"
#include "game/config/PtLevels.h"
#include "game/screens/MainWnd.h"
#include "game/ui/WindowMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

int Page(engine::GObject* object, const char* controller)
{
    engine::GComponent* component = object ? object->AsComponent() : nullptr;
    engine::Controller* found = component ? component->GetController(controller) : nullptr;
    return found ? found->SelectedIndex() : -1;
}

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Boots a first launch and waits for level 0's board.
void BootToBoard(TestDriver& game, PlayBoard& board)
{
    ASSERT_TRUE(game.RunUntil([&] { return game.Interactive(); }, 10.0)) << "top window: " << game.TopWindow();
    ASSERT_EQ(game.TopWindow(), "GameWnd");
    ASSERT_TRUE(board.WaitUntilAtRest());
}

// Solves the board, taps "next" on the level-complete window and waits for the following level.
void SolveAndGoNext(TestDriver& game, PlayBoard& board)
{
    ASSERT_TRUE(board.SolveByDrags());
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("GameOverWnd"); }, 5.0)) << game.TopWindow();
    ASSERT_TRUE(game.Tap("GameOverWnd/_NextBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Find("GameOverWnd") == nullptr && board.AtRest(); }, 10.0));
}

TEST(PlayFlowE2E, AFirstLaunchTeachesLevelZeroAndPaysItsRewardOnTheWayToLevelOne)
{
    TestDriver game;
    PlayBoard board(game);
    BootToBoard(game, board);
    EXPECT_EQ(game.TextOf("GameWnd/title"), "Level 1");
    EXPECT_EQ(game.TextOf("GameWnd/_GuideLab"), "Let's go!");

    // The tutorial deal: pieces 0, 1, 6 and 7 start home, the rest do not.
    EXPECT_EQ(board.HomePieces(), (std::vector<int>{0, 1, 6, 7}));
    ASSERT_NE(board.FirstMisplaced(), -1);

    // The hand shows the drag of the first misplaced piece, from its slot towards its home.
    const int first = board.FirstMisplaced();
    const engine::Vec2 start = board.SlotOnScreen(first);
    const engine::Vec2 end = board.SlotOnScreen(board.HolderOfHome(first));
    float nearestStart = 1e9f, nearestEnd = 1e9f;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        game.Step();
        if (const engine::GComponent* hand = FingerGuide::_Hand(); hand && hand->IsShown()) {
            nearestStart = std::min(nearestStart, Distance(hand->Position(), start));
            nearestEnd = std::min(nearestEnd, Distance(hand->Position(), end));
        }
    }
    EXPECT_LT(nearestStart, 4.0f) << "the hand never reached the piece to move";
    EXPECT_LT(nearestEnd, 4.0f) << "the hand never slid to its home";

    EXPECT_EQ(MessageSender::CoinCount(), 0);
    ASSERT_TRUE(board.SolveByDrags());
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("GameOverWnd"); }, 5.0)) << game.TopWindow();
    EXPECT_EQ(game.TextOf("GameOverWnd/_CoinLab"), "15");
    EXPECT_EQ(game.TextOf("GameOverWnd/_NextBtn"), "Next Level");

    // The coins are paid when the flight lands, not at the tap.
    ASSERT_TRUE(game.Tap("GameOverWnd/_NextBtn"));
    EXPECT_EQ(MessageSender::CoinCount(), 0);
    EXPECT_EQ(game.TextOf("GameOverWnd/_CoinBtn"), "0");
    ASSERT_TRUE(game.RunUntil([&] { return MessageSender::CoinCount() == 15; }, 5.0));
    ASSERT_TRUE(game.RunUntil([&] { return game.Find("GameOverWnd") == nullptr && board.AtRest(); }, 10.0));
    EXPECT_EQ(game.TextOf("GameWnd/_CoinBtn"), "15");
    EXPECT_EQ(game.TextOf("GameWnd/title"), "Level 2");
    EXPECT_EQ(GameParams::_OpenMaxLv(), 1);
    game.Step(60); // the once-a-second save
    EXPECT_EQ(game.Store().GetInt("VtCoin"), 15);
}

TEST(PlayFlowE2E, HomeShowsTheStarsAndACellStartsTheChosenDifficulty)
{
    engine::MemoryStore store;
    {
        TestDriver first({.store = &store});
        PlayBoard board(first);
        BootToBoard(first, board);
        SolveAndGoNext(first, board);
    }
    // A launch count that brings no rating prompt over home.
    store.SetInt("AutoFirst", 2);

    TestDriver game({.store = &store});
    PlayBoard board(game);
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("MainWnd"); }, 10.0)) << game.TopWindow();
    auto* home = dynamic_cast<MainWnd*>(WindowMgr::Current()->Windows().back());
    ASSERT_NE(home, nullptr);
    const int rows = MainWnd::RowCount(GameParams::_MaxLv());
    engine::GObject* row = home->List()->GetItemObject(MainWnd::RowOf(0, rows));
    ASSERT_NE(row, nullptr) << "the first levels are not in view";
    engine::GObject* cell0 = row->AsComponent()->GetChild("0");
    engine::GObject* cell1 = row->AsComponent()->GetChild("1");
    EXPECT_EQ(Page(cell0, "_StarLv"), 1) << "level 0 cleared at normal";
    EXPECT_EQ(Page(cell1, "_StarLv"), 0);
    EXPECT_EQ(Page(cell1, "_Last"), 1) << "level 1 is the furthest";
    EXPECT_EQ(game.TextOf("MainWnd/_BestLvBtn"), "Lv.2");

    game.TapAt(TestDriver::CentreOf(*cell0));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("DiffLevelWnd"); }, 3.0)) << game.TopWindow();
    EXPECT_EQ(game.TextOf("DiffLevelWnd/_Item1/title"), "Normal");
    EXPECT_EQ(game.TextOf("DiffLevelWnd/_Item2/title"), "Hard");
    const std::string hardPieces = game.TextOf("DiffLevelWnd/_Item2/pieces");
    ASSERT_TRUE(game.Tap("DiffLevelWnd/_Item2"));
    ASSERT_TRUE(board.WaitUntilAtRest()) << game.TopWindow();

    EXPECT_EQ(game.Find("MainWnd"), nullptr);
    EXPECT_EQ(game.TextOf("GameWnd/title"), "Level 1");
    EXPECT_EQ(game.TextOf("GameWnd/_TitleCom/title"), "Hard");
    const std::string layout = PtLevels::GetUnit(0, 1);
    EXPECT_EQ(PlayBoard::Window()->LayoutComponent()->ResourceName(), layout);
    EXPECT_NE(layout, PtLevels::GetUnit(0, 0));
    EXPECT_NE(hardPieces.find(std::to_string(board.Count())), std::string::npos) << hardPieces;
    // No tutorial on a later launch: a proper deal leaves no piece home.
    EXPECT_EQ(board.HomeCount(), 0);
}

struct HintCase {
    const char* name;
    int freeTips;
    int coins;
    const char* shownBefore; // the hint button's count
    bool opensPurchase;
    int freeTipsAfter;
    int coinsAfter;
};

class HintE2E : public ::testing::TestWithParam<HintCase> {};

TEST_P(HintE2E, TheHintButtonSpendsATipOrCoinsOrOffersMore)
{
    const HintCase& c = GetParam();
    engine::MemoryStore store;
    store.SetInt("FirstLogin", 1);
    store.SetInt("PuzzleGuideKey", 1);
    store.SetInt("FirstLoginGame", 1);
    store.SetInt("KEY_FREE_TIP", c.freeTips);
    store.SetInt("VtCoin", c.coins);
    TestDriver game({.store = &store});
    PlayBoard board(game);
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("MainWnd"); }, 10.0)) << game.TopWindow();
    ASSERT_TRUE(game.Tap("MainWnd/_BestLvBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("DiffLevelWnd"); }, 3.0));
    ASSERT_TRUE(game.Tap("DiffLevelWnd/_Item1"));
    ASSERT_TRUE(board.WaitUntilAtRest());
    EXPECT_EQ(game.TextOf("GameWnd/_HelpBtn"), c.shownBefore);

    const int homeBefore = board.HomeCount();
    const int first = board.FirstMisplaced();
    ASSERT_TRUE(game.Tap("GameWnd/_HelpBtn"));
    game.RunFor(1.0); // the hint's moves take 0.65 s, a window's opening about as long

    if (c.opensPurchase) {
        EXPECT_TRUE(game.WindowIsUp("BuyToolsWnd")) << game.TopWindow();
        EXPECT_EQ(board.HomeCount(), homeBefore);
    } else {
        EXPECT_EQ(game.TopWindow(), "GameWnd");
        EXPECT_TRUE(board.IsHome(first)) << "the first misplaced piece went home";
        EXPECT_GE(board.HomeCount(), homeBefore + 1);
        const int shownAfter = c.freeTipsAfter + c.coinsAfter / GameParams::_TipCoin;
        EXPECT_EQ(game.TextOf("GameWnd/_HelpBtn"), std::to_string(shownAfter));
    }
    EXPECT_EQ(MessageSender::CoinCount(), c.coinsAfter);
    EXPECT_EQ(game.TextOf("GameWnd/_CoinBtn"), std::to_string(c.coinsAfter));
    game.Step(60); // the once-a-second save
    EXPECT_EQ(store.GetInt("KEY_FREE_TIP"), c.freeTipsAfter);
    EXPECT_EQ(store.GetInt("VtCoin"), c.coinsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Tips, HintE2E,
    ::testing::Values(HintCase{"FreeTip", 2, 30, "2", false, 1, 30},
                      HintCase{"CoinsOnly", 0, 120, "2", false, 0, 70},
                      HintCase{"Neither", 0, 49, "0", true, 0, 49}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
