#include <cmath>

#include "tools/assetgen/SceneDrawers.h"
#include "tools/assetgen/SceneParts.h"

namespace assetgen {
namespace {

void DrawStreet(cairo_t* cr, SeededRandom& rng, double baseY, bool night, double scale)
{
    double x = rng.Range(-40, 0);
    while (x < W) {
        const double w = rng.Range(110, 170) * scale;
        const double h = rng.Range(140, 260) * scale;
        const Rgb wall = night ? Hsv(rng.Range(0, 360), 0.4, 0.45) : Hsv(rng.Range(0, 360), rng.Range(0.35, 0.65), rng.Range(0.8, 1.0));
        DrawHouse(cr, x, baseY, w, h, wall, Hsv(rng.Range(0, 40), 0.7, night ? 0.4 : 0.7), night);
        x += w + rng.Range(10, 30) * scale;
    }
}

} // namespace

void DrawCastle(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = TimeForTake(variant.seed % 2 ? TimeOfDay::Day : TimeOfDay::Night, variant.take);
    const double sunX = rng.Chance(0.5) ? rng.Range(80, 200) : rng.Range(W - 200, W - 80);
    DrawSky(cr, SkyFor(time, rng.Range(-8, 8)), H * 0.6, sunX, 110);
    DrawSunOrMoon(cr, rng, time, sunX, 110, 50);
    DrawCloud(cr, rng.Range(60, W - 60), 200, 60, time == TimeOfDay::Night ? 0.3 : 0.85);
    const double night = time == TimeOfDay::Night ? 0.5 : 1.0;
    const double grass = rng.Range(80, 140);
    DrawHill(cr, rng, H * 0.62, 35, Hsv(grass, 0.6, 0.55 * night + 0.05), Hsv(grass + 15, 0.45, 0.8 * night + 0.05));
    const Rgb stone = Hsv(rng.Range(20, 50), rng.Range(0.1, 0.3), 0.85 * night + 0.1);
    const Rgb roof = Hsv(rng.Range(0, 360), 0.7, 0.75 * night + 0.1);
    const double base = H * 0.66;
    const double cx = W / 2 + rng.Range(-50, 50);
    cairo_rectangle(cr, cx - 170, base - 230, 340, 230);
    FillLinear(cr, cx - 170, 0, cx + 170, 0, Lighter(stone, 0.1), Darker(stone, 0.2));
    for (int i = 0; i < 9; ++i) { // battlements
        cairo_rectangle(cr, cx - 170 + i * 40, base - 255, 24, 26);
        FillWith(cr, Darker(stone, 0.05));
    }
    const double towers[4][3] = { { -200, 320, 60 }, { 200, 320, 60 }, { -70, 400, 48 }, { 70, 380, 44 } };
    for (const auto& t : towers) {
        const double tx = cx + t[0];
        cairo_rectangle(cr, tx - t[2], base - t[1], t[2] * 2, t[1]);
        FillLinear(cr, tx - t[2], 0, tx + t[2], 0, Lighter(stone, 0.15), Darker(stone, 0.25));
        cairo_move_to(cr, tx - t[2] - 12, base - t[1]);
        cairo_line_to(cr, tx, base - t[1] - t[2] * 2.2);
        cairo_line_to(cr, tx + t[2] + 12, base - t[1]);
        cairo_close_path(cr);
        FillLinear(cr, tx - t[2], 0, tx + t[2], 0, Lighter(roof, 0.2), Darker(roof, 0.25));
        cairo_move_to(cr, tx, base - t[1] - t[2] * 2.2);
        cairo_line_to(cr, tx, base - t[1] - t[2] * 2.2 - 40);
        StrokeWith(cr, { 0.3, 0.25, 0.2 }, 3);
        cairo_move_to(cr, tx, base - t[1] - t[2] * 2.2 - 40);
        cairo_line_to(cr, tx + 30, base - t[1] - t[2] * 2.2 - 32);
        cairo_line_to(cr, tx, base - t[1] - t[2] * 2.2 - 24);
        FillWith(cr, RandomBright(rng));
        RoundedRectPath(cr, tx - 12, base - t[1] + 50, 24, 40, 12);
        FillWith(cr, time == TimeOfDay::Night ? Rgb { 1, 0.85, 0.4 } : Rgb { 0.25, 0.2, 0.3 });
    }
    cairo_move_to(cr, cx - 45, base);
    cairo_line_to(cr, cx - 45, base - 90);
    cairo_arc(cr, cx, base - 90, 45, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + 45, base);
    cairo_close_path(cr);
    FillWith(cr, { 0.45, 0.28, 0.15 });
    cairo_move_to(cr, cx - 45, base);
    cairo_curve_to(cr, cx - 60, H * 0.8, cx - 200, H * 0.9, cx - 150, H);
    cairo_line_to(cr, cx + 150, H);
    cairo_curve_to(cr, cx + 100, H * 0.9, cx + 60, H * 0.8, cx + 45, base);
    cairo_close_path(cr);
    FillLinear(cr, 0, base, 0, H, { 0.85, 0.75, 0.55 }, { 0.7, 0.55, 0.38 });
    for (int i = 0; i < 4; ++i) {
        const double x = i < 2 ? rng.Range(20, cx - 200) : rng.Range(cx + 200, W - 20);
        DrawRoundTree(cr, x, rng.Range(H * 0.8, H * 0.95), rng.Range(50, 80), Hsv(grass + rng.Range(-20, 20), 0.6, 0.55 * night + 0.1), { 0.4, 0.28, 0.18 });
    }
    DrawFinishingLight(cr, sunX, 110, SkyFor(time, 0).glow);
}

void DrawTown(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = TimeForTake(TimeOfDay::Day, variant.take);
    const double sunX = rng.Chance(0.5) ? rng.Range(80, 200) : rng.Range(W - 200, W - 80);
    DrawSky(cr, SkyFor(time, rng.Range(-8, 8)), H * 0.5, sunX, 120);
    DrawSunOrMoon(cr, rng, time, sunX, 120, 50);
    for (int i = 0; i < 3; ++i)
        DrawCloud(cr, rng.Range(40, W - 40), rng.Range(70, 260), rng.Range(35, 60), 0.85);
    const double grass = rng.Range(80, 140);
    DrawHill(cr, rng, H * 0.45, 30, Hsv(grass, 0.45, 0.7), Hsv(grass + 15, 0.35, 0.85));
    DrawStreet(cr, rng, H * 0.6, false, 0.75);
    cairo_rectangle(cr, 0, H * 0.6, W, H * 0.08);
    FillWith(cr, Hsv(grass, 0.55, 0.65));
    DrawStreet(cr, rng, H * 0.8, false, 1.1);
    cairo_rectangle(cr, 0, H * 0.8, W, H * 0.2);
    FillLinear(cr, 0, H * 0.8, W, H, { 0.55, 0.55, 0.6 }, { 0.38, 0.38, 0.45 });
    for (int i = 0; i < 5; ++i) {
        cairo_rectangle(cr, 30 + i * 140, H * 0.9, 80, 12);
        FillWith(cr, { 1, 1, 0.9 });
    }
    for (int i = 0; i < 3; ++i)
        DrawRoundTree(cr, rng.Range(30, W - 30), H * 0.82, rng.Range(45, 70), Hsv(grass + rng.Range(-25, 25), 0.6, 0.6), { 0.4, 0.28, 0.18 });
    DrawFinishingLight(cr, sunX, 120, SkyFor(time, 0).glow);
}

void DrawNightVillage(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const double moonX = rng.Chance(0.5) ? rng.Range(90, 200) : rng.Range(W - 200, W - 90);
    const double moonY = rng.Range(90, 170);
    DrawSky(cr, SkyFor(TimeOfDay::Night, rng.Range(-10, 10)), H * 0.6, moonX, moonY);
    DrawStars(cr, rng, H * 0.55, 110);
    // Aurora ribbons.
    for (int band = 0; band < 3; ++band) {
        const Rgb c = Hsv(rng.Range(100, 190) + band * 40, 0.7, 0.9);
        const double y = rng.Range(120, 330);
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, W * 0.3, y - 80, W * 0.6, y + 90, W, y - 20);
        StrokeWith(cr, c, 40, 0.28);
    }
    DrawMoon(cr, moonX, moonY, 50);
    const double hue = rng.Range(200, 260);
    DrawHill(cr, rng, H * 0.55, 40, Hsv(hue, 0.5, 0.3), Hsv(hue + 20, 0.4, 0.45));
    DrawStreet(cr, rng, H * 0.72, true, 0.9);
    DrawHill(cr, rng, H * 0.78, 20, Hsv(hue - 20, 0.5, 0.22), Hsv(hue, 0.45, 0.35));
    for (int i = 0; i < 5; ++i)
        DrawPineTree(cr, rng.Range(20, W - 20), rng.Range(H * 0.85, H * 0.98), rng.Range(90, 150), Hsv(150, 0.5, 0.3), false);
    for (int i = 0; i < 12; ++i) { // fireflies
        const double x = rng.Range(0, W);
        const double y = rng.Range(H * 0.6, H);
        cairo_arc(cr, x, y, 10, 0, 2 * M_PI);
        FillRadial(cr, x, y, 10, { 1, 1, 0.6 }, { 0.5, 0.6, 0.2 });
    }
    DrawFinishingLight(cr, moonX, 130, { 0.85, 0.9, 1 });
}

} // namespace assetgen
