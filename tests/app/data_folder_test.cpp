/*
 * Checks how the data folder is chosen from its three sources, and that creating it copes with
 * nesting, repetition and a file in the way.
 */
#include "app/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(DataFolder, OptionThenXdgThenHome)
{
    EXPECT_EQ(DataFolder::Resolve("/my/dir", "/xdg", "/home/a"), "/my/dir");
    EXPECT_EQ(DataFolder::Resolve("", "/xdg", "/home/a"), "/xdg/puzzle");
    EXPECT_EQ(DataFolder::Resolve("", nullptr, "/home/a"), "/home/a/.local/share/puzzle");
    EXPECT_EQ(DataFolder::Resolve("", "", "/home/a"), "/home/a/.local/share/puzzle");
    // A relative XDG_DATA_HOME is not valid and is ignored.
    EXPECT_EQ(DataFolder::Resolve("", "rel/xdg", "/home/a"), "/home/a/.local/share/puzzle");
    // With no source at all the answer is an empty string, so a caller has to check for it before
    // building paths.
    EXPECT_EQ(DataFolder::Resolve("", nullptr, nullptr), "");
    EXPECT_EQ(DataFolder::SaveFile("/d"), "/d/save.db");
}

TEST(DataFolder, CreatesNestedFoldersAndRefusesAFile)
{
    const std::filesystem::path root = std::filesystem::path(PUZZLE_TEST_OUTPUT_DIR) / "data-folder";
    // Leftovers from an earlier run would let the first Create succeed without making anything.
    std::filesystem::remove_all(root);
    const std::string nested = (root / "a" / "b").string();
    EXPECT_TRUE(DataFolder::Create(nested));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_TRUE(DataFolder::Create(nested));  // already there

    const std::filesystem::path file = root / "plain-file";
    { std::FILE* f = std::fopen(file.c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
    EXPECT_FALSE(DataFolder::Create(file.string()));
}

} // namespace
