// The special series as a player meets them, through the test driver: a
// series bought with coins (and one not, for too few), one opened by three
// rewarded videos (none without a video module), the levels of a series
// opening one by one, an animal level started at normal, and the series gift
// paid when its fifteenth star comes in.

#include "e2e/support/PlayBoard.h"
#include "e2e/support/HouseAds.h"
#include "e2e/support/TestDriver.h"

#include "engine/res/Texture.h"
#include "engine/ui/Controller.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GList.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/progress/GameParams.h"
#include "game/screens/SpecialLevelWnd.h"
#include "game/ui/IWindow.h"
#include "game/ui/WindowMgr.h"
#include "support/MessageRecorder.h"
#include "support/PictureChecks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Each test boots the game over a store filled in the constructor, because the driver is given the
// store when it is created. The helpers read windows and controllers directly, while the moves go
// through taps, so a test checks state that a player's touches produced.
class SpecialSeriesE2E : public ::testing::Test {
protected:
    SpecialSeriesE2E()
    {
        // Marks the profile as one that has played before, so the game boots to MainWnd, where
        // OpenSpecial waits for it, and not straight into the first level.
        store.SetInt("FirstLogin", 1);
        store.SetInt("_OpenMaxLvKey", 3);
        // Enough for the 300-coin series but not for the 500-coin one afterwards: 500 - 300 leaves
        // 200.
        store.SetInt("VtCoin", 500);
        game = std::make_unique<TestDriver>(TestDriver::Options { .store = &store });
    }

    // Being on top is not enough: a window that does not take touches yet would lose the next tap.
    // On a timeout this returns false, and the caller's ASSERT stops there.
    bool Up(const char* window, double seconds = 3.0)
    {
        return game->RunUntil([&] { return game->TopWindow() == window && game->Interactive(); }, seconds);
    }
    // Returns void because gtest's ASSERT macros need that in a helper. The first wait is longer
    // since it covers the whole boot.
    void OpenSpecial()
    {
        ASSERT_TRUE(Up("MainWnd", 10.0)) << game->TopWindow();
        ASSERT_TRUE(game->Tap("MainWnd/_PtBtn"));
        ASSERT_TRUE(Up("SpecialPuzzleWnd"));
    }
    // Gives -1 when the object, its component side or the controller is missing, so a wrong path
    // fails a comparison with page 0 or 1 instead of crashing.
    int Page(const std::string& path, const char* controller) const
    {
        engine::GObject* found = game->Find(path);
        engine::GComponent* component = found ? found->AsComponent() : nullptr;
        engine::Controller* c = component ? component->GetController(controller) : nullptr;
        return c ? c->SelectedIndex() : -1;
    }
    static std::vector<std::string> Stack()
    {
        std::vector<std::string> names;
        for (IWindow* window : WindowMgr::Current()->Windows())
            names.push_back(window->_WndName());
        return names;
    }
    // Finds the window by type and returns null when no SpecialLevelWnd is open. Callers use the
    // result unchecked, so they wait for Up("SpecialLevelWnd") first. The index counts from 0
    // within the series.
    static engine::GObject* LevelEntry(int index)
    {
        for (IWindow* window : WindowMgr::Current()->Windows()) {
            if (auto* levels = dynamic_cast<SpecialLevelWnd*>(window))
                return levels->List()->GetItemObject(index);
        }
        return nullptr;
    }
    // Null when the window has no _List or it is not a GList, so check the result before tapping
    // its centre.
    engine::GObject* ListEntry(const char* window, int index) const
    {
        engine::GObject* list = game->Find(std::string(window) + "/_List");
        auto* items = dynamic_cast<engine::GList*>(list);
        return items ? items->GetItemObject(index) : nullptr;
    }

    // Declared before the driver, so it is destroyed after it: the driver keeps a pointer to this
    // store.
    engine::MemoryStore store;
    std::unique_ptr<TestDriver> game;
};

TEST_F(SpecialSeriesE2E, ASeriesOpensForCoinsOrForThreeVideosAndOnlyThen)
{
    OpenSpecial();
    // Series 2 costs 300; series 4 costs 500, more than is left after.
    EXPECT_EQ(Page("SpecialPuzzleWnd/_Item2", "_Model"), 1);
    EXPECT_EQ(game->TextOf("SpecialPuzzleWnd/_Item2/_BuyBtn"), "300");
    ASSERT_TRUE(game->Tap("SpecialPuzzleWnd/_Item2/_BuyBtn"));
    EXPECT_EQ(MessageSender::CoinCount(), 200);
    EXPECT_EQ(Page("SpecialPuzzleWnd/_Item2", "_Model"), 0);
    // The tap itself succeeds, as the button is in reach; the purchase is what gets refused. The
    // 200 coins stay, and the card stays on page 1, the locked one.
    ASSERT_TRUE(game->Tap("SpecialPuzzleWnd/_Item4/_BuyBtn"));
    EXPECT_EQ(MessageSender::CoinCount(), 200);
    EXPECT_EQ(Page("SpecialPuzzleWnd/_Item4", "_Model"), 1);

    // Series 5 takes three videos watched to their end; one closed early counts nothing.
    EXPECT_EQ(game->TextOf("SpecialPuzzleWnd/_Item5/_LookAdsBtn"), "0/3");
    // The video has to be loaded before the button is tapped, so this wait comes before each of
    // the four attempts.
    ASSERT_TRUE(house_ads::WaitForVideo(*game));
    ASSERT_TRUE(game->Tap("SpecialPuzzleWnd/_Item5/_LookAdsBtn"));
    ASSERT_TRUE(house_ads::CloseEarly(*game));
    EXPECT_EQ(game->TextOf("SpecialPuzzleWnd/_Item5/_LookAdsBtn"), "0/3");
    for (const char* shown : { "1/3", "2/3" }) {
        ASSERT_TRUE(house_ads::WaitForVideo(*game));
        ASSERT_TRUE(game->Tap("SpecialPuzzleWnd/_Item5/_LookAdsBtn"));
        ASSERT_TRUE(house_ads::WatchToTheEnd(*game));
        // Waits for the text instead of reading it at once, since the count need not change in the
        // frame in which the ad window goes.
        ASSERT_TRUE(game->RunUntil([&] { return game->TextOf("SpecialPuzzleWnd/_Item5/_LookAdsBtn") == shown; }, 2.0))
            << game->TextOf("SpecialPuzzleWnd/_Item5/_LookAdsBtn");
    }
    ASSERT_TRUE(house_ads::WaitForVideo(*game));
    ASSERT_TRUE(game->Tap("SpecialPuzzleWnd/_Item5/_LookAdsBtn"));
    ASSERT_TRUE(house_ads::WatchToTheEnd(*game));
    // After the third video the card turns to its open page, so the wait is on the controller and
    // not on a "3/3" text.
    ASSERT_TRUE(game->RunUntil([&] { return Page("SpecialPuzzleWnd/_Item5", "_Model") == 0; }, 2.0));
    EXPECT_EQ(GameParams::GetOpenSpecialPuzzle(5), 3);

    // An open card opens its levels.
    ASSERT_TRUE(game->Tap("SpecialPuzzleWnd/_Item2"));
    ASSERT_TRUE(Up("SpecialLevelWnd"));
    // Level numbers run on across the series, five to each: series 1 starts at 16 and series 2 at
    // 21.
    EXPECT_EQ(GameParams::_GameShowLvBegin(), 21);
}

TEST_F(SpecialSeriesE2E, ASeriesLevelOpensOnceItIsCleared)
{
    OpenSpecial();
    ASSERT_TRUE(game->Tap("SpecialPuzzleWnd/_Item1"));
    ASSERT_TRUE(Up("SpecialLevelWnd"));
    auto disabled = [&](int entry) {
        engine::GComponent* item = LevelEntry(entry)->AsComponent();
        return item->GetController("_Disable")->SelectedIndex() == 1;
    };
    EXPECT_FALSE(disabled(0));
    for (int entry = 1; entry < 5; ++entry)
        EXPECT_TRUE(disabled(entry)) << entry;
    // List entries are tapped by position, which skips the reach check that Tap makes by path.
    game->TapAt(TestDriver::CentreOf(*LevelEntry(2)));
    // Gives a window time to open, so that the check for none means something.
    game->RunFor(0.5);
    EXPECT_EQ(game->TopWindow(), "SpecialLevelWnd") << "a disabled level opens nothing";

    // A level opens here once it is cleared; the next ones come from the level-complete window.
    GameParams::SetSpecialStar(16, 1);
    // The stars are written straight to GameParams while the window is open, so the window is
    // closed and opened again before its entries are read.
    auto reopen = [&] {
        ASSERT_TRUE(game->Tap("SpecialLevelWnd/_CloseBtn"));
        ASSERT_TRUE(Up("SpecialPuzzleWnd"));
        ASSERT_TRUE(game->Tap("SpecialPuzzleWnd/_Item1"));
        ASSERT_TRUE(Up("SpecialLevelWnd"));
    };
    reopen();
    // Entry 1 is level 16 + 1 = 17. Clearing level 16 alone does not enable it in this list.
    EXPECT_TRUE(disabled(1)) << "level 17 is not cleared yet";
    GameParams::SetSpecialStar(17, 2);
    reopen();
    EXPECT_FALSE(disabled(1));
    EXPECT_EQ(LevelEntry(1)->AsComponent()->GetController("star")->SelectedIndex(), 2);
    EXPECT_TRUE(disabled(2));
    game->TapAt(TestDriver::CentreOf(*LevelEntry(1)));
    ASSERT_TRUE(Up("DiffLevelWnd"));
    // The title counts within the series: level 17 is shown as "Level 2".
    EXPECT_EQ(game->TextOf("DiffLevelWnd/title"), "Level 2");
}

TEST_F(SpecialSeriesE2E, AnAnimalLevelStartsAtNormalWithItsOwnPicture)
{
    OpenSpecial();
    ASSERT_TRUE(game->Tap("SpecialPuzzleWnd/_Item0/_OkBtn"));
    ASSERT_TRUE(Up("AnimalWnd"));
    engine::GObject* first = ListEntry("AnimalWnd", 0);
    ASSERT_NE(first, nullptr);
    game->TapAt(TestDriver::CentreOf(*first));
    ASSERT_TRUE(Up("DiffLevelWnd"));
    EXPECT_EQ(game->TextOf("DiffLevelWnd/title"), "Level 1");
    ASSERT_TRUE(game->Tap("DiffLevelWnd/_Item1"));
    PlayBoard board(*game);
    ASSERT_TRUE(board.WaitUntilAtRest());
    EXPECT_EQ(Stack(), std::vector<std::string> { "GameWnd" }) << "the animal and card windows closed";
    // Animal levels are numbered from 0, so the first entry is special level 0 while its title
    // says "Level 1".
    EXPECT_EQ(GameParams::_CurSpecialLv(), 0);
    EXPECT_EQ(GameParams::_CurStar(), 0);
    EXPECT_EQ(game->TextOf("GameWnd/title"), "Level 1");
    EXPECT_EQ(game->TextOf("GameWnd/_TitleCom/title"), "Normal");
    // The board cuts the first animal's picture.
    std::unique_ptr<engine::Texture> expected =
        engine::Texture::Load(std::string(PUZZLE_GEN_ASSETS_DIR) + "/imgs/dongwu1.jpg");
    const std::shared_ptr<engine::Texture> shown = GameParams::_IconTex();
    ASSERT_TRUE(expected && shown);
    // Three spread points are enough to tell one picture from another. They are pixel positions
    // and must lie inside both textures; alpha is not compared.
    for (const auto& [x, y] : { std::pair { 100, 100 }, std::pair { 330, 450 }, std::pair { 600, 800 } }) {
        const SDL_Color a = picture::PixelAt(*expected, x, y), b = picture::PixelAt(*shown, x, y);
        EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << x << "," << y;
    }
}

TEST_F(SpecialSeriesE2E, TheSeriesGiftIsPaidWhenItsFifteenthStarComesIn)
{
    // The series is opened and its stars are set before the windows are built, so the card can be
    // tapped open. Four levels of 3 stars and one of 2 make 14.
    GameParams::SetOpenSpecialPuzzle(2, 1);
    for (int level = 21; level < 25; ++level)
        GameParams::SetSpecialStar(level, 3);
    GameParams::SetSpecialStar(25, 2); // 14 of 15
    OpenSpecial();
    ASSERT_TRUE(game->Tap("SpecialPuzzleWnd/_Item2"));
    ASSERT_TRUE(Up("SpecialLevelWnd"));
    // Entry 4 is level 21 + 4 = 25, the one still short of a star.
    game->TapAt(TestDriver::CentreOf(*LevelEntry(4)));
    ASSERT_TRUE(Up("DiffLevelWnd"));
    ASSERT_TRUE(game->Tap("DiffLevelWnd/_Item3")); // expert: the third star
    PlayBoard board(*game);
    ASSERT_TRUE(board.WaitUntilAtRest());
    ASSERT_TRUE(board.SolveByDrags());
    ASSERT_TRUE(Up("GameOverWnd", 5.0));
    EXPECT_EQ(game->TextOf("GameOverWnd/_NextBtn"), "Done");
    ASSERT_TRUE(Up("LevelRewardWnd", 3.0)) << "the series gift, a moment later";
    // Read after the level is won and before the claim, so that the difference of 100 is the gift
    // alone.
    const int coins = MessageSender::CoinCount();
    ASSERT_TRUE(game->Tap("LevelRewardWnd/_ClaimBtn"));
    ASSERT_TRUE(game->RunUntil([&] { return MessageSender::CoinCount() == coins + 100; }, 5.0));
    EXPECT_EQ(GameParams::GetSpecialPuzzleRewards(2), -1) << "taken, once";
}

} // namespace
