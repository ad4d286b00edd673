// Pictures of play and home as the booted game draws them, in English and
// Chinese, reached the way a player reaches them: the play window mid-game,
// the level-complete window, home, the difficulty window and the star
// collection. Each is checked for a drawn screen with every glyph found and
// for its buttons being the objects under their own centres (nothing covers
// them).

#include "e2e/support/PlayBoard.h"
#include "e2e/support/ScreenPicture.h"
#include "e2e/support/TestDriver.h"

#include "engine/res/Texture.h"
#include "engine/ui/GObject.h"
#include "engine/ui/GRoot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Language = PictureLanguage;

class PlayScreensE2E : public ::testing::TestWithParam<Language> {
protected:
    void Picture(TestDriver& game, const std::string& name)
    {
        EXPECT_NE(ScreenPicture::Take(game, name, GetParam().tag), nullptr);
    }

    // A returning player with 25 levels open and stars on them.
    void ReturningPlayer(engine::MemoryStore& store) const
    {
        store.SetString("lge", GetParam().name);
        store.SetInt("FirstLogin", 1);
        store.SetInt("PuzzleGuideKey", 1);
        store.SetInt("_OpenMaxLvKey", 25);
        std::string keys, values;
        for (int level = 0; level < 25; ++level) {
            keys += (level ? "," : "") + std::to_string(level);
            values += (level ? "," : "") + std::to_string(1 + level % 3);
        }
        store.SetString("_KeyStarLv", "{\"keys\":[" + keys + "],\"values\":[" + values + "]}");
    }
};

TEST_P(PlayScreensE2E, PlayMidGameAndLevelComplete)
{
    TestDriver game({.language = GetParam().name});
    PlayBoard board(game);
    ASSERT_TRUE(game.RunUntil([&] { return game.Interactive(); }, 10.0));
    ASSERT_TRUE(board.WaitUntilAtRest());
    ASSERT_TRUE(board.DragHome(board.FirstMisplaced()));
    game.RunFor(1.5); // the bar and the seam settle; the tutorial hand shows the next move
    ASSERT_EQ(game.TopWindow(), "GameWnd");
    Picture(game, "play");
    // The tutorial puts its texts where the hint and theme buttons sit later.
    for (const char* button : {"GameWnd/_SetBtn", "GameWnd/_CoinBtn"})
        EXPECT_TRUE(game.Reachable(button)) << button;

    ASSERT_TRUE(board.SolveByDrags());
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("GameOverWnd"); }, 5.0)) << game.TopWindow();
    game.RunFor(2.5);
    Picture(game, "level_complete");
    for (const char* button : {"GameOverWnd/_NextBtn", "GameOverWnd/_HomeBtn", "GameOverWnd/_ShareBtn"})
        EXPECT_TRUE(game.Reachable(button)) << button;
}

TEST_P(PlayScreensE2E, HomeAndTheDifficultyWindow)
{
    engine::MemoryStore store;
    ReturningPlayer(store);
    TestDriver game({.language = {}, .store = &store});
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("MainWnd"); }, 10.0)) << game.TopWindow();
    game.RunFor(0.5);
    Picture(game, "home");
    for (const char* button : {"MainWnd/_BestLvBtn", "MainWnd/_StarBtn", "MainWnd/_SetBtn"})
        EXPECT_TRUE(game.Reachable(button)) << button;

    ASSERT_TRUE(game.Tap("MainWnd/_BestLvBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("DiffLevelWnd"); }, 3.0)) << game.TopWindow();
    game.RunFor(0.5);
    Picture(game, "difficulty");
    // The furthest level is not cleared yet: only the normal difficulty is open.
    EXPECT_TRUE(game.Reachable("DiffLevelWnd/_Item1"));
}

TEST_P(PlayScreensE2E, StarCollection)
{
    engine::MemoryStore store;
    ReturningPlayer(store);
    TestDriver game({.language = {}, .store = &store});
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("MainWnd"); }, 10.0)) << game.TopWindow();
    ASSERT_TRUE(game.Tap("MainWnd/_StarBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("CollectStarsWnd"); }, 3.0)) << game.TopWindow();
    game.RunFor(0.5);
    Picture(game, "star_collection");
    EXPECT_TRUE(game.Reachable("CollectStarsWnd/_CloseBtn"));
}

INSTANTIATE_TEST_SUITE_P(Languages, PlayScreensE2E,
                         ::testing::Values(Language{"English", "en"}, Language{"ChineseSimplified", "zh"}),
                         [](const auto& info) { return std::string(info.param.tag); });

} // namespace
