/*
 * Paints the reusable pieces of a scene straight onto a cairo context: sky, land, water,
 * buildings, animals, garlands and a closing pass of light. Later paint covers earlier paint, so a
 * scene is built from back to front, with DrawFinishingLight at the end because it recolours what
 * is already there. Shapes expect an empty path and use up what they build. The random generator
 * is shared too: each draw from it shifts what later draws return, so adding or reordering one
 * changes the rest of the picture. Sizes are in picture pixels and y grows downwards.
 */
#include "tools/assetgen/SceneParts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/assetgen/PictureSize.h"

namespace assetgen {

// The shift is in degrees and may take a hue past 360 or below 0, since Hsv wraps it. The glow
// colour is fixed and does not follow the shift. The night top colour must stay dark, because
// DrawSky recognises night by its brightness alone.
SkyColors SkyFor(TimeOfDay time, double hueShift)
{
    const double h = hueShift;
    switch (time) {
    case TimeOfDay::Dawn:
        return { Hsv(215 + h, 0.45, 0.72), Hsv(225 + h, 0.25, 0.88), Hsv(20 + h, 0.25, 0.98), Hsv(35 + h, 0.45, 1.0), { 1.0, 0.86, 0.66 } };
    case TimeOfDay::Day:
        return { Hsv(214 + h, 0.72, 0.78), Hsv(206 + h, 0.52, 0.93), Hsv(198 + h, 0.28, 0.99), Hsv(190 + h, 0.12, 1.0), { 1.0, 0.98, 0.88 } };
    case TimeOfDay::Sunset:
        return { Hsv(228 + h, 0.55, 0.45), Hsv(280 + h, 0.3, 0.62), Hsv(15 + h, 0.6, 0.95), Hsv(35 + h, 0.8, 1.0), { 1.0, 0.7, 0.35 } };
    case TimeOfDay::Night:
        return { Hsv(228 + h, 0.8, 0.14), Hsv(225 + h, 0.7, 0.26), Hsv(220 + h, 0.55, 0.38), Hsv(215 + h, 0.45, 0.5), { 0.75, 0.8, 0.95 } };
    }
    return {};
}

namespace {

// Larger values make the layers cheaper and coarser. At 4, a 660 by 901 picture needs 165 by 226
// map pixels, the height of 225.25 being rounded up so the bottom edge is covered.
constexpr double kLightMapScale = 4; // picture pixels per light map pixel

// The light of a scene as grey levels around the neutral 0.5 of soft light:
// sunlit on the light's side and in shade on the other, lighter high up,
// dappled as clouds and leaves would leave it. Repeated things side by side
// (a row of flowers, of windows) never look quite the same.
cairo_surface_t* LightMap(SeededRandom& rng, bool fromLeft)
{
    cairo_surface_t* map = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::ceil(W / kLightMapScale)),
        static_cast<int>(std::ceil(H / kLightMapScale)));
    cairo_t* cr = cairo_create(map);
    // From here on the map is drawn in picture coordinates, so positions and radii need no
    // conversion.
    cairo_scale(cr, 1 / kLightMapScale, 1 / kLightMapScale);
    // Swapping the two ends puts the bright stop on the side the light comes from.
    cairo_pattern_t* side = cairo_pattern_create_linear(fromLeft ? 0 : W, 0, fromLeft ? W : 0, 0);
    cairo_pattern_add_color_stop_rgb(side, 0, 0.76, 0.72, 0.62);
    cairo_pattern_add_color_stop_rgb(side, 1, 0.3, 0.32, 0.4);
    cairo_set_source(cr, side);
    cairo_paint(cr);
    cairo_pattern_destroy(side);
    cairo_pattern_t* fall = cairo_pattern_create_linear(0, 0, 0, H);
    cairo_pattern_add_color_stop_rgba(fall, 0, 1, 1, 1, 0.22);
    // Fully transparent in the middle, so halfway down only the sideways gradient counts.
    cairo_pattern_add_color_stop_rgba(fall, 0.5, 0.5, 0.5, 0.5, 0);
    cairo_pattern_add_color_stop_rgba(fall, 1, 0, 0, 0, 0.22);
    cairo_set_source(cr, fall);
    cairo_paint(cr);
    cairo_pattern_destroy(fall);
    // Patches on jittered grids, broad ones and small ones, so no stretch of
    // the picture is left without: the small ones read as the grain of paint.
    const struct { int columns, rows; double minR, maxR, strength; } grids[2] = {
        { 6, 8, 55, 100, 0.26 }, { 12, 16, 22, 42, 0.16 } };
    for (const auto& grid : grids) {
        // The two grids lay 48 broad and 192 small patches. Each one sits in its own cell and
        // strays by up to 40% of a column's width both ways, which hides the grid but still
        // spreads the patches evenly.
        for (int i = 0; i < grid.columns * grid.rows; ++i) {
            const double jitter = W / grid.columns * 0.4;
            const double px = (i % grid.columns + 0.5) * W / grid.columns + rng.Range(-jitter, jitter);
            const double py = (i / grid.columns + 0.5) * H / grid.rows + rng.Range(-jitter, jitter);
            const double r = rng.Range(grid.minR, grid.maxR);
            // White patches lighten and black ones darken once the map is blended in, about half
            // of each, so the overall brightness stays roughly level.
            const double level = rng.Chance(0.5) ? 1.0 : 0.0;
            FillGlow(cr, px, py, r, { level, level, level }, grid.strength);
        }
    }
    cairo_destroy(cr);
    return map;
}

// `small`, drawn at 1/kLightMapScale of the picture, stretched to the whole
// picture by bilinear interpolation in whole numbers (same bytes everywhere;
// several times faster than letting cairo filter a scaled source).
cairo_surface_t* Enlarge(cairo_surface_t* small)
{
    cairo_surface_flush(small);
    const int sw = cairo_image_surface_get_width(small), sh = cairo_image_surface_get_height(small);
    const int sstride = cairo_image_surface_get_stride(small);
    const unsigned char* src = cairo_image_surface_get_data(small);
    cairo_surface_t* big = cairo_image_surface_create(cairo_image_surface_get_format(small), kPictureWidth, kPictureHeight);
    cairo_surface_flush(big);
    unsigned char* dst = cairo_image_surface_get_data(big);
    const int dstride = cairo_image_surface_get_stride(big);
    // Where each picture column and row falls between two map samples, in 1/256ths.
    auto place = [](int i, int limit, int* first, int* weight) {
        // Pixel centres are matched, hence the halves. Column 5 falls at 5.5 / 4 - 0.5 = 0.875, so
        // it takes sample 0 with weight 224 of 256 towards sample 1. Column 0 would fall at -0.375
        // and is held at 0. In the last column of a 165 wide map the weight is 0, as there is no
        // next sample.
        const double f = std::max(0.0, (i + 0.5) / kLightMapScale - 0.5);
        *first = std::min(static_cast<int>(f), limit - 1);
        *weight = *first + 1 < limit ? static_cast<int>((f - *first) * 256) : 0;
    };
    // Column positions are the same in each row, so they are worked out once.
    std::vector<int> columns(kPictureWidth), columnWeights(kPictureWidth);
    for (int x = 0; x < kPictureWidth; ++x)
        place(x, sw, &columns[x], &columnWeights[x]);
    for (int y = 0; y < kPictureHeight; ++y) {
        int row = 0, rowWeight = 0;
        place(y, sh, &row, &rowWeight);
        const unsigned char* top = src + row * sstride;
        const unsigned char* bottom = src + std::min(row + 1, sh - 1) * sstride;
        unsigned char* out = dst + y * dstride;
        for (int x = 0; x < kPictureWidth; ++x) {
            // The clamp only keeps the read inside the row; in that case the weight is 0 and the
            // right sample adds nothing.
            const int left = columns[x] * 4, right = std::min(columns[x] + 1, sw - 1) * 4, wx = columnWeights[x];
            for (int c = 0; c < 4; ++c) {
                const int upper = top[left + c] * (256 - wx) + top[right + c] * wx;
                const int lower = bottom[left + c] * (256 - wx) + bottom[right + c] * wx;
                // The weights of both directions multiply to 65536 in total, so adding half of
                // that before the shift rounds to the nearest value. The largest sum stays far
                // below the range of an int.
                out[x * 4 + c] = static_cast<unsigned char>((upper * (256 - rowWeight) + lower * rowWeight + 32768) >> 16);
            }
        }
    }
    // The pixels were written behind cairo's back, so it has to be told before the surface is used
    // as a source.
    cairo_surface_mark_dirty(big);
    return big;
}

// A soft glow of `light` around (x, y), and a rim that darkens the farther
// from it: a shading no two places share.
cairo_surface_t* GlowAndRim(double x, double y, Rgb light)
{
    // This layer needs an alpha channel, since it is laid over the picture and must let most of it
    // through. A new image surface starts out transparent.
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(W / kLightMapScale)),
        static_cast<int>(std::ceil(H / kLightMapScale)));
    cairo_t* cr = cairo_create(layer);
    cairo_scale(cr, 1 / kLightMapScale, 1 / kLightMapScale);
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, H * 0.8);
    cairo_pattern_add_color_stop_rgba(glow, 0, light.r, light.g, light.b, 0.3);
    cairo_pattern_add_color_stop_rgba(glow, 1, light.r, light.g, light.b, 0.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // The gradient starts on a circle of a quarter of H, and inside that circle nothing is
    // darkened at all. From there the dark grows to an alpha of 0.38 at 1.25 H.
    cairo_pattern_t* rim = cairo_pattern_create_radial(x, y, H * 0.25, x, y, H * 1.25);
    cairo_pattern_add_color_stop_rgba(rim, 0, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(rim, 1, 0.06, 0.04, 0.08, 0.38);
    cairo_set_source(cr, rim);
    cairo_paint(cr);
    cairo_pattern_destroy(rim);
    cairo_destroy(cr);
    return layer;
}

} // namespace

// Grows from `base` at detail 0 to twice `base` at detail 1, with the extra part cut to a whole
// number: base 5 at detail 0.7 gives 5 + 3 = 8.
int Count(const SceneVariant& variant, int base) { return base + static_cast<int>(base * variant.detail); }
// Picks one side of the picture and then a place 90 to 220 pixels in from that edge, which keeps
// the middle free.
double SideX(SeededRandom& rng) { return rng.Chance(0.5) ? rng.Range(90, 220) : rng.Range(W - 220, W - 90); }

// The full circle of hues, with saturation and brightness held high enough that no grey or dark
// colour comes out.
Rgb RandomBright(SeededRandom& rng) { return Hsv(rng.Range(0, 360), rng.Range(0.55, 0.85), rng.Range(0.8, 1.0)); }

// Take 0 gives `first` itself, and the cycle repeats after four takes. With Sunset first, take 2
// lands on index (1 + 2) % 4 = 3, Night. `take` must not be negative.
TimeOfDay TimeForTake(TimeOfDay first, int take)
{
    // Day, then sunset, then dawn, then night: a kind that comes back changes its light.
    static const TimeOfDay cycle[4] = { TimeOfDay::Day, TimeOfDay::Sunset, TimeOfDay::Dawn, TimeOfDay::Night };
    int at = 0;
    // The search has no end check, so each TimeOfDay value has to appear in the cycle.
    while (cycle[at] != first)
        ++at;
    return cycle[(at + take) % 4];
}

// Builds the sky in layers: four colours from top to horizon, the glow around the sun, a deeper
// tone away from it, then thin veils of cloud. Each layer reaches 40 pixels below the horizon, so
// ground with a wavy upper edge leaves no bare strip.
void DrawSky(cairo_t* cr, SeededRandom& rng, const SkyColors& sky, double horizon, double sunX, double sunY)
{
    cairo_pattern_t* down = cairo_pattern_create_linear(0, 0, 0, horizon + 40);
    const Rgb stops[4] = { sky.top, sky.upper, sky.lower, sky.bottom };
    for (int i = 0; i < 4; ++i)
        cairo_pattern_add_color_stop_rgb(down, i / 3.0, stops[i].r, stops[i].g, stops[i].b);
    cairo_rectangle(cr, 0, 0, W, horizon + 40);
    cairo_set_source(cr, down);
    cairo_fill(cr);
    cairo_pattern_destroy(down);
    cairo_pattern_t* glow = cairo_pattern_create_radial(sunX, sunY, 0, sunX, sunY, W * 1.15);
    cairo_pattern_add_color_stop_rgba(glow, 0, sky.glow.r, sky.glow.g, sky.glow.b, 0.75);
    // The middle stop makes the glow drop quickly near the sun and then fade slowly over a radius
    // wider than the picture.
    cairo_pattern_add_color_stop_rgba(glow, 0.35, sky.glow.r, sky.glow.g, sky.glow.b, 0.3);
    cairo_pattern_add_color_stop_rgba(glow, 1, sky.glow.r, sky.glow.g, sky.glow.b, 0.0);
    cairo_rectangle(cr, 0, 0, W, horizon + 40);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    // Away from the sun the sky is deeper, most of all high up.
    const bool sunLeft = sunX < W / 2;
    // Runs from a point near the sun's side at the horizon to the top corner on the other side, so
    // it is strongest there and leaves the sun's surroundings alone.
    cairo_pattern_t* deep = cairo_pattern_create_linear(sunLeft ? W * 0.2 : W * 0.8, horizon, sunLeft ? W : 0, 0);
    cairo_pattern_add_color_stop_rgba(deep, 0, sky.top.r, sky.top.g, sky.top.b, 0);
    cairo_pattern_add_color_stop_rgba(deep, 1, sky.top.r * 0.7, sky.top.g * 0.7, sky.top.b * 0.8, 0.85);
    cairo_rectangle(cr, 0, 0, W, horizon + 40);
    cairo_set_source(cr, deep);
    cairo_fill(cr);
    cairo_pattern_destroy(deep);
    // The night colours of SkyFor add up to at most about 0.31 and the sunset ones to at least
    // 0.85, whatever the hue shift, so 0.7 separates them. A custom sky with a dark top counts as
    // night too.
    const bool night = sky.top.r + sky.top.g + sky.top.b < 0.7;
    const Rgb veil = night ? Rgb { 0.55, 0.58, 0.7 } : Lighter(sky.glow, 0.5);
    const int veils = 10;
    for (int i = 0; i < veils; ++i) {
        // Each veil gets its own tenth of the upper 70% of the sky and a random height inside it,
        // so veils are spread out and do not bunch up.
        const double y = 15 + (i + rng.Range(0, 1)) * horizon * 0.7 / veils;
        const double x = rng.Range(-100, W - 100);
        const double length = rng.Range(160, 360);
        const double rise = rng.Range(-30, 30);
        const double width = rng.Range(16, 36);
        // Strokes of shrinking width on top of each other give a soft edge.
        for (int layer = 0; layer < 4; ++layer) {
            cairo_move_to(cr, x + layer * 12, y);
            cairo_curve_to(cr, x + length * 0.3, y - 12 + rise * 0.3, x + length * 0.7, y + 10 + rise * 0.7, x + length - layer * 14, y + rise);
            // A veil of width 30 is stroked at 30, 23.4, 16.8 and 10.2. The faint strokes add up
            // in the middle, where all four overlap.
            StrokeWith(cr, veil, width * (1 - layer * 0.22), night ? 0.04 : 0.08);
        }
    }
}

// Only Night draws from `rng`, so the same seed gives different later details at night. The stars
// come before the moon so that none shines through its disc.
void DrawSunOrMoon(cairo_t* cr, SeededRandom& rng, TimeOfDay time, double x, double y, double r)
{
    switch (time) {
    case TimeOfDay::Night:
        DrawStars(cr, rng, H * 0.5, 90);
        DrawMoon(cr, x, y, r * 0.85);
        break;
    case TimeOfDay::Day: DrawSun(cr, x, y, r, { 1.0, 0.9, 0.45 }); break;
    case TimeOfDay::Dawn: DrawSun(cr, x, y, r, { 1.0, 0.78, 0.45 }); break;
    case TimeOfDay::Sunset: DrawSun(cr, x, y, r, { 1.0, 0.55, 0.25 }); break;
    }
}

void DrawSun(cairo_t* cr, double x, double y, double r, Rgb color)
{
    cairo_arc(cr, x, y, r * 2.2, 0, 2 * M_PI);
    // The halo is strongest at the rim of the disc and not in its middle, which the disc covers
    // anyway.
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, r, x, y, r * 2.2);
    cairo_pattern_add_color_stop_rgba(glow, 0, color.r, color.g, color.b, 0.45);
    cairo_pattern_add_color_stop_rgba(glow, 1, color.r, color.g, color.b, 0.0);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    // The bright spot is set up and to the left, which makes the disc look round. Points farther
    // than 1.3 r from it keep the plain colour.
    FillRadial(cr, x - r * 0.3, y - r * 0.3, r * 1.3, Lighter(color, 0.6), color);
}

void DrawMoon(cairo_t* cr, double x, double y, double r)
{
    cairo_arc(cr, x, y, r * 1.8, 0, 2 * M_PI);
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, r, x, y, r * 1.8);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.85, 0.3);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 0.85, 0.0);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    // The crescent is cut out in a separate layer. Clearing on the picture itself would punch a
    // hole through the sky, while here it only uncovers the halo and sky behind. Popping the group
    // also brings back the normal operator.
    cairo_push_group(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    FillWith(cr, { 1.0, 0.96, 0.78 });
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // The cutting circle sits up and to the right and crosses the edge of the disc, which leaves a
    // crescent open in that direction.
    cairo_arc(cr, x + r * 0.55, y - r * 0.25, r * 0.85, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void DrawStars(cairo_t* cr, SeededRandom& rng, double bottom, int count)
{
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(0, W);
        const double y = rng.Range(0, bottom);
        const double r = rng.Range(1.0, 3.2);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        FillWith(cr, { 1, 1, 0.9 }, rng.Range(0.5, 1.0));
    }
}

void DrawCloud(cairo_t* cr, double x, double y, double size, double alpha)
{
    // Each puff is an offset across, an offset down and a radius, in units of `size`.
    const double puffs[5][3] = { { -0.9, 0.15, 0.42 }, { -0.4, -0.2, 0.55 }, { 0.2, -0.32, 0.62 },
        { 0.75, -0.05, 0.48 }, { 0.1, 0.2, 0.5 } };
    // All puffs form one path with one gradient, so no seams show where they overlap. FillLinear
    // has no alpha of its own, so the group carries the opaque cloud and is then painted at
    // `alpha`.
    cairo_push_group(cr);
    for (const auto& p : puffs)
        EllipsePath(cr, x + p[0] * size, y + p[1] * size, p[2] * size, p[2] * size * 0.9);
    FillLinear(cr, x, y - size * 0.9, x, y + size * 0.7, { 1, 1, 1 }, { 0.86, 0.9, 0.97 });
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// Draws a ridge around height `top` and fills all the land below it. Two sine waves of different
// length are added so the bumps are uneven, which keeps the ridge within 1.35 waves of `top`.
// `far` colours the ridge and `near` the foot.
void DrawHill(cairo_t* cr, SeededRandom& rng, double top, double wave, Rgb near, Rgb far)
{
    const int bumps = rng.Int(2, 4);
    const double phase = rng.Range(0, 2 * M_PI);
    cairo_move_to(cr, 0, H);
    cairo_line_to(cr, 0, top + wave * std::sin(phase));
    const int steps = 24;
    for (int i = 1; i <= steps; ++i) {
        const double x = W * i / steps;
        const double t = static_cast<double>(i) / steps;
        const double y = top + wave * std::sin(phase + t * bumps * M_PI) + wave * 0.35 * std::sin(phase * 2 + t * 7.0);
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, W, H);
    cairo_close_path(cr);
    // FillLinear uses up the path, so a copy is kept for the second fill; cairo_path_destroy must
    // release it.
    cairo_path_t* path = cairo_copy_path(cr);
    FillLinear(cr, 0, top - wave, W * 0.3, H, Lighter(far, 0.1), Darker(near, 0.15));
    // Sunlit on one side, in shade on the other.
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    cairo_pattern_t* drift = cairo_pattern_create_linear(0, 0, W, 0);
    const bool litLeft = rng.Chance(0.5);
    // Warm light at one edge, nothing in the middle, blue shade at the other. Cairo sorts stops by
    // offset, so adding them in either order works.
    cairo_pattern_add_color_stop_rgba(drift, litLeft ? 0 : 1, 1.0, 0.92, 0.45, 0.3);
    cairo_pattern_add_color_stop_rgba(drift, 0.5, 1.0, 1.0, 1.0, 0.0);
    cairo_pattern_add_color_stop_rgba(drift, litLeft ? 1 : 0, 0.1, 0.25, 0.55, 0.3);
    cairo_set_source(cr, drift);
    cairo_fill(cr);
    cairo_pattern_destroy(drift);
}

// `size` is a unit and not the height: the crown ends 1.85 sizes above `baseY`, so a tree of size
// 100 is 185 tall. The trunk reaches up into the crown, which hides its top end.
void DrawRoundTree(cairo_t* cr, double x, double baseY, double size, Rgb crown, Rgb trunk)
{
    cairo_rectangle(cr, x - size * 0.09, baseY - size * 0.9, size * 0.18, size * 0.9);
    FillWith(cr, trunk);
    const double cy = baseY - size * 1.25;
    EllipsePath(cr, x, cy, size * 0.62, size * 0.6);
    EllipsePath(cr, x - size * 0.35, cy + size * 0.15, size * 0.4, size * 0.38);
    EllipsePath(cr, x + size * 0.38, cy + size * 0.12, size * 0.42, size * 0.38);
    FillRadial(cr, x - size * 0.3, cy - size * 0.35, size * 1.1, Lighter(crown, 0.35), Darker(crown, 0.15));
}

void DrawPineTree(cairo_t* cr, double x, double baseY, double size, Rgb color, bool snowy)
{
    cairo_rectangle(cr, x - size * 0.07, baseY - size * 0.3, size * 0.14, size * 0.3);
    FillWith(cr, { 0.4, 0.26, 0.16 });
    for (int tier = 0; tier < 3; ++tier) {
        // The tiers start at 0.2, 0.58 and 0.96 sizes above the ground and are 0.62 high, so each
        // one covers the tip of the tier below. The whole tree is 1.58 sizes tall.
        const double bottom = baseY - size * (0.2 + tier * 0.38);
        const double half = size * (0.5 - tier * 0.12);
        cairo_move_to(cr, x - half, bottom);
        cairo_line_to(cr, x + half, bottom);
        cairo_line_to(cr, x, bottom - size * 0.62);
        cairo_close_path(cr);
        FillLinear(cr, x - half, bottom, x + half, bottom, Lighter(color, 0.15), Darker(color, 0.2));
        if (snowy) {
            // At 0.4 of a height of 0.62 the tier is about 0.355 of its half width, so a snow cap
            // of 0.35 just stays inside the green.
            cairo_move_to(cr, x - half * 0.35, bottom - size * 0.4);
            cairo_line_to(cr, x, bottom - size * 0.62);
            cairo_line_to(cr, x + half * 0.35, bottom - size * 0.4);
            cairo_close_path(cr);
            FillWith(cr, { 0.97, 0.98, 1.0 });
        }
    }
}

// `x` is the left wall and `h` the height of the walls alone. The roof adds 0.45 of the width on
// top and sticks out by 8% on both sides.
void DrawHouse(cairo_t* cr, double x, double baseY, double w, double h, Rgb wall, Rgb roof, bool lit)
{
    cairo_rectangle(cr, x, baseY - h, w, h);
    FillLinear(cr, x, 0, x + w, 0, Lighter(wall, 0.1), Darker(wall, 0.12));
    cairo_move_to(cr, x - w * 0.08, baseY - h);
    cairo_line_to(cr, x + w / 2, baseY - h - w * 0.45);
    cairo_line_to(cr, x + w * 1.08, baseY - h);
    cairo_close_path(cr);
    FillWith(cr, roof);
    const Rgb glass = lit ? Rgb { 1.0, 0.85, 0.4 } : Rgb { 0.7, 0.88, 0.98 };
    const double win = w * 0.2;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            // The lower left place belongs to the door, which would otherwise cover a window.
            if (row == 1 && col == 0)
                continue;
            const double wx = x + w * (0.15 + col * 0.5);
            const double wy = baseY - h + h * (0.15 + row * 0.42);
            cairo_rectangle(cr, wx, wy, win, win);
            FillWith(cr, glass);
            // Filling cleared the rectangle, so it is traced again for the frame.
            cairo_rectangle(cr, wx, wy, win, win);
            StrokeWith(cr, Lighter(wall, 0.7), 3);
        }
    }
    RoundedRectPath(cr, x + w * 0.14, baseY - h * 0.42, w * 0.26, h * 0.42, w * 0.06);
    FillWith(cr, Darker(roof, 0.25));
}

// All parts are fractions of `w`, so a barn keeps its shape at any size; the top of the roof is
// 1.35 w above the ground.
void DrawBarn(cairo_t* cr, double x, double baseY, double w)
{
    const Rgb red { 0.78, 0.2, 0.18 };
    cairo_rectangle(cr, x, baseY - w * 0.88, w, w * 0.88);
    FillWith(cr, red);
    cairo_move_to(cr, x - w * 0.09, baseY - w * 0.88);
    cairo_line_to(cr, x + w * 0.5, baseY - w * 1.35);
    cairo_line_to(cr, x + w * 1.09, baseY - w * 0.88);
    cairo_close_path(cr);
    FillWith(cr, { 0.5, 0.15, 0.15 });
    cairo_rectangle(cr, x + w * 0.32, baseY - w * 0.53, w * 0.35, w * 0.53);
    FillWith(cr, { 1, 1, 1 });
    cairo_move_to(cr, x + w * 0.32, baseY - w * 0.53);
    cairo_line_to(cr, x + w * 0.67, baseY);
    cairo_move_to(cr, x + w * 0.67, baseY - w * 0.53);
    cairo_line_to(cr, x + w * 0.32, baseY);
    StrokeWith(cr, red, w * 0.035);
}

void DrawBicycle(cairo_t* cr, double x, double wheelY, double wheel, Rgb frame)
{
    const double back = x, front = x + wheel * 2.9, seat = x + wheel * 1.15, bars = x + wheel * 2.5, top = wheelY - wheel * 1.35;
    // Without the new sub-paths a straight line would join the two wheels.
    cairo_new_sub_path(cr);
    cairo_arc(cr, back, wheelY, wheel, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, front, wheelY, wheel, 0, 2 * M_PI);
    StrokeWith(cr, { 0.15, 0.15, 0.15 }, wheel * 0.19);
    cairo_move_to(cr, back, wheelY);
    cairo_line_to(cr, seat, top);
    cairo_line_to(cr, bars, top);
    cairo_line_to(cr, front, wheelY);
    // `x` is the centre of the back wheel. This second line runs from the seat down to the pedals
    // and up to the handlebars, which closes the frame into triangles; both lines share one
    // stroke.
    cairo_move_to(cr, seat, top);
    cairo_line_to(cr, x + wheel * 1.45, wheelY);
    cairo_line_to(cr, bars, top);
    StrokeWith(cr, frame, wheel * 0.19);
}

// `x` is the middle of the hull, and the hull dips 0.05 sizes below `waterY`, so the boat sits in
// the water and not on it.
void DrawBoat(cairo_t* cr, double x, double waterY, double size, Rgb hull, Rgb sail, Rgb sail2)
{
    cairo_move_to(cr, x - size * 0.6, waterY - size * 0.2);
    cairo_line_to(cr, x + size * 0.6, waterY - size * 0.2);
    cairo_line_to(cr, x + size * 0.42, waterY + size * 0.05);
    cairo_line_to(cr, x - size * 0.45, waterY + size * 0.05);
    cairo_close_path(cr);
    FillWith(cr, hull);
    cairo_rectangle(cr, x - size * 0.02, waterY - size * 1.15, size * 0.04, size * 0.95);
    FillWith(cr, { 0.35, 0.22, 0.12 });
    cairo_move_to(cr, x + size * 0.05, waterY - size * 1.12);
    cairo_line_to(cr, x + size * 0.55, waterY - size * 0.28);
    cairo_line_to(cr, x + size * 0.05, waterY - size * 0.28);
    cairo_close_path(cr);
    FillWith(cr, sail);
    cairo_move_to(cr, x - size * 0.05, waterY - size * 0.95);
    cairo_line_to(cr, x - size * 0.45, waterY - size * 0.3);
    cairo_line_to(cr, x - size * 0.05, waterY - size * 0.3);
    cairo_close_path(cr);
    FillWith(cr, sail2);
}

// Here `x` is the left end of the boat, unlike in DrawBoat. The oars reach 0.18 lengths beyond
// both ends, so a boat needs about 1.36 lengths of room.
void DrawRowingBoat(cairo_t* cr, double x, double waterY, double length, Rgb hull)
{
    cairo_move_to(cr, x, waterY);
    cairo_line_to(cr, x + length, waterY);
    cairo_line_to(cr, x + length * 0.82, waterY + length * 0.19);
    cairo_line_to(cr, x + length * 0.14, waterY + length * 0.19);
    cairo_close_path(cr);
    FillWith(cr, hull);
    cairo_move_to(cr, x + length * 0.18, waterY - length * 0.05);
    cairo_line_to(cr, x - length * 0.18, waterY + length * 0.24);
    cairo_move_to(cr, x + length * 0.82, waterY - length * 0.05);
    cairo_line_to(cr, x + length * 1.18, waterY + length * 0.24);
    StrokeWith(cr, { 0.5, 0.35, 0.2 }, std::max(2.0, length * 0.035));
}

void DrawBalloon(cairo_t* cr, double x, double y, double size, Rgb a, Rgb b, Rgb c)
{
    // Envelope: a round top narrowing to the mouth, split into coloured gores.
    auto envelope = [&] {
        cairo_move_to(cr, x - size * 0.18, y + size * 0.62);
        cairo_curve_to(cr, x - size * 0.75, y + size * 0.1, x - size * 0.62, y - size * 0.62, x, y - size * 0.62);
        cairo_curve_to(cr, x + size * 0.62, y - size * 0.62, x + size * 0.75, y + size * 0.1, x + size * 0.18, y + size * 0.62);
        cairo_close_path(cr);
    };
    envelope();
    // The base coat shows through wherever the gores leave a gap.
    FillWith(cr, a);
    cairo_save(cr);
    envelope();
    // With the clip in place the gores may run over the edge; only the part inside the envelope is
    // painted.
    cairo_clip(cr);
    const Rgb gores[3] = { a, b, c };
    for (int i = 0; i < 6; ++i) {
        // Six strips of 0.233 sizes cover the width from -0.7 to about 0.7. Their ends are drawn
        // in to 0.25 of that offset at the mouth and 0.3 at the top, so the strips bulge like the
        // sides of a sphere.
        const double left = x - size * 0.7 + i * size * 0.233;
        cairo_move_to(cr, x + (left - x) * 0.25, y + size * 0.65);
        cairo_curve_to(cr, left, y + size * 0.2, left, y - size * 0.4, x + (left - x) * 0.3, y - size * 0.7);
        cairo_line_to(cr, x + (left + size * 0.233 - x) * 0.3, y - size * 0.7);
        cairo_curve_to(cr, left + size * 0.233, y - size * 0.4, left + size * 0.233, y + size * 0.2,
            x + (left + size * 0.233 - x) * 0.25, y + size * 0.65);
        cairo_close_path(cr);
        FillWith(cr, gores[i % 3]);
    }
    envelope();
    cairo_pattern_t* shade = cairo_pattern_create_radial(x - size * 0.25, y - size * 0.3, size * 0.1, x, y, size * 0.8);
    cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.25);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    // The clip has to go before the ropes and basket, which hang outside the envelope.
    cairo_restore(cr);
    cairo_move_to(cr, x - size * 0.16, y + size * 0.64);
    cairo_line_to(cr, x - size * 0.1, y + size * 0.85);
    cairo_move_to(cr, x + size * 0.16, y + size * 0.64);
    cairo_line_to(cr, x + size * 0.1, y + size * 0.85);
    StrokeWith(cr, { 0.35, 0.25, 0.15 }, std::max(1.5, size * 0.015));
    RoundedRectPath(cr, x - size * 0.12, y + size * 0.85, size * 0.24, size * 0.17, size * 0.03);
    FillWith(cr, { 0.6, 0.4, 0.2 });
}

void DrawFish(cairo_t* cr, double x, double y, double size, bool facingLeft, Rgb body, Rgb stripe)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    if (facingLeft)
        cairo_scale(cr, -1, 1);
    cairo_move_to(cr, -size * 0.45, 0);
    cairo_line_to(cr, -size * 0.85, -size * 0.32);
    cairo_line_to(cr, -size * 0.8, size * 0.32);
    cairo_close_path(cr);
    FillWith(cr, Darker(body, 0.1));
    EllipsePath(cr, 0, 0, size * 0.55, size * 0.36);
    FillRadial(cr, size * 0.2, -size * 0.15, size * 0.7, Lighter(body, 0.35), body);
    cairo_save(cr);
    EllipsePath(cr, 0, 0, size * 0.55, size * 0.36);
    // Holds the stripes to the shape of the body. The inner restore ends this clip before the eye
    // is drawn, while the outer one undoes the position and mirroring.
    cairo_clip(cr);
    for (int i = 0; i < 2; ++i) {
        cairo_rectangle(cr, -size * (0.25 - i * 0.3), -size * 0.4, size * 0.11, size * 0.8);
        FillWith(cr, stripe, 0.85);
    }
    cairo_restore(cr);
    cairo_arc(cr, size * 0.3, -size * 0.08, size * 0.08, 0, 2 * M_PI);
    FillWith(cr, { 1, 1, 1 });
    cairo_arc(cr, size * 0.32, -size * 0.08, size * 0.045, 0, 2 * M_PI);
    FillWith(cr, { 0.1, 0.1, 0.15 });
    cairo_restore(cr);
}

void DrawFlower(cairo_t* cr, double x, double y, double size, int petals, Rgb petal, Rgb heart, double turn)
{
    for (int i = 0; i < petals; ++i) {
        // `turn` is in radians and rotates the whole flower. A petal's centre lies half a size out
        // and its half length is another half, so the tips reach exactly `size`.
        const double a = turn + i * 2 * M_PI / petals;
        cairo_save(cr);
        cairo_translate(cr, x + std::cos(a) * size * 0.5, y + std::sin(a) * size * 0.5);
        cairo_rotate(cr, a);
        EllipsePath(cr, 0, 0, size * 0.5, size * 0.3);
        cairo_restore(cr);
        // The petal path is already fixed, and after the restore the gradient is placed in picture
        // coordinates. That way it starts at the flower's middle for each petal.
        FillRadial(cr, x, y, size, Lighter(petal, 0.45), petal);
    }
    cairo_arc(cr, x, y, size * 0.28, 0, 2 * M_PI);
    FillRadial(cr, x - size * 0.08, y - size * 0.08, size * 0.3, Lighter(heart, 0.4), heart);
}

void DrawButterfly(cairo_t* cr, double x, double y, double size, Rgb wing)
{
    // Runs for -1 and 1 only, which mirrors the wings about the body.
    for (int side = -1; side <= 1; side += 2) {
        EllipsePath(cr, x + side * size * 0.35, y - size * 0.2, size * 0.35, size * 0.3);
        FillWith(cr, wing);
        EllipsePath(cr, x + side * size * 0.28, y + size * 0.22, size * 0.24, size * 0.2);
        FillWith(cr, Lighter(wing, 0.3));
    }
    EllipsePath(cr, x, y, size * 0.07, size * 0.35);
    FillWith(cr, { 0.2, 0.15, 0.1 });
}

// `lean` moves the top sideways from the foot, and a negative value leans left. The trunk goes up
// one side and down the other, narrowing from 0.065 of the height to 0.02.
void DrawPalm(cairo_t* cr, double x, double baseY, double height, double lean, Rgb leaf)
{
    const double topX = x + lean;
    const double topY = baseY - height;
    cairo_move_to(cr, x - height * 0.03, baseY);
    cairo_curve_to(cr, x + lean * 0.2, baseY - height * 0.5, topX - lean * 0.1, topY + height * 0.2, topX, topY);
    cairo_line_to(cr, topX + height * 0.02, topY);
    cairo_curve_to(cr, topX - lean * 0.05, topY + height * 0.2, x + lean * 0.25, baseY - height * 0.5, x + height * 0.035, baseY);
    cairo_close_path(cr);
    FillLinear(cr, x - 10, 0, x + 10, 0, { 0.62, 0.46, 0.3 }, { 0.42, 0.3, 0.2 });
    for (int i = 0; i < 7; ++i) {
        // Seven fronds, 57 degrees apart, from -171 to 171 degrees, with the fourth pointing
        // straight right.
        const double a = -M_PI * 0.95 + i * M_PI * 0.95 / 3.0;
        const double reach = height * (0.42 + 0.06 * (i % 2));
        const double ex = topX + std::cos(a) * reach;
        // The spread is flattened to 0.55 and the tips dropped by 0.35 of the reach, so fronds
        // droop: the one at 0 degrees ends well below the top of the trunk.
        const double ey = topY + std::sin(a) * reach * 0.55 + reach * 0.35;
        cairo_move_to(cr, topX, topY);
        cairo_curve_to(cr, topX + std::cos(a) * reach * 0.5, topY - reach * 0.25, ex, ey - reach * 0.2, ex, ey);
        cairo_curve_to(cr, ex - std::cos(a) * reach * 0.2, ey - reach * 0.05, topX + std::cos(a) * reach * 0.4, topY - reach * 0.05, topX, topY + 4);
        FillLinear(cr, topX, topY, ex, ey, Lighter(leaf, 0.15), Darker(leaf, 0.25));
    }
    // Comes last to cover the point where the fronds meet.
    FillEllipse(cr, topX, topY + 6, height * 0.05, height * 0.04, { 0.45, 0.3, 0.15 });
}

void DrawBird(cairo_t* cr, double x, double y, double span, Rgb color)
{
    cairo_move_to(cr, x - span / 2, y - span * 0.1);
    cairo_curve_to(cr, x - span * 0.3, y - span * 0.3, x - span * 0.1, y - span * 0.2, x, y);
    cairo_curve_to(cr, x + span * 0.1, y - span * 0.2, x + span * 0.3, y - span * 0.3, x + span / 2, y - span * 0.1);
    // The lower limit keeps small, distant birds visible: a span of 15 would give a line of only
    // 1.05.
    StrokeWith(cr, color, std::max(1.5, span * 0.07));
}

void DrawGrassTufts(cairo_t* cr, SeededRandom& rng, double top, double bottom, int count, Rgb color)
{
    for (int i = 0; i < count; ++i) {
        const double y = rng.Range(top, bottom);
        const double x = rng.Range(0, W);
        // Tufts grow from 6 pixels at `top` to 28 at `bottom`, which reads as distance. The lower
        // limit of 1 prevents a division by zero when the band has no height.
        const double size = 6 + 22 * (y - top) / std::max(1.0, bottom - top);
        for (int blade = -1; blade <= 1; ++blade) {
            cairo_move_to(cr, x + blade * size * 0.15, y);
            cairo_curve_to(cr, x + blade * size * 0.2, y - size * 0.5, x + blade * size * 0.45, y - size * 0.8, x + blade * size * 0.6, y - size);
        }
        StrokeWith(cr, i % 2 ? Darker(color, 0.15) : Lighter(color, 0.12), std::max(1.2, size * 0.12));
    }
}

void Bunting(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int flags, double hue)
{
    // The term 4t(1 - t) is 0 at both ends and 1 in the middle, so `sag` is the drop at the
    // midpoint: ends at 100 with a sag of 30 put the middle at 130.
    auto at = [&](double t, double* x, double* y) {
        *x = x0 + (x1 - x0) * t;
        *y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
    };
    cairo_move_to(cr, x0, y0);
    for (int i = 1; i <= 20; ++i) {
        double x, y;
        at(i / 20.0, &x, &y);
        cairo_line_to(cr, x, y);
    }
    StrokeWith(cr, { 0.3, 0.25, 0.2 }, 2);
    for (int i = 0; i < flags; ++i) {
        double ax, ay, bx, by;
        // Each flag takes the middle 80% of its share of the cord. With five flags the first spans
        // t from 0.02 to 0.18.
        at((i + 0.1) / flags, &ax, &ay);
        at((i + 0.9) / flags, &bx, &by);
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, bx, by);
        cairo_line_to(cr, (ax + bx) / 2, (ay + by) / 2 + std::abs(bx - ax) * 1.1);
        cairo_close_path(cr);
        // Steps of 67 degrees set neighbouring flags clearly apart in colour.
        FillWith(cr, Hsv(hue + i * 67, 0.7, 0.95));
    }
}

void StringLights(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int bulbs, Rgb light)
{
    cairo_move_to(cr, x0, y0);
    // Control points at 1.3 sags make the curve hang almost as low as the parabola used for the
    // bulbs: between level ends, a sag of 40 gives 39 and 40.
    cairo_curve_to(cr, x0 + (x1 - x0) / 3, y0 + sag * 1.3, x0 + (x1 - x0) * 2 / 3, y1 + sag * 1.3, x1, y1);
    StrokeWith(cr, { 0.15, 0.12, 0.1 }, 1.5);
    // Both ends get a bulb, so there is one more than `bulbs`, which must be at least 1 for the
    // division.
    for (int i = 0; i <= bulbs; ++i) {
        const double t = static_cast<double>(i) / bulbs;
        const double x = x0 + (x1 - x0) * t;
        const double y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
        FillGlow(cr, x, y + 4, 12, light, 0.6);
        FillEllipse(cr, x, y + 4, 3.5, 4.5, Lighter(light, 0.5));
    }
}

void Awning(cairo_t* cr, double x, double y, double w, double h, Rgb stripe)
{
    const int stripes = 6;
    for (int i = 0; i < stripes; ++i) {
        const double x0 = x + w * i / stripes, x1 = x + w * (i + 1) / stripes;
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
        cairo_line_to(cr, x1, y + h);
        // With y downwards, the arc from 0 to pi runs from right to left through the bottom and
        // forms the scalloped edge. It adds half a stripe below `h`: for a width of 120, 10
        // pixels.
        cairo_arc(cr, (x0 + x1) / 2, y + h, (x1 - x0) / 2, 0, M_PI);
        cairo_close_path(cr);
        FillWith(cr, i % 2 ? Rgb { 0.98, 0.97, 0.94 } : stripe);
    }
}

// Puts `deep` at the upper edge and `shallow` at the lower one. The rectangle is traced twice, as
// the first fill consumes it and the sideways light needs it again.
void DrawWaves(cairo_t* cr, SeededRandom& rng, double top, double bottom, Rgb shallow, Rgb deep)
{
    cairo_rectangle(cr, 0, top, W, bottom - top);
    FillLinear(cr, 0, top, W * 0.25, bottom, deep, shallow);
    // Glittering towards the sun on one side, deeper on the other.
    cairo_rectangle(cr, 0, top, W, bottom - top);
    cairo_pattern_t* drift = cairo_pattern_create_linear(0, 0, W, 0);
    const bool litLeft = rng.Chance(0.5);
    cairo_pattern_add_color_stop_rgba(drift, litLeft ? 0 : 1, 1.0, 0.95, 0.6, 0.35);
    cairo_pattern_add_color_stop_rgba(drift, 0.5, 1.0, 1.0, 1.0, 0.0);
    cairo_pattern_add_color_stop_rgba(drift, litLeft ? 1 : 0, 0.05, 0.1, 0.4, 0.35);
    cairo_set_source(cr, drift);
    cairo_fill(cr);
    cairo_pattern_destroy(drift);
    const int lines = 9;
    for (int i = 0; i < lines; ++i) {
        const double y = top + (bottom - top) * (i + 0.6) / lines;
        // Lines lower down are nearer, so they swing wider and are thicker: the amplitude goes
        // from 3 to 9.4 and the width from 2 to 4.8.
        const double amp = 3 + i * 0.8;
        const double phase = rng.Range(0, 6.28);
        cairo_move_to(cr, 0, y);
        for (int s = 1; s <= 30; ++s)
            cairo_line_to(cr, W * s / 30.0, y + amp * std::sin(phase + s * 0.9));
        StrokeWith(cr, Lighter(shallow, 0.5), 2 + i * 0.35, 0.45);
    }
}

void DrawFinishingLight(cairo_t* cr, SeededRandom& rng, double x, double y, Rgb light)
{
    // Both layers are smooth, so they are drawn at a quarter of the size and
    // stretched over the picture: the same look for a fraction of the work.
    auto lay = [&](cairo_surface_t* layer, cairo_operator_t blend) {
        cairo_surface_t* full = Enlarge(layer);
        cairo_surface_destroy(layer);
        cairo_save(cr);
        cairo_set_source_surface(cr, full, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_FAST); // pixel for pixel
        cairo_set_operator(cr, blend);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(full);
    };
    lay(GlowAndRim(x, y, light), CAIRO_OPERATOR_OVER);
    // Light and shade laid on with soft light, so it brightens and darkens without tinting.
    lay(LightMap(rng, x < W / 2), CAIRO_OPERATOR_SOFT_LIGHT);
}

} // namespace assetgen
