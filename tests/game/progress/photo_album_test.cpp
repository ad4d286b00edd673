#include "game/progress/PhotoAlbum.h"

#include "game/core/support/ComponentRun.h"
#include "game/platform/AppFolders.h"
#include "game/progress/ProgressStorage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A run whose data folder is a fresh folder of the test's own.
class PhotoAlbumTest : public ::testing::Test {
protected:
    static fs::path FreshFolder()
    {
        const fs::path folder = fs::path(PUZZLE_TEST_OUTPUT_DIR) / "photo_album";
        fs::remove_all(folder);
        fs::create_directories(folder / "photos");
        return folder;
    }

    // The file of photo `id`, as the importer writes it.
    static void WritePhoto(int id) { std::ofstream(PhotoAlbum::FileOf(id)) << "jpeg " << id; }

    std::vector<int> Ids(const PhotoAlbum& album) const
    {
        std::vector<int> ids;
        for (const PhotoAlbum::Photo& photo : album.Photos())
            ids.push_back(photo.id);
        return ids;
    }

    fs::path data = FreshFolder();
    ComponentRun run;
    AppFolders folders { data.string(), data.string() };
};

} // namespace

TEST_F(PhotoAlbumTest, KeepsItsPhotosInOrderWithTheirBestStarsAcrossRuns)
{
    PhotoAlbum album;
    album.Load();
    for (int i = 0; i < 3; ++i) {
        const int id = album.TakeId();
        WritePhoto(id);
        ASSERT_TRUE(album.Add(id));
    }
    EXPECT_EQ(Ids(album), (std::vector<int> { 1, 2, 3 }));
    album.RecordStars(2, 2);
    album.RecordStars(2, 1); // a lower clear keeps the best
    album.RecordStars(3, 3);
    album.RecordStars(9, 3); // no such photo
    EXPECT_EQ(run.store.GetString(PhotoAlbum::StoreKey).value_or(""),
              R"({"next":4,"keys":[1,2,3],"values":[0,2,3]})");

    PhotoAlbum again;
    again.Load();
    EXPECT_EQ(Ids(again), (std::vector<int> { 1, 2, 3 }));
    EXPECT_EQ(again.Stars(2), 2);
    EXPECT_EQ(again.Stars(3), 3);
    EXPECT_EQ(again.IndexOf(3), 2);
    EXPECT_EQ(again.TakeId(), 4);
}

// Ids are never given twice: a removed photo's stars and picture cannot come back.
TEST_F(PhotoAlbumTest, RemovingAPhotoForgetsItThenDeletesItsFileAndItsIdStaysUsed)
{
    PhotoAlbum album;
    album.Load();
    for (int id : { album.TakeId(), album.TakeId() }) {
        WritePhoto(id);
        album.Add(id);
    }
    album.RecordStars(2, 3);
    ASSERT_TRUE(album.Remove(2));
    EXPECT_FALSE(album.Remove(2));
    EXPECT_FALSE(fs::exists(PhotoAlbum::FileOf(2)));
    EXPECT_TRUE(fs::exists(PhotoAlbum::FileOf(1)));
    EXPECT_EQ(album.TakeId(), 3);
    PhotoAlbum again;
    again.Load();
    EXPECT_EQ(Ids(again), (std::vector<int> { 1 }));
    EXPECT_EQ(again.Stars(2), 0);
}

TEST_F(PhotoAlbumTest, IsFullAtItsMostAndRefusesMore)
{
    PhotoAlbum album;
    album.Load();
    for (int i = 0; i < PhotoAlbum::MaxPhotos; ++i)
        ASSERT_TRUE(album.Add(album.TakeId()));
    EXPECT_TRUE(album.Full());
    EXPECT_FALSE(album.Add(album.TakeId()));
    EXPECT_EQ(static_cast<int>(album.Photos().size()), PhotoAlbum::MaxPhotos);
}

// A crash between writing a photo's file and naming it in the album leaves a
// file nobody names; a damaged album text must not lose the photos themselves.
TEST_F(PhotoAlbumTest, AtLoadStrayFilesGoAndAMissingOrUnreadableAlbumIsMadeAgainFromTheFiles)
{
    // A save started afresh finds the photos of the old one, without their stars.
    WritePhoto(3);
    std::ofstream(PhotoAlbum::FileOf(6) + ".part") << "half a photo";
    PhotoAlbum found;
    found.Load();
    EXPECT_EQ(Ids(found), (std::vector<int> { 3 }));
    EXPECT_FALSE(fs::exists(PhotoAlbum::FileOf(6) + ".part"));
    EXPECT_EQ(run.store.GetString(PhotoAlbum::StoreKey).value_or(""), R"({"next":4,"keys":[3],"values":[0]})");
    fs::remove(PhotoAlbum::FileOf(3));

    WritePhoto(4);
    WritePhoto(7);
    std::ofstream(PhotoAlbum::FileOf(8) + ".part") << "half a photo";
    run.store.SetString(PhotoAlbum::StoreKey, R"({"next":8,"keys":[7],"values":[2]})");
    PhotoAlbum album;
    album.Load();
    EXPECT_EQ(Ids(album), (std::vector<int> { 7 }));
    EXPECT_FALSE(fs::exists(PhotoAlbum::FileOf(4)));
    EXPECT_FALSE(fs::exists(PhotoAlbum::FileOf(8) + ".part"));
    EXPECT_EQ(album.TakeId(), 8);

    WritePhoto(5);
    run.store.SetString(PhotoAlbum::StoreKey, "{\"next\":");
    PhotoAlbum rebuilt;
    rebuilt.Load();
    EXPECT_EQ(Ids(rebuilt), (std::vector<int> { 5, 7 }));
    EXPECT_EQ(rebuilt.Stars(7), 0);
    EXPECT_EQ(rebuilt.TakeId(), 8);
    EXPECT_EQ(run.store.GetString(ProgressStorage::BackupKey(PhotoAlbum::StoreKey)).value_or(""), "{\"next\":");
    EXPECT_EQ(run.store.GetString(PhotoAlbum::StoreKey).value_or(""), R"({"next":8,"keys":[5,7],"values":[0,0]})");
}
