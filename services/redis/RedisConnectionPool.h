#pragma once
// RedisConnectionPool: idle connections to one Redis server, shared by the
// server's threads. A thread takes one for a call and gives it back after;
// broken ones are dropped and a fresh one is made on the next take.

#include "services/redis/RedisConnection.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace services {

class RedisConnectionPool {
public:
    RedisConnectionPool(std::string host, int port, int timeoutMs = 2000)
        : m_host(std::move(host)), m_port(port), m_timeoutMs(timeoutMs) {}

    // Null when no connection could be made (logged).
    std::unique_ptr<RedisConnection> Take();
    void Give(std::unique_ptr<RedisConnection> connection);

private:
    std::string m_host;
    int m_port;
    int m_timeoutMs;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<RedisConnection>> m_idle;
};

} // namespace services
