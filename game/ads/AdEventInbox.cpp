/*
 * Passes callbacks between threads through a locked list that the main thread swaps out whole.
 */
#include "game/ads/AdEventInbox.h"

#include <utility>

void AdEventInbox::Post(std::function<void()> apply)
{
    std::lock_guard lock(m_lock);
    m_arrived.push_back(std::move(apply));
}

void AdEventInbox::RunArrived()
{
    std::vector<std::function<void()>> arrived;
    {
        std::lock_guard lock(m_lock);
        if (m_arrived.empty())
            return;
        arrived.swap(m_arrived);
    }
    // Run with the lock released, so a callback may Post without deadlocking.
    for (auto& apply : arrived)
        apply();
}

std::function<void()> AdEventInbox::Handler(const std::shared_ptr<AdEventInbox>& inbox, std::function<void()> apply)
{
    return [inbox, apply = std::move(apply)] { inbox->Post(apply); };
}
