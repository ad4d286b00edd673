/*
 * Tests SqliteStore against real database files on disk. A test writes through a store, then
 * checks the result either through a store or with Query, which looks at the file over its own
 * SQLite connection and so sees only what was committed. Where a reopen matters, the first store
 * sits in an inner block, because leaving the scope is what closes it. The last part forks a child
 * that commits batches until it is killed, then compares the file it left with the batch numbers
 * it sent through a pipe.
 */
#include "engine/kv/SqliteStore.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::KeyValueStore;
using engine::SqliteStore;
using engine::StoreDurability;

namespace {

// A fresh folder per test, removed afterwards.
class SqliteStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X's in place, so the pattern has to be a writable string; after
        // the call it holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "puzzle-kv-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        m_path = (m_folder / "save.db").string();
    }
    // Runs after the test body, when the stores local to it are already closed. Removing the whole
    // folder also takes the side files SQLite keeps next to the database.
    void TearDown() override { fs::remove_all(m_folder); }

    // Runs one SQL text on a second connection to the file; returns its first column.
    std::string Query(const std::string& sql)
    {
        sqlite3* db = nullptr;
        // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns a string.
        EXPECT_EQ(sqlite3_open(m_path.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        std::string answer;
        // Only the first statement of the text is compiled, so pass one per call. A CREATE TRIGGER
        // with its BEGIN ... END body counts as one; it yields no row, and the answer stays empty.
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            // A NULL column gives a null pointer, which must not reach std::string. The text is
            // copied here because the pointer dies with the statement.
            if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
                answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        } else {
            ADD_FAILURE() << sqlite3_errmsg(db);
        }
        // The statement goes first: sqlite3_close refuses to close a connection that still has
        // one. Finalizing null after a failed prepare does nothing.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return answer;
    }

    fs::path m_folder;
    std::string m_path;
};

TEST_F(SqliteStoreTest, EveryWrittenValueIsKeptAcrossAReopen)
{
    {
        SqliteStore store;
        ASSERT_TRUE(store.Open(m_path));
        EXPECT_TRUE(store.SetInt("VtCoin", 120));
        EXPECT_TRUE(store.SetString("lge", "zh"));
        // The batch mixes both value types, the limits of int and an empty string, which must come
        // back as "" and not as absent. It also overwrites VtCoin, so 130 is expected below
        // instead of 120.
        EXPECT_TRUE(store.WriteBatch({{"_OpenMaxLvKey", 7},
                                      {"min", INT_MIN},
                                      {"max", INT_MAX},
                                      {"TaskDataMgrs", std::string("{\"keys\":[1],\"values\":[\"欢迎回来\"]}")},
                                      {"empty", std::string()},
                                      {"VtCoin", 130}}));
        // A key that changes type keeps only its newest value.
        EXPECT_TRUE(store.SetString("switch", "text"));
        EXPECT_TRUE(store.SetInt("switch", 3));
    }
    SqliteStore store;
    ASSERT_TRUE(store.Open(m_path));
    EXPECT_EQ(store.GetInt("VtCoin"), 130);
    EXPECT_EQ(store.GetString("lge"), "zh");
    EXPECT_EQ(store.GetInt("_OpenMaxLvKey"), 7);
    EXPECT_EQ(store.GetInt("min"), INT_MIN);
    EXPECT_EQ(store.GetInt("max"), INT_MAX);
    EXPECT_EQ(store.GetString("TaskDataMgrs"), "{\"keys\":[1],\"values\":[\"欢迎回来\"]}");
    EXPECT_EQ(store.GetString("empty"), "");
    EXPECT_EQ(store.GetInt("switch"), 3);
    EXPECT_EQ(store.GetString("switch"), std::nullopt);
    EXPECT_FALSE(store.HasKey("never"));
    EXPECT_EQ(store.GetInt("never"), std::nullopt);
    // WAL mode is recorded in the database file itself, so a separate connection reports it too.
    EXPECT_EQ(Query("PRAGMA journal_mode"), "wal");
}

TEST_F(SqliteStoreTest, DeleteRemovesOnlyThatKey)
{
    SqliteStore store;
    ASSERT_TRUE(store.Open(m_path));
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    EXPECT_TRUE(store.DeleteKey("a"));
    // The second delete finds nothing to remove and answers false.
    EXPECT_FALSE(store.DeleteKey("a"));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 2);
}

TEST_F(SqliteStoreTest, ReadingTheOtherTypeAnswersAbsentAndLogsOncePerKey)
{
    SqliteStore store;
    ASSERT_TRUE(store.Open(m_path));
    store.SetInt("number", 5);
    store.SetString("word", "5");
    // Capturing starts after the writes, so only the reads are counted: three mismatched reads
    // over two keys give two lines. The text "5" is not converted to a number.
    engine::LogCapture log;
    EXPECT_EQ(store.GetString("number"), std::nullopt);
    EXPECT_EQ(store.GetString("number"), std::nullopt);
    EXPECT_EQ(store.GetInt("word"), std::nullopt);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("\"number\""));
    EXPECT_TRUE(log.Contains("\"word\""));
    // The right type still reads.
    EXPECT_EQ(store.GetInt("number"), 5);
    EXPECT_TRUE(store.HasKey("word"));
}

TEST_F(SqliteStoreTest, AFailingBatchLeavesNoneOfItsEntries)
{
    SqliteStore store;
    ASSERT_TRUE(store.Open(m_path));
    // Commits the value that the rollback has to bring back. Open must come before the trigger is
    // made, since the trigger needs the kv table.
    ASSERT_TRUE(store.SetInt("a", 1));
    // Another connection makes one entry of the batch fail half-way through.
    Query("CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN NEW.key = 'bad' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    {
        engine::LogCapture log;
        // The entries "a" and "b" come before "bad", so they show that earlier work is undone: "a"
        // returns to 1 and "b" is absent. "c" comes after it and must not be written either.
        EXPECT_FALSE(store.WriteBatch({{"a", 2}, {"b", std::string("new")}, {"bad", 0}, {"c", 3}}));
        EXPECT_FALSE(log.Lines().empty());
    }
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));

    // The store is not left inside the failed transaction.
    Query("DROP TRIGGER refuse");
    EXPECT_TRUE(store.WriteBatch({{"a", 2}, {"bad", 0}}));
    EXPECT_EQ(store.GetInt("a"), 2);
    // Reads over the second connection, which would still see 1 if the new batch had not been
    // committed.
    EXPECT_EQ(Query("SELECT value FROM kv WHERE key = 'a'"), "2");
}

TEST_F(SqliteStoreTest, MissingFolderIsCreated)
{
    const std::string nested = (m_folder / "deep" / "er" / "save.db").string();
    SqliteStore store;
    ASSERT_TRUE(store.Open(nested));
    EXPECT_TRUE(store.SetInt("a", 1));
    EXPECT_TRUE(fs::exists(nested));
}

TEST_F(SqliteStoreTest, UnusableFilesAreRefusedWithALogLine)
{
    struct Case {
        const char* name;
        std::string path;
    };
    const std::string garbage = (m_folder / "garbage.db").string();
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // Open looks at them.
    std::ofstream(garbage, std::ios::binary) << std::string(8192, '\x5a');
    const std::string truncated = (m_folder / "truncated.db").string();
    {
        // The block closes the store before its file is cut. The 500 values of 200 characters come
        // to 100,000 bytes, far more than the 4196 bytes kept below.
        SqliteStore good;
        ASSERT_TRUE(good.Open(truncated));
        for (int i = 0; i < 500; ++i)
            good.SetString("key" + std::to_string(i), std::string(200, 'v'));
    }
    // Keep the valid header but cut the pages short.
    fs::resize_file(truncated, 4096 + 100);
    // Without this, a leftover log could supply the pages that were cut off. Removing a file that
    // does not exist is no error.
    fs::remove(truncated + "-wal");
    const std::string blocker = (m_folder / "file").string();
    std::ofstream(blocker) << "x";

    for (const Case& c : {Case{"not a database", garbage}, Case{"truncated pages", truncated},
                          Case{"a folder", m_folder.string()}, Case{"folder under a file", blocker + "/save.db"}}) {
        SCOPED_TRACE(c.name);
        // A new capture per case, so a log line from one case cannot satisfy the next.
        engine::LogCapture log;
        SqliteStore store;
        EXPECT_FALSE(store.Open(c.path));
        EXPECT_FALSE(store.IsOpen());
        EXPECT_FALSE(log.Lines().empty());
        EXPECT_EQ(store.GetInt("key1"), std::nullopt);
        EXPECT_FALSE(store.SetInt("a", 1));
        EXPECT_FALSE(store.WriteBatch({{"a", 1}}));
    }
}

// A child process commits batches and reports each one through a pipe until it
// is killed with SIGKILL; every batch it reported must be in the file.
class SqliteStoreKillTest : public SqliteStoreTest, public ::testing::WithParamInterface<StoreDurability> {};

// Runs in the forked child and leaves only through _exit, so the child never returns into the test
// runner or flushes buffers copied from the parent. The exit code tells the parent which step
// failed: 2 open, 3 batch, 4 pipe, 0 loop finished.
[[noreturn]] void WriteBatchesUntilKilled(const std::string& path, StoreDurability durability, int reportFd)
{
    SqliteStore store;
    if (!store.Open(path, durability))
        _exit(2);
    for (int i = 0; i < 1000000; ++i) {
        const std::vector<KeyValueStore::Entry> batch = {
            {"n" + std::to_string(i), i},
            {"s" + std::to_string(i), "text " + std::to_string(i)},
            {"last", i},
        };
        if (!store.WriteBatch(batch))
            _exit(3);
        // Reported only after WriteBatch returned, so a number in the pipe stands for a finished
        // batch. A write this small to a pipe is not split, so the parent reads whole ints.
        if (write(reportFd, &i, sizeof i) != sizeof i)
            _exit(4);
    }
    _exit(0);
}

TEST_P(SqliteStoreKillTest, EveryCommittedBatchSurvivesAKilledProcess)
{
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    // Forked before this test opens a store, because a SQLite connection must not be carried
    // across a fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        WriteBatchesUntilKilled(m_path, GetParam(), pipeFds[1]);
    }
    // The parent has to give up its write end, or the draining loop below would never see the end
    // of the pipe and would block.
    close(pipeFds[1]);
    int reported = -1;
    int value = 0;
    while (reported < 40 && read(pipeFds[0], &value, sizeof value) == sizeof value)
        reported = value;
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with " << WEXITSTATUS(status);
    // Batches finished between report 40 and the kill are still buffered in the pipe; they count
    // as reported too.
    while (read(pipeFds[0], &value, sizeof value) == sizeof value)
        reported = value;
    close(pipeFds[0]);
    ASSERT_GE(reported, 40);

    EXPECT_EQ(Query("PRAGMA integrity_check"), "ok");
    SqliteStore store;
    ASSERT_TRUE(store.Open(m_path));
    for (int i = 0; i <= reported; ++i) {
        ASSERT_EQ(store.GetInt("n" + std::to_string(i)), i) << "batch " << i;
        ASSERT_EQ(store.GetString("s" + std::to_string(i)), "text " + std::to_string(i)) << "batch " << i;
    }
    // The batch in flight at the kill landed whole or not at all.
    const int last = store.GetInt("last").value_or(-1);
    // The child may die after a commit but before its report. With 57 as the last report, "last"
    // may be 57 or 58, and the keys n58 and s58 must exist exactly when it is 58.
    EXPECT_TRUE(last == reported || last == reported + 1) << last;
    EXPECT_EQ(store.HasKey("n" + std::to_string(reported + 1)), last == reported + 1);
    EXPECT_EQ(store.HasKey("s" + std::to_string(reported + 1)), last == reported + 1);
}

INSTANTIATE_TEST_SUITE_P(Durability, SqliteStoreKillTest,
                         ::testing::Values(StoreDurability::PowerLoss, StoreDurability::ProcessCrash),
                         [](const auto& info) {
                             return info.param == StoreDurability::PowerLoss ? "PowerLoss" : "ProcessCrash";
                         });

} // namespace
