/*
 * Lends out connections, the most recently returned first, and opens a new one when none is idle.
 */
#include "services/redis/RedisConnectionPool.h"

namespace services {

std::unique_ptr<RedisConnection> RedisConnectionPool::Take()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_idle.empty()) {
            std::unique_ptr<RedisConnection> connection = std::move(m_idle.back());
            m_idle.pop_back();
            return connection;
        }
    }
    // Connects after the lock is released, so a slow server does not hold up other threads.
    return RedisConnection::Connect(m_host, m_port, m_timeoutMs);
}

void RedisConnectionPool::Give(std::unique_ptr<RedisConnection> connection)
{
    if (!connection || connection->Broken())
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_idle.push_back(std::move(connection));
}

} // namespace services
