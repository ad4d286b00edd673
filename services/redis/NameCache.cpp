/*
 * Keeps names with the time they were stored, under one mutex for both methods.
 */
#include "services/redis/NameCache.h"

namespace services {

std::optional<std::string> NameCache::Find(const std::string& userId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_names.find(userId);
    // A stale entry stays in the map until Remember overwrites it or clears everything.
    if (found == m_names.end() || std::chrono::steady_clock::now() - found->second.readAt > m_fresh)
        return std::nullopt;
    return found->second.name;
}

void NameCache::Remember(const std::string& userId, const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_names.size() >= m_capacity)
        m_names.clear();
    m_names[userId] = Entry{name, std::chrono::steady_clock::now()};
}

} // namespace services
