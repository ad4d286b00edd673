#pragma once
// RedisCluster: a Redis Cluster of three masters for the tests, each node a
// RedisServer, joined with `redis-cli --cluster create`; stopped when destroyed.

#include "services/core/support/RedisServer.h"

#include <memory>
#include <string>
#include <vector>

namespace servicetest {

class RedisCluster {
public:
    RedisCluster();

    bool Running() const { return m_failure.empty(); }
    const std::string& Failure() const { return m_failure; }
    // The port of one node: a client learns the others from it.
    int SeedPort() const { return m_nodes.front()->Port(); }
    bool FlushAll() const;

private:
    bool Create();
    bool WaitUntilReady() const;

    std::vector<std::unique_ptr<RedisServer>> m_nodes;
    std::string m_failure;
};

} // namespace servicetest
