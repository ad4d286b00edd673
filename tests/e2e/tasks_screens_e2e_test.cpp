// Pictures of the task window (opened from home), the rating window with no
// star, five and three stars, the share invitation, the daily challenge's
// notice and a rank tip, as the booted game draws them in English, Chinese,
// Arabic and German, written to <test output>/screens/. Each is checked for a
// drawn screen with every glyph found and for its buttons being reachable.

#include "e2e/support/ScreenPicture.h"
#include "e2e/support/TestDriver.h"

#include "engine/res/Texture.h"
#include "engine/ui/GList.h"
#include "engine/ui/GObject.h"
#include "game/core/MessageSender.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Language = PictureLanguage;

class TasksScreensE2E : public ::testing::TestWithParam<Language> {
protected:
    TasksScreensE2E()
    {
        // A returning player (no first level, no tutorial, no launch prompt).
        m_store.SetString("lge", GetParam().name);
        m_store.SetInt("FirstLogin", 1);
        m_store.SetInt("PuzzleGuideKey", 1);
        m_store.SetInt("AutoFirst", 2);
        m_store.SetInt("_OpenMaxLvKey", 12);
    }

    void Picture(const std::string& name) { EXPECT_NE(ScreenPicture::Take(m_game, name, GetParam().tag), nullptr); }

    void Home() { ASSERT_TRUE(m_game.RunUntil([&] { return m_game.WindowIsUp("MainWnd"); }, 10.0)); }

    engine::MemoryStore m_store;
    TestDriver m_game { TestDriver::Options { .language = GetParam().name, .store = &m_store } };
};

TEST_P(TasksScreensE2E, TheTaskWindowOpensFromHome)
{
    Home();
    ASSERT_TRUE(m_game.Reachable("MainWnd/_TaskBtn"));
    m_game.RunFor(1.1); // a save step: the login task is claimable
    Picture("home_tasks_button");
    ASSERT_TRUE(m_game.Tap("MainWnd/_TaskBtn"));
    ASSERT_TRUE(m_game.RunUntil([&] { return m_game.WindowIsUp("TaskWnd"); }, 3.0));
    auto* list = dynamic_cast<engine::GList*>(m_game.Find("TaskWnd/_List"));
    ASSERT_NE(list, nullptr);
    EXPECT_GE(list->NumItems(), 10);
    EXPECT_FALSE(m_game.TextOf("TaskWnd/desc").empty());
    EXPECT_TRUE(m_game.Reachable("TaskWnd/_CloseBtn"));
    Picture("task_window");
}

TEST_P(TasksScreensE2E, TheRatingWindowWithoutAndWithStars)
{
    Home();
    MessageSender::Send<MessageId::ShowRateWnd>(1);
    ASSERT_TRUE(m_game.RunUntil([&] { return m_game.WindowIsUp("GoodWindow"); }, 3.0));
    Picture("rate_window");
    ASSERT_TRUE(m_game.Tap("GoodWindow/5"));
    Picture("rate_window_5_stars");
    ASSERT_TRUE(m_game.Tap("GoodWindow/3"));
    EXPECT_TRUE(m_game.Reachable("GoodWindow/_GoodBtn"));
    Picture("rate_window_3_stars");
}

TEST_P(TasksScreensE2E, TheShareInvitationAndTheChallengeNotice)
{
    Home();
    MessageSender::Send<MessageId::OpenShareFriendWnd>();
    ASSERT_TRUE(m_game.RunUntil([&] { return m_game.WindowIsUp("ShareFriendWnd"); }, 3.0));
    EXPECT_TRUE(m_game.Reachable("ShareFriendWnd/_ShareBtn"));
    Picture("share_window");
    ASSERT_TRUE(m_game.Tap("ShareFriendWnd/_CloseBtn"));
    ASSERT_TRUE(m_game.RunUntil([&] { return m_game.WindowIsUp("MainWnd"); }, 3.0));
    MessageSender::Send<MessageId::OpenUnlockWnd>();
    ASSERT_TRUE(m_game.RunUntil([&] { return m_game.WindowIsUp("UnlockWnd"); }, 3.0));
    EXPECT_TRUE(m_game.Reachable("UnlockWnd/_OkBtn"));
    Picture("unlock_window");
}

TEST_P(TasksScreensE2E, ARankTipOverHomeLeavesByItself)
{
    Home();
    MessageSender::Send<MessageId::ShowRankUpTip>(7);
    m_game.RunFor(0.6);
    ASSERT_EQ(m_game.TopWindow(), "TipWnd");
    EXPECT_TRUE(m_game.Reachable("MainWnd/_TaskBtn")) << "the tip lets touches through";
    Picture("rank_tip");
    ASSERT_TRUE(m_game.RunUntil([&] { return m_game.TopWindow() == "MainWnd"; }, 5.0));
}

INSTANTIATE_TEST_SUITE_P(Languages, TasksScreensE2E,
                         ::testing::Values(Language { "English", "en" }, Language { "ChineseSimplified", "zh" },
                                           Language { "Arabic", "ar" }, Language { "German", "de" }),
                         [](const auto& info) { return std::string(info.param.tag); });

} // namespace
