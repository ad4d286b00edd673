/*
 * Runs FrameLoop against a scripted backend and checks how frames, input, lifecycle changes and
 * quitting fit together. Each frame the backend hands over one batch of events, and the frame's
 * end moves a stepped clock on, so game time does not depend on real time. Component callbacks and
 * frame ends are logged as letters, so a whole run is compared as a short string. A run without
 * limits needs a Quit event, a stop signal or a quit request to return.
 */
#include "app/FrameLoop.h"
#include "app/FrameStep.h"
#include "app/HeadlessBackend.h"
#include "engine/core/SystemServices.h"
#include "app/InputRouter.h"
#include "app/StopSignal.h"

#include "engine/core/HostObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/kv/MemoryStore.h"
#include "engine/render/Renderer.h"
#include "engine/res/Resources.h"
#include "engine/ui/EventContext.h"
#include "engine/ui/GRoot.h"

#include <gtest/gtest.h>

#include <csignal>
#include <deque>
#include <string>
#include <vector>
#include <string>

namespace {

// Records every step it gets, as one letter per call.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::string& log) : m_log(log) {}
    void Update(float) override { m_log += 'U'; }
    void OnFocus(bool focus) override { m_log += focus ? 'F' : 'f'; }
    void OnPause(bool paused) override { m_log += paused ? 'P' : 'p'; }
    void OnQuit() override { m_log += 'Q'; }

private:
    std::string& m_log;
};

// A headless backend that hands out scripted events, one batch per frame,
// and writes down which frame ends were idle ('i') or busy ('b').
class ScriptedBackend final : public Backend {
public:
    std::deque<std::vector<AppEvent>> script;
    engine::SteppedClock clock;
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::CreateHeadless(72, 128);
    std::string ends;
    engine::RecordingSystemServices system;

    engine::Clock& GetClock() override { return clock; }
    engine::Renderer& GetRenderer() override { return *renderer; }
    engine::SystemServices& System() override { return system; }
    void PollEvents(std::vector<AppEvent>& events) override
    {
        if (script.empty())
            return;
        // Replaces whatever the vector held; once the script is used up, the vector is left as it
        // came.
        events = script.front();
        script.pop_front();
    }
    void EndFrame(bool idle) override
    {
        ends += idle ? 'i' : 'b';
        clock.Advance(HeadlessBackend::FrameSeconds);
    }
};

// Members are initialised in the order they are declared, and the runtime, host and step are built
// from the ones above them, so this order has to stay.
struct TestRun {
    ScriptedBackend backend;
    engine::Random random;
    engine::MemoryStore store;
    engine::Resources resources;
    engine::Runtime runtime{backend.GetClock(), random, store, resources};
    engine::HostObject host{"main", runtime};
    FrameStep step{runtime, host, nullptr, nullptr};
    std::string log;

    TestRun() { host.AddComponent(std::make_unique<Recorder>(log)); }
};

// A run with a UI root drawn by the backend's renderer, and one box on it.
struct UiTestRun : TestRun {
    engine::GRoot root{resources};
    FrameStep uiStep{runtime, host, &root, backend.renderer.get()};
    InputRouter input{root};
    engine::GObject* box = nullptr;

    UiTestRun()
    {
        auto object = std::make_unique<engine::GComponent>();
        object->SetSize({100, 100});
        object->SetPosition({300, 600});
        object->SetOpaque(true);
        box = root.AddChild(std::move(object));
        uiStep.FitOutput();
    }
};

TEST(FrameLoop, FrameLimitRunsExactlyThatManyFramesThenQuits)
{
    TestRun run;
    FrameLoop loop(run.step, nullptr, run.backend, nullptr);
    EXPECT_EQ(loop.Run({3, std::nullopt}), 3u);
    EXPECT_EQ(run.log, "UUUQ");
    // Without a UI nothing is ever drawn, so every frame ends idle (the last never waits).
    EXPECT_EQ(run.backend.ends, "ii");
}

TEST(FrameLoop, DrawsOnlyFramesInWhichTheUiChanged)
{
    UiTestRun run;
    class Mover : public engine::Component {
    public:
        explicit Mover(engine::GObject*& box) : m_box(box) {}
        // Moves the box in the fourth frame only.
        void Update(float) override
        {
            if (++m_frames == 4)
                m_box->SetPosition({310, 600});
        }

    private:
        engine::GObject*& m_box;
        int m_frames = 0;
    };
    run.host.AddComponent(std::make_unique<Mover>(run.box));
    FrameLoop loop(run.uiStep, &run.input, run.backend, nullptr);
    EXPECT_EQ(loop.Run({6, std::nullopt}), 6u);
    // Six frames but five letters, as the last frame has no EndFrame call. Frame 1 draws the new
    // UI (b), 2 and 3 change nothing (i), 4 moves the box (b) and 5 is idle again (i).
    EXPECT_EQ(run.backend.ends, "biibi");
    EXPECT_EQ(run.uiStep.FramesDrawn(), 2u);
    EXPECT_EQ(run.backend.renderer->FramesDrawn(), 2u);
}

TEST(FrameLoop, TouchesAndTheBackKeyGoThroughTheInputRouter)
{
    UiTestRun run;
    int clicks = 0, backs = 0;
    run.box->OnClick().Add([&](engine::EventContext&) { ++clicks; });
    run.input.SetBackKeyHandler([&] { ++backs; });
    using E = AppEvent;
    // The box covers x 300 to 400 and y 600 to 700, so both points of the first touch are inside
    // it and 50,50 is not. Run gets no limit here, so the Quit batch is what ends it.
    run.backend.script = {
        {E::BackKey},
        {{E::TouchBegin, {350, 650}}, {E::TouchEnd, {352, 651}}}, // on the box: a click
        {{E::TouchBegin, {50, 50}}, {E::TouchEnd, {50, 50}}},     // beside it: nothing
        {E::Quit},
    };
    FrameLoop loop(run.uiStep, &run.input, run.backend, nullptr);
    loop.Run({});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(backs, 1);
}

TEST(FrameLoop, KeysGoToTheScreenAndTheBackKeyIsOfferedToItFirst)
{
    UiTestRun run;
    std::vector<engine::KeyEvent> keys;
    bool screenTakesEscape = true;
    // Returning true takes the key. Escape is taken only while screenTakesEscape is set, which
    // lets one handler play both a screen that wants the back key and one that does not.
    run.root.Keys().SetHandler([&](const engine::KeyEvent& key) {
        keys.push_back(key);
        return !key.Is(engine::Key::Escape) || screenTakesEscape;
    });
    int backs = 0;
    run.input.SetBackKeyHandler([&] { ++backs; });
    engine::KeyEvent tabUp = engine::KeyEvent::Press(engine::Key::Tab);
    tabUp.down = false;
    using E = AppEvent;
    run.backend.script = {
        {E(engine::KeyEvent::Press(engine::Key::Tab)), E(tabUp)},
        {E::BackKey}, // the screen takes it (the board pauses)
        {E::Quit},
    };
    FrameLoop loop(run.uiStep, &run.input, run.backend, nullptr);
    loop.Run({});
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0], engine::KeyEvent::Press(engine::Key::Tab));
    EXPECT_EQ(keys[1], tabUp);
    // The back key reaches the screen as an Escape press, with no release after it.
    EXPECT_EQ(keys[2], engine::KeyEvent::Press(engine::Key::Escape));
    EXPECT_EQ(backs, 0);
    // Not taken: the back key goes to its handler.
    screenTakesEscape = false;
    // Called directly, since the loop has already ended. The screen still sees Escape first, but
    // its false answer lets the handler run.
    run.input.BackKey();
    EXPECT_EQ(backs, 1);
}

TEST(FrameLoop, AFileDroppedOnTheWindowReachesTheRootsHandler)
{
    UiTestRun run;
    std::vector<std::string> dropped;
    run.backend.script = {{AppEvent::FileDrop("/tmp/none.jpg")}, {AppEvent::Quit}};
    FrameLoop before(run.uiStep, &run.input, run.backend, nullptr);
    before.Run({}); // nobody takes it: nothing happens
    run.root.SetFileDropHandler([&](const std::string& path) { dropped.push_back(path); });
    run.backend.script = {{AppEvent::FileDrop("/home/ana/Pictures/cat.jpg"), AppEvent::FileDrop("/home/ana/b.png")},
                          {AppEvent::Quit}};
    // A second loop on the same step starts afresh: the Quit event that ended the first one does
    // not carry over.
    FrameLoop loop(run.uiStep, &run.input, run.backend, nullptr);
    loop.Run({});
    EXPECT_EQ(dropped, (std::vector<std::string>{"/home/ana/Pictures/cat.jpg", "/home/ana/b.png"}));
}

TEST(FrameLoop, TheBackKeyWithoutAHandlerDoesNothing)
{
    UiTestRun run;
    run.backend.script = {{AppEvent::BackKey}, {AppEvent::Quit}};
    FrameLoop loop(run.uiStep, &run.input, run.backend, nullptr);
    // The batch with the back key makes a full frame; the one with Quit ends the run and is not
    // counted.
    EXPECT_EQ(loop.Run({}), 1u);
}

TEST(FrameLoop, QuitAfterCountsSteppedGameTime)
{
    TestRun run;
    FrameLoop loop(run.step, nullptr, run.backend, nullptr);
    // Frame k starts at (k - 1) / 60 s: the frame stamped at 1 s is frame 61.
    EXPECT_EQ(loop.Run({std::nullopt, 1.0}), 61u);
    EXPECT_GE(run.runtime.Frame().time, 1.0);
}

TEST(FrameLoop, FocusAndPauseChangesReachTheHostOnce)
{
    TestRun run;
    using E = AppEvent;
    run.backend.script = {
        {E::FocusGained},              // already focused: nothing
        {E::FocusLost, E::FocusLost},  // repeated: once
        {E::Paused, E::FocusGained},
        {E::Resumed, E::Resumed},
        {E::Quit},
    };
    FrameLoop loop(run.step, nullptr, run.backend, nullptr);
    EXPECT_EQ(loop.Run({}), 4u);
    // Batch by batch: U (focus was already held), fU, PFU, pU, then Q. Repeats are dropped,
    // updates go on while paused, and the batch that brings Quit gets no update.
    EXPECT_EQ(run.log, "UfUPFUpUQ");
}

TEST(FrameLoop, StopSignalAndQuitRequestEndTheRunThroughQuit)
{
    {
        TestRun run;
        int polls = 0;
        // The first two answers are false and the third is true, so two frames run before the
        // stop.
        FrameLoop loop(run.step, nullptr, run.backend, [&] { return ++polls > 2; });
        EXPECT_EQ(loop.Run({}), 2u);
        EXPECT_EQ(run.log, "UUQ");
    }
    {
        TestRun run;
        // Requested before the run begins, so no frame runs, yet OnQuit must still be called.
        run.runtime.RequestQuit();
        FrameLoop loop(run.step, nullptr, run.backend, nullptr);
        EXPECT_EQ(loop.Run({}), 0u);
        EXPECT_EQ(run.log, "Q");
    }
}

// Raises a signal from inside its third update, as a Ctrl+C would arrive.
class SignalOnThirdUpdate : public engine::Component {
public:
    explicit SignalOnThirdUpdate(int signal) : m_signal(signal) {}
    void Update(float) override
    {
        // std::raise returns only after the handler has run, so the stop is already noted while
        // this frame is still being worked on.
        if (++m_updates == 3)
            std::raise(m_signal);
    }

private:
    int m_signal;
    int m_updates = 0;
};

TEST(FrameLoop, StopSignalsEndTheRunNormally)
{
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        TestRun run;
        run.host.AddComponent(std::make_unique<SignalOnThirdUpdate>(signal));
        // Clears what an earlier run may have left raised, which would end this one too soon.
        // Install must come before Run, because the default action of these three signals ends the
        // process.
        StopSignal::Reset();
        StopSignal::Install();
        FrameLoop loop(run.step, nullptr, run.backend, &StopSignal::Raised);
        EXPECT_EQ(loop.Run({}), 3u);
        EXPECT_EQ(run.log, "UUUQ");
        // The raised state outlives the loop, so it must not stay set for the next signal or for
        // later tests.
        StopSignal::Reset();
    }
}

} // namespace
