// The ads module's pacing, through the bus, on the driver with fake services
// and the desktop bridge with a fake app-open ad: which banners each mask
// shows, how far apart interstitials are, when an app-open ad joins or
// stands in, what a watched video records, and when the app-open ad reloads.

#include "game/ads/AdsMgr.h"
#include "game/core/MessageSender.h"

#include "game/ads/support/AdsRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using adsrun::AdsRun;
using adsrun::Module;
using Event = fakeads::FakeFullScreenAd::Event;

// Every banner of the run loaded, so each mask's calls reach the views.
void LoadBanners(AdsRun& t)
{
    // Only the views that exist by now are reported as loaded, so the masks that bring them up
    // have to be sent first. The log is emptied after the 50 ms run, because the news of a load
    // can itself lead to banner calls.
    for (fakeads::FakeBannerView* view : t.primary->banners)
        view->Loaded();
    t.Run(50);
    t.primary->bannerLog.clear();
}

// Returns the banner calls made before Send comes back. The log is cleared first, so the result
// belongs to this mask alone; whatever the driver does in a later frame is not in it.
std::vector<std::string> Mask(AdsRun& t, int mask)
{
    t.primary->bannerLog.clear();
    MessageSender::Send<MessageId::SetBannerMask>(mask);
    return t.primary->bannerLog;
}

TEST(AdsMgr, OnlyAChangedBannerMaskMovesTheBanners)
{
    AdsRun t(adsrun::Data(), Module::Ads);
    t.Start();
    Mask(t, 4);
    Mask(t, 6);
    LoadBanners(t);
    fakeads::FakeBannerView* bottom = t.primary->Banner(BannerSize::Adaptive);
    fakeads::FakeBannerView* big = t.primary->Banner(BannerSize::MediumRectangle);
    ASSERT_NE(bottom, nullptr);
    ASSERT_NE(big, nullptr);
    ASSERT_TRUE(bottom->shown && big->shown);

    EXPECT_TRUE(Mask(t, 6).empty()) << "the same mask again";
    // 6 is 4 + 2. Dropping bit 2 hides the big top banner, and bit 4 is sent again as a show
    // although the bottom banner is already up: a changed mask restates both bits.
    EXPECT_EQ(Mask(t, 4), (std::vector<std::string> { "hide big top", "show bottom" }));
    EXPECT_TRUE(bottom->shown);
    EXPECT_FALSE(big->shown);
    EXPECT_EQ(Mask(t, 0), (std::vector<std::string> { "hide big top", "hide bottom" }));
    // The two hides come before the show of bit 8. Both big positions share one view, so a hide
    // sent last would take the big bottom banner away again.
    EXPECT_EQ(Mask(t, 8), (std::vector<std::string> { "hide big top", "hide bottom", "show big bottom" }));
    // 10 is 8 + 2, so the one big view is asked to both places. The bottom call comes last and
    // wins, as the position checked below shows.
    EXPECT_EQ(Mask(t, 10), (std::vector<std::string> { "show big top", "hide bottom", "show big bottom" }));
    EXPECT_TRUE(big->shown);
    EXPECT_EQ(big->position, BannerPosition::Bottom);
    // The top banner has no identifiers: bit 1 never shows anything.
    Mask(t, 1);
    // Two seconds of frames give a late call time to appear. The mask is kept as it was sent, 1,
    // although it shows nothing.
    t.Run(2000);
    EXPECT_EQ(t.primary->Banner(BannerSize::Adaptive), bottom);
    EXPECT_EQ(t.ads->_BannerMask(), 1);
}

TEST(AdsMgr, InterstitialsAreMoreThanFifteenSecondsApartAndNoneComesInTheFirstFifteen)
{
    AdsRun t(adsrun::Data(), Module::Ads);
    t.Start();
    std::vector<bool> got;
    auto request = [&] { MessageSender::RequestInterstitial([&](bool shown) { got.push_back(shown); }); };
    std::shared_ptr<fakeads::FakeFullScreenAd> ad = t.primary->FillNewest(AdFormat::Interstitial);
    // The ad is already loaded, so only the quiet time at the start of the run can be the reason
    // for the refusal. The caller hears false within the request.
    t.RunUntilSecond(14.9);
    request();
    EXPECT_EQ(got, (std::vector<bool> { false }));
    EXPECT_EQ(ad->shows, 0);

    // This accepted request, at 16.0 s, is what the later distances are measured from.
    t.RunUntilSecond(16.0);
    request();
    ASSERT_EQ(ad->shows, 1);
    ad->Raise({ Event::Opened, Event::Closed });
    t.Run(50);
    EXPECT_EQ(got, (std::vector<bool> { false, true }));

    std::shared_ptr<fakeads::FakeFullScreenAd> next = t.primary->FillNewest(AdFormat::Interstitial);
    ASSERT_NE(next, ad) << "no new interstitial was loaded after the show";
    t.RunUntilSecond(26.0);
    request(); // 10 s after the accepted one
    EXPECT_EQ(got, (std::vector<bool> { false, true, false }));
    EXPECT_EQ(next->shows, 0);
    // The refused request at 26 s does not start the wait again: counted from there, 32.1 s would
    // be only 6.1 s later and nothing would show.
    t.RunUntilSecond(32.1);
    request(); // 16 s after it
    EXPECT_EQ(next->shows, 1);
}

TEST(AdsMgr, AnAppOpenAdJoinsARequestedAdOnlyAfter1500sOfRunning)
{
    AdsRun t(adsrun::Data(), Module::Ads);
    t.Start();
    t.primary->FillNewest(AdFormat::Interstitial);
    t.primary->FillNewest(AdFormat::Rewarded);
    t.RunUntilSecond(1400);
    t.openAds.available = true;
    MessageSender::RequestVideo([](bool) {});
    MessageSender::RequestInterstitial([](bool) {});
    EXPECT_EQ(t.openAds.shows, 0);
    // The ads stand in the order they were filled: 0 is the interstitial, 1 the video. The video
    // has to end here, because a request made while another is pending is answered false.
    t.primary->ads[1]->Raise({ Event::Opened, Event::Reward, Event::Closed });
    t.primary->ads[0]->Raise({ Event::Opened, Event::Closed });
    t.Run(100);

    t.RunUntilSecond(1501);
    for (AdFormat format : { AdFormat::Interstitial, AdFormat::Rewarded })
        t.primary->FillNewest(format);
    t.Run(50);
    // Emptied so that the count below covers this one request.
    t.log.Clear();
    MessageSender::RequestVideo([](bool) {});
    EXPECT_EQ(t.openAds.shows, 1);
    ASSERT_EQ(t.log.Count(MessageId::AnalyticsEvent), 1);
    EXPECT_EQ(t.log.Of(MessageId::AnalyticsEvent)[0].text, "AddOpenAd|1");
    EXPECT_EQ(t.ads->_OpenAdCount(), 1);
}

TEST(AdsMgr, WithoutAnInterstitialAnAvailableAppOpenAdStandsInAndTheCallerHearsFalse)
{
    AdsRun t(adsrun::Data(), Module::Ads);
    t.Start();
    // 20 s is past the first fifteen, so the pacing would allow an interstitial; there is none
    // because the test never fills its request.
    t.RunUntilSecond(20);
    t.openAds.available = true;
    std::vector<bool> got;
    MessageSender::RequestInterstitial([&](bool shown) { got.push_back(shown); });
    EXPECT_EQ(t.openAds.shows, 1);
    // The ad that stands in does not count as the requested interstitial, and the answer does not
    // wait for its end.
    EXPECT_EQ(got, (std::vector<bool> { false }));
    ASSERT_EQ(t.log.Count(MessageId::AnalyticsEvent), 1);
    EXPECT_EQ(t.log.Of(MessageId::AnalyticsEvent)[0].text, "SwitchInterAds|OpenAds");
}

TEST(AdsMgr, AWatchedVideoRecordsTheTaskProgressAfterTheCallersCallback)
{
    AdsRun t(adsrun::Data(), Module::Ads);
    t.Start();
    std::vector<std::string> order;
    t.log.Clear();
    // None ready: false at once, nothing recorded.
    MessageSender::RequestVideo([&](bool paid) { order.push_back(paid ? "paid" : "not paid"); });
    EXPECT_EQ(order, (std::vector<std::string> { "not paid" }));
    EXPECT_EQ(t.log.Count(MessageId::TaskProgress), 0);

    std::shared_ptr<fakeads::FakeFullScreenAd> video = t.primary->FillNewest(AdFormat::Rewarded);
    t.Frame();
    EXPECT_EQ(MessageSender::VideoReady(), true);
    MessageSender::RequestVideo([&](bool paid) {
        order.push_back(paid ? "paid" : "not paid");
        // Checked inside the callback, which is what fixes the order: no record yet here, two once
        // the run is over.
        EXPECT_EQ(t.log.Count(MessageId::TaskProgress), 0) << "recorded before the caller heard";
    });
    video->Raise({ Event::Opened, Event::Impression, Event::Reward, Event::Closed });
    t.Run(100);
    EXPECT_EQ(order, (std::vector<std::string> { "not paid", "paid" }));
    // One watched video makes two records, the daily task first. The unpaid request above added
    // none, so the whole log can be compared.
    const int dailyAds = static_cast<int>(TaskType::Daily_Ads);
    const int lookAds = static_cast<int>(TaskType::LJ_LookAds);
    EXPECT_EQ(t.log.Ints(MessageId::TaskProgress),
              (std::vector<std::vector<int>> { { dailyAds, 1, 1 }, { lookAds, 1, 1 } }));
}

TEST(AdsMgr, TheAppOpenAdIsReloadedOnTheFirstTickPastAMinuteThatFindsNoneAvailable)
{
    AdsRun t(adsrun::Data(), Module::Ads);
    // Ticks the manager directly, without the driver's frames, in steps of 16 ms. 60000 / 16 is
    // exactly 3750 steps, so the first call stops on the minute and not past it.
    auto tick = [&](int ms) {
        for (int passed = 0; passed < ms; passed += 16)
            t.ads->Tick(16);
    };
    tick(60000);
    EXPECT_EQ(t.openAds.reloads, 0);
    // Two steps, to 60016 and 60032 ms, give one reload: the reload starts the minute over.
    tick(32);
    EXPECT_EQ(t.openAds.reloads, 1);
    EXPECT_EQ(t.bridge->Calls().back(), "ReLoadOpenAds");

    t.openAds.available = true;
    tick(120000);
    EXPECT_EQ(t.openAds.reloads, 1) << "reloaded while one was there";
    t.openAds.available = false; // shown
    // One step is enough. The ticks that found an ad available did not start the minute over, so
    // it has long been up when the ad goes.
    tick(16);
    EXPECT_EQ(t.openAds.reloads, 2);
}

} // namespace
