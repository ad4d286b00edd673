/*
 * Encodes a generated picture as PNG, decodes it again through Texture and compares the two pixel
 * by pixel, with alpha kept and with alpha dropped. A second test checks that a surface of another
 * pixel layout is refused with a reason and leaves no output behind.
 */
#include "engine/res/PngEncoder.h"
#include "engine/res/Texture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

using namespace engine;

namespace {

// An odd-sized picture whose every pixel differs, alpha included; its first
// column is fully transparent.
std::unique_ptr<Texture> Ramp()
{
    std::unique_ptr<Texture> ramp = Texture::Create(37, 21);
    for (int y = 0; y < ramp->Height(); ++y) {
        auto* row = static_cast<std::uint8_t*>(ramp->Surface()->pixels) + y * ramp->Surface()->pitch;
        for (int x = 0; x < ramp->Width(); ++x) {
            std::uint8_t* pixel = row + x * 4;
            // No value wraps: the largest are 252 in red, 220 in green and 56 in blue, while alpha
            // falls to 147. Red encodes the column and green the row, so a shifted or swapped
            // pixel is noticed.
            pixel[0] = static_cast<std::uint8_t>(x * 7);
            pixel[1] = static_cast<std::uint8_t>(y * 11);
            pixel[2] = static_cast<std::uint8_t>(x + y);
            pixel[3] = static_cast<std::uint8_t>(x == 0 ? 0 : 255 - x * 3);
        }
    }
    return ramp;
}

const std::uint8_t* PixelOf(const Texture& texture, int x, int y)
{
    return static_cast<const std::uint8_t*>(texture.Surface()->pixels) + y * texture.Surface()->pitch + x * 4;
}

// Decoded, a fully transparent pixel has no colour either.
TEST(PngEncoder, APictureComesBackPixelForPixelWithOrWithoutItsAlpha)
{
    const std::unique_ptr<Texture> ramp = Ramp();
    for (const PngEncoder::Alpha alpha : { PngEncoder::Alpha::Keep, PngEncoder::Alpha::Drop }) {
        std::string bytes, error;
        ASSERT_TRUE(PngEncoder::Encode(*ramp->Surface(), alpha, bytes, error)) << error;
        const std::unique_ptr<Texture> back = Texture::DecodeBytes(bytes, error);
        ASSERT_NE(back, nullptr) << error;
        ASSERT_EQ(back->Width(), ramp->Width());
        ASSERT_EQ(back->Height(), ramp->Height());
        for (int y = 0; y < ramp->Height(); ++y) {
            for (int x = 0; x < ramp->Width(); ++x) {
                const std::uint8_t* want = PixelOf(*ramp, x, y);
                const std::uint8_t* got = PixelOf(*back, x, y);
                // Pixel 0,1 is 0, 11, 1 with alpha 0. With Keep it must come back as four zeros;
                // with Drop its colour reappears as 0, 11, 1 with alpha 255.
                const bool hidden = alpha == PngEncoder::Alpha::Keep && want[3] == 0;
                const std::uint8_t none[3] = { 0, 0, 0 };
                const std::uint8_t* colour = hidden ? none : want;
                // ASSERT stops at the first wrong pixel, where EXPECT could report all 777.
                ASSERT_TRUE(colour[0] == got[0] && colour[1] == got[1] && colour[2] == got[2]) << x << "," << y;
                ASSERT_EQ(got[3], alpha == PngEncoder::Alpha::Keep ? want[3] : 255) << x << "," << y;
            }
        }
    }
}

TEST(PngEncoder, PixelsOfAnotherLayoutAreRefused)
{
    // Three bytes a pixel make 24 bytes of colour a row; read as four bytes a pixel, a row would
    // need 32.
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(rgb, nullptr);
    // The old content shows that a refused call empties the output, so a caller cannot mistake
    // stale bytes for a picture.
    std::string bytes = "old", error;
    EXPECT_FALSE(PngEncoder::Encode(*rgb, PngEncoder::Alpha::Keep, bytes, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(bytes.empty());
    SDL_FreeSurface(rgb);
}

} // namespace
