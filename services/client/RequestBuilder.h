#pragma once
// RequestBuilder: the requests the game sends to the services, built from
// plain values; the same request goes over HTTP or to an in-process
// GameService. Ids are escaped into the target; bodies are JSON.

#include "services/client/ClientRecords.h"
#include "services/core/ServiceRequest.h"
#include "services/core/TimeSpan.h"

#include <string>
#include <vector>

namespace services {

class RequestBuilder {
public:
    // The player's token; empty before the first sign-in.
    explicit RequestBuilder(std::string token = "") : m_token(std::move(token)) {}
    void SetToken(std::string token) { m_token = std::move(token); }
    bool HasToken() const { return !m_token.empty(); }

    // Active sign-in of a player with no token yet (an empty name: the service picks one).
    ServiceRequest SignUp(const std::string& name = "") const;
    // Silent sign-in: who the token belongs to.
    ServiceRequest Me() const;
    ServiceRequest Rename(const std::string& name) const;
    ServiceRequest Profiles(const std::vector<std::string>& userIds) const;
    ServiceRequest Achievements() const;
    ServiceRequest SetAchievementPercent(const std::string& id, double percent) const;
    // `report` above 0 numbers it, so that sending it again counts it once.
    ServiceRequest IncrementAchievement(const std::string& id, std::int64_t steps, std::int64_t report = 0) const;
    ServiceRequest ReportScore(const std::string& leaderboard, std::int64_t score) const;
    ServiceRequest LoadScores(const std::string& leaderboard, LeaderboardStart start, TimeSpan span, int rows = 30) const;
    // The next or previous page: a token of an earlier ScorePage.
    ServiceRequest LoadMoreScores(const std::string& leaderboard, const std::string& pageToken, int rows) const;
    ServiceRequest OwnEntry(const std::string& leaderboard, TimeSpan span) const;

private:
    ServiceRequest Make(const char* method, std::string target, std::string body = "") const;

    std::string m_token;
};

} // namespace services
