// The client module against the service itself, run in-process on SQLite, as
// the game runs it offline.

#include "services/client/AnswerParser.h"
#include "services/client/RequestBuilder.h"
#include "services/core/GameService.h"
#include "services/core/SqliteStorage.h"
#include "services/core/SystemClock.h"

#include <gtest/gtest.h>

namespace {

using services::AnswerParser;
using services::LeaderboardStart;
using services::RequestBuilder;
using services::ServiceResponse;
using services::TimeSpan;

// Each test gets its own fixture and therefore its own in-memory database. A request goes from
// RequestBuilder straight into GameService::Handle, and AnswerParser reads the response, so both
// ends of the format are checked against each other without a network.
class ClientTest : public ::testing::Test {
protected:
    // The service is given the clock, so m_clock has to be declared before m_service: it is then
    // built first and destroyed last.
    ClientTest() : m_service(services::SqliteStorage::Open(":memory:"), m_clock, LooseConfig()) {}

    static services::ServiceConfig LooseConfig()
    {
        // The tests send many requests without a pause, so rate limits must not get in the way. A
        // burst of 100 levels lets small scores through at once while a jump to 500 is still
        // refused.
        services::ServiceConfig config;
        config.requestsPerSecond = 0;
        config.signUpsPerSecond = 0;
        config.scoreRule.burstLevels = 100;
        return config;
    }

    // Signs a new player up and keeps the token in a builder of its own.
    RequestBuilder SignUp(const std::string& name)
    {
        // The builder carries the token for later requests, so a test with two players keeps two
        // builders and picks the caller by choosing one.
        RequestBuilder builder;
        const std::optional<services::SignInAnswer> answer = AnswerParser::SignIn(m_service.Handle(builder.SignUp(name)));
        // An ASSERT macro needs a function returning void, so this is an EXPECT, and the empty
        // token below avoids reading an absent answer after a failure.
        EXPECT_TRUE(answer && answer->token.size() == 64);
        builder.SetToken(answer ? answer->token : "");
        return builder;
    }

    services::SystemClock m_clock;
    services::GameService m_service;
};

TEST_F(ClientTest, SignsInReportsAndReadsPagesWithTheirTokens)
{
    RequestBuilder ann = SignUp("Ann");
    RequestBuilder bob = SignUp("Bob");
    // The same parser reads sign-up and Me answers; the latter carries no token, which shows as an
    // empty string and not as a failed parse.
    const std::optional<services::SignInAnswer> silent = AnswerParser::SignIn(m_service.Handle(ann.Me()));
    ASSERT_TRUE(silent);
    EXPECT_EQ(silent->name, "Ann");
    EXPECT_TRUE(silent->token.empty()) << "a silent sign-in hands out no token";

    for (int score = 1; score <= 5; ++score)
        EXPECT_EQ(AnswerParser::Report(m_service.Handle(ann.ReportScore("CgkI_board", score)))->best, score);
    EXPECT_TRUE(AnswerParser::Report(m_service.Handle(bob.ReportScore("CgkI_board", 3)))->accepted);

    // Ann holds 5 and Bob 3, so a one-row page centred on Bob is rank 2. Nothing lies below him,
    // hence no next token, while Ann's row above him gives a previous one.
    const std::optional<services::ScorePage> page =
        AnswerParser::Page(m_service.Handle(bob.LoadScores("CgkI_board", LeaderboardStart::PlayerCentred, TimeSpan::AllTime, 1)));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->total, 2);
    ASSERT_EQ(page->rows.size(), 1u);
    EXPECT_EQ(page->rows[0].rank, 2);
    EXPECT_EQ(page->rows[0].name, "Bob");
    ASSERT_TRUE(page->player);
    EXPECT_EQ(page->player->userId, page->rows[0].userId) << "Bob's own row";
    EXPECT_TRUE(page->nextToken.empty());
    ASSERT_FALSE(page->previousToken.empty());

    // Up to 25 rows are asked for, but just one lies above Bob, so the page comes back short
    // instead of repeating his row.
    const std::optional<services::ScorePage> above =
        AnswerParser::Page(m_service.Handle(bob.LoadMoreScores("CgkI_board", page->previousToken, 25)));
    ASSERT_TRUE(above && above->rows.size() == 1);
    EXPECT_EQ(above->rows[0].name, "Ann");
    EXPECT_EQ(above->rows[0].score, 5);

    const std::optional<services::EntryAnswer> entry = AnswerParser::OwnEntry(m_service.Handle(ann.OwnEntry("CgkI_board", TimeSpan::Daily)));
    ASSERT_TRUE(entry && entry->entry);
    EXPECT_EQ(entry->entry->rank, 1);
    // There are two levels of absence here: the answer itself parses, while the entry inside it is
    // empty because Ann has no score on that board.
    EXPECT_FALSE(AnswerParser::OwnEntry(m_service.Handle(ann.OwnEntry("other", TimeSpan::Daily)))->entry);

    // The highest score allowed is her best of 5 plus the burst of 100, so 105. A refusal still
    // parses as a report answer, with accepted false and the limit filled in.
    const std::optional<services::ReportAnswer> refused = AnswerParser::Report(m_service.Handle(ann.ReportScore("CgkI_board", 500)));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->accepted);
    EXPECT_EQ(refused->highestAllowed, 105);
}

TEST_F(ClientTest, AchievementsProfilesAndRenamesReadBack)
{
    RequestBuilder ann = SignUp("Ann");
    // Percent and steps reports share one answer format, so one parser reads both and the test
    // looks at the field each call changed.
    EXPECT_EQ(AnswerParser::OneAchievement(m_service.Handle(ann.SetAchievementPercent("first.win", 50)))->percent, 50.0);
    EXPECT_EQ(AnswerParser::OneAchievement(m_service.Handle(ann.IncrementAchievement("levels", 4)))->steps, 4);
    const std::optional<std::vector<services::Achievement>> list = AnswerParser::Achievements(m_service.Handle(ann.Achievements()));
    ASSERT_TRUE(list && list->size() == 2);
    EXPECT_EQ((*list)[0].id, "first.win");

    // A Cyrillic name has to survive the request body, the database and the answer's JSON
    // unchanged.
    ASSERT_TRUE(AnswerParser::SignIn(m_service.Handle(ann.Rename("Анна"))));
    // The builder keeps a token but not the user id, so the id is fetched from the service before
    // asking for the profile.
    const std::string userId = AnswerParser::SignIn(m_service.Handle(ann.Me()))->userId;
    const std::optional<std::vector<services::PlayerProfile>> profiles = AnswerParser::Profiles(m_service.Handle(ann.Profiles({userId})));
    ASSERT_TRUE(profiles && profiles->size() == 1);
    EXPECT_EQ((*profiles)[0].name, "Анна");

    // An id that would break out of its path segment is escaped, and refused as an id.
    const ServiceResponse escaped = m_service.Handle(ann.SetAchievementPercent("../me", 1));
    // A 400 with this text shows that the slash stayed inside the id and reached the achievement
    // check; an unescaped path would have led to a different route.
    EXPECT_EQ(escaped.status, 400);
    EXPECT_EQ(AnswerParser::ErrorText(escaped), "malformed achievement id");
}

TEST_F(ClientTest, AnswersThatAreNotWhatTheServiceWritesReadAsNothing)
{
    const std::string row = R"({"rank": 1, "userId": "u", "name": "n", "score": 3})";
    const std::string page = R"({"leaderboard": "b", "span": "all", "total": 1, "rows": [)" + row +
                             R"(], "player": null, "next": null, "previous": "3.0.p.1"})";
    // The well-formed page must read first. Otherwise the broken ones below could be turned down
    // for a fault in the shared text and prove nothing.
    ASSERT_TRUE(AnswerParser::Page(ServiceResponse{200, page}));
    EXPECT_EQ(AnswerParser::Page(ServiceResponse{200, page})->previousToken, "3.0.p.1");
    // The first case has a good body under a failing status; the others have status 200 but an
    // empty body, an array at the top, or one field of the wrong kind. The last total is 2^64 - 1,
    // which a signed 64-bit number cannot hold, so it must be rejected and not wrapped to a
    // negative count.
    const ServiceResponse broken[] = {
        {503, page},
        {200, ""},
        {200, "[]"},
        {200, R"({"leaderboard": "b", "span": "all", "total": 1, "rows": [{"rank": "1"}], "player": null, "next": null, "previous": null})"},
        {200, R"({"leaderboard": "b", "span": "all", "total": 1, "rows": [], "player": 7, "next": null, "previous": null})"},
        {200, R"({"leaderboard": "b", "span": "all", "total": 1.5, "rows": [], "player": null, "next": null, "previous": null})"},
        {200, R"({"leaderboard": "b", "span": "all", "total": 1, "rows": {}, "player": null, "next": null, "previous": null})"},
        {200, R"({"leaderboard": "b", "span": "all", "total": 18446744073709551615, "rows": [], "player": null, "next": null, "previous": null})"},
    };
    for (const ServiceResponse& response : broken)
        EXPECT_FALSE(AnswerParser::Page(response)) << response.body;
    EXPECT_FALSE(AnswerParser::SignIn(ServiceResponse{201, R"({"userId": "u", "name": 5})"}));
    // A 422 counts as a refused report only when it carries the report's fields; a bare error text
    // reads as nothing, just as a 401 does.
    EXPECT_FALSE(AnswerParser::Report(ServiceResponse{422, R"({"error": "x"})"}));
    EXPECT_FALSE(AnswerParser::Report(ServiceResponse{401, R"({"error": "x"})"}));
    EXPECT_FALSE(AnswerParser::Achievements(ServiceResponse{200, R"({"achievements": [{"id": "a", "percent": "1", "steps": 0}]})"}));
    EXPECT_FALSE(AnswerParser::OwnEntry(ServiceResponse{200, R"({"entry": []})"}));
    // Error text is meant for display or logs, so a body that isn't JSON gives an empty string and
    // does not throw.
    EXPECT_EQ(AnswerParser::ErrorText(ServiceResponse{500, "not json"}), "");
}

} // namespace
