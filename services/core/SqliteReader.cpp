/*
 * Answers the services' reads from SQLite through statements prepared once per reader. A
 * collection ranks by score descending, then earlier reached_at, then larger user_id; the ranking
 * queries must all keep that order, or ranks and pages disagree. FindEntry works out a player's
 * place, and LoadRowsAround walks out from that OwnEntry, while LoadRows finds its start by rank.
 * These three hold a Snapshot, so that their counts and rows come from one state of the database.
 * A missing record is a normal answer; nullopt means a statement failed.
 */
#include "services/core/SqliteReader.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <algorithm>

namespace services {

// Statements on a collection share this numbering: ?1 board, ?2 span, ?3 period. Their own values
// start at ?4.
void BindCollection(SqliteStatement& statement, const BoardPeriod& collection)
{
    statement.Bind(1, collection.board);
    statement.Bind(2, static_cast<std::int64_t>(collection.span));
    statement.Bind(3, collection.period);
}

namespace {

// Fewer players than this share a score: counting them all costs less than guessing where one stands.
constexpr std::int64_t SmallTie = 256;

// The rows next to a player's place (?4 score, ?5 time, ?6 user id), at most
// ?7 of them, nearest first; `order` walks the order index from the place out.
struct NeighbourQuery {
    const char* where;
    const char* order;
    const char* outerOrder; // the same order on the rows once their names are joined
};

// Three ranges make up the rows ahead of the player, nearest first: same score and time with a
// larger id, same score at an earlier time, then higher scores. They sort opposite to the ranking,
// so LIMIT keeps the rows closest to the player and not the top of the board.
constexpr NeighbourQuery RowsBefore[3] = {
    {"score = ?4 AND reached_at = ?5 AND user_id > ?6", "user_id", "e.user_id"},
    {"score = ?4 AND reached_at < ?5", "reached_at DESC, user_id", "e.reached_at DESC, e.user_id"},
    {"score > ?4", "score, reached_at DESC, user_id", "e.score, e.reached_at DESC, e.user_id"},
};
// The mirror of RowsBefore, sorted in ranking order. With the player's own row the six ranges
// cover the collection without overlap.
constexpr NeighbourQuery RowsAfter[3] = {
    {"score = ?4 AND reached_at = ?5 AND user_id < ?6", "user_id DESC", "e.user_id DESC"},
    {"score = ?4 AND reached_at > ?5", "reached_at, user_id DESC", "e.reached_at, e.user_id DESC"},
    {"score < ?4", "score DESC, reached_at, user_id DESC", "e.score DESC, e.reached_at, e.user_id DESC"},
};

// The limit applies inside the subquery, so names are looked up for at most ?7 rows. The outer
// ORDER BY is needed because a join does not promise to keep the subquery's order. LEFT JOIN with
// coalesce keeps a row whose player is missing, with an empty name. INDEXED BY makes preparing
// fail if entries_order cannot serve the query.
std::string Sql(const NeighbourQuery& query)
{
    return std::string("SELECT e.user_id, e.score, coalesce(p.name, '') FROM "
                       "(SELECT user_id, score, reached_at FROM entries INDEXED BY entries_order "
                       "WHERE board = ?1 AND span = ?2 AND period = ?3 AND ") +
           query.where + " ORDER BY " + query.order + " LIMIT ?7) e LEFT JOIN players p ON p.user_id = e.user_id ORDER BY " +
           query.outerOrder;
}

} // namespace

// A read transaction for one scope: the statements between BEGIN and COMMIT see the same state,
// whatever other connections write. BEGIN does not nest in SQLite, so a method that holds a
// Snapshot must not call another that opens one; FindEntry calls only helpers that do not. Declare
// it before the Use() guards of the same method, so that they are gone when COMMIT runs.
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
    // NOMUTEX drops SQLite's own lock on the connection, so two threads must not use one reader at
    // once.
    const int opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite can hand back a connection even when opening fails, so it is owned before the check;
    // the early returns then close it, and sqlite3_errmsg can still read it.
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
    // m_owned stays unset, so the reader does not close the connection; db must stay open as long
    // as the reader is used.
    std::unique_ptr<SqliteReader> reader(new SqliteReader());
    if (!reader->Prepare(db))
        return nullptr;
    return reader;
}

namespace {

bool PrepareNeighbours(sqlite3* db, SqliteStatement (&statements)[3], const NeighbourQuery (&queries)[3])
{
    for (int part = 0; part < 3; ++part) {
        if (!statements[part].Prepare(db, Sql(queries[part]).c_str()))
            return false;
    }
    return true;
}

} // namespace

// The chain stops at the first statement that does not prepare, and Open and Borrow then give no
// reader. The reading methods rely on the column order chosen here: row queries give user id,
// score, name, so the name is column 2.
bool SqliteReader::Prepare(sqlite3* db)
{
    return m_beginRead.Prepare(db, "BEGIN") && m_endRead.Prepare(db, "COMMIT") &&
           m_findPlayer.Prepare(db, "SELECT user_id, created_at FROM players WHERE token_hash = ?1") &&
           m_findName.Prepare(db, "SELECT name FROM players WHERE user_id = ?1") &&
           m_loadAchievements.Prepare(db, "SELECT achievement, percent, steps FROM achievements WHERE user_id = ?1 ORDER BY achievement") &&
           m_findEntry.Prepare(db, "SELECT score, reached_at FROM entries WHERE board = ?1 AND span = ?2 AND period = ?3 AND user_id = ?4") &&
           // One pass over the distinct scores gives the collection's size and the players above a score.
           m_countAllAndAbove.Prepare(db, "SELECT coalesce(sum(players), 0), coalesce(sum(players) FILTER (WHERE score > ?4), 0), "
                                          "coalesce(sum(players) FILTER (WHERE score = ?4), 0) "
                                          "FROM score_counts WHERE board = ?1 AND span = ?2 AND period = ?3") &&
           m_countAheadWithSameScore.Prepare(db, "SELECT count(*) FROM entries WHERE board = ?1 AND span = ?2 AND period = ?3 AND score = ?4 "
                                                 "AND (reached_at < ?5 OR (reached_at = ?5 AND user_id > ?6))") &&
           m_countBehindWithSameScore.Prepare(db, "SELECT count(*) FROM entries WHERE board = ?1 AND span = ?2 AND period = ?3 AND score = ?4 "
                                                  "AND (reached_at > ?5 OR (reached_at = ?5 AND user_id < ?6))") &&
           m_earliestWithScore.Prepare(db, "SELECT reached_at FROM entries INDEXED BY entries_order "
                                           "WHERE board = ?1 AND span = ?2 AND period = ?3 AND score = ?4 ORDER BY reached_at LIMIT 1") &&
           m_latestWithScore.Prepare(db, "SELECT reached_at FROM entries INDEXED BY entries_order "
                                         "WHERE board = ?1 AND span = ?2 AND period = ?3 AND score = ?4 ORDER BY reached_at DESC LIMIT 1") &&
           PrepareNeighbours(db, m_rowsBefore, RowsBefore) && PrepareNeighbours(db, m_rowsAfter, RowsAfter) &&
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
        // An unknown id adds nothing, so the result can be shorter than the request; a repeated id
        // appears twice.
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
    // The loop ends on an error as well as after the last row; without this check a failed read
    // would pass as a shorter list.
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
    std::int64_t sharing = 0;
    {
        auto use = m_countAllAndAbove.Use();
        BindCollection(m_countAllAndAbove, collection);
        // A player with no score counts everyone as above: only the size is used then.
        m_countAllAndAbove.Bind(4, best->found ? best->score : std::int64_t{-1});
        // An aggregate without GROUP BY gives one row even for an empty collection, so no row here
        // means a failure.
        if (!m_countAllAndAbove.Step())
            return std::nullopt;
        entry.total = m_countAllAndAbove.Int(0);
        ahead = m_countAllAndAbove.Int(1);
        sharing = m_countAllAndAbove.Int(2);
    }
    if (!best->found)
        return entry;
    const std::optional<std::int64_t> aheadWithSameScore = CountAheadWithSameScore(collection, *best, userId, sharing);
    if (!aheadWithSameScore)
        return std::nullopt;
    const std::optional<std::vector<Profile>> profile = LoadProfiles({userId});
    if (!profile)
        return std::nullopt;
    entry.found = true;
    // With 2 players on 90, 5 on 80 and 3 on 70, a player on 80 with one tied player ahead gets
    // rank 2 + 1 + 1 = 4 out of 10.
    entry.row = RankedRow{ahead + *aheadWithSameScore + 1, userId, profile->empty() ? std::string() : profile->front().name, best->score};
    entry.reachedAt = best->reachedAt;
    return entry;
}

std::optional<std::int64_t> SqliteReader::CountAheadWithSameScore(const BoardPeriod& collection, const BestScore& best,
                                                                  const std::string& userId, std::int64_t sharing)
{
    // A count walks the rows it counts: walk the players on the player's
    // nearer side, as the times suggest. The guess decides only the length of
    // the walk, never the answer.
    const bool fromTheEnd = sharing > SmallTie && InLaterHalfOfTies(collection, best);
    SqliteStatement& count = fromTheEnd ? m_countBehindWithSameScore : m_countAheadWithSameScore;
    auto use = count.Use();
    BindCollection(count, collection);
    count.Bind(4, best.score);
    count.Bind(5, best.reachedAt);
    count.Bind(6, userId);
    if (!count.Step())
        return std::nullopt;
    // Neither count includes the player, hence the - 1: with 1000 sharing and 100 behind, 1000 - 1
    // - 100 = 899 are ahead.
    return fromTheEnd ? sharing - 1 - count.Int(0) : count.Int(0);
}

// Compares the player's time with the midpoint between the first and last time at this score. With
// times from 100 to 200 and the player at 160, 60 * 2 > 100 picks the later half. An end that
// gives no row keeps the player's own time.
bool SqliteReader::InLaterHalfOfTies(const BoardPeriod& collection, const BestScore& best)
{
    std::int64_t times[2] = {best.reachedAt, best.reachedAt};
    SqliteStatement* ends[2] = {&m_earliestWithScore, &m_latestWithScore};
    for (int end = 0; end < 2; ++end) {
        auto use = ends[end]->Use();
        BindCollection(*ends[end], collection);
        ends[end]->Bind(4, best.score);
        if (ends[end]->Step())
            times[end] = ends[end]->Int(0);
    }
    return (best.reachedAt - times[0]) * 2 > times[1] - times[0];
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
            // With 2 players on 90, 5 on 80 and 3 on 70, rank 4 is past the first 2, but 2 + 5
            // reaches it, so score is 80 and before is 2. The walk reads one row per distinct
            // score, not one per player.
            if (before + players >= firstRank) {
                score = m_scoresDescending.Int(0);
                break;
            }
            before += players;
        }
        if (m_scoresDescending.Failed())
            return std::nullopt;
    }
    // score is still -1 when firstRank lies past the last player: an empty page, not a failure.
    if (score < 0 || count <= 0)
        return rows;
    auto use = m_rowsFrom.Use();
    BindCollection(m_rowsFrom, collection);
    m_rowsFrom.Bind(4, score);
    m_rowsFrom.Bind(5, static_cast<std::int64_t>(count));
    // Skips the tied rows ahead of firstRank, 4 - 1 - 2 = 1 in the example above, so the offset
    // stays within one score's ties however deep the page lies.
    m_rowsFrom.Bind(6, firstRank - 1 - before);
    for (std::int64_t rank = firstRank; m_rowsFrom.Step(); ++rank)
        rows.push_back(RankedRow{rank, m_rowsFrom.Text(0), m_rowsFrom.Text(2), m_rowsFrom.Int(1)});
    if (m_rowsFrom.Failed())
        return std::nullopt;
    return rows;
}

bool SqliteReader::AppendNeighbours(SqliteStatement& statement, const BoardPeriod& collection, const OwnEntry& own,
                                    std::size_t limit, std::vector<RankedRow>& rows)
{
    if (rows.size() >= limit)
        return true;
    auto use = statement.Use();
    BindCollection(statement, collection);
    statement.Bind(4, own.row.score);
    statement.Bind(5, own.reachedAt);
    statement.Bind(6, own.row.userId);
    // Asks only for what this side still lacks: a limit of 14 with 5 rows found leaves 9. The rows
    // keep rank 0 until LoadRowsAround numbers them.
    statement.Bind(7, static_cast<std::int64_t>(limit - rows.size()));
    while (statement.Step())
        rows.push_back(RankedRow{0, statement.Text(0), statement.Text(2), statement.Int(1)});
    return !statement.Failed();
}

std::optional<std::vector<RankedRow>> SqliteReader::LoadRowsAround(const BoardPeriod& collection, const OwnEntry& own, int above, int below)
{
    Snapshot snapshot(*this);
    std::vector<RankedRow> before;
    std::vector<RankedRow> after;
    // The ranges go from nearest to furthest, so both lists grow outwards without gaps. A negative
    // count is raised to 0, as the cast to size_t would make it a huge limit.
    for (int part = 0; part < 3; ++part) {
        if (!AppendNeighbours(m_rowsBefore[part], collection, own, static_cast<std::size_t>(std::max(0, above)), before) ||
            !AppendNeighbours(m_rowsAfter[part], collection, own, static_cast<std::size_t>(std::max(0, below)), after))
            return std::nullopt;
    }
    std::vector<RankedRow> rows(before.rbegin(), before.rend());
    rows.push_back(own.row);
    rows.insert(rows.end(), after.begin(), after.end());
    // Ranks follow from the player's: rank 50 with 14 rows before it starts at 36. Counting the
    // rows found, not those asked for, keeps this right near the top.
    const std::int64_t firstRank = own.row.rank - static_cast<std::int64_t>(before.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].rank = firstRank + static_cast<std::int64_t>(i);
    return rows;
}

} // namespace services
