/*
 * Maps each command's key to a node and hands batches of commands to that node's connection pool.
 * Connect pings the seed server and tries to read its slot map; Run then sends the whole batch to
 * the seed, or splits it by node, puts the replies back in command order and follows redirects.
 * m_mutex guards the pool map and the slot map, and is not held while a server is asked. Pools are
 * added but not removed, so the plain pointers in the slot map stay good for the router's life.
 */
#include "services/redis/RedisRouter.h"

#include "engine/core/Log.h"

#include <hiredis/hiredis.h>

#include <algorithm>
#include <cstdlib>

namespace services {

namespace {

constexpr int SlotCount = 16384;

// Bit by bit, high bit first, from a start of 0 with polynomial 0x1021: the variant Redis Cluster
// uses, so the result must match the servers'. "123456789" gives 0x31C3.
std::uint16_t Crc16(std::string_view data)
{
    std::uint16_t crc = 0;
    for (unsigned char c : data) {
        crc ^= static_cast<std::uint16_t>(c << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

std::string_view TextOf(const redisReply* reply) { return reply && reply->str ? std::string_view(reply->str, reply->len) : std::string_view(); }

// "MOVED 3999 127.0.0.1:6381" or "ASK 3999 127.0.0.1:6381": the node to ask instead.
bool ReadRedirect(const redisReply* reply, bool& ask, std::string& host, int& port)
{
    if (!reply || reply->type != REDIS_REPLY_ERROR)
        return false;
    const std::string_view text = TextOf(reply);
    ask = text.rfind("ASK ", 0) == 0;
    if (!ask && text.rfind("MOVED ", 0) != 0)
        return false;
    const std::size_t space = text.rfind(' ');
    const std::size_t colon = text.rfind(':');
    if (space == std::string_view::npos || colon == std::string_view::npos || colon < space)
        return false;
    host = std::string(text.substr(space + 1, colon - space - 1));
    port = std::atoi(std::string(text.substr(colon + 1)).c_str());
    return port > 0;
}

} // namespace

// "ps:user:{42}" hashes just "42", and so does "ps:achp:{42}", so both land in one slot. With no
// closing brace, or nothing between the braces, the whole key is hashed.
int RedisRouter::SlotOf(std::string_view key)
{
    const std::size_t open = key.find('{');
    if (open != std::string_view::npos) {
        const std::size_t close = key.find('}', open + 1);
        if (close != std::string_view::npos && close > open + 1)
            key = key.substr(open + 1, close - open - 1);
    }
    return Crc16(key) % SlotCount;
}

std::unique_ptr<RedisRouter> RedisRouter::Connect(const std::string& host, int port)
{
    std::unique_ptr<RedisRouter> router(new RedisRouter(host, port));
    if (!router->RunOn(router->PoolAt(host, port), {{"PING"}}))
        return nullptr;
    // The result can be ignored: on a server that is no cluster the map stays empty, which
    // IsCluster reads as a single server.
    router->LearnSlots();
    return router;
}

bool RedisRouter::IsCluster()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_slots.empty();
}

// Makes the pool on first use. It takes m_mutex, which is not recursive, so a caller must not hold
// that lock.
RedisConnectionPool& RedisRouter::PoolAt(const std::string& host, int port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::unique_ptr<RedisConnectionPool>& pool = m_pools[host + ":" + std::to_string(port)];
    if (!pool)
        pool = std::make_unique<RedisConnectionPool>(host, port);
    return *pool;
}

bool RedisRouter::LearnSlots()
{
    const std::optional<std::vector<RedisReply>> replies = RunOn(PoolAt(m_seedHost, m_seedPort), {{"CLUSTER", "SLOTS"}});
    // A server without cluster support answers an error: it holds every key itself.
    if (!replies || replies->front()->type != REDIS_REPLY_ARRAY)
        return false;
    // Filled aside and swapped in whole under the lock at the end, so other threads see the old
    // map or the new one, not a half-read one.
    std::vector<RedisConnectionPool*> slots(SlotCount, nullptr);
    const redisReply* ranges = replies->front().get();
    for (std::size_t i = 0; i < ranges->elements; ++i) {
        const redisReply* range = ranges->element[i];
        if (range->type != REDIS_REPLY_ARRAY || range->elements < 3 || range->element[2]->elements < 2)
            continue;
        const redisReply* master = range->element[2];
        std::string host(TextOf(master->element[0]));
        if (host.empty())
            host = m_seedHost;
        RedisConnectionPool& pool = PoolAt(host, static_cast<int>(master->element[1]->integer));
        for (long long slot = range->element[0]->integer; slot <= range->element[1]->integer && slot < SlotCount; ++slot)
            slots[static_cast<std::size_t>(slot)] = &pool;
    }
    RedisConnectionPool& seed = PoolAt(m_seedHost, m_seedPort);
    // Slots that no range covered go to the seed, so PoolFor can dereference an entry without a
    // null check.
    for (RedisConnectionPool*& pool : slots)
        pool = pool ? pool : &seed;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_slots = std::move(slots);
    return true;
}

RedisConnectionPool& RedisRouter::PoolFor(const RedisCommand& command)
{
    {
        // The lock ends with this block, because PoolAt below takes it again.
        std::lock_guard<std::mutex> lock(m_mutex);
        // A script's keys follow its source and their count; its keys share one slot.
        const std::size_t key = command[0] == "EVAL" ? 3 : 1;
        if (!m_slots.empty() && command.size() > key)
            return *m_slots[static_cast<std::size_t>(SlotOf(command[key]))];
    }
    return PoolAt(m_seedHost, m_seedPort);
}

std::optional<std::vector<RedisReply>> RedisRouter::RunOn(RedisConnectionPool& pool, const std::vector<RedisCommand>& commands)
{
    std::unique_ptr<RedisConnection> connection = pool.Take();
    if (!connection)
        return std::nullopt;
    std::vector<RedisReply> replies = connection->Pipeline(commands);
    pool.Give(std::move(connection));
    if (replies.size() != commands.size())
        return std::nullopt;
    return replies;
}

std::optional<std::vector<RedisReply>> RedisRouter::Run(const std::vector<RedisCommand>& commands)
{
    if (!IsCluster())
        return RunOn(PoolAt(m_seedHost, m_seedPort), commands);
    // One pipeline per node, in the order the nodes first appear.
    std::vector<std::pair<RedisConnectionPool*, std::vector<std::size_t>>> groups;
    // Commands for nodes A, B, A give the groups A {0, 2} and B {1}; the indices later put each
    // reply back at its command's place.
    for (std::size_t i = 0; i < commands.size(); ++i) {
        RedisConnectionPool* pool = &PoolFor(commands[i]);
        auto group = std::find_if(groups.begin(), groups.end(), [pool](const auto& g) { return g.first == pool; });
        if (group == groups.end())
            group = groups.insert(groups.end(), {pool, {}});
        group->second.push_back(i);
    }
    std::vector<RedisReply> replies(commands.size());
    for (const auto& [pool, indices] : groups) {
        std::vector<RedisCommand> batch;
        for (std::size_t i : indices)
            batch.push_back(commands[i]);
        std::optional<std::vector<RedisReply>> answered = RunOn(*pool, batch);
        if (!answered)
            return std::nullopt;
        for (std::size_t k = 0; k < indices.size(); ++k)
            replies[indices[k]] = std::move((*answered)[k]);
    }
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (!Redirect(commands[i], replies[i]))
            return std::nullopt;
    }
    return replies;
}

// True also when there was nothing to redirect, so an ordinary error stays in the reply for the
// caller to judge.
bool RedisRouter::Redirect(const RedisCommand& command, RedisReply& reply)
{
    bool ask = false;
    std::string host;
    int port = 0;
    if (!ReadRedirect(reply.get(), ask, host, port))
        return true;
    // MOVED: the slot has a new owner for good, so the whole map is read again.
    if (!ask)
        LearnSlots();
    // ASKING counts only for the next command on the same connection, so both go in one pipeline;
    // the last reply is then the command's own.
    std::vector<RedisCommand> resend;
    if (ask)
        resend.push_back({"ASKING"});
    resend.push_back(command);
    std::optional<std::vector<RedisReply>> answered = RunOn(PoolAt(host, port), resend);
    if (!answered)
        return false;
    reply = std::move(answered->back());
    return true;
}

} // namespace services
