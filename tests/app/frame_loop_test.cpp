#include "app/FrameLoop.h"
#include "app/HeadlessBackend.h"
#include "app/StopSignal.h"

#include "engine/core/HostObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/kv/MemoryStore.h"
#include "engine/res/Resources.h"

#include <gtest/gtest.h>

#include <csignal>
#include <deque>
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

// A headless backend that hands out scripted events, one batch per frame.
class ScriptedBackend final : public Backend {
public:
    std::deque<std::vector<AppEvent>> script;
    engine::SteppedClock clock;
    int draws = 0;

    engine::Clock& GetClock() override { return clock; }
    PixelSize Size() const override { return {450, 800}; }
    void PollEvents(std::vector<AppEvent>& events) override
    {
        if (script.empty())
            return;
        events = script.front();
        script.pop_front();
    }
    void Draw() override { ++draws; }
    void EndFrame() override { clock.Advance(HeadlessBackend::FrameSeconds); }
};

struct TestRun {
    ScriptedBackend backend;
    engine::Random random;
    engine::MemoryStore store;
    engine::Resources resources;
    engine::Runtime runtime{backend.GetClock(), random, store, resources};
    engine::HostObject host{"main", runtime};
    std::string log;

    TestRun() { host.AddComponent(std::make_unique<Recorder>(log)); }
};

TEST(FrameLoop, FrameLimitRunsExactlyThatManyFramesThenQuits)
{
    TestRun run;
    FrameLoop loop(run.runtime, run.host, run.backend, nullptr);
    EXPECT_EQ(loop.Run({3, std::nullopt}), 3u);
    EXPECT_EQ(run.log, "UUUQ");
    EXPECT_EQ(run.backend.draws, 3);
}

TEST(FrameLoop, QuitAfterCountsSteppedGameTime)
{
    TestRun run;
    FrameLoop loop(run.runtime, run.host, run.backend, nullptr);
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
    FrameLoop loop(run.runtime, run.host, run.backend, nullptr);
    EXPECT_EQ(loop.Run({}), 4u);
    EXPECT_EQ(run.log, "UfUPFUpUQ");
}

TEST(FrameLoop, StopSignalAndQuitRequestEndTheRunThroughQuit)
{
    {
        TestRun run;
        int polls = 0;
        FrameLoop loop(run.runtime, run.host, run.backend, [&] { return ++polls > 2; });
        EXPECT_EQ(loop.Run({}), 2u);
        EXPECT_EQ(run.log, "UUQ");
    }
    {
        TestRun run;
        run.runtime.RequestQuit();
        FrameLoop loop(run.runtime, run.host, run.backend, nullptr);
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
        StopSignal::Reset();
        StopSignal::Install();
        FrameLoop loop(run.runtime, run.host, run.backend, &StopSignal::Raised);
        EXPECT_EQ(loop.Run({}), 3u);
        EXPECT_EQ(run.log, "UUUQ");
        StopSignal::Reset();
    }
}

} // namespace
