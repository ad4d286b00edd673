#pragma once
// TimeMgr: turns the engine's frame loop into the game's clock. Every frame it
// reads the frame time of its host's runtime and runs its timer chains:
//
//   kind        per frame, for the chain head and every task behind it
//   FixedStep   (ms, 0)        ms = whole 16 ms steps since head.Last; the rest carries
//   Interval    (0, now)       each task behind the head, when due; repeats then unlinks
//   EveryFrame  (0, elapsed)   elapsed since the previous frame
//   Smoothed    (0, value)     value = elapsed, or 80 while catching up a moderate stall
//
// One head per kind, in the order kinds were first registered; tasks of the
// same kind hang behind it through `Next`. The frame step allocates nothing.

#include "engine/core/Component.h"
#include "engine/core/ScopedCurrent.h"
#include "game/core/TimerTask.h"

#include <memory>
#include <vector>

class TimeMgr final : public engine::Component, public engine::ScopedCurrent<TimeMgr> {
public:
    static constexpr int StepMs = 16;
    static constexpr int SmoothSteps = 5;

    TimeMgr();
    ~TimeMgr() override;

    // The TimeMgr of the run in progress, or nullptr.

    // Adds a per-frame callback of `kind`; callbacks of one kind run in registration order.
    TimerTask* Register(TimerKind kind, TimerCallback callback);
    // A task that calls `callback` every `intervalMs`, `repeat` times (-1 = endless).
    // Null (with a log line) when no TimeMgr exists.
    static TimerTask* AddInterval(TimerCallback callback, int intervalMs, int repeat);

    // Milliseconds since start-up, as of the latest frame step.
    double currentTime() const { return m_currentTime; }

    void Start() override;
    void Update(float deltaSeconds) override;
    // The frame step at `frameTimeSeconds` (the engine's frame time).
    void Step(double frameTimeSeconds);

private:
    TimerTask* Append(TimerKind kind, TimerCallback callback, int intervalMs, int repeat);
    void StepFixed(TimerTask& head);
    void StepInterval(TimerTask& head);
    void StepEveryFrame(TimerTask& head);
    void StepSmoothed(TimerTask& head);
    static void CallChain(const TimerTask& head, int ms, float value);

    // Owns every task, including those unlinked from their chain: callers may
    // still hold the pointer AddInterval returned and stop or restart it.
    std::vector<std::unique_ptr<TimerTask>> m_tasks;
    std::vector<TimerTask*> m_heads;
    double m_currentTime = 0.0;
};
