#pragma once
// RateLimiter: a token bucket per key (a player's token, or a sender for
// sign-ups): `burst` requests at once, refilled at `perSecond`. Safe to call
// from many threads. The buckets live in this process: behind several server
// processes each one counts its own share.

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace services {

class RateLimiter {
public:
    // perSecond 0 turns the limit off.
    RateLimiter(double perSecond, double burst) : m_perSecond(perSecond), m_burst(burst) {}

    // Takes one request from the key's bucket; false when the bucket is empty.
    bool Allow(const std::string& key, double now);

private:
    struct Bucket {
        double tokens = 0.0;
        double at = 0.0;
    };
    // Forgets buckets that have filled up again, so the map stays small.
    void DropFullBuckets(double now);

    double m_perSecond;
    double m_burst;
    std::mutex m_mutex;
    std::unordered_map<std::string, Bucket> m_buckets;
};

} // namespace services
