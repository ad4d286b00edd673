// The start-up of the game as a player meets it, driven through the test
// driver: splash, first level or home, the exit question and the welcome back.

#include "e2e/support/TestDriver.h"

#include "game/core/MessageSender.h"

#include <gtest/gtest.h>

namespace {

// Boots and plays until the first window after the splash takes touches.
void BootToFirstWindow(TestDriver& game)
{
    ASSERT_TRUE(game.RunUntil([&] { return game.Interactive(); }, 10.0)) << "top window: " << game.TopWindow();
}

TEST(StartupE2E, AFreshProfileShowsTheSplashThenStartsTheFirstLevel)
{
    TestDriver game;
    game.Watch<MessageId::StartLevel>();
    ASSERT_TRUE(game.RunUntil([&] { return game.TopWindow() == "SplashWnd"; }, 1.0));
    EXPECT_FALSE(game.Interactive());
    EXPECT_EQ(game.SentCount(MessageId::StartLevel), 0);

    BootToFirstWindow(game);
    EXPECT_EQ(game.SentInts(MessageId::StartLevel), (std::vector<std::vector<int>>{{0, 0, 0}}));
    EXPECT_EQ(game.TopWindow(), "GameWnd");
    EXPECT_EQ(game.Find("SplashWnd"), nullptr);
    game.Step(60); // the once-a-second save
    EXPECT_EQ(game.Store().GetInt("FirstLogin"), 1);
}

TEST(StartupE2E, TheSecondLaunchOpensHomeAndCountsTheLaunch)
{
    engine::MemoryStore store;
    {
        TestDriver first({.store = &store});
        BootToFirstWindow(first);
        first.RunFor(0.5);
    }
    EXPECT_EQ(store.GetInt("AutoFirst"), 1);

    TestDriver second({.store = &store});
    second.Watch<MessageId::StartLevel>();
    BootToFirstWindow(second);
    second.RunFor(0.5);
    EXPECT_EQ(second.SentCount(MessageId::StartLevel), 0);
    EXPECT_EQ(second.TopWindow(), "MainWnd");
    second.Step(60); // the once-a-second save
    EXPECT_EQ(store.GetInt("AutoFirst"), 2);
}

TEST(StartupE2E, TheExitQuestionClosesOnNoAndQuitsOnOk)
{
    TestDriver game;
    BootToFirstWindow(game);
    const std::string below = game.TopWindow();

    MessageSender::Send<MessageId::OpenExitWindow>();
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("ExitWindow"); }, 2.0));
    EXPECT_EQ(game.TextOf("ExitWindow/_DescLab"), "Do you want to quit the game?");
    ASSERT_TRUE(game.Tap("ExitWindow/_NoBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Find("ExitWindow") == nullptr; }, 2.0));
    EXPECT_EQ(game.TopWindow(), below);
    EXPECT_FALSE(game.QuitRequested());

    MessageSender::Send<MessageId::OpenExitWindow>();
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("ExitWindow"); }, 2.0));
    ASSERT_TRUE(game.Tap("ExitWindow/_OkBtn"));
    EXPECT_TRUE(game.RunUntil([&] { return game.QuitRequested(); }, 2.0));
}

TEST(StartupE2E, WelcomeBackContinuesToTheGame)
{
    TestDriver game;
    BootToFirstWindow(game);
    MessageSender::Send<MessageId::ShowWelcomeBack>();
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("StopWindow"); }, 2.0));
    EXPECT_EQ(game.TextOf("StopWindow/_TipLab"), "Welcome back!");
    EXPECT_EQ(game.TextOf("StopWindow/_ContinueBtn"), "Continue");
    ASSERT_TRUE(game.Tap("StopWindow/_ContinueBtn"));
    EXPECT_TRUE(game.RunUntil([&] { return game.Find("StopWindow") == nullptr; }, 2.0));
    EXPECT_FALSE(game.QuitRequested());
}

TEST(StartupE2E, AButtonUnderAnotherWindowCannotBeTapped)
{
    TestDriver game;
    BootToFirstWindow(game);
    MessageSender::Send<MessageId::OpenExitWindow>();
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("ExitWindow"); }, 2.0));
    MessageSender::Send<MessageId::ShowWelcomeBack>();
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("StopWindow"); }, 2.0));
    // The welcome back covers the exit question: its buttons are out of reach.
    EXPECT_FALSE(game.Tap("ExitWindow/_OkBtn"));
    game.RunFor(0.5);
    EXPECT_FALSE(game.QuitRequested());
}

TEST(StartupE2E, AnIdleScreenDrawsOnlyWhenItsClockShowsANewSecond)
{
    // Home on a later launch: nothing moves but the gift's countdown.
    engine::MemoryStore store;
    store.SetInt("FirstLogin", 1);
    TestDriver game({.store = &store});
    BootToFirstWindow(game);
    ASSERT_EQ(game.TopWindow(), "MainWnd");
    // The bottom banner arrives in the first seconds; then the screen is idle.
    game.RunFor(5.0);
    const std::vector<int> drawnAt = game.DrawnFrames(180);
    // One frame a second, and not one in the 59 between.
    ASSERT_EQ(drawnAt.size(), 3u);
    EXPECT_EQ(drawnAt[1] - drawnAt[0], 60);
    EXPECT_EQ(drawnAt[2] - drawnAt[1], 60);
}

} // namespace
