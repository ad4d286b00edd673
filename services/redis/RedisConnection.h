#pragma once
// RedisConnection: one hiredis connection. Commands go as argument vectors
// (never formatted into a command text), so no outside text can change what
// a command does. A connection that failed once is Broken() and is dropped.

#include <memory>
#include <string>
#include <vector>

struct redisContext;
struct redisReply;

namespace services {

struct RedisReplyFree {
    void operator()(redisReply* reply) const;
};
using RedisReply = std::unique_ptr<redisReply, RedisReplyFree>;
using RedisCommand = std::vector<std::string>;

class RedisConnection {
public:
    // Null with a log line when the server cannot be reached.
    static std::unique_ptr<RedisConnection> Connect(const std::string& host, int port, int timeoutMs);
    ~RedisConnection();
    RedisConnection(const RedisConnection&) = delete;
    RedisConnection& operator=(const RedisConnection&) = delete;

    // Sends every command at once and reads the replies in order (one round
    // trip). Empty, and the connection broken, when the link failed.
    std::vector<RedisReply> Pipeline(const std::vector<RedisCommand>& commands);
    bool Broken() const { return m_broken; }

private:
    explicit RedisConnection(redisContext* context) : m_context(context) {}

    redisContext* m_context;
    bool m_broken = false;
};

} // namespace services
