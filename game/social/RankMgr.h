#pragma once
// RankMgr: the game's leaderboard, through the user services (UserSdkMgr).
//
//   RankNoop               -> 1
//   OpenLeaderboardUI      active sign-in; signed in: the leaderboard window -> 1
//   ReportScore (id, s)    reports s to a configured leaderboard (others are ignored) -> 1
//   BeginRealTimeRank (id) makes the real-time rank once; silent sign-in;
//                          signed in: Begin(id) -> 1
//   UpdateRealTimeScore(s) the live score, when the real-time rank exists -> 1
//   QueryRank1 / 2 / 3     projected rank / player's rank / target score, 0
//                          without a real-time rank -> LongResult
//   RankRefresh            Refresh, when the real-time rank exists -> none
//
// Beyond those: after every completed level (LevelCompleted, once the
// level-complete window has recorded it) the furthest level is reported to
// the level leaderboard (ReportScore) and fed to the live rank
// (UpdateRealTimeScore), and the real-time rank reloads its page, so the
// rank shown at home is the new one. And its first tick begins the
// real-time rank of the level leaderboard when nothing did (a first login
// does, through the entry module): every launch has a live rank.
//
// The leaderboards are the values under "/services/leaderboards" in
// settings.json. Releasing the module is not supported.

#include "game/core/IModule.h"
#include "game/core/ITickable.h"
#include "game/core/MessageModule.h"
#include "game/social/RealTimeRank.h"

#include <memory>
#include <set>
#include <string>

class RankMgr final : public MessageModule, public IModule, public ITickable {
public:
    RankMgr();
    ~RankMgr() override;

    void Init() override;
    void Release() override;
    bool Tick(int ms) override;

    // Null before the first BeginRealTimeRank.
    RealTimeRank* RealTime() const { return m_realTime.get(); }

private:
    void OpenLeaderboard();
    void BeginRealTime(const std::string& leaderboardId);
    void ReportLevel();
    std::int64_t Query(std::int64_t (RankSource::*query)());

    std::set<std::string> m_leaderboards;
    std::unique_ptr<RealTimeRank> m_realTime;
    bool m_ticked = false;
};
