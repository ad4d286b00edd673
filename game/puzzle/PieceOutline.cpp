/*
 * Draws outline images from the alpha of a mask. Paint does the shared work: ShapeOf turns the
 * mask into a padded inside/outside map, EdgeDistances measures each pixel's distance to the edge,
 * and a callback picks a colour from side and distance. The two public methods differ only in that
 * callback, so a line's place and thickness are just a range of distances. The new texture is
 * handed to the caller, who owns it.
 */
#include "game/puzzle/PieceOutline.h"

#include "engine/res/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace {

struct Rgba {
    std::uint8_t r, g, b, a;
};

constexpr Rgba kNone { 0, 0, 0, 0 };
constexpr Rgba kWhite { 255, 255, 255, 255 };
constexpr Rgba kBlack { 20, 20, 20, 255 };
// It is compared with x + y, so along a row or a column a dash is 12 pixels long.
constexpr float kDashPeriod = 12.0f; // pixels along the diagonal stripes that cut the dashes

// Which padded pixels lie inside the shape (mask alpha of at least half).
struct Shape {
    int width = 0;
    int height = 0;
    std::vector<bool> inside;
};

// The map starts as all outside and the mask is written Pad pixels in from the left and top. The
// border therefore stays outside, which gives even a mask that fills its whole rectangle an edge
// to measure from.
Shape ShapeOf(const engine::Texture& mask)
{
    Shape shape;
    shape.width = mask.Width() + 2 * PieceOutline::Pad;
    shape.height = mask.Height() + 2 * PieceOutline::Pad;
    shape.inside.assign(static_cast<std::size_t>(shape.width) * shape.height, false);
    SDL_Surface* surface = mask.Surface();
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    for (int y = 0; y < mask.Height(); ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < mask.Width(); ++x)
            shape.inside[static_cast<std::size_t>(y + PieceOutline::Pad) * shape.width + x + PieceOutline::Pad] = row[x * 4 + 3] >= 128;
    }
    if (locked)
        SDL_UnlockSurface(surface);
    return shape;
}

// For every pixel, the distance (in pixels, 3-4 chamfer) to the nearest pixel
// on the other side of the edge: outside pixels measure to the shape, inside
// pixels to the outside.
std::vector<float> EdgeDistances(const Shape& shape)
{
    const int w = shape.width;
    const int h = shape.height;
    constexpr int kFar = std::numeric_limits<int>::max() / 4;
    // A quarter of the int range leaves room to add a step cost to an unreached pixel without
    // overflow. A mask with no pixel inside has no seeds, so all its distances stay this large and
    // no line is drawn.
    std::vector<int> d(shape.inside.size(), kFar);
    auto at = [w](int x, int y) { return static_cast<std::size_t>(y) * w + x; };
    // Seeds: pixels with a neighbour on the other side.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool in = shape.inside[at(x, y)];
            // Only straight neighbours make a seed. A pixel that touches the other side just by a
            // corner gets its value from a seed beside it: 1 + 3 = 4, or 1.33 pixels.
            const bool border = (x > 0 && shape.inside[at(x - 1, y)] != in) || (x + 1 < w && shape.inside[at(x + 1, y)] != in) ||
                                (y > 0 && shape.inside[at(x, y - 1)] != in) || (y + 1 < h && shape.inside[at(x, y + 1)] != in);
            if (border)
                d[at(x, y)] = 1; // a third of a pixel: the edge lies between the two
        }
    }
    // Steps stay on the pixel's own side, so inside and outside distances grow separately from
    // their own seeds and never mix across the edge.
    auto relax = [&](int x, int y, int nx, int ny, int cost) {
        if (nx >= 0 && ny >= 0 && nx < w && ny < h && shape.inside[at(nx, ny)] == shape.inside[at(x, y)])
            d[at(x, y)] = std::min(d[at(x, y)], d[at(nx, ny)] + cost);
    };
    // Two sweeps are enough for this measure: the first carries distances right and down, using
    // neighbours already visited, and the second carries them left and up. Each must keep its scan
    // direction, or it would read values not yet updated.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            relax(x, y, x - 1, y, 3);
            relax(x, y, x, y - 1, 3);
            relax(x, y, x - 1, y - 1, 4);
            relax(x, y, x + 1, y - 1, 4);
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        for (int x = w - 1; x >= 0; --x) {
            relax(x, y, x + 1, y, 3);
            relax(x, y, x, y + 1, 3);
            relax(x, y, x + 1, y + 1, 4);
            relax(x, y, x - 1, y + 1, 4);
        }
    }
    std::vector<float> distances(d.size());
    // Back from thirds to pixels: going straight away from an edge, 1, 4, 7 and 10 become 0.33,
    // 1.33, 2.33 and 3.33.
    for (std::size_t i = 0; i < d.size(); ++i)
        distances[i] = d[i] / 3.0f;
    return distances;
}

// Paints every pixel by `paint(x, y, inside, distance)`.
std::unique_ptr<engine::Texture> Paint(const engine::Texture& mask,
                                       const std::function<Rgba(int, int, bool, float)>& paint)
{
    if (mask.Width() <= 0 || mask.Height() <= 0)
        return nullptr;
    const Shape shape = ShapeOf(mask);
    const std::vector<float> distances = EdgeDistances(shape);
    std::unique_ptr<engine::Texture> out = engine::Texture::Create(shape.width, shape.height);
    if (!out)
        return nullptr;
    SDL_Surface* surface = out->Surface();
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    for (int y = 0; y < shape.height; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < shape.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * shape.width + x;
            const Rgba c = paint(x, y, shape.inside[i], distances[i]);
            row[x * 4 + 0] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
    if (locked)
        SDL_UnlockSurface(surface);
    out->MarkChanged();
    return out;
}

// Open below and closed above, so bands that touch share no pixel: a distance of exactly 3 belongs
// to the 0 to 3 band and not to the 3 to 6 one.
bool Within(float distance, float from, float to) { return distance > from && distance <= to; }

} // namespace

std::unique_ptr<engine::Texture> PieceOutline::MakeFocusRing(const engine::Texture& mask)
{
    return Paint(mask, [](int x, int y, bool inside, float distance) {
        // On a straight edge each band is three pixels thick: 0.33, 1.33 and 2.33 are black, then
        // 3.33, 4.33 and 5.33 are white. The ring ends at 6, within the 9 pixels of Pad; a wider
        // ring would need a larger Pad.
        if (!inside)
            return Within(distance, 0.0f, 3.0f) ? kBlack : Within(distance, 3.0f, 6.0f) ? kWhite : kNone;
        if (!Within(distance, 4.0f, 7.0f))
            return kNone;
        // Diagonal stripes cut the line into dashes that alternate black and white.
        const int stripe = static_cast<int>(static_cast<float>(x + y) / kDashPeriod);
        // x + y = 11 falls in stripe 0 and is black, 12 to 23 in stripe 1 and white, 24 in stripe
        // 2 and black again.
        return stripe % 2 == 0 ? kBlack : kWhite;
    });
}

std::unique_ptr<engine::Texture> PieceOutline::MakeContrastLine(const engine::Texture& mask)
{
    return Paint(mask, [](int, int, bool inside, float distance) {
        if (!inside)
            return kNone;
        // Nearest the edge come two black pixels (0.33 and 1.33), then two white ones (2.33 and
        // 3.33), on a straight edge.
        return distance <= 2.0f ? kBlack : distance <= 4.0f ? kWhite : kNone;
    });
}
