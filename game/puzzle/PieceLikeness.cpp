/*
 * Reduces a piece's picture to nine colours and measures how far two such summaries lie apart.
 * LookOf adds up the pixels of each grid cell, takes the cell's mean and passes it through ToLab;
 * Difference then compares two looks cell by cell. The results depend on the arguments alone, so a
 * look can be computed once and compared many times.
 */
#include "game/puzzle/PieceLikeness.h"

#include "engine/res/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

double Linear(double c)
{
    c /= 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

PieceLikeness::Lab PieceLikeness::ToLab(double r, double g, double b)
{
    const double lr = Linear(r), lg = Linear(g), lb = Linear(b);
    const double x = (0.4124 * lr + 0.3576 * lg + 0.1805 * lb) / 0.95047;
    const double y = 0.2126 * lr + 0.7152 * lg + 0.0722 * lb;
    const double z = (0.0193 * lr + 0.1192 * lg + 0.9505 * lb) / 1.08883;
    // The cube root grows too steeply near zero, so dark values take a straight line instead. The
    // two meet at the threshold: both give about 0.207 for t = 0.008856.
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return { 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z)) };
}

PieceLikeness::Look PieceLikeness::LookOf(const engine::Texture& piece)
{
    // Per cell: the alpha-weighted sums of R, G and B, and the weight, in
    // whole numbers (a piece of 400 x 400 pixels stays far below 2^64).
    std::array<std::array<std::uint64_t, 4>, Cells * Cells> sums {};
    SDL_Surface* surface = piece.Surface();
    const int w = piece.Width();
    const int h = piece.Height();
    // The column lookup is worked out once, not per pixel. With w = 100, x = 33 gives 99 / 100 =
    // 0, x = 34 gives 1 and x = 67 gives 2.
    std::vector<int> cellColumn(static_cast<std::size_t>(std::max(w, 0)));
    for (int x = 0; x < w; ++x)
        cellColumn[x] = x * Cells / w;
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        auto* cells = &sums[y * Cells / h * Cells];
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* pixel = row + x * 4; // RGBA32: R, G, B, A in memory
            const std::uint64_t weight = pixel[3];
            if (weight == 0)
                continue;
            std::array<std::uint64_t, 4>& cell = cells[cellColumn[x]];
            cell[0] += pixel[0] * weight;
            cell[1] += pixel[1] * weight;
            cell[2] += pixel[2] * weight;
            cell[3] += weight;
        }
    }
    if (locked)
        SDL_UnlockSurface(surface);
    Look look {};
    for (int k = 0; k < Cells * Cells; ++k) {
        const std::array<std::uint64_t, 4>& cell = sums[k];
        if (cell[3] == 0)
            continue; // a cell the piece does not cover reads as black
        // Dividing by the summed alpha gives the weighted mean: red 200 at alpha 255 and red 100
        // at alpha 51 make 56100 / 306, about 183.
        const double weight = static_cast<double>(cell[3]);
        look[k] = ToLab(cell[0] / weight, cell[1] / weight, cell[2] / weight);
    }
    return look;
}

double PieceLikeness::Difference(const Look& a, const Look& b)
{
    double largest = 0.0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const double dl = a[k][0] - b[k][0], da = a[k][1] - b[k][1], db = a[k][2] - b[k][2];
        largest = std::max(largest, std::sqrt(dl * dl + da * da + db * db));
    }
    return largest;
}
