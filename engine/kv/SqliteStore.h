#pragma once
// SqliteStore: the game's save data in one SQLite file.
//
// One table holds every key with its type, so an int key and a string key are
// told apart and reading one as the other answers "absent". The file runs in
// WAL mode; every single write and every WriteBatch is one transaction.
// A file that cannot be opened, or that fails its integrity check, makes
// Open() return false with a log line; the store then answers "absent" and
// refuses writes, it never crashes.

#include "engine/kv/KeyValueStore.h"

#include <set>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// How far a committed transaction is guaranteed to survive.
enum class StoreDurability {
    // Survives a killed process; a power cut may lose the last commits (WAL + synchronous=NORMAL).
    ProcessCrash,
    // Survives a power cut as well: every commit syncs the log (WAL + synchronous=FULL).
    PowerLoss,
};

class SqliteStore final : public KeyValueStore {
public:
    SqliteStore() = default;
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // Opens (or creates) the file, creating its folder if missing. False with a
    // log line when the file cannot be used. Reopening closes the previous file.
    bool Open(const std::string& path, StoreDurability durability = StoreDurability::PowerLoss);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }

    std::optional<int> GetInt(std::string_view key) override;
    std::optional<std::string> GetString(std::string_view key) override;
    bool HasKey(std::string_view key) override;
    bool SetInt(std::string_view key, int value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool DeleteKey(std::string_view key) override;
    bool WriteBatch(const std::vector<Entry>& entries) override;

private:
    bool Configure(StoreDurability durability, bool fresh);
    bool CheckHealth();
    bool ConfigureJournal(StoreDurability durability);
    bool Exec(const char* sql);
    bool Prepare(const char* sql, sqlite3_stmt** statement);
    // Steps the select for key; true when a row was found (statement left on it).
    bool FindRow(std::string_view key);
    bool Upsert(std::string_view key, const Value& value);
    void ReportTypeMismatch(std::string_view key, const char* wanted);
    void LogFailure(const char* what) const;

    std::string m_path;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_select = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_commit = nullptr;
    sqlite3_stmt* m_rollback = nullptr;
    // Keys already reported as read with the wrong type (one log line each).
    std::set<std::string, std::less<>> m_mismatchReported;
};

} // namespace engine
