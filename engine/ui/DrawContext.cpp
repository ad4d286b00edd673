/*
 * Turns rectangles in an object's own space into draw items for the frame's list. AddImage and
 * AddRect share one path: Place maps the rectangle through the world transform, Shade applies grey
 * and inherited alpha, and the item is pushed with the context's layer. ClipTo narrows the clip
 * that Place copies into later items, so it must run before the drawing it should limit.
 */
#include "engine/ui/DrawContext.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kRadToDeg = 57.2957795f;
}

DrawItem DrawContext::Place(RectF local, bool flipX, bool flipY) const
{
    // Split the transform into scale and rotation; the renderer turns the
    // rectangle around its centre, which keeps negative scales exact too.
    const Vec2 centre = world.Apply(local.Center());
    const float scaleX = std::sqrt(world.a * world.a + world.b * world.b);
    // The determinant is the signed area scale, so dividing by the x scale leaves the y scale with
    // its sign: negative means mirrored. A collapsed x axis gives 0 and avoids the division.
    float scaleY = scaleX > 0.0f ? world.Determinant() / scaleX : 0.0f;
    float degrees = std::atan2(world.b, world.a) * kRadToDeg;
    // Example: a = -2, b = 0 and determinant -6 give scales 2 and -3 at 180 degrees. The sign
    // moves into flipY, which below becomes flipX and 360 degrees.
    if (scaleY < 0.0f) {
        scaleY = -scaleY;
        flipY = !flipY;
    }
    if (flipY) {
        // A vertical flip is a horizontal flip turned half round.
        flipX = !flipX;
        degrees += 180.0f;
    }
    DrawItem item;
    const float w = local.w * scaleX;
    const float h = local.h * scaleY;
    item.dest = { centre.x - w * 0.5f, centre.y - h * 0.5f, w, h };
    item.pivot = { w * 0.5f, h * 0.5f };
    item.rotationDegrees = std::fabs(degrees) < 1e-3f ? 0.0f : degrees;
    item.flipX = flipX;
    item.clip = clip;
    item.clipRect = clipRect;
    return item;
}

Color DrawContext::Shade(Color color) const
{
    if (grayed) {
        // The weights add up to 256, so the division gives a weighted mean, then 4/5 darkens it:
        // white (255) ends as 204.
        const auto grey = static_cast<std::uint8_t>((color.r * 77 + color.g * 150 + color.b * 29) / 256 * 4 / 5);
        color.r = color.g = color.b = grey;
    }
    color.a = static_cast<std::uint8_t>(std::lround(color.a * alpha));
    return color;
}

void DrawContext::AddImage(Texture* texture, RectF local, RectF source, const int nine[4], Color tint, bool flipX,
                           bool flipY) const
{
    if (!texture || !out)
        return;
    DrawItem item = Place(local, flipX, flipY);
    item.kind = DrawItem::Kind::Image;
    item.texture = texture;
    item.source = source;
    if (nine) {
        for (int i = 0; i < 4; ++i)
            item.nine[i] = nine[i];
    }
    item.color = Shade(tint);
    // A fully transparent item would show nothing, so it never enters the list.
    if (item.color.a == 0)
        return;
    out->push_back({ layer, item });
}

void DrawContext::AddRect(RectF local, Color fill) const
{
    if (!out)
        return;
    DrawItem item = Place(local, false, false);
    item.kind = DrawItem::Kind::Rect;
    item.color = Shade(fill);
    if (item.color.a == 0)
        return;
    out->push_back({ layer, item });
}

RectF DrawContext::WorldBounds(RectF local) const
{
    const Vec2 corners[4] = { world.Apply({ local.x, local.y }), world.Apply({ local.x + local.w, local.y }),
                              world.Apply({ local.x, local.y + local.h }),
                              world.Apply({ local.x + local.w, local.y + local.h }) };
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    // A turned rectangle needs all four corners: a 10 x 10 square at 45 degrees has a box about
    // 14.1 wide.
    for (const Vec2& corner : corners) {
        x0 = std::min(x0, corner.x);
        y0 = std::min(y0, corner.y);
        x1 = std::max(x1, corner.x);
        y1 = std::max(y1, corner.y);
    }
    return { x0, y0, x1 - x0, y1 - y0 };
}

void DrawContext::ClipTo(RectF local)
{
    const RectF box = WorldBounds(local);
    // The old rectangle counts only if a clip was already set, so the flag is read before it is
    // raised.
    clipRect = clip ? Intersect(clipRect, box) : box;
    clip = true;
}

RectF DrawContext::Intersect(RectF a, RectF b)
{
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w);
    const float y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that don't meet give size 0, not a negative one: 0..10 and 20..30 give x 20,
    // width 0.
    return { x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0) };
}

} // namespace engine
