/*
 * Scales a picture to fill a box exactly, cutting off what does not fit. CoverCrop picks the
 * centred part with the box's proportions, and MakeTaps turns each axis of it into weighted runs
 * of source pixels. Cover then blends rows downwards, taking them from a RowCache that scales each
 * source row across when it is first needed. Colours stay multiplied by alpha through both passes
 * and are divided by it again at the end.
 */
#include "engine/res/PictureFit.h"

#include "engine/res/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

// The source pixels one output pixel is made of, along one axis.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

// For each of `count` output pixels covering [start, start + length) of a
// source axis (the caller repeats the edge for taps past it).
std::vector<Taps> MakeTaps(int count, float start, float length)
{
    const float step = length / static_cast<float>(count); // source pixels per output pixel
    // Shrinking widens the reach to a full step, so no source pixel is skipped; enlarging keeps it
    // at one pixel, which blends the two nearest.
    const float radius = std::max(1.0f, step);
    std::vector<Taps> all(count);
    for (int i = 0; i < count; ++i) {
        // Pixel centres lie at halves. Shrinking by 2 from start 0, output pixel 0 has centre 1
        // and radius 2, so it takes source pixels -1 to 3 with weights 0.25, 0.75, 0.75, 0.25 and
        // 0.
        const float centre = start + (static_cast<float>(i) + 0.5f) * step;
        const int first = static_cast<int>(std::floor(centre - radius));
        const int last = static_cast<int>(std::ceil(centre + radius));
        Taps& taps = all[i];
        taps.first = first;
        float total = 0.0f;
        for (int s = first; s <= last; ++s) {
            const float weight = std::max(0.0f, 1.0f - std::fabs(static_cast<float>(s) + 0.5f - centre) / radius);
            taps.weights.push_back(weight);
            total += weight;
        }
        // The weights are made to sum to 1, so a flat area keeps its colour; the example above,
        // with total 2, becomes 0.125, 0.375, 0.375, 0.125 and 0.
        for (float& weight : taps.weights)
            weight /= total;
    }
    return all;
}

int Clamp(int value, int size) { return std::clamp(value, 0, size - 1); }

// Source rows scaled across to the output's width, premultiplied, a few at a
// time: consecutive output rows need overlapping runs of source rows.
class RowCache {
public:
    // Source and taps are held by reference and must outlive the cache. A held row of -1 marks an
    // empty slot, as real rows start at 0.
    RowCache(const SDL_Surface& source, const std::vector<Taps>& across, int rows)
        : m_source(source), m_across(across), m_rows(rows, std::vector<float>(across.size() * 4)), m_held(rows, -1)
    {
    }

    const std::vector<float>& Row(int y)
    {
        // Any run of consecutive rows no longer than the cache lands in different slots. The
        // returned reference holds its row only until another row claims the same slot.
        const std::size_t slot = static_cast<std::size_t>(y) % m_rows.size();
        if (m_held[slot] != y) {
            Scale(y, m_rows[slot]);
            m_held[slot] = y;
        }
        return m_rows[slot];
    }

private:
    void Scale(int y, std::vector<float>& out) const
    {
        const auto* row = static_cast<const std::uint8_t*>(m_source.pixels) + y * m_source.pitch;
        for (std::size_t x = 0; x < m_across.size(); ++x) {
            const Taps& taps = m_across[x];
            float sum[4] = {};
            for (std::size_t t = 0; t < taps.weights.size(); ++t) {
                const std::uint8_t* pixel = row + Clamp(taps.first + static_cast<int>(t), m_source.w) * 4;
                // Weighting by alpha keeps the hidden colour of transparent pixels from bleeding
                // into the edges of visible ones.
                const float weight = taps.weights[t] * pixel[3];
                sum[0] += pixel[0] * weight;
                sum[1] += pixel[1] * weight;
                sum[2] += pixel[2] * weight;
                sum[3] += weight;
            }
            std::copy(sum, sum + 4, out.begin() + static_cast<std::ptrdiff_t>(x * 4));
        }
    }

    const SDL_Surface& m_source;
    const std::vector<Taps>& m_across;
    std::vector<std::vector<float>> m_rows;
    std::vector<int> m_held;
};

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)); }

} // namespace

// Proportions are compared by cross-multiplying in 64 bits, which avoids both rounding and int
// overflow. Sizes that are not positive give back the whole picture.
PictureFit::Crop PictureFit::CoverCrop(int width, int height, int boxWidth, int boxHeight)
{
    Crop crop { 0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height) };
    if (width <= 0 || height <= 0 || boxWidth <= 0 || boxHeight <= 0)
        return crop;
    // Wider than the box: the sides go; taller: the top and bottom.
    if (std::int64_t { width } * boxHeight > std::int64_t { boxWidth } * height) {
        // A 1600 x 900 picture for a 720 x 1280 box keeps a width of 900 * 720 / 1280 = 506.25,
        // starting at x = 546.875.
        crop.w = static_cast<float>(height) * boxWidth / boxHeight;
        crop.x = (width - crop.w) * 0.5f;
    } else {
        // Equal proportions also come here and keep the full height, with y at 0.
        crop.h = static_cast<float>(width) * boxHeight / boxWidth;
        crop.y = (height - crop.h) * 0.5f;
    }
    return crop;
}

std::unique_ptr<Texture> PictureFit::Cover(const Texture& picture, int boxWidth, int boxHeight)
{
    const SDL_Surface* source = picture.Surface();
    if (!source || source->w <= 0 || source->h <= 0 || boxWidth <= 0 || boxHeight <= 0)
        return nullptr;
    std::unique_ptr<Texture> fitted = Texture::Create(boxWidth, boxHeight);
    if (!fitted)
        return nullptr;
    const Crop crop = CoverCrop(source->w, source->h, boxWidth, boxHeight);
    const std::vector<Taps> across = MakeTaps(boxWidth, crop.x, crop.w);
    const std::vector<Taps> down = MakeTaps(boxHeight, crop.y, crop.h);
    std::size_t tallest = 1;
    for (const Taps& taps : down)
        tallest = std::max(tallest, taps.weights.size());
    // The cache must hold at least the longest run of taps, or rows of one output row would evict
    // each other and be scaled again for the next.
    RowCache rows(*source, across, static_cast<int>(tallest) + 1);
    SDL_Surface* target = fitted->Surface();
    for (int y = 0; y < boxHeight; ++y) {
        const Taps& taps = down[y];
        std::vector<float> sum(static_cast<std::size_t>(boxWidth) * 4, 0.0f);
        for (std::size_t t = 0; t < taps.weights.size(); ++t) {
            const std::vector<float>& row = rows.Row(Clamp(taps.first + static_cast<int>(t), source->h));
            for (std::size_t i = 0; i < sum.size(); ++i)
                sum[i] += row[i] * taps.weights[t];
        }
        auto* out = static_cast<std::uint8_t*>(target->pixels) + y * target->pitch;
        for (int x = 0; x < boxWidth; ++x, out += 4) {
            const float alpha = sum[x * 4 + 3];
            // Dividing by alpha undoes the weighting in Scale: an opaque 200 blended half and half
            // with a clear pixel sums to 25500 over alpha 127.5, which is 200 again. Fully clear
            // pixels become 0, avoiding a division by zero.
            for (int c = 0; c < 3; ++c)
                out[c] = alpha > 0.0f ? ToByte(sum[x * 4 + c] / alpha) : 0;
            out[3] = ToByte(alpha);
        }
    }
    return fitted;
}

} // namespace engine
