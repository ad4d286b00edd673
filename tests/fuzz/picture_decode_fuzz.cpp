// Pictures from outside: any bytes go the way a fetched level picture goes
// (PNG or JPEG to pixels) and the way a player's own photo goes (checked,
// decoded small, turned by its EXIF orientation, cut to the picture area).
// Nothing may crash, hang or read out of bounds; a decode that fails gives
// null and a reason for the log line, one that works gives a picture no
// larger than the decoder's cap, and an imported photo is exactly the box.

#include "engine/res/PictureImport.h"
#include "engine/res/Texture.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void DecodeAsDownload(const std::string& bytes)
{
    std::string error;
    const std::unique_ptr<engine::Texture> texture = engine::Texture::DecodeBytes(bytes, error);
    if (!texture) {
        if (error.empty())
            std::abort();
        return;
    }
    const SDL_Surface* surface = texture->Surface();
    const std::uint64_t pixels = std::uint64_t(texture->Width()) * std::uint64_t(texture->Height());
    if (pixels == 0 || pixels > engine::Texture::MaxDecodedPixels || surface->format->format != SDL_PIXELFORMAT_RGBA32)
        std::abort();
}

// The game's own limits, with a small box so each run stays quick.
void ImportAsPhoto(const std::string& bytes)
{
    const engine::PictureImport::Limits limits { 50u * 1024 * 1024, 12000, 66, 90 };
    const engine::PictureImport::Result result = engine::PictureImport::FromBytes(bytes, limits);
    const bool refused = result.refusal != engine::PictureImport::Refusal::None;
    if (refused != !result.picture || (refused && result.detail.empty()))
        std::abort();
    if (result.picture && (result.picture->Width() != limits.boxWidth || result.picture->Height() != limits.boxHeight))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    DecodeAsDownload(bytes);
    ImportAsPhoto(bytes);
    return 0;
}
