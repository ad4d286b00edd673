#pragma once
// What the game reads out of the services' answers: plain records, no JSON.

#include "services/core/StorageRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace services {

// As the game numbers them: 1 top scores, 2 player-centred.
enum class LeaderboardStart { Top = 1, PlayerCentred = 2 };

struct SignInAnswer {
    std::string userId;
    std::string name;
    std::string token; // only a new player's answer carries one; keep it secret
};

// The service's own records, as the answers carry them.
using PlayerProfile = Profile;
using ScoreRow = RankedRow;
using Achievement = AchievementState;

struct ScorePage {
    std::string leaderboard;
    std::string span; // "daily", "weekly", "all"
    std::int64_t total = 0;
    std::vector<ScoreRow> rows;
    std::optional<ScoreRow> player; // the player's own row, when the player is on this board
    std::string nextToken;          // empty: no rows below
    std::string previousToken;      // empty: no rows above
};

// The player's own row on one board: none when the player has no score there.
struct EntryAnswer {
    std::optional<ScoreRow> entry;
};

struct ReportAnswer {
    bool accepted = false;
    std::int64_t best = 0;           // when accepted: the player's best on the board
    std::int64_t highestAllowed = 0; // when refused as implausible (status 422)
};

} // namespace services
