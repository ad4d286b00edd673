/*
 * Stores players, achievements and ranked scores in one SQLite database. Writes share one
 * connection under m_mutex, while reads go to a read-only connection of the calling thread or,
 * when it has none, to the writer's connection under that same mutex. Score reports are queued,
 * and one of the waiting threads writes the whole queue in a single transaction, then prunes
 * periods that are past keeping. Throughout, a row of score_counts must equal the number of
 * entries with that score in its collection, so the two tables change together.
 */
#include "services/core/SqliteStorage.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <filesystem>

namespace services {

namespace {

// Ceiling for adding to a stored total: 999'999'999'990 plus 20 is kept as 1'000'000'000'000.
constexpr std::int64_t MaxSteps = 1'000'000'000'000;
// The most entries that one pass deletes per board and span, which keeps each delete short while
// the write lock is held. 4500 old entries take three passes: 2000, 2000 and 500.
constexpr std::int64_t PruneChunk = 2000;
constexpr std::int64_t SecondsBetweenPrunes = 60;
// Threads that get read connections of their own; past them reads share the writer's.
constexpr std::size_t MaxReaders = 256;

// Runs at each open, so every statement has to tolerate existing tables. The index entries_order
// holds the ranking itself: higher score first, then the earlier time, then the larger user_id.
// score_counts has one row per distinct score, so counting players above a score need not walk
// their entries.
const char* const Schema = R"sql(
CREATE TABLE IF NOT EXISTS players (
    user_id TEXT PRIMARY KEY NOT NULL, token_hash TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL, created_at INTEGER NOT NULL) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS achievements (
    user_id TEXT NOT NULL, achievement TEXT NOT NULL, percent REAL NOT NULL, steps INTEGER NOT NULL,
    PRIMARY KEY (user_id, achievement)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS step_reports (
    user_id TEXT PRIMARY KEY NOT NULL, last_report INTEGER NOT NULL) WITHOUT ROWID;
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
    // The period comes from the time of the report, not of the write, so a report written just
    // after midnight still counts for the day it carries.
    for (int i = 0; i < 3; ++i)
        collections[i] = BoardPeriod{record.board, spans[i], PeriodOf(spans[i], record.reportedAt)};
    return collections;
}

bool CreateFolderOf(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    // A bare file name has no parent folder, and there is nothing to create. A folder that already
    // exists is no error.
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
    // NOMUTEX turns off SQLite's own locking of the connection, so once Open() has returned,
    // m_mutex must be held for any use of it.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    // Taken over before the result is checked, because a failed open can still hand out a
    // connection that has to be closed.
    storage->m_db.reset(db);
    if (opened != SQLITE_OK) {
        engine::Log::Error("services store " + path + ": cannot open: " + (db ? sqlite3_errmsg(db) : "out of memory"));
        return nullptr;
    }
    if (!storage->Configure()) {
        engine::Log::Error("services store " + path + ": cannot be used");
        return nullptr;
    }
    // Set just for files: a second connection to ":memory:" would see an empty database of its
    // own. An empty path makes every read use the writer's connection.
    if (path != ":memory:")
        storage->m_readerPath = path;
    return storage;
}

// sqlite3_close refuses a connection with unfinalised statements, so the statement members have to
// be destroyed before m_db.
void SqliteStorage::Closer::operator()(sqlite3* db) const { sqlite3_close(db); }

bool SqliteStorage::Exec(const char* sql)
{
    if (sqlite3_exec(m_db.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    engine::Log::Error(std::string("services store: ") + sqlite3_errmsg(m_db.get()));
    return false;
}

// Order matters: the settings come first, then the tables, then the statements, which do not
// compile until their tables exist.
bool SqliteStorage::Configure()
{
    sqlite3* db = m_db.get();
    // Waits up to five seconds for another connection's lock instead of failing at once.
    sqlite3_busy_timeout(db, 5000);
    // In WAL mode, NORMAL skips the sync at each commit: a power cut may lose the latest commits
    // but does not corrupt the file. A negative cache size counts KiB, so this is 64 MiB; the
    // mapping limit is 1 GiB.
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL") || !Exec("PRAGMA cache_size=-65536") ||
        !Exec("PRAGMA mmap_size=1073741824") || !Exec(Schema))
        return false;
    m_writerReads = SqliteReader::Borrow(db);
    // BEGIN IMMEDIATE takes the write lock at the start, so a transaction that reads first cannot
    // fail later when it turns to writing. Raising a percent leaves the steps alone and keeps the
    // larger value: 40 stored and 25 reported stays 40. The step report's WHERE makes a repeated
    // or older number change no row, which AddAchievementSteps() relies on.
    return m_writerReads && m_begin.Prepare(db, "BEGIN IMMEDIATE") && m_commit.Prepare(db, "COMMIT") && m_rollback.Prepare(db, "ROLLBACK") &&
           m_insertPlayer.Prepare(db, "INSERT INTO players (user_id, token_hash, name, created_at) VALUES (?1, ?2, ?3, ?4)") &&
           m_setName.Prepare(db, "UPDATE players SET name = ?2 WHERE user_id = ?1") &&
           m_raisePercent.Prepare(db, "INSERT INTO achievements (user_id, achievement, percent, steps) VALUES (?1, ?2, ?3, ?4) "
                                      "ON CONFLICT (user_id, achievement) DO UPDATE SET percent = max(percent, excluded.percent) "
                                      "RETURNING percent, steps") &&
           m_addSteps.Prepare(db, "INSERT INTO achievements (user_id, achievement, percent, steps) VALUES (?1, ?2, ?3, ?4) "
                                  "ON CONFLICT (user_id, achievement) DO UPDATE SET steps = min(steps + excluded.steps, ?5) "
                                  "RETURNING percent, steps") &&
           // A player's steps reports come one at a time, numbered upwards.
           m_markStepReport.Prepare(db, "INSERT INTO step_reports (user_id, last_report) VALUES (?1, ?2) "
                                        "ON CONFLICT (user_id) DO UPDATE SET last_report = excluded.last_report "
                                        "WHERE excluded.last_report > last_report") &&
           m_upsertEntry.Prepare(db, "INSERT INTO entries (board, span, period, user_id, score, reached_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
                                     "ON CONFLICT (board, span, period, user_id) DO UPDATE SET score = excluded.score, reached_at = excluded.reached_at") &&
           m_countDown.Prepare(db, "UPDATE score_counts SET players = players - 1 WHERE board = ?1 AND span = ?2 AND period = ?3 AND score = ?4") &&
           m_dropEmptyCount.Prepare(db, "DELETE FROM score_counts WHERE board = ?1 AND span = ?2 AND period = ?3 AND score = ?4 AND players <= 0") &&
           m_countUp.Prepare(db, "INSERT INTO score_counts (board, span, period, score, players) VALUES (?1, ?2, ?3, ?4, 1) "
                                 "ON CONFLICT (board, span, period, score) DO UPDATE SET players = players + 1") &&
           m_boards.Prepare(db, "SELECT DISTINCT board FROM score_counts WHERE span = ?1 AND period < ?2") &&
           m_pruneEntries.Prepare(db, "DELETE FROM entries WHERE (board, span, period, user_id) IN "
                                      "(SELECT board, span, period, user_id FROM entries WHERE board = ?1 AND span = ?2 AND period < ?3 LIMIT ?4)") &&
           m_pruneCounts.Prepare(db, "DELETE FROM score_counts WHERE board = ?1 AND span = ?2 AND period < ?3 AND NOT EXISTS "
                                     "(SELECT 1 FROM entries WHERE board = ?1 AND span = ?2 AND period < ?3)");
}

// Null sends the caller to the writer's connection. A failed open leaves an empty place in the
// map, so the same thread tries again at its next read. A new thread that gets the id of an ended
// one takes over its reader.
SqliteReader* SqliteStorage::ReaderOfThisThread()
{
    if (m_readerPath.empty())
        return nullptr;
    std::lock_guard<std::mutex> lock(m_readersMutex);
    std::unique_ptr<SqliteReader>& reader = m_readers[std::this_thread::get_id()];
    // The place just made for this thread is already counted, hence <=: the 256th thread still
    // gets a reader, the 257th does not.
    if (!reader && m_readers.size() <= MaxReaders)
        reader = SqliteReader::Open(m_readerPath);
    return reader.get();
}

// Runs `read` on a reader that no other thread is using. The fallback locks m_mutex, which is not
// recursive, so code that already holds it must use m_writerReads directly, as KeepBetter() does.
template <class Read>
auto SqliteStorage::WithReader(Read read)
{
    // Only this thread ever uses its reader: no lock needed while it reads.
    if (SqliteReader* reader = ReaderOfThisThread())
        return read(*reader);
    std::lock_guard<std::mutex> lock(m_mutex);
    return read(*m_writerReads);
}

// A user id or token hash that already exists breaks a uniqueness rule of the table: the insert
// fails, is logged and gives false.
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
    return WithReader([&](SqliteReader& reader) { return reader.FindPlayer(tokenHash); });
}

bool SqliteStorage::SetName(const std::string& userId, const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto use = m_setName.Use();
    m_setName.Bind(1, userId);
    m_setName.Bind(2, name);
    // An unknown user id changes no row and still gives true.
    return m_setName.Run();
}

std::optional<std::vector<Profile>> SqliteStorage::LoadProfiles(const std::vector<std::string>& userIds)
{
    return WithReader([&](SqliteReader& reader) { return reader.LoadProfiles(userIds); });
}

std::optional<AchievementState> SqliteStorage::UpsertAchievement(SqliteStatement& statement, const std::string& userId,
                                                                 const std::string& id, double percent, std::int64_t steps)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return UpsertAchievementLocked(statement, userId, id, percent, steps);
}

// The caller holds m_mutex, either through UpsertAchievement() or around a larger transaction. The
// result is the stored state after the write, not the values passed in.
std::optional<AchievementState> SqliteStorage::UpsertAchievementLocked(SqliteStatement& statement, const std::string& userId,
                                                                       const std::string& id, double percent, std::int64_t steps)
{
    auto use = statement.Use();
    statement.Bind(1, userId);
    statement.Bind(2, id);
    statement.Bind(3, percent);
    statement.Bind(4, steps);
    // The statement for percents has no fifth parameter.
    if (&statement == &m_addSteps)
        statement.Bind(5, MaxSteps);
    if (!statement.Step())
        return std::nullopt;
    // Copied before Run() steps past the returned row. Run() then has to reach the end, because
    // outside a transaction the change commits when the statement finishes.
    AchievementState state{id, statement.Real(0), statement.Int(1)};
    return statement.Run() ? std::optional<AchievementState>(state) : std::nullopt;
}

std::optional<AchievementState> SqliteStorage::RaiseAchievementPercent(const std::string& userId, const std::string& id, double percent)
{
    // The zero steps matter just for a new row; an existing one keeps its steps.
    return UpsertAchievement(m_raisePercent, userId, id, percent, 0);
}

std::optional<AchievementState> SqliteStorage::AddAchievementSteps(const std::string& userId, const std::string& id, std::int64_t steps,
                                                                  std::int64_t report)
{
    // Without a positive report number there is nothing to recognise a repeat by, so each call
    // adds its steps.
    if (report <= 0)
        return UpsertAchievement(m_addSteps, userId, id, 0.0, steps);
    // The report's mark and its steps in one transaction: both or neither.
    std::lock_guard<std::mutex> lock(m_mutex);
    std::optional<AchievementState> state;
    const bool written = InTransaction([&] {
        auto use = m_markStepReport.Use();
        m_markStepReport.Bind(1, userId);
        m_markStepReport.Bind(2, report);
        if (!m_markStepReport.Run())
            return false;
        // No changed row means the number is not above the stored one. With 7 stored, a report 7
        // or 5 adds nothing but still returns the current state. This must be asked before the
        // next write replaces the count of changes.
        if (sqlite3_changes(m_db.get()) == 0)
            steps = 0; // counted when it first came
        state = UpsertAchievementLocked(m_addSteps, userId, id, 0.0, steps);
        return state.has_value();
    });
    // The state may be filled in although the commit failed, so `written` decides.
    return written ? state : std::nullopt;
}

std::optional<std::vector<AchievementState>> SqliteStorage::LoadAchievements(const std::string& userId)
{
    return WithReader([&](SqliteReader& reader) { return reader.LoadAchievements(userId); });
}

std::optional<BestScore> SqliteStorage::FindBest(const std::string& board, const std::string& userId)
{
    // Finds the all-time entry as long as PeriodOf() files it under period 0, the way
    // CollectionsOf() stores it.
    return WithReader([&](SqliteReader& reader) { return reader.FindBest(BoardPeriod{board, TimeSpan::AllTime, 0}, userId); });
}

// Moves one player into or out of a score's count. It must share a transaction with the change to
// the entry, or the counts drift from the entries. A count that falls from 1 to 0 loses its row,
// so no empty scores pile up.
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

// Call inside a transaction with m_mutex held. With 900 stored, a report of 900 changes nothing
// and so keeps the earlier time; a report of 950 takes one player off 900, overwrites the entry
// and adds one to 950.
bool SqliteStorage::KeepBetter(const BoardPeriod& collection, const ScoreRecord& record)
{
    // Read on the writer's connection, which sees what this transaction has already written: one
    // batch may hold two reports of the same player.
    const std::optional<BestScore> old = m_writerReads->FindBest(collection, record.userId);
    if (!old)
        return false;
    // Nothing to improve is a success; false would roll back the whole batch.
    if (old->found && old->score >= record.score)
        return true;
    if (old->found && !Count(collection, old->score, false))
        return false;
    auto use = m_upsertEntry.Use();
    BindCollection(m_upsertEntry, collection);
    m_upsertEntry.Bind(4, record.userId);
    m_upsertEntry.Bind(5, record.score);
    m_upsertEntry.Bind(6, record.reportedAt);
    return m_upsertEntry.Run() && Count(collection, record.score, true);
}

// Returns once the report's transaction has ended. While thread A writes, B and C queue and wait;
// when A finishes, one of them writes both reports in one transaction and the other finds its own
// done. Many reports thus share the cost of one commit.
bool SqliteStorage::RecordScore(const ScoreRecord& record)
{
    // The queue points at this local and at the caller's record, which works because the function
    // does not return normally before the report is done.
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
        // Includes this thread's own report: a batch that had taken it earlier would have marked
        // it done before m_writing was cleared.
        reports.swap(m_queue);
        // Released so that others can queue during the write, and because WriteReports() locks the
        // same mutex itself, after m_mutex.
        queueLock.unlock();
        WriteReports(reports);
        queueLock.lock();
        m_writing = false;
        m_reportsDone.notify_all();
    }
    return mine.written;
}

// The caller holds m_mutex. `write` runs just when the transaction has begun, and its false, like
// a failed commit, undoes what it wrote.
bool SqliteStorage::InTransaction(const std::function<bool()>& write)
{
    bool written = false;
    {
        auto use = m_begin.Use();
        written = m_begin.Run();
    }
    written = written && write();
    if (written) {
        auto use = m_commit.Use();
        written = m_commit.Run();
    }
    // Autocommit is off while a transaction is open. A failed BEGIN opens none, and some errors
    // make SQLite roll back by itself; a ROLLBACK would then be an error of its own.
    if (!written && !sqlite3_get_autocommit(m_db.get())) {
        auto use = m_rollback.Use();
        m_rollback.Run();
    }
    return written;
}

// The batch stands or falls as one: a single failing report rolls back the others, and each of
// their callers gets false.
void SqliteStorage::WriteReports(const std::vector<PendingReport*>& reports)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::int64_t latest = 0;
    const bool written = InTransaction([&] {
        for (const PendingReport* report : reports) {
            for (const BoardPeriod& collection : CollectionsOf(*report->record)) {
                if (!KeepBetter(collection, *report->record))
                    return false;
            }
            latest = std::max(latest, report->record->reportedAt);
        }
        return true;
    });
    // Comes after the commit, so trouble while pruning cannot undo the scores or change what the
    // callers are told.
    if (written)
        PruneOldPeriods(latest);
    // The waiting threads read these fields under this mutex. Once it is released, a waiter may
    // return and its report vanish, so the pointers must not be used after that.
    std::lock_guard<std::mutex> queueLock(m_queueMutex);
    for (PendingReport* report : reports) {
        report->done = true;
        report->written = written;
    }
}

// Takes its time from the newest report in the batch, not from a clock. The caller holds m_mutex;
// each delete commits by itself.
void SqliteStorage::PruneOldPeriods(std::int64_t now)
{
    // After a prune at 1000, a batch at 1059 is skipped and one at 1060 prunes. Leftovers from a
    // full chunk lift the wait, so the next written batch carries on.
    if (!m_pruneUnfinished && now - m_prunedAt < SecondsBetweenPrunes)
        return;
    m_prunedAt = now;
    m_pruneUnfinished = false;
    // All-time entries do not expire.
    for (TimeSpan span : {TimeSpan::Daily, TimeSpan::Weekly}) {
        // The first period that is still kept: every one before it ended long enough ago.
        std::int64_t keptFrom = PeriodOf(span, now);
        // Walks back from the current period. If that is 20, and 19 is still kept but 18 is not,
        // it stops at 19, and the periods below 19 are deleted.
        while (keptFrom > 0 && PeriodKeptUntil(span, keptFrom - 1) > now)
            --keptFrom;
        std::vector<std::string> boards;
        {
            auto use = m_boards.Use();
            m_boards.Bind(1, static_cast<std::int64_t>(span));
            m_boards.Bind(2, keptFrom);
            // The names are gathered first, so that no select is open on score_counts while its
            // rows are deleted.
            while (m_boards.Step())
                boards.push_back(m_boards.Text(0));
        }
        for (const std::string& board : boards) {
            {
                auto use = m_pruneEntries.Use();
                // The third parameter is a limit here, not a match: the statement takes the
                // periods before it.
                BindCollection(m_pruneEntries, BoardPeriod{board, span, keptFrom});
                m_pruneEntries.Bind(4, PruneChunk);
                m_pruneEntries.Run();
                // A full chunk means that more may be left.
                m_pruneUnfinished = m_pruneUnfinished || sqlite3_changes(m_db.get()) >= PruneChunk;
            }
            // Deletes nothing while the board has any old entry in this span. The counts must
            // outlast the entries because m_boards finds the boards through them; dropped earlier,
            // the remaining entries would not be found by the next pass.
            auto use = m_pruneCounts.Use();
            BindCollection(m_pruneCounts, BoardPeriod{board, span, keptFrom});
            m_pruneCounts.Run();
        }
    }
}

std::optional<OwnEntry> SqliteStorage::FindEntry(const BoardPeriod& collection, const std::string& userId)
{
    return WithReader([&](SqliteReader& reader) { return reader.FindEntry(collection, userId); });
}

std::optional<std::vector<RankedRow>> SqliteStorage::LoadRows(const BoardPeriod& collection, std::int64_t firstRank, int count)
{
    return WithReader([&](SqliteReader& reader) { return reader.LoadRows(collection, firstRank, count); });
}

// `own` comes from an earlier read, and no lock spans the two calls, so a write may fall between
// them.
std::optional<std::vector<RankedRow>> SqliteStorage::LoadRowsAround(const BoardPeriod& collection, const OwnEntry& own, int above, int below)
{
    return WithReader([&](SqliteReader& reader) { return reader.LoadRowsAround(collection, own, above, below); });
}

} // namespace services
