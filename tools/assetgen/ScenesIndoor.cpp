#include <cmath>

#include "tools/assetgen/SceneDrawers.h"
#include "tools/assetgen/SceneParts.h"

namespace assetgen {
namespace {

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

} // namespace

void DrawFruitBowl(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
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

void DrawSweets(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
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

} // namespace assetgen
