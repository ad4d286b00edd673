/*
 * Packs a score and its second into one integer, the second counted down in the low 32 bits so
 * that an earlier one gives a larger number.
 */
#include "services/redis/RedisKeys.h"

#include <algorithm>

namespace services {

namespace {

constexpr std::int64_t TimeRange = std::int64_t{1} << 32;

} // namespace

std::int64_t RedisKeys::Ordering(std::int64_t score, std::int64_t reachedAt)
{
    return score * TimeRange + (TimeRange - 1 - std::clamp<std::int64_t>(reachedAt, 0, TimeRange - 1));
}

BestScore RedisKeys::FromOrdering(std::int64_t ordering)
{
    return BestScore{true, ordering / TimeRange, TimeRange - 1 - ordering % TimeRange};
}

} // namespace services
