/*
 * Pictures come in as file bytes, as SDL surfaces or as a blank size, and end in FromSurface,
 * which brings the pixels to RGBA32 and wraps them. A file passes through Load, Decode and
 * DecodeBytes, which add the log line, the read from disk and the choice of decoder by content.
 * The object owns its surface until the destructor or ReleasePixels frees it, while the size is
 * stored apart and outlives it. Methods that read the pixels therefore test for a null surface
 * first.
 */
#include "engine/res/Texture.h"

#include "engine/core/Log.h"
#include "engine/res/JpegDecoder.h"
#include "engine/res/PngDecoder.h"
#include "engine/res/PngEncoder.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>

namespace engine {

namespace {

// JPEGs and opaque PNGs decode to RGB24; SDL's general converter takes
// several ms for a full-screen picture, this plain copy a fraction of that.
SDL_Surface* RgbToRgba(SDL_Surface* source)
{
    // RGBA32 names a byte order, not a bit layout, so writing the bytes by index below is right on
    // either endianness.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, source->w, source->h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target)
        return nullptr;
    for (int y = 0; y < source->h; ++y) {
        // Rows are found by pitch because SDL may pad them: 5 RGB24 pixels are 15 bytes, but the
        // row can take 16.
        const auto* from = static_cast<const std::uint8_t*>(source->pixels) + y * source->pitch;
        auto* to = static_cast<std::uint8_t*>(target->pixels) + y * target->pitch;
        for (int x = 0; x < source->w; ++x, from += 3, to += 4) {
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            to[3] = 255;
        }
    }
    return target;
}

// The whole file, or false when it cannot be read.
bool ReadFile(const std::string& file, std::string& bytes)
{
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (!stream)
        return false;
    bool read = std::fseek(stream, 0, SEEK_END) == 0;
    // A size of -1 stands for a failed seek or a failed ftell alike, so the one test below covers
    // both.
    const long size = read ? std::ftell(stream) : -1;
    read = size >= 0 && std::fseek(stream, 0, SEEK_SET) == 0;
    if (read) {
        bytes.resize(static_cast<std::size_t>(size));
        // An empty file reads 0 of 0 bytes and counts as read. After a short read `bytes` keeps
        // its full size, so it must not be used when the result is false.
        read = std::fread(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    }
    std::fclose(stream);
    return read;
}

} // namespace

Texture::~Texture()
{
    // The handle is opaque here; only the deleter set along with it knows how to free it.
    if (gpuHandle && gpuDeleter)
        gpuDeleter(gpuHandle);
    if (m_surface)
        SDL_FreeSurface(m_surface);
}

std::unique_ptr<Texture> Texture::FromSurface(SDL_Surface* surface)
{
    if (!surface)
        return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = surface->format->format == SDL_PIXELFORMAT_RGB24
            ? RgbToRgba(surface)
            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        // The source is freed whether or not the conversion worked, so a caller never frees what
        // it passed in, even when it gets null back.
        SDL_FreeSurface(surface);
        if (!converted)
            return nullptr;
        surface = converted;
    }
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<Texture>(new Texture(surface));
}

std::unique_ptr<Texture> Texture::Create(int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    // A failed allocation gives null, which FromSurface passes on.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // SDL clears a new surface's pixels itself.
    return FromSurface(surface);
}

namespace {

// Each pixel of the result is the average of a 2 x 2 block of `source` (RGBA32).
SDL_Surface* Halved(const SDL_Surface* source)
{
    // Odd sizes lose their last column or row: 5 x 3 becomes 2 x 1. Both sides must be at least 2,
    // which the loop in ShrunkToFit ensures.
    const int width = source->w / 2, height = source->h / 2;
    SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!half)
        return nullptr;
    for (int y = 0; y < height; ++y) {
        const auto* top = static_cast<const Uint8*>(source->pixels) + 2 * y * source->pitch;
        const Uint8* bottom = top + source->pitch;
        auto* out = static_cast<Uint8*>(half->pixels) + y * half->pitch;
        for (int x = 0; x < width * 4; x += 4) {
            for (int c = 0; c < 4; ++c) {
                // `x` counts bytes of the output row, so the block starts at byte 2 * x and its
                // right pixel 4 bytes on. For the second output pixel x is 4, which reads bytes 8
                // and 12: source pixels 2 and 3.
                const int sum = top[2 * x + c] + top[2 * x + 4 + c] + bottom[2 * x + c] + bottom[2 * x + 4 + c];
                // Adding 2 rounds to the nearest value instead of down: a sum of 7 gives 2, not 1.
                // The largest sum, 1020, gives 255, so the cast loses nothing.
                out[x + c] = static_cast<Uint8>((sum + 2) / 4);
            }
        }
    }
    return half;
}

} // namespace

std::unique_ptr<Texture> Texture::ShrunkToFit(int maxWidth, int maxHeight) const
{
    if (maxWidth <= 0 || maxHeight <= 0 || !m_surface)
        return nullptr;
    // The tighter side decides, and 1.0 keeps small pictures from growing. 800 x 400 into 300 x
    // 300 gives 0.375 and 0.75, so the scale is 0.375 and the result 300 x 150.
    const double scale = std::min({ 1.0, double(maxWidth) / Width(), double(maxHeight) / Height() });
    // A very thin picture would round down to 0 pixels on one side, which cannot be allocated as a
    // picture; it keeps 1.
    const int width = std::max(1, static_cast<int>(Width() * scale));
    const int height = std::max(1, static_cast<int>(Height() * scale));
    // The picture itself is only read: the halvings make the copies.
    SDL_Surface* step = m_surface;
    SDL_Surface* made = nullptr;
    // Halving stops before either side falls below its target. 800 x 400 for 300 x 150 is halved
    // once to 400 x 200, and the linear stretch does the rest; on its own it would skip pixels at
    // larger ratios.
    while (step->w >= 2 * width && step->h >= 2 * height) {
        SDL_Surface* half = Halved(step);
        // `made` is the previous halving, no longer needed now that `half` has been computed from
        // it. It is null on the first round, which SDL_FreeSurface accepts, and it never points at
        // m_surface.
        SDL_FreeSurface(made);
        if (!half)
            return nullptr;
        step = made = half;
    }
    SDL_Surface* fitted = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // SDL_SoftStretchLinear wants 32-bit surfaces of one format; the constructor's surfaces and
    // the halvings are all RGBA32.
    if (fitted && SDL_SoftStretchLinear(step, nullptr, fitted, nullptr) != 0) {
        SDL_FreeSurface(fitted);
        fitted = nullptr;
    }
    SDL_FreeSurface(made);
    return FromSurface(fitted);
}

std::unique_ptr<Texture> Texture::Load(const std::string& file)
{
    std::string error;
    std::unique_ptr<Texture> texture = Decode(file, error);
    if (!texture)
        Log::Warning("image load failed: " + file + " (" + error + ")");
    return texture;
}

std::unique_ptr<Texture> Texture::Decode(const std::string& file, std::string& error)
{
    std::string bytes;
    if (!ReadFile(file, bytes)) {
        error = "cannot read " + file;
        return nullptr;
    }
    return DecodeBytes(bytes, error);
}

std::unique_ptr<Texture> Texture::DecodeBytes(const std::string& bytes, std::string& error)
{
    // Only the two formats the game ships and serves: SDL_image would also
    // try a dozen others (SVG, XCF, TGA ...) on whatever a server sends.
    const bool jpeg = JpegDecoder::IsJpeg(bytes.data(), bytes.size());
    // The content decides, not the file name, so a JPEG named .png still loads.
    if (!jpeg && !PngDecoder::IsPng(bytes.data(), bytes.size())) {
        error = "not a PNG or JPEG picture";
        return nullptr;
    }
    // Both decode straight to RGBA with error checks of their own: SDL_image's
    // PNG reader ignores a short read, so a cut-off file can spin forever.
    if (jpeg) {
        JpegDecoder::Result decoded = JpegDecoder::Decode(bytes.data(), bytes.size(), MaxDecodedPixels);
        if (!decoded.surface)
            error = decoded.error;
        // The decoded surface changes hands here: FromSurface frees it or keeps it.
        return decoded.surface ? FromSurface(decoded.surface) : nullptr;
    }
    // The product is taken in 64 bits, since 65536 x 65536 would wrap to 0 in 32 and pass. Exactly
    // 4096 x 4096 is still allowed. When the header gives no size, Decode below is left to report
    // why.
    if (std::uint32_t width = 0, height = 0;
        PngDecoder::HeaderSize(bytes.data(), bytes.size(), width, height) &&
        std::uint64_t{width} * height > MaxDecodedPixels) {
        error = "picture too large: " + std::to_string(width) + "x" + std::to_string(height) + " pixels";
        return nullptr;
    }
    PngDecoder::Result decoded = PngDecoder::Decode(bytes.data(), bytes.size(), MaxDecodedPixels);
    if (!decoded.surface)
        error = decoded.error;
    return decoded.surface ? FromSurface(decoded.surface) : nullptr;
}

// Reads the size from `surface`, which must not be null; FromSurface has checked it.
Texture::Texture(SDL_Surface* surface) : m_surface(surface), m_width(surface->w), m_height(surface->h)
{
    // Atomic because textures are also made on worker threads. The first serial is 1, so 0 belongs
    // to no texture.
    static std::atomic<std::uint64_t> made { 0 };
    m_serial = ++made;
}

void Texture::ReleasePixels()
{
    if (!m_releasable || !m_surface)
        return;
    SDL_FreeSurface(m_surface);
    // Cleared so that the destructor does not free it again and a second call does nothing.
    m_surface = nullptr;
}

bool Texture::EncodePng(std::string& bytes, std::string& error) const
{
    if (!m_surface) {
        bytes.clear();
        error = "the pixels were released";
        return false;
    }
    return PngEncoder::Encode(*m_surface, PngEncoder::Alpha::Keep, bytes, error);
}

} // namespace engine
