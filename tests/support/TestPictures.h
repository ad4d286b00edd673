#pragma once
// TestPictures: picture files made in the test, as cameras and editors write
// them: JPEGs with an EXIF orientation, CMYK JPEGs as Adobe writes them, PNGs,
// and a PNG header that claims any size. Header-only, shared by the engine's
// and the game's picture tests.

#include "engine/res/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio> // jpeglib.h needs FILE declared first
#include <jpeglib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test_pictures {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

// A picture whose pixel (x, y) is `colour(x, y)`.
inline std::unique_ptr<engine::Texture> Painted(int width, int height, const std::function<Rgb(int, int)>& colour)
{
    std::unique_ptr<engine::Texture> picture = engine::Texture::Create(width, height);
    SDL_Surface* surface = picture->Surface();
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const Rgb c = colour(x, y);
            row[x * 4] = c.r, row[x * 4 + 1] = c.g, row[x * 4 + 2] = c.b, row[x * 4 + 3] = 255;
        }
    }
    return picture;
}

inline Rgb PixelOf(const engine::Texture& picture, int x, int y)
{
    const auto* row = static_cast<const std::uint8_t*>(picture.Surface()->pixels) + y * picture.Surface()->pitch;
    return { row[x * 4], row[x * 4 + 1], row[x * 4 + 2] };
}

inline bool Near(Rgb a, Rgb b, int tolerance = 12)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// An EXIF block (big-endian TIFF) holding only an orientation.
inline std::vector<unsigned char> ExifWithOrientation(int orientation)
{
    return { 'E', 'x', 'i', 'f', 0, 0,                  // APP1's name
             'M', 'M', 0, 42, 0, 0, 0, 8,               // TIFF header, first directory at 8
             0, 1,                                      // one entry
             0x01, 0x12, 0, 3, 0, 0, 0, 1,              // orientation, SHORT, count 1
             0, static_cast<unsigned char>(orientation), 0, 0,
             0, 0, 0, 0 };                              // no next directory
}

enum class Inks { Rgb, Grey, AdobeCmyk, AdobeYcck };

// The picture as a JPEG. With an `orientation` (1 to 8) it carries EXIF.
// Grey takes the red channel. CMYK inks are stored inverted, as Adobe's
// programs write them, with Adobe's marker (which libjpeg writes for CMYK
// and YCCK).
inline std::string Jpeg(const engine::Texture& picture, int orientation = 0, Inks inks = Inks::Rgb, int quality = 95)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(picture.Width());
    info.image_height = static_cast<JDIMENSION>(picture.Height());
    const bool cmyk = inks == Inks::AdobeCmyk || inks == Inks::AdobeYcck;
    info.input_components = cmyk ? 4 : inks == Inks::Grey ? 1 : 3;
    info.in_color_space = cmyk ? JCS_CMYK : inks == Inks::Grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    if (inks == Inks::AdobeYcck)
        jpeg_set_colorspace(&info, JCS_YCCK);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    if (orientation > 0) {
        const std::vector<unsigned char> exif = ExifWithOrientation(orientation);
        jpeg_write_marker(&info, JPEG_APP0 + 1, exif.data(), static_cast<unsigned>(exif.size()));
    }
    std::vector<unsigned char> row(static_cast<std::size_t>(picture.Width()) * info.input_components);
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Rgb c = PixelOf(picture, x, static_cast<int>(info.next_scanline));
            if (cmyk) {
                // K takes what the three inks share; stored inverted (255 = no ink).
                const int k = 255 - std::max({ c.r, c.g, c.b });
                const auto ink = [k](int channel) { return k == 255 ? 0 : (255 - channel - k) * 255 / (255 - k); };
                row[x * 4] = static_cast<unsigned char>(255 - ink(c.r));
                row[x * 4 + 1] = static_cast<unsigned char>(255 - ink(c.g));
                row[x * 4 + 2] = static_cast<unsigned char>(255 - ink(c.b));
                row[x * 4 + 3] = static_cast<unsigned char>(255 - k);
            } else if (inks == Inks::Grey) {
                row[x] = c.r;
            } else {
                row[x * 3] = c.r, row[x * 3 + 1] = c.g, row[x * 3 + 2] = c.b;
            }
        }
        JSAMPROW rows[1] = { row.data() };
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

inline std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// The picture as a PNG (through SDL_image), written to `file` and read back.
inline std::string Png(const engine::Texture& picture, const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    if (IMG_SavePNG(picture.Surface(), file.string().c_str()) != 0)
        return {};
    return ReadFile(file);
}

// The signature and header chunk of a PNG that claims `width` x `height`, and nothing else.
inline std::string PngHeaderOnly(std::uint32_t width, std::uint32_t height)
{
    std::string bytes = "\x89PNG\r\n\x1a\n";
    const auto put32 = [&bytes](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<char>(v >> shift & 0xFF));
    };
    put32(13);
    const std::size_t chunk = bytes.size();
    bytes += "IHDR";
    put32(width);
    put32(height);
    bytes += std::string("\x08\x06\x00\x00\x00", 5); // 8-bit RGBA, not interlaced
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = chunk; i < bytes.size(); ++i) {
        crc ^= static_cast<unsigned char>(bytes[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    put32(crc ^ 0xFFFFFFFFu);
    return bytes;
}

} // namespace test_pictures
