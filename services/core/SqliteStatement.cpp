/*
 * Wraps one compiled SQLite statement through its life: compiled once, then reset, bound, stepped
 * and read for each use. Column reads belong after a Step() that gave a row, and text is copied
 * out, so it outlives the next step. A failing prepare or step turns into a log line and a false
 * result, not an exception.
 */
#include "services/core/SqliteStatement.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

namespace services {

SqliteStatement::~SqliteStatement() { sqlite3_finalize(m_statement); }

bool SqliteStatement::Prepare(sqlite3* db, const char* sql)
{
    m_db = db;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_statement, nullptr) == SQLITE_OK)
        return true;
    engine::Log::Error(std::string("services store: ") + sqlite3_errmsg(db) + " in: " + sql);
    return false;
}

SqliteStatement::Guard SqliteStatement::Use()
{
    // SQLite refuses binds on a statement that is still mid-run, so the reset comes before the
    // caller's binds.
    Reset();
    return Guard(*this);
}

void SqliteStatement::Reset()
{
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    // The guard's reset clears this too, so Failed() has to be read while the guard lives.
    m_failed = false;
}

void SqliteStatement::Bind(int index, std::string_view text)
{
    // SQLITE_TRANSIENT: the caller's text may be a temporary.
    sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::Bind(int index, std::int64_t value) { sqlite3_bind_int64(m_statement, index, value); }

void SqliteStatement::Bind(int index, double value) { sqlite3_bind_double(m_statement, index, value); }

bool SqliteStatement::Step()
{
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    // The end of the rows and a failure both give false; the flag tells them apart.
    if (result != SQLITE_DONE) {
        m_failed = true;
        engine::Log::Error(std::string("services store: ") + sqlite3_errmsg(m_db));
    }
    return false;
}

bool SqliteStatement::Run()
{
    while (Step()) {
    }
    return !m_failed;
}

std::int64_t SqliteStatement::Int(int column) const { return sqlite3_column_int64(m_statement, column); }

double SqliteStatement::Real(int column) const { return sqlite3_column_double(m_statement, column); }

std::string SqliteStatement::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    // A NULL column gives a null pointer and zero bytes, hence an empty string.
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)));
}

} // namespace services
