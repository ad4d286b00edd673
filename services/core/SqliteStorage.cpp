#include "services/core/SqliteStorage.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <filesystem>

namespace services {

namespace {

constexpr std::int64_t MaxSteps = 1'000'000'000'000;
constexpr std::int64_t PruneChunk = 2000;
constexpr std::int64_t SecondsBetweenPrunes = 60;

const char* const Schema = R"sql(
CREATE TABLE IF NOT EXISTS players (
    user_id TEXT PRIMARY KEY NOT NULL, token_hash TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL, created_at INTEGER NOT NULL) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS achievements (
    user_id TEXT NOT NULL, achievement TEXT NOT NULL, percent REAL NOT NULL, steps INTEGER NOT NULL,
    PRIMARY KEY (user_id, achievement)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS entries (
    board TEXT NOT NULL, span INTEGER NOT NULL, period INTEGER NOT NULL, user_id TEXT NOT NULL,
    score INTEGER NOT NULL, reached_at INTEGER NOT NULL,
    PRIMARY KEY (board, span, period, user_id)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS entries_order ON entries (board, span, period, score DESC, reached_at, user_id DESC);
CREATE TABLE IF NOT EXISTS score_counts (
    board TEXT NOT NULL, span INTEGER NOT NULL, period INTEGER NOT NULL, score INTEGER NOT NULL,
    players INTEGER NOT NULL, PRIMARY KEY (board, span, period, score)) WITHOUT ROWID;
)sql";

// The three collections a report goes to.
std::array<BoardPeriod, 3> CollectionsOf(const ScoreRecord& record)
{
    std::array<BoardPeriod, 3> collections;
    const TimeSpan spans[] = {TimeSpan::Daily, TimeSpan::Weekly, TimeSpan::AllTime};
    for (int i = 0; i < 3; ++i)
        collections[i] = BoardPeriod{record.board, spans[i], PeriodOf(spans[i], record.reportedAt)};
    return collections;
}

void BindCollection(SqliteStatement& statement, const BoardPeriod& collection)
{
    statement.Bind(1, collection.board);
    statement.Bind(2, static_cast<std::int64_t>(collection.span));
    statement.Bind(3, collection.period);
}

bool CreateFolderOf(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
    return !error;
}

} // namespace

std::unique_ptr<SqliteStorage> SqliteStorage::Open(const std::string& path)
{
    std::unique_ptr<SqliteStorage> storage(new SqliteStorage());
    if (path != ":memory:" && !CreateFolderOf(path)) {
        engine::Log::Error("services store: cannot create the folder of " + path);
        return nullptr;
    }
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    storage->m_db.reset(db);
    if (opened != SQLITE_OK) {
        engine::Log::Error("services store " + path + ": cannot open: " + (db ? sqlite3_errmsg(db) : "out of memory"));
        return nullptr;
    }
    if (!storage->Configure()) {
        engine::Log::Error("services store " + path + ": cannot be used");
        return nullptr;
    }
    return storage;
}

void SqliteStorage::Closer::operator()(sqlite3* db) const { sqlite3_close(db); }

bool SqliteStorage::Exec(const char* sql)
{
    if (sqlite3_exec(m_db.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    engine::Log::Error(std::string("services store: ") + sqlite3_errmsg(m_db.get()));
    return false;
}

bool SqliteStorage::Configure()
{
    sqlite3* db = m_db.get();
    sqlite3_busy_timeout(db, 5000);
    return Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=NORMAL") && Exec("PRAGMA cache_size=-65536") && Exec("PRAGMA mmap_size=1073741824") &&
           Exec(Schema) && m_begin.Prepare(db, "BEGIN IMMEDIATE") && m_commit.Prepare(db, "COMMIT") &&
           m_rollback.Prepare(db, "ROLLBACK") &&
           m_insertPlayer.Prepare(db, "INSERT INTO players (user_id, token_hash, name, created_at) VALUES (?1, ?2, ?3, ?4)") &&
           m_findPlayer.Prepare(db, "SELECT user_id, created_at FROM players WHERE token_hash = ?1") &&
           m_setName.Prepare(db, "UPDATE players SET name = ?2 WHERE user_id = ?1") &&
           m_findName.Prepare(db, "SELECT name FROM players WHERE user_id = ?1") &&
           m_raisePercent.Prepare(db, "INSERT INTO achievements (user_id, achievement, percent, steps) VALUES (?1, ?2, ?3, ?4) "
                                        "ON CONFLICT (user_id, achievement) DO UPDATE SET percent = max(percent, excluded.percent) "
                                        "RETURNING percent, steps") &&
           m_addSteps.Prepare(db, "INSERT INTO achievements (user_id, achievement, percent, steps) VALUES (?1, ?2, ?3, ?4) "
                                    "ON CONFLICT (user_id, achievement) DO UPDATE SET steps = min(steps + excluded.steps, ?5) "
                                    "RETURNING percent, steps") &&
           m_loadAchievements.Prepare(db, "SELECT achievement, percent, steps FROM achievements WHERE user_id = ?1 ORDER BY achievement") &&
           m_findEntry.Prepare(db, "SELECT score, reached_at FROM entries WHERE board = ?1 AND span = ?2 AND period = ?3 AND user_id = ?4") &&
           m_upsertEntry.Prepare(db, "INSERT INTO entries (board, span, period, user_id, score, reached_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
                                       "ON CONFLICT (board, span, period, user_id) DO UPDATE SET score = excluded.score, reached_at = excluded.reached_at") &&
           m_countDown.Prepare(db, "UPDATE score_counts SET players = players - 1 WHERE board = ?1 AND span = ?2 AND period = ?3 AND score = ?4") &&
           m_dropEmptyCount.Prepare(db, "DELETE FROM score_counts WHERE board = ?1 AND span = ?2 AND period = ?3 AND score = ?4 AND players <= 0") &&
           m_countUp.Prepare(db, "INSERT INTO score_counts (board, span, period, score, players) VALUES (?1, ?2, ?3, ?4, 1) "
                                   "ON CONFLICT (board, span, period, score) DO UPDATE SET players = players + 1") &&
           m_countAbove.Prepare(db, "SELECT coalesce(sum(players), 0) FROM score_counts WHERE board = ?1 AND span = ?2 AND period = ?3 AND score > ?4") &&
           m_countAheadWithSameScore.Prepare(db, "SELECT count(*) FROM entries WHERE board = ?1 AND span = ?2 AND period = ?3 AND score = ?4 "
                                                   "AND (reached_at < ?5 OR (reached_at = ?5 AND user_id > ?6))") &&
           m_countAll.Prepare(db, "SELECT coalesce(sum(players), 0) FROM score_counts WHERE board = ?1 AND span = ?2 AND period = ?3") &&
           m_scoresDescending.Prepare(db, "SELECT score, players FROM score_counts WHERE board = ?1 AND span = ?2 AND period = ?3 ORDER BY score DESC") &&
           // The names are joined after the offset, or every skipped row would look its name up too.
           m_rowsFrom.Prepare(db, "SELECT e.user_id, e.score, coalesce(p.name, '') FROM "
                                  "(SELECT user_id, score, reached_at FROM entries INDEXED BY entries_order "
                                  "WHERE board = ?1 AND span = ?2 AND period = ?3 AND score <= ?4 "
                                  "ORDER BY score DESC, reached_at, user_id DESC LIMIT ?5 OFFSET ?6) e "
                                  "LEFT JOIN players p ON p.user_id = e.user_id ORDER BY e.score DESC, e.reached_at, e.user_id DESC") &&
           m_boards.Prepare(db, "SELECT DISTINCT board FROM score_counts WHERE span = ?1 AND period < ?2") &&
           m_pruneEntries.Prepare(db, "DELETE FROM entries WHERE (board, span, period, user_id) IN "
                                        "(SELECT board, span, period, user_id FROM entries WHERE board = ?1 AND span = ?2 AND period < ?3 LIMIT ?4)") &&
           m_pruneCounts.Prepare(db, "DELETE FROM score_counts WHERE board = ?1 AND span = ?2 AND period < ?3 AND NOT EXISTS "
                                       "(SELECT 1 FROM entries WHERE board = ?1 AND span = ?2 AND period < ?3)");
}

bool SqliteStorage::CreatePlayer(const PlayerRecord& player)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto use = m_insertPlayer.Use();
    m_insertPlayer.Bind(1, player.userId);
    m_insertPlayer.Bind(2, player.tokenHash);
    m_insertPlayer.Bind(3, player.name);
    m_insertPlayer.Bind(4, player.createdAt);
    return m_insertPlayer.Run();
}

std::optional<PlayerIdentity> SqliteStorage::FindPlayer(const std::string& tokenHash)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto use = m_findPlayer.Use();
    m_findPlayer.Bind(1, tokenHash);
    PlayerIdentity identity;
    if (m_findPlayer.Step())
        identity = PlayerIdentity{true, m_findPlayer.Text(0), m_findPlayer.Int(1)};
    if (m_findPlayer.Failed())
        return std::nullopt;
    return identity;
}

bool SqliteStorage::SetName(const std::string& userId, const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto use = m_setName.Use();
    m_setName.Bind(1, userId);
    m_setName.Bind(2, name);
    return m_setName.Run();
}

std::optional<std::vector<Profile>> SqliteStorage::LoadProfiles(const std::vector<std::string>& userIds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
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

std::optional<AchievementState> SqliteStorage::UpsertAchievement(SqliteStatement& statement, const std::string& userId,
                                                                 const std::string& id, double percent, std::int64_t steps)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto use = statement.Use();
    statement.Bind(1, userId);
    statement.Bind(2, id);
    statement.Bind(3, percent);
    statement.Bind(4, steps);
    if (&statement == &m_addSteps)
        statement.Bind(5, MaxSteps);
    if (!statement.Step())
        return std::nullopt;
    AchievementState state{id, statement.Real(0), statement.Int(1)};
    return statement.Run() ? std::optional<AchievementState>(state) : std::nullopt;
}

std::optional<AchievementState> SqliteStorage::RaiseAchievementPercent(const std::string& userId, const std::string& id, double percent)
{
    return UpsertAchievement(m_raisePercent, userId, id, percent, 0);
}

std::optional<AchievementState> SqliteStorage::AddAchievementSteps(const std::string& userId, const std::string& id, std::int64_t steps)
{
    return UpsertAchievement(m_addSteps, userId, id, 0.0, steps);
}

std::optional<std::vector<AchievementState>> SqliteStorage::LoadAchievements(const std::string& userId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto use = m_loadAchievements.Use();
    m_loadAchievements.Bind(1, userId);
    std::vector<AchievementState> states;
    while (m_loadAchievements.Step())
        states.push_back(AchievementState{m_loadAchievements.Text(0), m_loadAchievements.Real(1), m_loadAchievements.Int(2)});
    if (m_loadAchievements.Failed())
        return std::nullopt;
    return states;
}

BestScore SqliteStorage::ReadBest(const BoardPeriod& collection, const std::string& userId, bool& failed)
{
    auto use = m_findEntry.Use();
    BindCollection(m_findEntry, collection);
    m_findEntry.Bind(4, userId);
    BestScore best;
    if (m_findEntry.Step())
        best = BestScore{true, m_findEntry.Int(0), m_findEntry.Int(1)};
    failed = m_findEntry.Failed();
    return best;
}

std::optional<BestScore> SqliteStorage::FindBest(const std::string& board, const std::string& userId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    bool failed = false;
    const BestScore best = ReadBest(BoardPeriod{board, TimeSpan::AllTime, 0}, userId, failed);
    if (failed)
        return std::nullopt;
    return best;
}

bool SqliteStorage::Count(const BoardPeriod& collection, std::int64_t score, bool up)
{
    SqliteStatement& change = up ? m_countUp : m_countDown;
    {
        auto use = change.Use();
        BindCollection(change, collection);
        change.Bind(4, score);
        if (!change.Run())
            return false;
    }
    if (up)
        return true;
    auto use = m_dropEmptyCount.Use();
    BindCollection(m_dropEmptyCount, collection);
    m_dropEmptyCount.Bind(4, score);
    return m_dropEmptyCount.Run();
}

bool SqliteStorage::KeepBetter(const BoardPeriod& collection, const ScoreRecord& record)
{
    bool failed = false;
    const BestScore old = ReadBest(collection, record.userId, failed);
    if (failed)
        return false;
    if (old.found && old.score >= record.score)
        return true;
    if (old.found && !Count(collection, old.score, false))
        return false;
    auto use = m_upsertEntry.Use();
    BindCollection(m_upsertEntry, collection);
    m_upsertEntry.Bind(4, record.userId);
    m_upsertEntry.Bind(5, record.score);
    m_upsertEntry.Bind(6, record.reportedAt);
    return m_upsertEntry.Run() && Count(collection, record.score, true);
}

bool SqliteStorage::RecordScore(const ScoreRecord& record)
{
    PendingReport mine{&record};
    std::unique_lock<std::mutex> queueLock(m_queueMutex);
    m_queue.push_back(&mine);
    while (!mine.done) {
        if (m_writing) {
            m_reportsDone.wait(queueLock);
            continue;
        }
        // No commit runs: this thread writes everything queued so far.
        m_writing = true;
        std::vector<PendingReport*> reports;
        reports.swap(m_queue);
        queueLock.unlock();
        WriteReports(reports);
        queueLock.lock();
        m_writing = false;
        m_reportsDone.notify_all();
    }
    return mine.written;
}

void SqliteStorage::WriteReports(const std::vector<PendingReport*>& reports)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    bool written = false;
    {
        auto use = m_begin.Use();
        written = m_begin.Run();
    }
    std::int64_t latest = 0;
    for (const PendingReport* report : reports) {
        for (const BoardPeriod& collection : CollectionsOf(*report->record))
            written = written && KeepBetter(collection, *report->record);
        latest = std::max(latest, report->record->reportedAt);
    }
    if (written) {
        auto use = m_commit.Use();
        written = m_commit.Run();
    }
    if (!written && !sqlite3_get_autocommit(m_db.get())) {
        auto use = m_rollback.Use();
        m_rollback.Run();
    }
    if (written)
        PruneOldPeriods(latest);
    std::lock_guard<std::mutex> queueLock(m_queueMutex);
    for (PendingReport* report : reports) {
        report->done = true;
        report->written = written;
    }
}

void SqliteStorage::PruneOldPeriods(std::int64_t now)
{
    if (!m_pruneUnfinished && now - m_prunedAt < SecondsBetweenPrunes)
        return;
    m_prunedAt = now;
    m_pruneUnfinished = false;
    for (TimeSpan span : {TimeSpan::Daily, TimeSpan::Weekly}) {
        // The first period that is still kept: every one before it ended long enough ago.
        std::int64_t keptFrom = PeriodOf(span, now);
        while (keptFrom > 0 && PeriodKeptUntil(span, keptFrom - 1) > now)
            --keptFrom;
        std::vector<std::string> boards;
        {
            auto use = m_boards.Use();
            m_boards.Bind(1, static_cast<std::int64_t>(span));
            m_boards.Bind(2, keptFrom);
            while (m_boards.Step())
                boards.push_back(m_boards.Text(0));
        }
        for (const std::string& board : boards) {
            {
                auto use = m_pruneEntries.Use();
                BindCollection(m_pruneEntries, BoardPeriod{board, span, keptFrom});
                m_pruneEntries.Bind(4, PruneChunk);
                m_pruneEntries.Run();
                m_pruneUnfinished = m_pruneUnfinished || sqlite3_changes(m_db.get()) >= PruneChunk;
            }
            auto use = m_pruneCounts.Use();
            BindCollection(m_pruneCounts, BoardPeriod{board, span, keptFrom});
            m_pruneCounts.Run();
        }
    }
}

std::optional<OwnEntry> SqliteStorage::FindEntry(const BoardPeriod& collection, const std::string& userId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    bool failed = false;
    const BestScore best = ReadBest(collection, userId, failed);
    if (failed)
        return std::nullopt;
    OwnEntry entry;
    {
        auto use = m_countAll.Use();
        BindCollection(m_countAll, collection);
        if (!m_countAll.Step())
            return std::nullopt;
        entry.total = m_countAll.Int(0);
    }
    if (!best.found)
        return entry;
    std::int64_t ahead = 0;
    {
        auto use = m_countAbove.Use();
        BindCollection(m_countAbove, collection);
        m_countAbove.Bind(4, best.score);
        if (!m_countAbove.Step())
            return std::nullopt;
        ahead = m_countAbove.Int(0);
    }
    {
        auto use = m_countAheadWithSameScore.Use();
        BindCollection(m_countAheadWithSameScore, collection);
        m_countAheadWithSameScore.Bind(4, best.score);
        m_countAheadWithSameScore.Bind(5, best.reachedAt);
        m_countAheadWithSameScore.Bind(6, userId);
        if (!m_countAheadWithSameScore.Step())
            return std::nullopt;
        ahead += m_countAheadWithSameScore.Int(0);
    }
    std::string name;
    {
        auto use = m_findName.Use();
        m_findName.Bind(1, userId);
        if (m_findName.Step())
            name = m_findName.Text(0);
    }
    entry.found = true;
    entry.row = RankedRow{ahead + 1, userId, name, best.score};
    return entry;
}

std::optional<std::vector<RankedRow>> SqliteStorage::LoadRows(const BoardPeriod& collection, std::int64_t firstRank, int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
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
