// The ad units and slots on fake services: when loads start and retry, the
// next identifier after a failure, stale ads, one outcome per show whatever
// the service raises, banners that arrive after the game took them away, and
// the fallback service's units.

#include "game/ads/AdsData.h"
#include "game/ads/BannerSlot.h"
#include "game/ads/FallbackVideoAds.h"
#include "game/ads/InterstitialAds.h"
#include "game/ads/InterstitialSlot.h"
#include "game/ads/InterstitialVideoAds.h"
#include "game/ads/VideoAds.h"
#include "game/ads/VideoSlot.h"
#include "game/core/MessageDispatcher.h"
#include "game/core/PoolManager.h"

#include "game/ads/support/FakeAdServices.h"
#include "game/core/support/ComponentRun.h"
#include "support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using fakeads::FakeFullScreenAd;
using Event = FakeFullScreenAd::Event;

constexpr float kFrame = 0.016f;

struct UnitRun {
    UnitRun() { log.WatchAll<MessageId::AnalyticsEvent>(); }

    // One frame of `seconds`, then the unit's poll, as the driver runs it.
    int Poll(AdUnit& unit, float seconds = kFrame)
    {
        run.Frame(seconds * 1000.0);
        return unit.Poll(seconds);
    }
    // One frame, then the slot's poll.
    template <class Slot>
    auto PollSlot(Slot& slot)
    {
        run.Frame(16);
        return slot.Poll(kFrame);
    }
    // Polls frame by frame for `seconds`; the results other than -1.
    std::vector<int> PollFor(AdUnit& unit, float seconds)
    {
        std::vector<int> results;
        for (float passed = 0; passed < seconds; passed += kFrame) {
            if (const int result = Poll(unit); result != -1)
                results.push_back(result);
        }
        return results;
    }

    ComponentRun run;
    PoolManager pools;
    MessageDispatcher dispatcher;
    MessageRecorder log;
    fakeads::FakePrimaryAds primary;
    fakeads::FakeFallbackAds fallback;
};

TEST(AdUnits, TheFirstLoadStartsOnTheSecondPollAndAFailureWaitsForTheRetryDelay)
{
    struct Case {
        const char* name;
        std::unique_ptr<FullScreenAds> (*make)(IPrimaryAdService&);
        float retry;
    };
    const Case cases[] = {
        { "interstitial", [](IPrimaryAdService& s) -> std::unique_ptr<FullScreenAds> {
              return std::make_unique<InterstitialAds>(s, AdsData::Ids { "a" }); }, 15.0f },
        { "video", [](IPrimaryAdService& s) -> std::unique_ptr<FullScreenAds> {
              return std::make_unique<VideoAds>(s, AdsData::Ids { "a" }); }, 20.0f },
        { "rewarded interstitial", [](IPrimaryAdService& s) -> std::unique_ptr<FullScreenAds> {
              return std::make_unique<InterstitialVideoAds>(s, AdsData::Ids { "a" }); }, 20.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitRun t;
        std::unique_ptr<FullScreenAds> unit = c.make(t.primary);
        t.Poll(*unit);
        EXPECT_TRUE(t.primary.requests.empty());
        t.Poll(*unit);
        ASSERT_EQ(t.primary.requests.size(), 1u);
        EXPECT_EQ(t.primary.requests[0].unitId, "a");
        EXPECT_EQ(t.primary.requests[0].keywords, (std::vector<std::string> { "game" }));
        EXPECT_EQ(unit->State(), AdUnitState::Loading);

        t.primary.Fail(0);
        t.Poll(*unit);
        EXPECT_EQ(unit->State(), AdUnitState::Idle);
        t.PollFor(*unit, c.retry - 0.1f);
        EXPECT_EQ(t.primary.requests.size(), 1u) << "retried before its delay";
        t.PollFor(*unit, 0.2f);
        EXPECT_EQ(t.primary.requests.size(), 2u);
    }
}

TEST(AdUnits, AFailedLoadTriesTheNextIdentifierAtOnce)
{
    UnitRun t;
    VideoAds unit(t.primary, { "first", "second" });
    t.Poll(unit);
    t.Poll(unit);
    t.primary.Fail(0);
    t.Poll(unit);
    ASSERT_EQ(t.primary.requests.size(), 2u);
    EXPECT_EQ(t.primary.requests[1].unitId, "second");
    t.primary.Fill(1);
    t.Poll(unit);
    EXPECT_TRUE(unit.IsReady());
}

TEST(AdUnits, AnAdLoadedWithinTheFirstSecondIsReady)
{
    UnitRun t;
    VideoAds unit(t.primary, { "a" });
    t.Poll(unit);
    t.Poll(unit);
    t.primary.Fill(0);
    t.Poll(unit);
    ASSERT_LT(t.run.runtime.Frame().time, 1.0);
    EXPECT_TRUE(unit.IsReady());
    EXPECT_GE(unit.ReadyStamp(), 0.0);
}

TEST(AdUnits, AStaleAdIsDroppedBeforeAnyoneReadsItAsReadyAndIsReportedOnce)
{
    UnitRun t;
    InterstitialAds unit(t.primary, { "a" });
    t.run.Frame(100000.0); // second 100
    t.Poll(unit);
    t.Poll(unit);
    std::shared_ptr<FakeFullScreenAd> ad = t.primary.Fill(0);
    t.Poll(unit);
    ASSERT_TRUE(unit.IsReady());

    t.run.Frame(2999000.0);
    EXPECT_TRUE(unit.IsReady());
    t.log.Clear();
    t.run.Frame(1500.0); // more than 3000 s after it loaded
    // No poll in between: the ready test itself finds the ad stale.
    EXPECT_FALSE(unit.IsReady());
    EXPECT_TRUE(ad->destroyed);
    unit.Show();
    EXPECT_EQ(ad->shows, 0);
    t.Poll(unit);
    ASSERT_EQ(t.log.Count(MessageId::AnalyticsEvent), 1);
    EXPECT_EQ(t.log.Of(MessageId::AnalyticsEvent)[0].text, "CleanAds|Interstitial");
}

struct ShowCase {
    const char* name;
    AdFormat format;
    std::vector<Event> events;
    std::vector<int> reported; // what the polls report, in order

    friend void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }
};

class OneOutcomePerShow : public ::testing::TestWithParam<ShowCase> {};

TEST_P(OneOutcomePerShow, WhateverTheServiceRaises)
{
    const ShowCase& c = GetParam();
    UnitRun t;
    std::unique_ptr<FullScreenAds> unit;
    if (c.format == AdFormat::Interstitial)
        unit = std::make_unique<InterstitialAds>(t.primary, AdsData::Ids { "a" });
    else if (c.format == AdFormat::Rewarded)
        unit = std::make_unique<VideoAds>(t.primary, AdsData::Ids { "a" });
    else
        unit = std::make_unique<InterstitialVideoAds>(t.primary, AdsData::Ids { "a" });
    t.Poll(*unit);
    t.Poll(*unit);
    std::shared_ptr<FakeFullScreenAd> ad = t.primary.Fill(0);
    t.Poll(*unit);
    unit->Show();
    ASSERT_EQ(ad->shows, 1);
    EXPECT_FALSE(unit->IsReady()) << "the ad on screen still counts as ready";
    ad->Raise(c.events);
    // Long enough for the open watchdog, and for the events to be raised again.
    std::vector<int> reported = t.PollFor(*unit, 3.0f);
    ad->Raise(c.events);
    const std::vector<int> later = t.PollFor(*unit, 4.0f);
    reported.insert(reported.end(), later.begin(), later.end());
    EXPECT_EQ(reported, c.reported);
}

INSTANTIATE_TEST_SUITE_P(
    Shows, OneOutcomePerShow,
    ::testing::Values(
        ShowCase { "InterstitialClosed", AdFormat::Interstitial, { Event::Opened, Event::Impression, Event::Closed }, { 1 } },
        ShowCase { "InterstitialFailedToShow", AdFormat::Interstitial, { Event::FailedToShow }, { 0 } },
        ShowCase { "InterstitialNeverOpened", AdFormat::Interstitial, {}, { 0 } },
        ShowCase { "InterstitialStillOnScreen", AdFormat::Interstitial, { Event::Opened }, {} },
        ShowCase { "VideoWatchedToTheEnd", AdFormat::Rewarded,
                   { Event::Opened, Event::Impression, Event::Reward, Event::Closed }, { 1 } },
        ShowCase { "VideoClosedEarly", AdFormat::Rewarded, { Event::Opened, Event::Impression, Event::Closed }, { 0 } },
        ShowCase { "VideoImpressionAlonePaysNothing", AdFormat::Rewarded, { Event::Opened, Event::Impression }, {} },
        ShowCase { "VideoFailedToShow", AdFormat::Rewarded, { Event::FailedToShow, Event::Reward, Event::Closed }, { 0 } },
        ShowCase { "RewardedInterstitialWatched", AdFormat::RewardedInterstitial,
                   { Event::Opened, Event::Reward, Event::Closed }, { 1 } },
        ShowCase { "RewardedInterstitialClosedEarly", AdFormat::RewardedInterstitial, { Event::Opened, Event::Closed },
                   { 0 } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdUnits, AfterAShowEndsTheNextAdLoadsOnceTheRetryDelayAllows)
{
    UnitRun t;
    VideoAds unit(t.primary, { "a" });
    t.PollFor(unit, 0.05f);
    std::shared_ptr<FakeFullScreenAd> ad = t.primary.Fill(0);
    t.Poll(unit);
    unit.Show();
    ad->Raise({ Event::Opened, Event::Reward, Event::Closed });
    EXPECT_EQ(t.PollFor(unit, 0.05f), (std::vector<int> { 1 }));
    EXPECT_EQ(unit.State(), AdUnitState::Idle);
    t.PollFor(unit, AdUnit::RewardedRetryDelay);
    EXPECT_EQ(t.primary.requests.size(), 2u);
}

TEST(AdUnits, ABannerTakenAwayWhileItLoadsStaysHiddenWhenItArrives)
{
    UnitRun t;
    BannerSlot slot(t.primary, BannerPosition::Bottom, BannerSize::Adaptive, { "btm" }, false);
    slot.Show(); // the game wants it: the first load starts now
    fakeads::FakeBannerView* view = t.primary.Banner(BannerSize::Adaptive);
    ASSERT_NE(view, nullptr);
    slot.Hide();
    view->Loaded();
    t.PollSlot(slot);
    EXPECT_EQ(slot.Primary().State(), AdUnitState::Loaded);
    EXPECT_FALSE(view->shown);

    slot.Show();
    EXPECT_TRUE(view->shown);
    EXPECT_EQ(view->position, BannerPosition::Bottom);
}

TEST(AdUnits, ABannerWithoutIdentifiersNeverLoads)
{
    UnitRun t;
    BannerSlot slot(t.primary, BannerPosition::Top, BannerSize::Adaptive, {}, true);
    slot.Show();
    for (int i = 0; i < 2000; ++i)
        t.PollSlot(slot);
    EXPECT_TRUE(t.primary.banners.empty());
}

TEST(AdUnits, TheFallbackBannerStandsInExactlyWhileThePrimaryHasNothing)
{
    UnitRun t;
    BannerSlot slot(t.primary, BannerPosition::Bottom, BannerSize::Adaptive, { "btm" }, true);
    slot.AddFallback(t.fallback, BannerPosition::Bottom, BannerSize::Standard, { "" }, true);
    auto poll = [&] { return t.PollSlot(slot); };
    poll();
    poll();
    ASSERT_EQ(t.fallback.bannerLoads, 1);
    t.fallback.hubs.bannerLoaded.Raise();
    poll();
    EXPECT_TRUE(t.fallback.bannerShown);
    fakeads::FakeBannerView* view = t.primary.Banner(BannerSize::Adaptive);
    ASSERT_NE(view, nullptr);
    view->Loaded();
    poll();
    poll();
    EXPECT_TRUE(view->shown);
    EXPECT_FALSE(t.fallback.bannerShown) << "both banners at once";

    slot.Hide();
    poll();
    EXPECT_FALSE(view->shown);
    EXPECT_FALSE(t.fallback.bannerShown);
}

TEST(AdUnits, TheInterstitialSlotFallsBackAndLeavesTheFallbackAloneInAFrameThePrimaryReports)
{
    UnitRun t;
    InterstitialSlot slot(t.primary, { "inter" });
    slot.AddFallback(t.fallback, {});
    auto poll = [&] { return t.PollSlot(slot); };
    poll();
    poll();
    t.primary.Fail(0);
    poll();
    ASSERT_EQ(t.fallback.interstitialLoads, 1);
    t.fallback.interstitialReady = true;
    t.fallback.hubs.interstitialReady.Raise();
    poll();
    EXPECT_TRUE(slot.IsLoaded());
    EXPECT_FALSE(slot.IsPrimaryLoaded());
    slot.Show();
    EXPECT_EQ(t.fallback.interstitialShows, 1);
    t.fallback.hubs.interstitialOpened.Raise();
    t.fallback.hubs.interstitialClosed.Raise();
    EXPECT_EQ(poll(), 1);
    EXPECT_EQ(poll(), -1);
}

TEST(AdUnits, TheFallbackVideoIsReadyWhileAvailableAndPaysOnlyWhenWatched)
{
    UnitRun t;
    VideoSlot slot(t.primary, { "video1" });
    slot.AddFallback(t.fallback, {});
    auto poll = [&] { return t.PollSlot(slot); };
    poll();
    poll();
    t.primary.Fail(0);
    EXPECT_LT(slot.ReadyStamp(), 0.0);
    t.fallback.rewardedAvailable = true;
    t.fallback.hubs.rewardedAvailability.Raise(true);
    poll();
    EXPECT_GE(slot.ReadyStamp(), 0.0);

    slot.Show();
    EXPECT_EQ(t.fallback.rewardedShows, 1);
    t.fallback.hubs.rewardedOpened.Raise();
    t.fallback.hubs.rewardedClosed.Raise();
    EXPECT_EQ(poll(), 0) << "closed early";

    t.fallback.hubs.rewardedAvailability.Raise(true);
    poll();
    slot.Show();
    t.fallback.hubs.rewardedOpened.Raise();
    t.fallback.hubs.rewardedRewarded.Raise();
    t.fallback.hubs.rewardedClosed.Raise();
    t.fallback.hubs.rewardedClosed.Raise();
    EXPECT_EQ(poll(), 1);
    EXPECT_EQ(poll(), -1);
}

} // namespace
