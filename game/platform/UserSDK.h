#pragma once
// UserSDK: the user services of the platform (sign-in, achievements, score
// reports and pages, the service's own screens). This base class is the
// services' absence: every operation does nothing and answers true, or
// nothing; a build with a real service derives from it and overrides what
// that service does. UserSdkMgr makes the one of the run; game code reaches
// it as UserSDK::Current() (null before that module's Init).
//
// Operations in slot order (the ones a real service does, beside them):
//   Login_Zhudong(cb)        active sign-in                 -> true
//   Login_JinMo(cb)          silent sign-in (cb may be empty) -> true
//   Logout()                 sign out                       -> true
//   Update(dt)               the per-frame step
//   IsAuthenticated()        the player is signed in        -> true
//   IsAvailable()            the service can be used        -> true
//   SetAchievement(id, %)    progress of an achievement
//   SetAchievementStep(id, n) steps of an incremental achievement
//   Spare()                  no caller
//   ReportScore(score, board)
//   LoadScores(board, start, span, cb)   30 rows of the public scores
//   LoadUsers(ids, cb)       the players' profiles
//   LoadMoreScores(token, rows, cb)      the next or previous page
//   ShowAchievementsUI(), ShowLeaderboardUI()
//   GetUserName(), GetUserId()           -> "" (nothing)

#include "engine/core/ScopedCurrent.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Where a page of scores starts, and the time a leaderboard covers.
enum class LeaderboardStart { TopScores = 1, PlayerCentered = 2 };
enum class LeaderboardTimeSpan { Daily = 1, Weekly = 2, AllTime = 3 };

struct LeaderboardScore {
    std::string userId;
    std::string userName;
    std::int64_t rank = 0;
    std::int64_t score = 0;
};

struct LeaderboardScorePage {
    std::vector<LeaderboardScore> scores;
    LeaderboardScore player;          // the player's own entry (rank 0: none)
    std::string previousPageToken;
    std::string nextPageToken;
};

struct UserProfile {
    std::string id;
    std::string name;
};

class UserSDK : public engine::ScopedCurrent<UserSDK> {
public:
    using SignInCallback = std::function<void(bool)>;
    using ScoresCallback = std::function<void(const LeaderboardScorePage&)>;
    using UsersCallback = std::function<void(const std::vector<UserProfile>&)>;

    virtual ~UserSDK() = default;

    virtual bool Login_Zhudong(SignInCallback callback) { return true; }
    virtual bool Login_JinMo(SignInCallback callback) { return true; }
    virtual bool Logout() { return true; }
    virtual void Update(float deltaSeconds) {}
    virtual bool IsAuthenticated() { return true; }
    virtual bool IsAvailable() { return true; }
    virtual void SetAchievement(std::string_view achievementId, float percent) {}
    virtual void SetAchievementStep(std::string_view achievementId, int steps) {}
    virtual void Spare() {}
    virtual void ReportScore(std::int64_t score, std::string_view leaderboardId) {}
    virtual void LoadScores(std::string_view leaderboardId, LeaderboardStart start, LeaderboardTimeSpan span,
                            ScoresCallback callback) {}
    virtual void LoadUsers(const std::vector<std::string>& userIds, UsersCallback callback) {}
    virtual void LoadMoreScores(std::string_view pageToken, int rows, ScoresCallback callback) {}
    virtual void ShowAchievementsUI() {}
    virtual void ShowLeaderboardUI() {}
    virtual std::string GetUserName() { return {}; }
    virtual std::string GetUserId() { return {}; }
};
