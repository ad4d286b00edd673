#pragma once
// WorkerGate: keeps a one-thread pool's worker busy until opened, so a test can
// hold work "in flight" for as long as it needs.

#include "engine/core/TaskPool.h"

#include <future>

class WorkerGate {
public:
    explicit WorkerGate(engine::TaskPool& pool) : m_pool(pool) {}
    // Never leaves the worker blocked, so the pool can join.
    ~WorkerGate() { Open(); }
    WorkerGate(const WorkerGate&) = delete;
    WorkerGate& operator=(const WorkerGate&) = delete;

    // Until Open(), nothing queued after this runs. Once per gate.
    void Hold() { m_pool.Submit([gate = m_gate.get_future().share()] { gate.wait(); }); }
    void Open()
    {
        if (m_open)
            return;
        m_open = true;
        m_gate.set_value();
    }
    // Returns once everything submitted so far has run: the last task is the
    // worker's to run (waiting on its handle would run it here, out of turn).
    void Drain()
    {
        std::promise<void> ran;
        m_pool.Submit([&ran] { ran.set_value(); });
        ran.get_future().wait();
    }

private:
    engine::TaskPool& m_pool;
    std::promise<void> m_gate;
    bool m_open = false;
};
