#pragma once
// ServerOptions: the command line of puzzle-services.

#include "services/core/ServiceConfig.h"

#include <optional>
#include <string>
#include <vector>

namespace services {

enum class StorageKind { Sqlite, Redis };

struct ServerOptions {
    std::string listen = "127.0.0.1";
    int port = 8470;
    int threads = 128;
    StorageKind storage = StorageKind::Sqlite;
    std::string databasePath = "puzzle-services.db";
    std::string redisHost = "127.0.0.1";
    int redisPort = 6379;
    ServiceConfig service;
    bool help = false;

    // Nullopt with `error` set when the command line is wrong.
    static std::optional<ServerOptions> Parse(const std::vector<std::string>& arguments, std::string& error);
    static const char* Usage();
};

} // namespace services
