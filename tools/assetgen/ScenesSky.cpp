#include <cmath>

#include "tools/assetgen/SceneDrawers.h"
#include "tools/assetgen/SceneParts.h"

namespace assetgen {

void DrawBalloons(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = TimeForTake(TimeOfDay::Day, variant.take);
    const double sunX = rng.Chance(0.5) ? rng.Range(80, 200) : rng.Range(W - 200, W - 80);
    DrawSky(cr, SkyFor(time, rng.Range(-6, 6)), H * 0.8, sunX, 150);
    DrawSunOrMoon(cr, rng, time, sunX, 150, 50);
    for (int i = 0; i < 5; ++i)
        DrawCloud(cr, rng.Range(30, W - 30), rng.Range(60, H * 0.7), rng.Range(35, 70), 0.8);
    const double hillHue = rng.Range(60, 140);
    DrawHill(cr, rng, H * 0.8, 30, Hsv(hillHue, 0.6, 0.5), Hsv(hillHue + 20, 0.4, 0.75));
    DrawHill(cr, rng, H * 0.9, 20, Hsv(hillHue - 15, 0.7, 0.4), Hsv(hillHue, 0.55, 0.6));
    const int count = rng.Int(5, 8);
    for (int i = 0; i < count; ++i) {
        const double size = rng.Range(90, 190);
        const double col = (i + rng.Range(0.1, 0.9)) / count;
        const double x = 60 + col * (W - 120);
        const double y = rng.Range(size * 0.7, H * 0.72 - size * 0.3);
        const double h0 = rng.Range(0, 360);
        DrawBalloon(cr, x, y, size, Hsv(h0, 0.75, 0.95), Hsv(h0 + rng.Range(60, 180), 0.65, 1.0), Hsv(h0 + 200, 0.3, 1.0));
    }
    DrawFinishingLight(cr, sunX, 150, SkyFor(time, 0).glow);
}

void DrawSpace(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const double hue = rng.Range(220, 290);
    cairo_rectangle(cr, 0, 0, W, H);
    FillLinear(cr, 0, 0, W * 0.5, H, Hsv(hue, 0.75, 0.35), Hsv(hue + 60, 0.7, 0.6));
    for (int i = 0; i < 7; ++i) { // nebula clouds
        const double x = rng.Range(0, W);
        const double y = rng.Range(0, H);
        const Rgb c = Hsv(hue + rng.Range(-80, 80), 0.6, 0.9);
        cairo_arc(cr, x, y, 260, 0, 2 * M_PI);
        cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, 260);
        cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.5);
        cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    DrawStars(cr, rng, H, 160);
    const int planets = rng.Int(3, 5);
    for (int i = 0; i < planets; ++i) {
        const double r = rng.Range(40, 120);
        const double x = rng.Range(r, W - r);
        const double y = (i + rng.Range(0.2, 0.8)) * H / planets;
        const Rgb c = RandomBright(rng);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        FillRadial(cr, x - r * 0.4, y - r * 0.4, r * 1.6, Lighter(c, 0.4), Darker(c, 0.5));
        if (rng.Chance(0.5)) {
            EllipsePath(cr, x, y, r * 1.7, r * 0.35);
            StrokeWith(cr, Lighter(c, 0.5), r * 0.12, 0.8);
        }
    }
    // A little rocket.
    const double rx = rng.Range(150, W - 150);
    const double ry = rng.Range(250, H - 250);
    cairo_save(cr);
    cairo_translate(cr, rx, ry);
    cairo_rotate(cr, rng.Range(-0.6, 0.6));
    cairo_move_to(cr, -25, 90);
    cairo_line_to(cr, 0, 170);
    cairo_line_to(cr, 25, 90);
    FillWith(cr, { 1, 0.6, 0.1 });
    cairo_move_to(cr, 0, -120);
    cairo_curve_to(cr, 60, -60, 55, 40, 40, 100);
    cairo_line_to(cr, -40, 100);
    cairo_curve_to(cr, -55, 40, -60, -60, 0, -120);
    FillLinear(cr, -50, 0, 50, 0, { 1, 1, 1 }, { 0.7, 0.72, 0.8 });
    cairo_arc(cr, 0, -20, 22, 0, 2 * M_PI);
    FillWith(cr, { 0.3, 0.7, 0.95 });
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, s * 40, 30);
        cairo_line_to(cr, s * 75, 110);
        cairo_line_to(cr, s * 35, 100);
        FillWith(cr, { 0.9, 0.2, 0.25 });
    }
    cairo_restore(cr);
    DrawFinishingLight(cr, rng.Range(0, W), rng.Range(0, H), { 0.9, 0.85, 1 });
}

} // namespace assetgen
