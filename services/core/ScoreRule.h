#pragma once
// ScoreRule: how fast the furthest level can plausibly grow. A report may be
// at most `burstLevels` above the player's best so far, plus one level per
// `secondsPerLevel` since that best was first reached (for a player with no
// score yet: since sign-up, from 0). A refused report can be sent again later:
// the allowance only grows while the player plays.

#include "services/core/StorageRecords.h"

#include <cstdint>

namespace services {

struct ScoreRule {
    // Scores fit 21 bits, so the Redis backend can hold score and time in one double.
    static constexpr std::int64_t HighestScore = 1'000'000;

    std::int64_t burstLevels = 3;
    std::int64_t secondsPerLevel = 20;

    // The highest score a report may carry at `now`.
    std::int64_t HighestAllowed(const BestScore& best, std::int64_t createdAt, std::int64_t now) const;
};

} // namespace services
