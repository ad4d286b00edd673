/*
 * Passes finished fetches between threads under one mutex, in push order; TakeAll() swaps the
 * whole list out, so the lock is held only briefly.
 */
#include "engine/net/FetchQueue.h"

namespace engine {

void FetchQueue::Push(FinishedFetch fetch)
{
    std::lock_guard lock(m_mutex);
    m_finished.push_back(std::move(fetch));
}

std::vector<FinishedFetch> FetchQueue::TakeAll()
{
    std::lock_guard lock(m_mutex);
    std::vector<FinishedFetch> taken;
    taken.swap(m_finished);
    return taken;
}

std::size_t FetchQueue::Size() const
{
    std::lock_guard lock(m_mutex);
    return m_finished.size();
}

} // namespace engine
