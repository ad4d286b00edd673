#pragma once
// The records the services keep, as both storage backends read and write them.

#include "services/core/TimeSpan.h"

#include <cstdint>
#include <string>

namespace services {

struct PlayerRecord {
    std::string userId;
    std::string tokenHash;  // SHA-256 of the secret token, hex; the token itself is never stored
    std::string name;
    std::int64_t createdAt = 0;
};

// Who a token belongs to; `found` false when no player has it.
struct PlayerIdentity {
    bool found = false;
    std::string userId;
    std::int64_t createdAt = 0;
};

struct Profile {
    std::string userId;
    std::string name;
};

struct AchievementState {
    std::string id;
    double percent = 0.0;
    std::int64_t steps = 0;
};

// One collection of one leaderboard: "main", daily, day 20454.
struct BoardPeriod {
    std::string board;
    TimeSpan span = TimeSpan::AllTime;
    std::int64_t period = 0;
};

// A player's best in a collection and when it was first reached.
struct BestScore {
    bool found = false;
    std::int64_t score = 0;
    std::int64_t reachedAt = 0;
};

// A report that passed the checks: each of the player's three collections
// keeps the higher score (an equal one keeps the earlier time).
struct ScoreRecord {
    std::string board;
    std::string userId;
    std::int64_t score = 0;
    std::int64_t reportedAt = 0;
};

struct RankedRow {
    std::int64_t rank = 0;
    std::string userId;
    std::string name;
    std::int64_t score = 0;
};

// The player's own row in a collection (`found` false when the player has
// reported nothing in it), and how many players the collection holds.
struct OwnEntry {
    bool found = false;
    RankedRow row;
    std::int64_t reachedAt = 0; // when the row's score was first reached: where the row sits among equal scores
    std::int64_t total = 0;
};

} // namespace services
