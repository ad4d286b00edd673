// Thumbnails: a picture shrunk to fit a box keeps its aspect, and every
// halving averages its pixels (a stripe pattern turns grey, it does not
// alias into stripes of one colour).

#include "engine/res/Texture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

void Fill(engine::Texture& texture, bool stripes)
{
    SDL_Surface* surface = texture.Surface();
    for (int y = 0; y < surface->h; ++y) {
        auto* row = static_cast<Uint32*>(surface->pixels) + y * (surface->pitch / 4);
        for (int x = 0; x < surface->w; ++x) {
            const Uint8 v = stripes && (x % 2 == 0) ? 0 : 200;
            row[x] = SDL_MapRGBA(surface->format, v, v, v, 255);
        }
    }
}

SDL_Color At(const engine::Texture& texture, int x, int y)
{
    SDL_Surface* surface = texture.Surface();
    SDL_Color c {};
    SDL_GetRGBA(static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x], surface->format, &c.r, &c.g,
                &c.b, &c.a);
    return c;
}

TEST(TextureShrink, FitsTheBoxKeepingTheAspectAndAveragesWhatItDrops)
{
    std::unique_ptr<engine::Texture> picture = engine::Texture::Create(400, 600);
    ASSERT_NE(picture, nullptr);
    Fill(*picture, true);
    const struct {
        int boxWidth, boxHeight, width, height;
    } cases[] = { { 100, 300, 100, 150 }, { 300, 150, 100, 150 }, { 400, 600, 400, 600 }, { 1000, 1000, 400, 600 } };
    for (const auto& c : cases) {
        std::unique_ptr<engine::Texture> small = picture->ShrunkToFit(c.boxWidth, c.boxHeight);
        ASSERT_NE(small, nullptr);
        EXPECT_EQ(small->Width(), c.width) << c.boxWidth << "x" << c.boxHeight;
        EXPECT_EQ(small->Height(), c.height) << c.boxWidth << "x" << c.boxHeight;
    }
    // Stripes of 0 and 200 a pixel wide become their average, 100.
    std::unique_ptr<engine::Texture> quarter = picture->ShrunkToFit(100, 150);
    for (const auto& [x, y] : { std::pair { 0, 0 }, std::pair { 50, 75 }, std::pair { 99, 149 } }) {
        const SDL_Color c = At(*quarter, x, y);
        EXPECT_NEAR(c.r, 100, 2) << x << "," << y;
        EXPECT_EQ(c.a, 255);
    }
    EXPECT_EQ(picture->ShrunkToFit(0, 10), nullptr);
}

} // namespace
