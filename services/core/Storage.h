#pragma once
// Storage: what the services keep, behind one interface with two backends
// (SqliteStorage, RedisStorage). Every call may come from many threads at once.
//
// Failures (a lost connection, a full disk) answer false or nullopt after a
// log line; "not there" is told by the `found` fields and empty lists, so the
// service can answer 503 for the one and 401 or 404 for the other.
//
// Order of a collection: the higher score first; equal scores, the one reached
// earlier (to the second) first; equal seconds, the larger user id first.
// Ranks are positions in that order, from 1.

#include "services/core/StorageRecords.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

class Storage {
public:
    virtual ~Storage() = default;

    // "sqlite" or "redis", for the health answer.
    virtual std::string_view Name() const = 0;

    // Players. CreatePlayer fails when the id or the token hash is taken.
    virtual bool CreatePlayer(const PlayerRecord& player) = 0;
    virtual std::optional<PlayerIdentity> FindPlayer(const std::string& tokenHash) = 0;
    virtual bool SetName(const std::string& userId, const std::string& name) = 0;
    // The profiles of the ids that exist, in the order asked.
    virtual std::optional<std::vector<Profile>> LoadProfiles(const std::vector<std::string>& userIds) = 0;

    // Achievements. The percent never goes down; steps add up. A report
    // number above 0 makes a steps report count once: the same number sent
    // again (its answer was lost) only reads the state.
    virtual std::optional<AchievementState> RaiseAchievementPercent(const std::string& userId, const std::string& id, double percent) = 0;
    virtual std::optional<AchievementState> AddAchievementSteps(const std::string& userId, const std::string& id, std::int64_t steps,
                                                                std::int64_t report) = 0;
    virtual std::optional<std::vector<AchievementState>> LoadAchievements(const std::string& userId) = 0;

    // Scores. FindBest reads the player's all-time best of a board.
    virtual std::optional<BestScore> FindBest(const std::string& board, const std::string& userId) = 0;
    virtual bool RecordScore(const ScoreRecord& record) = 0;
    virtual std::optional<OwnEntry> FindEntry(const BoardPeriod& collection, const std::string& userId) = 0;
    // Up to `count` rows from rank `firstRank` on.
    virtual std::optional<std::vector<RankedRow>> LoadRows(const BoardPeriod& collection, std::int64_t firstRank, int count) = 0;
    // The rows around a player's own row `own` (as FindEntry found it): up to
    // `above` rows before it, the row itself, up to `below` rows after it. The
    // same rows as LoadRows from rank own.row.rank - above, found from the
    // player's place rather than by counting down from the top.
    virtual std::optional<std::vector<RankedRow>> LoadRowsAround(const BoardPeriod& collection, const OwnEntry& own, int above, int below) = 0;
};

} // namespace services
