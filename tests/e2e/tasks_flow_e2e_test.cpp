// The tasks, the rating, sharing, the idle dimmer and the window title's
// badge as a player meets them in the booted game: through taps on the
// screen, with the game's own clock.

#include "e2e/support/HouseAds.h"
#include "e2e/support/TestDriver.h"

#include "engine/core/Runtime.h"
#include "engine/res/Texture.h"
#include "engine/ui/GList.h"
#include "engine/ui/GTextField.h"
#include "engine/ui/GRoot.h"
#include "game/config/GameSettings.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/platform/ISDKUtils.h"
#include "game/settings/SocialMgr.h"
#include "game/tasks/TaskData.h"
#include "game/tasks/TaskWnd.h"
#include "support/PictureChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// A returning player: no first level, no tutorial, no launch prompt.
void ReturningPlayerUnasked(engine::MemoryStore& store)
{
    store.SetInt("FirstLogin", 1);
    store.SetInt("PuzzleGuideKey", 1);
    store.SetInt("AutoFirst", 2);
}

class TasksFlowE2E : public ::testing::Test {
protected:
    TasksFlowE2E() { ReturningPlayerUnasked(m_store); }

    void Home()
    {
        ASSERT_TRUE(m_game.RunUntil([&] { return m_game.WindowIsUp("MainWnd"); }, 10.0)) << m_game.TopWindow();
        ASSERT_TRUE(house_ads::WaitForBanner(m_game));
    }

    // Opens the rating, taps the star `stars` and sends; true when home is back.
    bool RateWith(int stars)
    {
        MessageSender::Send<MessageId::ShowRateWnd>(1);
        return m_game.RunUntil([&] { return m_game.WindowIsUp("GoodWindow"); }, 3.0)
            && m_game.Tap("GoodWindow/" + std::to_string(stars)) && m_game.Tap("GoodWindow/_GoodBtn")
            && m_game.RunUntil([&] { return m_game.WindowIsUp("MainWnd"); }, 3.0);
    }

    int Progress(int id)
    {
        TaskListResult* list = MessageSender::Send<MessageId::QueryTaskList>();
        for (const TaskData& task : *list->Tasks) {
            if (task._TaskID == id)
                return task._Progress;
        }
        return -1;
    }

    engine::MemoryStore m_store;
    TestDriver m_game { TestDriver::Options { .store = &m_store } };
};

TEST_F(TasksFlowE2E, AClaimedTaskPaysItsCoinsOnceEvenWithASecondTapDuringTheFlight)
{
    Home();
    m_game.RunFor(1.1); // a save step counts the claimable login task
    ASSERT_TRUE(m_game.Tap("MainWnd/_TaskBtn"));
    ASSERT_TRUE(m_game.RunUntil([&] { return m_game.WindowIsUp("TaskWnd"); }, 3.0));
    auto* list = dynamic_cast<engine::GList*>(m_game.Find("TaskWnd/_List"));
    ASSERT_NE(list, nullptr);
    const int shownBefore = list->NumItems();
    engine::GObject* claim = list->GetItemObject(0)->AsComponent()->GetChild("_ClaimBtn");
    ASSERT_TRUE(claim->IsShown()) << "the daily login is claimable and comes first";
    const engine::Vec2 at = TestDriver::CentreOf(*claim);

    m_game.TapAt(at);
    m_game.TapAt(at); // again, while the coins fly
    ASSERT_TRUE(m_game.RunUntil([&] { return MessageSender::CoinCount() == 20; }, 5.0));
    m_game.RunFor(2.0);
    EXPECT_EQ(MessageSender::CoinCount(), 20) << "paid once";
    EXPECT_EQ(m_game.TextOf("TaskWnd/_CoinBtn"), "20");
    EXPECT_EQ(list->NumItems(), shownBefore - 1) << "the claimed login is gone from the list";
    m_game.RunFor(1.1);
    EXPECT_NE(m_store.GetString("TaskDataMgrs").value_or("").find(R"({"_TaskID":101,"_Progress":1,"_Claimed":true)"),
              std::string::npos);
    EXPECT_EQ(m_store.GetInt("_PendingRewardCoins").value_or(0), 0) << "nothing left owed";
}

// The video task's "Go": a rewarded video that paid out doubles as 50 coins;
// one that did not (or no ads at all) pays nothing.
TEST_F(TasksFlowE2E, TheVideoTaskPaysFiftyCoinsForAVideoThatPaidOut)
{
    Home();
    ASSERT_TRUE(m_game.Tap("MainWnd/_TaskBtn"));
    ASSERT_TRUE(m_game.RunUntil([&] { return m_game.WindowIsUp("TaskWnd"); }, 3.0));
    auto* list = dynamic_cast<engine::GList*>(m_game.Find("TaskWnd/_List"));
    engine::GObject* go = nullptr;
    for (int i = 0; i < list->NumItems() && !go; ++i) {
        engine::GComponent* entry = list->GetItemObject(i) ? list->GetItemObject(i)->AsComponent() : nullptr;
        auto* desc = entry ? entry->GetChildAs<engine::GTextField>("desc") : nullptr;
        if (desc && desc->Text() == "Watch 1 video(s)")
            go = entry->GetChild("_GoToBtn");
    }
    ASSERT_NE(go, nullptr);
    ASSERT_TRUE(house_ads::WaitForVideo(m_game));
    m_game.TapAt(TestDriver::CentreOf(*go));
    ASSERT_TRUE(house_ads::CloseEarly(m_game));
    m_game.RunFor(3.0);
    EXPECT_EQ(MessageSender::CoinCount(), 0) << "a video closed early paid";
    ASSERT_TRUE(house_ads::WaitForVideo(m_game));
    m_game.TapAt(TestDriver::CentreOf(*go));
    ASSERT_TRUE(house_ads::WatchToTheEnd(m_game));
    ASSERT_TRUE(m_game.RunUntil([&] { return MessageSender::CoinCount() == TaskWnd::VideoCoins; }, 5.0));
}

TEST_F(TasksFlowE2E, FiveStarsOpenTheStorePage)
{
    Home();
    ASSERT_TRUE(RateWith(5)) << m_game.TopWindow();
    EXPECT_EQ(m_game.System().OpenedAddresses(),
              std::vector<std::string> { GameSettings::Text("/app/storePage") });
    EXPECT_TRUE(MessageSender::Send<MessageId::QueryRated>()->Value);
}

TEST_F(TasksFlowE2E, ThreeStarsAskForFeedbackAndKeepTheStoreShut)
{
    m_game.Watch<MessageId::SendFeedback>();
    Home();
    ASSERT_TRUE(RateWith(3));
    // The feedback mail goes out (the settings module's SendFeedback); the store stays shut.
    EXPECT_EQ(m_game.SentCount(MessageId::SendFeedback), 1);
    const std::vector<std::string>& opened = m_game.System().OpenedAddresses();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].starts_with("mailto:feedback%40picturepuzzle.example.org?subject=")) << opened[0];
    EXPECT_FALSE(MessageSender::Send<MessageId::QueryRated>()->Value) << "this run may still ask by itself";
    EXPECT_EQ(m_store.GetInt("_OpenedStore"), 1);
}

TEST(RatingE2E, APlayerWhoRatedIsNotAskedAgainAtLaterLaunches)
{
    engine::MemoryStore store;
    ReturningPlayerUnasked(store);
    store.SetInt("AutoFirst", 1); // odd: the launch that asks
    for (const bool rated : { false, true }) {
        if (rated)
            store.SetInt("_OpenedStore", 1); // what the rating window stores, whatever the stars
        TestDriver game({ .store = &store });
        game.Watch<MessageId::ShowRateWnd>();
        ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("MainWnd"); }, 10.0));
        game.RunFor(2.0);
        EXPECT_EQ(game.SentCount(MessageId::ShowRateWnd), rated ? 0 : 1) << "rated " << rated;
        store.SetInt("AutoFirst", 1);
    }
}

TEST_F(TasksFlowE2E, ShareCopiesTheTextToTheClipboardAndCounts)
{
    Home();
    MessageSender::Send<MessageId::OpenShareFriendWnd>();
    ASSERT_TRUE(m_game.RunUntil([&] { return m_game.WindowIsUp("ShareFriendWnd"); }, 3.0));
    ASSERT_TRUE(m_game.Tap("ShareFriendWnd/_ShareBtn"));
    ASSERT_TRUE(m_game.RunUntil([&] { return m_game.WindowIsUp("MainWnd"); }, 3.0));
    EXPECT_EQ(m_game.System().ClipboardText(),
              "They say only people with an IQ of 130 get this far!\n" + GameSettings::Text("/app/storePage"));
    EXPECT_EQ(Progress(121), 1);
}

TEST_F(TasksFlowE2E, TheDimmerDarkensAfter240IdleSecondsAndATapBringsTheGameBack)
{
    m_game.Watch<MessageId::AnalyticsEvent>();
    Home();
    engine::GRoot& root = m_game.Session().Root();
    m_game.TapAt({ 360, 60 }); // the title: no button, but a touch
    m_game.RunFor(239.0);
    EXPECT_EQ(root.Overlay().a, 0) << "not yet";
    m_game.RunFor(2.0);
    EXPECT_EQ(root.Overlay().a, 252) << "almost black";
    EXPECT_EQ(m_game.Session().GetRuntime().TargetFrameRate(), 0);
    EXPECT_EQ(m_game.TopWindow(), "StopWindow") << "welcome back";
    const auto frame = m_game.Frame();
    const SDL_Color middle = picture::PixelAt(*frame, 360, 640);
    EXPECT_LT(middle.r + middle.g + middle.b, 24) << "the whole window is dark";
    const std::uint64_t drawn = m_game.FramesDrawn();
    m_game.RunFor(5.0);
    EXPECT_EQ(m_game.FramesDrawn(), drawn) << "nothing is drawn while dimmed, though the window's transition plays";
    ASSERT_EQ(m_game.SentCount(MessageId::AnalyticsEvent), 1);

    engine::GObject* reward = m_game.Find("StopWindow/reward");
    ASSERT_NE(reward, nullptr);
    m_game.TapAt(TestDriver::CentreOf(*reward)); // on the welcome-back panel, off its buttons
    EXPECT_EQ(root.Overlay().a, 0);
    EXPECT_EQ(m_game.Session().GetRuntime().TargetFrameRate(), engine::Runtime::DisplayRate);
    EXPECT_GT(m_game.FramesDrawn(), drawn);
    EXPECT_TRUE(m_game.WindowIsUp("StopWindow"));
}

TEST_F(TasksFlowE2E, TheBadgeShowsInTheWindowTitleUntilTheWindowHasTheFocusAgain)
{
    Home();
    ISDKUtils::Current()->SetBadger(3);
    EXPECT_EQ(m_game.System().WindowTitle(), "Puzzle (3)");
    // Leaving the game marks it with a badge of 1, to call the player back.
    m_game.Session().Host().SetFocus(false);
    EXPECT_EQ(m_game.System().WindowTitle(), "Puzzle (1)");
    m_game.Session().Host().SetFocus(true);
    EXPECT_EQ(m_game.System().WindowTitle(), "Puzzle");
}

} // namespace
