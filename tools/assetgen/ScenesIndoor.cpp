// Rooms, shelves and counters: a fruit bowl, toys, a music stage, a kitchen,
// a bakery and the sweet shop's three places.

#include <cmath>

#include "tools/assetgen/SceneDrawers.h"
#include "tools/assetgen/SceneParts.h"

namespace assetgen {
namespace {

// A framed little landscape, a round clock and a potted plant: what hangs and
// stands on a wall between (x0, y0) and (x1, y1).
void WallHangings(cairo_t* cr, SeededRandom& rng, double x0, double y0, double x1, double y1)
{
    // The box must have positive width and height, since the frame, clock radius and leaves are
    // all fractions of w and h. The callers here see to that by passing the stretch of wall beside
    // their window.
    const double w = x1 - x0, h = y1 - y0;
    const double fx = x0 + w * 0.08, fy = y0 + h * 0.1, fw = w * 0.5, fh = h * 0.55;
    // The frame is a plain rectangle 10 units larger on each side. The sky (upper 55%) and the
    // land (lower 45%) are then painted over it, so only a 10-unit border still shows.
    cairo_rectangle(cr, fx - 10, fy - 10, fw + 20, fh + 20);
    FillLinear(cr, fx, fy, fx + fw, fy + fh, { 0.75, 0.55, 0.25 }, { 0.5, 0.32, 0.15 });
    FillVertical(cr, fx, fy, fw, fh * 0.55, { 0.55, 0.75, 0.95 }, { 0.9, 0.9, 0.85 });
    FillVertical(cr, fx, fy + fh * 0.55, fw, fh * 0.45, { 0.45, 0.65, 0.3 }, { 0.3, 0.5, 0.2 });
    FillEllipse(cr, fx + fw * 0.7, fy + fh * 0.25, fw * 0.08, fw * 0.08, { 1, 0.9, 0.5 });
    // The radius follows the shorter side of the box, so the clock stays round and in proportion
    // on a wide or a tall wall. The circle is traced a second time for the rim instead of relying
    // on the path to outlive FillWith.
    const double cx = x0 + w * 0.8, cy = y0 + h * 0.3, r = std::min(w, h) * 0.16;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    FillWith(cr, { 0.98, 0.97, 0.93 });
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    StrokeWith(cr, { 0.3, 0.3, 0.35 }, r * 0.15);
    // One random draw places both hands, the longer one at five times the angle of the shorter: 1
    // radian gives 5 radians. rng is shared by reference with the calling scene, so adding or
    // removing a draw here changes what that scene draws afterwards from the same seed.
    const double hour = rng.Range(0, 2 * M_PI);
    cairo_move_to(cr, cx, cy);
    cairo_rel_line_to(cr, std::cos(hour) * r * 0.5, std::sin(hour) * r * 0.5);
    cairo_move_to(cr, cx, cy);
    cairo_rel_line_to(cr, std::cos(hour * 5) * r * 0.8, std::sin(hour * 5) * r * 0.8);
    StrokeWith(cr, { 0.2, 0.2, 0.25 }, r * 0.08);
    const double px = x0 + w * 0.78, py = y1 - h * 0.05;
    cairo_rectangle(cr, px - w * 0.14, py, w * 0.28, h * 0.04);
    FillWith(cr, { 0.6, 0.42, 0.26 });
    // The pot's bottom edge lies at py, the top of the small shelf just drawn, and its rim is 0.2
    // h higher. The leaves below start from that rim, so the two heights must change together.
    cairo_move_to(cr, px - w * 0.08, py - h * 0.2);
    cairo_line_to(cr, px + w * 0.08, py - h * 0.2);
    cairo_line_to(cr, px + w * 0.06, py);
    cairo_line_to(cr, px - w * 0.06, py);
    cairo_close_path(cr);
    FillWith(cr, { 0.75, 0.4, 0.25 });
    for (int leaf = 0; leaf < 5; ++leaf) {
        // y grows downwards, so -pi/2 points straight up. The five leaves fan out 0.45 radians
        // apart: leaf 2 is upright, and leaves 0 and 4 lean 0.9 radians to either side.
        const double a = -M_PI / 2 + (leaf - 2) * 0.45;
        cairo_move_to(cr, px, py - h * 0.2);
        // The three points of a relative curve are all offsets from the pot rim, not from one
        // another. The leaf therefore ends 0.14 w and 0.28 h away from the rim, along its own
        // angle.
        cairo_rel_curve_to(cr, std::cos(a) * w * 0.05, std::sin(a) * h * 0.12, std::cos(a) * w * 0.12, std::sin(a) * h * 0.2, std::cos(a) * w * 0.14, std::sin(a) * h * 0.28);
        StrokeWith(cr, Hsv(110 + leaf * 6, 0.6, 0.5), w * 0.025);
    }
}

// Floor tiles in two colours, receding towards the back wall at `top`.
void TiledFloor(cairo_t* cr, double top, Rgb a, Rgb b)
{
    const int rows = 7, cols = 8;
    for (int row = 0; row < rows; ++row) {
        // The power of 1.5 makes rows deeper towards the viewer. With seven rows the first takes
        // about 5% of the floor (1/7 to the power 1.5 is 0.054) and the last about 21% (1 -
        // 0.794). `top` has to be above H for the floor to have any depth.
        const double t0 = std::pow(static_cast<double>(row) / rows, 1.5), t1 = std::pow((row + 1.0) / rows, 1.5);
        const double y0 = top + (H - top) * t0, y1 = top + (H - top) * t1;
        // Four extra columns on each side fill the corners at the back, where the tiles are
        // squeezed to 55% of their width. At t = 0 column edge -4 lands at -0.05 W and edge 12 at
        // 1.05 W, just past both sides; with columns 0 to 7 alone the back corners would stay
        // bare.
        for (int col = -4; col < cols + 4; ++col) {
            // Scales a column edge about the middle of the picture: 0.55 at the back wall, 1 at
            // the bottom. Neighbouring rows share the same t at their common edge, so the column
            // lines run on without steps.
            auto xAt = [&](double t, int c) { return W / 2 + (c * W / cols - W / 2) * (0.55 + 0.45 * t); };
            cairo_move_to(cr, xAt(t0, col), y0);
            cairo_line_to(cr, xAt(t0, col + 1), y0);
            cairo_line_to(cr, xAt(t1, col + 1), y1);
            cairo_line_to(cr, xAt(t1, col), y1);
            cairo_close_path(cr);
            // The parity test also holds for the negative columns. In row 0, column -3 leaves a
            // remainder of -1, which counts as true and gives `a`, while column -4 gives `b`, so
            // the chequer carries on past the left edge.
            FillWith(cr, (row + col) % 2 ? a : b);
        }
    }
}


// Picks one of four fruits and draws it around (x, y), with r as its rough half-width. A stem,
// leaf or pear top reaches above y - r, so callers should leave some room there. The apple makes
// one more draw from rng than the others, so the fruit picked also shifts what follows.
void DrawFruit(cairo_t* cr, SeededRandom& rng, double x, double y, double r)
{
    switch (rng.Int(0, 4)) {
    case 0: // apple
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        // The gradient starts up and to the left of the centre, which puts the highlight there and
        // makes the flat disc look round. The other round fruits use the same offset, so the light
        // on the pile agrees.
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
            // Nine grapes hang in rows of 4, 3 and 2, and the half-row offset of 1.5, 1.0 or 0.5
            // centres each row on x. Grape 0 sits at -0.75 r, grape 3 at +0.75 r, and grape 7, the
            // first of the bottom row, at -0.25 r.
            const int row = i < 4 ? 0 : i < 7 ? 1 : 2;
            const int inRow = i < 4 ? i : i < 7 ? i - 4 : i - 7;
            const double gx = x + (inRow - (row == 0 ? 1.5 : row == 1 ? 1.0 : 0.5)) * r * 0.5;
            const double gy = y - r * 0.4 + row * r * 0.45;
            cairo_arc(cr, gx, gy, r * 0.28, 0, 2 * M_PI);
            FillRadial(cr, gx - r * 0.1, gy - r * 0.1, r * 0.35, { 0.75, 0.5, 0.85 }, { 0.4, 0.12, 0.45 });
        }
        break;
    // The default takes whatever rng.Int returns beyond 2. The outline goes down the right side,
    // across the bottom and up the left with mirrored control points, ending where it began. The
    // bottom curve reaches y + 0.825 r, not the y + r of its control points.
    default: // pear
        cairo_move_to(cr, x, y - r * 1.1);
        cairo_curve_to(cr, x + r * 0.5, y - r * 1.1, x + r * 0.4, y - r * 0.3, x + r * 0.9, y + r * 0.3);
        cairo_curve_to(cr, x + r * 1.1, y + r * 1.0, x - r * 1.1, y + r * 1.0, x - r * 0.9, y + r * 0.3);
        cairo_curve_to(cr, x - r * 0.4, y - r * 0.3, x - r * 0.5, y - r * 1.1, x, y - r * 1.1);
        FillRadial(cr, x - r * 0.3, y, r * 1.4, { 0.95, 0.95, 0.5 }, { 0.6, 0.75, 0.1 });
        break;
    }
}

// A cupcake whose paper case hangs from `y` down; `hue` colours the case.
void DrawCupcake(cairo_t* cr, double x, double y, double s, double hue)
{
    cairo_move_to(cr, x - s * 0.5, y);
    cairo_line_to(cr, x + s * 0.5, y);
    cairo_line_to(cr, x + s * 0.38, y + s * 0.6);
    cairo_line_to(cr, x - s * 0.38, y + s * 0.6);
    cairo_close_path(cr);
    FillWith(cr, Hsv(hue, 0.5, 0.9));
    // The cream is given a hue 150 degrees away from the case so that the two stand apart. Callers
    // pass hues up to 360, so this relies on Hsv accepting values beyond a full turn: 300 becomes
    // 450.
    const Rgb cream = Hsv(hue + 150, 0.3, 1.0);
    // The layers go from the bottom up, each narrower, higher and slightly darker, so an upper one
    // overlaps the one beneath. The half-widths are 0.55, 0.40 and 0.25 of s. With the cherry, the
    // cake reaches from 0.7 s above y to 0.6 s below it.
    for (int i = 0; i < 3; ++i)
        FillEllipse(cr, x, y - s * (0.05 + i * 0.2), s * (0.55 - i * 0.15), s * 0.17, Darker(cream, i * 0.05));
    cairo_arc(cr, x, y - s * 0.6, s * 0.1, 0, 2 * M_PI);
    FillWith(cr, { 0.85, 0.1, 0.2 });
}

// A swirled lollipop centred at (x, y) on a stick reaching down.
void DrawLollipop(cairo_t* cr, double x, double y, double s, double hue)
{
    // The stick starts at the centre and is drawn before the disc, which hides its upper part.
    // Only the piece from 0.42 s to 0.9 s below y stays visible.
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + s * 0.9);
    StrokeWith(cr, { 0.95, 0.95, 0.9 }, s * 0.07);
    cairo_arc(cr, x, y, s * 0.42, 0, 2 * M_PI);
    FillWith(cr, Hsv(hue, 0.7, 1.0));
    cairo_move_to(cr, x, y);
    // Builds a spiral from short straight lines, turning 0.45 radians and moving out 0.01 s per
    // step. The last step, 39, is nearly 2.8 turns round at 0.39 s. With half the line width added
    // it reaches 0.415 s, just inside the disc's 0.42 s, so more steps would spill over the edge.
    for (int i = 0; i < 40; ++i) {
        const double a = i * 0.45;
        cairo_line_to(cr, x + std::cos(a) * s * 0.01 * i, y + std::sin(a) * s * 0.01 * i);
    }
    StrokeWith(cr, { 1, 1, 1 }, s * 0.05);
}

} // namespace

// Paints from back to front: wallpaper, window, wall hangings, table, fruit, bowl, loose fruit,
// vase and teapot, with the light over everything at the end. Later shapes cover earlier ones, so
// the order of the blocks is what puts things in front. Most heights are measured from tableY and
// follow it up and down.
void DrawFruitBowl(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const double wallHue = rng.Range(0, 360);
    const double tableY = rng.Range(H * 0.55, H * 0.65);
    // Wallpaper: broad stripes of shifting hue.
    const int stripes = 6;
    // The stripes are made one unit wider than their share, so neighbours overlap and no hairline
    // of background shows between them. Hue moves 12 degrees per stripe, 60 over the whole wall,
    // while brightness falls from 0.92 to 0.77.
    for (int i = 0; i < stripes; ++i) {
        cairo_rectangle(cr, W * i / stripes, 0, W / stripes + 1, tableY);
        const Rgb c = Hsv(wallHue + i * 12, i % 2 ? 0.3 : 0.42, 0.92 - i * 0.03);
        FillLinear(cr, 0, 0, 0, tableY, Lighter(c, 0.3), Darker(c, 0.25));
    }
    // A framed window with the sky in it.
    const double wx = rng.Range(40, W - 260);
    cairo_rectangle(cr, wx, 60, 220, 230);
    FillWith(cr, { 0.98, 0.96, 0.9 });
    FillVertical(cr, wx + 14, 74, 192, 202, Hsv(205, 0.6, 0.95), Hsv(190, 0.2, 1.0));
    DrawCloud(cr, wx + 100, 150, 35, 0.9);
    // The glazing bars are painted after the sky and the cloud so that both appear to lie behind
    // them. The pane is inset 14 units from the 220 by 230 frame, which leaves the 192 by 202 used
    // above.
    cairo_rectangle(cr, wx + 106, 74, 8, 202);
    cairo_rectangle(cr, wx + 14, 172, 192, 8);
    FillWith(cr, { 0.98, 0.96, 0.9 });
    // The window is 220 wide, so wx + 110 is its middle, and the hangings go on the side with more
    // wall. At either end of the range for wx, and at the switch point, the box passed on is at
    // least W/2 - 160 wide.
    if (wx > W / 2 - 110)
        WallHangings(cr, rng, 20, 40, wx - 30, tableY - 60);
    else
        WallHangings(cr, rng, wx + 250, 40, W - 20, tableY - 60);
    // Table.
    cairo_rectangle(cr, 0, tableY, W, H - tableY);
    const Rgb wood = Hsv(rng.Range(18, 35), 0.6, 0.65);
    FillLinear(cr, 0, tableY, W * 0.3, H, Lighter(wood, 0.2), Darker(wood, 0.3));
    // Each grain line runs through the middle of one of six equal bands, so none falls on the
    // table's back edge or on the bottom of the picture.
    for (int i = 0; i < 6; ++i) {
        const double y = tableY + (H - tableY) * (i + 0.5) / 6;
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, W * 0.3, y + 8, W * 0.6, y - 8, W, y + 4);
        StrokeWith(cr, Darker(wood, 0.35), 3, 0.5);
    }
    // Bowl with fruit.
    const double bx = rng.Range(W * 0.35, W * 0.65);
    const double by = tableY + 120;
    // Six fruits stand 60 apart from bx - 150 to bx + 150, the odd ones 35 higher to make a heap.
    // They come before the bowl because its body has to cover their lower parts; drawn afterwards
    // they would float in front of it.
    for (int i = 0; i < 6; ++i)
        DrawFruit(cr, rng, bx - 150 + i * 60 + rng.Range(-8, 8), by - 60 - (i % 2) * 35, rng.Range(42, 55));
    cairo_move_to(cr, bx - 230, by - 40);
    cairo_curve_to(cr, bx - 210, by + 120, bx + 210, by + 120, bx + 230, by - 40);
    cairo_close_path(cr);
    // The bowl takes the hue opposite the wallpaper and the vase one a quarter turn away, so both
    // stand out whatever wallHue was drawn. The two gradient ends share the same y, so the shading
    // runs purely from left to right.
    const Rgb bowl = Hsv(wallHue + 180, 0.55, 0.85);
    FillLinear(cr, bx - 230, 0, bx + 230, 0, Lighter(bowl, 0.3), Darker(bowl, 0.25));
    EllipsePath(cr, bx, by - 40, 230, 22);
    FillWith(cr, Darker(bowl, 0.35));
    // Loose fruit starts below the bowl, whose curve bottoms out at by + 80: the highest centre is
    // by + 140 and the largest radius 52, so a fruit's body stays at or below by + 88. The range
    // also needs by + 140 to stay above H - 60; with the lowest table, 0.35 H must exceed 320.
    for (int i = 0; i < 3; ++i)
        DrawFruit(cr, rng, rng.Range(50, W - 50), rng.Range(by + 140, H - 60), rng.Range(40, 52));
    // A vase with a flower.
    const double vx = bx < W / 2 ? W - 90 : 90;
    // The stem comes first so that the vase, which spans tableY - 90 to tableY + 60, hides its
    // lower end at tableY - 60. The flower is centred 10 units above the stem's top, which hides
    // that end too.
    cairo_move_to(cr, vx, tableY - 60);
    cairo_curve_to(cr, vx - 20, tableY - 180, vx + 10, tableY - 220, vx + 5, tableY - 280);
    StrokeWith(cr, { 0.2, 0.55, 0.2 }, 6);
    DrawFlower(cr, vx + 5, tableY - 290, 40, 6, RandomBright(rng), { 1, 0.85, 0.2 }, 0.3);
    RoundedRectPath(cr, vx - 45, tableY - 90, 90, 150, 30);
    FillLinear(cr, vx - 45, 0, vx + 45, 0, Hsv(wallHue + 90, 0.5, 0.9), Hsv(wallHue + 90, 0.6, 0.55));
    // A teapot on the table beside the bowl.
    const double potX = bx < W / 2 ? W - 150 : 150, potY = tableY + 60;
    // The pot shares the vase's side, opposite the bowl, and partly overlaps it. Because it is
    // drawn later and stands lower on the table, it reads as nearer. Spout and handle are open
    // strokes that start at the edge of the body.
    FillEllipse(cr, potX, potY, 55, 45, { 0.3, 0.5, 0.75 });
    FillEllipse(cr, potX, potY - 45, 20, 8, { 0.25, 0.42, 0.65 });
    cairo_move_to(cr, potX + 50, potY - 5);
    cairo_rel_curve_to(cr, 20, -10, 30, -30, 40, -40);
    StrokeWith(cr, { 0.3, 0.5, 0.75 }, 10);
    cairo_arc(cr, potX - 58, potY - 5, 20, M_PI * 0.5, M_PI * 1.5);
    StrokeWith(cr, { 0.3, 0.5, 0.75 }, 8);
    cairo_rectangle(cr, 420, 410, 160, 10); // a little shelf with a jug on it
    FillWith(cr, { 0.6, 0.42, 0.26 });
    // The jug's half-height of 30 puts its foot at 410, exactly on the shelf. The handle is the
    // right half of a circle centred on the jug's right edge at 526. These are fixed positions
    // that do not follow tableY.
    FillEllipse(cr, 500, 380, 26, 30, { 0.95, 0.9, 0.8 });
    cairo_arc(cr, 526, 380, 14, -M_PI / 2, M_PI / 2);
    StrokeWith(cr, { 0.95, 0.9, 0.8 }, 5);
    DrawFinishingLight(cr, rng, wx + 110, 170, { 1, 0.95, 0.85 });
}


namespace {

// A room's back wall with a skirting board and a wooden floor below `floorY`.
void Room(cairo_t* cr, SeededRandom& rng, double floorY, Rgb wall, Rgb wood, double lightX)
{
    cairo_rectangle(cr, 0, 0, W, floorY);
    // The gradient runs from lightX to the mirrored point on the other side, so the wall is
    // brightest near the light and darkest in the far lower corner. With lightX at 0.2 W it ends
    // at 0.8 W.
    FillLinear(cr, lightX, 0, W - lightX, floorY, Lighter(wall, 0.25), Darker(wall, 0.2));
    cairo_rectangle(cr, 0, floorY, W, H - floorY);
    FillLinear(cr, 0, floorY, W * 0.3, H, Lighter(wood, 0.1), Darker(wood, 0.3));
    for (int i = 0; i < 9; ++i) {
        // The boards widen towards the viewer by a power of 1.4. Of the nine, the first takes
        // about 5% of the floor's depth and the last about 15%. The joint below uses the same
        // formula with i instead of i + 1, so it spans exactly one board.
        const double y = floorY + (H - floorY) * std::pow((i + 1) / 9.0, 1.4);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, W, y);
        StrokeWith(cr, Darker(wood, 0.35), 2, 0.5);
        const double x = rng.Range(0, W);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, floorY + (H - floorY) * std::pow(i / 9.0, 1.4));
        StrokeWith(cr, Darker(wood, 0.35), 2, 0.5);
    }
    // The skirting board covers the lowest 18 units of the wall and ends at floorY. It is painted
    // last so that it hides the seam between wall and floor.
    cairo_rectangle(cr, 0, floorY - 18, W, 18);
    FillWith(cr, Lighter(wood, 0.4));
}

// y is the upper surface, so things standing on the shelf should have their bottom edge at y. The
// board is 16 deep with a faint shadow 8 deep under it, which makes 24 units to keep clear below.
// It spans nearly the whole picture and covers whatever was painted there before.
void Shelf(cairo_t* cr, double y, Rgb wood)
{
    cairo_rectangle(cr, 10, y, W - 20, 16);
    FillLinear(cr, 0, y, 0, y + 16, Lighter(wood, 0.2), Darker(wood, 0.2));
    cairo_rectangle(cr, 10, y + 16, W - 20, 8);
    FillWith(cr, { 0, 0, 0 }, 0.15);
}

// The rectangle describes the glass, and the frame adds 12 units outside it on each side. A call
// with a pane of 200 by 180 therefore fills 224 by 204. The bars come after the sky and cloud so
// that they stay in front.
void Window(cairo_t* cr, double x, double y, double w, double h, TimeOfDay time)
{
    cairo_rectangle(cr, x - 12, y - 12, w + 24, h + 24);
    FillWith(cr, { 0.97, 0.95, 0.9 });
    const SkyColors sky = SkyFor(time, 0);
    FillVertical(cr, x, y, w, h, sky.upper, sky.bottom);
    DrawCloud(cr, x + w * 0.4, y + h * 0.35, w * 0.15, 0.9);
    cairo_rectangle(cr, x + w / 2 - 4, y, 8, h);
    cairo_rectangle(cr, x, y + h / 2 - 4, w, 8);
    FillWith(cr, { 0.97, 0.95, 0.9 });
}

// Builds the bear from overlapping ellipses measured in s and standing on baseY, back parts first.
// The feet dip 0.04 s below baseY and the ears reach 1.44 s above it, so a size of 230 stands
// about 331 units tall.
void TeddyBear(cairo_t* cr, double x, double baseY, double s)
{
    const Rgb fur { 0.7, 0.48, 0.28 }, light { 0.9, 0.75, 0.55 };
    FillEllipse(cr, x, baseY - s * 0.45, s * 0.42, s * 0.45, fur);
    FillEllipse(cr, x, baseY - s * 0.4, s * 0.24, s * 0.28, light);
    for (int side = -1; side <= 1; side += 2) {
        FillEllipse(cr, x + side * s * 0.3, baseY - s * 0.08, s * 0.18, s * 0.12, fur);
        FillEllipse(cr, x + side * s * 0.42, baseY - s * 0.55, s * 0.12, s * 0.2, fur);
        FillEllipse(cr, x + side * s * 0.3, baseY - s * 1.3, s * 0.14, s * 0.14, fur);
        FillEllipse(cr, x + side * s * 0.3, baseY - s * 1.3, s * 0.07, s * 0.07, light);
        FillEllipse(cr, x + side * s * 0.13, baseY - s * 1.08, s * 0.04, s * 0.045, { 0.1, 0.08, 0.08 });
    }
    // The head goes over the ears, leaving only their outer parts visible. Eyes, muzzle and nose
    // have to follow it, since the head's fill would cover them, and the nose comes after the
    // muzzle for the same reason.
    FillEllipse(cr, x, baseY - s * 1.05, s * 0.35, s * 0.3, fur);
    for (int side = -1; side <= 1; side += 2)
        FillEllipse(cr, x + side * s * 0.13, baseY - s * 1.1, s * 0.04, s * 0.045, { 0.1, 0.08, 0.08 });
    FillEllipse(cr, x, baseY - s * 0.96, s * 0.14, s * 0.1, light);
    FillEllipse(cr, x, baseY - s * 1.0, s * 0.05, s * 0.035, { 0.15, 0.1, 0.08 });
    cairo_move_to(cr, x - s * 0.2, baseY - s * 0.78);
    cairo_line_to(cr, x + s * 0.2, baseY - s * 0.78);
    StrokeWith(cr, { 0.85, 0.15, 0.2 }, s * 0.08);
}

} // namespace

// Nearly everything is placed by which side lightX falls on: the window hangs there and each toy
// has one position for a left light and one for a right. When a toy is moved, both positions need
// checking against its neighbours. The variant reaches only the number of books; the rest varies
// through rng.
void DrawToys(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const double lightX = SideX(rng);
    const double floorY = H * 0.66;
    Room(cr, rng, floorY, { 0.75, 0.85, 0.92 }, { 0.8, 0.6, 0.4 }, lightX);
    Window(cr, lightX - 100, 60, 200, 180, TimeOfDay::Day);
    Bunting(cr, 0, 20, W, 30, 40, 9, rng.Range(0, 360));
    // The hangings take the half of the wall away from the window. Their box ends at 300, which
    // keeps them above the shelf at 330.
    if (lightX < W / 2)
        WallHangings(cr, rng, W * 0.5, 60, W - 20, 300);
    else
        WallHangings(cr, rng, 20, 60, W * 0.5, 300);
    // A kite pinned to the wall, its tail of bows hanging down.
    const double kiteX = lightX, kiteY = 415;
    // The kite hangs below the toy shelf that is drawn after it. The shelf and its shadow end at
    // 354 and the kite's tip is at 355, so raising the kite or lowering the shelf would cut the
    // tip off.
    cairo_move_to(cr, kiteX, kiteY - 60);
    cairo_line_to(cr, kiteX + 42, kiteY);
    cairo_line_to(cr, kiteX, kiteY + 70);
    cairo_line_to(cr, kiteX - 42, kiteY);
    cairo_close_path(cr);
    FillLinear(cr, kiteX - 42, 0, kiteX + 42, 0, { 0.95, 0.3, 0.3 }, { 0.95, 0.8, 0.2 });
    cairo_move_to(cr, kiteX, kiteY + 70);
    cairo_curve_to(cr, kiteX - 30, kiteY + 95, kiteX + 30, kiteY + 110, kiteX + 40, kiteY + 140);
    StrokeWith(cr, { 0.3, 0.3, 0.35 }, 2);
    for (int b = 0; b < 3; ++b)
        FillEllipse(cr, kiteX - 8 + b * 16, kiteY + 92 + b * 16, 10, 5, Hsv(b * 120, 0.7, 0.9));
    // A shelf of toys on the wall.
    const double shelfY = 330;
    Shelf(cr, shelfY, { 0.85, 0.65, 0.45 });
    for (int i = 0; i < Count(variant, 3); ++i) { // books and a spinning top
        const double bx = (lightX < W / 2 ? W * 0.55 : 30) + i * 34;
        // Odd books are 12 shorter and start 12 lower, so their bottoms still meet the shelf: 78
        // tall from shelfY - 78, against 90 from shelfY - 90. The books are 28 wide in steps of
        // 34, which leaves gaps of 6.
        cairo_rectangle(cr, bx, shelfY - 90 + (i % 2) * 12, 28, 90 - (i % 2) * 12);
        FillWith(cr, Hsv(i * 70 + 10, 0.6, 0.8));
    }
    const double topX = lightX < W / 2 ? W * 0.86 : W * 0.35;
    cairo_move_to(cr, topX - 40, shelfY - 50);
    cairo_line_to(cr, topX + 40, shelfY - 50);
    cairo_line_to(cr, topX, shelfY);
    cairo_close_path(cr);
    FillWith(cr, { 0.95, 0.35, 0.3 });
    FillEllipse(cr, topX, shelfY - 50, 40, 12, { 1, 0.8, 0.2 });
    const double boatX = lightX < W / 2 ? W * 0.12 : W * 0.78; // a toy sailboat on the shelf
    cairo_move_to(cr, boatX - 40, shelfY - 22);
    cairo_line_to(cr, boatX + 40, shelfY - 22);
    cairo_line_to(cr, boatX + 28, shelfY);
    cairo_line_to(cr, boatX - 28, shelfY);
    cairo_close_path(cr);
    FillWith(cr, { 0.2, 0.4, 0.8 });
    cairo_move_to(cr, boatX, shelfY - 24);
    cairo_line_to(cr, boatX, shelfY - 100);
    cairo_line_to(cr, boatX + 36, shelfY - 30);
    cairo_close_path(cr);
    FillWith(cr, { 0.98, 0.95, 0.9 });
    const double robotX = lightX < W / 2 ? W * 0.32 : W * 0.62; // a tin robot beside it
    RoundedRectPath(cr, robotX - 22, shelfY - 60, 44, 60, 6);
    FillLinear(cr, robotX - 22, 0, robotX + 22, 0, { 0.8, 0.82, 0.85 }, { 0.5, 0.52, 0.56 });
    RoundedRectPath(cr, robotX - 16, shelfY - 92, 32, 30, 5);
    FillWith(cr, { 0.7, 0.72, 0.76 });
    FillEllipse(cr, robotX - 7, shelfY - 78, 4, 4, { 0.9, 0.2, 0.2 });
    FillEllipse(cr, robotX + 7, shelfY - 78, 4, 4, { 0.9, 0.2, 0.2 });
    cairo_move_to(cr, robotX, shelfY - 92);
    cairo_rel_line_to(cr, 0, -14);
    StrokeWith(cr, { 0.4, 0.4, 0.45 }, 3);
    TeddyBear(cr, lightX < W / 2 ? W * 0.2 : W * 0.8, H * 0.93, 230);
    // A round rug on the floor and a toy chest against the wall.
    EllipsePath(cr, W * 0.5, H * 0.86, W * 0.42, 70);
    FillWith(cr, { 0.85, 0.35, 0.3 });
    EllipsePath(cr, W * 0.5, H * 0.86, W * 0.32, 50);
    FillWith(cr, { 0.95, 0.75, 0.35 });
    EllipsePath(cr, W * 0.5, H * 0.86, W * 0.2, 30);
    FillWith(cr, { 0.35, 0.55, 0.8 });
    const double chestX = lightX < W / 2 ? W * 0.68 : W * 0.06;
    // The chest is 130 tall but starts only 120 above floorY, so it reaches 10 units onto the
    // floor. That makes it stand on the boards instead of hanging on the wall line.
    RoundedRectPath(cr, chestX, floorY - 120, 180, 130, 10);
    FillLinear(cr, chestX, 0, chestX + 180, 0, { 0.75, 0.5, 0.3 }, { 0.5, 0.32, 0.18 });
    cairo_rectangle(cr, chestX, floorY - 92, 180, 10);
    FillWith(cr, { 0.4, 0.25, 0.15 });
    FillEllipse(cr, chestX + 90, floorY - 60, 14, 10, { 0.95, 0.8, 0.3 });
    // A tower of letter blocks.
    const Rgb blocks[4] = { { 0.9, 0.2, 0.2 }, { 0.2, 0.5, 0.9 }, { 0.95, 0.75, 0.15 }, { 0.25, 0.7, 0.35 } };
    const double bx = lightX < W / 2 ? W * 0.62 : W * 0.2;
    // Blocks 0 to 2 form a row 71.4 apart, and block 3 goes one level up, shifted by 35, so it
    // rests across the first two.
    for (int i = 0; i < 4; ++i) {
        const double s = 70;
        const double x = bx + (i == 3 ? 35 : (i % 3) * s * 1.02) - (i == 3 ? 0 : 0);
        const double y = H * 0.92 - (i == 3 ? 2 : 1) * s;
        RoundedRectPath(cr, x, y, s, s, 8);
        FillLinear(cr, x, y, x + s, y + s, Lighter(blocks[i], 0.2), Darker(blocks[i], 0.15));
        RoundedRectPath(cr, x + 14, y + 14, s - 28, s - 28, 4);
        StrokeWith(cr, { 1, 1, 1 }, 5);
    }
    // A toy train on the floor and a ball rolling.
    const double ty = H * 0.8;
    cairo_rectangle(cr, 40, ty - 60, 110, 50);
    cairo_rectangle(cr, 100, ty - 100, 50, 45);
    FillWith(cr, { 0.85, 0.2, 0.2 });
    cairo_rectangle(cr, 55, ty - 90, 18, 30);
    FillWith(cr, { 0.2, 0.2, 0.25 });
    for (int c = 0; c < 2; ++c) {
        cairo_rectangle(cr, 165 + c * 105, ty - 50, 95, 40);
        FillWith(cr, c ? Rgb { 0.2, 0.55, 0.85 } : Rgb { 0.95, 0.75, 0.15 });
    }
    // The wheel spacing of 55 is matched to the vehicles: the pairs at 60 and 115, 170 and 225,
    // 280 and 335 fall under the engine and the two wagons. Changing a wagon's width or gap means
    // working the wheels out again.
    for (int w = 0; w < 6; ++w)
        FillEllipse(cr, 60 + w * 55, ty - 8, 13, 13, { 0.15, 0.15, 0.18 });
    const double ballX = lightX < W / 2 ? W * 0.82 : W * 0.45, ballY = H * 0.72;
    cairo_arc(cr, ballX, ballY, 55, 0, 2 * M_PI);
    FillRadial(cr, ballX - 20, ballY - 20, 70, { 1, 0.95, 0.9 }, { 0.85, 0.8, 0.75 });
    for (int s = 0; s < 3; ++s) {
        // Starting at the centre makes cairo join it to the start of the arc, and closing the path
        // adds the second straight side, which gives a wedge. Starts 2.1 radians apart make almost
        // a full turn for three wedges, each 0.9 wide with about 1.2 of plain ball between them.
        cairo_move_to(cr, ballX, ballY);
        cairo_arc(cr, ballX, ballY, 55, s * 2.1, s * 2.1 + 0.9);
        cairo_close_path(cr);
        FillWith(cr, Hsv(s * 120 + 10, 0.75, 0.9));
    }
    // A child's drawing of a rocket pinned up beside the kite.
    const double drawingX = lightX < W / 2 ? W * 0.74 : W * 0.1, drawingY = 370;
    cairo_rectangle(cr, drawingX, drawingY, 110, 80);
    FillWith(cr, { 0.99, 0.98, 0.95 });
    cairo_move_to(cr, drawingX + 55, drawingY + 12);
    cairo_line_to(cr, drawingX + 70, drawingY + 55);
    cairo_line_to(cr, drawingX + 40, drawingY + 55);
    cairo_close_path(cr);
    StrokeWith(cr, { 0.85, 0.2, 0.2 }, 4);
    cairo_move_to(cr, drawingX + 15, drawingY + 70);
    cairo_curve_to(cr, drawingX + 40, drawingY + 60, drawingX + 70, drawingY + 78, drawingX + 95, drawingY + 66);
    StrokeWith(cr, { 0.2, 0.5, 0.85 }, 4);
    FillEllipse(cr, drawingX + 92, drawingY + 18, 9, 9, { 1, 0.8, 0.1 });
    // A rocking horse by the wall.
    const double hx = lightX < W / 2 ? W * 0.45 : W * 0.62, hy = floorY + 30;
    cairo_move_to(cr, hx - 110, hy);
    cairo_curve_to(cr, hx - 40, hy + 30, hx + 40, hy + 30, hx + 110, hy);
    StrokeWith(cr, { 0.6, 0.35, 0.2 }, 10);
    // Both legs go into one path and are stroked together. They end at hy - 70 while the body
    // reaches down to hy - 52, so the body, painted next, covers their upper ends.
    cairo_move_to(cr, hx - 60, hy + 18);
    cairo_line_to(cr, hx - 45, hy - 70);
    cairo_move_to(cr, hx + 60, hy + 18);
    cairo_line_to(cr, hx + 45, hy - 70);
    StrokeWith(cr, { 0.95, 0.9, 0.85 }, 8);
    FillEllipse(cr, hx, hy - 80, 75, 28, { 0.95, 0.9, 0.85 });
    cairo_move_to(cr, hx + 55, hy - 95);
    cairo_line_to(cr, hx + 80, hy - 160);
    cairo_line_to(cr, hx + 120, hy - 140);
    cairo_line_to(cr, hx + 85, hy - 85);
    cairo_close_path(cr);
    FillWith(cr, { 0.95, 0.9, 0.85 });
    cairo_move_to(cr, hx + 70, hy - 150);
    cairo_curve_to(cr, hx + 40, hy - 130, hx + 40, hy - 100, hx + 50, hy - 90);
    StrokeWith(cr, { 0.75, 0.25, 0.2 }, 10);
    FillEllipse(cr, hx - 10, hy - 100, 22, 10, { 0.8, 0.2, 0.2 });
    // A mobile of stars hanging from the ceiling.
    const double mobileX = lightX < W / 2 ? W * 0.62 : W * 0.38;
    cairo_move_to(cr, mobileX, 40);
    cairo_line_to(cr, mobileX, 80);
    cairo_move_to(cr, mobileX - 60, 80);
    cairo_line_to(cr, mobileX + 60, 80);
    StrokeWith(cr, { 0.4, 0.35, 0.3 }, 2);
    // The loop runs for -1 and +1 only, one ornament at each end of the bar. The thread ends at
    // 120 and the disc's top edge is at 118, so they overlap by 2 and no gap shows.
    for (int m = -1; m <= 1; m += 2) {
        cairo_move_to(cr, mobileX + m * 60, 80);
        cairo_rel_line_to(cr, 0, 40);
        StrokeWith(cr, { 0.4, 0.35, 0.3 }, 1.5);
        FillEllipse(cr, mobileX + m * 60, 132, 14, 14, m < 0 ? Rgb { 1, 0.85, 0.2 } : Rgb { 0.95, 0.4, 0.6 });
    }
    for (int s = 0; s < 3; ++s) { // glow-in-the-dark stars stuck on the wall
        const double sx = W * 0.62 + s * 70, sy = 170 + (s % 2) * 40;
        StarPath(cr, sx, sy, 6, 14);
        FillWith(cr, { 0.95, 0.95, 0.6 });
    }
    DrawFinishingLight(cr, rng, lightX, 150, { 1, 0.97, 0.88 });
}

// The spotlight's side decides the layout: the guitar stands on that side, the drum mirrors it,
// and the beam slants across the stage. The beam is painted before the piano and the instruments,
// so it tints only the curtains and floor, and the instruments keep their full colours.
void DrawInstruments(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    // A small stage: curtains, a spotlight, instruments waiting for the band.
    const double spotX = SideX(rng);
    const double floorY = H * 0.68;
    cairo_rectangle(cr, 0, 0, W, floorY);
    FillLinear(cr, 0, 0, 0, floorY, { 0.25, 0.12, 0.16 }, { 0.45, 0.22, 0.2 });
    // The step is made inside the loop because each fold has its own random width. That width is
    // at least 18, so the loop ends, and the last fold may run past W. Only the first half of each
    // fold is darkened, which leaves a lit strip beside it.
    for (double x = 0; x < W;) { // curtain folds of uneven width
        const double w = rng.Range(18, 60);
        cairo_rectangle(cr, x, 0, w * 0.5, floorY);
        FillWith(cr, { 0, 0, 0 }, rng.Range(0.08, 0.2));
        x += w;
    }
    for (int side = 0; side < 2; ++side) { // the drawn-back curtains with their tassels
        // dir points from the picture's edge towards the middle, so one set of offsets serves both
        // curtains. On the left the top reaches 150, on the right W - 150.
        const double edge = side ? W : 0, dir = side ? -1 : 1;
        cairo_move_to(cr, edge, 0);
        cairo_line_to(cr, edge + dir * 150, 0);
        cairo_curve_to(cr, edge + dir * 90, floorY * 0.4, edge + dir * 40, floorY * 0.5, edge + dir * 80, floorY);
        cairo_line_to(cr, edge, floorY);
        cairo_close_path(cr);
        FillLinear(cr, edge, 0, edge + dir * 150, 0, { 0.55, 0.06, 0.1 }, { 0.8, 0.15, 0.18 });
        FillEllipse(cr, edge + dir * 60, floorY * 0.5, 16, 24, { 0.95, 0.75, 0.25 });
    }
    cairo_move_to(cr, 0, 0);
    // A curve with both inner control points at 120 dips only to three quarters of that, so the
    // valance hangs 90 units deep in the middle.
    cairo_curve_to(cr, W * 0.25, 120, W * 0.75, 120, W, 0);
    cairo_close_path(cr);
    FillWith(cr, { 0.7, 0.1, 0.12 });
    cairo_rectangle(cr, 0, floorY, W, H - floorY);
    FillLinear(cr, 0, floorY, W * 0.3, H, { 0.7, 0.45, 0.25 }, { 0.35, 0.2, 0.12 });
    // The spotlight cone.
    cairo_move_to(cr, spotX - 20, 0);
    cairo_line_to(cr, spotX + 20, 0);
    // The beam lands at the mirror image of its source, W - spotX, and widens from 40 units at the
    // top to 400 at the bottom. The corners are given in order around the shape; swapping the last
    // two would cross the sides.
    cairo_line_to(cr, W - spotX + 200, H);
    cairo_line_to(cr, W - spotX - 200, H);
    cairo_close_path(cr);
    FillWith(cr, { 1, 0.95, 0.75 }, 0.14);
    // Piano keys along the back.
    const double pianoY = floorY - 160;
    cairo_rectangle(cr, 20, pianoY - 110, W - 40, 130);
    FillLinear(cr, 0, pianoY - 110, 0, pianoY + 20, { 0.15, 0.12, 0.12 }, { 0.05, 0.04, 0.05 });
    // The white keys are 26 wide in steps of 27.5, leaving a gap of 1.5 between them. Sizes are
    // fixed, so all 22 keys take about 605 units starting from x = 30.
    for (int k = 0; k < 22; ++k) {
        cairo_rectangle(cr, 30 + k * 27.5, pianoY + 20, 26, 70);
        FillWith(cr, { 0.98, 0.97, 0.94 });
    }
    for (int k = 0; k < 21; ++k) {
        // Leaving out positions 2 and 6 in each seven gives the groups of two and three black keys
        // found on a piano. The loop has one step fewer than there are white keys because a black
        // key straddles the gap between two: for k = 0 it covers 48 to 64, around the gap at 56 to
        // 57.5.
        if (k % 7 == 2 || k % 7 == 6)
            continue;
        cairo_rectangle(cr, 48 + k * 27.5, pianoY + 20, 16, 42);
        FillWith(cr, { 0.08, 0.08, 0.08 });
    }
    // A guitar leaning on a stand.
    const double gx = spotX < W / 2 ? W * 0.25 : W * 0.72, gy = H * 0.86;
    // From here to the restore, (0, 0) is the middle of the guitar's body and negative y runs up
    // the neck, so the parts are given upright and tilt together. The angle of 0.25 radians, about
    // 14 degrees, leans the neck towards the nearer side. Without the restore the drum and all
    // that follows would be moved and tilted too.
    cairo_save(cr);
    cairo_translate(cr, gx, gy);
    cairo_rotate(cr, spotX < W / 2 ? -0.25 : 0.25);
    FillEllipse(cr, 0, 0, 85, 75, { 0.85, 0.5, 0.2 });
    FillEllipse(cr, 0, -95, 65, 58, { 0.85, 0.5, 0.2 });
    FillEllipse(cr, 0, -30, 26, 26, { 0.2, 0.12, 0.08 });
    cairo_rectangle(cr, -12, -330, 24, 260);
    FillWith(cr, { 0.35, 0.2, 0.1 });
    RoundedRectPath(cr, -20, -380, 40, 60, 8);
    FillWith(cr, { 0.3, 0.18, 0.1 });
    // Five strings, 4 units apart, run from the head to the bridge and are collected into one path
    // for a single stroke. The bridge is painted afterwards and covers their lower ends.
    for (int s = -2; s <= 2; ++s) {
        cairo_move_to(cr, s * 4, -370);
        cairo_line_to(cr, s * 4, 30);
    }
    StrokeWith(cr, { 0.9, 0.9, 0.85 }, 1.2);
    cairo_rectangle(cr, -30, 25, 60, 10);
    FillWith(cr, { 0.2, 0.12, 0.08 });
    cairo_restore(cr);
    // A drum with its cymbal.
    const double dx = W - gx, dy = H * 0.83;
    cairo_rectangle(cr, dx - 100, dy - 70, 200, 110);
    FillLinear(cr, dx - 100, 0, dx + 100, 0, { 0.2, 0.35, 0.75 }, { 0.1, 0.18, 0.45 });
    // The pale skin is drawn over the top edge of the flat drum body, and an ellipse in the shadow
    // colour rounds off the bottom. Together they turn the rectangle into a cylinder.
    FillEllipse(cr, dx, dy - 70, 100, 28, { 0.95, 0.93, 0.88 });
    FillEllipse(cr, dx, dy + 40, 100, 28, { 0.1, 0.18, 0.45 });
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, dx - 100 + i * 50, dy - 62);
        cairo_line_to(cr, dx - 75 + i * 50, dy + 40);
        StrokeWith(cr, { 0.9, 0.8, 0.4 }, 3);
    }
    const double cymbalX = dx + (dx < W / 2 ? -120 : 120); // on the drum's outer side
    cairo_move_to(cr, cymbalX, dy + 40);
    cairo_line_to(cr, cymbalX, dy - 150);
    StrokeWith(cr, { 0.6, 0.6, 0.6 }, 5);
    FillEllipse(cr, cymbalX, dy - 155, 60, 11, { 0.95, 0.78, 0.3 });
    // A violin resting on a chair and a trumpet on the floor.
    const double vx = W * 0.5 + rng.Range(-30, 30), vy = floorY + 30;
    cairo_save(cr);
    cairo_translate(cr, vx, vy);
    // A turn of 1.2 radians, about 69 degrees, lays the violin almost flat with its neck to the
    // right. As with the guitar, the parts are given upright around the local origin and the
    // restore undoes the turn.
    cairo_rotate(cr, 1.2);
    FillEllipse(cr, 0, 25, 40, 34, { 0.6, 0.25, 0.1 });
    FillEllipse(cr, 0, -30, 32, 28, { 0.6, 0.25, 0.1 });
    FillEllipse(cr, 0, 0, 22, 16, { 0.6, 0.25, 0.1 });
    cairo_rectangle(cr, -6, -130, 12, 100);
    FillWith(cr, { 0.1, 0.08, 0.06 });
    cairo_restore(cr);
    // The trumpet is left out of the plainest drawings: a detail of exactly 0.2 omits it, 0.21
    // shows it. No random draws are made inside, so the notes below keep their places either way.
    if (variant.detail > 0.2) {
        const double tx = W * 0.45, ty = H - 60;
        cairo_move_to(cr, tx - 120, ty);
        cairo_line_to(cr, tx + 60, ty);
        StrokeWith(cr, { 0.95, 0.75, 0.25 }, 10);
        cairo_move_to(cr, tx + 60, ty - 8);
        cairo_line_to(cr, tx + 130, ty - 40);
        cairo_line_to(cr, tx + 130, ty + 40);
        cairo_line_to(cr, tx + 60, ty + 8);
        cairo_close_path(cr);
        FillLinear(cr, tx + 60, ty - 40, tx + 130, ty + 40, { 1, 0.9, 0.5 }, { 0.8, 0.55, 0.15 });
    }
    // Notes floating up.
    for (int i = 0; i < Count(variant, 5); ++i) {
        // Notes stay between y = 150 and 30 units above the piano, whose top is at pianoY - 110.
        // The range only makes sense while pianoY is more than 290, which matters if the stage
        // floor is ever raised.
        const double nx = rng.Range(60, W - 60), ny = rng.Range(150, pianoY - 140);
        FillEllipse(cr, nx, ny, 12, 9, { 1, 0.9, 0.6 });
        // Stem and flag are one line without lifting: up 45 from the right side of the note head,
        // then down to the right.
        cairo_move_to(cr, nx + 11, ny);
        cairo_line_to(cr, nx + 11, ny - 45);
        cairo_line_to(cr, nx + 28, ny - 35);
        StrokeWith(cr, { 1, 0.9, 0.6 }, 3);
    }
    DrawFinishingLight(cr, rng, spotX, 0, { 1, 0.92, 0.75 });
}

// Works from the wall forward to the counter, then down the cupboards to the tiled floor, which
// starts at floorY, 240 below the counter. lightX picks the side for the window, and the clock,
// herbs, jars and stove move to the other. The rail, the utensils and the cloth keep fixed places.
void DrawKitchen(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const double lightX = SideX(rng);
    const double counter = H * 0.6;
    // Tiled wall, a window and shelves.
    cairo_rectangle(cr, 0, 0, W, counter);
    FillLinear(cr, lightX, 0, W - lightX, counter, { 0.98, 0.96, 0.88 }, { 0.8, 0.78, 0.7 });
    // Alternate rows are shifted by half a tile, as in brickwork. Row 250 gives 250 / 40 = 6,
    // even, and starts at 0; row 290 gives 7 and starts at 20.
    for (double y = 250; y < counter; y += 40)
        for (double x = ((static_cast<int>(y) / 40) % 2) * 20; x < W; x += 40) {
            cairo_rectangle(cr, x + 1, y + 1, 38, 38);
            FillWith(cr, { 0.45, 0.65, 0.7 }, 0.22);
            // The chance is drawn for each tile, painted or not, so a change to the tile size or
            // the counter height alters how many draws are used and with them the pans further
            // down.
            if (rng.Chance(0.12)) // a painted tile here and there
                DrawFlower(cr, x + 20, y + 20, 12, 4, { 0.2, 0.4, 0.75 }, { 0.95, 0.8, 0.3 }, 0.8);
        }
    Window(cr, lightX - 110, 50, 220, 160, TimeOfDay::Day);
    RoundedRectPath(cr, lightX + 40, 175, 44, 40, 6); // basil on the sill
    FillWith(cr, { 0.75, 0.4, 0.25 });
    for (int leaf = 0; leaf < 7; ++leaf)
        FillEllipse(cr, lightX + 62 + std::cos(leaf * 0.9) * 20, 160 + std::sin(leaf * 0.9) * 12, 11, 8, Hsv(105 + leaf * 4, 0.6, 0.55));
    // The shelf comes after the window and the basil on purpose. The pot reaches 215 and the
    // window frame 222, so the board from 210 to 226 covers both lower edges and the pot seems to
    // stand on it.
    const double shelfY = 210;
    Shelf(cr, shelfY, { 0.7, 0.5, 0.32 });
    // A clock and bunches of herbs drying above the shelf, away from the window.
    const double clockX = lightX < W / 2 ? W - 80 : 80;
    cairo_arc(cr, clockX, 80, 44, 0, 2 * M_PI);
    FillWith(cr, { 0.98, 0.97, 0.93 });
    cairo_arc(cr, clockX, 80, 44, 0, 2 * M_PI);
    StrokeWith(cr, { 0.75, 0.2, 0.15 }, 7);
    cairo_move_to(cr, clockX, 80);
    cairo_rel_line_to(cr, 0, -30);
    cairo_move_to(cr, clockX, 80);
    cairo_rel_line_to(cr, 22, 8);
    StrokeWith(cr, { 0.2, 0.2, 0.25 }, 4);
    for (int b = 0; b < 3; ++b) {
        const double hx = (lightX < W / 2 ? W * 0.52 : W * 0.2) + b * 55;
        cairo_move_to(cr, hx, 20);
        cairo_line_to(cr, hx, 60);
        StrokeWith(cr, { 0.6, 0.5, 0.35 }, 2);
        // The five leaves of a bunch spread sideways by 7, and the further they are from the
        // middle the lower they hang, 6 units per step, which gives the bunch its pointed outline.
        for (int leaf = -2; leaf <= 2; ++leaf)
            FillEllipse(cr, hx + leaf * 7, 75 + std::abs(leaf) * 6, 6, 18, Hsv(95 + b * 15, 0.5, 0.5));
    }
    for (int j = 0; j < Count(variant, 4); ++j) { // jars of pasta, jam and beans
        const double jx = (lightX < W / 2 ? W * 0.55 : 30) + j * 60;
        RoundedRectPath(cr, jx, shelfY - 70, 48, 70, 8);
        FillWith(cr, Hsv(j * 40 + 10, 0.5, 0.85), 0.85);
        cairo_rectangle(cr, jx + 4, shelfY - 80, 40, 12);
        FillWith(cr, { 0.85, 0.2, 0.2 });
    }
    // Pans hanging from a rail.
    const double railY = 290;
    cairo_move_to(cr, 40, railY);
    cairo_line_to(cr, W - 40, railY);
    StrokeWith(cr, { 0.5, 0.5, 0.5 }, 5);
    for (int p = 0; p < 4; ++p) {
        // Neighbouring pans may overlap: their centres can come as close as 100 while two large
        // ones need 116. They are drawn from left to right, so the right-hand one lies in front.
        const double px = 100 + p * 140 + rng.Range(-20, 20), r = rng.Range(30, 58);
        cairo_move_to(cr, px, railY);
        cairo_line_to(cr, px, railY + 60);
        StrokeWith(cr, { 0.4, 0.4, 0.4 }, 6);
        // Adding r to the centre keeps the top of the pan at the end of its handle whatever its
        // size. A radius of 50 puts the centre at 400 and the rim at 350, which is railY + 60.
        cairo_arc(cr, px, railY + 60 + r, r, 0, 2 * M_PI);
        FillRadial(cr, px - r * 0.3, railY + 60 + r * 0.7, r * 1.3, p % 2 ? Rgb { 1, 0.7, 0.5 } : Rgb { 0.8, 0.82, 0.85 }, p % 2 ? Rgb { 0.7, 0.35, 0.2 } : Rgb { 0.45, 0.47, 0.5 });
    }
    // The counter with the stove, a pot steaming, bread and vegetables.
    cairo_rectangle(cr, 0, counter, W, 40);
    FillLinear(cr, 0, counter, 0, counter + 40, { 0.75, 0.7, 0.65 }, { 0.55, 0.5, 0.45 });
    const double floorY = counter + 240;
    cairo_rectangle(cr, 0, counter + 40, W, floorY - counter - 40);
    FillLinear(cr, 0, counter + 40, W * 0.3, floorY, { 0.55, 0.7, 0.6 }, { 0.3, 0.42, 0.35 });
    for (int d = 0; d < 3; ++d) {
        // Each of the three units is 196 wide in steps of 212, which leaves 16 between them. The
        // 118 used for the handles is the middle of the first unit, 20 + 98.
        RoundedRectPath(cr, 20 + d * 212, counter + 60, 196, 50, 8);
        StrokeWith(cr, { 0.25, 0.35, 0.3 }, 4);
        FillEllipse(cr, 118 + d * 212, counter + 85, 30, 6, { 0.8, 0.75, 0.6 });
        // The height is worked out so that the door ends 18 above the floor: it starts at counter
        // + 122 and is floorY - counter - 140, here 100, tall.
        RoundedRectPath(cr, 20 + d * 212, counter + 122, 196, floorY - counter - 140, 8);
        StrokeWith(cr, { 0.25, 0.35, 0.3 }, 4);
        // The factor (d - 1) moves the handle 70 to the left on the first door, leaves it central
        // on the second and moves it 70 to the right on the third.
        FillEllipse(cr, 118 + d * 212 + (d - 1) * 70, counter + 150, 6, 22, { 0.8, 0.75, 0.6 });
    }
    cairo_rectangle(cr, 60, counter + 130, 70, 110);
    FillWith(cr, { 0.9, 0.3, 0.3 }); // a tea towel on the oven door
    for (int stripe = 0; stripe < 3; ++stripe) {
        cairo_rectangle(cr, 60, counter + 150 + stripe * 30, 70, 8);
        FillWith(cr, { 1, 1, 1 });
    }
    TiledFloor(cr, floorY, { 0.9, 0.88, 0.82 }, { 0.55, 0.3, 0.25 });
    const double sx = lightX < W / 2 ? W * 0.6 : W * 0.1;
    cairo_rectangle(cr, sx, counter - 10, 220, 14);
    FillWith(cr, { 0.2, 0.2, 0.22 });
    // The pot's bottom is at counter - 10, the top of the hotplate. Its middle is sx + 105, and
    // the lid and the three wisps of steam are centred on that value, so they have to move with
    // it.
    RoundedRectPath(cr, sx + 30, counter - 130, 150, 120, 16);
    FillLinear(cr, sx + 30, 0, sx + 180, 0, { 0.95, 0.3, 0.25 }, { 0.65, 0.12, 0.1 });
    FillEllipse(cr, sx + 105, counter - 130, 80, 14, { 0.55, 0.1, 0.08 });
    for (int s = 0; s < 3; ++s) {
        cairo_move_to(cr, sx + 75 + s * 30, counter - 150);
        cairo_curve_to(cr, sx + 55 + s * 30, counter - 190, sx + 95 + s * 30, counter - 220, sx + 75 + s * 30, counter - 260);
        StrokeWith(cr, { 1, 1, 1 }, 8, 0.55);
    }
    // The bread takes the place opposite the stove. With sx at 0.1 W it starts at 0.9 W - 180, and
    // with sx at 0.6 W at 0.4 W - 180. The vegetables are placed from bx as well and lie in front
    // of the loaf.
    const double bx = W - sx - 180;
    FillEllipse(cr, bx + 90, counter - 40, 95, 40, { 0.85, 0.6, 0.3 });
    for (int c = 0; c < 4; ++c) {
        cairo_move_to(cr, bx + 30 + c * 35, counter - 70);
        cairo_line_to(cr, bx + 50 + c * 35, counter - 20);
        StrokeWith(cr, { 0.7, 0.45, 0.2 }, 4);
    }
    for (int v = 0; v < Count(variant, 3); ++v)
        FillEllipse(cr, bx + 30 + v * 45, counter - 5, 20, 18, v % 2 ? Rgb { 0.9, 0.15, 0.1 } : Rgb { 0.4, 0.7, 0.2 });
    // A lamp hanging over the counter, and the cat's bowl on the floor.
    const double lampX = W * 0.5;
    cairo_move_to(cr, lampX, 0);
    cairo_line_to(cr, lampX, 40);
    StrokeWith(cr, { 0.3, 0.3, 0.3 }, 3);
    cairo_move_to(cr, lampX - 40, 75);
    cairo_curve_to(cr, lampX - 35, 35, lampX + 35, 35, lampX + 40, 75);
    cairo_close_path(cr);
    FillWith(cr, { 0.2, 0.45, 0.4 });
    FillEllipse(cr, lampX, 78, 16, 7, { 1, 0.95, 0.7 });
    const double bowlX = lightX < W / 2 ? W - 110 : 110;
    FillEllipse(cr, bowlX, H - 40, 50, 16, { 0.85, 0.25, 0.25 });
    FillEllipse(cr, bowlX, H - 46, 38, 8, { 0.6, 0.4, 0.25 });
    // Utensils on a rail by the window side, a checked cloth over the oven handle.
    for (int u = 0; u < 4; ++u) {
        const double ux = 400 + u * 55;
        // The utensils hang at fixed positions from x = 400, whichever side the window is on. Odd
        // ones end in a wide bowl shape and even ones in a narrow upright one.
        cairo_move_to(cr, ux, 232);
        cairo_line_to(cr, ux, 300);
        StrokeWith(cr, { 0.55, 0.55, 0.58 }, 5);
        if (u % 2)
            FillEllipse(cr, ux, 308, 14, 10, { 0.55, 0.55, 0.58 });
        else
            FillEllipse(cr, ux, 306, 8, 14, { 0.7, 0.5, 0.3 });
    }
    RoundedRectPath(cr, 440, 690, 90, 60, 6);
    FillWith(cr, { 0.25, 0.45, 0.75 });
    for (int c = 0; c < 3; ++c) {
        cairo_rectangle(cr, 440 + c * 30, 690, 15, 60);
        FillWith(cr, { 1, 1, 1 }, 0.5);
    }
    for (int g = 0; g < 4; ++g) // a string of red chillies by the rail
        FillEllipse(cr, 420 + (g % 2) * 8, 250 + g * 20, 8, 14, { 0.85, 0.12, 0.08 });
    DrawFinishingLight(cr, rng, lightX, 130, { 1, 0.97, 0.88 });
}

// The take works in two places: it swaps loaves and rolls on the shelves, and it picks the cake's
// colours and number of tiers. lightX decides the sides, with the cake and the chalkboard away
// from the light, the basket near it and the plate of cookies mirroring the cake.
void DrawBakery(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    // The counter of a bakery; each take sets out other treats.
    const double lightX = SideX(rng);
    const double counter = H * 0.62;
    cairo_rectangle(cr, 0, 0, W, counter);
    FillLinear(cr, lightX, 0, W - lightX, counter, { 0.98, 0.9, 0.82 }, { 0.85, 0.68, 0.6 });
    for (double x = 0; x < W;) { // wallpaper stripes, broad and narrow
        // A width of at least 20 guarantees that the loop reaches W. Only 45% of each step is
        // tinted, so broad stripes also get broad gaps.
        const double w = rng.Range(20, 70);
        cairo_rectangle(cr, x, 0, w * 0.45, counter);
        FillWith(cr, { 0.9, 0.5, 0.55 }, rng.Range(0.08, 0.18));
        x += w;
    }
    // Two lamps hang over the counter, each with its pool of light.
    for (int l = 0; l < 2; ++l) {
        const double lx = l ? W * 0.78 : W * 0.25, ly = 95 + l * 20;
        cairo_move_to(cr, lx, 0);
        cairo_line_to(cr, lx, ly - 30);
        StrokeWith(cr, { 0.25, 0.2, 0.2 }, 3);
        // The glow is painted before the shade and the bulb, so the shade stays solid in front of
        // the light and is not washed out by it.
        FillGlow(cr, lx, ly, 160, { 1, 0.9, 0.6 }, 0.45);
        cairo_move_to(cr, lx - 45, ly);
        cairo_curve_to(cr, lx - 40, ly - 30, lx + 40, ly - 30, lx + 45, ly);
        cairo_close_path(cr);
        FillWith(cr, l ? Rgb { 0.2, 0.45, 0.4 } : Rgb { 0.75, 0.25, 0.2 });
        FillEllipse(cr, lx, ly + 4, 14, 8, { 1, 0.95, 0.7 });
    }
    // Shelves of loaves and rolls behind.
    for (int row = 0; row < 2; ++row) {
        const double y = 190 + row * 150;
        Shelf(cr, y, { 0.6, 0.4, 0.25 });
        const int loaves = 5;
        for (int i = 0; i < loaves; ++i) {
            // Spreads the loaves evenly from 70 to W - 70, with the last one exactly on the right
            // margin. The 1.0 makes the divisor a floating-point number, so positions between
            // whole units are kept.
            const double lx = 70 + i * (W - 140) / (loaves - 1.0);
            const Rgb crust = Hsv(28 + rng.Range(-5, 5), 0.65, 0.75 + rng.Range(0, 0.1));
            // Loaves and rolls alternate along a shelf and between the two shelves. On the upper
            // shelf, take 0 starts with rolls and take 1 with a loaf. The crust colour is drawn
            // before this choice and neither branch uses rng, so the take does not disturb the
            // random sequence.
            if ((i + row + variant.take) % 2) {
                FillEllipse(cr, lx, y - 35, 55, 35, crust);
                for (int c = -1; c <= 1; ++c) {
                    cairo_move_to(cr, lx + c * 20 - 8, y - 55);
                    cairo_line_to(cr, lx + c * 20 + 8, y - 25);
                    StrokeWith(cr, Lighter(crust, 0.35), 4);
                }
            } else {
                for (int r = 0; r < 3; ++r)
                    FillEllipse(cr, lx - 30 + r * 30, y - 22 - (r == 1) * 14, 22, 20, Darker(crust, 0.05 * r));
            }
        }
    }
    // The glass counter and the cake stands on it.
    cairo_rectangle(cr, 0, counter, W, H - counter);
    FillLinear(cr, 0, counter, W * 0.3, H, { 0.55, 0.35, 0.25 }, { 0.3, 0.18, 0.12 });
    cairo_rectangle(cr, 20, counter + 30, W - 40, 200);
    FillLinear(cr, 0, counter + 30, 0, counter + 230, { 0.85, 0.95, 0.98 }, { 0.6, 0.75, 0.8 });
    // The tiles begin 20 below the end of the glass front at counter + 230, leaving a strip of the
    // wooden base between them.
    TiledFloor(cr, counter + 250, { 0.92, 0.9, 0.86 }, { 0.3, 0.3, 0.34 });
    const Rgb icing[4] = { { 1, 0.75, 0.8 }, { 0.98, 0.95, 0.88 }, { 0.55, 0.32, 0.2 }, { 0.7, 0.85, 0.55 } };
    for (int i = 0; i < Count(variant, 4); ++i) { // pastries inside the glass
        // The first pastry sits at 60 and the last at W - 60. The divisor is held at 1 or more
        // because a single pastry would otherwise divide by zero; it then stays at 60.
        const double px = 60 + i * (W - 120) / std::max(1, Count(variant, 4) - 1);
        FillEllipse(cr, px, counter + 170, 28, 16, { 0.9, 0.65, 0.35 });
        FillEllipse(cr, px, counter + 160, 22, 10, icing[i % 4]);
        FillEllipse(cr, px, counter + 152, 6, 6, { 0.85, 0.1, 0.15 });
    }
    const double cakeX = lightX < W / 2 ? W * 0.68 : W * 0.32;
    // Reduces the showing to one of three cakes. The take must not be negative: the remainder
    // would be negative too, and the icing index computed from it could fall before the start of
    // the array.
    const int take = variant.take % 3;
    // The comparison counts as 1 when true, so the cake has three tiers for takes 0 and 1 and two
    // for take 2. Widths go 220, 160, 100, and each tier's bottom sits on the top of the one
    // before. Take 1, for example, uses icing colours 1, 2 and 3.
    for (int tier = 0; tier < 3 - (take == 2); ++tier) {
        const double w = 220 - tier * 60, h = 70;
        const double y = counter - 10 - tier * h;
        cairo_rectangle(cr, cakeX - w / 2, y - h, w, h);
        FillLinear(cr, cakeX - w / 2, 0, cakeX + w / 2, 0, icing[(tier + take) % 4], Darker(icing[(tier + take) % 4], 0.15));
        for (int d = 0; d < 8; ++d) {
            // Angles from 0 to pi give the lower half of a circle, as y grows downwards. Eight of
            // these, each an eighth of the tier's width, hang from its top edge as a scalloped
            // border.
            cairo_arc(cr, cakeX - w / 2 + (d + 0.5) * w / 8, y - h, w / 16, 0, M_PI);
            FillWith(cr, { 1, 1, 1 });
        }
    }
    // Repeats the tier count and the height of 70 from the loop above to find the cake's top. The
    // cherries sit at counter - 228 on three tiers and counter - 158 on two, so a change to the
    // tiers has to be made here as well.
    for (int c = 0; c < 5; ++c)
        FillEllipse(cr, cakeX - 40 + c * 20, counter - 10 - (3 - (take == 2)) * 70 - 8, 8, 8, { 0.85, 0.1, 0.15 });
    // A gilded pretzel hanging as the shop's sign, between the lamps.
    const double signX = W * 0.52, signY = 60;
    cairo_move_to(cr, signX, 0);
    cairo_line_to(cr, signX, signY - 35);
    StrokeWith(cr, { 0.3, 0.25, 0.2 }, 3);
    cairo_arc(cr, signX - 22, signY, 26, 0, 2 * M_PI);
    // Starts the second loop separately. Without it cairo would join the end of the first circle
    // to the start of the second, and the stroke would show a straight bar across the pretzel.
    cairo_new_sub_path(cr);
    cairo_arc(cr, signX + 22, signY, 26, 0, 2 * M_PI);
    StrokeWith(cr, { 0.85, 0.6, 0.2 }, 10);
    // A basket of baguettes at the end of the counter.
    const double basketX = lightX < W / 2 ? 30 : W - 150;
    for (int b = 0; b < 4; ++b) {
        // The baguettes are drawn before the basket and start at counter - 30, inside the space it
        // covers from counter - 60 to counter - 5, so they seem to stick out of it.
        cairo_move_to(cr, basketX + 20 + b * 22, counter - 30);
        cairo_line_to(cr, basketX + 35 + b * 20, counter - 150 + (b % 2) * 20);
        StrokeWith(cr, { 0.85, 0.62, 0.32 }, 16);
    }
    RoundedRectPath(cr, basketX, counter - 60, 120, 55, 10);
    FillWith(cr, { 0.7, 0.5, 0.28 });
    // A chalkboard of the day's bakes leaning on the counter.
    const double boardX = lightX < W / 2 ? W - 170 : 20;
    const double boardY = H - 125;
    cairo_rectangle(cr, boardX, boardY, 150, 110);
    FillWith(cr, { 0.6, 0.42, 0.25 });
    cairo_rectangle(cr, boardX + 10, boardY + 10, 130, 90);
    FillWith(cr, { 0.15, 0.22, 0.18 });
    for (int line = 0; line < 4; ++line) {
        cairo_move_to(cr, boardX + 22, boardY + 28 + line * 20);
        // The chalk lines have random lengths, as handwriting would. The longest ends at boardX +
        // 122, inside the dark surface, which ends at boardX + 140.
        cairo_rel_line_to(cr, rng.Range(50, 100), 0);
        StrokeWith(cr, line == 0 ? Rgb { 1, 0.8, 0.5 } : Rgb { 0.95, 0.95, 0.9 }, 3, 0.8);
    }
    // A plate of cookies and a tart on the other side.
    const double px = W - cakeX;
    FillEllipse(cr, px, counter - 15, 130, 22, { 0.98, 0.98, 0.98 });
    for (int k = 0; k < 5; ++k) {
        const double kx = px - 80 + k * 40, ky = counter - 35 - (k % 2) * 25;
        FillEllipse(cr, kx, ky, 30, 26, { 0.85, 0.62, 0.35 });
        // Steps of 1.7 radians, a little more than a quarter turn, spread four chips around the
        // cookie slightly unevenly. The vertical reach is smaller, to match the cookie's flatter
        // shape.
        for (int chip = 0; chip < 4; ++chip)
            FillEllipse(cr, kx + std::cos(chip * 1.7) * 14, ky + std::sin(chip * 1.7) * 11, 4, 4, { 0.35, 0.2, 0.1 });
    }
    DrawFinishingLight(cr, rng, lightX, 120, { 1, 0.95, 0.85 });
}

namespace {

// A glass jar of sweets with a coloured lid, standing on a shelf at `baseY`.
void CandyJar(cairo_t* cr, SeededRandom& rng, double x, double baseY, double w, double h, double hue)
{
    RoundedRectPath(cr, x, baseY - h, w, h, w * 0.2);
    FillWith(cr, { 0.9, 0.96, 1 }, 0.6);
    // Sweets keep to the lower 70% of the jar, so it looks partly filled. Their centres stay
    // between 0.2 and 0.8 of the width, and with a radius of 0.12 w none sticks out at the sides.
    // The hue may run up to 25 degrees below zero or past 360, which Hsv has to accept.
    for (int i = 0; i < 14; ++i)
        FillEllipse(cr, x + w * rng.Range(0.2, 0.8), baseY - h * rng.Range(0.1, 0.7), w * 0.12, w * 0.12, Hsv(hue + rng.Range(-25, 25), 0.7, 1));
    // The lid sits above the jar, so the whole thing is h + 0.2 w tall, and it overlaps the glass
    // by 0.02 w to close the seam. The pale highlight follows last because it should lie over the
    // sweets.
    RoundedRectPath(cr, x + w * 0.08, baseY - h - w * 0.2, w * 0.84, w * 0.22, w * 0.06);
    FillWith(cr, Hsv(hue + 180, 0.5, 0.85));
    cairo_rectangle(cr, x + w * 0.1, baseY - h * 0.95, w * 0.12, h * 0.8);
    FillWith(cr, { 1, 1, 1 }, 0.35);
}

void PartyBalloon(cairo_t* cr, double x, double y, double r, Rgb color)
{
    cairo_move_to(cr, x, y + r * 1.2);
    cairo_curve_to(cr, x - r * 0.4, y + r * 2.2, x + r * 0.4, y + r * 3, x - r * 0.1, y + r * 4.2);
    StrokeWith(cr, { 0.9, 0.9, 0.9 }, 1.5);
    FillEllipse(cr, x, y, r, r * 1.2, color);
    FillEllipse(cr, x - r * 0.35, y - r * 0.4, r * 0.2, r * 0.3, { 1, 1, 1 }, 0.6);
}

// x is the left edge and baseY the bottom, so a present can be set straight on a surface. The bow
// adds about 17 units above h. The ribbon is painted after the paper and the bow's two loops are
// placed evenly about the middle of the box.
void Present(cairo_t* cr, double x, double baseY, double w, double h, Rgb paper, Rgb ribbon)
{
    cairo_rectangle(cr, x, baseY - h, w, h);
    FillLinear(cr, x, 0, x + w, 0, Lighter(paper, 0.15), Darker(paper, 0.15));
    cairo_rectangle(cr, x + w * 0.44, baseY - h, w * 0.12, h);
    cairo_rectangle(cr, x, baseY - h * 0.6, w, h * 0.12);
    FillWith(cr, ribbon);
    FillEllipse(cr, x + w * 0.38, baseY - h - 8, w * 0.14, 9, ribbon);
    FillEllipse(cr, x + w * 0.62, baseY - h - 8, w * 0.14, 9, ribbon);
}

// Shelves of sweet jars, a counter of lollipops and cupcakes.
void CandyShop(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant, double lightX)
{
    const double counter = H * 0.62;
    cairo_rectangle(cr, 0, 0, W, counter);
    FillLinear(cr, lightX, 0, W - lightX, counter, { 0.8, 0.95, 0.9 }, { 0.55, 0.78, 0.75 });
    for (int i = 0; i < 9; ++i) { // a scalloped valance along the top
        // Nine half circles side by side span the full width and hang from y = 30. The solid band
        // painted next fills the 30 units above them, so they look like the edge of one cloth.
        cairo_arc(cr, (i + 0.5) * W / 9, 30, W / 18, 0, M_PI);
        FillWith(cr, i % 2 ? Rgb { 1, 1, 1 } : Rgb { 0.95, 0.45, 0.6 });
    }
    cairo_rectangle(cr, 0, 0, W, 30);
    FillWith(cr, { 0.95, 0.45, 0.6 });
    for (int row = 0; row < 2; ++row) {
        const double y = 250 + row * 190;
        Shelf(cr, y, { 0.85, 0.65, 0.45 });
        // The upper shelf holds four jars and the lower one five. Each jar gets an equal slot of
        // the width plus a random shift of up to 20, which breaks the regular spacing.
        const int jars = 4 + row;
        for (int j = 0; j < jars; ++j) {
            const double w = rng.Range(70, 95), h = rng.Range(100, 140);
            CandyJar(cr, rng, 20 + j * (W - 40) / jars + rng.Range(0, 20), y, w, h, rng.Range(0, 360));
        }
    }
    cairo_rectangle(cr, 0, counter, W, H - counter);
    FillLinear(cr, 0, counter, W * 0.3, H, { 0.95, 0.75, 0.8 }, { 0.7, 0.45, 0.55 });
    for (double y = counter + 30; y < H;) { // stripes along the counter, broad and narrow
        // The loop moves on by at least 22 units, 8 of stripe and 14 of gap, so it ends. The
        // number of stripes depends on the draws themselves, and with it the amount of rng used
        // before the lollipops and jars.
        const double h = rng.Range(8, 30);
        cairo_rectangle(cr, 0, y, W, h);
        FillWith(cr, { 1, 1, 1 }, rng.Range(0.2, 0.45));
        y += h + rng.Range(14, 40);
    }
    // The shop's emblem painted on the counter front: a big swirled lollipop between ribbons.
    const double emblemX = lightX < W / 2 ? W * 0.35 : W * 0.65;
    DrawLollipop(cr, emblemX, counter + 110, 150, rng.Range(300, 360));
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, emblemX + side * 80, counter + 100);
        cairo_curve_to(cr, emblemX + side * 140, counter + 70, emblemX + side * 170, counter + 140, emblemX + side * 230, counter + 110);
        StrokeWith(cr, { 0.3, 0.6, 0.85 }, 12);
    }
    // Lollipops in a stand on one side, cupcakes on the other.
    const double standX = lightX < W / 2 ? W * 0.72 : W * 0.28;
    for (int l = 0; l < 5; ++l)
        DrawLollipop(cr, standX - 90 + l * 45, counter - 150 - (l % 2) * 40, rng.Range(80, 100), rng.Range(0, 360));
    RoundedRectPath(cr, standX - 110, counter - 40, 220, 40, 10);
    FillWith(cr, { 0.6, 0.4, 0.3 });
    for (int c = 0; c < Count(variant, 3); ++c)
        DrawCupcake(cr, W - standX - 100 + c * 100, counter - 60, 95, rng.Range(0, 360));
    // A gumball machine on the floor by the counter.
    const double gumX = lightX < W / 2 ? W * 0.86 : W * 0.14, gumY = H - 20;
    cairo_rectangle(cr, gumX - 40, gumY - 120, 80, 120);
    FillLinear(cr, gumX - 40, 0, gumX + 40, 0, { 0.9, 0.15, 0.15 }, { 0.6, 0.08, 0.08 });
    cairo_rectangle(cr, gumX - 14, gumY - 80, 28, 22);
    FillWith(cr, { 0.85, 0.85, 0.88 });
    // The globe's lowest point is at gumY - 118, 2 units inside the base, so the two join without
    // a gap.
    cairo_arc(cr, gumX, gumY - 180, 62, 0, 2 * M_PI);
    FillWith(cr, { 0.9, 0.97, 1 }, 0.7);
    for (int g = 0; g < 24; ++g)
        FillEllipse(cr, gumX + rng.Range(-42, 42), gumY - 180 + rng.Range(-10, 45), 9, 9, Hsv(rng.Range(0, 360), 0.7, 1));
    FillEllipse(cr, gumX, gumY - 246, 18, 8, { 0.9, 0.15, 0.15 });
    // Jars of sweets on the floor in front, for the smallest customers.
    for (int j = 0; j < 3; ++j)
        CandyJar(cr, rng, 40 + j * 210 + rng.Range(0, 30), H - 20, 120, 150, rng.Range(0, 360));
    DrawFinishingLight(cr, rng, lightX, 60, { 1, 0.97, 0.9 });
}

// An ice cream parlour: tubs under glass, cones and a sundae.
void IceCreamParlour(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant, double lightX)
{
    const double counter = H * 0.55;
    cairo_rectangle(cr, 0, 0, W, counter);
    FillLinear(cr, lightX, 0, W - lightX, counter, { 1, 0.96, 0.82 }, { 0.95, 0.8, 0.65 });
    Window(cr, lightX - 130, 60, 260, 200, TimeOfDay::Day);
    StringLights(cr, 0, 18, W, 28, 24, 12, { 1, 0.85, 0.55 });
    // The basket hangs 170 from the window's middle, on the side facing the centre of the room.
    // The window is 130 wide on that side plus a frame of 12, so the basket mostly hangs clear of
    // it.
    const double basketX = lightX + (lightX < W / 2 ? 170 : -170); // a fern hanging in a basket
    cairo_move_to(cr, basketX, 0);
    cairo_line_to(cr, basketX, 150);
    StrokeWith(cr, { 0.5, 0.4, 0.3 }, 2);
    for (int leaf = 0; leaf < 9; ++leaf) {
        // Nine fronds fan from 0.1 pi to 0.9 pi, from right to left through straight down. The
        // sine lengthens the middle ones: the central frond drops 100, the outermost about 86. The
        // basket is painted afterwards to hide where they start.
        const double a = M_PI * (0.1 + leaf * 0.1);
        cairo_move_to(cr, basketX, 160);
        cairo_rel_curve_to(cr, std::cos(a) * 30, 10, std::cos(a) * 50, 40, std::cos(a) * 60, 80 + std::sin(a) * 20);
        StrokeWith(cr, Hsv(100 + leaf * 3, 0.6, 0.5), 7);
    }
    FillEllipse(cr, basketX, 165, 36, 20, { 0.7, 0.5, 0.3 });
    // A menu board of scoops on the wall away from the window.
    const double boardX = lightX < W / 2 ? W * 0.62 : W * 0.06;
    cairo_rectangle(cr, boardX, 70, 200, 190);
    FillWith(cr, { 0.2, 0.25, 0.22 });
    for (int m = 0; m < 3; ++m) {
        FillEllipse(cr, boardX + 45, 110 + m * 55, 18, 16, Hsv(m * 110 + 330, 0.4, 1));
        cairo_move_to(cr, boardX + 80, 110 + m * 55);
        cairo_rel_line_to(cr, 90, 0);
        StrokeWith(cr, { 0.95, 0.95, 0.9 }, 4, 0.8);
    }
    // A striped sun awning seen through the window, and a wall lamp.
    Awning(cr, lightX - 130, 60, 260, 40, { 0.95, 0.45, 0.55 });
    const double lampX = lightX < W / 2 ? W * 0.5 : W * 0.45;
    cairo_move_to(cr, lampX, 300);
    cairo_rel_line_to(cr, 0, -30);
    StrokeWith(cr, { 0.4, 0.35, 0.3 }, 4);
    // The halo goes behind the bright bulb shape; painted later it would tint the bulb.
    FillGlow(cr, lampX, 300, 130, { 1, 0.9, 0.6 }, 0.4);
    FillEllipse(cr, lampX, 300, 26, 16, { 1, 0.95, 0.75 });
    // A poster of a towering cone between the window and the menu.
    const double posterX = lightX < W / 2 ? W * 0.45 : W * 0.4;
    cairo_rectangle(cr, posterX, 290, 90, 150);
    FillWith(cr, { 0.98, 0.92, 0.95 });
    cairo_move_to(cr, posterX + 30, 380);
    cairo_line_to(cr, posterX + 60, 380);
    cairo_line_to(cr, posterX + 45, 430);
    cairo_close_path(cr);
    FillWith(cr, { 0.9, 0.7, 0.4 });
    for (int sc = 0; sc < 3; ++sc)
        FillEllipse(cr, posterX + 45, 368 - sc * 24, 20, 16, Hsv(sc * 120 + 330, 0.45, 1));
    // The freezer counter with its tubs seen through the glass.
    cairo_rectangle(cr, 0, counter, W, H - counter);
    FillLinear(cr, 0, counter, W * 0.3, H, { 0.98, 0.8, 0.85 }, { 0.8, 0.5, 0.6 });
    for (int stripe = 0; stripe < 9; ++stripe) {
        // The stripes begin 10 below the freezer's glass, which ends at counter + 290. Their
        // height is whatever is left down to H, so the counter has to stay more than 300 above the
        // bottom.
        cairo_rectangle(cr, stripe * W / 9 + 20, counter + 300, W / 18, H - counter - 300);
        FillWith(cr, { 1, 1, 1 }, 0.45);
    }
    cairo_rectangle(cr, 0, counter - 6, W, 30); // the marble counter top
    FillLinear(cr, 0, counter - 6, W, counter + 24, { 0.97, 0.96, 0.94 }, { 0.8, 0.8, 0.82 });
    cairo_rectangle(cr, 20, counter + 30, W - 40, 260); // the freezer's glass front, lit from inside
    FillLinear(cr, 0, counter + 30, 0, counter + 290, { 0.85, 0.95, 1 }, { 0.6, 0.78, 0.88 });
    const Rgb flavours[6] = { { 1, 0.7, 0.78 }, { 0.45, 0.28, 0.18 }, { 1, 0.96, 0.85 }, { 0.65, 0.85, 0.5 }, { 0.65, 0.5, 0.85 }, { 1, 0.7, 0.3 } };
    for (int t = 0; t < 6; ++t) {
        // Six tubs stand in two rows of three: the remainder gives the column and the quotient the
        // row. Tub 4 is in column 1 of row 1, at x = 260 and y = counter + 190.
        const double tx = 55 + (t % 3) * 205, ty = counter + 70 + (t / 3) * 120;
        // Turns the list of flavours by the take. This place is shown for takes 1, 4, 7 and so on,
        // so the first tub alternates between flavours 1 and 4. The take must not be negative, or
        // the index could be too.
        const Rgb flavour = flavours[(t + variant.take) % 6];
        cairo_rectangle(cr, tx, ty, 140, 70);
        FillLinear(cr, tx, 0, tx + 140, 0, { 0.95, 0.95, 0.97 }, { 0.7, 0.72, 0.76 });
        for (int k = 0; k < 4; ++k) // heaped and scooped ice cream
            FillEllipse(cr, tx + 25 + k * 30, ty - 2 - (k % 2) * 10, 28, 20, k % 2 ? Lighter(flavour, 0.2) : flavour);
        cairo_move_to(cr, tx + 100, ty - 20);
        cairo_rel_line_to(cr, 40, -40);
        StrokeWith(cr, { 0.75, 0.75, 0.78 }, 6); // the scoop left in the tub
    }
    // Cones on the glass: one, two and three scoops; a sundae with a cherry.
    for (int c = 0; c < 3; ++c) {
        // cy is the tip of the cone, which rests at the sundae's level on the counter. The cones
        // stand 80 apart, and their starting side depends on the light so that they keep away from
        // the sundae.
        const double cx = (lightX < W / 2 ? W * 0.55 : W * 0.12) + c * 80, cy = counter - 10;
        cairo_move_to(cr, cx - 24, cy - 70);
        cairo_line_to(cr, cx + 24, cy - 70);
        cairo_line_to(cr, cx, cy);
        cairo_close_path(cr);
        FillWith(cr, { 0.9, 0.7, 0.4 });
        // Cone c carries c + 1 scoops, each 32 higher and overlapping the one below. The remainder
        // wraps the flavours: the first cone gets 0, the second 2 and 3, the third 4, 5 and then 0
        // again.
        for (int sc = 0; sc <= c; ++sc)
            FillEllipse(cr, cx, cy - 88 - sc * 32, 28, 24, flavours[(c * 2 + sc) % 6]);
    }
    const double gx = lightX < W / 2 ? W * 0.2 : W * 0.82, gy = counter - 10;
    cairo_move_to(cr, gx - 60, gy - 110);
    cairo_line_to(cr, gx + 60, gy - 110);
    cairo_line_to(cr, gx + 20, gy - 40);
    cairo_line_to(cr, gx - 20, gy - 40);
    cairo_close_path(cr);
    FillWith(cr, { 0.9, 0.96, 1 }, 0.8);
    cairo_rectangle(cr, gx - 6, gy - 40, 12, 30);
    cairo_rectangle(cr, gx - 30, gy - 12, 60, 10);
    FillWith(cr, { 0.9, 0.96, 1 }, 0.8);
    // The scoops come after the translucent glass and cover its rim, with cream and cherry stacked
    // over them in turn. Doubling the index takes flavours 0, 2 and 4.
    for (int sc = 0; sc < 3; ++sc)
        FillEllipse(cr, gx - 30 + sc * 30, gy - 120, 28, 22, flavours[sc * 2]);
    FillEllipse(cr, gx, gy - 150, 26, 16, { 1, 1, 1 });
    FillEllipse(cr, gx, gy - 170, 9, 9, { 0.85, 0.1, 0.15 });
    // Two stools at the counter's foot.
    for (int st = 0; st < 2; ++st) {
        const double sx = W * (0.3 + st * 0.4);
        cairo_move_to(cr, sx, H - 120);
        cairo_line_to(cr, sx, H);
        StrokeWith(cr, { 0.75, 0.75, 0.78 }, 10);
        FillEllipse(cr, sx, H - 125, 50, 14, { 0.9, 0.2, 0.25 });
    }
    // A sandwich board out front with a cone drawn on it.
    cairo_move_to(cr, 460, H - 10);
    cairo_line_to(cr, 480, 810);
    cairo_line_to(cr, 540, 810);
    cairo_line_to(cr, 560, H - 10);
    cairo_close_path(cr);
    FillWith(cr, { 0.2, 0.25, 0.22 });
    FillEllipse(cr, 510, 835, 14, 12, { 1, 0.7, 0.8 });
    DrawFinishingLight(cr, rng, lightX, 120, { 1, 0.97, 0.88 });
}

// A birthday table: the cake with its candles lit, presents and balloons.
void BirthdayTable(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant, double lightX)
{
    const double table = H * 0.6;
    cairo_rectangle(cr, 0, 0, W, table);
    FillLinear(cr, lightX, 0, W - lightX, table, { 0.85, 0.88, 1 }, { 0.6, 0.62, 0.85 });
    Bunting(cr, 0, 20, W, 40, 60, 9, rng.Range(0, 360));
    Bunting(cr, 0, 110, W, 90, 50, 8, rng.Range(0, 360));
    const double frameX = lightX < W / 2 ? W * 0.66 : W * 0.1; // a family photo on the wall
    cairo_rectangle(cr, frameX, 250, 150, 110);
    FillWith(cr, { 0.8, 0.6, 0.3 });
    FillVertical(cr, frameX + 12, 262, 126, 86, { 0.6, 0.8, 0.95 }, { 0.5, 0.75, 0.45 });
    for (int p = 0; p < 3; ++p) {
        FillEllipse(cr, frameX + 40 + p * 35, 300, 10, 10, { 0.95, 0.8, 0.65 });
        FillEllipse(cr, frameX + 40 + p * 35, 328, 13, 18, Hsv(p * 100, 0.6, 0.8));
    }
    for (int b = 0; b < Count(variant, 5); ++b) {
        // Odd balloons float in the left 30% of the wall and even ones in the right 30%, which
        // keeps the middle free for the cake. The colour and size are drawn separately, so
        // neighbours usually differ.
        const double bx = b % 2 ? rng.Range(20, W * 0.3) : rng.Range(W * 0.7, W - 20);
        PartyBalloon(cr, bx, rng.Range(180, 380), rng.Range(30, 42), Hsv(rng.Range(0, 360), 0.65, 0.95));
    }
    // A paper garland of circles looping across the wall behind the cake.
    for (int g = 0; g < 12; ++g) {
        const double t = g / 11.0;
        // 4 t (1 - t) is zero at both ends and 1 in the middle, so the garland sags from y = 200
        // at the sides to just under 260 at the centre.
        const double gx = W * (0.05 + 0.9 * t), gy = 200 + 60 * 4 * t * (1 - t);
        FillEllipse(cr, gx, gy, 16, 16, Hsv(g * 30, 0.55, 0.98));
    }
    // The table under a checked cloth.
    cairo_rectangle(cr, 0, table, W, H - table);
    FillLinear(cr, 0, table, 0, H, { 0.98, 0.97, 0.95 }, { 0.8, 0.8, 0.82 });
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 11; ++c)
            if ((r + c) % 2 == 0) {
                // The squares are fixed at 60 by 45, so the pattern covers 660 across and 360 down
                // from the table's edge whatever the picture's size. The red is half transparent,
                // which lets the cloth's own shading show through.
                cairo_rectangle(cr, c * 60, table + r * 45, 60, 45);
                FillWith(cr, { 0.9, 0.3, 0.3 }, 0.55);
            }
    // The cake: two tiers, icing drips and lit candles.
    const double cx = W * 0.5 + (lightX < W / 2 ? 40 : -40);
    // Each row holds a tier's width and height, with the lower, larger tier first.
    const double tiers[2][2] = { { 260, 110 }, { 170, 90 } };
    // Runs upwards as the tiers are stacked: table + 20 at the start, table - 90 after the first
    // and table - 180 after the second. The candles below depend on the final value, so they
    // follow automatically if a tier changes height.
    double top = table + 20;
    for (int t = 0; t < 2; ++t) {
        const double w = tiers[t][0], h = tiers[t][1];
        cairo_rectangle(cr, cx - w / 2, top - h, w, h);
        FillLinear(cr, cx - w / 2, 0, cx + w / 2, 0, t ? Rgb { 1, 0.85, 0.9 } : Rgb { 0.55, 0.32, 0.2 }, t ? Rgb { 0.9, 0.65, 0.75 } : Rgb { 0.4, 0.22, 0.12 });
        // Ten drips of three repeating lengths, with half-heights of 12, 17 and 22, hang from the
        // tier's top edge. A half-width of w / 22 is just under half their spacing, so thin gaps
        // of cake remain between them.
        for (int d = 0; d < 10; ++d)
            FillEllipse(cr, cx - w / 2 + (d + 0.5) * w / 10, top - h + 6, w / 22, 12 + (d % 3) * 5, { 1, 0.97, 0.95 });
        top -= h;
    }
    for (int k = 0; k < 5; ++k) {
        // The candles stand from cx - 60 to cx + 60, within the upper tier's 85 to each side. A
        // flame centred 50 above the cake with a half-height of 10 just touches the top of its
        // 40-unit candle.
        const double kx = cx - 60 + k * 30;
        cairo_rectangle(cr, kx - 4, top - 40, 8, 40);
        FillWith(cr, Hsv(k * 70, 0.5, 1));
        FillEllipse(cr, kx, top - 50, 6, 10, { 1, 0.8, 0.3 });
        FillGlow(cr, kx, top - 52, 24, { 1, 0.85, 0.4 }, 0.5);
    }
    // Cupcakes and presents around it.
    DrawCupcake(cr, cx - 230, table + 20, 90, rng.Range(0, 360));
    DrawCupcake(cr, cx + 230, table + 40, 90, rng.Range(0, 360));
    Present(cr, 40, H - 40, 150, 120, { 0.3, 0.5, 0.9 }, { 1, 0.85, 0.2 });
    Present(cr, W - 200, H - 30, 160, 140, { 0.95, 0.75, 0.2 }, { 0.85, 0.2, 0.3 });
    Present(cr, W * 0.42, H - 20, 120, 90, { 0.4, 0.75, 0.4 }, { 1, 1, 1 });
    // Confetti is scattered only from the table's edge downwards and is drawn after the cake and
    // presents, so some of it lies on top of them.
    for (int i = 0; i < Count(variant, 30); ++i) // confetti
        FillEllipse(cr, rng.Range(0, W), rng.Range(table, H), 5, 3, Hsv(rng.Range(0, 360), 0.7, 1));
    DrawFinishingLight(cr, rng, lightX, 100, { 1, 0.93, 0.85 });
}

} // namespace

// The light's side is drawn before the choice of place, so all three start from the same point in
// the random sequence and differ only in what they then draw. The take cycles through them: 0 and
// 3 give the sweet shop, 1 and 4 the ice cream parlour, 2 and 5 the birthday table. A fourth place
// would need the divisor changed as well as a new case.
void DrawSweets(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    // Each showing is another place for sweet things.
    const double lightX = SideX(rng);
    switch (variant.take % 3) {
    case 0: CandyShop(cr, rng, variant, lightX); break;
    case 1: IceCreamParlour(cr, rng, variant, lightX); break;
    default: BirthdayTable(cr, rng, variant, lightX); break;
    }
}

} // namespace assetgen
