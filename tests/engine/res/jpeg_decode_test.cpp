/*
 * Builds JPEG bytes from synthetic pictures, decodes them through Texture or directly through
 * JpegDecoder, and compares the pixels with SDL_image's result or with the colours that were
 * painted in. The helpers at the top produce the inputs and the reference, so both decoders are
 * fed exactly the same bytes. SavedBySdlImage also leaves its file in the output folder, and the
 * test that decodes from a path reads that file, so the helper has to run first.
 */
#include "engine/res/JpegDecoder.h"
#include "engine/res/Texture.h"
#include "support/TestPictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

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
    // Binary mode keeps the bytes as they are; text mode on Windows would translate line ends and
    // corrupt a picture. A file that cannot be opened gives an empty string, not an error.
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
    // The fixed seed repeats the same noise on every run with the same C library, so a failure can
    // be reproduced.
    std::srand(7);
    for (int y = 0; y < h; ++y) {
        // Rows are found by pitch, in bytes, because a surface may pad its rows beyond w * 4.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < w; ++x) {
            // The factors keep the ramps within a byte: 36 * 7 and 28 * 9 are both 252, so neither
            // wraps round.
            row[x * 4 + 0] = static_cast<std::uint8_t>(x * 7);
            row[x * 4 + 1] = static_cast<std::uint8_t>(y * 9);
            row[x * 4 + 2] = static_cast<std::uint8_t>(std::rand());
            row[x * 4 + 3] = 255;
        }
    }
    fs::create_directories(PUZZLE_TEST_OUTPUT_DIR);
    const fs::path file = fs::path(PUZZLE_TEST_OUTPUT_DIR) / "jpeg_decode_ramp.jpg";
    // EXPECT and not ASSERT: a fatal assertion returns void, which does not compile in a function
    // that returns a string. It also lets the surface be freed after a failed save.
    EXPECT_EQ(IMG_SaveJPG(surface, file.string().c_str(), 85), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    return ReadAll(file);
}

// A grey picture of the value `level`.
std::string Grey(std::uint8_t level)
{
    const auto picture = test_pictures::Painted(16, 8, [level](int, int) { return test_pictures::Rgb { level, level, level }; });
    return test_pictures::Jpeg(*picture, 0, test_pictures::Inks::Grey);
}

// What SDL_image makes of the bytes, as RGBA32.
std::unique_ptr<Texture> BySdlImage(const std::string& bytes)
{
    // The stream reads straight from `bytes` without copying, so the string must outlive the load.
    // The 1 makes IMG_Load_RW close the stream, even when loading fails.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return Texture::FromSurface(IMG_Load_RW(source, 1));
}

// The largest difference of any channel; -1 when the sizes differ.
int LargestDifference(const Texture& a, const Texture& b)
{
    // Besides reporting the mismatch, leaving here keeps the loops from reading past the smaller
    // picture. As -1 is not 0, a caller that expects no difference still fails.
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return -1;
    int largest = 0;
    for (int y = 0; y < a.Height(); ++y) {
        const auto* rowA = static_cast<const std::uint8_t*>(a.Surface()->pixels) + y * a.Surface()->pitch;
        const auto* rowB = static_cast<const std::uint8_t*>(b.Surface()->pixels) + y * b.Surface()->pitch;
        // Runs over bytes, four to a pixel, so alpha counts too. The bytes are promoted to int
        // before the subtraction, so a negative difference reaches abs intact.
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
    // No tolerance: the pixels must equal SDL_image's exactly, so another upsampling or colour
    // rounding fails here even if the eye could not tell.
    EXPECT_EQ(LargestDifference(*fromBytes, *reference), 0);
    EXPECT_EQ(LargestDifference(*fromFile, *reference), 0);
}

TEST(JpegDecodeTest, DamagedDataGivesNoPictureAndAReason)
{
    const std::string good = SavedBySdlImage();
    std::string badHeader = good;
    // Bytes 0 to 2 stay, so the data still starts like a JPEG; bytes 3 to 39 are overwritten.
    for (std::size_t i = 3; i < 40; ++i)
        badHeader[i] = static_cast<char>(0x5A);
    struct Case { const char* name; std::string bytes; };
    // libjpeg on its own only warns when data ends early and fills in the rest, so a picture cut
    // in its pixels could pass for a good one. It has to be refused like the others.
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
    std::unique_ptr<Texture> texture = Texture::DecodeBytes(Grey(100), error);
    ASSERT_NE(texture, nullptr) << error;
    const auto* pixels = static_cast<const std::uint8_t*>(texture->Surface()->pixels);
    // Walks the first row only. JPEG rounding may move the level by one, but green and blue must
    // equal red exactly, or the grey would have a tint.
    for (int i = 0; i < texture->Width() * 4; i += 4) {
        EXPECT_NEAR(pixels[i], 100, 1);
        EXPECT_EQ(pixels[i + 1], pixels[i]);
        EXPECT_EQ(pixels[i + 2], pixels[i]);
        EXPECT_EQ(pixels[i + 3], 255);
    }
    std::unique_ptr<Texture> reference = BySdlImage(Grey(100));
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(LargestDifference(*texture, *reference), 0);
}

// Adobe's programs store CMYK inks inverted; read as stored, an orange turns
// blue. Every pixel must come out in its true colour, from CMYK and from YCCK.
TEST(JpegDecodeTest, CmykAndYcckGiveTrueColours)
{
    using test_pictures::Rgb;
    // Each colour fills a stripe 16 pixels wide, and 4 * 16 gives the picture's width of 64. The
    // borders fall on multiples of 8, the side of a JPEG block.
    const std::vector<Rgb> colours { { 255, 140, 0 }, { 30, 90, 200 }, { 250, 250, 250 }, { 20, 20, 20 } };
    const auto picture = test_pictures::Painted(64, 16, [&](int x, int) { return colours[x / 16]; });
    for (test_pictures::Inks inks : { test_pictures::Inks::AdobeCmyk, test_pictures::Inks::AdobeYcck }) {
        std::string error;
        std::unique_ptr<Texture> decoded = Texture::DecodeBytes(test_pictures::Jpeg(*picture, 0, inks), error);
        ASSERT_NE(decoded, nullptr) << error;
        for (std::size_t i = 0; i < colours.size(); ++i) {
            // Samples the middle of each stripe, x = 8, 24, 40 and 56, away from the borders where
            // compression may blend neighbours.
            const Rgb got = test_pictures::PixelOf(*decoded, static_cast<int>(i) * 16 + 8, 8);
            EXPECT_TRUE(test_pictures::Near(got, colours[i], 10))
                << "inks " << static_cast<int>(inks) << " colour " << i << ": " << int(got.r) << "," << int(got.g)
                << "," << int(got.b);
        }
    }
}

TEST(JpegDecodeTest, DecodesAtAFractionOfTheSizeAndReadsTheHeaderAlone)
{
    const auto picture = test_pictures::Painted(100, 60, [](int x, int) {
        return x < 50 ? test_pictures::Rgb { 200, 30, 30 } : test_pictures::Rgb { 30, 30, 200 };
    });
    const std::string bytes = test_pictures::Jpeg(*picture, 6);
    JpegDecoder::Header header;
    std::string error;
    ASSERT_TRUE(JpegDecoder::ReadHeader(bytes.data(), bytes.size(), header, error)) << error;
    // The size is the stored one: orientation 6 is reported beside it and does not swap it to 60 x
    // 100.
    EXPECT_EQ(header.width, 100);
    EXPECT_EQ(header.height, 60);
    EXPECT_EQ(header.orientation, 6);
    struct Case { int shrink; int width; int height; };
    // Sizes that do not divide evenly are rounded up: at 8, 100 / 8 = 12.5 gives 13 and 60 / 8 =
    // 7.5 gives 8.
    for (const Case c : { Case { 1, 100, 60 }, Case { 2, 50, 30 }, Case { 4, 25, 15 }, Case { 8, 13, 8 } }) {
        JpegDecoder::Result decoded = JpegDecoder::Decode(bytes.data(), bytes.size(), Texture::MaxDecodedPixels, c.shrink);
        std::unique_ptr<Texture> small = Texture::FromSurface(decoded.surface);
        ASSERT_NE(small, nullptr) << decoded.error;
        EXPECT_EQ(small->Width(), c.width) << c.shrink;
        EXPECT_EQ(small->Height(), c.height) << c.shrink;
        EXPECT_TRUE(test_pictures::Near(test_pictures::PixelOf(*small, 0, 0), { 200, 30, 30 }, 16)) << c.shrink;
    }
    // The limit of 5999 is one less than the picture's 6000 pixels, so this sits right at the
    // boundary. The flag sets this refusal apart from damaged data.
    JpegDecoder::Result refused = JpegDecoder::Decode(bytes.data(), bytes.size(), 100 * 60 - 1);
    EXPECT_EQ(refused.surface, nullptr);
    EXPECT_TRUE(refused.tooLarge);
}
