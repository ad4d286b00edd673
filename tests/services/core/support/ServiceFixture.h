#pragma once
// ServiceFixture: a GameService on each storage backend, "sqlite", "redis"
// and "cluster" (Redis on a Redis Cluster of three nodes): the same tests run
// against each. A hand-moved clock, and short helpers for the calls.

#include "services/core/support/ManualClock.h"
#include "services/core/support/RedisCluster.h"

#include "services/core/GameService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace servicetest {

struct Player {
    std::string userId;
    std::string token;
};

struct Reply {
    int status = 0;
    nlohmann::json body;
};

class ServiceFixture : public ::testing::TestWithParam<std::string> {
protected:
    static void TearDownTestSuite();

    void SetUp() override;
    void TearDown() override;

    // A fresh service on the test's backend; the storage is emptied once per test.
    void Start(services::ServiceConfig config);
    // Limits loose enough that tests not about them never meet them.
    static services::ServiceConfig LooseConfig();

    Reply Call(const std::string& method, const std::string& target, const std::string& token = "",
               const std::string& body = "", const std::string& peer = "127.0.0.1");
    Player SignUp(const std::string& name);
    int Report(const Player& player, std::int64_t score, const std::string& board = "main");
    // The page's rows as "name:score" in rank order, ranks checked to run from `firstRank`.
    static std::vector<std::string> RowNames(const nlohmann::json& page);

    ManualClock m_clock;
    std::unique_ptr<services::GameService> m_service;
    std::string m_folder;

private:
    static std::unique_ptr<RedisServer>& SharedRedis();
    static std::unique_ptr<RedisCluster>& SharedCluster();
};

// Names the test instances "sqlite" and "redis".
std::string BackendName(const ::testing::TestParamInfo<std::string>& info);

} // namespace servicetest
