// The mediation driver on fake services: the consent gate, the slots it makes
// from the configuration, the fallback service standing in, which video it
// shows, one callback answered exactly once per request, and the ads of a
// return to the game.

#include "game/ads/VtUtilsAds.h"

#include "game/ads/support/AdsRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using adsrun::AdsRun;
using Event = fakeads::FakeFullScreenAd::Event;

// Fills the first open request of `format`; the ad it made.
std::shared_ptr<fakeads::FakeFullScreenAd> FillFirst(AdsRun& t, AdFormat format, const std::string& unitId)
{
    // RequestsOf gives positions in the request list, the same numbers Fill takes. An unknown unit
    // records a failure and returns null, but the test goes on.
    for (size_t i : t.primary->RequestsOf(format)) {
        if (t.primary->requests[i].unitId == unitId)
            return t.primary->Fill(i);
    }
    ADD_FAILURE() << "no request for " << unitId;
    return nullptr;
}

TEST(MediationDriver, NothingLoadsAndEveryRequestIsAnsweredFalseUntilTheConsentIsGiven)
{
    // Start is left out on purpose: this test goes through the consent step by step.
    AdsRun t;
    AdsRun::Answers answers;
    t.Frame();
    EXPECT_EQ(t.consent->requests, 1);
    EXPECT_EQ(t.consent->publisherId, "pub-0000000000000001");
    EXPECT_EQ(t.consent->privacyUrl, "https://example.org/privacy");
    VtUtilsAds::OnShowVideo(answers.Callback());
    VtUtilsAds::OnShowInterstitial(answers.Callback());
    VtUtilsAds::OnShowInterVideo(answers.Callback());
    EXPECT_EQ(answers.got, (std::vector<bool> { false, false, false }));

    // Asked again every 15 s; an unknown answer changes nothing.
    t.Run(15100);
    EXPECT_EQ(t.consent->requests, 2);
    EXPECT_EQ(t.primary->initializations, 2);
    // A string the driver does not know leaves the flag at 0 and the slots unmade, so there is
    // still nothing to load.
    t.consent->Answer("MAYBE");
    t.Run(100);
    EXPECT_EQ(t.driver->_IsChildAds(), 0);
    EXPECT_TRUE(t.primary->requests.empty());

    t.consent->Answer(IConsentForm::NonPersonalized);
    // The flag changes within Answer, while the loads are looked for only after some frames.
    EXPECT_EQ(t.driver->_IsChildAds(), 1);
    t.Run(100);
    std::vector<std::string> loaded;
    for (const auto& request : t.primary->requests)
        loaded.push_back(request.unitId);
    // One request for each configured unit, the two videos before the interstitial. The fallback
    // service gets its key and settings after the same answer.
    EXPECT_EQ(loaded, (std::vector<std::string> { "video1", "video2", "inter" }));
    EXPECT_EQ(t.fallback->initKey, "0a1b2c3d4");
    EXPECT_EQ(t.fallback->metaData,
              (std::vector<std::string> { "Pangle_COPPA=0", "InMobi_AgeRestricted=false", "Mintegral_COPPA=false" }));
    // 30 s would be time for two more questions, so an unchanged count means that the answer has
    // ended the asking.
    t.Run(30000);
    EXPECT_EQ(t.consent->requests, 2) << "asked after the answer";
    // No rewarded interstitial list: no slot, and its request is answered false.
    EXPECT_EQ(t.driver->InterVideoAds(), nullptr);
    VtUtilsAds::OnShowInterVideo(answers.Callback());
    EXPECT_EQ(answers.got.back(), false);
}

TEST(MediationDriver, WithoutNetworkTheServicesAreNotEvenAskedToStart)
{
    AdsRun t;
    t.online = false;
    // 20 s is longer than the 15 s between two questions, so the zeros below do not come from a
    // question that was merely waiting its turn.
    t.Run(20000);
    EXPECT_EQ(t.consent->requests, 0);
    EXPECT_EQ(t.primary->initializations, 0);
    t.online = true;
    // One frame is enough once the network is back: no interval has to run out first.
    t.Frame();
    EXPECT_EQ(t.consent->requests, 1);
}

TEST(MediationDriver, TheFallbackVideoStandsInWhenThePrimaryHasNoFill)
{
    AdsRun t;
    t.Start();
    // Both video slots have to fail, or the primary service would still have something to offer.
    for (size_t i : t.primary->RequestsOf(AdFormat::Rewarded))
        t.primary->Fail(i);
    t.Run(100);
    EXPECT_FALSE(VtUtilsAds::CanLookVideo());
    // The state is set before the event is raised, so whoever asks the service on hearing the
    // event finds the video there.
    t.fallback->rewardedAvailable = true;
    t.fallback->hubs.rewardedAvailability.Raise(true);
    t.Run(100);
    ASSERT_TRUE(VtUtilsAds::CanLookVideo());

    AdsRun::Answers answers;
    VtUtilsAds::OnShowVideo(answers.Callback());
    EXPECT_EQ(t.fallback->rewardedShows, 1);
    // The reward comes before the close, as the simulated service raises them too, and the answer
    // is true.
    t.fallback->hubs.rewardedOpened.Raise();
    t.fallback->hubs.rewardedRewarded.Raise();
    t.fallback->hubs.rewardedClosed.Raise();
    t.Run(100);
    EXPECT_EQ(answers.got, (std::vector<bool> { true }));
}

TEST(MediationDriver, TheVideoThatBecameReadyFirstIsShownAndATieGoesToTheFirstSlot)
{
    for (bool tie : { false, true }) {
        SCOPED_TRACE(tie ? "tie" : "second earlier");
        AdsRun t;
        t.Start();
        std::shared_ptr<fakeads::FakeFullScreenAd> second;
        std::shared_ptr<fakeads::FakeFullScreenAd> first;
        if (tie) {
            first = FillFirst(t, AdFormat::Rewarded, "video1");
            // Both fills happen before the same frame, so neither video is ready earlier and the
            // order of the slots decides.
            second = FillFirst(t, AdFormat::Rewarded, "video2");
            t.Frame();
        } else {
            // The second slot gets its video half a second before the first, so it wins although
            // it comes later in the configuration.
            second = FillFirst(t, AdFormat::Rewarded, "video2");
            t.Run(500);
            first = FillFirst(t, AdFormat::Rewarded, "video1");
            t.Frame();
        }
        AdsRun::Answers answers;
        VtUtilsAds::OnShowVideo(answers.Callback());
        EXPECT_EQ(first->shows, tie ? 1 : 0);
        EXPECT_EQ(second->shows, tie ? 0 : 1);
    }
}

TEST(MediationDriver, ASecondRequestWhileOneIsPendingIsAnsweredFalseAndTheFirstGetsItsOwnResult)
{
    AdsRun t;
    t.Start();
    std::shared_ptr<fakeads::FakeFullScreenAd> video = FillFirst(t, AdFormat::Rewarded, "video1");
    std::shared_ptr<fakeads::FakeFullScreenAd> inter = FillFirst(t, AdFormat::Interstitial, "inter");
    t.Frame();
    AdsRun::Answers first, second;
    VtUtilsAds::OnShowVideo(first.Callback());
    // The interstitial is loaded, so it is the pending video alone that makes this false. The
    // refusal is immediate and leaves the first caller's request untouched.
    VtUtilsAds::OnShowInterstitial(second.Callback());
    EXPECT_EQ(second.got, (std::vector<bool> { false }));
    EXPECT_EQ(inter->shows, 0);
    EXPECT_TRUE(first.got.empty());

    video->Raise({ Event::Opened, Event::Impression, Event::Reward, Event::Closed });
    t.Run(200);
    EXPECT_EQ(first.got, (std::vector<bool> { true }));
    // Still the one false from before: the end of the video must not reach the refused caller too.
    EXPECT_EQ(second.got.size(), 1u);
    EXPECT_FALSE(t.driver->HasPendingCallback());
}

TEST(MediationDriver, TheResultOfAnAdShownWithoutACallbackAnswersNobodyElse)
{
    AdsRun t;
    t.Start();
    std::shared_ptr<fakeads::FakeFullScreenAd> inter = FillFirst(t, AdFormat::Interstitial, "inter");
    std::shared_ptr<fakeads::FakeFullScreenAd> video = FillFirst(t, AdFormat::Rewarded, "video1");
    t.Frame();
    // A show without a callback leaves nothing pending, so the video requested right after it is
    // accepted and two ads are out at the same time.
    VtUtilsAds::OnShowInterstitial(nullptr); // as a return to the game shows one
    AdsRun::Answers answers;
    VtUtilsAds::OnShowVideo(answers.Callback());
    inter->Raise({ Event::Opened, Event::Closed });
    t.Run(200);
    EXPECT_TRUE(answers.got.empty()) << "the interstitial's end answered the video's request";
    // Closed without a reward, so the video's own result is false. It is the first answer this
    // caller gets.
    video->Raise({ Event::Opened, Event::Closed });
    t.Run(200);
    EXPECT_EQ(answers.got, (std::vector<bool> { false }));
}

// Returns to the game: (seconds of game clock before leaving, seconds away,
// an app-open ad ready, the interstitial loaded) -> what shows.
struct ReturnCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    double leaveAt;
    double away;
    bool openAd;
    bool interstitial;
    int openAdsShown;
    int interstitialsShown;

    // GoogleTest finds this by its name and prints the case with it; otherwise a failure would
    // show the raw bytes of the struct.
    friend void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.name; }
};

class ReturnAds : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(ReturnAds, ShowWhatTheRulesSay)
{
    const ReturnCase& c = GetParam();
    AdsRun t;
    t.Start();
    std::shared_ptr<fakeads::FakeFullScreenAd> inter;
    if (c.interstitial)
        inter = FillFirst(t, AdFormat::Interstitial, "inter");
    t.RunUntilSecond(c.leaveAt);
    // Set only after the clock has run to the moment of leaving, so nothing earlier in the run can
    // use the ad up.
    t.openAds.available = c.openAd;
    t.run.host.SetFocus(false);
    EXPECT_EQ(t.bridge->Calls().back(), "SetBadger 1");
    t.RunUntilSecond(c.leaveAt + c.away);
    t.run.host.SetFocus(true);
    EXPECT_EQ(t.openAds.shows, c.openAdsShown);
    // Cases without an interstitial have no ad to ask and count as zero shows.
    EXPECT_EQ(inter ? inter->shows : 0, c.interstitialsShown);
}

// 5 s away is a quick return, which brings an app-open ad or nothing. 12 s is long enough for the
// interstitial, with the app-open ad standing in when none is loaded. Leaving at 40 s is too early
// in the run for the interstitial, so there the app-open ad shows although one is loaded.
INSTANTIATE_TEST_SUITE_P(
    Rules, ReturnAds,
    ::testing::Values(ReturnCase { "QuickReturnWithAnAppOpenAd", 70, 5, true, true, 1, 0 },
                      ReturnCase { "QuickReturnWithout", 70, 5, false, true, 0, 0 },
                      ReturnCase { "LongReturnWithTheInterstitialLoaded", 70, 12, true, true, 0, 1 },
                      ReturnCase { "LongReturnWithoutInterstitial", 70, 12, true, false, 1, 0 },
                      ReturnCase { "LongReturnEarlyInTheRun", 40, 12, true, true, 1, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MediationDriver, AfterTheAppOpenAdOfAQuickReturnTheNextReturnAdWaits)
{
    AdsRun t;
    t.Start();
    std::shared_ptr<fakeads::FakeFullScreenAd> inter = FillFirst(t, AdFormat::Interstitial, "inter");
    t.RunUntilSecond(100);
    t.openAds.available = true;
    t.run.host.SetFocus(false);
    t.RunUntilSecond(102);
    t.run.host.SetFocus(true); // quick: the app-open ad, and 30 s more of quiet
    ASSERT_EQ(t.openAds.shows, 1);
    t.run.host.SetFocus(false);
    // Back at 130 s, 28 s after the app-open ad shown at 102 s, so the quiet still holds. The
    // return at 155 s is 53 s after it, and the interstitial may show.
    t.RunUntilSecond(130);
    t.run.host.SetFocus(true); // away long enough, but within 40 s of that app-open ad
    EXPECT_EQ(inter->shows, 0);
    t.run.host.SetFocus(false);
    t.RunUntilSecond(155);
    t.run.host.SetFocus(true);
    EXPECT_EQ(inter->shows, 1);
}

TEST(MediationDriver, NoReturnAdWhileAFullScreenAdIsWaitingForItsEnd)
{
    AdsRun t;
    t.Start();
    FillFirst(t, AdFormat::Rewarded, "video1");
    t.RunUntilSecond(100);
    AdsRun::Answers answers;
    // No event is raised for this video, so its request stays pending through the whole absence.
    VtUtilsAds::OnShowVideo(answers.Callback());
    t.openAds.available = true;
    t.run.host.SetFocus(false);
    // 3 s away with an app-open ad available would show that ad if nothing were pending.
    t.RunUntilSecond(103);
    t.run.host.SetFocus(true);
    EXPECT_EQ(t.openAds.shows, 0);
    // The rest of the return is still handled: the value sent as 1 on leaving goes back to 0.
    EXPECT_EQ(t.bridge->Calls().back(), "SetBadger 0");
}

} // namespace
