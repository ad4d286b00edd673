// How the game shows the simulated services' ads, with its window framework:
// a rewarded video that pays only when played to its end, an interstitial
// whose close button comes after a countdown, the music held while any ad
// covers the game, banners that shrink the windows out of their way or find a
// free spot, the consent question, and the app-open ad behind the bridge.

#include "game/ads/BannerLayer.h"
#include "game/ads/BigBannerPlacement.h"
#include "game/ads/ConsentPrompt.h"
#include "game/ads/HouseAdPresenter.h"
#include "game/ads/OpenAdSource.h"

#include "engine/audio/SilentAudio.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GTextField.h"
#include "game/config/LanguageMgr.h"
#include "game/ads/support/FakeAdServices.h"
#include "game/ui/support/GameUiRun.h"
#include "game/ui/support/TestWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A window run with an audio device that makes no sound, through which the tests see whether the
// music is paused, and with shortcuts to the children of the ad on top.
struct HouseRun : uirun::WindowRun {
    HouseRun()
    {
        // The tests compare visible texts such as "Reward in 5 s", so the language has to be
        // fixed.
        LanguageMgr::SetLanguage("English");
        runtime.SetAudio(&audio);
    }
    // The audio member is destroyed before the base class, so the runtime must let go of it here
    // or it would keep a pointer to a dead object while the base is taken down.
    ~HouseRun() override { runtime.SetAudio(nullptr); }

    // Null when no window is open and also when the newest one is not an ad. With two ads open it
    // is the later one.
    HouseAdWnd* Ad() const { return dynamic_cast<HouseAdWnd*>(ui_query::NewestWindow()); }
    engine::GObject* AdChild(const char* name) const { return Ad() ? Ad()->FindChild(name) : nullptr; }
    // The child is used without a check, so an ad that has it must be on top.
    void TapChild(const char* name) { Tap(*AdChild(name)); }
    std::string TextOf(const char* name) const
    {
        auto* text = dynamic_cast<engine::GTextField*>(AdChild(name));
        return text ? text->Text() : "<none>";
    }

    engine::SilentAudio audio;
};

// The lengths of the runs in the tests are built on these two times; the other settings keep their
// defaults.
SimulatedAdSettings Timings()
{
    SimulatedAdSettings settings;
    settings.rewardedSeconds = 5.0;
    settings.interstitialCloseSeconds = 3.0;
    return settings;
}

TEST(HouseAds, ARewardedVideoPaysOnlyWhenPlayedToItsEnd)
{
    for (const bool waitForTheEnd : { true, false }) {
        SCOPED_TRACE(waitForTheEnd ? "watched" : "closed early");
        HouseRun run;
        HouseAdPresenter presenter(Timings());
        std::vector<bool> ended;
        ASSERT_TRUE(presenter.ShowFullScreen(AdFormat::Rewarded, HouseAd::Themes, [&](bool watched) { ended.push_back(watched); }));
        run.Run(500);
        ASSERT_NE(run.Ad(), nullptr);
        EXPECT_TRUE(run.audio.MusicPaused());
        EXPECT_TRUE(run.AdChild("_CloseBtn")->IsShown()) << "a video can always be left";
        // Half a second in, about 4.5 s are left, and the label rounds up to 5.
        EXPECT_EQ(run.TextOf("_RewardLab"), "Reward in 5 s");
        if (waitForTheEnd) {
            // 500 + 4600 ms is 5.1 s, just past the end of the 5 s video. It counts as watched,
            // but the callback waits for the end card.
            run.Run(4600);
            EXPECT_TRUE(run.Ad()->Watched());
            EXPECT_TRUE(ended.empty()) << "ended before the player saw the reward";
            run.Run(1500); // the end card, then it closes by itself
        } else {
            // About 2.5 of the 5 seconds have played when the button is tapped, so the callback
            // must hear false.
            run.Run(2000);
            run.TapChild("_CloseBtn");
            run.Run(500);
        }
        EXPECT_EQ(ui_query::NewestWindow(), nullptr);
        EXPECT_EQ(ended, (std::vector<bool> { waitForTheEnd }));
        EXPECT_FALSE(run.audio.MusicPaused());
    }
}

TEST(HouseAds, AnInterstitialCanBeClosedOnlyAfterItsCountdown)
{
    HouseRun run;
    HouseAdPresenter presenter(Timings());
    std::vector<bool> ended;
    presenter.ShowFullScreen(AdFormat::Interstitial, HouseAd::DailyChallenge, [&](bool watched) { ended.push_back(watched); });
    run.Run(300);
    EXPECT_FALSE(run.AdChild("_CloseBtn")->IsShown());
    // The countdown rounds up as well: 2.7 s left reads 3, and one second later 1.7 s left reads
    // 2.
    EXPECT_EQ(run.TextOf("_CountLab"), "3");
    run.Run(1000);
    EXPECT_EQ(run.TextOf("_CountLab"), "2");
    // 300 + 1000 + 1800 ms is 3.1 s, just past the 3 s countdown, so the button has taken the
    // number's place.
    run.Run(1800);
    ASSERT_TRUE(run.AdChild("_CloseBtn")->IsShown());
    EXPECT_FALSE(run.AdChild("_CountLab")->IsShown());
    run.TapChild("_CloseBtn");
    // Tapped twice with no run in between, while the window can still be found; the callback must
    // be answered once all the same.
    run.TapChild("_CloseBtn");
    run.Run(500);
    EXPECT_EQ(ended, (std::vector<bool> { true }));
}

TEST(HouseAds, TheMusicWaitsUntilTheLastOfTwoAdsOnScreenHasClosed)
{
    HouseRun run;
    HouseAdPresenter presenter(Timings());
    // Both ads are shown without a callback, so the presenter has to count what covers the game by
    // itself and accept null.
    presenter.ShowFullScreen(AdFormat::AppOpen, HouseAd::SpecialSeries, nullptr);
    presenter.ShowFullScreen(AdFormat::Rewarded, HouseAd::Themes, nullptr);
    run.Run(300);
    EXPECT_EQ(presenter.Covering(), 2);
    ASSERT_EQ(run.Ad()->Format(), AdFormat::Rewarded) << "the later ad is on top";
    run.TapChild("_CloseBtn");
    run.Run(400);
    // The app-open ad underneath still covers the game, so closing the one on top must not bring
    // the music back.
    EXPECT_TRUE(run.audio.MusicPaused());
    ASSERT_EQ(run.Ad()->Format(), AdFormat::AppOpen);
    run.Run(2000);
    run.TapChild("_CloseBtn");
    run.Run(400);
    EXPECT_EQ(presenter.Covering(), 0);
    EXPECT_FALSE(run.audio.MusicPaused());
}

TEST(HouseAds, AStripLeavesTheWindowsItsHeightAndTheyGetItBackWhenItGoes)
{
    HouseRun run;
    BannerLayer banners;
    const int bottom = banners.Add();
    engine::GComponent* windows = WindowMgr::Current()->Layer();
    banners.Show(bottom, BannerPosition::Bottom, BannerSize::Adaptive, HouseAd::Themes);
    // The layout is read only after Arrange, here and again after Hide.
    banners.Arrange();
    // The layer shrinks in both directions by what the height loses. With a strip 128 high, for
    // example, the scale would be 0.9, the layer 648 wide and 36 from the left, and its lower edge
    // at 1152, where the strip begins.
    const float scale = (1280.0f - BannerStrip::StripHeight) / 1280.0f;
    EXPECT_FLOAT_EQ(windows->Scale().x, scale);
    EXPECT_FLOAT_EQ(windows->Position().x, (720.0f - 720.0f * scale) * 0.5f);
    EXPECT_FLOAT_EQ(windows->LocalToGlobal({ 0, 1280 }).y, 1280.0f - BannerStrip::StripHeight);
    engine::GObject* strip = banners.Layer()->GetChild("HouseBanner");
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->IsShown());
    EXPECT_FLOAT_EQ(strip->Y(), 1280.0f - BannerStrip::StripHeight);

    banners.Hide(bottom);
    banners.Arrange();
    EXPECT_FLOAT_EQ(windows->Scale().x, 1.0f);
    // The strip is hidden and not destroyed: the pointer taken before Hide is still used here.
    EXPECT_FALSE(strip->IsShown());
}

TEST(HouseAds, TheBigBannerTakesTheLargestFreeSpotOrNone)
{
    const engine::RectF screen { 0, 0, 720, 1280 };
    const engine::Vec2 size = BannerStrip::BigSize;
    // Nothing in the way: full size, at the top.
    std::optional<BigBannerSpot> free = BigBannerPlacement::Find(BannerPosition::Top, screen, size, {});
    ASSERT_TRUE(free);
    EXPECT_FLOAT_EQ(free->scale, 1.0f);
    EXPECT_FLOAT_EQ(free->at.y, BigBannerPlacement::Margin);
    // A panel from y 350 down: smaller, and above it.
    std::optional<BigBannerSpot> above = BigBannerPlacement::Find(BannerPosition::Top, screen, size, { { 70, 350, 580, 500 } });
    ASSERT_TRUE(above);
    EXPECT_LE(above->at.y + size.y * above->scale, 350.0f);
    EXPECT_GT(above->scale, 0.55f);
    // At the bottom it goes under the panel.
    std::optional<BigBannerSpot> below = BigBannerPlacement::Find(BannerPosition::Bottom, screen, size, { { 70, 350, 580, 500 } });
    ASSERT_TRUE(below);
    EXPECT_GE(below->at.y, 850.0f);
    // A screen full of buttons: nowhere.
    EXPECT_FALSE(BigBannerPlacement::Find(BannerPosition::Top, screen, size, { { 0, 0, 720, 1280 } }));
}

TEST(ConsentQuestion, IsAskedOnceAndItsAnswerIsKeptAndPassedOn)
{
    HouseRun run;
    std::vector<std::string> answers;
    auto okBack = [&](std::string_view answer) { answers.emplace_back(answer); };
    ConsentPrompt prompt;
    prompt.RequestConsentInfoUpdate("pub", true, "https://example.org/privacy", okBack);
    // Asking again while the question is open adds neither a second window nor a second answer:
    // one tap further down gives one entry for both requests.
    prompt.RequestConsentInfoUpdate("pub", true, "https://example.org/privacy", okBack);
    run.Run(400);
    ASSERT_TRUE(prompt.Window().IsOpen());
    EXPECT_EQ(WindowMgr::Current()->Windows().size(), 1u);
    EXPECT_TRUE(answers.empty());

    run.Tap(*prompt.Window().FindChild("_PrivacyBtn"));
    EXPECT_TRUE(answers.empty()) << "the privacy page answered the question";
    // The centre is taken while the window is still open, because the late tap goes to that point
    // on the screen after the question has been answered.
    const engine::Vec2 decline = ui_query::CentreOf(*prompt.Window().FindChild("_DeclineBtn"));
    run.Tap(*prompt.Window().FindChild("_AcceptBtn"));
    run.Tap(decline); // too late: answered
    run.Run(400);
    EXPECT_FALSE(prompt.Window().IsOpen());
    EXPECT_EQ(answers, (std::vector<std::string> { "PERSONALIZED" }));
    EXPECT_EQ(run.store.GetString(ConsentPrompt::AnswerKey), "PERSONALIZED");

    // Later requests answer from the save, at once.
    prompt.RequestConsentInfoUpdate("pub", true, "", okBack);
    // No frames run between the request and this check, so the saved answer is passed on within
    // the call.
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_FALSE(prompt.Window().IsOpen());
    // Anything else in the save is no answer: the question comes again.
    run.store.SetString(ConsentPrompt::AnswerKey, "YES");
    prompt.RequestConsentInfoUpdate("pub", true, "", okBack);
    EXPECT_TRUE(prompt.Window().IsOpen());
}

TEST(AppOpenAd, LoadsOnlyOnceStartedAndIsOfferedUntilShown)
{
    HouseRun run;
    fakeads::FakePrimaryAds service;
    OpenAdSource source(service, "open");
    source.ReLoadOpenAds();
    EXPECT_TRUE(service.requests.empty()) << "loaded before the services started";
    // Start makes the first request itself; the reload that came before it is dropped and not kept
    // for later.
    source.Start();
    ASSERT_EQ(service.RequestsOf(AdFormat::AppOpen).size(), 1u);
    EXPECT_EQ(service.requests[0].unitId, "open");
    EXPECT_FALSE(source.IsOpenAdAvailable());
    std::shared_ptr<fakeads::FakeFullScreenAd> ad = service.Fill(0);
    EXPECT_TRUE(source.IsOpenAdAvailable());
    source.ReLoadOpenAds();
    EXPECT_EQ(service.requests.size(), 1u) << "reloaded while one was loaded";
    // Showing uses the ad up at once, before it has raised any event, and that is why the next
    // reload may ask the service again.
    source.ShowOpenAd();
    EXPECT_EQ(ad->shows, 1);
    EXPECT_FALSE(source.IsOpenAdAvailable());
    source.ReLoadOpenAds();
    EXPECT_EQ(service.requests.size(), 2u);
}

} // namespace
