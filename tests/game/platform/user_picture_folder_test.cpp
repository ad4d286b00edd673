/*
 * Checks how the user's pictures folder is found: first by parsing the text of a user-dirs file,
 * then by a search in a home folder built for the test. The parser gets the home folder as an
 * argument, while the search reads the environment, so the second test points HOME at its own
 * folder and puts it back at the end.
 */
#include "game/platform/UserPictureFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(UserPictureFolder, ReadsThePicturesFolderFromUserDirsAsXdgUserDirsWritesIt)
{
    struct Case { const char* text; const char* folder; };
    for (const Case c : { Case { "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ana/Bilder" },
                          Case { "# written by xdg-user-dirs-update\n  XDG_PICTURES_DIR=\"/media/photos\"", "/media/photos" },
                          Case { "XDG_PICTURES_DIR=\"Pictures\"\n", "" },     // relative: not a folder it names
                          Case { "XDG_PICTURES_DIR=\"$HOME/Pictures\n", "" }, // no closing quote
                          Case { "XDG_MUSIC_DIR=\"$HOME/Music\"\n", "" } })
        EXPECT_EQ(UserPictureFolder::FromUserDirs(c.text, "/home/ana"), c.folder) << c.text;
}

TEST(UserPictureFolder, FindsTheSetFolderElsePicturesInTheHomeFolderElseNone)
{
    const fs::path home = fs::path(PUZZLE_TEST_OUTPUT_DIR) / "user_picture_folder";
    fs::remove_all(home);
    fs::create_directories(home / ".config");
    // Copied into a string, because setenv may invalidate the pointer getenv returned.
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", home.c_str(), 1);
    // With this variable set, the search could read a configuration folder outside the test's
    // home.
    unsetenv("XDG_CONFIG_HOME");

    EXPECT_EQ(UserPictureFolder::Find(), "");
    fs::create_directories(home / "Pictures");
    EXPECT_EQ(UserPictureFolder::Find(), (home / "Pictures").string());
    fs::create_directories(home / "Fotos");
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // Find() reads it.
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
    EXPECT_EQ(UserPictureFolder::Find(), (home / "Fotos").string());
    // A set folder that does not exist leaves the usual one.
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Gone\"\n";
    EXPECT_EQ(UserPictureFolder::Find(), (home / "Pictures").string());

    setenv("HOME", savedHome.c_str(), 1);
}
