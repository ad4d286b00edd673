#pragma once
// UserSDK: the user services as game code sees them: sign-in, achievements,
// score reports and leaderboard pages, and the services' own screens.
// UserSdkMgr makes the one of the run; game code reaches it as
// UserSDK::Current() (null before that module's Init) or through UserSdkMgr.
//
// This base does nothing: every operation answers true (sign-ins, the
// availability test, IsAuthenticated) or none (texts empty, callbacks never
// called). ServicesSDK is the implementation the game runs.
//
// Achievement progress is a percent; steps add to an incremental achievement.
// The results of achievement and score reports are not told to the caller.

#include "engine/core/ScopedCurrent.h"
#include "game/core/Messages.h"
#include "game/platform/UserServiceRecords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class UserSDK : public engine::ScopedCurrent<UserSDK> {
public:
    // The page that was loaded, or null when none could be.
    using PageCallback = std::function<void(const LeaderboardScorePage* page)>;
    using ProfilesCallback = std::function<void(const std::vector<UserProfile>& profiles)>;

    virtual ~UserSDK() = default;

    // Active sign-in (may ask the player); the callback tells the outcome.
    virtual bool Login_Zhudong(BoolCallback callback) { return true; }
    // Silent sign-in; the callback may be empty.
    virtual bool Login_JinMo(BoolCallback callback = nullptr) { return true; }
    virtual bool Logout() { return true; }
    // The per-frame step.
    virtual void Update(float deltaSeconds) {}
    virtual bool IsAuthenticated() { return true; }
    // Whether the services can be reached at all in this build.
    virtual bool IsAvailable() { return true; }
    virtual void SetAchievement(const std::string& achievementId, float percent) {}
    virtual void SetAchievementStep(const std::string& achievementId, int steps) {}
    // A spare hook: nothing calls it.
    virtual void Spare() {}
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId) {}
    // 30 rows of the public leaderboard from `start`, in `timeSpan`.
    virtual void LoadScores(const std::string& leaderboardId, LeaderboardStart start, LeaderboardTimeSpan timeSpan,
                            PageCallback callback) {}
    virtual void LoadUsers(const std::vector<std::string>& userIds, ProfilesCallback callback) {}
    // The page a token of an earlier page names, `rowCount` rows.
    virtual void LoadMoreScores(const ScorePageToken& token, int rowCount, PageCallback callback) {}
    virtual void ShowAchievementsUI() {}
    virtual void ShowLeaderboardUI() {}
    virtual std::string GetUserName() { return {}; }
    virtual std::string GetUserId() { return {}; }
};
