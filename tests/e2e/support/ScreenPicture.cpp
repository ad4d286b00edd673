/*
 * Saves a screenshot to disk, then fetches the frame for the pixel and glyph checks and hands it
 * to the caller for checks of its own.
 */
#include "e2e/support/ScreenPicture.h"

#include "e2e/support/TestDriver.h"
#include "support/PictureChecks.h"

#include "engine/res/Texture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

std::unique_ptr<engine::Texture> ScreenPicture::Take(TestDriver& game, const std::string& name,
                                                     const std::string& language)
{
    const std::filesystem::path dir = std::filesystem::path(PUZZLE_TEST_OUTPUT_DIR) / "screens";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / ("e2e_" + name + "_" + language + ".png")).string();
    // EXPECT, not ASSERT: a failed write is reported, yet the frame is still checked.
    EXPECT_TRUE(game.Screenshot(file)) << file;
    std::unique_ptr<engine::Texture> frame = game.Frame();
    if (!frame) {
        ADD_FAILURE() << "no frame for " << file;
        return nullptr;
    }
    picture::ExpectScreenLooksRight(*frame, file, game.MissingGlyphTexts());
    return frame;
}
