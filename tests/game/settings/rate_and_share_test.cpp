// The rating module's clock and store mark, and the social module's share
// and channel, on the desktop bridge with recorded system services.

#include "game/settings/GoodWindow.h"
#include "game/settings/RateMgr.h"
#include "game/settings/SocialMgr.h"

#include "engine/core/SystemServices.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/platform/DesktopUtils.h"
#include "game/ui/support/GameUiRun.h"

#include <gtest/gtest.h>

namespace {

// The window run with the rating and social modules on top. Both reach the system through the
// desktop bridge, whose services are recorded, so a test can read back the opened addresses and
// the clipboard.
struct RateRun : uirun::WindowRun {
    // `rated`: an earlier run stored the rating.
    explicit RateRun(bool rated = false)
    {
        // The mark has to be in the store before RateMgr is made below, as it would be after an
        // earlier run.
        if (rated)
            store.SetInt(RateMgr::OpenedStoreKey, 1);
        runtime.SetSystem(&system);
        bridge = host->AddComponent(std::make_unique<DesktopUtils>(ScreenSizeSource {}));
        MessageRecorder& bus = StartLog();
        bus.WatchAll<MessageId::TaskProgress, MessageId::AnalyticsEvent>();
        rate = std::make_unique<RateMgr>();
        social = std::make_unique<SocialMgr>();
        rate->Init();
        social->Init();
    }
    ~RateRun() override
    {
        social.reset();
        rate.reset();
    }
    // There is no window until the rating is first shown, so a null one counts as closed.
    bool RatingOpen() const { return rate->Window() && rate->Window()->IsOpen(); }

    engine::RecordingSystemServices system;
    DesktopUtils* bridge = nullptr;
    std::unique_ptr<RateMgr> rate;
    std::unique_ptr<SocialMgr> social;
};

// A request with 0 depends on the play time, and the limit is strict: at exactly the limit the
// window stays shut, and one more tick of 16 ms lets it open.
TEST(RateMgr, TheRatingOpensByItselfOnlyAfterSixMinutesOfPlayWhileTheStoreWasNeverOpened)
{
    RateRun game;
    MessageSender::Send<MessageId::ShowRateWnd>(0);
    EXPECT_FALSE(game.RatingOpen());
    game.rate->Tick(RateMgr::PlayTimeBeforeAskingMs);
    MessageSender::Send<MessageId::ShowRateWnd>(0);
    EXPECT_FALSE(game.RatingOpen()) << "6 minutes are not more than 6 minutes";
    game.rate->Tick(16);
    MessageSender::Send<MessageId::ShowRateWnd>(0);
    EXPECT_TRUE(game.RatingOpen());

    EXPECT_FALSE(MessageSender::Send<MessageId::QueryRated>()->Value);
    // Opening the store is what marks the game as rated: the answer flips, the key is stored as 1,
    // and the play time stands still from then on.
    MessageSender::Send<MessageId::RateOpenStore>();
    EXPECT_TRUE(MessageSender::Send<MessageId::QueryRated>()->Value);
    EXPECT_EQ(game.system.OpenedAddresses(), std::vector<std::string> { GameSettings::Text("/app/storePage") });
    EXPECT_EQ(PlayerPrefsMgr::GetInt(RateMgr::OpenedStoreKey, 0), 1);
    const int played = game.rate->PlayTimeMs();
    game.rate->Tick(1000);
    EXPECT_EQ(game.rate->PlayTimeMs(), played) << "the play time stops counting";
}

// The play time is past the limit here, so the stored mark alone keeps a request with 0 from
// opening the window. A request with 1 passes over the mark.
TEST(RateMgr, ARatingStoredEarlierKeepsItShutButARequestWithOneOpensItAtOnce)
{
    RateRun game(true);
    EXPECT_TRUE(MessageSender::Send<MessageId::QueryRated>()->Value);
    game.rate->Tick(RateMgr::PlayTimeBeforeAskingMs + 16);
    MessageSender::Send<MessageId::ShowRateWnd>(0);
    EXPECT_FALSE(game.RatingOpen());
    MessageSender::Send<MessageId::ShowRateWnd>(1);
    EXPECT_TRUE(game.RatingOpen());
}

TEST(SocialMgr, ShareAndTheChannelGoThroughTheBridgeAndCountAsTasks)
{
    RateRun game;
    MessageSender::Send<MessageId::Share>();
    MessageSender::Send<MessageId::Share>();
    MessageSender::Send<MessageId::OpenVideoChannel>();
    EXPECT_EQ(game.system.ClipboardText(), SocialMgr::ShareText());
    // The channel was asked for last, so its call is the last one on the bridge.
    EXPECT_EQ(game.bridge->Calls().back(), "JumpYoutubeURL @picturepuzzle-example");
    EXPECT_EQ(game.system.OpenedAddresses(), std::vector<std::string> { "https://www.youtube.com/@picturepuzzle-example" });
    // Each share counts as task 3, even when repeated, and the channel as task 7. Three messages
    // leave a single analytics event, the channel's.
    EXPECT_EQ(game.log->Ints(MessageId::TaskProgress),
              (std::vector<std::vector<int>> { { 3, 1, 1 }, { 3, 1, 1 }, { 7, 1, 1 } }));
    ASSERT_EQ(game.log->Count(MessageId::AnalyticsEvent), 1);
    EXPECT_EQ(game.log->Of(MessageId::AnalyticsEvent)[0].text, "youtube|任务点击跳转YOUTUBE");
}

} // namespace
