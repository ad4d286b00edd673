#pragma once
// EmbeddedServices: the game services run in-process, as the game's default
// when no services address is set: the same service code as the server, on a
// SQLite file in the data folder, so sign-in, achievements and the
// leaderboard work offline with the local profile. Requests reach it through
// a ServiceChannel, on the download worker: the file is opened there, at the
// first request, so that opening and checking it never holds up a frame.
// A file that cannot be used is logged once and every request then goes
// unanswered (status 0), as a server that cannot be reached.

#include "services/core/GameService.h"
#include "services/core/ServiceRequest.h"
#include "services/core/ServiceResponse.h"
#include "services/core/SystemClock.h"

#include <memory>
#include <string>

class EmbeddedServices {
public:
    static constexpr const char* FileName = "services.db";

    // The services on `folder`/services.db, or in memory when `folder` is
    // empty (a run without a data folder).
    explicit EmbeddedServices(const std::string& folder);

    // One request; the first opens the file. Called on one thread at a time.
    services::ServiceResponse Handle(const services::ServiceRequest& request);

private:
    std::string m_path;
    bool m_tried = false;
    services::SystemClock m_clock;
    std::unique_ptr<services::GameService> m_service;
};
