#pragma once
// SqliteStorage: the services' records in one SQLite file (the default, and
// what the game runs in-process on a file in its data folder).
//
// A collection's order is an index (score, time, user id); ranks come from a
// table of how many players hold each score, so a rank costs one pass over
// the distinct scores above it plus one over the players sharing its score,
// never a count of the whole board. Daily and weekly collections are keys
// (day and week numbers) in the same tables; old ones are deleted a chunk at
// a time as reports come in.
//
// One connection writes, under one lock: reports that arrive together are
// written in one transaction (a group commit) by whichever of their threads
// comes first. Reads run side by side: each thread that reads gets a
// read-only connection of its own (SqliteReader), so no read waits for
// another; on ":memory:" the writer's connection serves them, under the lock. WAL
// with synchronous=NORMAL: a killed server loses nothing, a power cut may lose
// the last reports.

#include "services/core/SqliteReader.h"
#include "services/core/SqliteStatement.h"
#include "services/core/Storage.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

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
    std::optional<AchievementState> AddAchievementSteps(const std::string& userId, const std::string& id, std::int64_t steps,
                                                        std::int64_t report) override;
    std::optional<std::vector<AchievementState>> LoadAchievements(const std::string& userId) override;
    std::optional<BestScore> FindBest(const std::string& board, const std::string& userId) override;
    bool RecordScore(const ScoreRecord& record) override;
    std::optional<OwnEntry> FindEntry(const BoardPeriod& collection, const std::string& userId) override;
    std::optional<std::vector<RankedRow>> LoadRows(const BoardPeriod& collection, std::int64_t firstRank, int count) override;
    std::optional<std::vector<RankedRow>> LoadRowsAround(const BoardPeriod& collection, const OwnEntry& own, int above, int below) override;

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    struct PendingReport {
        const ScoreRecord* record = nullptr;
        bool done = false;
        bool written = false;
    };

    SqliteStorage() = default;
    bool Configure();
    bool Exec(const char* sql);
    // The calling thread's reader, made on its first read; null where there
    // are none (":memory:", or too many threads).
    SqliteReader* ReaderOfThisThread();
    // Runs `read` on the calling thread's reader, or on the writer's connection.
    template <class Read>
    auto WithReader(Read read);
    std::optional<AchievementState> UpsertAchievement(SqliteStatement& statement, const std::string& userId,
                                                      const std::string& id, double percent, std::int64_t steps);
    // The same, with m_mutex held.
    std::optional<AchievementState> UpsertAchievementLocked(SqliteStatement& statement, const std::string& userId,
                                                            const std::string& id, double percent, std::int64_t steps);
    // The caller holds the lock in these.
    // `write` between BEGIN and COMMIT; rolled back when it or the commit fails.
    bool InTransaction(const std::function<bool()>& write);
    bool KeepBetter(const BoardPeriod& collection, const ScoreRecord& record);
    bool Count(const BoardPeriod& collection, std::int64_t score, bool up);
    void PruneOldPeriods(std::int64_t now);
    // Writes the reports in one transaction and marks them done.
    void WriteReports(const std::vector<PendingReport*>& reports);

    std::mutex m_mutex;
    // Declared before the statements and readers, so it closes after them.
    std::unique_ptr<sqlite3, Closer> m_db;
    SqliteStatement m_begin, m_commit, m_rollback;
    SqliteStatement m_insertPlayer, m_setName, m_raisePercent, m_addSteps, m_markStepReport;
    SqliteStatement m_upsertEntry, m_countDown, m_dropEmptyCount, m_countUp;
    SqliteStatement m_boards, m_pruneEntries, m_pruneCounts;
    // Reads on the writer's connection (under m_mutex).
    std::unique_ptr<SqliteReader> m_writerReads;
    // Where readers open the file; empty when only the writer's connection can see it.
    std::string m_readerPath;
    std::mutex m_readersMutex;
    std::unordered_map<std::thread::id, std::unique_ptr<SqliteReader>> m_readers;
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
