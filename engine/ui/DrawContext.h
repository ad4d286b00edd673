#pragma once
// DrawContext: what an object needs to add itself to the frame's draw list
// (its transform to root units, the inherited alpha, grey and clip, the text
// rasterizer). The root builds one per object while it walks the tree.

#include "engine/render/DrawList.h"
#include "engine/ui/Affine.h"

#include <vector>

namespace engine {

class TextRasterizer;
class Texture;

// A draw item with the render layer it sorts by.
struct LayeredItem {
    int layer = 0;
    DrawItem item;
};

struct DrawContext {
    Affine world;               // object space -> root units
    float alpha = 1.0f;
    bool grayed = false;
    bool clip = false;
    RectF clipRect;             // root units
    int layer = 0;
    float pixelsPerUnit = 1.0f; // window pixels per design unit
    TextRasterizer* rasterizer = nullptr;
    std::vector<LayeredItem>* out = nullptr;

    // An image filling `local` (object space). `source.w == 0` means the whole texture.
    void AddImage(Texture* texture, RectF local, RectF source, const int nine[4], Color tint, bool flipX,
                  bool flipY) const;
    void AddRect(RectF local, Color fill) const;
    // The box around `local` in root units.
    RectF WorldBounds(RectF local) const;
    // Limits drawing to `local` (intersected with any clip already set).
    void ClipTo(RectF local);

    static RectF Intersect(RectF a, RectF b);

private:
    DrawItem Place(RectF local, bool flipX, bool flipY) const;
    Color Shade(Color color) const;
};

} // namespace engine
