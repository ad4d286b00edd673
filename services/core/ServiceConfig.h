#pragma once
// ServiceConfig: the limits the services keep; the server's command line sets them.

#include "services/core/ScoreRule.h"

#include <cstddef>
#include <set>
#include <string>

namespace services {

struct ServiceConfig {
    ScoreRule scoreRule;
    // Requests of one token (or, without one, one sender); 0 turns the limit off.
    double requestsPerSecond = 20.0;
    double requestBurst = 40.0;
    // New players from one sender.
    double signUpsPerSecond = 0.2;
    double signUpBurst = 10.0;
    // Leaderboards that take reports; empty: any valid id.
    std::set<std::string> leaderboards;
    std::size_t maxAchievementsPerPlayer = 200;
};

constexpr std::size_t MaxBodyBytes = 64 * 1024;
constexpr int MaxPageRows = 30;
constexpr std::size_t MaxProfilesPerRequest = 50;
constexpr std::int64_t MaxStepsPerCall = 1'000'000;
// A steps report's number stays exact in a JSON number of any reader.
constexpr std::int64_t MaxReportNumber = (std::int64_t{1} << 53) - 1;

} // namespace services
