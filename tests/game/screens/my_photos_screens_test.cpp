// Pictures of the "My photos" windows as a player sees them, in English,
// Chinese, Arabic and German (written to the test output folder for people
// to look at): the cards with their stars and a removal being confirmed, the
// picker of the pictures folder, and the difficulty window of a photo. Every
// text must fit its box.

#include "game/screens/support/PhotosRun.h"

#include "engine/text/FontTextRasterizer.h"
#include "engine/ui/GList.h"
#include "engine/ui/GRoot.h"
#include "engine/ui/GTextField.h"
#include "engine/ui/UIContext.h"
#include "game/config/LanguageMgr.h"
#include "game/screens/DiffLevelWnd.h"
#include "game/screens/support/TextsFit.h"
#include "game/ui/support/ScreenShot.h"
#include "support/UiQuery.h"

#include <gtest/gtest.h>

namespace {

using photosrun::PhotosRun;
using test_pictures::Rgb;

using Language = uirun::ShotLanguage;

// A landscape of three bands, so the cut around the centre shows.
std::string Landscape(Rgb left, Rgb middle, Rgb right)
{
    // The picture is 900 × 500 with bands 300 pixels wide. The shade darkens it downwards, from 0
    // in the top row through 20 at y = 250 to 39 at y = 499. The max with 0 matters for a channel
    // darker than its shade, because a negative int cast to uint8_t would wrap round to a bright
    // value.
    const auto bands = test_pictures::Painted(900, 500, [&](int x, int y) {
        const Rgb c = x < 300 ? left : x < 600 ? middle : right;
        const int shade = (y * 40) / 500;
        return Rgb { static_cast<std::uint8_t>(std::max(0, c.r - shade)), static_cast<std::uint8_t>(std::max(0, c.g - shade)),
                     static_cast<std::uint8_t>(std::max(0, c.b - shade)) };
    });
    return test_pictures::Jpeg(*bands);
}

// The parameter carries both forms of a language: the name LanguageMgr takes, and the code used
// for the text context, the run's folder and the picture files.
class MyPhotosScreens : public ::testing::TestWithParam<Language> {};

TEST_P(MyPhotosScreens, TheCardsThePickerAndAPhotosDifficultyAreDrawn)
{
    const Language language = GetParam();
    engine::FontTextRasterizer text;
    // The run empties the folder it is given, so each language has its own and can't wipe the
    // files of another.
    PhotosRun run(&text, std::string("photos_screens_") + language.code);
    LanguageMgr::SetLanguage(language.name);
    run.root->Context().SetTextLanguage(language.code);
    const std::string suffix = std::string("_") + language.code;
    const bool checkHeight = std::string(language.code) != "ar";

    for (const std::string& bytes : { Landscape({ 240, 120, 40 }, { 250, 200, 60 }, { 200, 80, 60 }),
                                      photosrun::SidewaysPhoto(),
                                      Landscape({ 60, 90, 160 }, { 120, 180, 220 }, { 40, 60, 120 }) }) {
        // The counter is static, so it goes on counting through the languages run in one process:
        // a second language begins at photo4.jpg. The names need only differ within one run.
        static int n = 0;
        ASSERT_TRUE(run.root->DropFile(run.Picture("photo" + std::to_string(++n) + ".jpg", bytes)));
        // Each import has to land before the next drop, since the code below picks photos and
        // cards by their index.
        ASSERT_TRUE(run.Settle());
    }
    // The stars go straight into the album, so the list has to be refreshed before the cards can
    // show 3, 1 and no stars.
    run.Album().RecordStars(run.Album().Photos()[0].id, 3);
    run.Album().RecordStars(run.Album().Photos()[1].id, 1);
    MyPhotosWnd& window = *run.Window();
    window.List()->Refresh();
    ASSERT_TRUE(run.Settle());
    engine::GComponent* third = window.List()->GetItemObject(2)->AsComponent();
    // The question is left unanswered, so that the picture shows it next to two ordinary cards.
    run.Tap(*third->GetChild("_DelBtn"));
    run.Run(300);
    screens::ExpectTextsFit(*window.GetContent(), "my_photos" + suffix, checkHeight);
    uirun::ShootScreen(*run.root, "my_photos" + suffix);

    // The question is taken back first; the second card is then tapped to open its difficulty
    // window.
    run.Tap(*third->GetChild("_NoBtn"));
    run.Tap(*window.List()->GetItemObject(1));
    run.Run(800);
    ASSERT_TRUE(window.DiffLevel() && window.DiffLevel()->IsOpen());
    screens::ExpectTextsFit(*window.DiffLevel()->GetContent(), "photo_difficulty" + suffix, checkHeight);
    uirun::ShootScreen(*run.root, "photo_difficulty" + suffix);
    window.DiffLevel()->Close();
    run.Run(800);

    // These files are written before the picker opens, since it lists what it finds then. They
    // give it two folders, a good picture and a file that can't be decoded, beside the dropped
    // photos, which lie in the same folder.
    run.Picture("Holidays/beach.jpg", photosrun::SidewaysPhoto());
    run.Picture("Family/garden.jpg", Landscape({ 60, 170, 70 }, { 90, 200, 90 }, { 40, 120, 50 }));
    run.Picture("sunset.jpg", Landscape({ 250, 140, 40 }, { 250, 90, 60 }, { 120, 40, 90 }));
    run.Picture("notes.jpg", "not a picture");
    run.Tap(*ui_query::Find("MyPhotosWnd/_AddBtn"));
    ASSERT_TRUE(run.Settle());
    ASSERT_TRUE(window.Picker() && window.Picker()->IsOpen());
    screens::ExpectTextsFit(*window.Picker()->GetContent(), "photo_picker" + suffix, checkHeight);
    uirun::ShootScreen(*run.root, "photo_picker" + suffix);
}

INSTANTIATE_TEST_SUITE_P(Languages, MyPhotosScreens,
                         ::testing::Values(Language { "English", "en" }, Language { "ChineseSimplified", "zh-CHS" },
                                           Language { "Arabic", "ar" }, Language { "German", "de" }),
                         [](const auto& info) {
                             // GoogleTest allows no hyphen in the name of a parameterised test, so
                             // zh-CHS is shortened to zh.
                             const std::string code = info.param.code;
                             return code == "zh-CHS" ? std::string("zh") : code;
                         });

} // namespace
