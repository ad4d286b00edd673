// The user services as the game uses them, against game services run
// in-process: sign-in, the identity kept in the save, and reports that wait
// in the save until the services take them.

#include "game/social/support/SocialRun.h"

#include "game/social/ReportOutbox.h"
#include "game/social/ServicesIdentity.h"

#include <gtest/gtest.h>

namespace {

using socialrun::SocialRun;
using socialrun::TestServices;

const std::string ScoreReports = "POST /v1/leaderboards/" + socialrun::kLevelsBoard + "/scores";

// The save of a run whose player signed in to `services`.
engine::MemoryStore SaveOfASignedInPlayer(TestServices& services)
{
    SocialRun run(services);
    run.Start();
    EXPECT_TRUE(run.SignIn());
    return run.Save();
}

TEST(UserServices, ASecondSignInWhileTheFirstRunsIsDroppedAndNeverCalledBack)
{
    TestServices services;
    SocialRun run(services);
    run.Start();
    std::vector<std::string> answers;
    run.Sdk().Login_Zhudong([&](bool ok) { answers.push_back(ok ? "first" : "first failed"); });
    EXPECT_TRUE(run.Sdk().Login_Zhudong([&](bool) { answers.push_back("second"); }));
    EXPECT_TRUE(run.Sdk().SigningIn());
    run.RunUntil([&] { return !answers.empty(); });
    run.Step(10);
    EXPECT_EQ(answers, std::vector<std::string>{"first"});
    EXPECT_EQ(services.Count("POST /v1/players"), 1) << "one sign-up";
    EXPECT_TRUE(run.Sdk().IsAuthenticated());
    EXPECT_FALSE(run.Sdk().GetUserId().empty());
}

TEST(UserServices, ASilentSignInWhileSignedInAnswersTrueAtOnceWithoutAskingTheServices)
{
    TestServices services;
    SocialRun run(services);
    run.Start();
    ASSERT_TRUE(run.SignIn());
    const std::size_t asked = services.Seen().size();
    bool answered = false;
    run.Sdk().Login_JinMo([&](bool ok) { answered = ok; });
    EXPECT_TRUE(answered) << "at once, inside the call";
    run.Step(5);
    EXPECT_EQ(services.Seen().size(), asked);
}

TEST(UserServices, ReportsWhileSignedOutSendNothing)
{
    TestServices services;
    SocialRun run(services);
    run.Start();
    MessageSender::Send<MessageId::ReportScore>(std::string_view(socialrun::kLevelsBoard), std::int64_t{5});
    run.Sdk().SetAchievementStep("ach_levels", 1);
    EXPECT_TRUE(run.Sdk().Outbox().Empty()) << "skipped, not kept";
    // The sign-in that follows sends none of them either.
    ASSERT_TRUE(run.RunUntil([&] { return run.Sdk().IsAuthenticated(); }));
    run.Step(10);
    EXPECT_EQ(services.Count(ScoreReports), 0);
    EXPECT_EQ(services.Count("/steps"), 0);
}

TEST(UserServices, TheFirstSignInMakesAPlayerWhomTheNextLaunchKnows)
{
    TestServices services;
    engine::MemoryStore save;
    std::string userId;
    {
        SocialRun run(services);
        run.Start();
        // The rank module's first tick signs in; before it, nothing is asked.
        EXPECT_TRUE(services.Seen().empty());
        run.RunUntil([&] { return run.Sdk().IsAuthenticated(); });
        userId = run.Sdk().GetUserId();
        save = run.Save();
    }
    // The next launch knows the player: the services are asked whose token it is, no new player is made.
    SocialRun again(services);
    again.store = save;
    again.Start();
    again.RunUntil([&] { return again.Sdk().IsAuthenticated(); });
    EXPECT_EQ(again.Sdk().GetUserId(), userId);
    EXPECT_EQ(services.Count("POST /v1/players"), 1);
    EXPECT_EQ(services.Count("GET /v1/me"), 1);
    EXPECT_NE(save.GetString(ServicesIdentity::Key).value_or("").find(userId), std::string::npos);
}

TEST(UserServices, AKnownPlayerSignsInWhileTheServicesAreDownAndAnUnknownOneDoesNot)
{
    TestServices services;
    const engine::MemoryStore save = SaveOfASignedInPlayer(services);
    services.SetDown(true);
    {
        SocialRun known(services);
        known.store = save;
        known.Start();
        EXPECT_TRUE(known.SignIn()) << "the token is checked again with every request";
    }
    SocialRun stranger(services);
    stranger.Start();
    EXPECT_FALSE(stranger.SignIn());
    EXPECT_FALSE(stranger.Sdk().IsAuthenticated());
}

TEST(UserServices, ATokenTheServicesDoNotKnowIsForgottenAndThePlayerSignsUpAnew)
{
    TestServices services;
    const engine::MemoryStore save = SaveOfASignedInPlayer(services);
    TestServices freshServices; // the board was started over
    SocialRun again(freshServices);
    again.store = save;
    again.Start();
    ASSERT_TRUE(again.SignIn());
    EXPECT_EQ(freshServices.Count("GET /v1/me"), 1);
    EXPECT_EQ(freshServices.Count("POST /v1/players"), 1);
    EXPECT_EQ(freshServices.Call("GET", "/v1/me", ServicesIdentity::Load("test services").token)["userId"], again.Sdk().GetUserId());
}

TEST(UserServices, ATokenGoesOnlyToTheServicesThatIssuedIt)
{
    TestServices first;
    engine::MemoryStore save;
    std::string token;
    {
        SocialRun run(first, nullptr, "first services");
        run.Start();
        ASSERT_TRUE(run.SignIn());
        token = ServicesIdentity::Load("first services").token;
        save = run.Save();
    }
    ASSERT_FALSE(token.empty());
    TestServices second;
    SocialRun other(second, nullptr, "second services");
    other.store = save;
    other.Start();
    ASSERT_TRUE(other.SignIn());
    for (const std::string& sent : second.Tokens())
        EXPECT_NE(sent, token);
    EXPECT_EQ(second.Count("POST /v1/players"), 1);
}

// A report made while the services do not answer waits in the save; it goes
// again later (after 5 s, then 10 s, ...), and once it is taken it is gone:
// it arrives once. Reports that wait together merge.
TEST(UserServices, AReportTheServicesCannotTakeWaitsInTheSaveAndArrivesOnce)
{
    TestServices services;
    SocialRun run(services);
    run.Start();
    ASSERT_TRUE(run.SignIn());
    services.SetDown(true);
    MessageSender::Send<MessageId::ReportScore>(std::string_view(socialrun::kLevelsBoard), std::int64_t{4});
    MessageSender::Send<MessageId::ReportScore>(std::string_view(socialrun::kLevelsBoard), std::int64_t{6});
    run.Sdk().SetAchievementStep("ach_levels", 2);
    run.Sdk().SetAchievementStep("ach_levels", 3);
    run.Step(30);
    EXPECT_EQ(run.Sdk().Outbox().Reports().size(), 2u) << "one score, one count of steps";
    EXPECT_NE(run.Save().GetString(ReportOutbox::Key).value_or("").find("\"amount\":6"), std::string::npos);

    services.SetDown(false);
    EXPECT_TRUE(run.RunUntil([&] { return run.Sdk().Outbox().Empty(); }, 30000));
    run.Step(600);
    EXPECT_EQ(services.Count(ScoreReports), 1) << "the waiting scores went as one, once";
    EXPECT_EQ(services.Count("/steps"), 1);
    const std::string token = ServicesIdentity::Load("test services").token;
    EXPECT_EQ(services.Call("GET", "/v1/leaderboards/" + socialrun::kLevelsBoard + "/me", token)["entry"]["score"], 6);
    EXPECT_EQ(services.Call("GET", "/v1/achievements", token)["achievements"][0]["steps"], 5);
    EXPECT_EQ(services.Call("GET", "/v1/achievements", token)["achievements"][0]["id"], "ach_levels_0001")
        << "the name settings.json maps to the services' id";
}

// Steps add up on the services, so a report whose answer is lost goes again
// under the number it had, and the steps that came meanwhile wait for it.
TEST(UserServices, StepsWhoseAnswerWasLostGoAgainAndCountOnce)
{
    TestServices services;
    SocialRun run(services);
    run.Start();
    ASSERT_TRUE(run.SignIn());
    services.LoseAnswers(1);
    run.Sdk().SetAchievementStep("ach_levels", 2);
    ASSERT_TRUE(run.RunUntil([&] { return services.Count("/steps") == 1; }));
    run.Sdk().SetAchievementStep("ach_levels", 3);
    EXPECT_TRUE(run.RunUntil([&] { return run.Sdk().Outbox().Empty(); }, 60000));
    run.Step(600);
    EXPECT_EQ(services.Count("/steps"), 3) << "the lost one, the same again, then the 3";
    const std::string token = ServicesIdentity::Load("test services").token;
    EXPECT_EQ(services.Call("GET", "/v1/achievements", token)["achievements"][0]["steps"], 5);
}

TEST(UserServices, ReportsLeftWaitingWhenTheGameEndsGoAtTheNextLaunch)
{
    TestServices services;
    engine::MemoryStore save;
    {
        SocialRun run(services);
        run.Start();
        ASSERT_TRUE(run.SignIn());
        services.SetDown(true);
        MessageSender::Send<MessageId::ReportScore>(std::string_view(socialrun::kLevelsBoard), std::int64_t{3});
        run.Step(5);
        save = run.Save();
    }
    services.SetDown(false);
    SocialRun again(services);
    again.store = save;
    again.Start();
    EXPECT_TRUE(again.RunUntil([&] { return again.Sdk().Outbox().Empty(); }));
    EXPECT_EQ(services.Count(ScoreReports), 1);
}

// A score above what the services allow yet waits a minute while the other
// reports go on; a report the services refuse for good is dropped.
TEST(UserServices, ScoresRefusedAsTooFastWaitAndReportsRefusedForGoodAreDropped)
{
    services::ServiceConfig config = TestServices::LooseConfig();
    config.scoreRule = services::ScoreRule{};
    TestServices services(config);
    SocialRun run(services);
    run.Start();
    ASSERT_TRUE(run.SignIn());
    MessageSender::Send<MessageId::ReportScore>(std::string_view(socialrun::kLevelsBoard), std::int64_t{40});
    run.Sdk().SetAchievementStep("ach_login", 1);
    run.Sdk().SetAchievement("bad/id", 50.0f);
    run.Step(10);
    EXPECT_EQ(services.Count(ScoreReports), 1);
    EXPECT_EQ(services.Count("/steps"), 1) << "the steps did not wait behind the score";
    ASSERT_EQ(run.Sdk().Outbox().Reports().size(), 1u) << "the bad id is dropped, the score waits";
    EXPECT_EQ(run.Sdk().Outbox().Reports()[0].amount, 40);

    services.clock.Advance(40 * 20);
    run.Run(30000);
    EXPECT_EQ(services.Count(ScoreReports), 1) << "not before a minute";
    run.Run(31000);
    EXPECT_EQ(services.Count(ScoreReports), 2);
    EXPECT_TRUE(run.Sdk().Outbox().Empty());
}

TEST(UserServices, OnlyHttpsOrHttpToThisMachineIsAServicesAddress)
{
    for (const char* good : {"https://games.example.org", "https://games.example.org:8443/", "http://127.0.0.1:8470",
                             "http://localhost:8470/", "http://[::1]:8470"})
        EXPECT_TRUE(ServicesEndpoint::IsAllowedAddress(good)) << good;
    for (const char* bad : {"http://games.example.org", "http://127.0.0.2:8470", "ftp://127.0.0.1", "127.0.0.1:8470",
                            "https://", "http://user:secret@127.0.0.1:8470", "http://127.0.0.1@evil.example.org",
                            "http://localhost.example.org", "https://games.example.org/a b", ""})
        EXPECT_FALSE(ServicesEndpoint::IsAllowedAddress(bad)) << bad;
}

} // namespace
