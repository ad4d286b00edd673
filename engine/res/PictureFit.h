#pragma once
// PictureFit: a picture made to fill a box of another shape, as every picture
// the game shows fills its picture area: cut to the box's proportions around
// the centre, then scaled to the box. The scaling filter is a tent as wide as
// a step of the scale, so a picture many times larger keeps its detail
// without shimmering and a smaller one is interpolated smoothly; colours are
// weighted by alpha, so transparent pixels lend none.

#include <memory>

namespace engine {

class Texture;

class PictureFit {
public:
    // The part of a `width` x `height` picture that Cover keeps for a box of
    // `boxWidth` x `boxHeight`, as left, top, width, height in pixels.
    struct Crop {
        float x = 0.0f;
        float y = 0.0f;
        float w = 0.0f;
        float h = 0.0f;
    };
    static Crop CoverCrop(int width, int height, int boxWidth, int boxHeight);

    // `picture` cut and scaled to `boxWidth` x `boxHeight`; null when a size
    // is not positive or memory runs out.
    static std::unique_ptr<Texture> Cover(const Texture& picture, int boxWidth, int boxHeight);
};

} // namespace engine
