#pragma once
// SqliteStatement: one prepared statement of a connection, with bound
// parameters only (no outside text is ever pasted into SQL). `Use()` resets
// it and clears its bindings; the returned guard resets it again when the
// caller is done, so no statement keeps a read open between calls.

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace services {

class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // False with a log line when the SQL does not compile.
    bool Prepare(sqlite3* db, const char* sql);

    class Guard {
    public:
        explicit Guard(SqliteStatement& statement) : m_statement(statement) {}
        ~Guard() { m_statement.Reset(); }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        SqliteStatement& m_statement;
    };
    [[nodiscard]] Guard Use();

    // Parameters count from 1, as in the SQL's ?1, ?2.
    void Bind(int index, std::string_view text);
    void Bind(int index, std::int64_t value);
    void Bind(int index, double value);

    // One step: true when it gave a row. A failure is logged and kept in Failed().
    bool Step();
    // Steps to the end; true when it ran without failing.
    bool Run();
    bool Failed() const { return m_failed; }

    std::int64_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

private:
    void Reset();

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    bool m_failed = false;
};

} // namespace services
