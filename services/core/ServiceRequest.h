#pragma once
// ServiceRequest: one call to the game services, as the HTTP front-end or the
// game (in-process) hands it over.

#include <string>

namespace services {

struct ServiceRequest {
    std::string method;  // "GET", "POST", "PUT"
    std::string target;  // path and query, "/v1/leaderboards/main/scores?span=daily"
    std::string token;   // the player's secret token, empty when none was sent
    std::string body;    // JSON text, may be empty
    std::string peer;    // who sent it (an address); keys the rate limit of sign-ups
};

} // namespace services
