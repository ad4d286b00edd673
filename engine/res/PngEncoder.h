#pragma once
// PngEncoder: an RGBA32 surface as PNG file bytes, with libpng's simplified
// writer; with its alpha, or without it for pictures that are opaque anyway
// (screenshots). Safe on worker threads.

#include <string>

struct SDL_Surface;

namespace engine {

class PngEncoder {
public:
    enum class Alpha { Keep, Drop };

    // False, with the reason in `error`, when the surface is not RGBA32 or
    // libpng fails.
    static bool Encode(const SDL_Surface& rgba, Alpha alpha, std::string& bytes, std::string& error);
};

} // namespace engine
