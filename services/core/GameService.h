#pragma once
// GameService: the game services in one entry point. A request (method,
// target, token, body) goes in, a response (status, JSON body) comes out; the
// HTTP front-end calls it for every request, and the game calls it directly
// when it runs the services in-process on a SQLite file. Safe to call from
// many threads at once.
//
//   GET  /v1/health                          {"status": "ok", "storage": "sqlite"}
//   POST /v1/players      {"name"?}          new player: {"userId", "name", "token"} (201)
//   GET  /v1/me                              the token's player: {"userId", "name"}
//   PUT  /v1/me           {"name"}           rename: {"userId", "name"}
//   GET  /v1/profiles?ids=ID,ID              {"profiles": [{"userId", "name"}]}
//   GET  /v1/achievements                    {"achievements": [{"id", "percent", "steps"}]}
//   POST /v1/achievements/ID/progress {"percent"}   raise the percent (never lowers it)
//   POST /v1/achievements/ID/steps    {"steps"}     add steps
//   POST /v1/leaderboards/ID/scores   {"score"}     {"accepted": true, "best"}
//   GET  /v1/leaderboards/ID/scores?start=top|player&span=daily|weekly|all&rows=30
//   GET  /v1/leaderboards/ID/scores?page=TOKEN&rows=25     the next or previous page
//   GET  /v1/leaderboards/ID/me?span=all                    {"entry": row or null}
//
// Every call but health and sign-up carries the player's token. Errors answer
// {"error": text}: 400 bad field or body, 401 no or wrong token, 404 unknown
// route or leaderboard, 405 wrong method, 409 too many achievements, 413 body
// over 64 KB, 422 implausible score, 429 too many requests, 503 storage failed.

#include "services/core/IdentityCache.h"
#include "services/core/RateLimiter.h"
#include "services/core/ServiceClock.h"
#include "services/core/ServiceConfig.h"
#include "services/core/ServiceRequest.h"
#include "services/core/ServiceResponse.h"
#include "services/core/Storage.h"

#include <memory>

namespace services {

class GameService {
public:
    // Borrows the clock, which must outlive the service.
    GameService(std::unique_ptr<Storage> storage, const ServiceClock& clock, ServiceConfig config = {});

    ServiceResponse Handle(const ServiceRequest& request);

    Storage& GetStorage() { return *m_storage; }

private:
    struct Call;
    using Handler = ServiceResponse (GameService::*)(const Call&);
    struct Route;

    ServiceResponse Dispatch(const ServiceRequest& request, const Route& route, Call& call);
    ServiceResponse Health(const Call& call);
    ServiceResponse SignUp(const Call& call);
    ServiceResponse Me(const Call& call);
    ServiceResponse Rename(const Call& call);
    ServiceResponse Profiles(const Call& call);
    ServiceResponse Achievements(const Call& call);
    ServiceResponse AchievementProgress(const Call& call);
    ServiceResponse AchievementSteps(const Call& call);
    ServiceResponse ReportScore(const Call& call);
    ServiceResponse LoadScores(const Call& call);
    ServiceResponse LoadOwnEntry(const Call& call);
    // 409 when the player would hold more achievements than allowed; nullopt when fine.
    std::optional<ServiceResponse> RefuseNewAchievement(const Call& call, const std::string& id);
    bool IsKnownLeaderboard(const std::string& id) const;
    // The token's player (found or not); nullopt when the storage failed.
    std::optional<PlayerIdentity> Identify(const std::string& tokenHash);

    std::unique_ptr<Storage> m_storage;
    const ServiceClock& m_clock;
    ServiceConfig m_config;
    RateLimiter m_requestLimit;
    RateLimiter m_signUpLimit;
    IdentityCache m_identities;
};

} // namespace services
