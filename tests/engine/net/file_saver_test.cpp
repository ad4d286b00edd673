/*
 * Checks which names FileSaver accepts and how Save treats the file already there. Save writes to
 * a temporary file and renames it over the target, so a failed save leaves the old content and no
 * extra file.
 */
#include "engine/net/FileSaver.h"
#include "engine/net/support/NetTestUtils.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::FileSaver;

TEST(FileSaver, TakesOnlyPlainFileNames)
{
    for (const char* name : {"1_s.png", "list.json", "a..b", ".hidden"})
        EXPECT_TRUE(FileSaver::IsSafeName(name)) << name;
    // Backslashes and drive prefixes are refused on every platform, whereas dots within a name, as
    // in "a..b", are fine.
    for (const char* name : {"", ".", "..", "../x", "sub/x", "/etc/x", "..\\x", "C:x"})
        EXPECT_FALSE(FileSaver::IsSafeName(name)) << name;
    // The explicit length keeps the null byte; built from the plain literal, the string would be
    // just "a" and pass.
    EXPECT_FALSE(FileSaver::IsSafeName(std::string("a\0b", 3)));
}

TEST(FileSaver, CreatesThenReplacesTheFileAndLeavesNoTemporary)
{
    const std::string folder = nettest::ScratchFolder();
    std::string error;
    ASSERT_TRUE(FileSaver::Save(folder, "icon.png", "first", error)) << error;
    ASSERT_TRUE(FileSaver::Save(folder, "icon.png", "second", error)) << error;
    EXPECT_EQ(nettest::ReadFile(folder + "/icon.png"), "second");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"icon.png"});
}

TEST(FileSaver, FailsWithAReasonAndKeepsTheOldFile)
{
    const std::string folder = nettest::ScratchFolder();
    nettest::WriteFile(folder + "/keep", "old");
    std::filesystem::create_directories(folder + "/taken");
    std::string error;
    EXPECT_FALSE(FileSaver::Save(folder, "../keep", "new", error));
    EXPECT_NE(error.find("unsafe"), std::string::npos);
    EXPECT_FALSE(FileSaver::Save("", "keep", "new", error));
    // A folder sits under the name: the rename fails and the temporary goes away.
    EXPECT_FALSE(FileSaver::Save(folder, "taken", "new", error));
    EXPECT_EQ(nettest::ReadFile(folder + "/keep"), "old");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++entries;
    // Only "keep" and "taken" remain; a third entry would be a leftover temporary.
    EXPECT_EQ(entries, 2);
}

} // namespace
