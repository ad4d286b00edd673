#include "engine/core/TaskPool.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GTextField.h"
#include "engine/ui/UIPackage.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/ui/IAdsStatus.h"
#include "game/ui/IWindow.h"
#include "game/ui/WindowMgr.h"

#include "game/ui/support/GameUiRun.h"
#include "support/UiQuery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {


// The game from launch, with the messages of the start-up watched.
struct Launch {
    // `rated`: the player rated the game in an earlier run.
    explicit Launch(int autoFirst = -1, bool firstLogin = true, bool rated = false)
    {
        run.store.SetString("lge", "English");
        if (!firstLogin)
            run.store.SetInt("FirstLogin", 1);
        if (rated)
            run.store.SetInt("_OpenedStore", 1);
        if (autoFirst >= 0)
            run.store.SetInt("AutoFirst", autoFirst);
        run.Start();
        MessageRecorder& log = run.StartLog();
        log.WatchAll<MessageId::ShowSplash, MessageId::InitModules, MessageId::OpenMainWnd,
            MessageId::LaunchPrompts, MessageId::BeginRealTimeRank, MessageId::StartLevel,
            MessageId::ShowRateWnd, MessageId::OpenShareFriendWnd, MessageId::AnalyticsEvent,
            MessageId::AddCoins>();
    }

    MessageRecorder& Log() { return *run.log; }
    // The newest open window and one of its children by path.
    engine::GObject* Child(const char* path)
    {
        return ui_query::NewestWindowChild(path);
    }

    uirun::GameRun run;
};

TEST(StartupFlow, FirstLaunchShowsTheSplashThenStartsTheFirstLevel)
{
    Launch launch;
    launch.run.Run(3000);
    MessageRecorder& log = launch.Log();

    EXPECT_EQ(log.Ids(), (std::vector<MessageId> { MessageId::ShowSplash, MessageId::InitModules,
                                                  MessageId::OpenMainWnd, MessageId::BeginRealTimeRank,
                                                  MessageId::StartLevel, MessageId::LaunchPrompts }));
    const double splashAt = log.Of(MessageId::ShowSplash)[0].atMs;
    const double modulesAt = log.Of(MessageId::InitModules)[0].atMs;
    // The splash waits for its "show" (1.4 s) before anything starts.
    EXPECT_GE(modulesAt - splashAt, 1400);
    EXPECT_LT(modulesAt - splashAt, 1500);
    EXPECT_EQ(log.Of(MessageId::OpenMainWnd)[0].atMs, modulesAt);
    EXPECT_NEAR(log.Of(MessageId::LaunchPrompts)[0].atMs - modulesAt, 100, 16);

    EXPECT_EQ(log.Of(MessageId::StartLevel)[0].ints, (std::vector<int> { 0, 0, 0 }));
    EXPECT_EQ(log.Of(MessageId::BeginRealTimeRank)[0].text, "lb_levels_0001");
    EXPECT_EQ(launch.run.store.GetInt("FirstLogin").value_or(0), 1);
    EXPECT_EQ(launch.run.store.GetInt("AutoFirst").value_or(0), 1);

    // The splash is gone, and so is its package; the first level is on screen.
    ASSERT_EQ(WindowMgr::Current()->Windows().size(), 1u);
    EXPECT_EQ(WindowMgr::Current()->Windows().back()->_WndName(), "GameWnd");
    EXPECT_EQ(engine::UIPackage::GetByName("SplashWnd"), nullptr);
}

TEST(StartupFlow, ThePlayPackageIsReadWhenTheSplashOpensAndAddedWhenAWindowNeedsIt)
{
    engine::TaskPool workers(2);
    uirun::GameRun run;
    run.runtime.SetWorkers(&workers);
    run.store.SetString("lge", "English");
    run.Start();
    run.Run(200);
    EXPECT_EQ(run.resources.LoadCount("UI/PT.json"), 1);
    EXPECT_EQ(engine::UIPackage::GetByName("PT"), nullptr);

    run.Run(2000);
    ASSERT_NE(engine::UIPackage::GetByName("PT"), nullptr);
    EXPECT_EQ(WindowMgr::Current()->Windows().back()->_WndName(), "GameWnd");
    EXPECT_EQ(run.resources.LoadCount("UI/PT.json"), 1) << "the window took the prefetched files";
}

TEST(StartupFlow, ALaterLaunchOpensHomeInsteadOfTheFirstLevel)
{
    Launch launch(1, false);
    launch.run.Run(4000);
    MessageRecorder& log = launch.Log();
    EXPECT_EQ(log.Count(MessageId::StartLevel), 0);
    EXPECT_EQ(log.Count(MessageId::BeginRealTimeRank), 0);
    // "AutoFirst" 1 is odd and the player has not rated: the rate window, a second later.
    ASSERT_EQ(log.Count(MessageId::ShowRateWnd), 1);
    EXPECT_EQ(log.Of(MessageId::ShowRateWnd)[0].ints, std::vector<int> { 1 });
    EXPECT_NEAR(log.Of(MessageId::ShowRateWnd)[0].atMs - log.Of(MessageId::LaunchPrompts)[0].atMs, 1000, 16);
    EXPECT_EQ(launch.run.store.GetInt("AutoFirst").value_or(0), 2);
}

TEST(StartupFlow, LaunchPromptsFollowTheLaunchCountAndTheRating)
{
    struct Case {
        int launches;
        bool rated;
        int rate;
        int share;
    };
    for (const Case& c : { Case { 3, false, 1, 0 }, Case { 10, true, 0, 1 }, Case { 9, true, 0, 0 },
                           Case { 5, true, 0, 1 }, Case { 4, false, 0, 0 }, Case { 20, false, 0, 1 } }) {
        Launch launch(c.launches, false, c.rated);
        launch.run.Run(4000);
        EXPECT_EQ(launch.Log().Count(MessageId::ShowRateWnd), c.rate) << c.launches << " rated " << c.rated;
        EXPECT_EQ(launch.Log().Count(MessageId::OpenShareFriendWnd), c.share) << c.launches << " rated " << c.rated;
        EXPECT_EQ(launch.run.store.GetInt("AutoFirst").value_or(0), c.launches + 1);
    }
}

TEST(StartupFlow, ExitWindowAsksAndQuitsEvenWithoutAnInterstitial)
{
    Launch launch;
    launch.run.Run(2000);
    EXPECT_EQ(MessageSender::Send<MessageId::OpenExitWindow>()->AsInt(), 1);
    launch.run.Run(600);
    auto* question = dynamic_cast<engine::GTextField*>(launch.Child("_BtmPanel._DescLab"));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->Text(), "Do you want to quit the game?");
    EXPECT_EQ(static_cast<int>(dynamic_cast<IAdsStatus*>(WindowMgr::Current()->Windows().back())->_CanShowAdsBanner()), 6);

    launch.run.Tap(*launch.Child("_BtmPanel._OkBtn"));
    EXPECT_TRUE(launch.run.runtime.QuitRequested());
    EXPECT_EQ(launch.Log().Count(MessageId::AnalyticsEvent), 0);
}

TEST(StartupFlow, ExitWindowCountsTheInterstitialShownBeforeQuitting)
{
    Launch launch;
    launch.Log().Watch<MessageId::ShowInterstitial>([&launch](CallbackMessage& message) -> IntResult* {
        EXPECT_FALSE(launch.run.runtime.QuitRequested());
        message.Callback(true);
        return IntResult::Create(0);
    });
    launch.run.Run(2000);
    MessageSender::Send<MessageId::OpenExitWindow>();
    launch.run.Run(600);
    launch.run.Tap(*launch.Child("_BtmPanel._OkBtn"));
    EXPECT_TRUE(launch.run.runtime.QuitRequested());
    ASSERT_EQ(launch.Log().Count(MessageId::AnalyticsEvent), 1);
    EXPECT_EQ(launch.Log().Of(MessageId::AnalyticsEvent)[0].text, "ExitAds|点击ok按钮");
}

TEST(StartupFlow, ExitWindowClosesOnNoAndOnTheBlankAndOpensAgain)
{
    Launch launch;
    launch.run.Run(2000);
    const size_t below = WindowMgr::Current()->Windows().size(); // the first level
    for (const char* how : { "no", "blank" }) {
        MessageSender::Send<MessageId::OpenExitWindow>();
        launch.run.Run(600);
        ASSERT_EQ(WindowMgr::Current()->Windows().size(), below + 1) << how;
        if (std::string(how) == "no")
            launch.run.Tap(*launch.Child("_BtmPanel._NoBtn"));
        else
            launch.run.Tap(engine::Vec2 { 360, 1100 }); // above the bottom banner's strip
        launch.run.Run(600);
        EXPECT_EQ(WindowMgr::Current()->Windows().size(), below) << how;
    }
    EXPECT_FALSE(launch.run.runtime.QuitRequested());
}

TEST(StartupFlow, WelcomeBackGreetsAndPaysOneHundredCoinsForAVideo)
{
    Launch launch;
    MessageRecorder& log = launch.Log();
    log.Watch<MessageId::ShowRewardedVideo>([](CallbackMessage& message) -> IntResult* {
        message.Callback(true);
        return IntResult::Create(1);
    });
    // Stands in for the flying coins: answers, and the test lands them.
    log.Watch<MessageId::FlyItem>([](FlyItemMessage&) -> IntResult* { return IntResult::Create(1); });
    log.Watch<MessageId::ShowInterstitial>();
    launch.run.Run(2000);
    const size_t below = WindowMgr::Current()->Windows().size(); // the first level
    MessageSender::Send<MessageId::ShowWelcomeBack>();
    launch.run.Run(600);

    EXPECT_EQ(dynamic_cast<engine::GTextField*>(launch.Child("_BtmPanel._TipLab"))->Text(), "Welcome back!");
    EXPECT_EQ(dynamic_cast<engine::GButton*>(launch.Child("_BtmPanel._ContinueBtn"))->Title(), "Continue");
    EXPECT_EQ(dynamic_cast<engine::GButton*>(launch.Child("_BtmPanel._LookAdsBtn"))->Title(), "Free");

    launch.run.Tap(*launch.Child("_BtmPanel._LookAdsBtn"));
    ASSERT_EQ(log.Count(MessageId::FlyItem), 1);
    const Seen flight = log.Of(MessageId::FlyItem)[0];
    EXPECT_EQ(flight.ints, (std::vector<int> { 7, 150, 16 })); // count, curve offset, start scale x 10
    EXPECT_EQ(log.Count(MessageId::AddCoins), 0);
    // While the coins fly the window takes no more taps.
    launch.run.Tap(*launch.Child("_BtmPanel._LookAdsBtn"));
    EXPECT_EQ(log.Count(MessageId::FlyItem), 1);

    flight.done();
    ASSERT_EQ(log.Count(MessageId::AddCoins), 1);
    EXPECT_EQ(log.Of(MessageId::AddCoins)[0].ints, std::vector<int> { 100 });
    launch.run.Run(600);
    EXPECT_EQ(WindowMgr::Current()->Windows().size(), below);
    EXPECT_EQ(log.Count(MessageId::ShowInterstitial), 1);
}

TEST(StartupFlow, WelcomeBackContinueClosesAfterAskingForAnInterstitial)
{
    Launch launch;
    launch.Log().Watch<MessageId::ShowInterstitial>();
    launch.run.Run(2000);
    const size_t below = WindowMgr::Current()->Windows().size(); // the first level
    MessageSender::Send<MessageId::ShowWelcomeBack>();
    launch.run.Run(600);
    launch.run.Tap(*launch.Child("_BtmPanel._ContinueBtn"));
    launch.run.Run(600);
    EXPECT_EQ(WindowMgr::Current()->Windows().size(), below);
    EXPECT_EQ(launch.Log().Count(MessageId::ShowInterstitial), 1);
    EXPECT_EQ(launch.Log().Count(MessageId::AddCoins), 0);
}

} // namespace
