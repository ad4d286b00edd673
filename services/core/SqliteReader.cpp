#include "services/core/SqliteReader.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

namespace services {

void BindCollection(SqliteStatement& statement, const BoardPeriod& collection)
{
    statement.Bind(1, collection.board);
    statement.Bind(2, static_cast<std::int64_t>(collection.span));
    statement.Bind(3, collection.period);
}

class SqliteReader::Snapshot {
public:
    explicit Snapshot(SqliteReader& reader) : m_reader(reader)
    {
        auto use = m_reader.m_beginRead.Use();
        m_reader.m_beginRead.Run();
    }
    ~Snapshot()
    {
        auto use = m_reader.m_endRead.Use();
        m_reader.m_endRead.Run();
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

private:
    SqliteReader& m_reader;
};

void SqliteReader::Closer::operator()(sqlite3* db) const { sqlite3_close(db); }

std::unique_ptr<SqliteReader> SqliteReader::Open(const std::string& path)
{
    std::unique_ptr<SqliteReader> reader(new SqliteReader());
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    reader->m_owned.reset(db);
    if (opened != SQLITE_OK) {
        engine::Log::Error("services store " + path + ": cannot open for reading: " + (db ? sqlite3_errmsg(db) : "out of memory"));
        return nullptr;
    }
    sqlite3_busy_timeout(db, 5000);
    // The file's pages are mapped and shared by all readers; each keeps a small cache of its own.
    if (sqlite3_exec(db, "PRAGMA mmap_size=1073741824; PRAGMA cache_size=-4096", nullptr, nullptr, nullptr) != SQLITE_OK ||
        !reader->Prepare(db))
        return nullptr;
    return reader;
}

std::unique_ptr<SqliteReader> SqliteReader::Borrow(sqlite3* db)
{
    std::unique_ptr<SqliteReader> reader(new SqliteReader());
    if (!reader->Prepare(db))
        return nullptr;
    return reader;
}

bool SqliteReader::Prepare(sqlite3* db)
{
    return m_beginRead.Prepare(db, "BEGIN") && m_endRead.Prepare(db, "COMMIT") &&
           m_findPlayer.Prepare(db, "SELECT user_id, created_at FROM players WHERE token_hash = ?1") &&
           m_findName.Prepare(db, "SELECT name FROM players WHERE user_id = ?1") &&
           m_loadAchievements.Prepare(db, "SELECT achievement, percent, steps FROM achievements WHERE user_id = ?1 ORDER BY achievement") &&
           m_findEntry.Prepare(db, "SELECT score, reached_at FROM entries WHERE board = ?1 AND span = ?2 AND period = ?3 AND user_id = ?4") &&
           // One pass over the distinct scores gives the collection's size and the players above a score.
           m_countAllAndAbove.Prepare(db, "SELECT coalesce(sum(players), 0), coalesce(sum(players) FILTER (WHERE score > ?4), 0) "
                                          "FROM score_counts WHERE board = ?1 AND span = ?2 AND period = ?3") &&
           m_countAheadWithSameScore.Prepare(db, "SELECT count(*) FROM entries WHERE board = ?1 AND span = ?2 AND period = ?3 AND score = ?4 "
                                                 "AND (reached_at < ?5 OR (reached_at = ?5 AND user_id > ?6))") &&
           m_scoresDescending.Prepare(db, "SELECT score, players FROM score_counts WHERE board = ?1 AND span = ?2 AND period = ?3 ORDER BY score DESC") &&
           // The names are joined after the offset, or every skipped row would look its name up too.
           m_rowsFrom.Prepare(db, "SELECT e.user_id, e.score, coalesce(p.name, '') FROM "
                                  "(SELECT user_id, score, reached_at FROM entries INDEXED BY entries_order "
                                  "WHERE board = ?1 AND span = ?2 AND period = ?3 AND score <= ?4 "
                                  "ORDER BY score DESC, reached_at, user_id DESC LIMIT ?5 OFFSET ?6) e "
                                  "LEFT JOIN players p ON p.user_id = e.user_id ORDER BY e.score DESC, e.reached_at, e.user_id DESC");
}

std::optional<PlayerIdentity> SqliteReader::FindPlayer(const std::string& tokenHash)
{
    auto use = m_findPlayer.Use();
    m_findPlayer.Bind(1, tokenHash);
    PlayerIdentity identity;
    if (m_findPlayer.Step())
        identity = PlayerIdentity{true, m_findPlayer.Text(0), m_findPlayer.Int(1)};
    if (m_findPlayer.Failed())
        return std::nullopt;
    return identity;
}

std::optional<std::vector<Profile>> SqliteReader::LoadProfiles(const std::vector<std::string>& userIds)
{
    std::vector<Profile> profiles;
    for (const std::string& userId : userIds) {
        auto use = m_findName.Use();
        m_findName.Bind(1, userId);
        if (m_findName.Step())
            profiles.push_back(Profile{userId, m_findName.Text(0)});
        if (m_findName.Failed())
            return std::nullopt;
    }
    return profiles;
}

std::optional<std::vector<AchievementState>> SqliteReader::LoadAchievements(const std::string& userId)
{
    auto use = m_loadAchievements.Use();
    m_loadAchievements.Bind(1, userId);
    std::vector<AchievementState> states;
    while (m_loadAchievements.Step())
        states.push_back(AchievementState{m_loadAchievements.Text(0), m_loadAchievements.Real(1), m_loadAchievements.Int(2)});
    if (m_loadAchievements.Failed())
        return std::nullopt;
    return states;
}

std::optional<BestScore> SqliteReader::FindBest(const BoardPeriod& collection, const std::string& userId)
{
    auto use = m_findEntry.Use();
    BindCollection(m_findEntry, collection);
    m_findEntry.Bind(4, userId);
    BestScore best;
    if (m_findEntry.Step())
        best = BestScore{true, m_findEntry.Int(0), m_findEntry.Int(1)};
    if (m_findEntry.Failed())
        return std::nullopt;
    return best;
}

std::optional<OwnEntry> SqliteReader::FindEntry(const BoardPeriod& collection, const std::string& userId)
{
    Snapshot snapshot(*this);
    const std::optional<BestScore> best = FindBest(collection, userId);
    if (!best)
        return std::nullopt;
    OwnEntry entry;
    std::int64_t ahead = 0;
    {
        auto use = m_countAllAndAbove.Use();
        BindCollection(m_countAllAndAbove, collection);
        // A player with no score counts everyone as above: only the size is used then.
        m_countAllAndAbove.Bind(4, best->found ? best->score : std::int64_t{-1});
        if (!m_countAllAndAbove.Step())
            return std::nullopt;
        entry.total = m_countAllAndAbove.Int(0);
        ahead = m_countAllAndAbove.Int(1);
    }
    if (!best->found)
        return entry;
    {
        auto use = m_countAheadWithSameScore.Use();
        BindCollection(m_countAheadWithSameScore, collection);
        m_countAheadWithSameScore.Bind(4, best->score);
        m_countAheadWithSameScore.Bind(5, best->reachedAt);
        m_countAheadWithSameScore.Bind(6, userId);
        if (!m_countAheadWithSameScore.Step())
            return std::nullopt;
        ahead += m_countAheadWithSameScore.Int(0);
    }
    const std::optional<std::vector<Profile>> profile = LoadProfiles({userId});
    if (!profile)
        return std::nullopt;
    entry.found = true;
    entry.row = RankedRow{ahead + 1, userId, profile->empty() ? std::string() : profile->front().name, best->score};
    return entry;
}

std::optional<std::vector<RankedRow>> SqliteReader::LoadRows(const BoardPeriod& collection, std::int64_t firstRank, int count)
{
    Snapshot snapshot(*this);
    std::vector<RankedRow> rows;
    // Find the score that rank `firstRank` holds, and how many rows with that
    // score come before it.
    std::int64_t before = 0;
    std::int64_t score = -1;
    {
        auto use = m_scoresDescending.Use();
        BindCollection(m_scoresDescending, collection);
        while (m_scoresDescending.Step()) {
            const std::int64_t players = m_scoresDescending.Int(1);
            if (before + players >= firstRank) {
                score = m_scoresDescending.Int(0);
                break;
            }
            before += players;
        }
        if (m_scoresDescending.Failed())
            return std::nullopt;
    }
    if (score < 0 || count <= 0)
        return rows;
    auto use = m_rowsFrom.Use();
    BindCollection(m_rowsFrom, collection);
    m_rowsFrom.Bind(4, score);
    m_rowsFrom.Bind(5, static_cast<std::int64_t>(count));
    m_rowsFrom.Bind(6, firstRank - 1 - before);
    for (std::int64_t rank = firstRank; m_rowsFrom.Step(); ++rank)
        rows.push_back(RankedRow{rank, m_rowsFrom.Text(0), m_rowsFrom.Text(2), m_rowsFrom.Int(1)});
    if (m_rowsFrom.Failed())
        return std::nullopt;
    return rows;
}

} // namespace services
