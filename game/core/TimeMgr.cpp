/*
 * Runs chains of timer callbacks once per frame, each by the rule of its kind. Append builds the
 * chains and Step walks the heads, measuring time from each head's or task's Last. Start has to
 * run before interval tasks are added: StepInterval only looks behind the head, so an interval
 * task appended first would become the head and never fire.
 */
#include "game/core/TimeMgr.h"

#include "engine/core/HostObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <climits>
#include <cmath>

namespace {

// Frame times are sums of binary fractions (0.01 s steps add up to 0.0799999…);
// whole microseconds keep a 10 ms frame from reading as 9.999 ms.
double ToMilliseconds(double seconds) { return std::round(seconds * 1e6) / 1000.0; }

// 0.0625 is exactly 1/16, and the cast drops the partial step: 39 ms gives 2.
int WholeSteps(double elapsedMs) { return static_cast<int>(elapsedMs * 0.0625); }

} // namespace

TimeMgr::TimeMgr() = default;

TimeMgr::~TimeMgr() = default;

void TimeMgr::Start()
{
    // The target frame rate is left to the frame loop, which follows the display.
    if (Host())
        m_currentTime = ToMilliseconds(Host()->GetRuntime().Frame().time);
    // The Interval head never fires; later interval tasks hang behind it.
    Append(TimerKind::Interval, nullptr, INT_MAX, 1);
}

TimerTask* TimeMgr::Register(TimerKind kind, TimerCallback callback)
{
    return Append(kind, std::move(callback), 0, -1);
}

TimerTask* TimeMgr::AddInterval(TimerCallback callback, int intervalMs, int repeat)
{
    if (!Current()) {
        engine::Log::Error("TimeMgr.AddInterval: no TimeMgr");
        return nullptr;
    }
    return Current()->Append(TimerKind::Interval, std::move(callback), intervalMs, repeat);
}

TimerTask* TimeMgr::Append(TimerKind kind, TimerCallback callback, int intervalMs, int repeat)
{
    m_tasks.push_back(std::make_unique<TimerTask>(*this, kind, std::move(callback), intervalMs, repeat));
    TimerTask* task = m_tasks.back().get();
    for (TimerTask* head : m_heads) {
        if (head->Kind() != kind)
            continue;
        TimerTask* tail = head;
        while (tail->Next)
            tail = tail->Next;
        tail->Next = task;
        return task;
    }
    m_heads.push_back(task);
    return task;
}

void TimeMgr::Update(float deltaSeconds)
{
    if (Host())
        Step(Host()->GetRuntime().Frame().time);
}

void TimeMgr::Step(double frameTimeSeconds)
{
    m_currentTime = ToMilliseconds(frameTimeSeconds);
    // A head added by a callback during this step first runs in the next frame.
    const size_t headCount = m_heads.size();
    // Indexing stays valid when a callback registers a new kind and m_heads reallocates.
    for (size_t i = 0; i < headCount; ++i) {
        TimerTask& head = *m_heads[i];
        switch (head.Kind()) {
        case TimerKind::FixedStep: StepFixed(head); break;
        case TimerKind::Interval: StepInterval(head); break;
        case TimerKind::EveryFrame: StepEveryFrame(head); break;
        case TimerKind::Smoothed: StepSmoothed(head); break;
        }
    }
}

void TimeMgr::CallChain(const TimerTask& head, int ms, float value)
{
    // Next is read after the call, so a task that a callback appends to this chain already runs in
    // the same pass.
    for (const TimerTask* task = &head; task; task = task->Next)
        task->Call(ms, value);
}

void TimeMgr::StepFixed(TimerTask& head)
{
    // With Last at 100 and the time at 139, two steps pass 32 ms; Last becomes 132 and the other 7
    // ms count next frame.
    const int ms = WholeSteps(m_currentTime - head.Last) * StepMs;
    head.Last += ms;
    // Also with ms = 0: modules are ticked every frame.
    CallChain(head, ms, 0.0f);
}

void TimeMgr::StepInterval(TimerTask& head)
{
    TimerTask* previous = &head;
    while (TimerTask* task = previous->Next) {
        if (m_currentTime - task->Last >= task->IntervalMs) {
            // Advancing by the interval instead of to the current time keeps the rhythm. After a
            // long stall a task fires once per frame until it has caught up.
            task->Last += task->IntervalMs;
            if (task->HasHandler()) {
                // With Repeat 3 the task is called at Fired 0, 1 and 2, then unlinked at its
                // fourth due time without a call. `previous` stays put, as its Next is already the
                // following task.
                if (task->Repeat != -1 && task->Fired++ >= task->Repeat) {
                    previous->Next = task->Next;
                    task->Next = nullptr;
                    continue;
                }
                task->Call(0, static_cast<float>(m_currentTime));
            }
        }
        previous = task;
    }
}

void TimeMgr::StepEveryFrame(TimerTask& head)
{
    const double elapsed = m_currentTime - head.Last;
    head.Last = m_currentTime;
    CallChain(head, 0, static_cast<float>(elapsed));
}

// Up to 5 steps (under 96 ms) pass whole, and above 300 steps the stall is passed in one go.
// Between them the time is paid out in 80 ms portions: 200 ms passes 80 and leaves 120 for later
// frames.
void TimeMgr::StepSmoothed(TimerTask& head)
{
    const double elapsed = m_currentTime - head.Last;
    const int steps = WholeSteps(elapsed);
    double value = elapsed;
    if (steps > 300) {
        head.Last = m_currentTime;
    } else if (steps > SmoothSteps) {
        value = 80.0;
        head.Last += 80.0;
    } else {
        head.Last = m_currentTime;
    }
    CallChain(head, 0, static_cast<float>(value));
}
