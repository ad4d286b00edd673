#pragma once
// RankSource: where the player's live rank comes from. This base knows no
// leaderboard: every query answers 0 and the rest does nothing. RealTimeRank
// is the one the rank module uses.

#include <cstdint>
#include <string>

class RankSource {
public:
    virtual ~RankSource() = default;

    // The rank the player would hold after passing the next entry.
    virtual std::int64_t GetProjectedRank() { return 0; }
    // The score of the next entry to pass.
    virtual std::int64_t GetTargetScore() { return 0; }
    // The player's rank on the board.
    virtual std::int64_t GetPlayerRank() { return 0; }
    // Loads the page above once everyone on this one has been passed.
    virtual void Refresh() {}
    // A live score of the player.
    virtual void UpdateScore(int score) {}
    // Starts over on `leaderboardId`.
    virtual void Begin(const std::string& leaderboardId) {}
};
