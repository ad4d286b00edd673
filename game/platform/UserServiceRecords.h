#pragma once
// What the user services hand to game code: the leaderboard query
// enumerations (the game's own, numbered as the services number theirs), the
// rows and pages of a leaderboard, and players' profiles.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class LeaderboardStart { TopScores = 1, PlayerCentered = 2 };
enum class LeaderboardTimeSpan { Daily = 1, Weekly = 2, AllTime = 3 };

struct LeaderboardScore {
    std::int64_t rank = 0; // from 1; no two players share one
    std::int64_t value = 0;
    std::string userId;
    std::string userName;
};

// Where the page next to a loaded one starts; empty when there is none.
struct ScorePageToken {
    std::string leaderboardId;
    std::string token;

    bool IsEmpty() const { return token.empty(); }
};

// One page of a leaderboard, best first, with the player's own entry.
struct LeaderboardScorePage {
    std::string leaderboardId;
    LeaderboardTimeSpan timeSpan = LeaderboardTimeSpan::AllTime;
    std::int64_t total = 0; // players on the board
    std::vector<LeaderboardScore> scores;
    std::optional<LeaderboardScore> playerScore; // none while the player has no score on the board
    ScorePageToken next;     // the rows below
    ScorePageToken previous; // the rows above
};

struct UserProfile {
    std::string userId;
    std::string userName;
};
