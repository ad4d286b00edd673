// The other games in the booted game against a local promotion server: the
// home screen's button appears once the list and its icons are in, the window
// shows the icons, a tap opens the game's store page; a stalled server costs
// the player nothing. Pictures of the window in English, Chinese, Arabic and
// German go to <test output>/screens/.

#include "e2e/support/ScreenPicture.h"
#include "e2e/support/TestDriver.h"

#include "engine/res/Texture.h"
#include "engine/ui/GList.h"
#include "engine/ui/GLoader.h"
#include "game/core/MessageSender.h"
#include "game/promo/MoreGameMgr.h"
#include "support/ServiceServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using servicetest::ServiceServer;

// A returning player's save, a data folder and settings naming `server`.
struct PromotedGame {
    // The order matters: the save, the folders and the settings must all be in place before the
    // driver is built on them, because the booting game reads its save and finds the server's
    // address in the settings.
    PromotedGame(const ServiceServer& server, const char* language)
    {
        store.SetInt("FirstLogin", 1);
        store.SetInt("PuzzleGuideKey", 1);
        store.SetInt("AutoFirst", 2);
        std::filesystem::create_directories(data);
        std::filesystem::create_directories(assets);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the driver gets the folder.
        std::ofstream(assets + "/settings.json") << servicetest::Settings({ { "promotionServer", server.Url("") } });
        game = std::make_unique<TestDriver>(TestDriver::Options {
            .language = language, .store = &store, .dataDir = data, .assetRoot = assets });
    }

    // Declared ahead of data and assets, which are built from it; members are initialised in the
    // order of declaration.
    std::string root = servicetest::ScratchFolder();
    std::string data = root + "/data";
    std::string assets = root + "/assets";
    // The driver holds a pointer to this store. Being declared after it, the driver is destroyed
    // first and never outlives the save.
    engine::MemoryStore store;
    std::unique_ptr<TestDriver> game;
};

std::map<std::string, ServiceServer::Handler> ThreeGames()
{
    std::string list = "[";
    const char* packages[] = { "org.example.jigsaw", "org.example.colours", "org.example.words" };
    // Ids run from 1 and the packages from 0, so id 2 takes packages[1], org.example.colours, in
    // group 2. A comma goes before each entry but the first, which keeps the array valid JSON.
    for (int id = 1; id <= 3; ++id)
        list += std::string(id > 1 ? "," : "") + R"({"id":)" + std::to_string(id) + R"(,"pkg_name":")" + packages[id - 1]
            + R"(","name":"Game","game_type":0,"game_group":)" + std::to_string(id) + R"(,"version":1})";
    list += "]";
    return { { MoreGameMgr::CountPath, ServiceServer::Text("3") },
             { MoreGameMgr::ListPath, ServiceServer::Text(list) },
             { "/icon/1_s.png", ServiceServer::Text(servicetest::Png(96, 96, 230, 90, 60)) },
             { "/icon/2_s.png", ServiceServer::Text(servicetest::Png(96, 96, 60, 150, 230)) },
             { "/icon/3_s.png", ServiceServer::Text(servicetest::Png(96, 96, 120, 190, 70)) },
             { MoreGameMgr::CounterPath, ServiceServer::Text("Ok") } };
}

using Language = PictureLanguage;

// Only carries the language parameter; the server and the save are locals of the test.
class MoreGamesE2E : public testing::TestWithParam<Language> {};

TEST_P(MoreGamesE2E, TheButtonAppearsWithTheGamesAndATapOpensAGamesStorePage)
{
    // Declared before the game, so it is still there to answer until the game is gone.
    ServiceServer server(ThreeGames());
    PromotedGame promoted(server, GetParam().name);
    TestDriver& game = *promoted.game;
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("MainWnd"); }, 10.0));
    // Find's result is used unchecked: the button has to exist on home while still hidden, and
    // only its visibility changes.
    ASSERT_TRUE(game.RunUntilServed([&] { return game.Find("MainWnd/_MoreGameBtn")->IsShown(); }))
        << "the list and the icons came in";
    ASSERT_TRUE(game.Tap("MainWnd/_MoreGameBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("MoreGameWnd2"); }, 3.0));
    // The cast gives null both for a missing object and for one of another type.
    auto* list = dynamic_cast<engine::GList*>(game.Find("MoreGameWnd2/_List2"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->NumItems(), 3);
    // Textures may arrive some frames after the window is up, so they are polled. The count of 3
    // asserted above keeps the indices valid.
    ASSERT_TRUE(game.RunUntil([&] {
        for (int i = 0; i < 3; ++i) {
            auto* icon = list->GetItemObject(i)->AsComponent()->GetChildAs<engine::GLoader>("icon");
            if (!icon->GetTexture())
                return false;
        }
        return true;
    }, 3.0)) << "every icon shown from the data folder";
    // Only the numbers are looked for, so the check holds in all four languages whatever text
    // surrounds them.
    EXPECT_NE(game.TextOf("MoreGameWnd2/_DescLab").find("0/3"), std::string::npos);
    ScreenPicture::Take(game, "more_games", GetParam().tag);

    game.TapAt(TestDriver::CentreOf(*list->GetItemObject(0)));
    ASSERT_EQ(game.System().OpenedAddresses().size(), 1u);
    const std::string page = game.System().OpenedAddresses()[0];
    // rfind from position 0 can match only at the start, so this tests a prefix. The package's
    // last part is left open, and the test does not depend on which game is listed first.
    EXPECT_EQ(page.rfind("https://store.example.org/apps/org.example.", 0), 0u) << page;
    EXPECT_NE(page.find("?referrer=utm_source=org_example_picturepuzzle&utm_medium=org_example_picturepuzzle"),
              std::string::npos) << page;
    // A missing key becomes an empty string and fails the expectation instead of reading an empty
    // optional.
    EXPECT_NE(game.Store().GetString(MoreGameMgr::StoreKey).value_or("").find(R"("_ClickNum":1)"), std::string::npos);
    ASSERT_TRUE(game.Tap("MoreGameWnd2/_CloseBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("MainWnd"); }, 3.0));
}

// The tag ends each test's name, where GoogleTest accepts only letters, digits and underscores,
// and needs it unique.
INSTANTIATE_TEST_SUITE_P(Languages, MoreGamesE2E,
                         testing::Values(Language { "English", "en" }, Language { "ChineseSimplified", "zh" },
                                         Language { "Arabic", "ar" }, Language { "German", "de" }),
                         [](const auto& info) { return std::string(info.param.tag); });

// The promotion server takes the first request and never answers: the player
// plays on, the home screen's button stays hidden.
TEST(MoreGamesStalledE2E, AServerThatNeverAnswersCostsThePlayerNothing)
{
    ServiceServer server({ { MoreGameMgr::CountPath, ServiceServer::Stall } });
    PromotedGame promoted(server, "English");
    TestDriver& game = *promoted.game;
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("MainWnd"); }, 10.0));
    // Makes sure the request is really pending before play goes on; otherwise the test could pass
    // without the stall.
    ASSERT_TRUE(server.WaitFor(MoreGameMgr::CountPath, 1));
    ASSERT_TRUE(game.Tap("MainWnd/_BestLvBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("DiffLevelWnd"); }, 3.0));
    ASSERT_TRUE(game.Tap("DiffLevelWnd/_Item1"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Session().IsPlayable(); }, 10.0)) << "the level's picture came";
    EXPECT_EQ(game.TopWindow(), "GameWnd");
    EXPECT_EQ(server.Count(MoreGameMgr::ListPath), 0) << "the count was never answered";
    // The level is on top by now, so readiness is asked by message rather than read from home's
    // button.
    EXPECT_FALSE(MessageSender::Send<MessageId::QueryMoreGamesReady>()->Value);
}

} // namespace
