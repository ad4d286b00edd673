#include "engine/res/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

using namespace engine;

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// An odd-sized picture of ramps and noise, saved by SDL_image: its 2x2 chroma
// subsampling exercises the upsampling at the right and bottom edges.
std::string SavedBySdlImage()
{
    const int w = 37;
    const int h = 29;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    std::srand(7);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < w; ++x) {
            row[x * 4 + 0] = static_cast<std::uint8_t>(x * 7);
            row[x * 4 + 1] = static_cast<std::uint8_t>(y * 9);
            row[x * 4 + 2] = static_cast<std::uint8_t>(std::rand());
            row[x * 4 + 3] = 255;
        }
    }
    fs::create_directories(PUZZLE_TEST_OUTPUT_DIR);
    const fs::path file = fs::path(PUZZLE_TEST_OUTPUT_DIR) / "jpeg_decode_ramp.jpg";
    EXPECT_EQ(IMG_SaveJPG(surface, file.string().c_str(), 85), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    return ReadAll(file);
}

// A picture of `components` channels (1: grey, 4: CMYK) of the value `level`.
std::string Encoded(J_COLOR_SPACE space, int components, std::uint8_t level)
{
    const int w = 16;
    const int h = 8;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = w;
    info.image_height = h;
    info.input_components = components;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(w * components), level);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = { row.data() };
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

// What SDL_image makes of the bytes, as RGBA32.
std::unique_ptr<Texture> BySdlImage(const std::string& bytes)
{
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return Texture::FromSurface(IMG_Load_RW(source, 1));
}

// The largest difference of any channel; -1 when the sizes differ.
int LargestDifference(const Texture& a, const Texture& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return -1;
    int largest = 0;
    for (int y = 0; y < a.Height(); ++y) {
        const auto* rowA = static_cast<const std::uint8_t*>(a.Surface()->pixels) + y * a.Surface()->pitch;
        const auto* rowB = static_cast<const std::uint8_t*>(b.Surface()->pixels) + y * b.Surface()->pitch;
        for (int i = 0; i < a.Width() * 4; ++i)
            largest = std::max(largest, std::abs(rowA[i] - rowB[i]));
    }
    return largest;
}

} // namespace

TEST(JpegDecodeTest, GivesSdlImagesPixelsFromBytesAndFromAFile)
{
    const std::string bytes = SavedBySdlImage();
    std::string error;
    std::unique_ptr<Texture> fromBytes = Texture::DecodeBytes(bytes, error);
    std::unique_ptr<Texture> fromFile =
        Texture::Decode((fs::path(PUZZLE_TEST_OUTPUT_DIR) / "jpeg_decode_ramp.jpg").string(), error);
    std::unique_ptr<Texture> reference = BySdlImage(bytes);
    ASSERT_NE(fromBytes, nullptr) << error;
    ASSERT_NE(fromFile, nullptr) << error;
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(fromBytes->Width(), 37);
    EXPECT_EQ(fromBytes->Height(), 29);
    EXPECT_EQ(LargestDifference(*fromBytes, *reference), 0);
    EXPECT_EQ(LargestDifference(*fromFile, *reference), 0);
}

TEST(JpegDecodeTest, DamagedDataGivesNoPictureAndAReason)
{
    const std::string good = SavedBySdlImage();
    std::string badHeader = good;
    for (std::size_t i = 3; i < 40; ++i)
        badHeader[i] = static_cast<char>(0x5A);
    struct Case { const char* name; std::string bytes; };
    for (const Case& c : { Case { "cut in the pixels", good.substr(0, good.size() * 2 / 3) },
                           Case { "cut in the header", good.substr(0, 60) },
                           Case { "only the signature", good.substr(0, 3) },
                           Case { "garbage header", badHeader } }) {
        std::string error;
        EXPECT_EQ(Texture::DecodeBytes(c.bytes, error), nullptr) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST(JpegDecodeTest, GreyBecomesOpaqueGreyRgba)
{
    std::string error;
    std::unique_ptr<Texture> texture = Texture::DecodeBytes(Encoded(JCS_GRAYSCALE, 1, 100), error);
    ASSERT_NE(texture, nullptr) << error;
    const auto* pixels = static_cast<const std::uint8_t*>(texture->Surface()->pixels);
    for (int i = 0; i < texture->Width() * 4; i += 4) {
        EXPECT_NEAR(pixels[i], 100, 1);
        EXPECT_EQ(pixels[i + 1], pixels[i]);
        EXPECT_EQ(pixels[i + 2], pixels[i]);
        EXPECT_EQ(pixels[i + 3], 255);
    }
    std::unique_ptr<Texture> reference = BySdlImage(Encoded(JCS_GRAYSCALE, 1, 100));
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(LargestDifference(*texture, *reference), 0);
}

TEST(JpegDecodeTest, CmykIsLeftToSdlImage)
{
    const std::string bytes = Encoded(JCS_CMYK, 4, 60);
    std::string error;
    std::unique_ptr<Texture> texture = Texture::DecodeBytes(bytes, error);
    std::unique_ptr<Texture> reference = BySdlImage(bytes);
    ASSERT_NE(texture, nullptr) << error;
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(LargestDifference(*texture, *reference), 0);
}
