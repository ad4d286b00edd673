#pragma once
// Small image checks for the text tests.

#include "engine/core/Geometry.h"
#include "engine/res/Texture.h"
#include "engine/text/TextRasterizer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

inline Color PixelOf(const Texture& image, int x, int y)
{
    const auto* p = static_cast<const std::uint8_t*>(image.Surface()->pixels) + y * image.Surface()->pitch + x * 4;
    return { p[0], p[1], p[2], p[3] };
}

// The bounds of the opaque pixels that `match` accepts (w == 0 when none).
inline RectF InkBounds(const Texture& image, const std::function<bool(Color)>& match)
{
    int left = image.Width(), top = image.Height(), right = -1, bottom = -1;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            Color c = PixelOf(image, x, y);
            if (c.a > 160 && match(c)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    if (right < 0)
        return {};
    return { float(left), float(top), float(right - left + 1), float(bottom - top + 1) };
}

inline bool AnyInk(Color) { return true; }

// How many pixels of two images of the same size differ at all.
inline int DifferingPixels(const Texture& a, const Texture& b)
{
    int differing = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            Color p = PixelOf(a, x, y), q = PixelOf(b, x, y);
            differing += p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a;
        }
    return differing;
}

// Two renderings of one text: both drawn, nothing missing, the same pixels.
inline void ExpectSameRendering(const RasterizedText& a, const RasterizedText& b)
{
    ASSERT_NE(a.texture, nullptr);
    ASSERT_NE(b.texture, nullptr);
    EXPECT_FALSE(a.missingGlyphs);
    ASSERT_EQ(a.texture->Width(), b.texture->Width());
    ASSERT_EQ(a.texture->Height(), b.texture->Height());
    EXPECT_EQ(DifferingPixels(*a.texture, *b.texture), 0);
}

inline std::filesystem::path TextOutputDir()
{
    std::filesystem::path dir = std::filesystem::path(PUZZLE_TEST_OUTPUT_DIR) / "text";
    std::filesystem::create_directories(dir);
    return dir;
}

// Writes the text image over a light background, so people can read it.
inline bool SaveForViewing(const Texture& image, const std::string& name)
{
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, image.Width() + 16, image.Height() + 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 236, 228, 212, 255));
    SDL_Rect at { 8, 8, image.Width(), image.Height() };
    SDL_SetSurfaceBlendMode(image.Surface(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(image.Surface(), nullptr, sheet, &at);
    bool saved = IMG_SavePNG(sheet, (TextOutputDir() / (name + ".png")).string().c_str()) == 0;
    SDL_FreeSurface(sheet);
    return saved;
}

} // namespace engine
