#include "tools/assetgen/Scenes.h"

#include <cmath>

#include "tools/assetgen/PictureSize.h"
#include "tools/assetgen/SceneParts.h"

namespace assetgen {
namespace {

constexpr double W = kPictureWidth;
constexpr double H = kPictureHeight;

Rgb RandomBright(SeededRandom& rng) { return Hsv(rng.Range(0, 360), rng.Range(0.55, 0.85), rng.Range(0.8, 1.0)); }

TimeOfDay RandomTime(SeededRandom& rng, bool allowNight)
{
    const int n = rng.Int(0, allowNight ? 4 : 3);
    return static_cast<TimeOfDay>(n);
}

void SunOrMoon(cairo_t* cr, SeededRandom& rng, TimeOfDay time, double x, double y)
{
    if (time == TimeOfDay::Night) {
        DrawStars(cr, rng, H * 0.5, 70);
        DrawMoon(cr, x, y, 48);
    } else {
        const Rgb color = time == TimeOfDay::Day ? Rgb { 1.0, 0.85, 0.25 } : Rgb { 1.0, 0.55, 0.3 };
        DrawSun(cr, x, y, 58, color);
    }
}

void DrawLandscape(cairo_t* cr, SeededRandom& rng)
{
    const TimeOfDay time = RandomTime(rng, true);
    const double hue = rng.Range(-15, 15);
    DrawSky(cr, SkyFor(time, hue), H * 0.55, rng.Range(0, 50), rng.Range(180, 280));
    const double sunX = rng.Range(120, W - 120);
    SunOrMoon(cr, rng, time, sunX, rng.Range(110, 250));
    for (int i = 0; i < 3; ++i)
        DrawCloud(cr, rng.Range(60, W - 60), rng.Range(80, 330), rng.Range(45, 80), time == TimeOfDay::Night ? 0.35 : 0.9);
    const double baseHue = rng.Range(70, 150);
    const double night = time == TimeOfDay::Night ? 0.45 : 1.0;
    for (int layer = 0; layer < 4; ++layer) {
        const double top = H * (0.45 + layer * 0.12);
        const Rgb far = Hsv(baseHue + layer * 18 + rng.Range(-10, 10), 0.35 + layer * 0.12, (0.75 - layer * 0.08) * night + 0.1);
        DrawHill(cr, rng, top, 28 + layer * 8, Darker(far, 0.2), Lighter(far, 0.15));
        const int trees = rng.Int(1, 4);
        for (int t = 0; t < trees; ++t) {
            const double size = 30 + layer * 22;
            const double x = rng.Range(30, W - 30);
            if (rng.Chance(0.5))
                DrawRoundTree(cr, x, top + 40 + layer * 6, size, Hsv(baseHue + rng.Range(-30, 30), 0.6, 0.6 * night + 0.1), { 0.45, 0.3, 0.2 });
            else
                DrawPineTree(cr, x, top + 40 + layer * 6, size * 1.4, Hsv(140 + rng.Range(-20, 20), 0.55, 0.45 * night + 0.1), false);
        }
        if (layer == 2)
            DrawHouse(cr, rng.Range(60, W - 200), top + 60, 130, 100, RandomBright(rng), Hsv(rng.Range(0, 30), 0.7, 0.7), time == TimeOfDay::Night);
    }
    for (int i = 0; i < 14; ++i)
        DrawFlower(cr, rng.Range(20, W - 20), rng.Range(H * 0.86, H - 15), rng.Range(10, 18), 5, RandomBright(rng), { 1, 0.9, 0.3 }, rng.Range(0, 3));
    DrawFinishingLight(cr, sunX, 150, { 1, 0.95, 0.8 });
}

void DrawSeaside(cairo_t* cr, SeededRandom& rng)
{
    const TimeOfDay time = RandomTime(rng, false);
    const double horizon = rng.Range(H * 0.36, H * 0.46);
    DrawSky(cr, SkyFor(time, rng.Range(-10, 10)), horizon, rng.Range(10, 60), rng.Range(190, 260));
    const double sunX = rng.Range(120, W - 120);
    DrawSun(cr, sunX, horizon - rng.Range(90, 220), 55, time == TimeOfDay::Day ? Rgb { 1, 0.85, 0.3 } : Rgb { 1, 0.5, 0.35 });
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
    DrawFinishingLight(cr, sunX, horizon - 150, { 1, 0.9, 0.75 });
}

void DrawBalloons(cairo_t* cr, SeededRandom& rng)
{
    const TimeOfDay time = RandomTime(rng, false);
    DrawSky(cr, SkyFor(time, rng.Range(-20, 20)), H * 0.8, rng.Range(0, 60), rng.Range(170, 260));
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
    DrawFinishingLight(cr, rng.Range(0, W), 100, { 1, 0.95, 0.85 });
}

void DrawFruit(cairo_t* cr, SeededRandom& rng, double x, double y, double r)
{
    switch (rng.Int(0, 4)) {
    case 0: // apple
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        FillRadial(cr, x - r * 0.35, y - r * 0.35, r * 1.3, { 1, 0.5, 0.45 }, rng.Chance(0.7) ? Rgb { 0.8, 0.08, 0.1 } : Rgb { 0.45, 0.75, 0.15 });
        cairo_move_to(cr, x, y - r * 0.8);
        cairo_line_to(cr, x + r * 0.1, y - r * 1.25);
        StrokeWith(cr, { 0.35, 0.22, 0.1 }, r * 0.1);
        EllipsePath(cr, x + r * 0.35, y - r * 1.1, r * 0.3, r * 0.13);
        FillWith(cr, { 0.2, 0.6, 0.2 });
        break;
    case 1: // orange
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        FillRadial(cr, x - r * 0.3, y - r * 0.35, r * 1.3, { 1, 0.82, 0.4 }, { 0.95, 0.5, 0.05 });
        break;
    case 2: // grapes
        for (int i = 0; i < 9; ++i) {
            const int row = i < 4 ? 0 : i < 7 ? 1 : 2;
            const int inRow = i < 4 ? i : i < 7 ? i - 4 : i - 7;
            const double gx = x + (inRow - (row == 0 ? 1.5 : row == 1 ? 1.0 : 0.5)) * r * 0.5;
            const double gy = y - r * 0.4 + row * r * 0.45;
            cairo_arc(cr, gx, gy, r * 0.28, 0, 2 * M_PI);
            FillRadial(cr, gx - r * 0.1, gy - r * 0.1, r * 0.35, { 0.75, 0.5, 0.85 }, { 0.4, 0.12, 0.45 });
        }
        break;
    default: // pear
        cairo_move_to(cr, x, y - r * 1.1);
        cairo_curve_to(cr, x + r * 0.5, y - r * 1.1, x + r * 0.4, y - r * 0.3, x + r * 0.9, y + r * 0.3);
        cairo_curve_to(cr, x + r * 1.1, y + r * 1.0, x - r * 1.1, y + r * 1.0, x - r * 0.9, y + r * 0.3);
        cairo_curve_to(cr, x - r * 0.4, y - r * 0.3, x - r * 0.5, y - r * 1.1, x, y - r * 1.1);
        FillRadial(cr, x - r * 0.3, y, r * 1.4, { 0.95, 0.95, 0.5 }, { 0.6, 0.75, 0.1 });
        break;
    }
}

void DrawFruitBowl(cairo_t* cr, SeededRandom& rng)
{
    const double wallHue = rng.Range(0, 360);
    const double tableY = rng.Range(H * 0.55, H * 0.65);
    // Wallpaper: broad stripes of shifting hue.
    const int stripes = 6;
    for (int i = 0; i < stripes; ++i) {
        cairo_rectangle(cr, W * i / stripes, 0, W / stripes + 1, tableY);
        const Rgb c = Hsv(wallHue + i * 12, i % 2 ? 0.3 : 0.42, 0.92 - i * 0.03);
        FillLinear(cr, 0, 0, 0, tableY, Lighter(c, 0.2), Darker(c, 0.15));
    }
    // A framed window with the sky in it.
    const double wx = rng.Range(40, W - 260);
    cairo_rectangle(cr, wx, 60, 220, 230);
    FillWith(cr, { 0.98, 0.96, 0.9 });
    FillVertical(cr, wx + 14, 74, 192, 202, Hsv(205, 0.6, 0.95), Hsv(190, 0.2, 1.0));
    DrawCloud(cr, wx + 100, 150, 35, 0.9);
    cairo_rectangle(cr, wx + 106, 74, 8, 202);
    cairo_rectangle(cr, wx + 14, 172, 192, 8);
    FillWith(cr, { 0.98, 0.96, 0.9 });
    // Table.
    cairo_rectangle(cr, 0, tableY, W, H - tableY);
    const Rgb wood = Hsv(rng.Range(18, 35), 0.6, 0.65);
    FillLinear(cr, 0, tableY, W * 0.3, H, Lighter(wood, 0.2), Darker(wood, 0.3));
    for (int i = 0; i < 6; ++i) {
        const double y = tableY + (H - tableY) * (i + 0.5) / 6;
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, W * 0.3, y + 8, W * 0.6, y - 8, W, y + 4);
        StrokeWith(cr, Darker(wood, 0.35), 3, 0.5);
    }
    // Bowl with fruit.
    const double bx = rng.Range(W * 0.35, W * 0.65);
    const double by = tableY + 120;
    for (int i = 0; i < 6; ++i)
        DrawFruit(cr, rng, bx - 150 + i * 60 + rng.Range(-8, 8), by - 60 - (i % 2) * 35, rng.Range(42, 55));
    cairo_move_to(cr, bx - 230, by - 40);
    cairo_curve_to(cr, bx - 210, by + 120, bx + 210, by + 120, bx + 230, by - 40);
    cairo_close_path(cr);
    const Rgb bowl = Hsv(wallHue + 180, 0.55, 0.85);
    FillLinear(cr, bx - 230, 0, bx + 230, 0, Lighter(bowl, 0.3), Darker(bowl, 0.25));
    EllipsePath(cr, bx, by - 40, 230, 22);
    FillWith(cr, Darker(bowl, 0.35));
    for (int i = 0; i < 3; ++i)
        DrawFruit(cr, rng, rng.Range(50, W - 50), rng.Range(by + 140, H - 60), rng.Range(40, 52));
    // A vase with a flower.
    const double vx = bx < W / 2 ? W - 90 : 90;
    cairo_move_to(cr, vx, tableY - 60);
    cairo_curve_to(cr, vx - 20, tableY - 180, vx + 10, tableY - 220, vx + 5, tableY - 280);
    StrokeWith(cr, { 0.2, 0.55, 0.2 }, 6);
    DrawFlower(cr, vx + 5, tableY - 290, 40, 6, RandomBright(rng), { 1, 0.85, 0.2 }, 0.3);
    RoundedRectPath(cr, vx - 45, tableY - 90, 90, 150, 30);
    FillLinear(cr, vx - 45, 0, vx + 45, 0, Hsv(wallHue + 90, 0.5, 0.9), Hsv(wallHue + 90, 0.6, 0.55));
    DrawFinishingLight(cr, wx + 110, 170, { 1, 0.95, 0.85 });
}

void DrawMeadow(cairo_t* cr, SeededRandom& rng)
{
    DrawSky(cr, SkyFor(TimeOfDay::Day, rng.Range(-20, 10)), H * 0.4, rng.Range(20, 60), rng.Range(200, 280));
    const double sunX = rng.Range(100, W - 100);
    DrawSun(cr, sunX, 120, 50, { 1, 0.88, 0.3 });
    DrawCloud(cr, rng.Range(60, W - 60), 230, 55, 0.9);
    const double grass = rng.Range(90, 130);
    DrawHill(cr, rng, H * 0.38, 25, Hsv(grass, 0.55, 0.7), Hsv(grass + 15, 0.4, 0.85));
    DrawHill(cr, rng, H * 0.55, 30, Hsv(grass - 10, 0.65, 0.55), Hsv(grass, 0.5, 0.75));
    const int flowers = rng.Int(9, 13);
    for (int i = 0; i < flowers; ++i) {
        const double t = (i + rng.Range(0.1, 0.9)) / flowers;
        const double x = 40 + t * (W - 80);
        const double y = rng.Range(H * 0.45, H - 70);
        const double size = 30 + (y - H * 0.45) / (H * 0.55) * 60;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x - 10, y + size, x + 10, y + size * 2, x, H);
        StrokeWith(cr, Hsv(120, 0.6, 0.45), size * 0.12);
        EllipsePath(cr, x + size * 0.4, y + size * 1.3, size * 0.35, size * 0.14);
        FillWith(cr, Hsv(115, 0.6, 0.5));
        DrawFlower(cr, x, y, size, rng.Int(5, 9), Hsv(rng.Range(0, 360), 0.6, 1.0), Hsv(rng.Range(30, 55), 0.9, 1.0), rng.Range(0, 3));
    }
    for (int i = 0; i < 3; ++i)
        DrawButterfly(cr, rng.Range(50, W - 50), rng.Range(200, H * 0.5), rng.Range(30, 45), RandomBright(rng));
    DrawFinishingLight(cr, sunX, 120, { 1, 0.95, 0.8 });
}

void DrawUnderwater(cairo_t* cr, SeededRandom& rng)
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

void DrawCastle(cairo_t* cr, SeededRandom& rng)
{
    const TimeOfDay time = RandomTime(rng, true);
    DrawSky(cr, SkyFor(time, rng.Range(-15, 15)), H * 0.6, rng.Range(0, 60), rng.Range(190, 280));
    const double sunX = rng.Range(80, W - 80);
    SunOrMoon(cr, rng, time, sunX, 110);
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
    DrawFinishingLight(cr, sunX, 110, { 1, 0.95, 0.85 });
}

// Bauhaus-style blocks: the picture is cut into rectangles of distinct hues,
// each holding one large circle, half circle or triangle.
void DrawMosaicCell(cairo_t* cr, SeededRandom& rng, double x, double y, double w, double h, double baseHue, int depth)
{
    if (depth < 3 && (w > 200 || h > 220) && rng.Chance(0.85)) {
        if (w > h * 0.9) {
            const double cut = w * rng.Range(0.35, 0.65);
            DrawMosaicCell(cr, rng, x, y, cut, h, baseHue + 40, depth + 1);
            DrawMosaicCell(cr, rng, x + cut, y, w - cut, h, baseHue + 95, depth + 1);
        } else {
            const double cut = h * rng.Range(0.35, 0.65);
            DrawMosaicCell(cr, rng, x, y, w, cut, baseHue + 65, depth + 1);
            DrawMosaicCell(cr, rng, x, y + cut, w, h - cut, baseHue + 150, depth + 1);
        }
        return;
    }
    const Rgb ground = Hsv(baseHue + rng.Range(-15, 15), rng.Range(0.35, 0.75), rng.Range(0.6, 0.95));
    cairo_rectangle(cr, x, y, w, h);
    FillLinear(cr, x, y, x + w, y + h, Lighter(ground, 0.45), Darker(ground, 0.4));
    const Rgb figure = Hsv(baseHue + 180 + rng.Range(-30, 30), rng.Range(0.5, 0.9), rng.Range(0.7, 1.0));
    const double r = std::min(w, h) * rng.Range(0.3, 0.45);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    switch (rng.Int(0, 3)) {
    case 0:
        cairo_arc(cr, x + w * rng.Range(0.35, 0.65), y + h * rng.Range(0.35, 0.65), r, 0, 2 * M_PI);
        break;
    case 1:
        cairo_arc(cr, x + w / 2, y + h, r * 1.5, M_PI, 2 * M_PI);
        break;
    default:
        cairo_move_to(cr, x + w * 0.15, y + h * 0.85);
        cairo_line_to(cr, x + w * 0.85, y + h * 0.85);
        cairo_line_to(cr, x + w * rng.Range(0.3, 0.7), y + h * 0.15);
        cairo_close_path(cr);
        break;
    }
    FillLinear(cr, x, y, x + w, y + h, Lighter(figure, 0.2), Darker(figure, 0.15));
    cairo_restore(cr);
    cairo_rectangle(cr, x, y, w, h);
    StrokeWith(cr, { 0.15, 0.12, 0.18 }, 6);
}

void DrawMosaic(cairo_t* cr, SeededRandom& rng)
{
    DrawMosaicCell(cr, rng, 0, 0, W, H, rng.Range(0, 360), 0);
    DrawFinishingLight(cr, rng.Range(0, W), rng.Range(0, H * 0.3), { 1, 1, 0.9 });
}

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

void DrawTown(cairo_t* cr, SeededRandom& rng)
{
    const TimeOfDay time = RandomTime(rng, false);
    DrawSky(cr, SkyFor(time, rng.Range(-15, 15)), H * 0.5, rng.Range(0, 60), rng.Range(180, 280));
    const double sunX = rng.Range(80, W - 80);
    DrawSun(cr, sunX, 120, 50, time == TimeOfDay::Day ? Rgb { 1, 0.85, 0.3 } : Rgb { 1, 0.55, 0.35 });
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
    DrawFinishingLight(cr, sunX, 120, { 1, 0.95, 0.85 });
}

void DrawNightVillage(cairo_t* cr, SeededRandom& rng)
{
    DrawSky(cr, SkyFor(TimeOfDay::Night, rng.Range(-20, 20)), H * 0.6, rng.Range(280, 330), rng.Range(170, 210));
    DrawStars(cr, rng, H * 0.55, 110);
    // Aurora ribbons.
    for (int band = 0; band < 3; ++band) {
        const Rgb c = Hsv(rng.Range(100, 190) + band * 40, 0.7, 0.9);
        const double y = rng.Range(120, 330);
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, W * 0.3, y - 80, W * 0.6, y + 90, W, y - 20);
        StrokeWith(cr, c, 40, 0.28);
    }
    const double moonX = rng.Range(90, W - 90);
    DrawMoon(cr, moonX, rng.Range(90, 170), 50);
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

void DrawWinter(cairo_t* cr, SeededRandom& rng)
{
    const TimeOfDay time = rng.Chance(0.6) ? TimeOfDay::Day : TimeOfDay::Dawn;
    DrawSky(cr, SkyFor(time, rng.Range(-10, 10)), H * 0.5, rng.Range(300, 360), rng.Range(190, 230));
    const double sunX = rng.Range(100, W - 100);
    DrawSun(cr, sunX, 140, 45, { 1, 0.9, 0.6 });
    DrawHill(cr, rng, H * 0.45, 50, Hsv(215, 0.15, 0.85), Hsv(210, 0.1, 1.0));
    for (int i = 0; i < 6; ++i)
        DrawPineTree(cr, rng.Range(20, W - 20), H * 0.55 + rng.Range(0, 60), rng.Range(90, 140), Hsv(rng.Range(140, 170), 0.55, 0.45), true);
    DrawHill(cr, rng, H * 0.66, 30, Hsv(225, 0.2, 0.8), Hsv(200, 0.08, 1.0));
    // Snowman with a scarf.
    const double sx = rng.Range(150, W - 150);
    const double sy = H * 0.84;
    const double sizes[3] = { 95, 70, 50 };
    double y = sy;
    for (double r : sizes) {
        cairo_arc(cr, sx, y - r, r, 0, 2 * M_PI);
        FillRadial(cr, sx - r * 0.3, y - r * 1.3, r * 1.5, { 1, 1, 1 }, { 0.75, 0.8, 0.92 });
        y -= r * 1.8;
    }
    const double headY = y + sizes[2] * 0.8;
    const Rgb scarf = RandomBright(rng);
    cairo_rectangle(cr, sx - 55, headY + 30, 110, 20);
    cairo_rectangle(cr, sx + 20, headY + 40, 22, 60);
    FillWith(cr, scarf);
    cairo_move_to(cr, sx, headY - 5);
    cairo_line_to(cr, sx + 45, headY + 2);
    cairo_line_to(cr, sx, headY + 8);
    FillWith(cr, { 1, 0.5, 0.1 });
    for (int e = -1; e <= 1; e += 2) {
        cairo_arc(cr, sx + e * 17, headY - 18, 6, 0, 2 * M_PI);
        FillWith(cr, { 0.1, 0.1, 0.15 });
    }
    cairo_rectangle(cr, sx - 40, headY - 95, 80, 55);
    cairo_rectangle(cr, sx - 58, headY - 45, 116, 12);
    FillWith(cr, Darker(scarf, 0.6));
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, sx, sy - 130 - i * 30, 7, 0, 2 * M_PI);
        FillWith(cr, { 0.2, 0.15, 0.15 });
    }
    for (int i = 0; i < 60; ++i) {
        cairo_arc(cr, rng.Range(0, W), rng.Range(0, H), rng.Range(2, 6), 0, 2 * M_PI);
        FillWith(cr, { 1, 1, 1 }, 0.85);
    }
    DrawFinishingLight(cr, sunX, 140, { 1, 0.95, 0.85 });
}

void DrawAutumn(cairo_t* cr, SeededRandom& rng)
{
    DrawSky(cr, SkyFor(rng.Chance(0.5) ? TimeOfDay::Day : TimeOfDay::Sunset, rng.Range(-10, 10)), H * 0.5, rng.Range(20, 50), rng.Range(200, 250));
    const double sunX = rng.Range(100, W - 100);
    DrawSun(cr, sunX, 130, 50, { 1, 0.7, 0.3 });
    DrawHill(cr, rng, H * 0.45, 30, Hsv(45, 0.5, 0.7), Hsv(55, 0.4, 0.85));
    DrawHill(cr, rng, H * 0.62, 30, Hsv(30, 0.65, 0.6), Hsv(40, 0.55, 0.8));
    const int trees = rng.Int(6, 9);
    for (int i = 0; i < trees; ++i) {
        const double t = (i + rng.Range(0.1, 0.9)) / trees;
        const double base = rng.Range(H * 0.55, H * 0.9);
        const double size = 50 + (base - H * 0.55) / (H * 0.35) * 50;
        DrawRoundTree(cr, 30 + t * (W - 60), base, size, Hsv(rng.Range(0, 55), 0.8, 0.9), { 0.4, 0.25, 0.15 });
    }
    cairo_move_to(cr, W * 0.45, H * 0.62);
    cairo_curve_to(cr, W * 0.3, H * 0.75, W * 0.7, H * 0.85, W * 0.5, H);
    cairo_line_to(cr, W * 0.8, H);
    cairo_curve_to(cr, W * 0.9, H * 0.85, W * 0.5, H * 0.75, W * 0.55, H * 0.62);
    cairo_close_path(cr);
    FillLinear(cr, 0, H * 0.62, 0, H, { 0.85, 0.72, 0.5 }, { 0.7, 0.52, 0.35 });
    for (int i = 0; i < 40; ++i) {
        const double x = rng.Range(0, W);
        const double y = rng.Range(H * 0.3, H);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.Range(0, 3.14));
        EllipsePath(cr, 0, 0, 10, 5);
        cairo_restore(cr);
        FillWith(cr, Hsv(rng.Range(5, 50), 0.85, 0.9));
    }
    DrawFinishingLight(cr, sunX, 130, { 1, 0.9, 0.75 });
}

void DrawSweet(cairo_t* cr, SeededRandom& rng, double x, double y, double s)
{
    switch (rng.Int(0, 3)) {
    case 0: { // cupcake
        cairo_move_to(cr, x - s * 0.5, y);
        cairo_line_to(cr, x + s * 0.5, y);
        cairo_line_to(cr, x + s * 0.38, y + s * 0.6);
        cairo_line_to(cr, x - s * 0.38, y + s * 0.6);
        cairo_close_path(cr);
        FillWith(cr, Hsv(rng.Range(0, 360), 0.5, 0.9));
        const Rgb cream = Hsv(rng.Range(300, 400), 0.35, 1.0);
        for (int i = 0; i < 3; ++i)
            FillEllipse(cr, x, y - s * (0.05 + i * 0.2), s * (0.55 - i * 0.15), s * 0.17, Darker(cream, i * 0.05));
        cairo_arc(cr, x, y - s * 0.6, s * 0.1, 0, 2 * M_PI);
        FillWith(cr, { 0.85, 0.1, 0.2 });
        break;
    }
    case 1: { // lollipop
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y + s * 0.9);
        StrokeWith(cr, { 0.95, 0.95, 0.9 }, s * 0.07);
        cairo_arc(cr, x, y, s * 0.42, 0, 2 * M_PI);
        FillWith(cr, Hsv(rng.Range(0, 360), 0.7, 1.0));
        cairo_move_to(cr, x, y);
        for (int i = 0; i < 40; ++i) {
            const double a = i * 0.45;
            cairo_line_to(cr, x + std::cos(a) * s * 0.01 * i, y + std::sin(a) * s * 0.01 * i);
        }
        StrokeWith(cr, { 1, 1, 1 }, s * 0.05);
        break;
    }
    default: { // doughnut
        cairo_arc(cr, x, y, s * 0.45, 0, 2 * M_PI);
        cairo_arc_negative(cr, x, y, s * 0.16, 2 * M_PI, 0);
        FillWith(cr, { 0.85, 0.6, 0.35 });
        cairo_arc(cr, x, y - s * 0.02, s * 0.4, 0, 2 * M_PI);
        cairo_arc_negative(cr, x, y - s * 0.02, s * 0.2, 2 * M_PI, 0);
        FillWith(cr, Hsv(rng.Range(280, 380), 0.45, 1.0));
        for (int i = 0; i < 8; ++i) {
            const double a = i * 0.785 + 0.3;
            cairo_move_to(cr, x + std::cos(a) * s * 0.28, y + std::sin(a) * s * 0.28);
            cairo_line_to(cr, x + std::cos(a) * s * 0.33, y + std::sin(a) * s * 0.31);
            StrokeWith(cr, Hsv(i * 45, 0.7, 1.0), s * 0.04);
        }
        break;
    }
    }
}

void DrawSweets(cairo_t* cr, SeededRandom& rng)
{
    const double hue = rng.Range(0, 360);
    cairo_rectangle(cr, 0, 0, W, H);
    FillLinear(cr, 0, 0, W, H * 0.7, Hsv(hue, 0.45, 1.0), Hsv(hue + 110, 0.55, 0.8));
    for (int i = 0; i < 18; ++i) { // big polka dots of every size and hue
        cairo_arc(cr, rng.Range(0, W), rng.Range(0, H * 0.75), rng.Range(25, 85), 0, 2 * M_PI);
        FillWith(cr, Hsv(hue + i * 47, rng.Range(0.25, 0.6), rng.Range(0.8, 1.0)), 0.7);
    }
    for (int i = 0; i < 30; ++i) { // sprinkles
        const double x = rng.Range(0, W), y = rng.Range(0, H * 0.7), a = rng.Range(0, 3.14);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 16 * std::cos(a), y + 16 * std::sin(a));
        StrokeWith(cr, Hsv(rng.Range(0, 360), 0.8, 1.0), 6);
    }
    // Bunting of coloured flags along the top.
    for (int i = 0; i < 9; ++i) {
        const double x0 = i * W / 9.0;
        const double sag = 30 * std::sin((i + 0.5) / 9.0 * M_PI);
        cairo_move_to(cr, x0 + 4, 20 + sag * 0.9);
        cairo_line_to(cr, x0 + W / 9.0 - 4, 20 + sag * 0.9);
        cairo_line_to(cr, x0 + W / 18.0, 95 + sag);
        cairo_close_path(cr);
        FillWith(cr, Hsv(hue + i * 40 + rng.Range(0, 20), 0.7, 1.0));
    }
    const double shelf = H * rng.Range(0.6, 0.7);
    cairo_rectangle(cr, 0, shelf, W, H - shelf);
    FillLinear(cr, 0, shelf, W, H, Hsv(hue + 180, 0.35, 0.9), Hsv(hue + 200, 0.5, 0.65));
    for (int row = 0; row < 2; ++row) {
        const double y = row == 0 ? shelf - 120 : H - 150;
        const int count = 3 + row;
        for (int i = 0; i < count; ++i)
            DrawSweet(cr, rng, W * (i + 0.5) / count + rng.Range(-20, 20), y + rng.Range(-30, 30), rng.Range(120, 160));
    }
    for (int i = 0; i < 3; ++i)
        DrawSweet(cr, rng, rng.Range(90, W - 90), rng.Range(120, shelf - 300), rng.Range(100, 140));
    DrawFinishingLight(cr, rng.Range(0, W), 0, { 1, 1, 0.95 });
}

void DrawSpace(cairo_t* cr, SeededRandom& rng)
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

} // namespace

void DrawScene(cairo_t* cr, SceneKind kind, std::uint64_t seed)
{
    SeededRandom rng(seed);
    switch (kind) {
    case SceneKind::Landscape: DrawLandscape(cr, rng); break;
    case SceneKind::Seaside: DrawSeaside(cr, rng); break;
    case SceneKind::Balloons: DrawBalloons(cr, rng); break;
    case SceneKind::FruitBowl: DrawFruitBowl(cr, rng); break;
    case SceneKind::Meadow: DrawMeadow(cr, rng); break;
    case SceneKind::Underwater: DrawUnderwater(cr, rng); break;
    case SceneKind::Castle: DrawCastle(cr, rng); break;
    case SceneKind::Mosaic: DrawMosaic(cr, rng); break;
    case SceneKind::Town: DrawTown(cr, rng); break;
    case SceneKind::NightVillage: DrawNightVillage(cr, rng); break;
    case SceneKind::Winter: DrawWinter(cr, rng); break;
    case SceneKind::Autumn: DrawAutumn(cr, rng); break;
    case SceneKind::Sweets: DrawSweets(cr, rng); break;
    case SceneKind::Space: DrawSpace(cr, rng); break;
    }
}

} // namespace assetgen
