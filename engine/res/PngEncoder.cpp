/*
 * Writes an RGBA32 surface as PNG bytes into a string, first converted to RGB when its alpha is to
 * be dropped. libpng's simplified writer runs twice over the same rows, and a failure at any step
 * leaves `bytes` empty.
 */
#include "engine/res/PngEncoder.h"

#include <SDL.h>
#include <png.h>

#include <memory>

namespace engine {

bool PngEncoder::Encode(const SDL_Surface& rgba, Alpha alpha, std::string& bytes, std::string& error)
{
    bytes.clear();
    if (!rgba.format || rgba.format->format != SDL_PIXELFORMAT_RGBA32 || rgba.w <= 0 || rgba.h <= 0) {
        error = "the picture is not RGBA pixels";
        return false;
    }
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(rgba.w);
    image.height = static_cast<png_uint_32>(rgba.h);
    // Without alpha: the rows as RGB, which is what the simplified writer then reads.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgb(
        alpha == Alpha::Drop ? SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&rgba), SDL_PIXELFORMAT_RGB24, 0) : nullptr,
        SDL_FreeSurface);
    // Null is normal when alpha is kept; only with Drop does it mean that the conversion failed.
    if (alpha == Alpha::Drop && !rgb) {
        error = SDL_GetError();
        return false;
    }
    // May refer to the converted copy, so `rgb` has to live until both writes are done.
    const SDL_Surface& rows = rgb ? *rgb : rgba;
    image.format = rgb ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    // Strides count components, which are bytes here.
    const png_int_32 stride = rows.pitch;
    // The first call measures, the second writes.
    png_alloc_size_t size = 0;
    if (png_image_write_to_memory(&image, nullptr, &size, 0, rows.pixels, stride, nullptr) && size > 0) {
        bytes.resize(size);
        // `size` goes in as the room available and comes back as the bytes written, hence the
        // second resize.
        if (png_image_write_to_memory(&image, bytes.data(), &size, 0, rows.pixels, stride, nullptr)) {
            bytes.resize(size);
            return true;
        }
    }
    error = image.message[0] ? image.message : "libpng could not write the picture";
    png_image_free(&image);
    bytes.clear();
    return false;
}

} // namespace engine
