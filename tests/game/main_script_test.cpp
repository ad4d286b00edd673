/*
 * Checks the start-up of the game, from the module host on its own to the full MainScript, and
 * then its reactions to screen reports, focus and quitting. StartedGame does the whole start-up by
 * adding MainScript to a component run with a fixed screen size. The tests then move time by hand
 * with Frame and read the outcome from recorded messages, ScreenInfo and the memory store.
 * Recorders must be made after the game when they are to answer a message in a module's place.
 */
#include "game/AppRoot.h"
#include "game/GameModules.h"
#include "game/MainScript.h"
#include "game/core/MessageDispatcher.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/core/ModuleHost.h"
#include "game/core/PlayerPrefsMgr.h"
#include "game/core/PoolManager.h"
#include "game/core/ScreenInfo.h"
#include "game/core/TimeMgr.h"
#include "game/platform/AnalyseUtils.h"
#include "game/platform/AutoBrightness.h"
#include "game/platform/LogCollect.h"
#include "game/platform/SDKUtils.h"

#include "game/core/support/ComponentRun.h"
#include "support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(ModuleHost, GameTablesAnswerConfigReadyRightAfterTheFirstStage)
{
    ComponentRun run;
    // The time component and the pools are set up by hand before the host, because no MainScript
    // is there to do it.
    run.host.AddComponent(std::make_unique<TimeMgr>());
    PoolManager pools;
    ModuleHost host(GameModules::FirstStage(), GameModules::SecondStage());
    // The order counts as well as the names. The list is taken before InitModules is sent, so it
    // shows what the constructor alone has built.
    EXPECT_EQ(host.ModuleNames(),
              (std::vector<std::string>{"MessageDispatcher", "ConfigMgr", "WindowMgr", "SplashMgr",
                                        "AnalyticsMgr", "TimedCounterMgr", "UtilsPkgLoader"}));
    IMessageResult* ready = MessageSender::Send<MessageId::QueryConfigReady>();
    // A null result would mean that nobody answered. The test stops here because the next line
    // uses the pointer.
    ASSERT_NE(ready, nullptr);
    EXPECT_TRUE(ready->AsBool());
    // This message starts the second stage, and the answer 1 reports that it worked.
    EXPECT_EQ(MessageSender::Send<MessageId::InitModules>()->AsInt(), 1);
    EXPECT_TRUE(host.SecondStageReady());
}

// The whole start-up as the app runs it: MainScript on "main".
struct StartedGame {
    ComponentRun run;
    // Owned by run.host; this is a plain pointer for the tests.
    MainScript* mainScript = nullptr;

    StartedGame()
    {
        // The fixed size takes the place of a real window. Its 450 and 800 are the numbers that
        // ScreenInfo must later show.
        mainScript = run.host.AddComponent(std::make_unique<MainScript>([] { return ScreenPixels{450, 800}; }));
    }
};

TEST(MainScript, AddsTheServiceComponentsInOrderAndBuildsTheHost)
{
    StartedGame game;
    EXPECT_EQ(MainScript::Current(), game.mainScript);
    EXPECT_NE(game.run.host.GetComponent<TimeMgr>(), nullptr);
    EXPECT_NE(game.run.host.GetComponent<PlayerPrefsMgr>(), nullptr);
    EXPECT_NE(game.run.host.GetComponent<SDKUtils>(), nullptr);
    EXPECT_NE(game.run.host.GetComponent<AnalyseUtils>(), nullptr);
    EXPECT_NE(game.run.host.GetComponent<LogCollect>(), nullptr);
    EXPECT_NE(game.run.host.GetComponent<AutoBrightness>(), nullptr);
    // The test stops here when there is no root, since the next line goes through it.
    ASSERT_NE(game.mainScript->Root(), nullptr);
    EXPECT_NE(game.mainScript->Root()->GetModuleHost(), nullptr);
    EXPECT_NE(MessageDispatcher::Current(), nullptr);
}

TEST(MainScript, TheScreenIsReportedOnceAfterATenthOfASecond)
{
    StartedGame game;
    MessageRecorder splash; // after the game's modules: it answers ShowSplash in place of the splash
    // The handler returns a result of 0, so the sender gets an integer answer although no splash
    // is shown.
    splash.Watch<MessageId::ShowSplash>([](SignalMessage&) { return IntResult::Create(0); });
    auto* sdk = game.run.host.GetComponent<SDKUtils>();

    for (int frame = 0; frame < 5; ++frame)
        game.run.Frame(16);  // 0.08 s
    EXPECT_EQ(splash.Count(MessageId::ShowSplash), 0);
    // The width is still 0 because the screen size is stored with the report and not at start-up.
    EXPECT_EQ(ScreenInfo::ScreenWidth(), 0);

    // Frames six and seven bring the time to 0.096 s and then 0.112 s, so the second of them
    // passes the 0.1 s limit.
    game.run.Frame(16);
    game.run.Frame(16);
    EXPECT_EQ(splash.Count(MessageId::ShowSplash), 1);
    EXPECT_EQ(ScreenInfo::ScreenWidth(), 450);
    // No inset was reported, so the full height of 800 is usable.
    EXPECT_EQ(ScreenInfo::UsableHeight(), 800);

    // A later report (the native side answering late) is ignored.
    sdk->InitScreen(60);
    // 0.32 s more gives a second report time to do harm. Had the inset of 60 been taken, the
    // usable height would now be 740.
    for (int frame = 0; frame < 20; ++frame)
        game.run.Frame(16);
    EXPECT_EQ(splash.Count(MessageId::ShowSplash), 1);
    EXPECT_EQ(ScreenInfo::UsableHeight(), 800);
}

TEST(MainScript, AnEarlyInsetReportWinsOverTheFallback)
{
    StartedGame game;
    MessageRecorder splash; // after the game's modules: it answers ShowSplash in place of the splash
    splash.Watch<MessageId::ShowSplash>([](SignalMessage&) { return IntResult::Create(0); });
    // Reported before the first frame, and so ahead of the 0.1 s fallback.
    game.run.host.GetComponent<SDKUtils>()->InitScreen(40);
    // 0.32 s goes well past the fallback, which must neither show the splash again nor replace the
    // inset.
    for (int frame = 0; frame < 20; ++frame)
        game.run.Frame(16);
    EXPECT_EQ(splash.Count(MessageId::ShowSplash), 1);
    // 800 less the inset of 40.
    EXPECT_EQ(ScreenInfo::UsableHeight(), 760);
}

TEST(MainScript, RegainingFocusSendsAppFocusedAndLosingItDoesNot)
{
    StartedGame game;
    MessageRecorder counter;
    // Watched without a handler function, because this test needs the count and no answer.
    counter.Watch<MessageId::AppFocused>();
    // The focus has to be lost first, so that gaining it is a real change.
    game.run.host.SetFocus(false);
    EXPECT_EQ(counter.Count(MessageId::AppFocused), 0);
    game.run.host.SetFocus(true);
    EXPECT_EQ(counter.Count(MessageId::AppFocused), 1);
}

TEST(MainScript, QuitWritesTheLastPreferencesToTheStore)
{
    StartedGame game;
    game.run.Frame(16);
    // No frame runs between these two settings and Quit, so the values reach the store without
    // help from a later frame.
    PlayerPrefsMgr::SetInt("AutoFirst", 3);
    PlayerPrefsMgr::SetString("lge", "en");
    game.run.host.Quit();
    EXPECT_EQ(game.run.memoryStore.GetInt("AutoFirst"), 3);
    EXPECT_EQ(game.run.memoryStore.GetString("lge"), "en");
}

} // namespace
