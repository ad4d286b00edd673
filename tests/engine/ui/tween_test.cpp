#include "support/UiFixture.h"

#include "engine/ui/GImage.h"
#include "engine/ui/GTween.h"
#include "engine/ui/GTweener.h"
#include "engine/ui/Timers.h"
#include "engine/ui/TweenManager.h"
#include "engine/ui/UIContext.h"

using namespace engine;

namespace {

class TweenTest : public uitest::UiFixture {
protected:
    GObject* AddObject()
    {
        return m_root->AddChild(std::make_unique<GImage>());
    }
};

TEST_F(TweenTest, MoveScaleAndFadeReachTheirEndsAndReportCompletion)
{
    GObject* object = AddObject();
    int done = 0;
    object->TweenMove({ 100.0f, 200.0f }, 1.0f)->OnComplete([&] { ++done; });
    object->TweenScale({ 2.0f, 3.0f }, 1.0f)->OnComplete([&] { ++done; });
    object->TweenFade(0.0f, 1.0f)->OnComplete([&] { ++done; });

    Step(0.5f);
    EXPECT_FLOAT_EQ(object->X(), 50.0f);
    EXPECT_FLOAT_EQ(object->Y(), 100.0f);
    EXPECT_FLOAT_EQ(object->Scale().x, 1.5f);
    EXPECT_FLOAT_EQ(object->Scale().y, 2.0f);
    EXPECT_FLOAT_EQ(object->Alpha(), 0.5f);
    EXPECT_TRUE(GTween::IsTweening(object));
    EXPECT_EQ(done, 0);

    Step(0.5f);
    EXPECT_EQ(object->Position(), (Vec2 { 100.0f, 200.0f }));
    EXPECT_EQ(object->Scale(), (Vec2 { 2.0f, 3.0f }));
    EXPECT_FLOAT_EQ(object->Alpha(), 0.0f);
    EXPECT_EQ(done, 3);
    EXPECT_FALSE(GTween::IsTweening(object));
}

TEST_F(TweenTest, ValueTweenFollowsItsEase)
{
    struct Case { EaseType ease; float at; float expected; };
    const Case cases[] = {
        { EaseType::Linear, 0.25f, 2.5f },
        { EaseType::QuadOut, 0.5f, 7.5f },
        { EaseType::QuadIn, 0.5f, 2.5f },
        { EaseType::SineInOut, 0.5f, 5.0f },
        { EaseType::SineInOut, 0.25f, 1.4644661f },
        { EaseType::CubicOut, 0.5f, 8.75f },
        { EaseType::BackOut, 0.5f, 10.876975f }, // overshoots past the end before settling
        { EaseType::BackIn, 0.5f, -0.8769750f },
    };
    for (const Case& c : cases) {
        float seen = -100.0f;
        GTween::To(0.0f, 10.0f, 1.0f)->SetEase(c.ease)->OnUpdate([&](GTweener& t) { seen = t.Value(); });
        Step(c.at);
        EXPECT_NEAR(seen, c.expected, 1e-4f) << "ease " << static_cast<int>(c.ease) << " at " << c.at;
        Step(1.0f);
        EXPECT_FLOAT_EQ(seen, 10.0f);
    }
}

TEST_F(TweenTest, DelayAndRepeatWithYoyoFollowTheTable)
{
    // delay 0.5, duration 1, one extra play backwards, 0 -> 10
    const struct { float time; float value; bool finished; } frames[] = {
        { 0.25f, -1.0f, false }, // not started: no update yet
        { 0.5f, 0.0f, false },   { 1.0f, 5.0f, false }, { 1.75f, 7.5f, false },
        { 2.0f, 5.0f, false },   { 2.5f, 0.0f, true },
    };
    float seen = -1.0f;
    bool completed = false;
    GTweener* tween = GTween::To(0.0f, 10.0f, 1.0f)->SetDelay(0.5f)->SetRepeat(1, true);
    tween->OnUpdate([&](GTweener& t) { seen = t.Value(); })->OnComplete([&] { completed = true; });
    float now = 0.0f;
    for (const auto& frame : frames) {
        Step(frame.time - now);
        now = frame.time;
        EXPECT_NEAR(seen, frame.value, 1e-4f) << "at " << frame.time;
        EXPECT_EQ(completed, frame.finished) << "at " << frame.time;
    }
}

TEST_F(TweenTest, RepeatForeverWithYoyoKeepsGoingBackAndForth)
{
    GObject* object = AddObject();
    object->TweenScale({ 0.9f, 0.9f }, 0.25f)->SetRepeat(-1, true);
    Step(0.25f * 1001.0f + 0.125f / 2.0f, 1);
    EXPECT_TRUE(GTween::IsTweening(object));
    Step(0.125f / 2.0f);
    EXPECT_NEAR(object->Scale().x, 0.95f, 1e-3f); // half way back
}

TEST_F(TweenTest, KillWithoutCompletingLeavesTheValueAndSkipsTheCompletion)
{
    GObject* object = AddObject();
    bool completed = false;
    object->TweenMoveX(100.0f, 1.0f)->OnComplete([&] { completed = true; });
    Step(0.25f);
    GTween::Kill(object, false);
    Step(1.0f);
    EXPECT_FLOAT_EQ(object->X(), 25.0f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(GTween::IsTweening(object));
}

TEST_F(TweenTest, KillWithCompletingJumpsToTheEndAndRunsTheCompletionOnce)
{
    GObject* object = AddObject();
    int completed = 0;
    GTweener* tween = object->TweenMoveY(100.0f, 1.0f)->OnComplete([&] { ++completed; });
    const auto id = tween->Id();
    Step(0.25f);
    GTween::Kill(id, true);
    Step(1.0f);
    EXPECT_FLOAT_EQ(object->Y(), 100.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(GTween::Find(id), nullptr);
}

TEST_F(TweenTest, ATweenMayKillItselfFromItsOwnCallbacks)
{
    int updates = 0;
    int completions = 0;
    GTween::To(0.0f, 1.0f, 1.0f)
        ->OnUpdate([&](GTweener& t) {
            ++updates;
            t.Kill(true);
        })
        ->OnComplete([&] { ++completions; });
    Step(0.1f, 3);
    EXPECT_EQ(updates, 2) << "its frame, then the jump to the end";
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweenOfADestroyedTargetEndsSilently)
{
    GObject* object = AddObject();
    bool completed = false;
    object->TweenFade(0.0f, 1.0f)->OnComplete([&] { completed = true; });
    m_root->RemoveChild(object); // dropped: destroyed
    Step(2.0f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(m_root->Context().Tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, DelayedCallsRunOnceAfterTheirDelayAndCanBeCancelled)
{
    std::vector<int> calls;
    Timers::CallLater(0.2f, [&] { calls.push_back(1); });
    const auto cancelled = Timers::CallLater(0.1f, [&] { calls.push_back(2); });
    GTween::DelayedCall(0.3f)->OnComplete([&] { calls.push_back(3); });
    Timers::Cancel(cancelled);

    Step(0.19f);
    EXPECT_TRUE(calls.empty());
    Step(0.02f);
    EXPECT_EQ(calls, (std::vector<int> { 1 }));
    Step(0.1f);
    EXPECT_EQ(calls, (std::vector<int> { 1, 3 }));
    Step(1.0f);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_FALSE(Timers::IsPending(cancelled));
}

TEST_F(TweenTest, DelayedCallWithADestroyedOwnerNeverRuns)
{
    GObject* owner = AddObject();
    bool ran = false;
    const auto id = Timers::CallLater(0.2f, [&] { ran = true; }, owner);
    EXPECT_TRUE(Timers::IsPending(id));
    m_root->RemoveChildren();
    Step(1.0f);
    EXPECT_FALSE(ran);
}

TEST_F(TweenTest, TweenMadeInACallbackStartsOnTheNextFrame)
{
    float chained = -1.0f;
    GTween::DelayedCall(0.1f)->OnComplete([&] {
        GTween::To(0.0f, 1.0f, 1.0f)->OnUpdate([&](GTweener& t) { chained = t.Value(); });
    });
    Step(0.1f);
    EXPECT_FLOAT_EQ(chained, -1.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(chained, 0.5f);
}

} // namespace
