/*
 * Drives WindowMgr through simulated frames, taps and messages and checks what it sends out: the
 * banner mask, idle reports, click feedback, and coin and language changes passed on to windows.
 * The fixture builds a run with a test package, opens TestWnd windows in it and records chosen
 * messages in a log. Time moves only when a test runs frames, so the expected counts follow from
 * the 16 ms frame length.
 */
#include "game/ui/FingerGuide.h"
#include "engine/ui/GComponent.h"
#include "game/config/LanguageMgr.h"
#include "game/core/MessageSender.h"
#include "game/ui/IAdsStatus.h"
#include "game/ui/TouchEffectHook.h"
#include "game/ui/WindowMgr.h"

#include "game/ui/support/GameUiRun.h"
#include "game/ui/support/TestPackage.h"
#include "game/ui/support/TestWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using uirun::TestWnd;
using Journal = std::vector<std::string>;

struct WindowMgrTest : ::testing::Test {
    // run is declared before log, so it is already built when StartLog is called on it here.
    WindowMgrTest() : log(run.StartLog())
    {
        uirun::AddTestPackage(run.resources);
        log.Watch<MessageId::SetBannerMask>();
        log.Watch<MessageId::WindowIdle>();
        log.Watch<MessageId::PlaySound>();
        log.Watch<MessageId::Vibrate>();
    }

    TestWnd& OpenWindow(std::uint8_t banner, const char* component = "Plain")
    {
        // The window is stored before Open, and the unique_ptr keeps its address fixed while the
        // vector grows, so references returned earlier stay valid until windows is cleared.
        windows.push_back(std::make_unique<TestWnd>("WndTest", component, &journal, banner));
        windows.back()->Open();
        return *windows.back();
    }

    // Members are destroyed in reverse order: the windows go first, while the journal they write
    // to and the run they live in still exist.
    uirun::WindowRun run;
    FingerGuide guide; // the tutorial hand a touch after idling hides
    MessageRecorder& log;
    Journal journal;
    std::vector<std::unique_ptr<TestWnd>> windows;
};

TEST_F(WindowMgrTest, TheBannerMaskComesFromTheNewestWindowThatDoesNotDeferToTheOneBelow)
{
    struct Case {
        std::vector<std::uint8_t> bytes;
        int mask;
    };
    // The value 255 defers to the window below. With 4, 6, 255, 255 the search passes over two
    // windows and stops at 6; when all of them defer, 255 itself is sent.
    const std::vector<Case> cases {
        { { 4 }, 4 },
        { { 4, 255 }, 4 },
        { { 255, 255 }, 255 },
        { { 4, 6, 255, 255 }, 6 },
        { { 8, 255, 1 }, 1 },
    };
    for (const Case& c : cases) {
        // Destroying the windows of the previous case takes them out of the manager's list, so
        // they can't supply a mask for this one.
        windows.clear();
        for (std::uint8_t byte : c.bytes)
            OpenWindow(byte);
        log.Clear();
        // Six frames make 96 ms, which is too short, and the seventh makes 112 ms, so exactly one
        // message is due.
        run.Run(112); // the first period over 100 ms
        ASSERT_EQ(log.Count(MessageId::SetBannerMask), 1) << "windows " << c.bytes.size();
        EXPECT_EQ(log.Of(MessageId::SetBannerMask)[0].ints, std::vector<int> { c.mask });
    }
}

TEST_F(WindowMgrTest, NoBannerMessageWithoutAnOpenWindow)
{
    run.Run(1000);
    EXPECT_EQ(log.Count(MessageId::SetBannerMask), 0);
    OpenWindow(4);
    // One message per period of more than 100 ms: every 7 frames of 16 ms.
    for (int frame = 0; frame < 63; ++frame)
        run.Frame(16);
    // The count starts again from zero after each message, so 63 / 7 = 9; carrying the 12 ms left
    // over into the next period would give one more.
    EXPECT_EQ(log.Count(MessageId::SetBannerMask), 9);
}

TEST_F(WindowMgrTest, IdlingIsReportedAfterThirtySecondsThenEvery2200Ms)
{
    for (int frame = 0; frame < 30000 / 16; ++frame)
        run.Frame(16); // 29 984 ms
    EXPECT_EQ(log.Count(MessageId::WindowIdle), 0);
    run.Frame(16);
    EXPECT_EQ(log.Count(MessageId::WindowIdle), 1);
    EXPECT_TRUE(WindowMgr::Current()->IdleReported());
    // Another 4500 ms has room for two repeats, at about 2200 and 4400 ms after the first report,
    // which makes three in all.
    run.Run(34500 - 30000);
    const std::vector<Seen> idle = log.Of(MessageId::WindowIdle);
    ASSERT_EQ(idle.size(), 3u);
    // Reports can only fall on a frame, so the gap may differ from 2200 by up to one frame.
    EXPECT_NEAR(idle[1].atMs - idle[0].atMs, 2200, 16);
    EXPECT_NEAR(idle[2].atMs - idle[1].atMs, 2200, 16);
}

TEST_F(WindowMgrTest, ATouchAnywhereOnTheLayerStartsTheIdleCountAgain)
{
    // 31 seconds is past the first report but short of the second, due at about 32.2 seconds.
    run.Run(31000);
    ASSERT_EQ(log.Count(MessageId::WindowIdle), 1);
    // Puts the tutorial hand on screen first, so that the tap has something to hide.
    FingerGuide::OnTouchMove({ 100, 100 }, { 300, 300 }, 2.0f, 9999, true, 1);
    ASSERT_FALSE(FingerGuide::_Stopped());
    run.Tap(engine::Vec2 { 10, 10 });
    EXPECT_FALSE(WindowMgr::Current()->IdleReported());
    EXPECT_TRUE(FingerGuide::_Stopped()) << "the first touch after idling hides the tutorial hand";
    log.Clear();
    // Each wait is shorter than 30 seconds but together they are far longer, so the test passes
    // only if the touch's begin, move and end each restart the count.
    run.Run(29000);
    EXPECT_EQ(log.Count(MessageId::WindowIdle), 0);
    run.root->TouchBegin({ 50, 50 });
    run.Run(29000);
    run.root->TouchMove({ 60, 60 });
    run.Run(29000);
    run.root->TouchEnd({ 60, 60 });
    run.Run(29000);
    EXPECT_EQ(log.Count(MessageId::WindowIdle), 0);
}

TEST_F(WindowMgrTest, AClickOnSomethingClickableSoundsAndVibratesAndEveryClickSparkles)
{
    std::vector<engine::Vec2> sparkles;
    TouchEffectHook::Set([&](engine::Vec2 at) { sparkles.push_back(at); });
    TestWnd& window = OpenWindow(4, "Both");
    run.Run(400);
    int clicks = 0;
    window.GetContent()->GetChild("_Btn")->OnClick().Add([&](engine::EventContext&) { ++clicks; });

    // One tap must reach the button's own listener and also cause one sound, one vibration and one
    // sparkle, the last at the point touched.
    run.Tap(*window.GetContent()->GetChild("_Btn"));
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(log.Count(MessageId::PlaySound), 1);
    EXPECT_EQ(log.Of(MessageId::PlaySound)[0].text, WindowMgr::ClickSound);
    ASSERT_EQ(log.Count(MessageId::Vibrate), 1);
    EXPECT_EQ(log.Of(MessageId::Vibrate)[0].ints, (std::vector<int> { 3, 140 }));
    ASSERT_EQ(sparkles.size(), 1u);
    EXPECT_FLOAT_EQ(sparkles[0].x, 350.0f);
    EXPECT_FLOAT_EQ(sparkles[0].y, 625.0f);
}

TEST_F(WindowMgrTest, AClickWithNoListenerOnTheWayOnlySparkles)
{
    std::vector<engine::Vec2> sparkles;
    TouchEffectHook::Set([&](engine::Vec2 at) { sparkles.push_back(at); });
    TestWnd& window = OpenWindow(4, "Plain");
    // Nothing listens for clicks on this object or its parents, so the sound and vibration stay
    // away while the sparkle still comes.
    run.Tap(*window.GetContent()->GetChild("area"));
    EXPECT_EQ(log.Count(MessageId::PlaySound), 0);
    EXPECT_EQ(log.Count(MessageId::Vibrate), 0);
    EXPECT_EQ(sparkles.size(), 1u);

    // Nothing registered: a click still works, with no effect.
    TouchEffectHook::Clear();
    run.Tap(*window.GetContent()->GetChild("area"));
    EXPECT_EQ(sparkles.size(), 1u);
}

TEST_F(WindowMgrTest, CoinAndLanguageChangesReachEveryOpenWindowInOpeningOrder)
{
    OpenWindow(4, "Plain");
    OpenWindow(4, "LeftOnly");
    windows[0]->Open(); // to the front; its place in the list stays
    // Drops the entries written while opening, so the comparison below sees just the two
    // broadcasts. No frame runs in between: both changes reach the windows directly.
    journal.clear();

    MessageSender::Send<MessageId::CoinsChanged>(250);
    LanguageMgr::SetLanguage("French");
    EXPECT_EQ(journal, (Journal { "Plain.Coins250", "LeftOnly.Coins250", "Plain.ChangeLge", "LeftOnly.ChangeLge" }));
    // The new language is not in the store yet, because the preferences are written out later from
    // a frame.
    EXPECT_EQ(run.store.GetString("lge").value_or(""), "");
    run.Run(1100); // the preferences reach the store once a second
    EXPECT_EQ(run.store.GetString("lge").value_or(""), "French");
}

TEST_F(WindowMgrTest, OpenWindowsAreTickedInOpeningOrderAndClosedOnesNoMore)
{
    TestWnd& first = OpenWindow(4, "Plain");
    TestWnd& second = OpenWindow(4, "LeftOnly");
    // 160 ms is ten frames of 16 ms, with one tick per window in each.
    run.Run(160);
    EXPECT_EQ(first.ticks, 10);
    EXPECT_EQ(second.ticks, 10);
    first.Close();
    run.Run(160);
    EXPECT_EQ(first.ticks, 10);
    EXPECT_EQ(second.ticks, 20);
    // Closing takes the first window off the list at once but leaves the object alive, so its tick
    // count can still be read.
    EXPECT_EQ(WindowMgr::Current()->Windows(), (std::vector<IWindow*> { &second }));
}

TEST_F(WindowMgrTest, AWindowDestroyedWhileOpenLeavesTheListAndTheLayer)
{
    OpenWindow(4, "Plain");
    // The layer may hold other children too, so the test compares the count before and after
    // instead of expecting zero.
    const int before = WindowMgr::Current()->Layer()->NumChildren();
    windows.clear();
    EXPECT_TRUE(WindowMgr::Current()->Windows().empty());
    EXPECT_EQ(WindowMgr::Current()->Layer()->NumChildren(), before - 1);
    // More frames after the destruction would tick or query the dead window if a pointer to it
    // were left behind.
    run.Run(200);
}

} // namespace
