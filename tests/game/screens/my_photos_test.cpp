// "My photos": pictures dropped on the window or chosen in the picker become
// photos of the album (or are refused with the reason, leaving nothing
// behind), the cards show them with their stars and can remove them, and a
// photo is played on a board and keeps its stars.

#include "game/screens/support/PhotosRun.h"

#include "engine/res/Texture.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GList.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/GRoot.h"
#include "engine/ui/GTextField.h"
#include "game/config/PtLevels.h"
#include "game/puzzle/GameOverWnd.h"
#include "game/puzzle/PieceLayout.h"
#include "game/screens/DiffLevelWnd.h"
#include "support/UiQuery.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using photosrun::PhotosRun;

std::string TextOf(const char* path)
{
    const auto* field = dynamic_cast<const engine::GTextField*>(ui_query::Find(path));
    return field ? field->Text() : "<none>";
}

// A folder that can't be opened counts as 0, because the error code makes the iterator start at
// its end. Subfolders are neither counted nor entered.
int FilesIn(const fs::path& folder)
{
    std::error_code error;
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder, error))
        count += entry.is_regular_file() ? 1 : 0;
    return count;
}

// A null item is passed on as null, so a caller that isn't sure of the card checks the result
// before using it.
engine::GComponent* Card(MyPhotosWnd& window, int index)
{
    engine::GObject* item = window.List()->GetItemObject(index);
    return item ? item->AsComponent() : nullptr;
}

// Drops the picture on the root as the window's drop event does, and waits for the import.
void Drop(PhotosRun& run, const std::string& path)
{
    // A failed ASSERT leaves only this helper. The calling test is marked as failed but runs on.
    ASSERT_TRUE(run.root->DropFile(path));
    ASSERT_TRUE(run.Settle());
}

} // namespace

// The drop comes with no window open, so it also has to open "My photos" by itself. The import
// lands in a later frame, which is why the waiting message can be read before Settle() and the
// final one after it.
TEST(MyPhotos, ADroppedPhotoIsKeptUprightAtThePictureAreasSize)
{
    PhotosRun run;
    ASSERT_TRUE(run.root->DropFile(run.Picture("holiday.jpg", photosrun::SidewaysPhoto())));
    ASSERT_NE(run.Window(), nullptr);
    EXPECT_TRUE(run.Window()->IsOpen());
    EXPECT_EQ(TextOf("MyPhotosWnd/_MsgLab"), "Adding the photo…");
    ASSERT_TRUE(run.Settle());
    EXPECT_EQ(TextOf("MyPhotosWnd/_MsgLab"), "Photo added");
    ASSERT_EQ(run.Album().Photos().size(), 1u);

    std::string error;
    // The file on disk is decoded again, so the checks see what the album really stored.
    const auto kept = engine::Texture::Decode(PhotoAlbum::FileOf(run.Album().Photos()[0].id), error);
    ASSERT_NE(kept, nullptr) << error;
    EXPECT_EQ(kept->Width(), PhotoAlbum::PictureWidth);
    EXPECT_EQ(kept->Height(), PhotoAlbum::PictureHeight);
    // Both points have x = 330. In the stored picture the colour changes along x, so two points of
    // one column differ only if the import turned the picture as its orientation asks: sky at y =
    // 100, grass at y = 800.
    EXPECT_TRUE(test_pictures::Near(test_pictures::PixelOf(*kept, 330, 100), photosrun::kSky));
    EXPECT_TRUE(test_pictures::Near(test_pictures::PixelOf(*kept, 330, 800), photosrun::kGrass));
    EXPECT_EQ(FilesIn(fs::path(PhotoAlbum::Folder())), 1) << "no half-written file is left";
}

TEST(MyPhotos, ARefusedPictureSaysWhyAndLeavesNothingBehind)
{
    PhotosRun run;
    const std::string photo = photosrun::SidewaysPhoto();
    struct Case { std::string path; const char* message; };
    const std::string big = run.Picture("big.jpg", photo);
    // Growing a good photo to one byte over the limit keeps its beginning a valid JPEG, so its
    // size is the reason left to refuse it.
    fs::resize_file(big, PhotoImporter::MaxFileBytes + 1);
    // Each case is stopped for a different reason: no picture data, 20000 pixels a side against
    // the 12,000 allowed, half the bytes gone, too many bytes, and a path that was never written.
    // The messages all differ, so one left over from the case before can't pass for the right
    // answer.
    for (const Case& c : { Case { run.Picture("notes.jpg", "Shopping: eggs, milk.\n"), "This is not a JPEG or PNG picture" },
                           Case { run.Picture("huge.png", test_pictures::PngHeaderOnly(20000, 20000)),
                                  "The picture is too large (12,000 × 12,000 pixels at most)" },
                           Case { run.Picture("cut.jpg", photo.substr(0, photo.size() / 2)),
                                  "The picture is damaged and can't be read" },
                           Case { big, "The file is too large (50 MB at most)" },
                           Case { (run.pictures / "gone.jpg").string(), "This file can't be opened" } }) {
        Drop(run, c.path);
        EXPECT_EQ(TextOf("MyPhotosWnd/_MsgLab"), c.message) << c.path;
        EXPECT_TRUE(run.Album().Photos().empty()) << c.path;
    }
    // Counted once after the five cases, so a leftover from any of them would show here.
    EXPECT_EQ(FilesIn(fs::path(PhotoAlbum::Folder())), 0);
    EXPECT_TRUE(ui_query::Find("MyPhotosWnd/_EmptyLab")->IsShown());
}

TEST(MyPhotos, CardsShowThePhotosWithTheirStarsAndRemoveOneOnlyWhenConfirmed)
{
    PhotosRun run;
    Drop(run, run.Picture("one.jpg", photosrun::SidewaysPhoto()));
    Drop(run, run.Picture("two.jpg", photosrun::SidewaysPhoto()));
    // Only the second photo gets stars, so a card that showed another photo's stars would be
    // noticed. The album is changed directly, hence the Refresh() below; Settle() then waits for
    // the thumbnails.
    run.Album().RecordStars(run.Album().Photos()[1].id, 2);
    MyPhotosWnd& window = *run.Window();
    window.List()->Refresh();
    ASSERT_TRUE(run.Settle());
    ASSERT_EQ(window.List()->NumItems(), 2);
    for (int i = 0; i < 2; ++i) {
        engine::GComponent* card = Card(window, i);
        ASSERT_NE(card, nullptr);
        const engine::Texture* thumbnail = card->GetChildAs<engine::GLoader>("icon")->GetTexture();
        ASSERT_NE(thumbnail, nullptr) << i;
        EXPECT_EQ(thumbnail->Width(), MyPhotosWnd::ThumbnailWidth);
        // The page number equals the number of stars: page 0 for the unplayed photo and page 2 for
        // the other.
        EXPECT_EQ(ui_query::PageOf(card, "_Star"), i == 0 ? 0 : 2);
    }
    EXPECT_FALSE(ui_query::Find("MyPhotosWnd/_EmptyLab")->IsShown());

    engine::GComponent* first = Card(window, 0);
    // The id is kept now, because once the photo is removed index 0 belongs to the other one, and
    // the check for the deleted file still needs it.
    const int firstId = run.Album().Photos()[0].id;
    run.Tap(*first->GetChild("_DelBtn"));
    EXPECT_EQ(ui_query::PageOf(first, "_Confirm"), 1);
    EXPECT_EQ(run.log->Count(MessageId::StartLevel), 0) << "the card's own tap does not fire";
    // Answering no must bring the card back to page 0 and keep both photos. The second round
    // answers yes, and then the album entry, the file and the card must all go.
    run.Tap(*first->GetChild("_NoBtn"));
    EXPECT_EQ(ui_query::PageOf(first, "_Confirm"), 0);
    EXPECT_EQ(run.Album().Photos().size(), 2u);
    run.Tap(*first->GetChild("_DelBtn"));
    run.Tap(*first->GetChild("_YesBtn"));
    EXPECT_EQ(run.Album().Photos().size(), 1u);
    EXPECT_FALSE(fs::exists(PhotoAlbum::FileOf(firstId)));
    EXPECT_EQ(window.List()->NumItems(), 1);
    EXPECT_EQ(TextOf("MyPhotosWnd/_MsgLab"), "Photo removed");
}

TEST(MyPhotos, APhotoIsPlayedOnABoardAndKeepsItsStars)
{
    PhotosRun run;
    Drop(run, run.Picture("one.jpg", photosrun::SidewaysPhoto()));
    Drop(run, run.Picture("two.jpg", photosrun::SidewaysPhoto()));
    MyPhotosWnd& window = *run.Window();
    // The second photo is the one played, so a mix-up with the first would show in the title, the
    // message and the stars.
    const int id = run.Album().Photos()[1].id;
    run.Tap(*Card(window, 1));
    run.Run(800);
    DiffLevelWnd* difficulty = window.DiffLevel();
    ASSERT_TRUE(difficulty && difficulty->IsOpen());
    EXPECT_EQ(TextOf("DiffLevelWnd/title"), "Photo 2");
    EXPECT_TRUE(difficulty->Item(0)->Touchable());
    EXPECT_FALSE(difficulty->Item(1)->Touchable()) << "hard opens once normal is cleared";

    // Item 0 is the normal difficulty, the one open for a photo without stars.
    run.Tap(*difficulty->Item(0));
    run.Run(800); // the difficulty window's close starts the level
    ASSERT_TRUE(run.WaitForBoard());
    EXPECT_FALSE(window.IsOpen());
    ASSERT_EQ(run.log->Of(MessageId::StartLevel).size(), 1u);
    // The message carries the photo's id where the level goes, then difficulty 0, then the kind
    // that marks an album photo.
    EXPECT_EQ(run.log->Of(MessageId::StartLevel)[0].ints, (std::vector<int> { id, 0, PhotoAlbum::PlayKind }));
    EXPECT_EQ(run.Page("_TitleCom", "_Model"), 0);
    EXPECT_EQ(TextOf("GameWnd/title"), "Photo 2");
    const std::shared_ptr<engine::Texture> picture = GameParams::_IconTex();
    ASSERT_NE(picture, nullptr);
    // The board's picture has sky at the same point as the kept file, so it is the upright one.
    EXPECT_TRUE(test_pictures::Near(test_pictures::PixelOf(*picture, 330, 100), photosrun::kSky));
    // The expected number of pieces is worked out from the layout line of this photo's id at
    // difficulty 0, so the test holds no fixed count that a change of the level table would break.
    EXPECT_EQ(run.Layout().Count(), PieceLayout::PieceCountOf(PtLevels::GetUnit(PhotoAlbum::LayoutLine(id), 0)));

    // With an empty list of exceptions the whole board is solved, which ends the level. Clearing
    // it at difficulty 0 gives one star to this photo and none to the other.
    run.ArrangeSolvedBut({});
    run.Run(1000);
    GameOverWnd* over = run.game->OverWindow();
    ASSERT_TRUE(over && over->IsOpen());
    EXPECT_EQ(run.Album().Stars(id), 1);
    EXPECT_EQ(run.Album().Stars(run.Album().Photos()[0].id), 0);
}

TEST(MyPhotosPicker, ListsFoldersThenPicturesAndHandsTheChosenOneOver)
{
    PhotosRun run;
    run.Picture("Beach/sea.jpg", photosrun::SidewaysPhoto());
    // The second argument of Png is a path in the run's own folder, outside the pictures folder,
    // so made.png does not turn up in the list.
    run.Picture("b.png", test_pictures::Png(*test_pictures::Painted(300, 200, [](int, int) { return photosrun::kSky; }),
                                            run.folder / "made.png"));
    run.Picture("a.jpg", photosrun::SidewaysPhoto());
    run.Picture("broken.jpg", "not a picture at all");
    run.Picture("notes.txt", "not listed");
    run.Picture(".hidden.jpg", photosrun::SidewaysPhoto());
    MessageSender::Send<MessageId::OpenMyPhotosWnd>();
    run.Run(800);
    ASSERT_TRUE(run.Window() && run.Window()->IsOpen());
    run.Tap(*ui_query::Find("MyPhotosWnd/_AddBtn"));
    ASSERT_TRUE(run.Settle());
    PhotoPickerWnd& picker = *run.Window()->Picker();
    ASSERT_TRUE(picker.IsOpen());
    std::vector<std::string> names;
    for (const auto& entry : picker.Entries())
        names.push_back(entry.name);
    // The folder comes first and the files follow by name, although b.png was written before
    // a.jpg. The text file and the dot file are left out. broken.jpg stays, since its content
    // plays no part in the listing; its cell shows the trouble later.
    EXPECT_EQ(names, (std::vector<std::string> { "Beach", "a.jpg", "b.png", "broken.jpg" }));
    EXPECT_FALSE(ui_query::Find("PhotoPickerWnd/_UpBtn")->IsShown());
    engine::GList* list = dynamic_cast<engine::GList*>(ui_query::Find("PhotoPickerWnd/_List"));
    ASSERT_NE(list, nullptr);
    // The cell is looked up at each call, because after entering or leaving a folder the same
    // index stands for another entry.
    const auto cell = [&](int i) { return list->GetItemObject(i)->AsComponent(); };
    EXPECT_EQ(ui_query::PageOf(cell(0), "_Kind"), 1);
    EXPECT_EQ(ui_query::PageOf(cell(1), "_Kind"), 0);
    EXPECT_NE(cell(1)->GetChildAs<engine::GLoader>("icon")->GetTexture(), nullptr);
    EXPECT_EQ(ui_query::PageOf(cell(3), "_Kind"), 2) << "no usable picture";

    run.Tap(*cell(0));
    ASSERT_TRUE(run.Settle());
    EXPECT_EQ(picker.Entries().size(), 1u);
    EXPECT_EQ(TextOf("PhotoPickerWnd/_PathLab"), "Beach");
    ASSERT_TRUE(ui_query::Find("PhotoPickerWnd/_UpBtn")->IsShown());
    run.Tap(*ui_query::Find("PhotoPickerWnd/_UpBtn"));
    EXPECT_EQ(picker.Entries().size(), 4u);
    // The button is hidden at the top, so the method is called directly to reach the limit: the
    // folder must stay as it is.
    picker.GoUp();
    EXPECT_EQ(picker.Folder(), run.pictures.string()) << "never above the pictures folder";

    run.Frame();
    // Back at the top, cell 1 is a.jpg again. Choosing it closes the picker and starts an import,
    // which Settle() waits for.
    run.Tap(*cell(1));
    ASSERT_TRUE(run.Settle());
    EXPECT_FALSE(picker.IsOpen());
    EXPECT_EQ(run.Album().Photos().size(), 1u);
    EXPECT_EQ(TextOf("MyPhotosWnd/_MsgLab"), "Photo added");
}
