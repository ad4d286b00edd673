// "My photos" through the whole game, as a player meets it: the home
// screen's button, a photo dropped on the window, its card, the difficulty
// window, the board solved by drags, the stars kept, and "next" playing the
// same photo one difficulty up. The photo lives on in the data folder for
// the next launch.

#include "e2e/support/HouseAds.h"
#include "e2e/support/PlayBoard.h"
#include "e2e/support/TestDriver.h"

#include "engine/ui/GComponent.h"
#include "engine/ui/GList.h"
#include "game/progress/GameParams.h"
#include "game/progress/PhotoAlbum.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Seeds the save so the launch boots to home, where the photos button is, and not into the first
// level's board. The language is pinned because the test compares English captions such as "My
// photos" and "Hard".
void ReturningEnglishPlayer(engine::MemoryStore& store)
{
    store.SetString("lge", "English");
    store.SetInt("FirstLogin", 1);
    store.SetInt("PuzzleGuideKey", 1);
    store.SetInt("_OpenMaxLvKey", 3);
}

} // namespace

TEST(PhotosE2E, ADroppedPhotoIsPlayedFromItsCardAndKeepsItsStarsForTheNextLaunch)
{
    const fs::path folder = fs::path(PUZZLE_TEST_OUTPUT_DIR) / "photos_e2e";
    // A data folder left by an earlier run could still hold its photo, and the empty label and the
    // count of one below would then fail.
    fs::remove_all(folder);
    const test_pictures::Rgb sky { 70, 150, 230 }, grass { 60, 170, 70 };
    // The colour depends on x alone: columns 0 to 319 are sky, 320 to 639 grass. Once the photo is
    // turned upright, the stored left half has to come out on top.
    const auto stored = test_pictures::Painted(640, 480, [&](int x, int) { return x < 320 ? sky : grass; });
    test_pictures::WriteFile(folder / "camera.jpg", test_pictures::Jpeg(*stored, 6));
    engine::MemoryStore store;
    ReturningEnglishPlayer(store);
    TestDriver::Options options;
    // Both launches use this same store and data folder, so the store has to outlive both drivers.
    // The inner block ends the first game before the second one starts.
    options.store = &store;
    options.dataDir = (folder / "data").string();
    {
        TestDriver game(options);
        ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("MainWnd"); }, 10.0)) << game.TopWindow();
        ASSERT_TRUE(house_ads::WaitForBanner(game));
        ASSERT_TRUE(game.Tap("MainWnd/_PhotosBtn"));
        ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("MyPhotosWnd"); }, 5.0)) << game.TopWindow();
        EXPECT_EQ(game.TextOf("MyPhotosWnd/_TitleLab"), "My photos");
        EXPECT_TRUE(game.Find("MyPhotosWnd/_EmptyLab")->IsShown());

        ASSERT_TRUE(game.DropFile((folder / "camera.jpg").string()));
        ASSERT_TRUE(game.RunUntil([&] { return game.TextOf("MyPhotosWnd/_MsgLab") == "Photo added"; }, 10.0))
            << game.TextOf("MyPhotosWnd/_MsgLab");
        auto* list = dynamic_cast<engine::GList*>(game.Find("MyPhotosWnd/_List"));
        ASSERT_NE(list, nullptr);
        // Exactly one card, so item 0 tapped next is the dropped photo.
        ASSERT_EQ(list->NumItems(), 1);
        game.TapAt(TestDriver::CentreOf(*list->GetItemObject(0)));
        ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("DiffLevelWnd"); }, 5.0)) << game.TopWindow();
        EXPECT_EQ(game.TextOf("DiffLevelWnd/title"), "Photo 1");
        ASSERT_TRUE(game.Tap("DiffLevelWnd/_Item1"));

        PlayBoard board(game);
        ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("GameWnd"); }, 5.0)) << game.TopWindow();
        ASSERT_TRUE(board.WaitUntilAtRest());
        EXPECT_EQ(game.TextOf("GameWnd/title"), "Photo 1");
        const auto picture = GameParams::_IconTex();
        ASSERT_NE(picture, nullptr);
        // Both samples share x = 330, so only their height tells them apart. Had the picture
        // stayed as stored, they would show one colour and one of the two checks would fail.
        EXPECT_TRUE(test_pictures::Near(test_pictures::PixelOf(*picture, 330, 150), sky)) << "upright: sky on top";
        EXPECT_TRUE(test_pictures::Near(test_pictures::PixelOf(*picture, 330, 750), grass));

        ASSERT_TRUE(board.SolveByDrags()) << game.TopWindow() << " " << board.HomeCount() << "/" << board.Count();
        ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("GameOverWnd"); }, 5.0)) << game.TopWindow();
        EXPECT_EQ(game.TextOf("GameOverWnd/_NextBtn"), "Next Level");
        ASSERT_TRUE(game.Tap("GameOverWnd/_NextBtn"));
        // Waiting for rest alone could pass on the solved board still lying under the window, so
        // the window must be gone too.
        ASSERT_TRUE(game.RunUntil([&] { return game.Find("GameOverWnd") == nullptr && board.AtRest(); }, 10.0));
        // The title stays while the difficulty moves on: the same photo again, not another
        // picture.
        EXPECT_EQ(game.TextOf("GameWnd/title"), "Photo 1");
        EXPECT_EQ(game.TextOf("GameWnd/_TitleCom/title"), "Hard");
    }
    // The next launch finds the photo and its star.
    TestDriver again(options);
    ASSERT_TRUE(again.RunUntil([&] { return again.WindowIsUp("MainWnd"); }, 10.0)) << again.TopWindow();
    ASSERT_NE(PhotoAlbum::Current(), nullptr);
    ASSERT_EQ(PhotoAlbum::Current()->Photos().size(), 1u);
    // One star for the normal board solved; the hard one was only dealt, so it adds none.
    EXPECT_EQ(PhotoAlbum::Current()->Photos()[0].stars, 1);
    // The album's entry alone would not show that the picture file outlived the first game.
    EXPECT_TRUE(fs::exists(PhotoAlbum::FileOf(PhotoAlbum::Current()->Photos()[0].id)));
}
