#pragma once
// PictureChecks: what a screenshot test asks of a frame, shared by every test
// folder that takes pictures.

#include "engine/res/Texture.h"

#include <SDL.h>

#include <set>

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

} // namespace picture
