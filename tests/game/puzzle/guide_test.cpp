// The first-launch tutorial: the flag in the store, the tutorial deal, the
// hand that shows the next move and steps on after every swap, and the hand's
// own animation with its stop.

#include "support/PlayRun.h"

#include "engine/ui/GProgressBar.h"
#include "engine/ui/GTextField.h"
#include "game/ui/FingerGuide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using playrun::PlayRun;
using playrun::Tutorial;

// Checks the first-launch tutorial at three levels: the stored flag, the step messages of the
// guide, and the hand on screen. The tutorial tests start levels through PlayRun, then advance
// simulated time and compare message counts and positions at chosen moments. The last three tests
// drive FingerGuide directly. Its hand, ring, stop flag and generation are reached through static
// calls, so the tests read them without holding a guide object.
float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(PuzzleGuide, TheTutorialIsOfferedInTheFirstRunOnlyAndStoredAtOnce)
{
    uirun::WindowRun run;
    {
        // The scope destroys this guide before the next one is built, so the key in the store is
        // all that carries over.
        PuzzleGuide first;
        EXPECT_EQ(first._Key(), "PuzzleGuideKey");
        EXPECT_TRUE(first._OnGuide());
        EXPECT_EQ(run.store.GetInt("PuzzleGuideKey"), 1) << "written straight to the store";
    }
    PuzzleGuide second;
    EXPECT_FALSE(second._OnGuide());
    MessageRecorder& log = run.StartLog();
    log.Watch<MessageId::GuideStep>();
    // With the guide off, advancing sends nothing and leaves the step at 0. Switching it on by
    // hand below then gives step 1, so the ignored call used up no step.
    second.Advance();
    EXPECT_EQ(log.Count(MessageId::GuideStep), 0);
    EXPECT_EQ(second._Step(), 0);
    second.Set_OnGuide(true);
    second.Advance();
    EXPECT_EQ(log.Count(MessageId::GuideStep), 1);
    EXPECT_EQ(second._Step(), 1);
}

TEST(Tutorial, TheFirstLevelIsDealtWithFourPiecesHomeAndTheHandShowsTheNextMove)
{
    PlayRun run(Tutorial::FirstLaunch);
    ASSERT_TRUE(run.Start(0));
    PieceLayout& layout = run.Layout();
    // These four home pieces explain the 4 on the progress bar and why piece 2 is the first one
    // out of place.
    for (int i = 0; i < layout.Count(); ++i)
        EXPECT_EQ(layout[i].IsHome(), i == 0 || i == 1 || i == 6 || i == 7) << "piece " << i;
    EXPECT_EQ(run.Window()->GetContent()->GetController("_Guide")->SelectedIndex(), 1);
    EXPECT_EQ(run.log->Count(MessageId::GuideStep), 1);
    EXPECT_EQ(static_cast<engine::GProgressBar*>(run.Window()->FindChild("_Bar"))->Value(), 4.0f);

    // The first misplaced piece is 2; the hand slides from it to the piece sitting in slot 2.
    int holder = -1;
    // A slot carries the index of the piece that belongs there, so slot 2 is the home of piece 2.
    // Whoever sits in it must trade places with piece 2.
    for (int i = 0; i < layout.Count(); ++i) {
        if (layout[i].SlotIndex() == 2)
            holder = i;
    }
    ASSERT_GE(holder, 0);
    // Both points are taken before the drag, because the swap changes where the two pieces lie.
    const engine::Vec2 from = layout[2].RootPosition();
    const engine::Vec2 to = layout[holder].RootPosition();
    engine::GComponent* hand = FingerGuide::_Hand();
    ASSERT_NE(hand, nullptr);
    bool atStart = false;
    bool atEnd = false;
    // 300 frames of 16 ms cover 4.8 s, longer than one cycle. Every frame is sampled because the
    // hand passes its end points only briefly.
    for (int frame = 0; frame < 300; ++frame) {
        run.Frame(16);
        atStart |= Distance(hand->Position(), from) < 2.0f;
        atEnd |= Distance(hand->Position(), to) < 2.0f;
    }
    EXPECT_TRUE(atStart);
    EXPECT_TRUE(atEnd);

    // Making that move hides the hand; 0.6 s later the tutorial shows the next one.
    const int generation = FingerGuide::_Generation();
    // The drag joins the same pair the hand showed. The two runs after it bracket the 0.6 s delay:
    // no update at 0.5 s, one at 0.7 s.
    run.DragTo(run.SlotOnScreen(2), run.SlotOnScreen(holder));
    run.Run(500);
    EXPECT_EQ(run.log->Count(MessageId::GuideUpdate), 0);
    run.Run(200);
    EXPECT_EQ(run.log->Count(MessageId::GuideUpdate), 1);
    EXPECT_GT(FingerGuide::_Generation(), generation);
    EXPECT_EQ(run.log->Count(MessageId::GuideStep), 2);
    EXPECT_TRUE(layout[2].IsHome());
    EXPECT_EQ(run.game->Guide()._Step(), 2);
}

// The first step comes a second after the level starts; a player who pauses
// before that must not see the hand slide over the pause window.
TEST(Tutorial, AStepThatComesDuringAPauseShowsOnlyWhenThePlayGoesOn)
{
    PlayRun run(Tutorial::FirstLaunch);
    // The start message is followed at once by the pause, with no frame between, so the first step
    // falls due while the pause is on.
    MessageSender::Send<MessageId::StartLevel>(0, 0, 0);
    MessageSender::Send<MessageId::GamePause>();
    ASSERT_EQ(run.log->Count(MessageId::OpenPauseWnd), 1);
    run.Run(3000);
    ASSERT_EQ(run.log->Count(MessageId::GuideStep), 1);
    const engine::GComponent* hand = FingerGuide::_Hand();
    // A hand that was never created passes as well as a parked one. The step message itself is
    // still sent during the pause; only the hand is held back.
    EXPECT_TRUE(!hand || hand->Position() == FingerGuide::HandPark) << "the hand shows over the pause";

    MessageSender::Send<MessageId::GameResume>();
    run.Run(1000);
    // The hand is fetched again because it may not have existed during the pause.
    hand = FingerGuide::_Hand();
    ASSERT_NE(hand, nullptr);
    EXPECT_NE(hand->Position(), FingerGuide::HandPark);
}

TEST(Tutorial, LaterLevelsDealNormallyAndTheTutorialEndsFromTheThirdLevel)
{
    // The number serves both as the highest open level and as the level started. Levels count from
    // 0, so 2 is the third level, where the tutorial ends.
    struct Case {
        int openMaxLv;
        bool guideOn;
    };
    for (const Case& c : { Case { 1, true }, Case { 2, false }, Case { 5, false } }) {
        SCOPED_TRACE(c.openMaxLv);
        PlayRun run(Tutorial::FirstLaunch);
        GameParams::Set_OpenMaxLv(static_cast<std::uint16_t>(c.openMaxLv));
        ASSERT_TRUE(run.Start(c.openMaxLv));
        EXPECT_EQ(run.Layout().HomeCount(), 0) << "the tutorial deal is for the first level only";
        EXPECT_EQ(run.game->Guide()._OnGuide(), c.guideOn);
        EXPECT_EQ(run.Window()->GetContent()->GetController("_Guide")->SelectedIndex(), c.guideOn ? 1 : 0);
        EXPECT_EQ(run.log->Count(MessageId::GuideStep), c.guideOn ? 1 : 0);
        if (!c.guideOn)
            continue;
        // Once off, it stays off for the rest of the run.
        GameParams::Set_OpenMaxLv(2);
        // Level 1 showed the guide a moment ago. It stays off now because the highest open level
        // has become 2, not because another level was started.
        ASSERT_TRUE(run.Start(1));
        EXPECT_FALSE(run.game->Guide()._OnGuide());
    }
}

TEST(Tutorial, ASecondLaunchNeverShowsIt)
{
    PlayRun run(Tutorial::FirstLaunch);
    // The old game is destroyed before its successor is built, while the run keeps its store, as a
    // relaunch would.
    run.game.reset();
    run.game = std::make_unique<PuzzleGame>(); // the store already holds the key
    run.game->Init();
    ASSERT_TRUE(run.Start(0));
    EXPECT_FALSE(run.game->Guide()._OnGuide());
    EXPECT_EQ(run.Layout().HomeCount(), 0);
}

TEST(Tutorial, TheSecondAndThirdLevelsSayWhatToDo)
{
    PlayRun run(Tutorial::FirstLaunch);
    // The language is set before the level starts, so the labels are filled with the English texts
    // compared below.
    run.store.SetString("lge", "English");
    GameParams::Set_OpenMaxLv(1);
    ASSERT_TRUE(run.Start(1));
    auto* lab = static_cast<engine::GTextField*>(run.Window()->FindChild("_GuideLab"));
    auto* lab2 = static_cast<engine::GTextField*>(run.Window()->FindChild("_GuideLab2"));
    EXPECT_EQ(lab->Text(), "Let's go!");
    EXPECT_EQ(lab2->Text(), "Drag the pieces to put them in order!");
    ASSERT_TRUE(run.Start(2));
    EXPECT_EQ(lab2->Text(), "Move the pieces to their right places!");
}

// The two points lie 300 apart on each axis, about 424 in a straight line; the distance limits in
// the tests are measured against that.
class FingerGuideTest : public ::testing::Test {
protected:
    PlayRun run;
    const engine::Vec2 from { 200, 400 };
    const engine::Vec2 to { 500, 700 };
};

TEST_F(FingerGuideTest, ADragCycleGlidesPressesAndSlides)
{
    FingerGuide::OnTouchMove(from, to, 2.0f, 3, true, 1);
    engine::GComponent* hand = FingerGuide::_Hand();
    ASSERT_NE(hand, nullptr);
    EXPECT_FALSE(hand->Touchable());
    EXPECT_LT(Distance(hand->Position(), from), 0.5f) << "an unplaced hand appears at the start";
    run.Run(600); // 0.3 s to the start and the 0.3 s press
    EXPECT_LT(Distance(hand->Position(), from), 2.0f);
    // At 1.6 s the hand is 1 s into its 2 s slide, so about 212 of the 424 units are behind it.
    run.Run(1000);
    const float halfway = Distance(hand->Position(), from);
    EXPECT_GT(halfway, 50.0f);
    EXPECT_LT(halfway, Distance(from, to) - 50.0f);
    // It reaches the end at 2.6 s, then glides back for the next cycle.
    float nearest = Distance(hand->Position(), to);
    // 70 frames of 16 ms run from 1.6 s to about 2.7 s, just past the end of the slide at 2.6 s.
    for (int frame = 0; frame < 70; ++frame) {
        run.Frame(16);
        nearest = std::min(nearest, Distance(hand->Position(), to));
    }
    EXPECT_LT(nearest, 2.0f);
    // At about 3.1 s the 0.3 s glide back is over and the next press, which ends at 3.2 s, holds
    // the hand at the start.
    run.Run(400);
    EXPECT_LT(Distance(hand->Position(), from), 2.0f) << "the next cycle begins at the start";
}

TEST_F(FingerGuideTest, HideHandStopsASlideAndOnlyAForcedCallStartsAgain)
{
    // The huge repeat count keeps the animation from ending by itself, so only HideHand can stop
    // it. At 1.5 s the slide is still under way.
    FingerGuide::OnTouchMove(from, to, 2.0f, 9999, true, 1);
    run.Run(1500);
    FingerGuide::HideHand();
    engine::GComponent* hand = FingerGuide::_Hand();
    EXPECT_EQ(hand->Position(), FingerGuide::HandPark);
    EXPECT_TRUE(FingerGuide::_Stopped());
    run.Run(3000);
    EXPECT_EQ(hand->Position(), FingerGuide::HandPark) << "no queued step moves it again";

    // The same call with false in place of true is ignored after a stop. The forced one clears the
    // stop, and the parked hand reappears at the start point.
    FingerGuide::OnTouchMove(from, to, 2.0f, 9999, false, 1);
    run.Run(500);
    EXPECT_EQ(hand->Position(), FingerGuide::HandPark);

    FingerGuide::OnTouchMove(from, to, 2.0f, 9999, true, 1);
    EXPECT_FALSE(FingerGuide::_Stopped());
    EXPECT_LT(Distance(hand->Position(), from), 0.5f);
    run.Run(2500);
    EXPECT_GT(Distance(hand->Position(), from), 50.0f);
}

TEST_F(FingerGuideTest, ATapShowsTheRingAndCallsBackEachTime)
{
    int taps = 0;
    FingerGuide::OnTouch(from, [&taps] { ++taps; }, 3, 2);
    run.Run(800); // 0.3 s to the start, the 0.4 s double press
    ASSERT_NE(FingerGuide::_Ring(), nullptr);
    EXPECT_LT(Distance(FingerGuide::_Ring()->Position(), from), 0.5f);
    run.Run(3000);
    EXPECT_EQ(taps, 3);
    // A count of zero calls back not even once, and the first series adds no fourth tap in the
    // extra second.
    FingerGuide::OnTouch(from, [&taps] { ++taps; }, 0, 1);
    run.Run(1000);
    EXPECT_EQ(taps, 3);
}

} // namespace
