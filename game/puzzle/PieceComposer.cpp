#include "game/puzzle/PieceComposer.h"

#include "engine/res/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Keeps a surface locked while its pixels are read or written.
class SurfaceLock {
public:
    explicit SurfaceLock(SDL_Surface* surface) : m_surface(surface)
    {
        m_locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    }
    ~SurfaceLock()
    {
        if (m_locked)
            SDL_UnlockSurface(m_surface);
    }
    SurfaceLock(const SurfaceLock&) = delete;
    SurfaceLock& operator=(const SurfaceLock&) = delete;

private:
    SDL_Surface* m_surface;
    bool m_locked = false;
};

std::uint8_t* Row(SDL_Surface* surface, int y) { return static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch; }

// One pass of a 3-wide box blur along rows (step 1) or columns (step = width).
void BoxBlur(std::vector<int>& values, int width, int height, bool alongRows)
{
    std::vector<int> copy = values;
    const int step = alongRows ? 1 : width;
    const int length = alongRows ? width : height;
    const int lines = alongRows ? height : width;
    const int lineStep = alongRows ? width : 1;
    for (int line = 0; line < lines; ++line) {
        const int base = line * lineStep;
        for (int i = 0; i < length; ++i) {
            int sum = copy[base + i * step];
            int count = 1;
            if (i > 0) {
                sum += copy[base + (i - 1) * step];
                ++count;
            }
            if (i + 1 < length) {
                sum += copy[base + (i + 1) * step];
                ++count;
            }
            values[base + i * step] = sum / count;
        }
    }
}

// A transparent image. SDL clears a new surface already, so this skips the
// second (cache-bypassing) fill that Texture::Create adds: it was half the cost of a cut.
std::unique_ptr<engine::Texture> BlankTexture(int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    return engine::Texture::FromSurface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
}

// The mask's alpha grown by one texel (each texel takes the largest of the
// 3 x 3 texels around it). Two pieces at home meet where both outlines are
// soft: undilated, each lets the backdrop through a little and the seam shows
// as a faint line; grown by a texel, the two overlap on the same picture pixels.
std::vector<std::uint8_t> GrownAlpha(SDL_Surface* mask)
{
    const int w = mask->w;
    const int h = mask->h;
    // First across: each texel takes the largest alpha of itself and its left
    // and right neighbours; then down, with the rows above and below.
    std::vector<std::uint8_t> across(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = Row(mask, y) + 3;
        std::uint8_t* out = &across[static_cast<size_t>(y) * w];
        for (int x = 0; x < w; ++x) {
            std::uint8_t a = row[x * 4];
            if (x > 0 && row[(x - 1) * 4] > a)
                a = row[(x - 1) * 4];
            if (x + 1 < w && row[(x + 1) * 4] > a)
                a = row[(x + 1) * 4];
            out[x] = a;
        }
    }
    std::vector<std::uint8_t> grown(across.size());
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* above = &across[static_cast<size_t>(y > 0 ? y - 1 : 0) * w];
        const std::uint8_t* here = &across[static_cast<size_t>(y) * w];
        const std::uint8_t* below = &across[static_cast<size_t>(y + 1 < h ? y + 1 : y) * w];
        std::uint8_t* out = &grown[static_cast<size_t>(y) * w];
        for (int x = 0; x < w; ++x) {
            std::uint8_t a = here[x] > above[x] ? here[x] : above[x];
            out[x] = a > below[x] ? a : below[x];
        }
    }
    return grown;
}

} // namespace

std::unique_ptr<engine::Texture> PieceComposer::Compose(const engine::Texture& picture, PixelRect block,
                                                        const engine::Texture& mask)
{
    auto out = BlankTexture(block.w, block.h);
    // Pieces are drawn and never read: a window keeps only the GPU's copy.
    if (out)
        out->AllowPixelRelease();
    if (!out || !picture.Surface() || !mask.Surface() || mask.Width() <= 0 || mask.Height() <= 0)
        return out;
    SDL_Surface* source = picture.Surface();
    SDL_Surface* maskSurface = mask.Surface();
    SDL_Surface* target = out->Surface();
    SurfaceLock lockSource(source);
    SurfaceLock lockMask(maskSurface);
    SurfaceLock lockTarget(target);

    const std::vector<std::uint8_t> maskAlpha = GrownAlpha(maskSurface);
    // Nearest mask texel for every block column.
    std::vector<int> maskColumn(block.w);
    for (int x = 0; x < block.w; ++x)
        maskColumn[x] = (2 * x + 1) * maskSurface->w / (2 * block.w);

    // Whole pixels are moved as 32-bit words; only the alpha byte (where the
    // format puts it) is scaled by the mask.
    const std::uint32_t alphaShift = target->format->Ashift;
    const std::uint32_t colourMask = ~target->format->Amask;
    // Only the columns and rows that lie on the picture are copied; the rest stays transparent.
    const int firstX = std::max(0, -block.x);
    const int endX = std::min(block.w, source->w - block.x);
    for (int y = 0; y < block.h; ++y) {
        const int pictureY = block.y + y;
        if (pictureY < 0 || pictureY >= source->h || firstX >= endX)
            continue;
        const auto* from = reinterpret_cast<const std::uint32_t*>(Row(source, pictureY)) + block.x + firstX;
        const std::uint8_t* maskRow =
            &maskAlpha[static_cast<size_t>((2 * y + 1) * maskSurface->h / (2 * block.h)) * maskSurface->w];
        auto* to = reinterpret_cast<std::uint32_t*>(Row(target, y));
        for (int x = firstX; x < endX; ++x) {
            const std::uint32_t pixel = from[x - firstX];
            const std::uint32_t alpha = (pixel >> alphaShift) & 0xFF;
            // (a * m + 255) >> 8 is m exactly when the picture is opaque.
            const std::uint32_t masked = (alpha * maskRow[maskColumn[x]] + 255) >> 8;
            to[x] = (pixel & colourMask) | (masked << alphaShift);
        }
    }
    out->MarkChanged();
    out->AllowPixelRelease();
    return out;
}

std::unique_ptr<engine::Texture> PieceComposer::MakeShadow(const engine::Texture& mask)
{
    const int maskWidth = mask.Width();
    const int maskHeight = mask.Height();
    if (maskWidth <= 0 || maskHeight <= 0 || !mask.Surface())
        return nullptr;
    const int width = (maskWidth + ShadowScale - 1) / ShadowScale + 2 * ShadowPad;
    const int height = (maskHeight + ShadowScale - 1) / ShadowScale + 2 * ShadowPad;
    std::vector<int> alpha(static_cast<std::size_t>(width) * height, 0);

    SDL_Surface* maskSurface = mask.Surface();
    {
        SurfaceLock lockMask(maskSurface);
        for (int y = 0; y < maskHeight; ++y) {
            const std::uint8_t* row = Row(maskSurface, y);
            int* cell = &alpha[static_cast<std::size_t>(y / ShadowScale + ShadowPad) * width + ShadowPad];
            for (int x = 0; x < maskWidth; ++x)
                cell[x / ShadowScale] += row[x * 4 + 3];
        }
    }
    for (int& value : alpha)
        value /= ShadowScale * ShadowScale;
    for (int pass = 0; pass < 2; ++pass) {
        BoxBlur(alpha, width, height, true);
        BoxBlur(alpha, width, height, false);
    }

    auto out = BlankTexture(width, height);
    if (!out)
        return nullptr;
    SDL_Surface* target = out->Surface();
    SurfaceLock lockTarget(target);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = Row(target, y);
        for (int x = 0; x < width; ++x) {
            row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 0;
            row[x * 4 + 3] = static_cast<std::uint8_t>(std::min(255, alpha[static_cast<std::size_t>(y) * width + x]));
        }
    }
    out->MarkChanged();
    out->AllowPixelRelease();
    return out;
}
