/*
 * Opens a hiredis connection and runs batches of commands over it. Connect hands out only a
 * working context, which the object then owns and frees. Once Pipeline fails, m_broken stays set
 * and later calls return empty at once.
 */
#include "services/redis/RedisConnection.h"

#include "engine/core/Log.h"

#include <hiredis/hiredis.h>

namespace services {

void RedisReplyFree::operator()(redisReply* reply) const { freeReplyObject(reply); }

std::unique_ptr<RedisConnection> RedisConnection::Connect(const std::string& host, int port, int timeoutMs)
{
    // Splits milliseconds into seconds and microseconds: 1500 becomes 1 and 500000.
    const timeval timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    redisContext* context = redisConnectWithTimeout(host.c_str(), port, timeout);
    // A failed connect can still return a context, which carries the error text and must be freed;
    // redisFree accepts null.
    if (!context || context->err) {
        engine::Log::Error("services redis " + host + ":" + std::to_string(port) + ": " +
                           (context ? context->errstr : "out of memory"));
        redisFree(context);
        return nullptr;
    }
    redisSetTimeout(context, timeout);
    return std::unique_ptr<RedisConnection>(new RedisConnection(context));
}

RedisConnection::~RedisConnection() { redisFree(m_context); }

std::vector<RedisReply> RedisConnection::Pipeline(const std::vector<RedisCommand>& commands)
{
    std::vector<RedisReply> replies;
    if (m_broken)
        return replies;
    std::vector<const char*> argv;
    std::vector<size_t> lengths;
    for (const RedisCommand& command : commands) {
        argv.clear();
        lengths.clear();
        for (const std::string& argument : command) {
            argv.push_back(argument.data());
            lengths.push_back(argument.size());
        }
        // Only appends to the output buffer, which takes its own copy, so argv can be reused for
        // the next command.
        if (redisAppendCommandArgv(m_context, static_cast<int>(argv.size()), argv.data(), lengths.data()) != REDIS_OK) {
            m_broken = true;
            break;
        }
    }
    for (std::size_t i = 0; i < commands.size() && !m_broken; ++i) {
        void* reply = nullptr;
        // The first call sends the buffered commands. An error answered by the server is an
        // ordinary reply here and does not break the connection.
        if (redisGetReply(m_context, &reply) != REDIS_OK || !reply) {
            m_broken = true;
            break;
        }
        replies.emplace_back(static_cast<redisReply*>(reply));
    }
    if (m_broken) {
        engine::Log::Error(std::string("services redis: ") + m_context->errstr);
        // Drops a partial batch, so a non-empty result has one reply per command.
        replies.clear();
    }
    return replies;
}

} // namespace services
