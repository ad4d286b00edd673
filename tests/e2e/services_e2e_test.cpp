// The user services as players meet them, through the test driver: the pause
// window's leaderboard button, and two profiles against one real
// puzzle-services process on a loopback port (the second passes the first,
// hears of it and sees its rank at home; the server killed mid-run, the game
// playing on and the report arriving once after the restart).

#include "e2e/support/PlayBoard.h"
#include "e2e/support/TestDriver.h"
#include "support/ServicesServer.h"

#include "engine/kv/MemoryStore.h"
#include "engine/ui/GList.h"
#include "engine/ui/GTextField.h"
#include "engine/net/HttpClient.h"
#include "game/config/GameSettings.h"
#include "game/core/MessageSender.h"
#include "game/platform/UserSDK.h"
#include "game/progress/GameParams.h"
#include "game/social/RealTimeRank.h"
#include "game/social/ServicesIdentity.h"
#include "game/social/ServicesSDK.h"
#include "game/social/UserSdkMgr.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace {

// A returning player whose furthest open level is `furthest`: the game boots to home.
std::unique_ptr<TestDriver> Launch(engine::MemoryStore& store, int furthest, const std::string& servicesUrl = {})
{
    store.SetInt("FirstLogin", 1);
    store.SetInt("_OpenMaxLvKey", furthest);
    auto game = std::make_unique<TestDriver>(TestDriver::Options { .store = &store, .servicesUrl = servicesUrl });
    EXPECT_TRUE(game->RunUntil([&] { return game->WindowIsUp("MainWnd"); }, 10.0)) << game->TopWindow();
    return game;
}

// Home -> the furthest level's board, at rest.
void PlayFurthestLevel(TestDriver& game, PlayBoard& board)
{
    ASSERT_TRUE(game.Tap("MainWnd/_BestLvBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("DiffLevelWnd"); }, 3.0)) << game.TopWindow();
    ASSERT_TRUE(game.Tap("DiffLevelWnd/_Item1"));
    ASSERT_TRUE(board.WaitUntilAtRest());
}

void SolveLevel(TestDriver& game, PlayBoard& board)
{
    ASSERT_TRUE(board.SolveByDrags());
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("GameOverWnd"); }, 5.0)) << game.TopWindow();
}

// The server's plausibility rule allows the few levels these players jump at once.
const std::vector<std::string> ServerArguments = {"--burst-levels", "50"};

// A player of its own profile on the server, signed in at home.
struct Player {
    Player(int furthest, const servicetest::ServicesServer& server)
        : game(Launch(store, furthest, server.Url())), board(*game)
    {
        signedIn = game->RunUntilServed([] { return UserSDK::Current() && !UserSDK::Current()->GetUserId().empty(); }, 10.0);
    }

    engine::MemoryStore store;
    std::unique_ptr<TestDriver> game;
    PlayBoard board;
    bool signedIn = false;
};

// The "No." rank home shows on the furthest level's cell; empty when none.
std::string RankAtHome(const TestDriver& game)
{
    const auto* list = dynamic_cast<const engine::GList*>(game.Find("MainWnd/_List"));
    for (int item = 0; list && item < list->NumItems(); ++item) {
        const engine::GComponent* row = list->GetItemObject(item) ? list->GetItemObject(item)->AsComponent() : nullptr;
        for (int cell = 0; row && cell < row->NumChildren(); ++cell) {
            const engine::GComponent* button = row->GetChildAt(cell)->AsComponent();
            const auto* label = button ? button->GetChildAs<engine::GTextField>("_PhbLabel") : nullptr;
            if (label && !label->Text().empty())
                return label->Text();
        }
    }
    return {};
}

// The services' answer to a GET with the player's token.
nlohmann::json Ask(const servicetest::ServicesServer& server, const std::string& path, const std::string& token)
{
    const std::atomic<bool> cancel = false;
    const engine::FetchResult result = engine::HttpClient().Send(
        server.Url() + path, {"GET", {"Authorization: Bearer " + token}, ""}, engine::FetchLimits{}, cancel);
    return result.Ok() ? nlohmann::json::parse(result.body, nullptr, false) : nlohmann::json();
}

TEST(ServicesE2E, ThePauseWindowsLeaderboardButtonOpensTheLeaderboardOverThePause)
{
    engine::MemoryStore store;
    auto game = Launch(store, 2);
    PlayBoard board(*game);
    PlayFurthestLevel(*game, board);
    ASSERT_TRUE(game->Tap("GameWnd/_SetBtn"));
    ASSERT_TRUE(game->RunUntil([&] { return game->WindowIsUp("PauseWnd"); }, 3.0));
    EXPECT_EQ(game->TextOf("PauseWnd/_RankBtn"), "Leaderboard");

    ASSERT_TRUE(game->Tap("PauseWnd/_RankBtn"));
    ASSERT_TRUE(game->RunUntilServed([&] { return game->WindowIsUp("LeaderboardWnd"); })) << game->TopWindow();
    game->BackKey();
    ASSERT_TRUE(game->RunUntil([&] { return game->WindowIsUp("PauseWnd"); }, 3.0)) << game->TopWindow();
    EXPECT_TRUE(game->Find("GameWnd")) << "the level is still there, paused";
}

// Two players on one server: the second passes the first's furthest level,
// is told so at once and sees its rank at home.
TEST(ServicesE2E, ASecondPlayerPassesTheFirstHearsOfItAndSeesTheRankAtHome)
{
    servicetest::ServicesServer server(PUZZLE_SERVICES_BINARY, ServerArguments);
    ASSERT_TRUE(server.Running());
    {
        Player first(2, server);
        ASSERT_TRUE(first.signedIn);
        PlayFurthestLevel(*first.game, first.board);
        SolveLevel(*first.game, first.board);
        ASSERT_EQ(GameParams::_OpenMaxLv(), 3);
        const std::string token = ServicesIdentity::Load(server.Url()).token;
        const std::string board = GameSettings::LevelLeaderboardId();
        ASSERT_TRUE(first.game->RunUntilServed([&] {
            return Ask(server, "/v1/leaderboards/" + board + "/me?span=all", token)["entry"]["score"] == 3;
        })) << "the first player's level reached the server";
    }

    Player second(3, server);
    ASSERT_TRUE(second.signedIn);
    TestDriver* game = second.game.get();
    EXPECT_EQ(RankAtHome(*game), "") << "no score yet, no rank";
    ASSERT_TRUE(game->RunUntilServed([] { return MessageSender::Send<MessageId::QueryRank3>()->AsLong() == 3; }))
        << "the first player's level is the one to pass";
    game->RunFor(RealTimeRank::TipIntervalSeconds); // tips come 20 s apart, the first 20 s after the start
    PlayFurthestLevel(*game, second.board);
    ASSERT_TRUE(second.board.SolveByDrags());
    // The tip shows for a moment as the level ends, before the level-complete window.
    std::string tip;
    ASSERT_TRUE(game->RunUntil([&] {
        if (game->Find("TipWnd"))
            tip = game->TextOf("TipWnd/tips");
        return game->WindowIsUp("GameOverWnd");
    }, 5.0)) << game->TopWindow();
    EXPECT_EQ(tip, "You overtook No. 1!");
    ASSERT_TRUE(game->Tap("GameOverWnd/_HomeBtn"));
    ASSERT_TRUE(game->RunUntilServed([&] { return game->WindowIsUp("MainWnd") && RankAtHome(*game) == "No.1"; }))
        << "home shows '" << RankAtHome(*game) << "' under " << game->TopWindow();
}

// The server dies while a level is played: the frames go on, the level ends,
// the report waits in the save and arrives once the server is back, once.
TEST(ServicesE2E, AReportMadeWhileTheServerIsDownArrivesOnceAfterItsRestart)
{
    servicetest::ServicesServer server(PUZZLE_SERVICES_BINARY, ServerArguments);
    ASSERT_TRUE(server.Running());
    Player player(2, server);
    ASSERT_TRUE(player.signedIn);
    TestDriver* game = player.game.get();
    PlayBoard& pieces = player.board;
    const std::string token = ServicesIdentity::Load(server.Url()).token;
    PlayFurthestLevel(*game, pieces);

    server.Kill();
    SolveLevel(*game, pieces);
    UserSDK::Current()->SetAchievementStep("ach_levels", 2);
    ASSERT_TRUE(game->Tap("GameOverWnd/_NextBtn"));
    ASSERT_TRUE(game->RunUntil([&] { return game->Find("GameOverWnd") == nullptr && pieces.AtRest(); }, 10.0))
        << "the next level is played while the server is down";
    const ReportOutbox& outbox = UserSdkMgr::Instance()->Services()->Outbox();
    EXPECT_FALSE(outbox.Empty());
    EXPECT_NE(player.store.GetString(ReportOutbox::Key).value_or("").find("\"amount\":3"), std::string::npos)
        << "the score waits in the save";

    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(game->RunUntilServed([&] { return outbox.Empty(); }, 30.0)) << player.store.GetString(ReportOutbox::Key).value_or("");
    // A second sending would go within the next seconds of game time (the
    // first retry waits 5 s): serve them all, then read what arrived.
    game->RunUntilServed([] { return false; }, 1.0);
    EXPECT_EQ(Ask(server, "/v1/leaderboards/" + GameSettings::LevelLeaderboardId() + "/me?span=all", token)["entry"]["score"], 3);
    const nlohmann::json achievements = Ask(server, "/v1/achievements", token)["achievements"];
    int steps = -1;
    for (const nlohmann::json& achievement : achievements)
        if (achievement.value("id", "") == GameSettings::Text("/services/achievements/ach_levels"))
            steps = achievement.value("steps", -1);
    EXPECT_EQ(steps, 2) << "the steps were added once: " << achievements.dump();
}

} // namespace
