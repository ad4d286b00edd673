/*
 * Opens saves through SaveOpener in three states of the disk: a sound database, a file that is no
 * database, and a folder standing in the file's place. A sound save must be left alone, a damaged
 * one set aside under the next free number before a fresh one starts, and an open that fails must
 * leave the folder where it was.
 */
#include "app/SaveOpener.h"

#include "engine/core/Log.h"
#include "engine/kv/SqliteStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test gets its own folder, emptied first, as damaged files left by an earlier run would
// shift the numbers the tests expect.
struct SaveFolder {
    explicit SaveFolder(const char* name) : dir(fs::path(PUZZLE_TEST_OUTPUT_DIR) / "save-opener" / name)
    {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    std::string Save() const { return (dir / "save.db").string(); }
    void WriteGarbage(const fs::path& file, const std::string& text) const { std::ofstream(file) << text; }

    fs::path dir;
};

TEST(SaveOpener, AHealthySaveIsOpenedAsItIs)
{
    SaveFolder folder("healthy");
    {
        // The inner scope ends this store before the file is opened again below.
        engine::SqliteStore store;
        ASSERT_TRUE(store.Open(folder.Save()));
        store.SetInt("VtCoin", 120);
    }
    engine::SqliteStore store;
    ASSERT_TRUE(SaveOpener::Open(store, folder.Save()));
    EXPECT_EQ(store.GetInt("VtCoin"), 120);
    EXPECT_FALSE(fs::exists(folder.Save() + ".damaged-1"));
    // It holds the player's services token: nobody else may read it.
    EXPECT_EQ(fs::status(folder.Save()).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST(SaveOpener, ADamagedSaveIsKeptAsideAndAFreshOneStarts)
{
    SaveFolder folder("damaged");
    // An SQLite database starts with a fixed header, which a run of x cannot match.
    const std::string garbage(4096, 'x');
    folder.WriteGarbage(folder.Save(), garbage);
    // An earlier damaged file keeps its name; the new one takes the next number.
    folder.WriteGarbage(folder.Save() + ".damaged-1", "older");

    // Must exist before Open is called, or the message would be missed.
    engine::LogCapture log;
    engine::SqliteStore store;
    ASSERT_TRUE(SaveOpener::Open(store, folder.Save()));
    EXPECT_TRUE(store.SetInt("FirstLogin", 1));
    EXPECT_EQ(store.GetInt("FirstLogin"), 1);

    EXPECT_EQ(ReadAll(folder.Save() + ".damaged-1"), "older");
    EXPECT_EQ(ReadAll(folder.Save() + ".damaged-2"), garbage);
    EXPECT_TRUE(log.Contains("kept as " + folder.Save() + ".damaged-2"));
}

TEST(SaveOpener, AFolderThatCannotHoldASaveFailsWithoutMovingAnything)
{
    SaveFolder folder("blocked");
    // A folder where the file should be: nothing to move, nothing to open.
    fs::create_directories(folder.Save());
    engine::SqliteStore store;
    EXPECT_FALSE(SaveOpener::Open(store, folder.Save()));
    EXPECT_TRUE(fs::is_directory(folder.Save()));
}

} // namespace
