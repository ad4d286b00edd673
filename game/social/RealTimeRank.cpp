/*
 * Compares the player's live score with a page of leaderboard entries, held best first. Begin
 * clears the state and asks for a page, OnPage picks the entry to pass next, UpdateScore moves
 * that target towards index 0, and Refresh asks for higher rows when none is left. Pages arrive
 * through callbacks, and m_generation ties each to the Begin it was asked under.
 */
#include "game/social/RealTimeRank.h"

#include "engine/core/Runtime.h"
#include "game/core/MessageSender.h"
#include "game/platform/UserSDK.h"

#include <algorithm>

namespace {

double GameSeconds()
{
    const engine::Runtime* run = engine::Runtime::Current();
    return run ? run->Frame().time : 0.0;
}

} // namespace

void RealTimeRank::Begin(const std::string& leaderboardId)
{
    // Raised before anything is loaded, so pages still on their way fail the check in OnPage.
    ++m_generation;
    _Page.reset();
    _Scores.clear();
    _PlayerScore.reset();
    _TargetIndex = -1;
    _CurrentScore = 0;
    _LeaderboardId = leaderboardId;
    LoadCentredPage();
}

void RealTimeRank::Reload()
{
    if (!_LeaderboardId.empty())
        LoadCentredPage();
}

void RealTimeRank::LoadCentredPage()
{
    if (UserSDK* sdk = UserSDK::Current())
        sdk->LoadScores(_LeaderboardId, LeaderboardStart::PlayerCentered, LeaderboardTimeSpan::AllTime,
                        [this, generation = m_generation](const LeaderboardScorePage* page) { OnPage(page, generation); });
}

void RealTimeRank::OnPage(const LeaderboardScorePage* page, int generation)
{
    if (!page || generation != m_generation)
        return;
    _Page = *page;
    _PlayerScore = page->playerScore;
    _Scores.clear();
    for (const LeaderboardScore& score : page->scores) {
        // The player is never an entry to pass.
        if (!_PlayerScore || score.userId != _PlayerScore->userId)
            _Scores.push_back(score);
    }
    const std::int64_t best = std::max<std::int64_t>(_CurrentScore, _PlayerScore ? _PlayerScore->value : 0);
    // Searches from the worst entry up. With values 90, 70, 50 and a best of 60, 50 fails and 70
    // fits, so the target is index 1; an equal score still counts as not passed.
    for (int i = static_cast<int>(_Scores.size()) - 1; i >= 0; --i) {
        if (_Scores[i].value >= best) {
            _TargetIndex = i;
            return;
        }
    }
}

void RealTimeRank::UpdateScore(int score)
{
    _CurrentScore = score;
    if (_TargetIndex < 0)
        return;
    // Starting at the best entry makes a jump count once, for the highest rank passed: with values
    // 90, 70 and target 1, a score of 95 stops at 90, and the target becomes -1.
    for (int i = 0; i <= _TargetIndex; ++i) {
        if (i >= static_cast<int>(_Scores.size()))
            continue;
        const LeaderboardScore& entry = _Scores[i];
        if (entry.value >= score)
            continue;
        _TargetIndex = i - 1;
        const double now = GameSeconds();
        // The target has already moved, so a tip held back by the interval is not shown later.
        // _LastTipTime starts at 0, so no tip comes in the first 20 seconds of game clock.
        if (now - _LastTipTime > TipIntervalSeconds) {
            _LastTipTime = now;
            MessageSender::Send<MessageId::ShowRankUpTip>(static_cast<int>(entry.rank));
        }
        return;
    }
}

void RealTimeRank::Refresh()
{
    if (_TargetIndex != -1 || !_PlayerScore || _PlayerScore->rank == 1 || !_Page)
        return;
    if (UserSDK* sdk = UserSDK::Current())
        sdk->LoadMoreScores(_Page->previous, RowsAbove,
                            [this, generation = m_generation](const LeaderboardScorePage* page) { OnPage(page, generation); });
}

std::int64_t RealTimeRank::GetPlayerRank() { return _PlayerScore ? _PlayerScore->rank : 0; }

std::int64_t RealTimeRank::GetTargetScore() { return ValidTarget() ? _Scores[_TargetIndex].value : 0; }

std::int64_t RealTimeRank::GetProjectedRank()
{
    if (ValidTarget())
        return _Scores[_TargetIndex].rank + 1;
    return GetPlayerRank();
}
