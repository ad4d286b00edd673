#pragma once
// SqliteReader: the services' reads on one SQLite connection. SqliteStorage
// keeps several, each on a read-only connection of its own, so that reads run
// side by side (WAL lets them, and lets them beside the one writer); and one
// on the writer's connection, for the reads inside a write and for a store
// that no second connection can see (":memory:"). A reader serves one thread
// at a time.

#include "services/core/SqliteStatement.h"
#include "services/core/StorageRecords.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace services {

class SqliteReader {
public:
    // A reader on its own read-only connection to the file; null with a log line.
    static std::unique_ptr<SqliteReader> Open(const std::string& path);
    // A reader on a connection that someone else owns and outlives it.
    static std::unique_ptr<SqliteReader> Borrow(sqlite3* db);

    std::optional<PlayerIdentity> FindPlayer(const std::string& tokenHash);
    std::optional<std::vector<Profile>> LoadProfiles(const std::vector<std::string>& userIds);
    std::optional<std::vector<AchievementState>> LoadAchievements(const std::string& userId);
    // The player's best in one collection.
    std::optional<BestScore> FindBest(const BoardPeriod& collection, const std::string& userId);
    std::optional<OwnEntry> FindEntry(const BoardPeriod& collection, const std::string& userId);
    std::optional<std::vector<RankedRow>> LoadRows(const BoardPeriod& collection, std::int64_t firstRank, int count);
    std::optional<std::vector<RankedRow>> LoadRowsAround(const BoardPeriod& collection, const OwnEntry& own, int above, int below);

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };

    SqliteReader() = default;
    bool Prepare(sqlite3* db);
    // How many players with the player's score come before the player; `sharing` hold that score.
    std::optional<std::int64_t> CountAheadWithSameScore(const BoardPeriod& collection, const BestScore& best,
                                                         const std::string& userId, std::int64_t sharing);
    // Whether the player's time lies in the later half of the times of the players sharing the score.
    bool InLaterHalfOfTies(const BoardPeriod& collection, const BestScore& best);
    // Appends the rows `statement` gives from the player's place on, until `rows` holds `limit`.
    bool AppendNeighbours(SqliteStatement& statement, const BoardPeriod& collection, const OwnEntry& own,
                          std::size_t limit, std::vector<RankedRow>& rows);

    // Declared before the statements, so it closes after they are finalised.
    std::unique_ptr<sqlite3, Closer> m_owned;
    // A read of several statements sees one state of the file.
    class Snapshot;

    SqliteStatement m_beginRead, m_endRead;
    SqliteStatement m_findPlayer, m_findName, m_loadAchievements, m_findEntry;
    SqliteStatement m_countAllAndAbove, m_countAheadWithSameScore, m_countBehindWithSameScore, m_scoresDescending, m_rowsFrom;
    SqliteStatement m_earliestWithScore, m_latestWithScore;
    // The rows before a player's place, nearest first, and after it: among equal
    // times, then among equal scores, then among the other scores.
    SqliteStatement m_rowsBefore[3], m_rowsAfter[3];
};

// Binds a collection to ?1 (board), ?2 (span) and ?3 (period).
void BindCollection(SqliteStatement& statement, const BoardPeriod& collection);

} // namespace services
