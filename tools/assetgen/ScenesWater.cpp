#include <cmath>

#include "tools/assetgen/SceneDrawers.h"
#include "tools/assetgen/SceneParts.h"

namespace assetgen {

void DrawSeaside(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = TimeForTake(TimeOfDay::Day, variant.take);
    const double horizon = rng.Range(H * 0.36, H * 0.46);
    const double sunX = rng.Chance(0.5) ? rng.Range(100, 220) : rng.Range(W - 220, W - 100);
    const double sunY = horizon - rng.Range(90, 220);
    DrawSky(cr, SkyFor(time, rng.Range(-6, 6)), horizon, sunX, sunY);
    DrawSunOrMoon(cr, rng, time, sunX, sunY, 55);
    for (int i = 0; i < 3; ++i)
        DrawCloud(cr, rng.Range(40, W - 40), rng.Range(60, horizon - 80), rng.Range(35, 65), 0.85);
    const double beach = H * rng.Range(0.74, 0.8);
    DrawWaves(cr, rng, horizon, beach + 20, Hsv(rng.Range(175, 190), 0.55, 0.85), Hsv(rng.Range(205, 225), 0.8, 0.55));
    // An island with a palm on the horizon.
    const double islandX = rng.Range(90, W - 90);
    EllipsePath(cr, islandX, horizon + 6, 110, 26);
    FillWith(cr, { 0.86, 0.75, 0.5 });
    cairo_move_to(cr, islandX, horizon);
    cairo_curve_to(cr, islandX + 10, horizon - 60, islandX + 25, horizon - 100, islandX + 15, horizon - 130);
    StrokeWith(cr, { 0.45, 0.3, 0.18 }, 9);
    for (int leaf = 0; leaf < 5; ++leaf) {
        const double a = -M_PI + leaf * M_PI / 4;
        cairo_move_to(cr, islandX + 15, horizon - 130);
        cairo_curve_to(cr, islandX + 15 + std::cos(a) * 40, horizon - 150 + std::sin(a) * 20,
            islandX + 15 + std::cos(a) * 70, horizon - 120 + std::sin(a) * 25, islandX + 15 + std::cos(a) * 80, horizon - 105);
        StrokeWith(cr, Hsv(110 + leaf * 8, 0.7, 0.55), 10);
    }
    const int boats = rng.Int(2, 4);
    for (int i = 0; i < boats; ++i) {
        const double y = horizon + (beach - horizon) * (0.25 + 0.25 * i);
        DrawBoat(cr, rng.Range(90, W - 90), y, 60 + 35 * i, Hsv(rng.Range(0, 360), 0.6, 0.6), RandomBright(rng), Lighter(RandomBright(rng), 0.3));
    }
    cairo_move_to(cr, 0, beach);
    for (int s = 0; s <= 20; ++s)
        cairo_line_to(cr, W * s / 20.0, beach + 12 * std::sin(s * 0.7));
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    FillLinear(cr, 0, beach, W, H, { 0.98, 0.88, 0.62 }, { 0.88, 0.68, 0.45 });
    // A striped umbrella and shells on the sand.
    const double ux = rng.Range(120, W - 120);
    cairo_move_to(cr, ux, H - 30);
    cairo_line_to(cr, ux + 10, beach - 40);
    StrokeWith(cr, { 0.4, 0.3, 0.25 }, 6);
    const Rgb stripeA = RandomBright(rng);
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, ux + 10, beach - 70);
        cairo_arc(cr, ux + 10, beach - 40, 95, M_PI + i * M_PI / 6, M_PI + (i + 1) * M_PI / 6);
        cairo_close_path(cr);
        FillWith(cr, i % 2 ? Rgb { 1, 1, 1 } : stripeA);
    }
    for (int i = 0; i < 6; ++i)
        FillEllipse(cr, rng.Range(20, W - 20), rng.Range(beach + 40, H - 15), 12, 9, Hsv(rng.Range(0, 40), 0.4, 1.0));
    DrawFinishingLight(cr, sunX, sunY, SkyFor(time, 0).glow);
}

void DrawUnderwater(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const double hue = rng.Range(180, 215);
    cairo_rectangle(cr, 0, 0, W, H);
    FillLinear(cr, 0, 0, W * 0.4, H, Hsv(hue - 10, 0.45, 0.95), Hsv(hue + 20, 0.9, 0.35));
    for (int i = 0; i < 5; ++i) { // light rays
        const double x = rng.Range(0, W);
        cairo_move_to(cr, x - 20, 0);
        cairo_line_to(cr, x + 40, 0);
        cairo_line_to(cr, x + 160, H * 0.8);
        cairo_line_to(cr, x + 40, H * 0.8);
        cairo_close_path(cr);
        FillWith(cr, { 1, 1, 1 }, 0.07);
    }
    const double sandY = H * 0.82;
    DrawHill(cr, rng, sandY, 18, { 0.85, 0.7, 0.45 }, { 0.97, 0.88, 0.65 });
    for (int i = 0; i < 7; ++i) { // seaweed
        const double x = rng.Range(20, W - 20);
        const double h = rng.Range(150, 330);
        cairo_move_to(cr, x, H);
        for (int s = 1; s <= 10; ++s)
            cairo_line_to(cr, x + 18 * std::sin(s * 0.9 + i), H - h * s / 10.0);
        StrokeWith(cr, Hsv(rng.Range(90, 150), 0.7, 0.6), rng.Range(10, 18));
    }
    for (int i = 0; i < 3; ++i) { // coral fans
        const double x = rng.Range(40, W - 40);
        const Rgb coral = Hsv(rng.Range(330, 390), 0.6, 1.0);
        for (int b = 0; b < 5; ++b) {
            cairo_move_to(cr, x, H - 20);
            cairo_curve_to(cr, x + (b - 2) * 15, H - 80, x + (b - 2) * 35, H - 110, x + (b - 2) * 40, H - 150 - (b % 2) * 25);
            StrokeWith(cr, coral, 12);
        }
    }
    const int fish = rng.Int(6, 10);
    for (int i = 0; i < fish; ++i) {
        const double y = 80 + (i + rng.Range(0.1, 0.9)) * (sandY - 160) / fish;
        DrawFish(cr, rng.Range(70, W - 70), y, rng.Range(60, 120), rng.Chance(0.5), RandomBright(rng), RandomBright(rng));
    }
    for (int i = 0; i < 25; ++i) {
        const double r = rng.Range(4, 14);
        cairo_arc(cr, rng.Range(0, W), rng.Range(0, sandY), r, 0, 2 * M_PI);
        StrokeWith(cr, { 1, 1, 1 }, 2, 0.6);
    }
    DrawFinishingLight(cr, rng.Range(0, W), 0, { 0.9, 1, 1 });
}

} // namespace assetgen
