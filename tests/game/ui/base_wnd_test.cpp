/*
 * Opens, taps and closes test windows in a WindowRun and checks what the window framework does at
 * each step. The windows are built from the in-memory package WndTest, whose components differ in
 * the transitions and children they have. A journal shared with the window records its hooks in
 * order, and a MessageRecorder stands in for the modules that would answer the coin messages. Time
 * moves only through run.Run, in frames of 16 ms, so the waits are chosen to end before or after a
 * 0.3 s transition or the close button's delay.
 */
#include "engine/ui/GButton.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/GTextField.h"
#include "engine/ui/GTween.h"
#include "engine/ui/Transition.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/ui/WindowMgr.h"

#include "game/ui/support/GameUiRun.h"
#include "game/ui/support/TestPackage.h"
#include "game/ui/support/TestWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using uirun::TestWnd;
using Journal = std::vector<std::string>;

// The package is added in the constructor body, when run and its resources already exist. The
// windows are locals of each test, so they are gone before the run and its WindowMgr are
// destroyed.
struct WindowTest : ::testing::Test {
    WindowTest() { uirun::AddTestPackage(run.resources); }

    // Gives the one of the four transitions that is playing, or null. The window must have its
    // content; a component may lack some of the names, hence the null check.
    engine::Transition* Playing(TestWnd& window)
    {
        for (const char* name : { "up_in", "left_in", "down_out", "right_out" }) {
            engine::Transition* transition = window.GetContent()->GetTransition(name);
            if (transition && transition->IsPlaying())
                return transition;
        }
        return nullptr;
    }

    uirun::WindowRun run;
};

TEST_F(WindowTest, EachClosePlaysThePartnerOfTheOpenTransitionItsOpeningPlayed)
{
    TestWnd window("WndTest", "Both");
    int upOpenings = 0;
    int leftOpenings = 0;
    // The opening picks one of two transitions at random. The run's generator has a fixed seed,
    // and 40 rounds are enough for both to come up more than 5 times.
    for (int i = 0; i < 40; ++i) {
        window.Open();
        engine::Transition* opening = Playing(window);
        ASSERT_NE(opening, nullptr);
        const std::string openName = opening->Name();
        EXPECT_EQ(openName, window.Chosen() == 0 ? "up_in" : "left_in");
        // 400 ms are 25 frames, past the end of the 0.3 s transition, so the window is fully open
        // before it is closed.
        run.Run(400);

        window.Close();
        engine::Transition* closing = Playing(window);
        ASSERT_NE(closing, nullptr);
        // Open and close transitions are paired by position: up_in with down_out, left_in with
        // right_out. The close follows what the opening chose and does not draw again.
        EXPECT_EQ(closing->Name(), openName == "up_in" ? "down_out" : "right_out");
        run.Run(400);
        EXPECT_FALSE(window.IsOpen());
        (openName == "up_in" ? upOpenings : leftOpenings) += 1;
    }
    EXPECT_GT(upOpenings, 5);
    EXPECT_GT(leftOpenings, 5);
}

// The component has left_in but not up_in, the first entry. The opening does not fall back to the
// second one; it goes on as a window without transitions, so Opened comes before OnShow.
TEST_F(WindowTest, WithOnlyTheSecondOpenTransitionNothingPlays)
{
    Journal journal;
    TestWnd window("WndTest", "LeftOnly", &journal);
    window.Open();
    EXPECT_FALSE(window.GetContent()->GetTransition("left_in")->IsPlaying());
    EXPECT_EQ(journal, (Journal { "LeftOnly.OnOpen", "LeftOnly.ChangeLge", "LeftOnly.Opened", "LeftOnly.OnShow" }));
    // Entry 0 of the close transitions is missing as well: the close is at once.
    window.Close();
    EXPECT_FALSE(window.IsOpen());
}

TEST_F(WindowTest, OpenedRunsBeforeOnShowWithoutATransitionAndAfterItWithOne)
{
    Journal journal;
    TestWnd plain("WndTest", "Plain", &journal);
    plain.Open();
    EXPECT_EQ(journal, (Journal { "Plain.OnOpen", "Plain.ChangeLge", "Plain.Opened", "Plain.OnShow" }));
    plain.Close();
    EXPECT_FALSE(plain.IsOpen());

    journal.clear();
    TestWnd animated("WndTest", "Both", &journal);
    animated.Open();
    EXPECT_EQ(journal, (Journal { "Both.OnOpen", "Both.ChangeLge", "Both.OnShow" }));
    // Run rounds up to whole frames: 200 ms become 13 x 16 = 208 ms, still inside the 300 ms
    // transition. The second call reaches 416 ms, and Opened has run.
    run.Run(200);
    EXPECT_EQ(journal.size(), 3u);
    run.Run(200);
    EXPECT_EQ(journal.back(), "Both.Opened");
}

TEST_F(WindowTest, ReopeningAnOpenWindowBringsItToTheFrontWithoutAddingItAgain)
{
    Journal journal;
    TestWnd first("WndTest", "Plain", &journal);
    TestWnd second("WndTest", "LeftOnly", &journal);
    first.Open();
    second.Open();
    engine::GComponent* content = first.GetContent();
    journal.clear();

    first.Open();
    EXPECT_EQ(first.GetContent(), content);
    // No OnOpen and no ChangeLge: the content is kept, and only the steps after building run
    // again.
    EXPECT_EQ(journal, (Journal { "Plain.Opened", "Plain.OnShow" }));
    const WindowMgr& manager = *WindowMgr::Current();
    // The manager's list keeps the order of first opening; only the layer's children are
    // reordered, where the last child is drawn on top.
    EXPECT_EQ(manager.Windows(), (std::vector<IWindow*> { &first, &second }));
    engine::GComponent* layer = manager.Layer();
    EXPECT_EQ(layer->GetChildAt(layer->NumChildren() - 1), content);
}

TEST_F(WindowTest, AClosedWindowIsRebuiltAndBoundAgainOnReopening)
{
    TestWnd window("WndTest", "Plain");
    window.Open();
    // A weak reference turns false when its object is destroyed, which tells a real teardown from
    // a window that is merely hidden.
    engine::GObjectRef firstBuild = window.GetContent()->WeakRef();
    window.Close();
    EXPECT_FALSE(firstBuild);
    // The bound field must be reset with the content, or it would point into the destroyed build.
    EXPECT_EQ(window.TitleField(), nullptr);
    EXPECT_TRUE(WindowMgr::Current()->Windows().empty());

    window.Open();
    ASSERT_TRUE(window.IsOpen());
    EXPECT_NE(window.TitleField(), nullptr);
    EXPECT_EQ(WindowMgr::Current()->Windows().size(), 1u);
}

TEST_F(WindowTest, TheCloseButtonClosesOnceAfterAFifthOfASecondHoweverOftenItIsTapped)
{
    Journal journal;
    TestWnd window("WndTest", "Plain", &journal);
    window.Open();
    auto* closeButton = window.GetContent()->GetChildByPath("_BtmPanel._CloseBtn");
    ASSERT_NE(closeButton, nullptr);
    run.Tap(*closeButton);
    // The occluder is up at once: the second tap lands on it, not on the button.
    run.Tap(*closeButton);
    // Calls the handler directly, past the occluder, so the handler itself must also ignore a
    // repeated click.
    window.OnCloseClick(nullptr);
    // 160 ms are 10 frames, short of the 200 ms delay; 64 ms more make 224 and pass it.
    run.Run(160);
    EXPECT_TRUE(window.IsOpen());
    run.Run(64);
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Plain.OnClose"), 1);
}

TEST_F(WindowTest, ATapOnTheBlankClosesOnlyWhenTheWindowSaysSo)
{
    for (bool closeOnBlank : { true, false }) {
        TestWnd window("WndTest", "Plain");
        window.closeOnBlank = closeOnBlank;
        window.Open();
        // The frame spans y 400 to 800 and _Blank the whole screen, so y 1100 hits only the blank.
        run.Tap(engine::Vec2 { 360, 1100 }); // below the frame: the blank
        run.Run(300);
        EXPECT_EQ(window.IsOpen(), !closeOnBlank) << "closeOnBlank " << closeOnBlank;
        window.Close();
    }
}

TEST_F(WindowTest, ASecondCloseDuringTheCloseTransitionClosesOnce)
{
    Journal journal;
    TestWnd window("WndTest", "Both", &journal);
    window.Open();
    run.Run(400);
    window.Close();
    // Seven frames, 112 ms, so the second Close comes in the middle of the 300 ms close
    // transition.
    run.Run(100);
    window.Close();
    run.Run(500);
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Both.OnClose"), 1);
    window.Close(); // closed: nothing happens
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Both.OnClose"), 1);
}

TEST_F(WindowTest, CloseThenRunsTheActionAfterTheWindowIsGone)
{
    TestWnd window("WndTest", "Both");
    window.Open();
    run.Run(400);
    // Starts as true, so the false checked below can only have been set inside the action.
    bool wasOpenInAction = true;
    int actions = 0;
    window.CloseThen([&] {
        ++actions;
        wasOpenInAction = window.IsOpen();
    });
    EXPECT_FALSE(window.AcceptsInput());
    run.Run(400);
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(wasOpenInAction);
}

TEST_F(WindowTest, TheOccluderSwallowsTapsWhileItBlocks)
{
    TestWnd window("WndTest", "Plain");
    window.Open();
    int clicks = 0;
    // "area" comes after the bottom panel among the children and so lies above its blank; without
    // the occluder a tap there reaches it.
    engine::GObject* area = window.GetContent()->GetChild("area");
    area->OnClick().Add([&](engine::EventContext&) { ++clicks; });

    window.BlockInput();
    EXPECT_FALSE(window.AcceptsInput());
    run.Tap(*area);
    EXPECT_EQ(clicks, 0);

    window.UnblockInput();
    EXPECT_TRUE(window.AcceptsInput());
    run.Tap(*area);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, TheCoinButtonShowsTheBalanceAndOpensTheShop)
{
    MessageRecorder& log = run.StartLog();
    // The answer has to be in place before Open, since the window asks for the balance to fill its
    // button.
    log.Watch<MessageId::QueryCoins>([](SignalMessage&) -> IntResult* { return IntResult::Create(100); });
    log.Watch<MessageId::OpenShopWnd>();
    TestWnd window("WndTest", "Both");
    window.Open();
    run.Run(400);
    ASSERT_NE(window.CoinButton(), nullptr);
    EXPECT_EQ(window.CoinButton()->Title(), "100");
    EXPECT_EQ(window.Coins(), 100);
    // The icon's centre, in root units, where the window sits once opened.
    EXPECT_FLOAT_EQ(window.CoinTarget().x, 530.0f);
    // The button sits at (500, 40) and its icon is 60 x 60 at the button's origin, so the centre
    // is (500 + 30, 40 + 30).
    EXPECT_FLOAT_EQ(window.CoinTarget().y, 70.0f);

    run.Tap(*window.CoinButton());
    EXPECT_EQ(log.Count(MessageId::OpenShopWnd), 1);
}

TEST_F(WindowTest, SmallGainsAndAllLossesPulseTheCoinIconLargeGainsDoNot)
{
    struct Case {
        int from;
        int to;
        bool pulses;
    };
    // The cases sit on both sides of the limit: +9 pulses, +10 does not, and a loss of 5 does.
    for (const Case& c : { Case { 100, 109, true }, Case { 100, 110, false }, Case { 100, 95, true } }) {
        // StartLog replaces the recorder of the round before, so the reference has to be taken
        // anew each time.
        MessageRecorder& log = run.StartLog();
        log.Watch<MessageId::QueryCoins>([from = c.from](SignalMessage&) -> IntResult* { return IntResult::Create(from); });
        TestWnd window("WndTest", "Both");
        window.Open();
        run.Run(400);

        MessageSender::Send<MessageId::CoinsChanged>(c.to);
        EXPECT_EQ(window.CoinButton()->Title(), std::to_string(c.to));
        EXPECT_EQ(window.Coins(), c.to);
        // Six frames, 96 ms, catch the icon while it is enlarged; the 200 ms after that let it
        // return to scale 1.
        run.Run(96);
        const float peak = window.CoinIconLoader()->Scale().x;
        run.Run(200);
        if (c.pulses)
            EXPECT_GT(peak, 1.6f) << c.from << " -> " << c.to;
        else
            EXPECT_FLOAT_EQ(peak, 1.0f) << c.from << " -> " << c.to;
        EXPECT_FLOAT_EQ(window.CoinIconLoader()->Scale().x, 1.0f);
        window.Close();
        run.Run(400);
    }
}

TEST_F(WindowTest, SetTitleTranslatesIntoTheBottomPanelsTitle)
{
    run.resources.SetText("cfg/locales/en", "设置=Settings\n关卡{0}=Level {0}\n");
    run.store.SetString("lge", "English");
    TestWnd window("WndTest", "Plain");
    window.Open();
    window.SetTitle("设置");
    EXPECT_EQ(window.TitleField()->Text(), "Settings");
    // The text is looked up with its placeholder and filled afterwards: the table has an entry for
    // {0}, none for 12.
    window.SetTitleFormat("关卡{0}", { "12" });
    EXPECT_EQ(window.TitleField()->Text(), "Level 12");
}

// A failed opening leaves no trace: no hook runs, not even OnOpen, and the manager does not list
// the window.
TEST_F(WindowTest, AWindowWithoutItsComponentDoesNotOpen)
{
    Journal journal;
    TestWnd window("WndTest", "NoSuchWindow", &journal);
    window.Open();
    EXPECT_FALSE(window.IsOpen());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(WindowMgr::Current()->Windows().empty());
}

} // namespace
