#pragma once
// NameCache: display names this process read from Redis in the last seconds,
// so a page of 30 rows does not look up 30 names each time. A rename through
// this process is seen at once; one through another process within
// `freshSeconds`. Bounded: when full it starts over. Safe from many threads.

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace services {

class NameCache {
public:
    explicit NameCache(double freshSeconds = 30.0, std::size_t capacity = 500000)
        : m_fresh(std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(freshSeconds))),
          m_capacity(capacity) {}

    std::optional<std::string> Find(const std::string& userId);
    void Remember(const std::string& userId, const std::string& name);

private:
    struct Entry {
        std::string name;
        std::chrono::steady_clock::time_point readAt;
    };

    std::chrono::steady_clock::duration m_fresh;
    std::size_t m_capacity;
    std::mutex m_mutex;
    std::unordered_map<std::string, Entry> m_names;
};

} // namespace services
