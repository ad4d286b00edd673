// The rank module through the game's messages, against game services run
// in-process: the real-time rank on a player-centred page, the rank-up tips
// (at most one every 20 s), the page above, and the furthest level reported
// after each completed level.

#include "game/social/support/SocialRun.h"

#include "game/progress/GameParams.h"
#include "game/social/LeaderboardWnd.h"
#include "game/social/RealTimeRank.h"

#include <gtest/gtest.h>

namespace {

using socialrun::SocialRun;
using socialrun::TestServices;


void Send77(int score) { MessageSender::Send<MessageId::UpdateRealTimeScore>(score); }

// The real-time rank begun as a first login begins it, its page on the way.
void BeginAndSignIn(SocialRun& run)
{
    MessageSender::Send<MessageId::BeginRealTimeRank>(std::string_view(socialrun::kLevelsBoard));
    ASSERT_TRUE(run.RunUntil([&] { return run.Sdk().IsAuthenticated(); }));
}

TEST(RankMgr, BeforeAnyBeginTheRankQueriesAnswerZero)
{
    TestServices services;
    SocialRun run(services);
    run.Start();
    for (MessageId id : {MessageId::QueryRank1, MessageId::QueryRank2, MessageId::QueryRank3})
        EXPECT_EQ(run.Query(id), 0);
    EXPECT_EQ(run.rank->RealTime(), nullptr);
}

// Page values 900, 800, 700 at ranks 5, 6, 7 and a live best of 750: the
// target is the 800 (index 1), the projected rank 7. A live 810 past 20 s of
// game clock passes rank 6 with a tip; 950 ten seconds later passes the 900
// too, silently.
TEST(RankMgr, ALiveScorePassesOneRankAtATimeWithATipAtMostEveryTwentySeconds)
{
    TestServices services;
    for (int score : {1000, 990, 980, 950, 900, 800, 700})
        services.AddPlayer("p" + std::to_string(score), score);
    SocialRun run(services);
    run.Start();
    BeginAndSignIn(run);
    Send77(750); // the live score, before the page arrives
    ASSERT_TRUE(run.RunUntil([&] { return run.Query(MessageId::QueryRank3) != 0; }));
    EXPECT_EQ(run.rank->RealTime()->TargetIndex(), 5) << "the four above 900 come first on the page";
    EXPECT_EQ(run.Query(MessageId::QueryRank1), 7);
    EXPECT_EQ(run.Query(MessageId::QueryRank3), 800);
    EXPECT_EQ(run.Query(MessageId::QueryRank2), 0) << "no score of the player's own on the board";

    run.Run(21000);
    Send77(810);
    EXPECT_EQ(run.log->Ints(MessageId::ShowRankUpTip), (std::vector<std::vector<int>>{{6}}));
    EXPECT_EQ(run.rank->RealTime()->TargetIndex(), 4);
    EXPECT_EQ(run.Query(MessageId::QueryRank3), 900);

    run.Run(10000);
    Send77(950);
    EXPECT_EQ(run.log->Count(MessageId::ShowRankUpTip), 1) << "ten seconds after the last tip: none";
    EXPECT_EQ(run.rank->RealTime()->TargetIndex(), 3);
}

TEST(RankMgr, RefreshAsksForThePageAboveOnlyOnceEveryoneIsPassedAndThePlayerIsNotFirst)
{
    TestServices services;
    for (int score = 100; score < 140; ++score)
        services.AddPlayer("above" + std::to_string(score), score);
    for (int score = 1; score <= 20; ++score)
        services.AddPlayer("below" + std::to_string(score), score);
    SocialRun run(services);
    run.Start();
    ASSERT_TRUE(run.SignIn());
    MessageSender::Send<MessageId::ReportScore>(std::string_view(socialrun::kLevelsBoard), std::int64_t{50});
    ASSERT_TRUE(run.RunUntil([&] { return run.Sdk().Outbox().Empty(); }));
    MessageSender::Send<MessageId::BeginRealTimeRank>(std::string_view(socialrun::kLevelsBoard));
    ASSERT_TRUE(run.RunUntil([&] { return run.Query(MessageId::QueryRank2) != 0; }));
    EXPECT_EQ(run.Query(MessageId::QueryRank2), 41);

    MessageSender::Send<MessageId::RankRefresh>();
    run.Step(5);
    EXPECT_EQ(services.Count("page="), 0) << "someone on the page is still ahead";

    Send77(200); // passes the whole page at once
    EXPECT_EQ(run.rank->RealTime()->TargetIndex(), -1);
    MessageSender::Send<MessageId::RankRefresh>();
    run.Step(5);
    ASSERT_EQ(services.Count("page="), 1);
    EXPECT_NE(services.Seen().back().find("rows=25"), std::string::npos) << services.Seen().back();
    EXPECT_EQ(run.Query(MessageId::QueryRank3), 0) << "everyone on the page above is below 200 too";
}

TEST(RankMgr, RefreshAsksForNothingWhenThePlayerIsFirst)
{
    TestServices services;
    for (int score : {5, 4, 3})
        services.AddPlayer("p" + std::to_string(score), score);
    SocialRun run(services);
    run.Start();
    ASSERT_TRUE(run.SignIn());
    MessageSender::Send<MessageId::ReportScore>(std::string_view(socialrun::kLevelsBoard), std::int64_t{10});
    ASSERT_TRUE(run.RunUntil([&] { return run.Sdk().Outbox().Empty(); }));
    MessageSender::Send<MessageId::BeginRealTimeRank>(std::string_view(socialrun::kLevelsBoard));
    ASSERT_TRUE(run.RunUntil([&] { return run.Query(MessageId::QueryRank2) == 1; }));
    EXPECT_EQ(run.rank->RealTime()->TargetIndex(), -1);
    const std::size_t asked = services.Seen().size();
    MessageSender::Send<MessageId::RankRefresh>();
    run.Step(5);
    EXPECT_EQ(services.Seen().size(), asked);
}

// After a completed level the furthest level goes to the level leaderboard
// and to the live rank, and the page is loaded again so the player's rank is
// the new one; a page that does not come leaves the rank as it was.
TEST(RankMgr, ACompletedLevelReportsTheFurthestLevelAndRefreshesThePlayersRank)
{
    TestServices services;
    services.AddPlayer("ahead", 9);
    services.AddPlayer("behind", 2);
    SocialRun run(services);
    run.Start();
    run.Step(); // the first tick begins the real-time rank of the level leaderboard
    ASSERT_TRUE(run.RunUntil([&] { return run.rank->RealTime() && services.Count("GET /v1/leaderboards") == 1; }));

    GameParams::Set_OpenMaxLv(3);
    MessageSender::Send<MessageId::LevelCompleted>();
    EXPECT_EQ(run.log->Of(MessageId::ReportScore).at(0).text, socialrun::kLevelsBoard);
    EXPECT_EQ(run.log->Ints(MessageId::ReportScore), (std::vector<std::vector<int>>{{3}}));
    EXPECT_EQ(run.log->Ints(MessageId::UpdateRealTimeScore), (std::vector<std::vector<int>>{{3}}));
    ASSERT_TRUE(run.RunUntil([&] { return run.Query(MessageId::QueryRank2) == 2; }));

    services.SetDown(true);
    GameParams::Set_OpenMaxLv(12);
    MessageSender::Send<MessageId::LevelCompleted>();
    run.Step(60);
    EXPECT_EQ(run.Query(MessageId::QueryRank2), 2);
    services.SetDown(false);
    ASSERT_TRUE(run.RunUntil([&] { return run.Sdk().Outbox().Empty(); }, 30000));
    MessageSender::Send<MessageId::LevelCompleted>();
    EXPECT_TRUE(run.RunUntil([&] { return run.Query(MessageId::QueryRank2) == 1; }));
}

TEST(RankMgr, ScoresForALeaderboardNotConfiguredAreIgnored)
{
    TestServices services;
    SocialRun run(services);
    run.Start();
    ASSERT_TRUE(run.SignIn());
    MessageSender::Send<MessageId::ReportScore>(std::string_view("someone_elses_board"), std::int64_t{3});
    run.Step(5);
    EXPECT_EQ(services.Count("POST /v1/leaderboards"), 0);
}

TEST(RankMgr, TheLeaderboardButtonSignsInAndOpensTheLeaderboardOnlyWhenSignedIn)
{
    TestServices services;
    services.SetDown(true);
    SocialRun run(services);
    run.Start();
    IMessageResult* answer = MessageSender::Send<MessageId::OpenLeaderboardUI>();
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->AsInt(), 1);
    run.Step(10);
    EXPECT_EQ(run.Sdk().Leaderboard(), nullptr) << "no player and no services: no window";

    services.SetDown(false);
    MessageSender::Send<MessageId::OpenLeaderboardUI>();
    ASSERT_TRUE(run.RunUntil([&] { return run.Sdk().Leaderboard() && run.Sdk().Leaderboard()->IsOpen(); }));
}

} // namespace
