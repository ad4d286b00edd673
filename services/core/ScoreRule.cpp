/*
 * Adds the allowance for elapsed time to the player's best.
 */
#include "services/core/ScoreRule.h"

#include <algorithm>

namespace services {

std::int64_t ScoreRule::HighestAllowed(const BestScore& best, std::int64_t createdAt, std::int64_t now) const
{
    const std::int64_t base = best.found ? best.score : 0;
    const std::int64_t since = best.found ? best.reachedAt : createdAt;
    // At 20 seconds a level, 59 seconds give 2 levels; with 0 seconds a level only HighestScore
    // limits the result.
    const std::int64_t played = secondsPerLevel > 0 ? std::max<std::int64_t>(0, now - since) / secondsPerLevel : HighestScore;
    return std::min(HighestScore, base + burstLevels + played);
}

} // namespace services
