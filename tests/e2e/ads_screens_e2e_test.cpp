// Pictures of the ads and the shop windows as the booted game draws them, in
// English, Chinese, Arabic and German: the consent question, home with its
// bottom banner, the exit question with the big banner above it, a rewarded
// video and an interstitial, the shop, the free-coin offer and the online
// gift. Each is checked for a drawn screen with every glyph found, and the
// banners for covering nothing the player needs.

#include "e2e/support/ScreenPicture.h"
#include "e2e/support/TestDriver.h"

#include "engine/res/Texture.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GObject.h"
#include "engine/ui/GRoot.h"
#include "game/core/MessageSender.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Language = PictureLanguage;

// Banners hang in a layer of their own below the root. A missing layer, a missing banner and a
// hidden one all give null, so waiting for a result other than null means waiting until the banner
// can really be seen.
engine::GObject* Banner(TestDriver& game, const char* name)
{
    engine::GObject* layer = game.Session().Root().GetChild("BannerLayer");
    engine::GComponent* banners = layer ? layer->AsComponent() : nullptr;
    engine::GObject* banner = banners ? banners->GetChild(name) : nullptr;
    return banner && banner->IsShown() ? banner : nullptr;
}

// Each test below runs once per language. The parameter's name sets the language of the booted
// game, and its tag marks the picture and the test's own name.
class AdsScreensE2E : public ::testing::TestWithParam<Language> {
protected:
    void Picture(TestDriver& game, const std::string& name)
    {
        // Take gives null when the picture fails its checks. EXPECT lets the test go on, so one
        // bad screen does not keep the later ones from being drawn and checked.
        EXPECT_NE(ScreenPicture::Take(game, name, GetParam().tag), nullptr);
    }

    // The returned options hold a pointer to the store, so the store must be declared before the
    // driver and live longer. The profile is written here, before any driver reads it.
    TestDriver::Options ReturningPlayer(engine::MemoryStore& store) const
    {
        store.SetInt("FirstLogin", 1);
        store.SetInt("PuzzleGuideKey", 1);
        store.SetInt("FirstLoginGame", 1);
        store.SetInt("_OpenMaxLvKey", 3);
        return { .language = GetParam().name, .store = &store };
    }
};

TEST_P(AdsScreensE2E, ConsentQuestion)
{
    TestDriver game({ .language = GetParam().name, .consent = "" });
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("ConsentWnd"); }, 10.0)) << game.TopWindow();
    Picture(game, "consent");
    // Longer words in one language may push a button out of place, so all three are tried in every
    // language.
    for (const char* button : { "ConsentWnd/_AcceptBtn", "ConsentWnd/_DeclineBtn", "ConsentWnd/_PrivacyBtn" })
        EXPECT_TRUE(game.Reachable(button)) << button;
}

TEST_P(AdsScreensE2E, BannersCoverNothingThePlayerNeeds)
{
    engine::MemoryStore store;
    TestDriver game(ReturningPlayer(store));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("MainWnd"); }, 10.0)) << game.TopWindow();
    // The checks below mean something only once the banner is visible; on a home screen without
    // one every button would pass. The same goes for the big banner further down.
    ASSERT_TRUE(game.RunUntil([&] { return Banner(game, "HouseBanner") != nullptr; }, 10.0));
    game.RunFor(0.5);
    Picture(game, "home_banner");
    for (const char* button : { "MainWnd/_ShopBtn", "MainWnd/_HomeBtn", "MainWnd/_ThemeBtn", "MainWnd/_BestLvBtn",
                                "MainWnd/_SetBtn", "MainWnd/_CoinBtn" })
        EXPECT_TRUE(game.Reachable(button)) << button;

    MessageSender::Send<MessageId::OpenExitWindow>();
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("ExitWindow"); }, 2.0));
    // A load without an ad is retried every 15 s.
    ASSERT_TRUE(game.RunUntil([&] { return Banner(game, "HouseBigBanner") != nullptr; }, 60.0));
    game.RunFor(0.5);
    Picture(game, "exit_big_banner");
    for (const char* button : { "ExitWindow/_OkBtn", "ExitWindow/_NoBtn" })
        EXPECT_TRUE(game.Reachable(button)) << button;
}

TEST_P(AdsScreensE2E, ARewardedVideoAndAnInterstitial)
{
    engine::MemoryStore store;
    TestDriver game(ReturningPlayer(store));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("MainWnd"); }, 10.0)) << game.TopWindow();
    ASSERT_TRUE(game.Tap("MainWnd/_ShopBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("ShopWnd"); }, 3.0)) << game.TopWindow();
    ASSERT_TRUE(game.RunUntil([] { return MessageSender::VideoReady(); }, 10.0));
    game.RunFor(0.5);
    Picture(game, "shop");
    ASSERT_TRUE(game.Tap("ShopWnd/_OkBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("HouseAdWnd"); }, 2.0));
    game.RunFor(1.5);
    Picture(game, "rewarded_video");
    // At 1.5 s the video is still running, so it is closed by hand to clear the screen for the
    // interstitial.
    ASSERT_TRUE(game.Tap("HouseAdWnd/_CloseBtn"));

    // Ads need 15 s between them, and 16 s pass this limit by one. With a shorter wait the welcome
    // back would close without an interstitial.
    game.RunFor(16.0);
    MessageSender::Send<MessageId::ShowWelcomeBack>();
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("StopWindow"); }, 2.0));
    ASSERT_TRUE(game.Tap("StopWindow/_ContinueBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("HouseAdWnd"); }, 2.0)) << "no interstitial loaded";
    // An interstitial counts down from 3 before it can be closed, so after one second the picture
    // shows it with the countdown still running.
    game.RunFor(1.0);
    Picture(game, "interstitial");
}

TEST_P(AdsScreensE2E, TheFreeCoinOfferAndTheOnlineGift)
{
    engine::MemoryStore store;
    TestDriver game(ReturningPlayer(store));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("MainWnd"); }, 10.0)) << game.TopWindow();
    // Sending the message opens the offer directly, without the shop visit that leads to it in
    // play.
    MessageSender::Send<MessageId::OpenFreeCoinWnd>();
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("FreeCoinWnd"); }, 2.0));
    game.RunFor(1.0);
    Picture(game, "free_coins");
    EXPECT_TRUE(game.Reachable("FreeCoinWnd/_LookAdsBtn"));
    ASSERT_TRUE(game.Tap("FreeCoinWnd/_CloseBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("MainWnd"); }, 2.0));

    ASSERT_TRUE(game.Tap("MainWnd/_LibaoBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("LimitedWnd"); }, 2.0));
    game.RunFor(1.0);
    Picture(game, "online_gift");
}

// The tag becomes the end of the test name, as in Languages/AdsScreensE2E.ConsentQuestion/en.
// GoogleTest accepts only letters, digits and underscores there and needs each name to be unique,
// which a new language's tag must respect.
INSTANTIATE_TEST_SUITE_P(Languages, AdsScreensE2E,
                         ::testing::Values(Language { "English", "en" }, Language { "ChineseSimplified", "zh" },
                                           Language { "Arabic", "ar" }, Language { "German", "de" }),
                         [](const auto& info) { return std::string(info.param.tag); });

} // namespace
