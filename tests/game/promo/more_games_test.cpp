// The other games from a promotion server played by a local one: the list,
// the icons, the counter, and what hostile answers can (not) do.

#include "game/platform/support/ServiceRun.h"

#include "engine/res/Texture.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/promo/MoreGameList.h"
#include "game/promo/MoreGameMgr.h"
#include "support/ServiceServer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using servicetest::ServiceRun;
using servicetest::ServiceServer;

const std::string kCount = MoreGameMgr::CountPath;
const std::string kList = MoreGameMgr::ListPath;
const std::string kCounter = MoreGameMgr::CounterPath;

// Builds one record as the server sends it: Game(1, "org.example.one", 1) gives id 1, name "Game
// 1", game_type 0, game_group 1 and version 1. The package goes in unescaped, so a record that
// needs odd characters is written out as raw JSON instead.
std::string Game(int id, const std::string& package, int group, int version = 1)
{
    return R"({"id":)" + std::to_string(id) + R"(,"pkg_name":")" + package + R"(","name":"Game )" + std::to_string(id)
        + R"(","game_type":0,"game_group":)" + std::to_string(group) + R"(,"version":)" + std::to_string(version) + "}";
}

// Lists what lies below the folder as relative paths. Subfolders count as entries too, which the
// check of the root folder further down relies on.
std::vector<std::string> Files(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(entry.path(), folder).string());
    // The order of a directory iteration is unspecified, so without the sort the comparisons with
    // literal lists would depend on the file system.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<int> ReadyIds(const MoreGameMgr& games)
{
    std::vector<int> ids;
    for (const MoreGame* game : games.Ready())
        ids.push_back(game->id);
    return ids;
}

// A promotion server, the run with its address, and the module.
struct PromoRun {
    // The server has to be up before the service is built, because its address goes into the
    // service's settings. The order of the members below guarantees that, not the order of this
    // initialiser list.
    explicit PromoRun(std::map<std::string, ServiceServer::Handler> routes)
        : server(std::move(routes)), service({ { "promotionServer", server.Url("") } })
    {
        // Tight limits let the refusals happen within a test: a handler that sleeps 1500 ms
        // overruns the 1000 ms total, and a body of 1 GiB overruns the 2 MiB cap.
        service.downloads->SetServiceLimits({ .connectTimeoutMs = 1000, .totalTimeoutMs = 1000,
                                              .maxBytes = 2u * 1024u * 1024u, .maxRedirects = 1 });
    }
    // Kept apart from the constructor so that a test can fill the store first; the stored list is
    // read when the module starts.
    void Start() { games.Init(); }
    // Module ticks in frames until `done`; false when it never held.
    bool TicksUntil(const std::function<bool()>& done)
    {
        // The module is ticked before the condition is asked, so `done` sees the state after this
        // frame's work.
        return service.FramesUntil([&] {
            games.Tick(16);
            return done();
        });
    }
    // Ticks until the server has been quiet for a while and nothing is in flight.
    void Settle()
    {
        // The && stops at a pending request, so such a frame is not counted as quiet. The wait
        // ends at the 31st counted frame, which leaves the module time to start a follow-up
        // request.
        TicksUntil([&] { return service.downloads->ServicesPending() == 0 && ++quietFrames > 30; });
        // A test may settle more than once, and the next wait has to count from zero again.
        quietFrames = 0;
    }

    // Members are built in this order and destroyed in reverse: the module goes first, then the
    // service it downloads through, and the server last.
    ServiceServer server;
    ServiceRun service;
    MoreGameMgr games;
    int quietFrames = 0;
};

TEST(MoreGames, TheListTheIconsAndTheCounterComeFromThePromotionServer)
{
    const std::string icon = servicetest::Png(64, 64);
    // The third package is the game's own. Its record is valid and its icon is served like the
    // others, so its absence from the ready list can come from nothing but the package name.
    PromoRun promo({ { kCount, ServiceServer::Text("3") },
                     { kList, ServiceServer::Text("[" + Game(1, "org.example.one", 1) + "," + Game(2, "org.example.two", 2) + ","
                                                  + Game(3, "org.example.picturepuzzle", 3) + "]") },
                     { "/icon/1_s.png", ServiceServer::Text(icon, 200, "image/png") },
                     { "/icon/2_s.png", ServiceServer::Text(icon, 200, "image/png") },
                     { "/icon/3_s.png", ServiceServer::Text(icon, 200, "image/png") },
                     { kCounter, ServiceServer::Text("Ok") } });
    promo.Start();
    // No frame has run since the start, so no answer can have arrived yet.
    EXPECT_FALSE(MessageSender::Send<MessageId::QueryMoreGamesReady>()->Value);
    // The count rises when the request reaches the server, which is before the icon is written
    // here. Settling afterwards gives the answer time to be handled.
    ASSERT_TRUE(promo.TicksUntil([&] { return promo.server.Count("/icon/3_s.png") == 1; }));
    promo.Settle();
    // Stored and shown are different sets: three icons and three records are kept, while two games
    // are ready.
    EXPECT_EQ(ReadyIds(promo.games), (std::vector<int> { 1, 2 })) << "this game's own package is never shown";
    EXPECT_TRUE(MessageSender::Send<MessageId::QueryMoreGamesReady>()->Value);
    EXPECT_EQ(Files(promo.service.data), (std::vector<std::string> { "1_s.png", "2_s.png", "3_s.png" }))
        << "written as PNG under their names, no temporary file left";
    std::string error;
    EXPECT_NE(engine::Texture::Decode(promo.service.data + "/1_s.png", error), nullptr) << error;
    const std::string stored = promo.service.run.store.GetString(MoreGameMgr::StoreKey).value_or("");
    EXPECT_EQ(MoreGameList::FromStored(stored).games.size(), 3u);
    // Game() sends no img field, so the 1 found in the store was added on this side.
    EXPECT_NE(stored.find(R"("img":1)"), std::string::npos);

    promo.games.ReportNewUsers(2);
    ASSERT_TRUE(promo.TicksUntil([&] { return promo.server.Count(kCounter) == 1; }));
    promo.Settle();
    // The number travels in the log parameter, followed by a bar. The body "Ok" is what counts as
    // the acknowledgement and brings the pending number back to 0.
    EXPECT_EQ(promo.server.Requests(kCounter)[0].params.at("log"), "2|");
    EXPECT_EQ(promo.service.run.store.GetInt(MoreGameMgr::NewUsersKey), 0) << "acknowledged";
}

TEST(MoreGames, AnUnacknowledgedCountStaysAndGoesWithTheNextReport)
{
    // The counter answers with status 200 but not with "Ok", so the report is not taken as
    // acknowledged.
    PromoRun promo({ { kCount, ServiceServer::Text("0") }, { kCounter, ServiceServer::Text("busy") } });
    promo.Start();
    promo.games.ReportNewUsers(2);
    // The reported 2 has to be in the store before the next report, which then sends the sum: 2 +
    // 1 gives "3|" in the second request.
    ASSERT_TRUE(promo.TicksUntil([&] { return promo.service.run.store.GetInt(MoreGameMgr::NewUsersKey) == 2; }));
    promo.games.ReportNewUsers(1);
    ASSERT_TRUE(promo.TicksUntil([&] { return promo.server.Count(kCounter) == 2; }));
    EXPECT_EQ(promo.server.Requests(kCounter)[1].params.at("log"), "3|");
    EXPECT_EQ(promo.server.Count(kList), 0) << "a count of 0 fetches no list";
}

TEST(MoreGames, ANewVersionOfAKnownGameFetchesItsIconAgain)
{
    const std::string icon = servicetest::Png(32, 32);
    PromoRun promo({ { kCount, ServiceServer::Text("1") },
                     { kList, ServiceServer::Text("[" + Game(1, "org.example.one", 1, 2) + "]") },
                     { "/icon/1_s.png", ServiceServer::Text(icon, 200, "image/png") } });
    // The values follow the declaration order of MoreGame. The store knows version 1 while the
    // server offers version 2; the closing 4 is the click count that has to survive the update.
    MoreGame known { 1, "org.example.one", "Old", 0, 1, 1, 0, 0, 1, 4 };
    promo.service.run.store.SetString(MoreGameMgr::StoreKey, MoreGameList::ToStored({ known }));
    promo.Start();
    // Asked before the first tick, so the answer rests on the store alone.
    EXPECT_EQ(ReadyIds(promo.games), std::vector<int> { 1 }) << "ready from the stored list";
    ASSERT_TRUE(promo.TicksUntil([&] { return promo.server.Count("/icon/1_s.png") == 1; }));
    promo.Settle();
    ASSERT_EQ(promo.games.Stored().size(), 1u);
    // The update merges two sources: version and name come from the server's record, the click
    // count from the stored one.
    EXPECT_EQ(promo.games.Stored()[0].version, 2);
    EXPECT_EQ(promo.games.Stored()[0].name, "Game 1");
    EXPECT_EQ(promo.games.Stored()[0]._ClickNum, 4) << "the game's own fields stay";
    EXPECT_EQ(promo.games.Stored()[0].img, 1);
}

// Answers of a broken or hostile server: nothing lands outside the data
// folder, nothing that fails a check is kept, the frames go on meanwhile.
struct Hostile {
    // Also becomes the last part of the test's name, where GoogleTest accepts letters, digits and
    // underscores.
    const char* name;
    // A function rather than a ready map, so that the pictures and the long list are built when
    // the case runs and not when the cases are registered.
    std::function<std::map<std::string, ServiceServer::Handler>()> routes;
    std::vector<int> ready;            // what can be shown afterwards
    std::vector<std::string> files;    // what the data folder holds afterwards
    const char* logged;                // a line that says what was refused
};

// The announced count is 1 however long the list is. Both paths are assigned last and so replace
// entries for them in `more`.
std::map<std::string, ServiceServer::Handler> ListOf(const std::string& list,
                                                    std::map<std::string, ServiceServer::Handler> more = {})
{
    more[kCount] = ServiceServer::Text("1");
    more[kList] = ServiceServer::Text(list);
    return more;
}

// The records are well formed and differ in id, package and group, so their number is the one
// thing left to object to: 10000 - 100 gives the 9900 in the expected log line.
std::string TenThousandGames()
{
    std::string list = "[";
    for (int id = 1; id <= 10000; ++id)
        list += (id > 1 ? "," : "") + Game(id, "org.example.g" + std::to_string(id), id);
    return list + "]";
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Hostile. Without it a failure would print the struct as raw bytes.
void PrintTo(const Hostile& c, std::ostream* out) { *out << c.name; }

class HostileAnswers : public testing::TestWithParam<Hostile> {};

TEST_P(HostileAnswers, AreRefusedWithALogLineAndChangeNothingElse)
{
    const Hostile& c = GetParam();
    // Capturing starts before the run is built, so lines logged during construction and start are
    // caught as well.
    engine::LogCapture log;
    auto promo = std::make_unique<PromoRun>(c.routes());
    promo->Start();
    int frames = 0;
    // The counter is raised first, on each frame, so at least 21 frames pass even if the log line
    // comes at once. A line that never comes fails here.
    ASSERT_TRUE(promo->TicksUntil([&] { return ++frames > 20 && log.Contains(c.logged); }))
        << c.name << ": " << testing::PrintToString(log.Lines());
    promo->Settle();
    EXPECT_EQ(ReadyIds(promo->games), c.ready) << c.name;
    EXPECT_EQ(Files(promo->service.data), c.files) << c.name;
    // The listing of the root holds the data folder itself plus its files: with one icon kept that
    // is 2, and a file written elsewhere under the root would make it 3.
    EXPECT_EQ(Files(promo->service.root).size(), 1 + c.files.size()) << "nothing beside the data folder";
}

INSTANTIATE_TEST_SUITE_P(Promotion, HostileAnswers, testing::Values(
    Hostile { "a_gigabyte_list", [] {
                 return std::map<std::string, ServiceServer::Handler> { { kCount, ServiceServer::Text("1") },
                                                                       { kList, ServiceServer::Huge(1u << 30) } }; },
              {}, {}, "too large" },
    Hostile { "a_list_that_never_comes", [] {
                 return std::map<std::string, ServiceServer::Handler> { { kCount, ServiceServer::Text("1") },
                                                                       { kList, [](const httplib::Request&, httplib::Response& r) {
                                                                             // Sleeps past the 1000 ms limit. The body sent
                                                                             // afterwards is a well-formed empty list, so time is
                                                                             // the one reason to give up on it.
                                                                             std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                                                                             r.set_content("[]", "text/plain"); } } }; },
              {}, {}, "timed out" },
    Hostile { "malformed_json", [] { return ListOf("[{\"id\":1,"); }, {}, {}, "is not a list of games" },
    Hostile { "names_that_climb_out", [] {
                 return ListOf(R"([{"id":"../../x","pkg_name":"org.example.a"},)"
                               R"({"id":2,"pkg_name":"../../etc/passwd"},)"
                               R"({"id":3,"pkg_name":"org/example"},)"
                               R"({"id":4,"pkg_name":"org.example.d\u0000evil"},)"
                               R"({"id":5,"pkg_name":"org.example.e","name":"a\u0000b"},)"
                               R"({"id":-6,"pkg_name":"org.example.f"},)"
                               R"({"id":7,"pkg_name":"org.example.g","name":"Fine"}])",
                               { { "/icon/7_s.png", ServiceServer::Text(servicetest::Png(16, 16)) } }); },
              { 7 }, { "7_s.png" }, "6 records refused" },
    Hostile { "ten_thousand_games", [] { return ListOf(TenThousandGames()); },
              {}, {}, "9900 beyond the first 100 ignored" },
    Hostile { "an_icon_that_is_no_picture", [] {
                 // Status and content type both claim a PNG, so the refusal has to come from the
                 // bytes. The record itself is valid, yet the game is not ready without its icon.
                 return ListOf("[" + Game(1, "org.example.one", 1) + "]",
                               { { "/icon/1_s.png", ServiceServer::Text("<html>hello</html>", 200, "image/png") } }); },
              {}, {}, "refused: not a picture" },
    Hostile { "an_icon_of_a_poster", [] {
                 // A real PNG this time; what is wrong with it is its size of 2000 by 1500.
                 return ListOf("[" + Game(1, "org.example.one", 1) + "]",
                               { { "/icon/1_s.png", ServiceServer::Text(servicetest::Png(2000, 1500)) } }); },
              {}, {}, "is no icon" },
    Hostile { "a_count_that_is_no_number", [] {
                 // The text starts with a digit, so a lenient parse would read 1. The whole text
                 // has to be a number.
                 return std::map<std::string, ServiceServer::Handler> { { kCount, ServiceServer::Text("1; DROP TABLE") } }; },
              {}, {}, "the game count is not a number" }),
    [](const testing::TestParamInfo<Hostile>& info) { return std::string(info.param.name); });

TEST(MoreGames, TheStoredListIsCheckedLikeAServersAnswer)
{
    engine::LogCapture log;
    // Record 1 passes although it has no name or version. The others fail on the package, on an
    // img of 7 and on a negative click count, which makes the 3 refused below.
    const std::string stored = R"({"target":[{"id":1,"pkg_name":"org.example.one","img":1},)"
                               R"({"id":2,"pkg_name":"../x","img":1},{"id":3,"pkg_name":"org.example.c","img":7},)"
                               R"({"id":4,"pkg_name":"org.example.d","img":1,"_ClickNum":-1}]})";
    const MoreGameList::Parsed parsed = MoreGameList::FromStored(stored);
    // `ok` speaks of the form of the whole text; single bad records are dropped and counted
    // without clearing it.
    ASSERT_TRUE(parsed.ok);
    ASSERT_EQ(parsed.games.size(), 1u);
    EXPECT_EQ(parsed.games[0].pkg_name, "org.example.one");
    EXPECT_EQ(parsed.refused, 3);
    EXPECT_FALSE(MoreGameList::FromStored("[]").ok) << "not the stored form";
    // Blanks around the number are accepted, other characters are not.
    EXPECT_EQ(MoreGameList::Count(" 12\n"), 12);
    EXPECT_EQ(MoreGameList::Count("12a"), std::nullopt);
}

TEST(MoreGames, WithoutAServerNothingIsFetchedAndNothingIsReady)
{
    ServiceRun service;
    MoreGameMgr games;
    games.Init();
    // There is no event to wait for, so a fixed 60 frames of 16 ms, just under a second, give an
    // unwanted request the chance to appear.
    for (int i = 0; i < 60; ++i) {
        service.run.Frame(16);
        games.Tick(16);
    }
    EXPECT_EQ(service.downloads->ServicesPending(), 0u);
    EXPECT_FALSE(MessageSender::Send<MessageId::QueryMoreGamesReady>()->Value);
}

} // namespace
