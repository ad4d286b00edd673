// Ads and the shop windows as a player meets them, through the test driver
// only: the consent question of a fresh profile, a rewarded video in the
// shop watched to its end or closed early, the free-coin offer after a shop
// visit without a gain, the online gift, and the interstitials that follow
// the level-complete window, the exit question and the welcome back. The
// simulated ad services run as in the game, on their own threads, with the
// shipped settings and the driver's seed.

#include "e2e/support/HouseAds.h"
#include "e2e/support/PlayBoard.h"
#include "e2e/support/ScreenPicture.h"
#include "e2e/support/TestDriver.h"

#include "engine/audio/SilentAudio.h"
#include "engine/res/Texture.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GObject.h"
#include "engine/ui/GRoot.h"
#include "game/ads/ConsentPrompt.h"
#include "game/ads/VtUtilsAds.h"
#include "game/core/MessageSender.h"
#include "game/core/OnlineTime.h"
#include "support/UiQuery.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A returning player at home, past the first level's tutorial.
engine::MemoryStore& ReturningPlayer(engine::MemoryStore& store, int openLevels = 3)
{
    // Only what the store holds when the driver boots counts as the past of this profile, so the
    // keys are written before a TestDriver is built on it.
    store.SetInt("FirstLogin", 1);
    store.SetInt("PuzzleGuideKey", 1);
    store.SetInt("FirstLoginGame", 1);
    // Levels count from 0 here, so the default of 3 makes the fourth level the furthest one open.
    // A test that needs a later level passes its own number.
    store.SetInt("_OpenMaxLvKey", openLevels);
    // The caller's own store comes back by reference, so `&ReturningPlayer(store)` in the driver's
    // options points at an object that outlives the driver, as long as it is declared first.
    return store;
}

// An ASSERT leaves only the function it stands in, and that function must return void. After a
// failed boot the calling test therefore goes on to its next line with the failure recorded.
void BootHome(TestDriver& game)
{
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("MainWnd"); }, 10.0)) << game.TopWindow();
}

// Home, past the first 15 s of the run (no interstitial comes before), with an interstitial loaded.
void BootHomeReadyForAnInterstitial(TestDriver& game)
{
    // The 15 s are counted from the moment home is up, so the run itself is older than that by the
    // time this returns. Loading may take longer still, hence the second wait of up to 10 s.
    BootHome(game);
    game.RunFor(15.0);
    ASSERT_TRUE(game.RunUntil([] { return VtUtilsAds::InterAdsIsLoaded(); }, 10.0));
}

void OpenShop(TestDriver& game)
{
    // Home has to be on top for this tap. The wait for a loaded video at the end matters to
    // callers that tap the shop's button next, because the ad services load on their own threads
    // and may lag behind the window.
    ASSERT_TRUE(game.Tap("MainWnd/_ShopBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("ShopWnd"); }, 3.0)) << game.TopWindow();
    ASSERT_TRUE(game.RunUntil([] { return MessageSender::VideoReady(); }, 10.0)) << "no rewarded video loaded";
}

TEST(AdsE2E, AFreshProfileIsAskedForConsentOnceAndDecliningStillShowsAds)
{
    // The store is declared outside the inner block, so it survives the first driver and carries
    // the answer into the second launch.
    engine::MemoryStore store;
    {
        // The block ends the first game before the second one starts on the same store;
        // VtUtilsAds::Current() and MessageSender are reached without a driver, so two games at
        // once would be hard to tell apart.
        TestDriver game({ .store = &store, .consent = "" });
        ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("ConsentWnd"); }, 10.0)) << game.TopWindow();
        EXPECT_EQ(game.TextOf("ConsentWnd/_AcceptBtn"), "Agree");
        EXPECT_EQ(game.TextOf("ConsentWnd/_DeclineBtn"), "Decline");
        // Nothing loads while the question is open.
        game.RunFor(3.0);
        EXPECT_FALSE(house_ads::BannerShown(game));
        EXPECT_FALSE(MessageSender::VideoReady());
        ASSERT_EQ(game.TopWindow(), "ConsentWnd");

        ASSERT_TRUE(game.Tap("ConsentWnd/_DeclineBtn"));
        ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("GameWnd"); }, 3.0)) << game.TopWindow();
        // Two results of declining are checked: the answer kept in the store, and the child flag
        // raised to 1 in the running ad service. The second launch below has only the stored
        // answer to restore the flag from.
        EXPECT_EQ(store.GetString(ConsentPrompt::AnswerKey), "NON_PERSONALIZED");
        EXPECT_EQ(VtUtilsAds::Current()->_IsChildAds(), 1);
        EXPECT_TRUE(game.RunUntil([&] { return house_ads::BannerShown(game); }, 10.0)) << "no banner after declining";
    }
    TestDriver again({ .store = &store, .consent = "" });
    ASSERT_TRUE(again.RunUntil([&] { return again.Interactive(); }, 10.0));
    // The step sits in the loop's own increment, so the top window is checked before each of the
    // 120 frames, about two seconds of play at 60 frames a second. A question that shows up for a
    // single frame is caught as well.
    for (int frame = 0; frame < 120; ++frame, again.Step())
        ASSERT_NE(again.TopWindow(), "ConsentWnd") << "asked again on the second launch";
    EXPECT_EQ(VtUtilsAds::Current()->_IsChildAds(), 1);
}

TEST(AdsE2E, AShopVideoWatchedToItsEndFliesEightCoinsAndPaysFifty)
{
    engine::MemoryStore store;
    TestDriver game({ .store = &ReturningPlayer(store) });
    // FlyItem is watched from before the boot, so the counts further down cover the whole run and
    // not just the time after the video.
    game.Watch<MessageId::FlyItem>();
    BootHome(game);
    OpenShop(game);
    EXPECT_EQ(game.TextOf("ShopWnd/_CoinLab"), "x50");

    ASSERT_TRUE(game.Tap("ShopWnd/_OkBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.TopWindow() == "HouseAdWnd"; }, 1.0)) << game.TopWindow();
    EXPECT_TRUE(game.Audio().MusicPaused()) << "the music plays on under the video";
    // After 2 s the label still promises the reward in 3 s, which puts the end of the video about
    // 5 s after its start. The 8 s allowed below cover the remaining 3 s and the closing of the
    // window.
    game.RunFor(2.0);
    EXPECT_EQ(game.TextOf("HouseAdWnd/_RewardLab"), "Reward in 3 s");

    // Played to its end, the video closes by itself; then the coins fly, and count as they land.
    ASSERT_TRUE(game.RunUntil([&] { return game.SentCount(MessageId::FlyItem) == 1; }, 8.0)) << game.TopWindow();
    EXPECT_NE(game.TopWindow(), "HouseAdWnd");
    EXPECT_FALSE(game.Audio().MusicPaused());
    // The first number of the message is the highest coin index counted from 0, so 7 stands for 8
    // coins. The balance is still 0 at this point because it grows only as coins land.
    EXPECT_EQ(game.SentInts(MessageId::FlyItem)[0][0], 7) << "8 coins fly";
    EXPECT_EQ(MessageSender::CoinCount(), 0);
    ASSERT_TRUE(game.RunUntil([] { return MessageSender::CoinCount() == 50; }, 5.0));
    // Reaching 50 is not enough, as a second payment would pass through 50 too. Two more seconds
    // give late coins time to land before the balance is read again.
    game.RunFor(2.0);
    EXPECT_EQ(MessageSender::CoinCount(), 50) << "paid more than once";
    EXPECT_EQ(game.TextOf("ShopWnd/_CoinBtn"), "50");
    EXPECT_TRUE(game.WindowIsUp("ShopWnd")) << game.TopWindow();
}

TEST(AdsE2E, AVideoClosedEarlyPaysNothingAndLeavingTheShopOffersFreeCoins)
{
    engine::MemoryStore store;
    TestDriver game({ .store = &ReturningPlayer(store) });
    game.Watch<MessageId::FlyItem>();
    BootHome(game);
    OpenShop(game);

    ASSERT_TRUE(game.Tap("ShopWnd/_OkBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("HouseAdWnd"); }, 1.0)) << game.TopWindow();
    // One second is well short of the roughly five the video needs for its reward, so this close
    // counts as early.
    game.RunFor(1.0);
    ASSERT_TRUE(game.Tap("HouseAdWnd/_CloseBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("ShopWnd"); }, 2.0)) << game.TopWindow();
    // A payout that arrived late, after the ad window had gone, would show up within these two
    // seconds. Without the wait the two zero checks could pass too soon.
    game.RunFor(2.0);
    EXPECT_EQ(game.SentCount(MessageId::FlyItem), 0);
    EXPECT_EQ(MessageSender::CoinCount(), 0);

    // Home by the bar: no video paid out, so the free-coin offer follows.
    ASSERT_TRUE(game.Tap("ShopWnd/_HomeBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("FreeCoinWnd"); }, 3.0)) << game.TopWindow();
    // Find looks for the window anywhere on the screen, which is what is needed here, since the
    // offer lies on top of home.
    EXPECT_NE(game.Find("MainWnd"), nullptr) << "home is under the offer";
    EXPECT_EQ(game.TextOf("FreeCoinWnd/_DescLab"), "Watch a video and get 50 diamonds for free!");
}

TEST(AdsE2E, TheOnlineGiftPaysOnceAfterTwoHoursAndItsCountdownStartsAgain)
{
    engine::MemoryStore store;
    TestDriver game({ .store = &ReturningPlayer(store) });
    game.Watch<MessageId::FlyItem>();
    BootHome(game);
    ASSERT_TRUE(game.Tap("MainWnd/_LibaoBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("LimitedWnd"); }, 3.0)) << game.TopWindow();
    // Only hours and minutes are compared. The two hours have already lost some seconds by the
    // time the window is up, so the label starts with 01:59 and its seconds depend on how long the
    // boot took.
    EXPECT_EQ(game.TextOf("LimitedWnd/_TimeLab").substr(0, 5), "01:59");
    // Tap reports whether the button took the touch, so a false result is the expected one here.
    // The message count after another second confirms that nothing was set off behind it.
    EXPECT_FALSE(game.Tap("LimitedWnd/_ClaimBtn")) << "the button took a tap before the gift was due";
    game.RunFor(1.0);
    EXPECT_EQ(game.SentCount(MessageId::FlyItem), 0) << "a gift that is not due flew";

    // Moving the wall clock runs no game time by itself. The half second after it lets the open
    // window notice that the gift is due and turn its _Model page from 0, counting down, to 1,
    // ready to claim.
    game.AdvanceWallClock(2 * 3600.0);
    game.RunFor(0.5);
    EXPECT_EQ(ui_query::PageOf(game.Find("LimitedWnd"), "_Model"), 1);
    ASSERT_TRUE(game.Tap("LimitedWnd/_ClaimBtn"));
    // The second tap follows the first directly, while the gift is still being paid. The balance
    // of exactly 100 and the single FlyItem further down rest on this tap being refused.
    EXPECT_FALSE(game.Tap("LimitedWnd/_ClaimBtn")) << "a second claim reached the button";
    ASSERT_TRUE(game.RunUntil([] { return MessageSender::CoinCount() == 100; }, 5.0));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("MainWnd"); }, 3.0)) << game.TopWindow();
    game.RunFor(2.0);
    EXPECT_EQ(MessageSender::CoinCount(), 100);
    EXPECT_EQ(game.SentCount(MessageId::FlyItem), 1);

    // Opening the window again shows that the claim started a new period: the clock was moved on
    // by two hours, yet the label is back at 01:59 and the page back at 0.
    ASSERT_TRUE(game.Tap("MainWnd/_LibaoBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("LimitedWnd"); }, 3.0)) << game.TopWindow();
    EXPECT_EQ(game.TextOf("LimitedWnd/_TimeLab").substr(0, 5), "01:59");
    EXPECT_EQ(ui_query::PageOf(game.Find("LimitedWnd"), "_Model"), 0);
}

// Taps the interstitial's close button once it shows, as a player would.
void CloseInterstitial(TestDriver& game)
{
    // Each caller has just done what brings the ad up, so two seconds are enough for it to appear.
    // No interstitial within that time fails here with the name of the window on top instead.
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("HouseAdWnd"); }, 2.0)) << game.TopWindow();
    // The pointer is kept across frames to watch the button appear, which holds only while the ad
    // window exists. After the tap it is not used again, and the end is found by looking the
    // window up by name.
    engine::GObject* close = game.Find("HouseAdWnd/_CloseBtn");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->IsShown()) << "an interstitial can be closed at once";
    EXPECT_EQ(game.TextOf("HouseAdWnd/_CountLab"), "3");
    // The countdown starts at 3, so 4 s leave one second to spare.
    ASSERT_TRUE(game.RunUntil([&] { return close->IsShown(); }, 4.0));
    ASSERT_TRUE(game.Tap("HouseAdWnd/_CloseBtn"));
    // On return the ad window is gone from the screen, so callers can check at once what was
    // waiting behind it.
    ASSERT_TRUE(game.RunUntil([&] { return game.Find("HouseAdWnd") == nullptr; }, 2.0));
}

TEST(AdsE2E, AnInterstitialFollowsTheLevelCompleteWindowOnceLevelsBeyondTheSixthAreOpen)
{
    engine::MemoryStore store;
    // The ad after a finished level depends on how far the player has come, so this profile has 7
    // as its furthest level where the other tests use 3.
    TestDriver game({ .store = &ReturningPlayer(store, 7) });
    PlayBoard board(game);
    BootHomeReadyForAnInterstitial(game);
    ASSERT_TRUE(game.Tap("MainWnd/_BestLvBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("DiffLevelWnd"); }, 3.0));
    ASSERT_TRUE(game.Tap("DiffLevelWnd/_Item1"));
    // Level 7 offers the frame of level 5 first.
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("TipsWnd"); }, 3.0)) << game.TopWindow();
    ASSERT_TRUE(game.Tap("TipsWnd/_OkBtn"));
    ASSERT_TRUE(board.WaitUntilAtRest());
    ASSERT_TRUE(board.SolveByDrags());
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("GameOverWnd"); }, 5.0)) << game.TopWindow();
    ASSERT_TRUE(game.Tap("GameOverWnd/_NextBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.TopWindow() == "HouseAdWnd"; }, 5.0)) << game.TopWindow();
    CloseInterstitial(game);
    EXPECT_TRUE(board.WaitUntilAtRest()) << "the next level is not under the ad: " << game.TopWindow();
}

TEST(AdsE2E, TheExitQuestionQuitsOnlyOnceItsInterstitialIsClosed)
{
    engine::MemoryStore store;
    TestDriver game({ .store = &ReturningPlayer(store) });
    BootHomeReadyForAnInterstitial(game);
    MessageSender::Send<MessageId::OpenExitWindow>();
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("ExitWindow"); }, 2.0));
    ASSERT_TRUE(game.Tap("ExitWindow/_OkBtn"));
    // Half a second is time enough for a quit that did not wait for the ad. The same flag is read
    // again after the close, so together the checks fix the order: first the ad, then the quit.
    game.RunFor(0.5);
    EXPECT_FALSE(game.QuitRequested()) << "quit under the ad";
    CloseInterstitial(game);
    // The close is seen on one frame and its consequence may follow on a later one, so two frames
    // pass before the request is expected.
    game.Step(2);
    EXPECT_TRUE(game.QuitRequested());
}

TEST(AdsE2E, LeavingTheWelcomeBackShowsAnInterstitialAndTheGameGoesOn)
{
    engine::MemoryStore store;
    TestDriver game({ .store = &ReturningPlayer(store) });
    BootHomeReadyForAnInterstitial(game);
    MessageSender::Send<MessageId::ShowWelcomeBack>();
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("StopWindow"); }, 2.0));
    ASSERT_TRUE(game.Tap("StopWindow/_ContinueBtn"));
    CloseInterstitial(game);
    EXPECT_TRUE(game.WindowIsUp("MainWnd")) << game.TopWindow();
}

// Restart and home in the pause window wait for the interstitial they ask
// for: nothing happens under the ad, and the choice is carried out once it is
// closed. Within 15 s of the last one no ad comes and home follows at once.
TEST(AdsE2E, RestartAndHomeFromThePauseWindowActOnlyOnceTheirInterstitialIsClosed)
{
    engine::MemoryStore store;
    TestDriver game({ .store = &ReturningPlayer(store) });
    // Both messages are watched from the start, so a count of 0 under the ad and 1 after it cover
    // the whole run. A restart sent twice would make the wait for exactly 1 fail.
    game.Watch<MessageId::RestartLevel>();
    game.Watch<MessageId::LeaveLevel>();
    PlayBoard board(game);
    BootHomeReadyForAnInterstitial(game);
    ASSERT_TRUE(game.Tap("MainWnd/_BestLvBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("DiffLevelWnd"); }, 3.0));
    ASSERT_TRUE(game.Tap("DiffLevelWnd/_Item1"));
    ASSERT_TRUE(board.WaitUntilAtRest()) << game.TopWindow();

    ASSERT_TRUE(game.Tap("GameWnd/_SetBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("PauseWnd"); }, 2.0));
    ASSERT_TRUE(game.Tap("PauseWnd/_RestartBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.TopWindow() == "HouseAdWnd"; }, 2.0)) << game.TopWindow();
    EXPECT_EQ(game.SentCount(MessageId::RestartLevel), 0) << "restarted under the ad";
    CloseInterstitial(game);
    ASSERT_TRUE(game.RunUntil([&] { return game.SentCount(MessageId::RestartLevel) == 1; }, 1.0));
    ASSERT_TRUE(board.WaitUntilAtRest()) << game.TopWindow();

    // This second half relies on the time since the interstitial closed: waiting for the board,
    // pausing and going home must stay under 15 s of game time. Longer steps in between would let
    // another ad come up here.
    ASSERT_TRUE(game.Tap("GameWnd/_SetBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("PauseWnd"); }, 2.0));
    ASSERT_TRUE(game.Tap("PauseWnd/_HomeBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("MainWnd"); }, 3.0)) << game.TopWindow();
    EXPECT_EQ(game.SentCount(MessageId::LeaveLevel), 1);
    EXPECT_EQ(game.Find("HouseAdWnd"), nullptr) << "a second ad within 15 s";
}

} // namespace
