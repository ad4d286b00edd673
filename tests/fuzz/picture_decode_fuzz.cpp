// Downloaded level pictures: any bytes go the way a fetched picture goes
// (PNG or JPEG to pixels). Nothing may crash, hang or read out of bounds; a
// decode that fails gives null and a reason for the log line, one that works
// gives a picture no larger than the decoder's cap.

#include "engine/res/Texture.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::unique_ptr<engine::Texture> texture = engine::Texture::DecodeBytes(bytes, error);
    if (!texture) {
        if (error.empty())
            std::abort();
        return 0;
    }
    const SDL_Surface* surface = texture->Surface();
    const std::uint64_t pixels = std::uint64_t(texture->Width()) * std::uint64_t(texture->Height());
    if (pixels == 0 || pixels > engine::Texture::MaxDecodedPixels || surface->format->format != SDL_PIXELFORMAT_RGBA32)
        std::abort();
    return 0;
}
