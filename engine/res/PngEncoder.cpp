#include "engine/res/PngEncoder.h"

#include <SDL.h>
#include <png.h>

#include <vector>

namespace engine {

namespace {

// The rows as RGB: libpng's simplified writer reads rows of exactly its format.
std::vector<std::uint8_t> WithoutAlpha(const SDL_Surface& rgba)
{
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(rgba.w) * rgba.h * 3);
    for (int y = 0; y < rgba.h; ++y) {
        const auto* in = static_cast<const std::uint8_t*>(rgba.pixels) + static_cast<std::size_t>(y) * rgba.pitch;
        std::uint8_t* out = rgb.data() + static_cast<std::size_t>(y) * rgba.w * 3;
        for (int x = 0; x < rgba.w; ++x, in += 4, out += 3) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
        }
    }
    return rgb;
}

} // namespace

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
    std::vector<std::uint8_t> rgb;
    const void* rows = rgba.pixels;
    // Strides count components (bytes here), not pixels.
    png_int_32 stride = rgba.pitch;
    if (alpha == Alpha::Drop) {
        rgb = WithoutAlpha(rgba);
        rows = rgb.data();
        stride = rgba.w * 3;
        image.format = PNG_FORMAT_RGB;
    } else {
        image.format = PNG_FORMAT_RGBA;
    }
    // The first call measures, the second writes.
    png_alloc_size_t size = 0;
    if (png_image_write_to_memory(&image, nullptr, &size, 0, rows, stride, nullptr) && size > 0) {
        bytes.resize(size);
        if (png_image_write_to_memory(&image, bytes.data(), &size, 0, rows, stride, nullptr)) {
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
