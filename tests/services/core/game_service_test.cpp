// The game services through their one entry point, on each storage backend.

#include "services/core/support/ServiceFixture.h"

#include "services/core/Secrets.h"

#include <gtest/gtest.h>

using nlohmann::json;
using servicetest::MondayMidnight;
using servicetest::Player;
using servicetest::Reply;
using servicetest::ServiceFixture;

namespace {

// Builds the target for a score page of the board "main"; the caller supplies the query already
// encoded.
std::string Page(const std::string& query) { return "/v1/leaderboards/main/scores?" + query; }

using GameServiceTest = ServiceFixture;

// As a TEST_P, this body runs once for every backend listed at the end, so it may rely only on
// behaviour they share. Call sends method, target, token and body, and gives back the status with
// the parsed JSON.
TEST_P(GameServiceTest, SignUpGivesAnIdAndASecretTokenThatOnlyItsHashIsStoredUnder)
{
    // The token argument is empty because signing up is how a player gets one.
    const Reply created = Call("POST", "/v1/players", "", R"({"name": "Ann"})");
    ASSERT_EQ(created.status, 201);
    const std::string token = created.body["token"];
    EXPECT_EQ(token.size(), 64u) << "256 random bits in hex";
    EXPECT_EQ(created.body["name"], "Ann");

    const Reply me = Call("GET", "/v1/me", token);
    EXPECT_EQ(me.status, 200);
    EXPECT_EQ(me.body["userId"], created.body["userId"]);
    EXPECT_EQ(me.body["name"], "Ann");

    services::Storage& storage = m_service->GetStorage();
    // The storage is searched by the hash of the token. Looking up the raw token must fail, which
    // shows that what is stored cannot itself be used as a key.
    EXPECT_TRUE(storage.FindPlayer(services::Secrets::Sha256Hex(token))->found);
    EXPECT_FALSE(storage.FindPlayer(token)->found) << "the token itself is no key";

    const Reply unnamed = Call("POST", "/v1/players", "", "");
    EXPECT_EQ(unnamed.status, 201);
    EXPECT_FALSE(unnamed.body["name"].get<std::string>().empty()) << "a player who gives no name gets one";
    EXPECT_NE(unnamed.body["token"], created.body["token"]);
}

TEST_P(GameServiceTest, WritesWithAMissingOrWrongTokenAreRefusedAndChangeNothing)
{
    const Player ann = SignUp("Ann");
    ASSERT_EQ(Report(ann, 5), 200);
    std::string wrong = ann.token;
    // Changes one character to another hex digit, so the token keeps a valid form and is refused
    // because nobody holds it, not because of its shape.
    wrong[0] = wrong[0] == 'a' ? 'b' : 'a';
    // The four cases are no token, a well-formed unknown one, one that is too short, and Ann's
    // user id, which other players can see and which must not work in place of her token.
    for (const std::string& token : {std::string(), wrong, std::string("short"), ann.userId}) {
        SCOPED_TRACE("token '" + token + "'");
        EXPECT_EQ(Call("POST", "/v1/leaderboards/main/scores", token, R"({"score": 9})").status, 401);
        EXPECT_EQ(Call("PUT", "/v1/me", token, R"({"name": "Mallory"})").status, 401);
        EXPECT_EQ(Call("POST", "/v1/achievements/first/progress", token, R"({"percent": 100})").status, 401);
        EXPECT_EQ(Call("POST", "/v1/achievements/first/steps", token, R"({"steps": 5})").status, 401);
        // Reading a page needs a token as well, not just writing.
        EXPECT_EQ(Call("GET", Page("start=top"), token).status, 401);
    }
    // Another player's token writes only that player's records.
    const Player bob = SignUp("Bob");
    ASSERT_EQ(Report(bob, 3), 200);
    ASSERT_EQ(Call("PUT", "/v1/me", bob.token, R"({"name": "Bobby"})").status, 200);

    // Reads the state back with the real token: Ann still has 5 and not 9, has kept her name, and
    // holds no achievements, so the refused calls left no trace.
    const Reply page = Call("GET", Page("start=top"), ann.token);
    EXPECT_EQ(RowNames(page.body), (std::vector<std::string>{"Ann:5", "Bobby:3"}));
    EXPECT_TRUE(Call("GET", "/v1/achievements", ann.token).body["achievements"].empty());
}

TEST_P(GameServiceTest, EqualScoresRankTheEarlierReportFirstThenTheLargerUserId)
{
    const Player first = SignUp("first");
    const Player second = SignUp("second");
    const Player top = SignUp("top");
    // Both players score 7, five seconds apart, so the tie must be settled by time; the 8 that
    // comes last still goes on top.
    ASSERT_EQ(Report(first, 7), 200);
    m_clock.Advance(5);
    ASSERT_EQ(Report(second, 7), 200);
    ASSERT_EQ(Report(top, 8), 200);
    // Reporting the same score again later keeps the earlier time.
    m_clock.Advance(5);
    ASSERT_EQ(Report(first, 7), 200);
    EXPECT_EQ(RowNames(Call("GET", Page("start=top"), first.token).body),
              (std::vector<std::string>{"top:8", "first:7", "second:7"}));

    // Two reports in the same second: the larger user id first.
    const Player a = SignUp("a");
    const Player b = SignUp("b");
    m_clock.Advance(5);
    ASSERT_EQ(Report(a, 3), 200);
    ASSERT_EQ(Report(b, 3), 200);
    // User ids are made by the service and differ from run to run, so the test works out the
    // expected order from the two it got.
    const bool aFirst = a.userId > b.userId;
    const json page = Call("GET", Page("start=top"), a.token).body;
    // Rows are counted from 0 and ranks from 1: after top, first and second, the two new players
    // take rows 3 and 4, which are ranks 4 and 5.
    EXPECT_EQ(page["rows"][3]["name"], aFirst ? "a" : "b");
    EXPECT_EQ(page["rows"][4]["name"], aFirst ? "b" : "a");
    // The single-entry route has to agree with the page, ties included, or a player would see two
    // different ranks.
    EXPECT_EQ(Call("GET", "/v1/leaderboards/main/me", a.token).body["entry"]["rank"], aFirst ? 4 : 5);
    EXPECT_EQ(Call("GET", "/v1/leaderboards/main/me", second.token).body["entry"]["rank"], 3);
}

// Checks the arithmetic of page borders in both directions. A page has 30 rows unless the query
// says otherwise, and a centred one puts 15 rows above the player and 14 below. For rank 99 that
// would run from 84 to 113, so it slides up to 71 to 100.
TEST_P(GameServiceTest, PagesCentreOnThePlayerAndPageOnByTokens)
{
    // 100 players, "p1" best with 100 down to "p100" with 1.
    std::vector<Player> players;
    for (int i = 1; i <= 100; ++i) {
        std::string name = "p";
        name += std::to_string(i);
        players.push_back(SignUp(name));
        // Score 101 - i gives each player a different score, so rank i belongs to the player named
        // p followed by i and no tie rule comes into play.
        ASSERT_EQ(Report(players.back(), 101 - i), 200);
    }
    // Reduces a page to its first and last rank. The page must have rows, since front and back of
    // an empty array are not defined.
    const auto ranks = [](const json& page) {
        return std::make_pair(page["rows"].front()["rank"].get<int>(), page["rows"].back()["rank"].get<int>());
    };
    // Index 49 is p50, at rank 50.
    const Player& middle = players[49];
    const json centred = Call("GET", Page("start=player&span=all"), middle.token).body;
    // 50 - 15 = 35 is the first rank, and 30 rows from there end at 64.
    EXPECT_EQ(ranks(centred), std::make_pair(35, 64));
    EXPECT_EQ(centred["player"]["rank"], 50);
    EXPECT_EQ(centred["player"]["name"], "p50");
    EXPECT_EQ(centred["total"], 100);

    // The next token continues right after rank 64, so the two pages neither overlap nor leave a
    // gap.
    const json next = Call("GET", Page("page=" + centred["next"].get<std::string>()), middle.token).body;
    EXPECT_EQ(ranks(next), std::make_pair(65, 94));
    // Only six rows remain, and the last page stays short instead of moving up to fill itself.
    const json last = Call("GET", Page("page=" + next["next"].get<std::string>()), middle.token).body;
    EXPECT_EQ(ranks(last), std::make_pair(95, 100));
    EXPECT_TRUE(last["next"].is_null()) << "nothing below the last row";
    // The page above, in the 25 rows the game asks for then.
    const json above = Call("GET", Page("page=" + centred["previous"].get<std::string>() + "&rows=25"), middle.token).body;
    // The 25 rows directly above rank 35 are ranks 10 to 34, listed from the best down although
    // the paging goes upwards.
    EXPECT_EQ(ranks(above), std::make_pair(10, 34));
    const json first = Call("GET", Page("page=" + above["previous"].get<std::string>() + "&rows=25"), middle.token).body;
    // Nine rows are left above rank 10, so this page is short too and has no previous token.
    EXPECT_EQ(ranks(first), std::make_pair(1, 9));
    EXPECT_TRUE(first["previous"].is_null());

    // Near the bottom the page moves up to stay full; a top page has nothing above.
    EXPECT_EQ(ranks(Call("GET", Page("start=player"), players[98].token).body), std::make_pair(71, 100));
    const json top = Call("GET", Page("start=top&rows=10"), middle.token).body;
    EXPECT_EQ(ranks(top), std::make_pair(1, 10));
    EXPECT_TRUE(top["previous"].is_null());
    EXPECT_EQ(top["player"]["rank"], 50) << "every page tells the player's own row";
}

TEST_P(GameServiceTest, ACentredPageAmongManyEqualScoresHoldsTheRowsOfItsRanks)
{
    // 300 players share one score, reported a few to a second (ties of time
    // too), between a few players above and below them.
    std::vector<Player> players;
    // The scores are 9 for the first five players, 5 for the next 300 and 2 for the last five, so
    // almost every rank has to be found among equal scores.
    for (int i = 0; i < 310; ++i) {
        players.push_back(SignUp("p" + std::to_string(i)));
        const int score = i < 5 ? 9 : i < 305 ? 5 : 2;
        ASSERT_EQ(Report(players.back(), score), 200);
        // The clock moves on after every seventh player, so up to seven reports share a second.
        // Within the big tie, both the time rule and the user id rule are therefore needed.
        if (i % 7 == 0)
            m_clock.Advance(1);
    }
    // The whole order, page by page from the top.
    std::vector<std::string> order;
    json page = Call("GET", Page("start=top"), players[0].token).body;
    // Follows the next tokens until there are none. At 30 rows a page this takes eleven pages for
    // 310 players, and the joined list is the reference for the centred pages below.
    for (;;) {
        const std::vector<std::string> names = RowNames(page);
        order.insert(order.end(), names.begin(), names.end());
        if (page["next"].is_null())
            break;
        page = Call("GET", Page("page=" + page["next"].get<std::string>()), players[0].token).body;
    }
    // A row skipped or repeated at a page border would change this count.
    ASSERT_EQ(order.size(), players.size());
    // Steps of 11 sample 29 players, from p0 to p308, which covers the top group, the long tie and
    // the bottom group.
    for (std::size_t i = 0; i < players.size(); i += 11) {
        SCOPED_TRACE("player p" + std::to_string(i));
        const json centred = Call("GET", Page("start=player&rows=9"), players[i].token).body;
        const std::int64_t rank = centred["player"]["rank"];
        // Ranks start at 1, so rank - 1 is the index. RowNames gives "name:score", and the part
        // from the colon on is cut off before comparing the name.
        ASSERT_EQ(order[static_cast<std::size_t>(rank - 1)].substr(0, order[rank - 1].find(':')), "p" + std::to_string(i));
        const std::int64_t first = centred["rows"][0]["rank"];
        const std::vector<std::string> rows = RowNames(centred);
        // The page must be an unbroken slice of the full order that begins at the rank its first
        // row claims: a first rank of 1 starts at index 0.
        EXPECT_EQ(rows, std::vector<std::string>(order.begin() + (first - 1), order.begin() + (first - 1) + rows.size()));
        // Even players at the very top or bottom get nine rows, because the page slides to stay
        // inside the board.
        EXPECT_EQ(rows.size(), 9u);
    }
}

TEST_P(GameServiceTest, DailyAndWeeklyBoardsRollOverAtMidnightAndOnMonday)
{
    const Player ann = SignUp("Ann");
    const Player bob = SignUp("Bob");
    // The last second of Sunday belongs to both the old day and the old week, so one second more
    // ends both.
    m_clock.Set(MondayMidnight - 1); // Sunday 23:59:59
    ASSERT_EQ(Report(ann, 4), 200);
    // The single row fits on the page, so this page has no next token; that is checked further
    // down.
    const json sunday = Call("GET", Page("start=top&span=daily&rows=1"), ann.token).body;
    EXPECT_EQ(RowNames(sunday), std::vector<std::string>{"Ann:4"});

    m_clock.Advance(1); // Monday 00:00:00: a new day and a new week
    for (const char* span : {"daily", "weekly"}) {
        SCOPED_TRACE(span);
        // Centring on a player without a score in the period is not an error; on an empty board it
        // gives an empty page.
        const json page = Call("GET", Page(std::string("start=player&span=") + span), ann.token).body;
        EXPECT_TRUE(page["rows"].empty());
        EXPECT_TRUE(page["player"].is_null()) << "a player new to the period has no row in it";
    }
    // The all-time board does not roll over and keeps Sunday's score.
    EXPECT_EQ(RowNames(Call("GET", Page("start=top&span=all"), ann.token).body), std::vector<std::string>{"Ann:4"});

    ASSERT_EQ(Report(bob, 2), 200);
    // Ann is new to Monday: her centred daily page is the top page without her.
    const json daily = Call("GET", Page("start=player&span=daily"), ann.token).body;
    EXPECT_EQ(RowNames(daily), std::vector<std::string>{"Bob:2"});
    EXPECT_TRUE(daily["player"].is_null());

    // Tuesday: a new day in the same week.
    m_clock.Advance(86400);
    // This only equals Ann's all-time best, yet it must count: the day and the week keep bests of
    // their own, apart from the all-time one.
    ASSERT_EQ(Report(ann, 4), 200);
    EXPECT_EQ(RowNames(Call("GET", Page("start=top&span=daily"), ann.token).body), std::vector<std::string>{"Ann:4"});
    const json weekly = Call("GET", Page("start=player&span=weekly"), bob.token).body;
    // The week joins Bob's score from Monday with Ann's from Tuesday, while the daily board above
    // holds just Tuesday's.
    EXPECT_EQ(RowNames(weekly), (std::vector<std::string>{"Ann:4", "Bob:2"}));
    EXPECT_EQ(weekly["player"]["rank"], 2);

    // A page token of Sunday's board still reads Sunday's board.
    EXPECT_TRUE(sunday["next"].is_null());
    // The token is put together by hand, as Sunday's page gave none. Its second part is the day
    // number, seconds divided by 86400, less one for the day before Monday. Since the token names
    // the day, paging on after midnight stays on the board where it began.
    const std::string sundayToken = "1." + std::to_string(static_cast<long long>(MondayMidnight / 86400) - 1) + ".n.1";
    EXPECT_EQ(RowNames(Call("GET", Page("page=" + sundayToken), ann.token).body), std::vector<std::string>{"Ann:4"});
}

// The limit on a report is the player's best so far, plus a burst, plus the levels that could have
// been played since that best was reached.
TEST_P(GameServiceTest, AScoreCannotRiseFasterThanLevelsCanBePlayed)
{
    services::ServiceConfig config = LooseConfig();
    config.scoreRule.burstLevels = 3;
    config.scoreRule.secondsPerLevel = 20;
    // Start puts a service with this configuration in place, so it has to come before the players
    // sign up.
    Start(config);
    const Player ann = SignUp("Ann");
    struct Step {
        double after; // seconds since the previous step
        std::int64_t score;
        int status;
        std::int64_t best;
    };
    // The steps build on each other, so their order matters. At the third, 39 seconds are worth
    // one whole level of 20, which allows 3 + 3 + 1 = 7, and 6 fits. Neither the refusal nor the
    // lower report after it may move the best or its time.
    const Step steps[] = {
        {0, 4, 422, 0},   // a new player: at most 3 at once
        {0, 3, 200, 3},
        {39, 6, 200, 6},  // 3 + 3, plus one level for 20 s
        {0, 10, 422, 6},  // 6 + 3, no time since 6 was reached
        {0, 2, 200, 6},   // a lower report changes nothing
        {60, 12, 200, 12} // 6 + 3 + 60 / 20
    };
    for (const Step& step : steps) {
        m_clock.Advance(step.after);
        const Reply reply = Call("POST", "/v1/leaderboards/main/scores", ann.token, json{{"score", step.score}}.dump());
        SCOPED_TRACE("score " + std::to_string(step.score));
        EXPECT_EQ(reply.status, step.status);
        const json entry = Call("GET", "/v1/leaderboards/main/me", ann.token).body["entry"];
        // A player without an accepted score has a null entry, which counts as 0 here, so the same
        // check covers the steps before and after the first accepted report.
        EXPECT_EQ(entry.is_null() ? 0 : entry["score"].get<std::int64_t>(), step.best);
    }
    const Reply refused = Call("POST", "/v1/leaderboards/main/scores", ann.token, R"({"score": 100})");
    // The best is now 12 and no time has passed since, so the limit is 12 + 3 = 15.
    EXPECT_EQ(refused.body["highestAllowed"], 15);
}

TEST_P(GameServiceTest, MalformedOrOutOfRangeInputIsRefused)
{
    const Player ann = SignUp("Ann");
    // One character over the limit of 32.
    const std::string longName(33, 'x');
    // These are 32 characters of three bytes each, 96 bytes in all. The name is accepted below,
    // which shows that the limit counts characters and not bytes.
    const std::string cjk32 = [] { std::string s; for (int i = 0; i < 32; ++i) s += "\xe5\x90\x8d"; return s; }();
    struct Case {
        const char* method;
        std::string target;
        std::string body;
        int status;
    };
    // A malformed board name gives 404, while a malformed achievement id gives 400. The body of 64
    // KiB and one byte must give 413 before it is parsed, since a run of spaces isn't valid JSON
    // and would otherwise give 400. Row counts outside 1 to 30 are refused, not clamped, and 2^64
    // - 1 must not wrap to a small or negative score.
    const Case cases[] = {
        {"POST", "/v1/leaderboards/main/scores", "{\"score\": 3", 400},
        {"POST", "/v1/leaderboards/main/scores", "[3]", 400},
        {"POST", "/v1/leaderboards/main/scores", R"({"score": "3"})", 400},
        {"POST", "/v1/leaderboards/main/scores", R"({"score": 3.5})", 400},
        {"POST", "/v1/leaderboards/main/scores", R"({"score": -1})", 400},
        {"POST", "/v1/leaderboards/main/scores", R"({"score": 1000001})", 400},
        {"POST", "/v1/leaderboards/main/scores", R"({"score": 18446744073709551615})", 400},
        {"POST", "/v1/leaderboards/main/scores", R"({})", 400},
        {"POST", "/v1/leaderboards/a%20b/scores", R"({"score": 1})", 404},
        {"POST", "/v1/leaderboards/" + std::string(65, 'a') + "/scores", R"({"score": 1})", 404},
        {"POST", "/v1/leaderboards/main/scores", std::string(64 * 1024 + 1, ' '), 413},
        {"DELETE", "/v1/me", "", 405},
        {"GET", "/v1/nowhere", "", 404},
        {"GET", "/v2/me", "", 404},
        {"GET", "no-slash", "", 400},
        {"GET", "/v1/leaderboards/main/scores?span=%zz", "", 400},
        {"GET", "/v1/leaderboards/main/scores?span=monthly", "", 400},
        {"GET", "/v1/leaderboards/main/scores?start=middle", "", 400},
        {"GET", "/v1/leaderboards/main/scores?rows=31", "", 400},
        {"GET", "/v1/leaderboards/main/scores?rows=0", "", 400},
        {"GET", "/v1/leaderboards/main/scores?page=3.5.n.1", "", 400},
        {"GET", "/v1/leaderboards/main/scores?page=1.5.x.1", "", 400},
        {"GET", "/v1/profiles?ids=ZZZ", "", 400},
        {"GET", "/v1/profiles?ids=", "", 400},
        {"PUT", "/v1/me", json{{"name", longName}}.dump(), 400},
        {"PUT", "/v1/me", json{{"name", "tab\there"}}.dump(), 400},
        {"PUT", "/v1/me", "{\"name\": \"\xc3\x28\"}", 400},
        {"PUT", "/v1/me", json{{"name", "   "}}.dump(), 400},
        {"PUT", "/v1/me", json{{"name", cjk32}}.dump(), 200},
        {"POST", "/v1/achievements/a%2Fb/progress", R"({"percent": 10})", 400},
        {"POST", "/v1/achievements/first/progress", R"({"percent": 100.5})", 400},
        {"POST", "/v1/achievements/first/progress", R"({"percent": null})", 400},
        {"POST", "/v1/achievements/first/steps", R"({"steps": 0})", 400},
        {"POST", "/v1/achievements/first/steps", R"({"steps": 1000001})", 400},
    };
    for (const Case& c : cases) {
        // Target and body are cut short for the trace, because one of the bodies is over 64 KiB
        // long.
        SCOPED_TRACE(std::string(c.method) + " " + c.target.substr(0, 80) + " " + c.body.substr(0, 60));
        EXPECT_EQ(Call(c.method, c.target, ann.token, c.body).status, c.status);
    }
    // Signing up takes a name by another route than renaming, so the length rule is checked there
    // as well.
    EXPECT_EQ(Call("POST", "/v1/players", "", json{{"name", longName}}.dump()).status, 400);
    // Nothing above wrote a score.
    EXPECT_TRUE(Call("GET", "/v1/leaderboards/main/me", ann.token).body["entry"].is_null());
}

TEST_P(GameServiceTest, EachTokenHasItsOwnRateLimitAndSignUpsOneBySender)
{
    services::ServiceConfig config = LooseConfig();
    // Each token may make three calls at once and then regains two a second; sign-ups are counted
    // separately, two at once and one a second.
    config.requestsPerSecond = 2;
    config.requestBurst = 3;
    config.signUpsPerSecond = 1;
    config.signUpBurst = 2;
    Start(config);
    // These two sign-ups use up the sender's burst, so the next one from the same sender is
    // refused.
    const Player ann = SignUp("Ann");
    const Player bob = SignUp("Bob");
    EXPECT_EQ(Call("POST", "/v1/players", "", "{}").status, 429) << "a third sign-up at once from one sender";
    EXPECT_EQ(Call("POST", "/v1/players", "", "{}", "10.1.2.3").status, 201) << "another sender may";

    // All three calls pass, so signing up took nothing from the new token's own allowance.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Call("GET", "/v1/me", ann.token).status, 200);
    EXPECT_EQ(Call("GET", "/v1/me", ann.token).status, 429);
    EXPECT_EQ(Report(ann, 1), 429) << "a refused request writes nothing";
    EXPECT_EQ(Call("GET", "/v1/me", bob.token).status, 200);
    // Half a second at two a second gives back one call: the first request passes and the next is
    // refused again.
    m_clock.Advance(0.5);
    EXPECT_EQ(Call("GET", "/v1/me", ann.token).status, 200) << "refilled at 2 a second";
    EXPECT_EQ(Call("GET", "/v1/me", ann.token).status, 429);
    // Time has to pass before the last check, or the read would itself be refused. The null entry
    // then shows that the report answered with 429 was not stored.
    m_clock.Advance(1);
    EXPECT_EQ(Call("GET", "/v1/leaderboards/main/me", ann.token).body["entry"], nullptr);
}

TEST_P(GameServiceTest, AchievementsKeepTheHighestPercentAndAddUpSteps)
{
    services::ServiceConfig config = LooseConfig();
    // With room for two achievements, "stars" and "levels" fill it and the third id is turned
    // away.
    config.maxAchievementsPerPlayer = 2;
    Start(config);
    const Player ann = SignUp("Ann");
    // Both helpers return the whole reply, so the checks below can look at either the status or
    // the body.
    const auto progress = [&](const std::string& id, double percent) {
        return Call("POST", "/v1/achievements/" + id + "/progress", ann.token, json{{"percent", percent}}.dump());
    };
    const auto steps = [&](const std::string& id, int count) {
        return Call("POST", "/v1/achievements/" + id + "/steps", ann.token, json{{"steps", count}}.dump());
    };
    EXPECT_EQ(progress("stars", 40).body["percent"], 40.0);
    EXPECT_EQ(progress("stars", 30).body["percent"], 40.0) << "progress never goes back";
    EXPECT_EQ(progress("stars", 62.5).body["percent"], 62.5);
    EXPECT_EQ(steps("levels", 2).body["steps"], 2);
    const Reply five = steps("levels", 3);
    // An achievement moved by steps alone reports 0 percent: the service keeps the two measures
    // apart and does not work one out from the other.
    EXPECT_EQ(five.body, (json{{"id", "levels"}, {"percent", 0.0}, {"steps", 5}}));
    // Adding a step to "stars" leaves its percent at 62.5, so one achievement can carry both
    // measures.
    EXPECT_EQ(steps("stars", 1).body, (json{{"id", "stars"}, {"percent", 62.5}, {"steps", 1}}));
    EXPECT_EQ(steps("third", 1).status, 409) << "no more than the allowed number of achievements";
    EXPECT_EQ(progress("stars", 100).status, 200) << "the ones held still move";

    const json list = Call("GET", "/v1/achievements", ann.token).body["achievements"];
    // The list comes in order of id: "levels" stands before "stars" although "stars" was reported
    // first. The refused third id does not appear.
    EXPECT_EQ(list, (json::array({{{"id", "levels"}, {"percent", 0.0}, {"steps", 5}},
                                  {{"id", "stars"}, {"percent", 100.0}, {"steps", 1}}})));
    const Player bob = SignUp("Bob");
    EXPECT_TRUE(Call("GET", "/v1/achievements", bob.token).body["achievements"].empty());
}

// A client that lost an answer can send the same numbered report again without its steps being
// added twice.
TEST_P(GameServiceTest, ANumberedStepsReportCountsOnceHoweverOftenItComes)
{
    const Player ann = SignUp("Ann");
    // Passing null leaves the field out of the body altogether, which is how an unnumbered report
    // looks.
    const auto steps = [&](int count, json report) {
        json body = {{"steps", count}};
        if (!report.is_null())
            body["report"] = report;
        return Call("POST", "/v1/achievements/levels/steps", ann.token, body.dump());
    };
    // The total goes 2, 2, 5, 5, 6: a new number adds its steps, a repeated one just answers with
    // the current total, and the unnumbered report adds one.
    EXPECT_EQ(steps(2, 1).body["steps"], 2);
    EXPECT_EQ(steps(2, 1).body["steps"], 2) << "sent again: its answer was lost";
    EXPECT_EQ(steps(3, 2).body["steps"], 5);
    EXPECT_EQ(steps(3, 2).body["steps"], 5);
    EXPECT_EQ(steps(1, nullptr).body["steps"], 6) << "unnumbered reports add up as before";
    // A report number has to be a positive integer, so 0 and a number written as text are refused.
    EXPECT_EQ(steps(1, 0).status, 400);
    EXPECT_EQ(steps(1, "7").status, 400);
    const Player bob = SignUp("Bob");
    EXPECT_EQ(Call("POST", "/v1/achievements/levels/steps", bob.token, R"({"steps": 4, "report": 1})").body["steps"], 4)
        << "each player numbers his own";
}

TEST_P(GameServiceTest, ProfilesAnswerTheKnownIdsInTheOrderAsked)
{
    const Player ann = SignUp("Ann");
    const Player bob = SignUp("Bob");
    ASSERT_EQ(Call("PUT", "/v1/me", bob.token, R"({"name": "Бob 名"})").status, 200);
    // Bob is asked for before Ann and comes back first, so the answer follows the request and not
    // the order of signing up. The id between them belongs to no player here and is left out
    // without an error.
    const json profiles = Call("GET", "/v1/profiles?ids=" + bob.userId + ",0000000000000000," + ann.userId, ann.token).body;
    EXPECT_EQ(profiles["profiles"], (json::array({{{"userId", bob.userId}, {"name", "Бob 名"}},
                                                  {{"userId", ann.userId}, {"name", "Ann"}}})));
    std::string many = ann.userId;
    // This makes 51 ids. They are one and the same, so the limit counts the ids in the request and
    // not the different players.
    for (int i = 0; i < 50; ++i)
        many += "," + ann.userId;
    EXPECT_EQ(Call("GET", "/v1/profiles?ids=" + many, ann.token).status, 400);
}

TEST_P(GameServiceTest, OnlyTheConfiguredLeaderboardsTakeReports)
{
    services::ServiceConfig config = LooseConfig();
    // Once boards are listed, any other name gives 404 for reports and for reading, even though
    // its form is valid.
    config.leaderboards = {"main"};
    Start(config);
    const Player ann = SignUp("Ann");
    EXPECT_EQ(Report(ann, 1, "main"), 200);
    EXPECT_EQ(Report(ann, 1, "other"), 404);
    EXPECT_EQ(Call("GET", "/v1/leaderboards/other/scores", ann.token).status, 404);
    // The health route answers without a token, and the cluster backend reports itself as "redis"
    // too.
    EXPECT_EQ(Call("GET", "/v1/health").body["storage"], GetParam() == "sqlite" ? "sqlite" : "redis");
}

// The fixture reads these names through GetParam to choose the backend, so a new backend has to be
// added here for the tests above to cover it.
INSTANTIATE_TEST_SUITE_P(Backends, GameServiceTest, ::testing::Values("sqlite", "redis", "cluster"), servicetest::BackendName);

} // namespace
