#include "game/ads/AdEventInbox.h"

#include <utility>

void AdEventInbox::Post(std::function<void()> apply)
{
    std::lock_guard lock(m_lock);
    m_arrived.push_back(std::move(apply));
}

void AdEventInbox::RunArrived()
{
    {
        std::lock_guard lock(m_lock);
        m_running.swap(m_arrived);
    }
    // What these post runs at the next call.
    for (auto& apply : m_running)
        apply();
    m_running.clear();
}

std::function<void()> AdEventInbox::Handler(const std::shared_ptr<AdEventInbox>& inbox, std::function<void()> apply)
{
    return [inbox, apply = std::move(apply)] { inbox->Post(apply); };
}
