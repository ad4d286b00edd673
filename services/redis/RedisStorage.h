#pragma once
// RedisStorage: the services' records in Redis (laid out as RedisKeys says),
// for more players than one machine holds: any number of stateless server
// processes share one Redis (or a Redis Cluster: every command names one key,
// and the keys one call writes together share a hash tag, so they sit in one
// slot). Daily and weekly sets expire when their period is no longer kept.
// Names on pages come from a short-lived cache (NameCache): a rename through
// another server process shows on this one's pages within 30 s.

#include "services/core/Storage.h"
#include "services/redis/NameCache.h"
#include "services/redis/RedisRouter.h"

#include <memory>

namespace services {

class RedisStorage final : public Storage {
public:
    // Null with a log line when the server does not answer.
    static std::unique_ptr<RedisStorage> Connect(const std::string& host, int port);

    std::string_view Name() const override { return "redis"; }
    bool CreatePlayer(const PlayerRecord& player) override;
    std::optional<PlayerIdentity> FindPlayer(const std::string& tokenHash) override;
    bool SetName(const std::string& userId, const std::string& name) override;
    std::optional<std::vector<Profile>> LoadProfiles(const std::vector<std::string>& userIds) override;
    std::optional<AchievementState> RaiseAchievementPercent(const std::string& userId, const std::string& id, double percent) override;
    std::optional<AchievementState> AddAchievementSteps(const std::string& userId, const std::string& id, std::int64_t steps,
                                                        std::int64_t report) override;
    std::optional<std::vector<AchievementState>> LoadAchievements(const std::string& userId) override;
    std::optional<BestScore> FindBest(const std::string& board, const std::string& userId) override;
    bool RecordScore(const ScoreRecord& record) override;
    std::optional<OwnEntry> FindEntry(const BoardPeriod& collection, const std::string& userId) override;
    std::optional<std::vector<RankedRow>> LoadRows(const BoardPeriod& collection, std::int64_t firstRank, int count) override;
    // A sorted set finds rows by rank as fast as by place: the rows from the top.
    std::optional<std::vector<RankedRow>> LoadRowsAround(const BoardPeriod& collection, const OwnEntry& own, int above, int below) override;

private:
    explicit RedisStorage(std::unique_ptr<RedisRouter> router) : m_router(std::move(router)) {}
    // Runs the commands in one round trip; nullopt (logged) when the link or
    // any command failed.
    std::optional<std::vector<RedisReply>> Run(const std::vector<RedisCommand>& commands);
    // Each player's name, nullopt for an id that has no player; recent ones
    // come from the cache, the others in one round trip.
    std::optional<std::vector<std::optional<std::string>>> Names(const std::vector<std::string>& userIds);

    std::unique_ptr<RedisRouter> m_router;
    NameCache m_names;
};

} // namespace services
