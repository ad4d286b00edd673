#pragma once
// SqliteStorage: the services' records in one SQLite file (the default, and
// what the game runs in-process on a file in its data folder).
//
// A collection's order is an index (score, time, user id); ranks come from a
// table of how many players hold each score, so a rank costs one pass over
// the distinct scores above it plus one over the players sharing its score,
// never a count of the whole board. Daily and weekly collections are keys
// (day and week numbers) in the same tables; old ones are deleted a chunk at
// a time as reports come in. One connection, one lock: SQLite writes one
// transaction at a time anyway, so reports that arrive together are written
// together, in one transaction (a group commit) by whichever of their threads
// comes first. WAL with synchronous=NORMAL: a killed server loses nothing, a
// power cut may lose the last reports.

#include "services/core/SqliteStatement.h"
#include "services/core/Storage.h"

#include <condition_variable>
#include <memory>
#include <mutex>

struct sqlite3;

namespace services {

class SqliteStorage final : public Storage {
public:
    // Opens or creates the file (":memory:" for a throw-away store); null with
    // a log line when it cannot be used.
    static std::unique_ptr<SqliteStorage> Open(const std::string& path);
    ~SqliteStorage() override = default;
    SqliteStorage(const SqliteStorage&) = delete;
    SqliteStorage& operator=(const SqliteStorage&) = delete;

    std::string_view Name() const override { return "sqlite"; }
    bool CreatePlayer(const PlayerRecord& player) override;
    std::optional<PlayerIdentity> FindPlayer(const std::string& tokenHash) override;
    bool SetName(const std::string& userId, const std::string& name) override;
    std::optional<std::vector<Profile>> LoadProfiles(const std::vector<std::string>& userIds) override;
    std::optional<AchievementState> RaiseAchievementPercent(const std::string& userId, const std::string& id, double percent) override;
    std::optional<AchievementState> AddAchievementSteps(const std::string& userId, const std::string& id, std::int64_t steps) override;
    std::optional<std::vector<AchievementState>> LoadAchievements(const std::string& userId) override;
    std::optional<BestScore> FindBest(const std::string& board, const std::string& userId) override;
    bool RecordScore(const ScoreRecord& record) override;
    std::optional<OwnEntry> FindEntry(const BoardPeriod& collection, const std::string& userId) override;
    std::optional<std::vector<RankedRow>> LoadRows(const BoardPeriod& collection, std::int64_t firstRank, int count) override;

private:
    SqliteStorage() = default;
    bool Configure();
    bool Exec(const char* sql);
    std::optional<AchievementState> UpsertAchievement(SqliteStatement& statement, const std::string& userId,
                                                      const std::string& id, double percent, std::int64_t steps);
    // The caller holds the lock in these.
    BestScore ReadBest(const BoardPeriod& collection, const std::string& userId, bool& failed);
    bool KeepBetter(const BoardPeriod& collection, const ScoreRecord& record);
    struct PendingReport {
        const ScoreRecord* record = nullptr;
        bool done = false;
        bool written = false;
    };
    // Writes the reports in one transaction and marks them done.
    void WriteReports(const std::vector<PendingReport*>& reports);
    bool Count(const BoardPeriod& collection, std::int64_t score, bool up);
    void PruneOldPeriods(std::int64_t now);

    struct Closer {
        void operator()(sqlite3* db) const;
    };

    std::mutex m_mutex;
    // Declared before the statements, so it closes after they are finalised.
    std::unique_ptr<sqlite3, Closer> m_db;
    SqliteStatement m_begin, m_commit, m_rollback;
    SqliteStatement m_insertPlayer, m_findPlayer, m_setName, m_findName;
    SqliteStatement m_raisePercent, m_addSteps, m_loadAchievements;
    SqliteStatement m_findEntry, m_upsertEntry, m_countDown, m_dropEmptyCount, m_countUp;
    SqliteStatement m_countAbove, m_countAheadWithSameScore, m_countAll, m_scoresDescending, m_rowsFrom;
    SqliteStatement m_boards, m_pruneEntries, m_pruneCounts;
    // Reports waiting for the next group commit, and whether one is running.
    std::mutex m_queueMutex;
    std::condition_variable m_reportsDone;
    std::vector<PendingReport*> m_queue;
    bool m_writing = false;
    // When the last prune ran, and whether it left old rows behind.
    std::int64_t m_prunedAt = 0;
    bool m_pruneUnfinished = true;
};

} // namespace services
