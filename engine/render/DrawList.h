#pragma once
// DrawList: what one frame shows, in design units (720 x 1280), in drawing
// order. The UI tree produces it; a renderer backend draws it.

#include "engine/core/Geometry.h"

#include <vector>

namespace engine {

class Texture;

enum class BlendMode { Alpha, Additive };

struct DrawItem {
    enum class Kind { Image, Rect };
    Kind kind = Kind::Image;
    Texture* texture = nullptr;   // Image only; borrowed, must outlive the frame
    RectF source;                 // texture pixels; w == 0 means the whole texture
    RectF dest;                   // design units, before rotation
    int nine[4] = { 0, 0, 0, 0 }; // nine-slice borders in texture pixels (left, top, right, bottom)
    float rotationDegrees = 0.0f; // clockwise, around `pivot`
    Vec2 pivot;                   // relative to dest's top-left, design units
    bool flipX = false;
    Color color { 255, 255, 255, 255 }; // tint for images, fill for rects; a = opacity
    BlendMode blend = BlendMode::Alpha;
    bool clip = false;            // when set, drawing is limited to clipRect
    RectF clipRect;
};

struct DrawList {
    Color clearColor { 0, 0, 0, 255 };
    std::vector<DrawItem> items;
    // Laid over the whole output after the items, letterbox included (the
    // idle dimmer's darkening); alpha 0 draws nothing.
    Color overlay { 0, 0, 0, 0 };

    void Clear() { items.clear(); }
};

} // namespace engine
