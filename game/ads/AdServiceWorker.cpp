/*
 * Runs timed events from a heap, one at a time, on a thread of its own. Post adds events and
 * AdvanceTo moves the time that makes them due. Both the worker and a waiting AdvanceTo run events
 * through RunNextLocked, and m_running keeps the two from overlapping.
 */
#include "game/ads/AdServiceWorker.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace {

// An event posted with no delay still waits for the next frame's time.
constexpr double kLeastDelay = 1e-6;

thread_local double t_raisedAt = -std::numeric_limits<double>::infinity();

// Standard heaps put the largest element first, so "later" as the ordering brings the soonest to
// the front. With equal due times, order 3 runs before order 4.
bool Later(const auto& a, const auto& b) { return a.due != b.due ? a.due > b.due : a.order > b.order; }

} // namespace

AdServiceWorker::AdServiceWorker() : m_thread([this] { Run(); }) {}

AdServiceWorker::~AdServiceWorker()
{
    {
        std::lock_guard lock(m_lock);
        m_stop = true;
    }
    // The join waits for an event already running to finish.
    m_wake.notify_all();
    m_thread.join();
}

double AdServiceWorker::RaisedAt() { return t_raisedAt; }

void AdServiceWorker::Post(double due, std::function<void()> event)
{
    {
        std::lock_guard lock(m_lock);
        m_pending.push_back({ std::max(due, m_now + kLeastDelay), m_posted++, std::move(event) });
        std::push_heap(m_pending.begin(), m_pending.end(), [](const Pending& a, const Pending& b) { return Later(a, b); });
    }
    m_wake.notify_all();
}

void AdServiceWorker::AdvanceTo(double now, bool wait)
{
    std::unique_lock lock(m_lock);
    // Time never goes back: after 5.0, a call with 4.0 leaves it at 5.0.
    m_now = std::max(m_now, now);
    m_wake.notify_all();
    if (!wait)
        return;
    const auto handOff = std::chrono::steady_clock::now() + std::chrono::microseconds(HandOffMicros);
    while (!m_stop && (m_running || HasDueLocked())) {
        if (m_running || std::chrono::steady_clock::now() < handOff)
            m_idle.wait_until(lock, handOff);
        else
            RunNextLocked(lock);
    }
}

double AdServiceWorker::Now() const
{
    std::lock_guard lock(m_lock);
    return m_now;
}

bool AdServiceWorker::HasDueLocked() const { return !m_pending.empty() && m_pending.front().due <= m_now; }

void AdServiceWorker::RunNextLocked(std::unique_lock<std::mutex>& lock)
{
    std::pop_heap(m_pending.begin(), m_pending.end(), [](const Pending& a, const Pending& b) { return Later(a, b); });
    Pending next = std::move(m_pending.back());
    m_pending.pop_back();
    m_running = true;
    // Released so the event can call Post, which takes the same lock; m_running holds the other
    // thread off meanwhile.
    lock.unlock();
    t_raisedAt = next.due;
    next.event();
    t_raisedAt = -std::numeric_limits<double>::infinity();
    lock.lock();
    m_running = false;
    m_idle.notify_all();
    m_wake.notify_all();
}

void AdServiceWorker::Run()
{
    std::unique_lock lock(m_lock);
    while (true) {
        m_wake.wait(lock, [this] { return m_stop || (!m_running && HasDueLocked()); });
        if (m_stop)
            break;
        RunNextLocked(lock);
    }
}
