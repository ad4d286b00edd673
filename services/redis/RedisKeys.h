#pragma once
// RedisKeys: where RedisStorage keeps each record (one place, so the layout
// reads at a glance). A part in braces is the key's hash tag: in a Redis
// Cluster only that part picks the slot, so keys written together share it.
//
//   ps:token:<sha256 of token>            string "userId createdAt"
//   ps:user:{userId}                      hash   name, created
//   ps:achp:{userId} / ps:achs:{userId}   sorted set of percents (ZADD GT) / hash of steps
//   ps:lb:{board}:<span>:<period>         sorted set: member user id, score Ordering()
//
// The one number per member holds the order of a collection: the higher score
// first, then the earlier second; Redis orders equal numbers by member, the
// larger user id first in reverse order, the same rule as SqliteStorage. It
// stays an exact integer in a double because scores fit 21 bits.

#include "services/core/StorageRecords.h"

#include <cstdint>
#include <string>

namespace services {

class RedisKeys {
public:
    static std::string Token(const std::string& tokenHash) { return "ps:token:" + tokenHash; }
    static std::string User(const std::string& userId) { return "ps:user:{" + userId + "}"; }
    static std::string Percents(const std::string& userId) { return "ps:achp:{" + userId + "}"; }
    static std::string Steps(const std::string& userId) { return "ps:achs:{" + userId + "}"; }
    // One per steps report counted, kept a month (a report is sent again within days).
    static std::string StepReport(const std::string& userId, std::int64_t report)
    {
        return "ps:achr:{" + userId + "}:" + std::to_string(report);
    }
    static std::string Board(const BoardPeriod& collection)
    {
        return "ps:lb:{" + collection.board + "}:" + std::to_string(static_cast<int>(collection.span)) + ":" +
               std::to_string(collection.period);
    }

    // Score and second reached as one sorted-set number, and back.
    static std::int64_t Ordering(std::int64_t score, std::int64_t reachedAt);
    static BestScore FromOrdering(std::int64_t ordering);
};

} // namespace services
