/*
 * Reads generated assets from the build's asset folder for the tests, turning failed loads into
 * empty results rather than exceptions.
 */
#include "assets/support/GeneratedAssets.h"

#include <fstream>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/res/Texture.h"

namespace assets_test {

std::string GeneratedPath(const std::string& relative)
{
    return std::string(PUZZLE_GEN_ASSETS_DIR) + "/" + relative;
}

nlohmann::json ReadJson(const std::string& relative)
{
    std::ifstream in(GeneratedPath(relative), std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "missing " << relative;
        // ADD_FAILURE does not stop the test, so the caller still receives this null and must
        // check it before use.
        return nullptr;
    }
    // The false turns off exceptions: broken text yields a discarded value, caught below.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        ADD_FAILURE() << "broken JSON in " << relative;
        return nullptr;
    }
    return json;
}

Pixels LoadPixels(const std::string& relative)
{
    Pixels pixels;
    const auto texture = engine::Texture::Load(GeneratedPath(relative));
    if (!texture)
        return pixels;
    SDL_Surface* surface = texture->Surface();
    pixels.width = surface->w;
    pixels.height = surface->h;
    pixels.rgba.resize(static_cast<std::size_t>(surface->w) * surface->h * 4);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Surface rows lie pitch bytes apart, possibly with padding; copying only w * 4 bytes
        // packs them as Pixels::At expects, so at width 660 row 2 starts at byte 5280.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
        std::copy(row, row + surface->w * 4, pixels.rgba.begin() + static_cast<std::size_t>(y) * surface->w * 4);
    }
    SDL_UnlockSurface(surface);
    return pixels;
}

} // namespace assets_test
