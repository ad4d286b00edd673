// The autoplayer of `puzzle --autoplay` in the booted game: it plays levels
// through touches from a fresh profile and again from the same profile (then
// from home), writes the solved boards, and gives up with a clear reason when
// the game stops answering.

#include "app/AutoPlayer.h"
#include "e2e/support/TestDriver.h"

#include "game/core/MessageSender.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Frames until the autoplayer is finished; it gives up by itself when stuck,
// the frame budget (an hour of game time) only guards against a fault in that.
void Play(TestDriver& game, AutoPlayer& player)
{
    for (int frame = 0; frame < 60 * 3600 && !player.Finished(); ++frame) {
        game.Step();
        player.AfterFrame();
    }
}

std::vector<int> LevelsOf(const AutoPlayer& player)
{
    std::vector<int> levels;
    for (const LevelReport& report : player.Reports())
        levels.push_back(report.level);
    return levels;
}

TEST(AutoplayE2E, PlaysFromAFreshProfileAndGoesOnFromHomeOnTheNextLaunch)
{
    const std::filesystem::path shots = std::filesystem::path(PUZZLE_TEST_OUTPUT_DIR) / "autoplay";
    std::filesystem::remove_all(shots);
    engine::MemoryStore store;
    {
        TestDriver game({.store = &store});
        std::vector<std::string> lines;
        AutoPlayer player(game.Session(), {.levels = 3,
                                           .screenshotDir = shots.string(),
                                           .onLevel = [&](const std::string& line) { lines.push_back(line); }});
        Play(game, player);
        ASSERT_TRUE(player.Done()) << player.Error();
        EXPECT_EQ(LevelsOf(player), (std::vector<int>{0, 1, 2}));
        ASSERT_EQ(lines.size(), 3u);
        for (size_t i = 0; i < lines.size(); ++i) {
            const LevelReport& report = player.Reports()[i];
            EXPECT_EQ(lines[i], report.Line());
            EXPECT_EQ(report.difficulty, 0);
            EXPECT_GE(report.swaps, 1);
            EXPECT_LT(report.swaps, report.pieces) << "each swap sends at least one piece home";
            EXPECT_GT(report.frames, 0u);
            EXPECT_TRUE(std::filesystem::exists(shots / ("level_" + std::to_string(report.level) + ".png")));
        }
        EXPECT_EQ(lines[0].rfind("level 0 difficulty 0 pieces ", 0), 0u) << lines[0];
        // Done once the following level is on: the three rewards were paid.
        EXPECT_EQ(game.TopWindow(), "GameWnd");
        EXPECT_EQ(MessageSender::CoinCount(), 3 * 15);
    }
    EXPECT_EQ(store.GetInt("_OpenMaxLvKey"), 3);

    TestDriver again({.store = &store});
    AutoPlayer::Setup setup;
    setup.levels = 2;
    AutoPlayer player(again.Session(), setup);
    Play(again, player);
    ASSERT_TRUE(player.Done()) << player.Error();
    EXPECT_EQ(LevelsOf(player), (std::vector<int>{3, 4}));
    EXPECT_EQ(MessageSender::CoinCount(), 5 * 15);
}

TEST(AutoplayE2E, AWindowItDoesNotKnowStopsItWithTheReason)
{
    TestDriver game;
    ASSERT_TRUE(game.RunUntil([&] { return game.Interactive(); }, 10.0));
    MessageSender::Send<MessageId::OpenExitWindow>();
    AutoPlayer::Setup setup;
    setup.stuckSeconds = 2.0;
    AutoPlayer player(game.Session(), setup);
    Play(game, player);
    ASSERT_TRUE(player.Failed());
    EXPECT_FALSE(player.Done());
    EXPECT_NE(player.Error().find("nothing moved on for 2 s"), std::string::npos) << player.Error();
    EXPECT_NE(player.Error().find("ExitWindow"), std::string::npos) << player.Error();
    EXPECT_FALSE(game.QuitRequested()) << "it never tapped the exit question";
}

} // namespace
