// The shop windows with the coins module, the flights and the reward record,
// a rewarded video answered by the test: the shop's free coins, the offer
// after a visit without a gain, the free-coin window, the online gift (due
// only after its two hours, paid exactly once even when the power goes in
// the middle of a claim) and the coin-show window's callback.

#include "game/economy/FreeCoinWnd.h"
#include "game/economy/LimitedWnd.h"
#include "game/economy/ShopWnd.h"
#include "game/economy/ShowCoinWnd.h"

#include "engine/kv/MemoryStore.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GTextField.h"
#include "game/core/OnlineTime.h"
#include "game/progress/PendingRewards.h"
#include "game/ui/WindowMgr.h"

#include "game/progress/support/RewardRun.h"
#include "support/StoreWithPowerCut.h"
#include "support/UiQuery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr double kNow = 1767225600.0; // the stepped clock's wall time at its start

// Lets a test play the rewarded video: the request is answered at once, its callback is kept in
// the log, and FinishVideo later runs it with the outcome the test chooses.
struct ShopWindowsRun : rewardrun::RewardRun {
    explicit ShopWindowsRun(engine::KeyValueStore& save) : RewardRun(save)
    {
        // True accepts the request without running the callback, so the video counts as still
        // playing until FinishVideo.
        log->Watch<MessageId::ShowRewardedVideo>([](CallbackMessage&) -> IntResult* { return IntResult::True(); });
        log->Watch<MessageId::OpenFreeCoinWnd>();
    }

    // Frames of 16 ms with the online gift's clock ticking, as TimedCounterMgr ticks it.
    void Step(double ms)
    {
        // Time is rounded up to whole frames: Step(100) runs 7 frames, which is 112 ms, and
        // Step(500) runs 32, which is 512 ms.
        for (double passed = 0; passed < ms; passed += 16) {
            OnlineTime::OnUpdate(16);
            Frame(16);
        }
    }
    // Takes the latest request, so a second tap is finished by its own callback. At least one
    // video must have been asked for, since back() on an empty list is undefined.
    void FinishVideo(bool watched) { log->Of(MessageId::ShowRewardedVideo).back().callback(watched); }
    template <class Window>
    Window* Newest() const { return dynamic_cast<Window*>(ui_query::NewestWindow()); }
    // The id is a run-time argument, so one helper opens different windows. The wait lets the
    // opening play out; the result is null if the newest window is of another type.
    template <class Window>
    Window* OpenWith(MessageId id)
    {
        MessageSender::Send(SignalMessage::Create(id));
        Step(500);
        return Newest<Window>();
    }

    OnlineTime onlineTime;
};

TEST(ShopWnd, AWatchedVideoPaysFiftyWhenTheCoinsLandAndTheOfferStaysOpen)
{
    engine::MemoryStore save;
    ShopWindowsRun run(save);
    ShopWnd* shop = run.OpenWith<ShopWnd>(MessageId::OpenShopWnd);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(ui_query::PageOf(shop->FindChild("_BottomBtn"), "_Model"), ShopWnd::ShopPage);

    run.Tap(*shop->FindChild("_OkBtn"));
    run.FinishVideo(false);
    run.Step(2000);
    EXPECT_EQ(run.Coins(), 0);
    EXPECT_FALSE(shop->CoinsGained());

    // Two rounds show that the offer can be taken again: the balance is 0 and then 50 while the
    // coins fly, and 50 and then 100 after they land.
    for (int video = 1; video <= 2; ++video) {
        run.Tap(*shop->FindChild("_OkBtn"));
        run.FinishVideo(true);
        // The gain is noted as soon as the video ends, before any coin is credited, so leaving
        // during the flight already counts as a visit with a gain.
        EXPECT_TRUE(shop->CoinsGained());
        EXPECT_EQ(run.Coins(), 50 * (video - 1)) << "paid before the coins landed";
        // The 50 coins sit in the pending record during the flight and leave it once they are
        // paid.
        EXPECT_EQ(PendingRewards::Pending(RewardKind::Coins), 50) << "the claim is not kept";
        run.Step(3000);
        EXPECT_EQ(run.Coins(), 50 * video);
        EXPECT_EQ(PendingRewards::Pending(RewardKind::Coins), 0);
    }
    EXPECT_TRUE(shop->IsOpen());
}

TEST(ShopWnd, LeavingWithoutAGainOffersFreeCoinsATenthOfASecondLater)
{
    struct Case {
        const char* how;
        const char* button;
        bool gained;
        int offers;
    };
    for (const Case& c : { Case { "close, no gain", "_CloseBtn", false, 1 }, Case { "tab, no gain", "_ThemeBtn", false, 1 },
                           Case { "close after a gain", "_CloseBtn", true, 0 } }) {
        SCOPED_TRACE(c.how);
        engine::MemoryStore save;
        ShopWindowsRun run(save);
        ShopWnd* shop = run.OpenWith<ShopWnd>(MessageId::OpenShopWnd);
        ASSERT_NE(shop, nullptr);
        if (c.gained) {
            run.Tap(*shop->FindChild("_OkBtn"));
            run.FinishVideo(true);
            run.Step(3000);
        }
        run.Tap(*shop->FindChild(c.button));
        // Stops at the first frame that finds the window closed, so the delay below is measured
        // from the closing. The limit of 60 frames keeps a window that never closes from hanging
        // the test.
        for (int frame = 0; frame < 60 && shop->IsOpen(); ++frame)
            run.Step(16);
        ASSERT_FALSE(shop->IsOpen());
        // 64 ms is 4 frames, still short of 0.1 s; the next step adds 7 frames, for 176 ms in all,
        // which is past it.
        run.Step(64);
        EXPECT_EQ(run.log->Count(MessageId::OpenFreeCoinWnd), 0) << "sooner than 0.1 s";
        run.Step(100);
        EXPECT_EQ(run.log->Count(MessageId::OpenFreeCoinWnd), c.offers);
    }
}

TEST(FreeCoinWnd, PaysFiftyAndClosesAfterAWatchedVideoAndStaysForOneLeftEarly)
{
    engine::MemoryStore save;
    ShopWindowsRun run(save);
    FreeCoinWnd* window = run.OpenWith<FreeCoinWnd>(MessageId::OpenFreeCoinWnd);
    ASSERT_NE(window, nullptr);
    run.Tap(*window->FindChild("_LookAdsBtn"));
    run.FinishVideo(false);
    run.Step(2000);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(run.Coins(), 0);

    run.Tap(*window->FindChild("_LookAdsBtn"));
    run.FinishVideo(true);
    // The end of the video alone pays nothing; the 50 coins arrive during the step below, and by
    // its end the window has closed too.
    EXPECT_EQ(run.Coins(), 0);
    run.Step(3000);
    EXPECT_EQ(run.Coins(), 50);
    EXPECT_FALSE(window->IsOpen());
}

// The gift of a save whose last claim was `secondsAgo` before now.
void LastClaim(engine::KeyValueStore& save, double secondsAgo)
{
    // The cast drops the fraction, so the save holds plain whole seconds; to_string on a double
    // would add decimals.
    save.SetString(OnlineTime::_Key, std::to_string(static_cast<long long>(kNow - secondsAgo)));
}

TEST(LimitedWnd, TheGiftWaitsForItsTwoHoursAndAClaimStartsThemAgain)
{
    engine::MemoryStore save;
    // The last claim lies 7190 s back, so the gift is still 10 s short of its 7200 s when the
    // window opens.
    LastClaim(save, 7200 - 10);
    ShopWindowsRun run(save);
    LimitedWnd* gift = run.OpenWith<LimitedWnd>(MessageId::OpenLimitedWnd);
    ASSERT_NE(gift, nullptr);
    engine::GObject* claim = gift->FindChild("_ClaimBtn");
    EXPECT_EQ(ui_query::PageOf(gift->GetContent(), "_Model"), LimitedWnd::WaitingPage);
    EXPECT_FALSE(claim->Touchable());
    EXPECT_TRUE(claim->Grayed());
    gift->OnClaim(); // however the tap comes: the clock decides
    run.Step(2000);
    EXPECT_EQ(PendingRewards::Pending(RewardKind::Coins), 0);
    EXPECT_EQ(run.Coins(), 0);

    // Advancing the wall clock by 10 s is enough on its own to close the gap; one frame then lets
    // the open window change its page.
    run.clock.Advance(10.0);
    run.Step(16);
    EXPECT_EQ(ui_query::PageOf(gift->GetContent(), "_Model"), LimitedWnd::ReadyPage);
    EXPECT_TRUE(claim->Touchable());
    run.Tap(*claim);
    // A second tap must not claim again: the pending amount stays at 100 instead of growing to
    // 200.
    run.Tap(*claim);
    EXPECT_EQ(PendingRewards::Pending(RewardKind::Coins), 100);
    run.Step(3000);
    EXPECT_EQ(run.Coins(), 100);
    EXPECT_FALSE(gift->IsOpen());
    // The remaining time is in milliseconds. A full wait is 7200 s, and the 10 s of slack cover
    // the roughly 3 s stepped since the claim.
    EXPECT_GT(OnlineTime::_ShowTime(), 7190 * 1000);
}

TEST(LimitedWnd, AClaimIsPaidExactlyOnceWhateverWriteThePowerCutStops)
{
    // Each round lets a different number of writes through, so the cut falls at a different point
    // of the claim's saving.
    for (int writes = 0; writes <= 3; ++writes) {
        SCOPED_TRACE("power cut after " + std::to_string(writes) + " writes");
        engine::MemoryStore disk;
        // 7300 s is 100 s more than the wait, so the gift is due as soon as the run starts.
        LastClaim(disk, 7300);
        {
            store_test::StoreWithPowerCut save(disk);
            ShopWindowsRun run(save);
            LimitedWnd* gift = run.OpenWith<LimitedWnd>(MessageId::OpenLimitedWnd);
            ASSERT_NE(gift, nullptr);
            // Set only after the window is open, so that writes made while starting and opening do
            // not use up the allowance meant for the claim.
            save.writesLeft = writes;
            gift->OnClaim();
            run.Step(100); // the coins are still flying when the power goes
        }
        // The interrupted run has left its scope by now, so this one starts from nothing but what
        // reached the disk.
        ShopWindowsRun next(disk);
        // One frame is enough for a claim kept on the disk to be paid; no flight has to be waited
        // for.
        next.Step(16);
        const bool paid = next.Coins() == 100;
        EXPECT_TRUE(paid || next.Coins() == 0) << next.Coins();
        // Paid: the gift is not due again; not paid: it still is, to be claimed.
        EXPECT_EQ(OnlineTime::_ShowTime() > 0, paid);
    }
}

TEST(ShowCoinWnd, TheCallbackComesOnceWhenTheLastPictureArrivesOrWhenTheWindowClosesFirst)
{
    for (const bool closeEarly : { false, true }) {
        SCOPED_TRACE(closeEarly ? "closed early" : "played out");
        engine::MemoryStore save;
        ShopWindowsRun run(save);
        // Collects every call with its value, so one comparison checks both how often the callback
        // ran and what it was told.
        std::vector<bool> calls;
        MessageSender::Send<MessageId::OpenShowCoinWnd>(BoolCallback([&](bool done) { calls.push_back(done); }),
                                                        std::string_view("+30"));
        run.Step(100);
        auto* window = run.Newest<ShowCoinWnd>();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(dynamic_cast<engine::GTextField*>(window->FindChild("title"))->Text(), "+30");
        if (closeEarly)
            window->Close();
        run.Step(1000);
        // About 1.1 s after the opening, the window closed early has already called back while the
        // other is still playing.
        EXPECT_EQ(calls.size(), closeEarly ? 1u : 0u);
        run.Step(3000);
        // Both ways end in a single true: closing early does not report false, and the pictures
        // left over do not call a second time.
        EXPECT_EQ(calls, (std::vector<bool> { true }));
        EXPECT_FALSE(window->IsOpen());
    }
}

TEST(ShopMgr, EachWindowIsMadeOnceAndBuiltAgainAtEveryOpening)
{
    engine::MemoryStore save;
    ShopWindowsRun run(save);
    ShopWnd* first = run.OpenWith<ShopWnd>(MessageId::OpenShopWnd);
    ASSERT_NE(first, nullptr);
    first->Close();
    run.Step(1000);
    ShopWnd* again = run.OpenWith<ShopWnd>(MessageId::OpenShopWnd);
    // The same object comes back, so the pointer from the first opening stays usable after the
    // close, while the page is set afresh.
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->IsOpen());
    EXPECT_EQ(ui_query::PageOf(again->FindChild("_BottomBtn"), "_Model"), ShopWnd::ShopPage);
}

} // namespace
