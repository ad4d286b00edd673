#pragma once
// ShootScreen: draws the UI root as one headless 720 x 1280 frame and writes
// it to <test output>/screens/<name>.png for people to look at, and checks it
// as every screen picture is checked (picture::ExpectScreenLooksRight: not
// blank, no missing glyphs with a real text rasterizer, the key pixels given).
// Returns the frame for further checks; a frame that cannot be drawn or
// written is a test failure naming the file.

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/res/Texture.h"
#include "engine/text/FontTextRasterizer.h"
#include "engine/ui/GRoot.h"
#include "engine/ui/UIContext.h"
#include "support/PictureChecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace uirun {

// A language a screen is shot in: its name, and its text code (which the
// picture's file name carries too).
struct ShotLanguage {
    const char* name;
    const char* code;
};

inline std::unique_ptr<engine::Texture> ShootScreen(engine::GRoot& root, const std::string& name,
                                                    const std::vector<picture::KeyPixel>& keys = {})
{
    const std::filesystem::path dir = std::filesystem::path(PUZZLE_TEST_OUTPUT_DIR) / "screens";
    const std::string file = (dir / (name + ".png")).string();
    auto renderer = engine::Renderer::CreateHeadless(720, 1280);
    if (!renderer) {
        ADD_FAILURE() << "no headless renderer for " << file;
        return nullptr;
    }
    engine::DrawList list;
    root.BuildDrawList(list);
    renderer->Draw(list);
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(renderer->Screenshot(file)) << file;
    std::unique_ptr<engine::Texture> frame = renderer->ReadFrame();
    if (!frame) {
        ADD_FAILURE() << "no frame for " << file;
        return nullptr;
    }
    const auto* fonts = dynamic_cast<const engine::FontTextRasterizer*>(root.Context().Rasterizer());
    picture::ExpectScreenLooksRight(*frame, file, fonts ? fonts->MissingGlyphTexts() : -1, keys);
    return frame;
}

} // namespace uirun
