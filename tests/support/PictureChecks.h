#pragma once
// PictureChecks: what a screenshot test asks of a frame, shared by every test
// folder that takes pictures.

#include "engine/res/Texture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace picture {

// Different colours in a grid of every 4th pixel (a blank or one-colour frame has 1).
inline int DistinctColours(const engine::Texture& frame)
{
    SDL_Surface* surface = frame.Surface();
    std::set<Uint32> colours;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; y += 4) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; x += 4)
            colours.insert(row[x]);
    }
    SDL_UnlockSurface(surface);
    return static_cast<int>(colours.size());
}

// A pixel a picture must show: the colour at (x, y) within `tolerance` per channel.
struct KeyPixel {
    int x = 0;
    int y = 0;
    SDL_Color colour {};
    int tolerance = 24;
    const char* what = "";
};

inline SDL_Color PixelAt(const engine::Texture& frame, int x, int y)
{
    SDL_Surface* surface = frame.Surface();
    SDL_Color colour {};
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h)
        return colour;
    SDL_LockSurface(surface);
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    SDL_GetRGBA(row[x], surface->format, &colour.r, &colour.g, &colour.b, &colour.a);
    SDL_UnlockSurface(surface);
    return colour;
}

// What every screen picture must pass, whoever took it: not blank (a frame of
// one colour or a few has far fewer than 200 colours on a grid of every 4th
// pixel), no text drawn with missing glyphs (`missingGlyphTexts`, -1 when the
// rasterizer cannot tell), and the key pixels the caller names.
inline void ExpectScreenLooksRight(const engine::Texture& frame, const std::string& file, int missingGlyphTexts,
                                   const std::vector<KeyPixel>& keys = {})
{
    EXPECT_GT(DistinctColours(frame), 200) << file << ": a blank or nearly blank picture";
    if (missingGlyphTexts >= 0) {
        EXPECT_EQ(missingGlyphTexts, 0) << file << ": texts drawn with missing glyphs";
    }
    for (const KeyPixel& key : keys) {
        const SDL_Color seen = PixelAt(frame, key.x, key.y);
        const bool close = std::abs(seen.r - key.colour.r) <= key.tolerance
            && std::abs(seen.g - key.colour.g) <= key.tolerance && std::abs(seen.b - key.colour.b) <= key.tolerance;
        EXPECT_TRUE(close) << file << ": " << key.what << " at (" << key.x << ", " << key.y << ") is rgb("
                           << int(seen.r) << ", " << int(seen.g) << ", " << int(seen.b) << "), expected rgb("
                           << int(key.colour.r) << ", " << int(key.colour.g) << ", " << int(key.colour.b) << ")";
    }
}

} // namespace picture
