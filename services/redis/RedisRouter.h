#pragma once
// RedisRouter: sends commands to the Redis server that holds their keys. A
// single server takes everything; in a Redis Cluster each command goes to the
// node of its key's slot (learnt with CLUSTER SLOTS at the start, and again
// when a node answers MOVED), and a command a node refuses with MOVED or ASK
// is sent once more to the node it names. Every command names its key second
// ("ZADD key ..."), as all of RedisStorage's do, except a script, which names
// its first key fourth ("EVAL script 2 key1 key2 ..."). Safe from many threads.

#include "services/redis/RedisConnectionPool.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

class RedisRouter {
public:
    // Null with a log line when the server does not answer.
    static std::unique_ptr<RedisRouter> Connect(const std::string& host, int port);

    // The replies in the order of the commands; nullopt (logged) when a link failed.
    std::optional<std::vector<RedisReply>> Run(const std::vector<RedisCommand>& commands);
    bool IsCluster();

    // The cluster slot of a key: CRC16 of its hash tag (the part in the first
    // braces, when not empty) or of the whole key, modulo 16384.
    static int SlotOf(std::string_view key);

private:
    RedisRouter(std::string host, int port) : m_seedHost(std::move(host)), m_seedPort(port) {}
    RedisConnectionPool& PoolAt(const std::string& host, int port);
    // Reads the slot map from the seed; false when the server is no cluster.
    bool LearnSlots();
    RedisConnectionPool& PoolFor(const RedisCommand& command);
    std::optional<std::vector<RedisReply>> RunOn(RedisConnectionPool& pool, const std::vector<RedisCommand>& commands);
    // Sends again a command that a node refused with MOVED or ASK; false when the link failed.
    bool Redirect(const RedisCommand& command, RedisReply& reply);

    std::string m_seedHost;
    int m_seedPort;
    std::mutex m_mutex;
    std::map<std::string, std::unique_ptr<RedisConnectionPool>> m_pools; // by "host:port"
    std::vector<RedisConnectionPool*> m_slots;                          // empty: a single server
};

} // namespace services
