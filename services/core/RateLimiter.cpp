/*
 * Refills a key's bucket for the time since its last call, then takes one token if a whole one is
 * there.
 */
#include "services/core/RateLimiter.h"

#include <algorithm>

namespace services {

namespace {

constexpr std::size_t BucketsBeforeCleanUp = 100000;

} // namespace

bool RateLimiter::Allow(const std::string& key, double now)
{
    if (m_perSecond <= 0.0)
        return true;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_buckets.size() >= BucketsBeforeCleanUp)
        DropFullBuckets(now);
    // A new key starts with a full bucket, which is why dropping full ones loses nothing.
    auto [found, added] = m_buckets.try_emplace(key, Bucket{m_burst, now});
    Bucket& bucket = found->second;
    // At 20 per second, 0.05 seconds give one token; a clock that steps back gives none.
    bucket.tokens = std::min(m_burst, bucket.tokens + std::max(0.0, now - bucket.at) * m_perSecond);
    bucket.at = now;
    if (bucket.tokens < 1.0)
        return false;
    bucket.tokens -= 1.0;
    return true;
}

void RateLimiter::DropFullBuckets(double now)
{
    for (auto it = m_buckets.begin(); it != m_buckets.end();) {
        const double refilled = it->second.tokens + (now - it->second.at) * m_perSecond;
        it = refilled >= m_burst ? m_buckets.erase(it) : std::next(it);
    }
}

} // namespace services
