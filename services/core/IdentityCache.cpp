/*
 * Keeps a mutex-guarded map from a token's hash to its player, copying identities in and out so
 * that no caller holds a reference that another thread's Remember could clear.
 */
#include "services/core/IdentityCache.h"

namespace services {

std::optional<PlayerIdentity> IdentityCache::Find(const std::string& tokenHash)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_identities.find(tokenHash);
    if (found == m_identities.end())
        return std::nullopt;
    return found->second;
}

void IdentityCache::Remember(const std::string& tokenHash, const PlayerIdentity& identity)
{
    if (!identity.found)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_identities.size() >= m_capacity)
        m_identities.clear();
    m_identities[tokenHash] = identity;
}

} // namespace services
