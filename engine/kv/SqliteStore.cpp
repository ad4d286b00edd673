/*
 * Keeps typed values in a SQLite table through statements prepared once at open and reused by
 * later calls. Open checks an existing file, then sets up the journal, the table and the
 * statements; a failure on the way closes the connection, so outside Open a non-null m_db means
 * the statements are ready. Reads go through FindRow and writes through Upsert, with a
 * StatementReset covering each use of a cached statement. A write outside WriteBatch is committed
 * by SQLite on its own.
 */
#include "engine/kv/SqliteStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <filesystem>

namespace engine {

namespace {

// The `type` column: which alternative of Value a row holds.
enum class ValueType : int { Int = 1, String = 2 };

// Leaves a cached statement ready for its next use, however the caller returns.
class StatementReset {
public:
    explicit StatementReset(sqlite3_stmt* statement) : m_statement(statement) {}
    ~StatementReset()
    {
        // A select left standing on its row would keep its read transaction open.
        sqlite3_reset(m_statement);
        // Bound text is only borrowed from the caller, so the pointers must not stay behind in the
        // statement.
        sqlite3_clear_bindings(m_statement);
    }
    StatementReset(const StatementReset&) = delete;
    StatementReset& operator=(const StatementReset&) = delete;

private:
    sqlite3_stmt* m_statement;
};

void BindText(sqlite3_stmt* statement, int index, std::string_view text)
{
    // SQLITE_STATIC: the text outlives the step, which happens before we return.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

bool CreateFolderOf(const std::string& path)
{
    // A bare file name has no folder part, so there is nothing to create.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty())
        return true;
    std::error_code error;
    // The return value is no use here: it is false for a folder that already exists. Only the
    // error code tells a failure.
    std::filesystem::create_directories(folder, error);
    return !error;
}

} // namespace

SqliteStore::~SqliteStore() { Close(); }

bool SqliteStore::Open(const std::string& path, StoreDurability durability)
{
    // Closing first also means that a failure to create the folder leaves the store closed, not on
    // the previous file.
    Close();
    m_path = path;
    if (!CreateFolderOf(path)) {
        Log::Error("save store: cannot create the folder of " + path);
        return false;
    }
    std::error_code error;
    // Asked before the open below, which may create the file. If the question itself fails, the
    // file counts as existing and gets the health check.
    const bool fresh = !std::filesystem::exists(path, error) && !error;
    // NOMUTEX turns off SQLite's own locking of the connection, so two threads must not use this
    // store at the same time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle holding the error message, so it is logged
        // before Close frees it.
        LogFailure("cannot open");
        Close();
        return false;
    }
    if (!Configure(durability, fresh)) {
        Close();
        return false;
    }
    return true;
}

bool SqliteStore::Configure(StoreDurability durability, bool fresh)
{
    // Waits up to 2 seconds for a lock held by another connection before a statement fails as
    // busy.
    sqlite3_busy_timeout(m_db, 2000);
    if (fresh) {
        // A file we just created holds nothing a check could find damaged nor
        // a rollback journal could protect: its first page, written by the
        // switch to WAL below, goes straight in (still synced), which spares
        // the journal's three syncs. A torn first page is caught as damage by
        // the check of the next start.
        return Exec("PRAGMA journal_mode=OFF") && ConfigureJournal(durability);
    }
    return CheckHealth() && ConfigureJournal(durability);
}

// A file that is not a database only shows it at the first read.
bool SqliteStore::CheckHealth()
{
    sqlite3_stmt* check = nullptr;
    if (!Prepare("PRAGMA quick_check", &check))
        return false;
    // A sound database answers a single row "ok"; otherwise the rows describe the damage. The text
    // belongs to the statement, so it is compared before the finalize.
    const bool healthy = sqlite3_step(check) == SQLITE_ROW &&
                         std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!healthy)
        LogFailure("damaged file");
    return healthy;
}

bool SqliteStore::ConfigureJournal(StoreDurability durability)
{
    const char* sync = durability == StoreDurability::PowerLoss ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
    // The order matters: preparing a statement resolves the table name, so the table must exist
    // first. The primary key is what makes INSERT OR REPLACE overwrite a key's old row. BEGIN
    // IMMEDIATE takes the write lock at once, so a busy database shows before any entry of a batch
    // is written.
    return Exec("PRAGMA journal_mode=WAL") && Exec(sync) &&
           Exec("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)") &&
           Prepare("SELECT type, value FROM kv WHERE key = ?1", &m_select) &&
           Prepare("INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)", &m_upsert) &&
           Prepare("DELETE FROM kv WHERE key = ?1", &m_delete) && Prepare("BEGIN IMMEDIATE", &m_begin) &&
           Prepare("COMMIT", &m_commit) && Prepare("ROLLBACK", &m_rollback);
}

void SqliteStore::Close()
{
    // Statements go first because sqlite3_close refuses a connection that still has some.
    // Finalizing null does nothing, so this also works after a setup that stopped halfway.
    for (sqlite3_stmt** statement : {&m_select, &m_upsert, &m_delete, &m_begin, &m_commit, &m_rollback}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

bool SqliteStore::Exec(const char* sql)
{
    // journal_mode answers a row; sqlite3_exec discards it.
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    LogFailure(sql);
    return false;
}

bool SqliteStore::Prepare(const char* sql, sqlite3_stmt** statement)
{
    if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK)
        return true;
    LogFailure(sql);
    return false;
}

void SqliteStore::LogFailure(const char* what) const
{
    // SQLite leaves the handle null when it cannot allocate one, and then there is no message to
    // ask for.
    const char* reason = m_db ? sqlite3_errmsg(m_db) : "out of memory";
    Log::Error(std::string("save store ") + m_path + ": " + what + ": " + reason);
}

bool SqliteStore::FindRow(std::string_view key)
{
    BindText(m_select, 1, key);
    // SQLITE_DONE means the key is absent and is not logged. A real error is logged, but callers
    // see it as absent too.
    const int result = sqlite3_step(m_select);
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        LogFailure("read");
    return result == SQLITE_ROW;
}

void SqliteStore::ReportTypeMismatch(std::string_view key, const char* wanted)
{
    if (m_mismatchReported.find(key) != m_mismatchReported.end())
        return;
    m_mismatchReported.emplace(key);
    Log::Warning(std::string("save store: key \"") + std::string(key) + "\" is not " + wanted);
}

std::optional<int> SqliteStore::GetInt(std::string_view key)
{
    if (!m_db)
        return std::nullopt;
    StatementReset reset(m_select);
    if (!FindRow(key))
        return std::nullopt;
    // The type column has to decide, because SQLite would convert on reading: the string "12"
    // would come back as the int 12.
    if (sqlite3_column_int(m_select, 0) != static_cast<int>(ValueType::Int)) {
        ReportTypeMismatch(key, "an int");
        return std::nullopt;
    }
    return sqlite3_column_int(m_select, 1);
}

std::optional<std::string> SqliteStore::GetString(std::string_view key)
{
    if (!m_db)
        return std::nullopt;
    StatementReset reset(m_select);
    if (!FindRow(key))
        return std::nullopt;
    if (sqlite3_column_int(m_select, 0) != static_cast<int>(ValueType::String)) {
        ReportTypeMismatch(key, "a string");
        return std::nullopt;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_select, 1));
    // The length comes from SQLite, so zero bytes inside the text survive, and a NULL value
    // becomes an empty string. The copy is made before `reset` runs and invalidates the column's
    // pointer.
    return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(m_select, 1)));
}

bool SqliteStore::HasKey(std::string_view key)
{
    if (!m_db)
        return false;
    StatementReset reset(m_select);
    return FindRow(key);
}

// Needs an open store; the callers test m_db. It neither begins nor ends a transaction, so the
// same code serves single writes and batches.
bool SqliteStore::Upsert(std::string_view key, const Value& value)
{
    StatementReset reset(m_upsert);
    BindText(m_upsert, 1, key);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(m_upsert, 2, static_cast<int>(ValueType::Int));
        sqlite3_bind_int(m_upsert, 3, *number);
    } else {
        sqlite3_bind_int(m_upsert, 2, static_cast<int>(ValueType::String));
        BindText(m_upsert, 3, std::get<std::string>(value));
    }
    if (sqlite3_step(m_upsert) == SQLITE_DONE)
        return true;
    LogFailure("write");
    return false;
}

bool SqliteStore::SetInt(std::string_view key, int value) { return m_db && Upsert(key, Value(value)); }

bool SqliteStore::SetString(std::string_view key, std::string_view value)
{
    // The temporary Value lives until the end of this expression, so the text bound inside Upsert
    // stays valid through the step and the reset.
    return m_db && Upsert(key, Value(std::string(value)));
}

bool SqliteStore::DeleteKey(std::string_view key)
{
    if (!m_db)
        return false;
    StatementReset reset(m_delete);
    BindText(m_delete, 1, key);
    if (sqlite3_step(m_delete) != SQLITE_DONE) {
        LogFailure("delete");
        return false;
    }
    // Deleting an absent key succeeds in SQLite but changes 0 rows, so the answer is false without
    // a log line.
    return sqlite3_changes(m_db) > 0;
}

bool SqliteStore::WriteBatch(const std::vector<Entry>& entries)
{
    if (!m_db)
        return false;
    {
        StatementReset reset(m_begin);
        // When BEGIN fails no transaction is open, so there is nothing to roll back.
        if (sqlite3_step(m_begin) != SQLITE_DONE) {
            LogFailure("begin batch");
            return false;
        }
    }
    for (const Entry& entry : entries) {
        // If the third entry fails, the first two are undone with it. Upsert has already logged
        // the reason, before the rollback could replace SQLite's message.
        if (!Upsert(entry.key, entry.value)) {
            StatementReset reset(m_rollback);
            sqlite3_step(m_rollback);
            return false;
        }
    }
    StatementReset reset(m_commit);
    if (sqlite3_step(m_commit) == SQLITE_DONE)
        return true;
    LogFailure("commit batch");
    // A failed COMMIT may leave the transaction open; end it so the next batch can begin.
    if (!sqlite3_get_autocommit(m_db)) {
        // When SQLite has already rolled back by itself, autocommit is on again and a ROLLBACK
        // would only fail.
        StatementReset undo(m_rollback);
        sqlite3_step(m_rollback);
    }
    return false;
}

} // namespace engine
