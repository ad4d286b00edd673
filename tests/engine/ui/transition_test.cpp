/*
 * Plays transitions read from a small package and checks the values they write as time is stepped
 * by hand. Play starts a run, Step moves it on, and a run ends by finishing, by Stop, by being
 * played again or by losing its component. The tests pin down what each ending does to the
 * properties and whether the completion callback runs.
 */
#include "support/UiFixture.h"

#include "engine/ui/GTween.h"
#include "engine/ui/Transition.h"
#include "engine/ui/UIPackage.h"

using namespace engine;

namespace {

// Times are in seconds from the start of a play. A frame without "from" starts at the value its
// target already has, one without "target" acts on the component itself, and "panel.inner" reaches
// into a nested component.
const char* kTransitionPackage = R"({ "components": {
  "Wnd": {
    "size": [720, 1280],
    "children": [ { "type": "graph", "name": "bg", "size": [100, 100], "alpha": 0.3 },
                  { "type": "graph", "name": "tip", "visible": false },
                  { "type": "component", "name": "panel", "component": "Panel", "xy": [10, 20] } ],
    "transitions": {
      "up_in": [
        { "prop": "y", "from": 1280, "to": 0, "at": 0, "dur": 0.4 },
        { "target": "bg", "prop": "alpha", "to": 1, "at": 0.2, "dur": 0.2 },
        { "target": "tip", "prop": "visible", "value": true, "at": 0.3 },
        { "target": "panel.inner", "prop": "scale", "from": 0, "to": [1, 2], "at": 0, "dur": 0.4, "ease": "quadOut" }
      ],
      "_Duang": [ { "prop": "scale", "from": [1, 1], "to": [1.2, 1.2], "dur": 0.1 },
                  { "prop": "scale", "to": [1, 1], "at": 0.1, "dur": 0.1 } ],
      "instant": [ { "target": "bg", "prop": "xy", "value": [3, 4] } ]
    } },
  "Panel": { "children": [ { "type": "graph", "name": "inner" } ] }
} })";

class TransitionTest : public uitest::UiFixture {
protected:
    // The package text has to be registered before AddPackage asks for it. The root owns the
    // window, and the other pointers are borrowed from its tree.
    void SetUp() override
    {
        m_resources.SetText("UI/T.json", kTransitionPackage);
        UIPackage::AddPackage("UI/T");
        m_window = static_cast<GComponent*>(m_root->AddChild(UIPackage::CreateObject("T", "Wnd")));
        ASSERT_NE(m_window, nullptr);
        m_bg = m_window->GetChild("bg");
        m_tip = m_window->GetChild("tip");
        m_inner = m_window->GetChildByPath("panel.inner");
    }

    GComponent* m_window = nullptr;
    GObject* m_bg = nullptr;
    GObject* m_tip = nullptr;
    GObject* m_inner = nullptr;
};

TEST_F(TransitionTest, KeyframesFollowTheTableOfFrames)
{
    // The y column is linear: 1280 * (1 - 0.1 / 0.4) = 960. The alpha at 0.3 is halfway through
    // its own stretch, 0.3 + 0.7 / 2 = 0.65. The scale eases as 1 - (1 - t)^2, so at t = 1/2 it is
    // 0.75 * 2 = 1.5.
    const struct { float time; float y; float bgAlpha; bool tipShown; float innerScaleY; bool done; } frames[] = {
        { 0.0f, 1280.0f, 0.3f, false, 0.0f, false },
        { 0.1f, 960.0f, 0.3f, false, 0.875f, false },  // quadOut at 1/4: 7/16 of 2
        { 0.2f, 640.0f, 0.3f, false, 1.5f, false },    // alpha starts from its own 0.3
        { 0.3f, 320.0f, 0.65f, true, 1.875f, false },
        { 0.4f, 0.0f, 1.0f, true, 2.0f, true },
    };
    bool done = false;
    m_window->GetTransition("up_in")->Play([&] { done = true; });
    float now = 0.0f;
    for (const auto& f : frames) {
        // The first row is checked without a step, so Play itself must apply the starting values.
        if (f.time > now)
            Step(f.time - now);
        now = f.time;
        EXPECT_NEAR(m_window->Y(), f.y, 1e-3f) << "at " << f.time;
        EXPECT_NEAR(m_bg->Alpha(), f.bgAlpha, 1e-3f) << "at " << f.time;
        EXPECT_EQ(m_tip->Visible(), f.tipShown) << "at " << f.time;
        EXPECT_NEAR(m_inner->Scale().y, f.innerScaleY, 1e-3f) << "at " << f.time;
        EXPECT_EQ(done, f.done) << "at " << f.time;
    }
    EXPECT_FALSE(m_window->GetTransition("up_in")->IsPlaying());
}

TEST_F(TransitionTest, StopJumpsToTheEndAndRunsTheCompletionOnlyWhenAsked)
{
    Transition* in = m_window->GetTransition("up_in");
    int done = 0;
    in->Play([&] { ++done; });
    Step(0.1f);
    EXPECT_TRUE(in->IsPlaying());
    // A plain Stop applies the final values of frames not yet reached, so the tip shows although
    // its time of 0.3 never came. The completion stays silent.
    in->Stop();
    EXPECT_FALSE(in->IsPlaying());
    EXPECT_FLOAT_EQ(m_window->Y(), 0.0f);
    EXPECT_TRUE(m_tip->Visible());
    EXPECT_EQ(done, 0);

    in->Play([&] { ++done; });
    Step(0.1f);
    // The opposite choice: the values stay where they are and the completion runs, once.
    in->Stop(false, true);
    EXPECT_NEAR(m_window->Y(), 960.0f, 1e-3f) << "left where it was";
    EXPECT_EQ(done, 1);
    Step(1.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(TransitionTest, TimesAndDelayRepeatThePlay)
{
    Transition* bump = m_window->GetTransition("_Duang");
    bool done = false;
    // One play lasts 0.2, so the whole takes 0.5 + 2 * 0.2 = 0.9. The delay comes before the first
    // play only: at 0.75 the second is already 0.05 in, halfway from 1 to 1.2. The last step, to
    // 0.95, passes the end.
    bump->Play(2, 0.5f, [&] { done = true; });
    Step(0.25f);
    EXPECT_FLOAT_EQ(m_window->Scale().x, 1.0f) << "waiting for its delay";
    Step(0.3f); // 0.05 into the first play
    EXPECT_NEAR(m_window->Scale().x, 1.1f, 1e-3f);
    Step(0.2f); // 0.05 into the second play
    EXPECT_NEAR(m_window->Scale().x, 1.1f, 1e-3f);
    EXPECT_FALSE(done);
    Step(0.2f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(m_window->Scale().x, 1.0f);
}

TEST_F(TransitionTest, ReplayingStartsOverAndDropsTheEarlierCompletion)
{
    Transition* in = m_window->GetTransition("up_in");
    int first = 0;
    int second = 0;
    in->Play([&] { ++first; });
    Step(0.2f);
    // Playing again puts the starting values back at once, before any step, and only the newer
    // callback survives.
    in->Play([&] { ++second; });
    EXPECT_FLOAT_EQ(m_window->Y(), 1280.0f);
    Step(0.5f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(TransitionTest, ATransitionWithNoDurationCompletesAtOnce)
{
    bool done = false;
    // With nothing to wait for, the completion runs inside Play itself, before any step.
    m_window->GetTransition("instant")->Play([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(m_bg->Position(), (Vec2 { 3, 4 }));
}

TEST_F(TransitionTest, ACompletionMayDestroyTheComponent)
{
    bool done = false;
    // The callback takes away the window that owns the running transition, so nothing of either
    // may be touched once it returns. The later step checks that no update for them is left
    // behind.
    m_window->GetTransition("up_in")->Play([&] {
        done = true;
        m_root->RemoveChild(m_window); // the window closes itself from its own transition
    });
    Step(0.5f);
    EXPECT_TRUE(done);
    EXPECT_EQ(m_root->NumChildren(), 0);
    Step(0.5f);
}

TEST_F(TransitionTest, DestroyingAPlayingTransitionsComponentEndsItSilently)
{
    bool done = false;
    m_window->GetTransition("up_in")->Play([&] { done = true; });
    Step(0.1f);
    m_root->RemoveChildren();
    // Long enough for the play to have finished, so a callback still waiting would show up here.
    Step(1.0f);
    EXPECT_FALSE(done);
}

TEST_F(TransitionTest, ATransitionIsNotATweenOfItsTarget)
{
    // Pieces test "idle" with GTween::IsTweening; their bump transition must not count.
    m_window->GetTransition("_Duang")->Play();
    // A quarter of the way through its 0.2 seconds, so the transition is certainly running when
    // both questions are asked.
    Step(0.05f);
    EXPECT_FALSE(GTween::IsTweening(m_window));
    EXPECT_TRUE(m_window->GetTransition("_Duang")->IsPlaying());
}

} // namespace
