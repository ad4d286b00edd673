#pragma once
// RealTimeRank: the player's live rank on one leaderboard: the all-time page
// centred on the player, against which each live score is compared to tell
// the player which rank was just passed (ShowRankUpTip, at most once every
// 20 s of game clock).
//
//   Begin(id)      forget everything, load the centred page of `id`
//   page arrives   keep it; the entries are its rows but the player's own;
//                  best = max(live score, the player's entry); _TargetIndex =
//                  the last (worst) entry not below the best, or as it was
//                  when every entry is below it
//   UpdateScore(s) the live score; the first entry (best first) below s, at
//                  or above _TargetIndex, has been passed: _TargetIndex = its
//                  index - 1, and a tip with its rank when 20 s have passed
//                  since the last; one rank at most per update
//   Refresh()      once every entry is passed (_TargetIndex -1) and the
//                  player is not first: load the 25 rows above the page
//   Reload()       load the centred page again, keeping what is known until it
//                  arrives (after a report, so the player's own rank is new)
//
// Queries: GetPlayerRank = the player's entry's rank (0 without one);
// GetTargetScore = the score of entry _TargetIndex (0 without one);
// GetProjectedRank = that entry's rank + 1, else the player's rank, else 0.
// A page that does not arrive changes nothing; a page of an earlier Begin
// that arrives late is ignored.

#include "game/social/RankSource.h"
#include "game/platform/UserServiceRecords.h"

#include <optional>
#include <vector>

class RealTimeRank final : public RankSource {
public:
    static constexpr double TipIntervalSeconds = 20.0;
    static constexpr int RowsAbove = 25;

    std::int64_t GetProjectedRank() override;
    std::int64_t GetTargetScore() override;
    std::int64_t GetPlayerRank() override;
    void Refresh() override;
    void UpdateScore(int score) override;
    void Begin(const std::string& leaderboardId) override;
    void Reload();

    int TargetIndex() const { return _TargetIndex; }

private:
    void LoadCentredPage();
    void OnPage(const LeaderboardScorePage* page, int generation);
    bool ValidTarget() const { return _TargetIndex >= 0 && _TargetIndex < static_cast<int>(_Scores.size()); }

    std::vector<LeaderboardScore> _Scores;
    std::optional<LeaderboardScore> _PlayerScore;
    int _TargetIndex = -1;
    int _CurrentScore = 0;
    std::optional<LeaderboardScorePage> _Page;
    std::string _LeaderboardId;
    double _LastTipTime = 0.0;
    int m_generation = 0; // which Begin the pages asked for belong to
};
