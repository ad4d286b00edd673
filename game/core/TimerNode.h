#pragma once
// TimerNode: one link of a TimeMgr chain. Its kind and handler are fixed when
// it is made; `Next` is the following task of the same chain (borrowed: the
// TimeMgr owns every task).

#include "game/core/TimerKind.h"

#include <functional>
#include <utility>

class TimerTask;

// Arguments depend on the kind: (ms, 0) for FixedStep, (0, now ms) for
// Interval, (0, elapsed ms) for EveryFrame and Smoothed.
using TimerCallback = std::function<void(int, float)>;

class TimerNode {
public:
    TimerNode(TimerKind kind, TimerCallback handler) : m_kind(kind), m_handler(std::move(handler)) {}
    virtual ~TimerNode() = default;
    TimerNode(const TimerNode&) = delete;
    TimerNode& operator=(const TimerNode&) = delete;

    TimerKind Kind() const { return m_kind; }
    bool HasHandler() const { return static_cast<bool>(m_handler); }
    void Call(int ms, float value) const
    {
        if (m_handler)
            m_handler(ms, value);
    }

    TimerTask* Next = nullptr;

private:
    const TimerKind m_kind;
    const TimerCallback m_handler;
};
