#pragma once
// IdentityCache: who a token belongs to, remembered after the first look-up
// so most requests reach the storage once, not twice. A token never changes
// hands, so what is remembered stays true; only tokens that were found are
// kept. Bounded: when full it starts over. Safe from many threads.

#include "services/core/StorageRecords.h"

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace services {

class IdentityCache {
public:
    explicit IdentityCache(std::size_t capacity = 200000) : m_capacity(capacity) {}

    std::optional<PlayerIdentity> Find(const std::string& tokenHash);
    void Remember(const std::string& tokenHash, const PlayerIdentity& identity);

private:
    std::size_t m_capacity;
    std::mutex m_mutex;
    std::unordered_map<std::string, PlayerIdentity> m_identities;
};

} // namespace services
