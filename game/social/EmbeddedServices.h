#pragma once
// EmbeddedServices: the game services run in-process, as the game's default
// when no services address is set: the same service code as the server, on a
// SQLite file in the data folder, so sign-in, achievements and the
// leaderboard work offline with the local profile. Requests reach it through
// a ServiceChannel, on the download worker.

#include "services/core/GameService.h"
#include "services/core/SystemClock.h"

#include <memory>
#include <string>

class EmbeddedServices {
public:
    static constexpr const char* FileName = "services.db";

    // The services on `folder`/services.db, or in memory when `folder` is
    // empty (a run without a data folder); null with a log line when the
    // file cannot be used.
    static std::unique_ptr<EmbeddedServices> Open(const std::string& folder);

    services::GameService& Service() { return *m_service; }

private:
    EmbeddedServices() = default;

    services::SystemClock m_clock;
    std::unique_ptr<services::GameService> m_service;
};
