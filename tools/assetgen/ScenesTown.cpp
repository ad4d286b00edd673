// Towns and festivals and the ways between them: streets, markets, canals,
// castles, fairs, lanterns, a city at night, a railway and an airfield.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "tools/assetgen/SceneDrawers.h"
#include "tools/assetgen/SceneParts.h"

namespace assetgen {
namespace {

// Fills the width with a row of houses standing on baseY, walking x from left to right until it
// passes W. The callers paint the ground in front of the row afterwards, so the order is street
// first, then grass, cobbles or snow. Scale multiplies widths, heights and gaps together and must
// be positive, since a zero step would never reach W. At 0.75 a house is 82.5 to 127.5 wide with a
// gap of 7.5 to 22.5.
void DrawStreet(cairo_t* cr, SeededRandom& rng, double baseY, bool night, double scale)
{
    // Starting up to 40 left of the edge lets the first house be cut off by the frame, so the row
    // seems to run on beyond it.
    double x = rng.Range(-40, 0);
    while (x < W) {
        const double w = rng.Range(110, 170) * scale;
        const double h = rng.Range(140, 260) * scale;
        // Night walls keep a fixed low saturation and brightness and vary only in hue, while day
        // walls vary in all three. The night branch therefore takes one random draw and the day
        // branch three, so changing the flag also changes what later draws return.
        const Rgb wall = night ? Hsv(rng.Range(0, 360), 0.4, 0.45) : Hsv(rng.Range(0, 360), rng.Range(0.35, 0.65), rng.Range(0.8, 1.0));
        DrawHouse(cr, x, baseY, w, h, wall, Hsv(rng.Range(0, 40), 0.7, night ? 0.4 : 0.7), night);
        x += w + rng.Range(10, 30) * scale;
    }
}


// A heap of round fruit or vegetables in a crate.
void Crate(cairo_t* cr, SeededRandom& rng, double x, double y, double w, Rgb produce)
{
    // Sizes here hang on r, an eighth of the crate's width, so one width argument scales fruit and
    // box together. With w = 80, r is 10 and the bottom row has centres at x + 12, 32, 52 and 72.
    const double r = w / 8;
    // The second row has one fruit fewer and starts one r further right, so each of its fruits
    // rests over a gap in the row below. With r = 10 its centres are x + 22, 42 and 62, and they
    // sit 14 higher.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 4 - row; ++i) {
            const double px = x + r * (1.2 + row) + i * r * 2;
            const double py = y - r * 0.4 - row * r * 1.4;
            // A cairo arc joins itself by a line to the current point if there is one. The loop
            // therefore relies on the fill at its end to leave an empty path behind, or streaks
            // would link the fruits.
            cairo_arc(cr, px, py, r * rng.Range(0.9, 1.05), 0, 2 * M_PI);
            // The gradient's centre is moved up and to the left by 0.3 r, which puts the highlight
            // off centre and makes the disc read as a ball lit from the upper left.
            FillRadial(cr, px - r * 0.3, py - r * 0.3, r * 1.3, Lighter(produce, 0.35), Darker(produce, 0.1));
        }
    // The box is painted after the fruit and starts 0.6 r above y, so it covers the lower part of
    // the bottom row and the heap looks sunk into it rather than balanced on top.
    cairo_rectangle(cr, x, y - r * 0.6, w, r * 2.4);
    FillLinear(cr, x, y, x, y + r * 2, { 0.78, 0.6, 0.38 }, { 0.6, 0.42, 0.25 });
    cairo_move_to(cr, x, y + r * 0.6);
    cairo_rel_line_to(cr, w, 0);
    StrokeWith(cr, { 0.5, 0.35, 0.2 }, 2);
}

// Cobbles in rows that grow towards the viewer.
void Cobbles(cairo_t* cr, SeededRandom& rng, double top, Rgb stone)
{
    cairo_rectangle(cr, 0, top, W, H - top);
    FillLinear(cr, 0, top, W * 0.3, H, Lighter(stone, 0.1), Darker(stone, 0.2));
    double y = top + 4;
    int row = 0;
    while (y < H) {
        // Size depends on the distance below top, and both the spacing across and the step down
        // depend on size, so the whole pattern widens together. At the first row, 4 below top, it
        // is 6.28, and 100 below top it is 13. The constant 6 also keeps the step above zero, so
        // the loop ends.
        const double size = 6 + (y - top) * 0.07;
        // Odd rows start one size further right, about half of the 2.1 size spacing, which
        // staggers the joints like laid stone. Running on to W + size keeps the right edge
        // covered.
        for (double x = (row % 2) * size; x < W + size; x += size * 2.1)
            FillEllipse(cr, x + rng.Range(-1, 1), y, size, size * 0.45, Lighter(stone, rng.Range(0.0, 0.25)), 0.8);
        y += size * 1.1;
        ++row;
    }
}

// A lit window grid of an office tower.
void Tower(cairo_t* cr, SeededRandom& rng, double x, double baseY, double w, double h, Rgb wall, double litShare)
{
    cairo_rectangle(cr, x, baseY - h, w, h);
    FillLinear(cr, x, 0, x + w, 0, Lighter(wall, 0.08), Darker(wall, 0.2));
    // One column for each full 18 of width, but never fewer than two. A tower 50 wide gets 2
    // columns with cells of 19 and windows of 14, and one 95 wide gets 5 columns with windows of
    // 11.6.
    const int cols = std::max(2, static_cast<int>(w / 18));
    // Rows start 12 below the roof and repeat every 20. Stopping at baseY - 14 leaves room for the
    // window's height of 10, so no window reaches the ground line. A tower only 60 high still gets
    // two rows.
    for (double y = baseY - h + 12; y < baseY - 14; y += 20)
        for (int c = 0; c < cols; ++c) {
            // A dark window is not drawn at all, so the wall itself stands for it. The colour
            // draws below happen only for lit cells.
            if (!rng.Chance(litShare))
                continue;
            cairo_rectangle(cr, x + 6 + c * (w - 12) / cols, y, (w - 12) / cols - 5, 10);
            FillWith(cr, Hsv(rng.Range(38, 52), rng.Range(0.35, 0.7), 1.0), 0.9);
        }
}

} // namespace

// Builds the picture from back to front: sky, hill, curtain wall, towers, gate, road, and then the
// small things in the foreground. Nearly everything in the castle is placed from two anchors, cx
// for the middle and base for the foot of the walls, so moving either one moves walls, towers,
// gate and banners together.
void DrawCastle(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    // The parity of the seed picks the starting time, odd for day and even for night, and
    // TimeForTake then works out the time for this take from it.
    const TimeOfDay time = TimeForTake(variant.seed % 2 ? TimeOfDay::Day : TimeOfDay::Night, variant.take);
    // The light sits in a band near either side and never in the middle, where the towers would
    // stand in front of it.
    const double sunX = rng.Chance(0.5) ? rng.Range(80, 200) : rng.Range(W - 200, W - 80);
    DrawSky(cr, rng, SkyFor(time, rng.Range(-8, 8)), H * 0.6, sunX, 110);
    DrawSunOrMoon(cr, rng, time, sunX, 110, 50);
    DrawCloud(cr, rng.Range(60, W - 60), 200, 60, time == TimeOfDay::Night ? 0.3 : 0.85);
    // This is a brightness factor and not a flag. It multiplies the value of grass, stone, roofs
    // and leaves, and the small amount added after it keeps the darkest colours off black: the
    // dark grass goes from 0.6 by day to 0.325 at night.
    const double night = time == TimeOfDay::Night ? 0.5 : 1.0;
    const double grass = rng.Range(80, 140);
    DrawHill(cr, rng, H * 0.62, 35, Hsv(grass, 0.6, 0.55 * night + 0.05), Hsv(grass + 15, 0.45, 0.8 * night + 0.05));
    const Rgb stone = Hsv(rng.Range(20, 50), rng.Range(0.1, 0.3), 0.85 * night + 0.1);
    const Rgb roof = Hsv(rng.Range(0, 360), 0.7, 0.75 * night + 0.1);
    const double base = H * 0.66;
    const double cx = W / 2 + rng.Range(-50, 50);
    cairo_rectangle(cr, cx - 170, base - 230, 340, 230);
    FillLinear(cr, cx - 170, 0, cx + 170, 0, Lighter(stone, 0.1), Darker(stone, 0.2));
    // The teeth are 24 wide on a pitch of 40 and reach 1 below the top of the wall, which avoids a
    // seam. The ninth ends 4 past the wall's right end, and the right-hand tower, painted next,
    // hides that.
    for (int i = 0; i < 9; ++i) { // battlements
        cairo_rectangle(cr, cx - 170 + i * 40, base - 255, 24, 26);
        FillWith(cr, Darker(stone, 0.05));
    }
    // Each row holds the offset from cx, the height, and half the width. The two outer towers come
    // first, so the taller inner ones are painted after them.
    const double towers[4][3] = { { -200, 320, 60 }, { 200, 320, 60 }, { -70, 400, 48 }, { 70, 380, 44 } };
    for (const auto& t : towers) {
        const double tx = cx + t[0];
        cairo_rectangle(cr, tx - t[2], base - t[1], t[2] * 2, t[1]);
        FillLinear(cr, tx - t[2], 0, tx + t[2], 0, Lighter(stone, 0.15), Darker(stone, 0.25));
        // The roof overhangs the tower by 12 on both sides and is 2.2 half-widths high. For the
        // first tower the eaves lie at base - 320 and the peak at base - 452, and the pole adds 40
        // more. Pole and flag repeat the same peak expression, so a change to the roof's height
        // has to be made in all of them.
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
    // The gate goes up the left side, over a half circle and down the right. With y growing
    // downwards, the arc from pi to 2 pi runs over the top, so the opening is 90 wide and 135 high
    // in the middle.
    cairo_move_to(cr, cx - 45, base);
    cairo_line_to(cr, cx - 45, base - 90);
    cairo_arc(cr, cx, base - 90, 45, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + 45, base);
    cairo_close_path(cr);
    FillWith(cr, { 0.45, 0.28, 0.15 });
    // The road starts at the same two points as the foot of the gate and widens from 90 to 300 at
    // the bottom edge, which gives the sense of depth. It is painted after the gate so that the
    // two meet without a gap.
    cairo_move_to(cr, cx - 45, base);
    cairo_curve_to(cr, cx - 60, H * 0.8, cx - 200, H * 0.9, cx - 150, H);
    cairo_line_to(cr, cx + 150, H);
    cairo_curve_to(cr, cx + 100, H * 0.9, cx + 60, H * 0.8, cx + 45, base);
    cairo_close_path(cr);
    FillLinear(cr, 0, base, 0, H, { 0.85, 0.75, 0.55 }, { 0.7, 0.55, 0.38 });
    // The first two trees go left and the last two right, each at least 200 from cx, which keeps
    // the trunks off the road and the gate.
    for (int i = 0; i < 4; ++i) {
        const double x = i < 2 ? rng.Range(20, cx - 200) : rng.Range(cx + 200, W - 20);
        DrawRoundTree(cr, x, rng.Range(H * 0.8, H * 0.95), rng.Range(50, 80), Hsv(grass + rng.Range(-20, 20), 0.6, 0.55 * night + 0.1), { 0.4, 0.28, 0.18 });
    }
    for (int b = 0; b < 5; ++b) // rooks round the towers
        DrawBird(cr, cx + rng.Range(-220, 220), rng.Range(120, 260), rng.Range(16, 26), { 0.2, 0.18, 0.2 });
    // The well goes to the side the castle has shifted away from, where there is more open ground.
    const double wellX = cx < W / 2 ? W - 90 : 90, wellY = H - 60; // a stone well by the road
    cairo_rectangle(cr, wellX - 40, wellY - 50, 80, 50);
    FillLinear(cr, wellX - 40, 0, wellX + 40, 0, { 0.7, 0.68, 0.65 }, { 0.45, 0.43, 0.42 });
    cairo_move_to(cr, wellX - 36, wellY - 50);
    cairo_line_to(cr, wellX - 36, wellY - 110);
    cairo_move_to(cr, wellX + 36, wellY - 50);
    cairo_line_to(cr, wellX + 36, wellY - 110);
    StrokeWith(cr, { 0.4, 0.28, 0.18 }, 6);
    cairo_move_to(cr, wellX - 50, wellY - 108);
    cairo_line_to(cr, wellX, wellY - 135);
    cairo_line_to(cr, wellX + 50, wellY - 108);
    cairo_close_path(cr);
    FillWith(cr, { 0.6, 0.25, 0.2 });
    for (int i = 0; i < 4; ++i) { // sheep grazing on the castle's hill
        const double sx = i % 2 ? rng.Range(20, cx - 170) : rng.Range(cx + 170, W - 20), sy = rng.Range(H * 0.7, H * 0.78);
        FillEllipse(cr, sx, sy, 22, 14, Lighter({ 0.95, 0.95, 0.9 }, 0) );
        FillEllipse(cr, sx + 18, sy - 6, 8, 7, { 0.25, 0.2, 0.2 });
        // Both legs are collected in one path and stroked once. This has to come after the two
        // ellipses, because those fills would otherwise use up the half-built path.
        cairo_move_to(cr, sx - 10, sy + 10);
        cairo_rel_line_to(cr, 0, 10);
        cairo_move_to(cr, sx + 10, sy + 10);
        cairo_rel_line_to(cr, 0, 10);
        StrokeWith(cr, { 0.25, 0.2, 0.2 }, 3);
    }
    for (int b = 0; b < 2; ++b) { // banners hanging from the walls
        const double bx = cx + (b ? 120 : -150);
        // The lower edge turns up by 15 at its middle point, which cuts the swallowtail. The
        // banners are painted after the towers, so they lie in front where the two overlap.
        cairo_move_to(cr, bx, base - 200);
        cairo_line_to(cr, bx + 34, base - 200);
        cairo_line_to(cr, bx + 34, base - 110);
        cairo_line_to(cr, bx + 17, base - 125);
        cairo_line_to(cr, bx, base - 110);
        cairo_close_path(cr);
        FillWith(cr, b ? Rgb { 0.2, 0.35, 0.75 } : Rgb { 0.8, 0.15, 0.15 });
        FillEllipse(cr, bx + 17, base - 170, 8, 8, { 0.95, 0.8, 0.3 });
    }
    // The position matches the one given to the sky and to the sun or moon, so the final light
    // comes from the same place. Each scene here makes this call last, after everything else has
    // been painted.
    DrawFinishingLight(cr, rng, sunX, 110, SkyFor(time, 0).glow);
}

// Layers two streets with a ground strip in front of each: a small far row on H * 0.6, grass over
// its foot, a larger near row on H * 0.8, then the road. The order matters, because the near
// houses must cover the far ones and leave them visible only through the gaps.
void DrawTown(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = TimeForTake(TimeOfDay::Day, variant.take);
    const double sunX = rng.Chance(0.5) ? rng.Range(80, 200) : rng.Range(W - 200, W - 80);
    DrawSky(cr, rng, SkyFor(time, rng.Range(-8, 8)), H * 0.5, sunX, 120);
    DrawSunOrMoon(cr, rng, time, sunX, 120, 50);
    for (int i = 0; i < 3; ++i)
        DrawCloud(cr, rng.Range(40, W - 40), rng.Range(70, 260), rng.Range(35, 60), 0.85);
    const double grass = rng.Range(80, 140);
    DrawHill(cr, rng, H * 0.45, 30, Hsv(grass, 0.45, 0.7), Hsv(grass + 15, 0.35, 0.85));
    DrawStreet(cr, rng, H * 0.6, false, 0.75);
    cairo_rectangle(cr, 0, H * 0.6, W, H * 0.08);
    FillWith(cr, Hsv(grass, 0.55, 0.65));
    // Scale 1.1 against 0.75 for the row behind is what sets the two streets apart in depth. Near
    // houses are 154 to 286 high and far ones 105 to 195.
    DrawStreet(cr, rng, H * 0.8, false, 1.1);
    cairo_rectangle(cr, 0, H * 0.8, W, H * 0.2);
    FillLinear(cr, 0, H * 0.8, W, H, { 0.55, 0.55, 0.6 }, { 0.38, 0.38, 0.45 });
    // Dashes of 80 on a pitch of 140 leave gaps of 60, and the last of the five ends at x = 670.
    for (int i = 0; i < 5; ++i) {
        cairo_rectangle(cr, 30 + i * 140, H * 0.9, 80, 12);
        FillWith(cr, { 1, 1, 0.9 });
    }
    for (int i = 0; i < 3; ++i)
        DrawRoundTree(cr, rng.Range(30, W - 30), H * 0.82, rng.Range(45, 70), Hsv(grass + rng.Range(-25, 25), 0.6, 0.6), { 0.4, 0.28, 0.18 });
    // A yellow bus going one way and a cyclist the other.
    const double busX = sunX < W / 2 ? W * 0.52 : W * 0.05, busY = H * 0.95;
    RoundedRectPath(cr, busX, busY - 80, 260, 70, 14);
    FillLinear(cr, 0, busY - 80, 0, busY - 10, { 1, 0.82, 0.2 }, { 0.85, 0.6, 0.1 });
    // Five windows 36 wide on a pitch of 48 end at 242, inside the body's width of 260.
    for (int w = 0; w < 5; ++w) {
        cairo_rectangle(cr, busX + 14 + w * 48, busY - 70, 36, 26);
        FillWith(cr, { 0.6, 0.8, 0.92 });
    }
    FillEllipse(cr, busX + 55, busY - 8, 17, 17, { 0.15, 0.15, 0.15 });
    FillEllipse(cr, busX + 205, busY - 8, 17, 17, { 0.15, 0.15, 0.15 });
    const double bikeX = W - busX - 200, bikeY = H * 0.93;
    DrawBicycle(cr, bikeX, bikeY, 20, { 0.2, 0.5, 0.3 });
    FillEllipse(cr, bikeX + 32, bikeY - 56, 12, 20, { 0.85, 0.3, 0.25 });
    FillEllipse(cr, bikeX + 34, bikeY - 82, 9, 9, { 0.95, 0.8, 0.65 });
    DrawFinishingLight(cr, rng, sunX, 120, SkyFor(time, 0).glow);
}

// Works from the sky forwards, with the street held between two hills so that the houses seem to
// stand in a hollow. The moon's side is chosen first, and the spire, the first cloud and the lamp
// all go to the other side to balance it.
void DrawNightVillage(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const double moonX = rng.Chance(0.5) ? rng.Range(90, 200) : rng.Range(W - 200, W - 90);
    const double moonY = rng.Range(90, 170);
    DrawSky(cr, rng, SkyFor(TimeOfDay::Night, rng.Range(-10, 10)), H * 0.6, moonX, moonY);
    DrawStars(cr, rng, H * 0.55, 110);
    // Aurora ribbons hanging in curtains of light.
    for (int band = 0; band < 3; ++band) {
        // Adding 35 for each ribbon moves the hue from green towards blue, so the three differ
        // even when their random parts are alike. The range over all of them is 110 to 240.
        const Rgb c = Hsv(rng.Range(110, 170) + band * 35, 0.7, 0.9);
        const double y = rng.Range(120, 330);
        const double lift = rng.Range(-80, 80), sag = rng.Range(-90, 90);
        // Gives the height of the ribbon at t by the cubic Bezier formula. Its four control
        // heights must stay the same as those in the curve drawn below, or the rays come away from
        // the ribbon. With y = 200, lift = 80 and sag = -40, the height at t = 0.5 is 25 + 105 +
        // 60 + 22.5 = 212.5.
        auto at = [&](double t) {
            const double u = 1 - t;
            return y * u * u * u + 3 * (y + lift) * u * u * t + 3 * (y + sag) * u * t * t + (y - 20) * t * t * t;
        };
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, W * 0.3, y + lift, W * 0.6, y + sag, W, y - 20);
        StrokeWith(cr, c, 40, 0.28);
        for (int ray = 0; ray < 14; ++ray) {
            // One ray falls at a random place in each fourteenth of the width, so they look
            // irregular but never leave a wide hole. Using W * t for x is close enough to the
            // curve, whose own x at t = 0.5 is about 0.46 W.
            const double t = (ray + rng.Range(0, 1)) / 14;
            const double top = at(t);
            cairo_move_to(cr, W * t, top - rng.Range(20, 70));
            cairo_line_to(cr, W * t + rng.Range(-6, 6), top + 20);
            StrokeWith(cr, c, rng.Range(6, 16), rng.Range(0.1, 0.3));
        }
    }
    // The moon is painted after the ribbons so that their light does not lie across its face.
    DrawMoon(cr, moonX, moonY, 50);
    DrawCloud(cr, W - moonX, rng.Range(90, 160), 60, 0.22);
    DrawCloud(cr, rng.Range(150, W - 150), rng.Range(260, 330), 45, 0.18);
    // The spire goes up before the hill, so the hill can cover its foot at H * 0.6 and it seems to
    // rise from behind.
    const double spireX = moonX < W / 2 ? W * 0.8 : W * 0.2; // the church spire against the sky
    cairo_move_to(cr, spireX - 24, H * 0.6);
    cairo_line_to(cr, spireX - 24, H * 0.42);
    cairo_line_to(cr, spireX, H * 0.3);
    cairo_line_to(cr, spireX + 24, H * 0.42);
    cairo_line_to(cr, spireX + 24, H * 0.6);
    cairo_close_path(cr);
    FillWith(cr, { 0.15, 0.14, 0.22 });
    FillEllipse(cr, spireX, H * 0.46, 9, 12, { 1, 0.85, 0.45 });
    // The bright head is at the upper left end of the streak, and the trail runs 140 right and 50
    // down from it.
    const double starX = rng.Range(W * 0.2, W * 0.6), starY = rng.Range(60, 200);
    cairo_move_to(cr, starX, starY);
    cairo_line_to(cr, starX + 140, starY + 50);
    StrokeWith(cr, { 1, 1, 0.9 }, 3, 0.6);
    FillEllipse(cr, starX, starY, 4, 4, { 1, 1, 1 });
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
    // A street lamp glowing at the end of the lane.
    const double lampX = moonX < W / 2 ? W - 60 : 60;
    cairo_move_to(cr, lampX, H * 0.9);
    cairo_line_to(cr, lampX, H * 0.62);
    StrokeWith(cr, { 0.12, 0.12, 0.15 }, 6);
    FillGlow(cr, lampX, H * 0.62, 60, { 1, 0.85, 0.45 }, 0.6);
    FillEllipse(cr, lampX, H * 0.62, 12, 16, { 1, 0.9, 0.6 });
    // Each puff lies 40 further right and 14 higher than the last and is larger by 5 and 3, so the
    // trail widens as it climbs.
    for (int p = 0; p < 5; ++p) // smoke from a chimney drifting across
        FillEllipse(cr, 120 + p * 40, 390 - p * 14, 16 + p * 5, 11 + p * 3, { 0.6, 0.62, 0.72 }, 0.35);
    DrawFinishingLight(cr, rng, moonX, 130, { 0.85, 0.9, 1 });
}

// Puts the paving over the foot of the street, then three stalls, then the things lying in front.
// The stalls run through one shared counter for their goods, and the basket, cat and flower
// buckets take their sides from the sun's side.
void DrawMarket(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = variant.take % 2 ? TimeOfDay::Dawn : TimeOfDay::Day;
    const double sunX = SideX(rng);
    const double street = H * 0.42;
    DrawSky(cr, rng, SkyFor(time, 0), street - 150, sunX, 90);
    // The plain sun is enough here, as the time can only be dawn or day.
    DrawSun(cr, sunX, 90, 40, { 1, 0.92, 0.6 });
    DrawStreet(cr, rng, street, false, 1.0);
    Cobbles(cr, rng, street, { 0.72, 0.66, 0.6 });
    Bunting(cr, -10, 40, W + 10, 70, 60, 10, rng.Range(0, 360));
    // Three stalls, each with its own awning and goods, nearer ones lower and larger.
    const Rgb awnings[3] = { { 0.85, 0.2, 0.18 }, { 0.2, 0.55, 0.3 }, { 0.2, 0.4, 0.75 } };
    const Rgb produce[8] = { { 1, 0.55, 0.1 }, { 0.85, 0.1, 0.12 }, { 1, 0.9, 0.2 }, { 0.45, 0.75, 0.2 },
        { 0.5, 0.2, 0.5 }, { 0.95, 0.45, 0.55 }, { 0.3, 0.55, 0.25 }, { 0.75, 0.4, 0.2 } };
    // Each row gives left edge, counter height and width. The wide one stands 220 lower and
    // overlaps the other two in x, so it has to be painted last.
    const double stalls[3][3] = { { 20, street + 110, 290 }, { 350, street + 110, 290 }, { 110, street + 330, 440 } };
    // A random start in the list of goods, carried on across all the stalls. The remainder is
    // taken at each use, so the counter may run past the end. Starting from 6, the crates show 6,
    // 7, 0, then 1, 2, 3, then 4, 5, 6: three different kinds on each stall, with one kind shown
    // twice among the nine crates.
    int kind = rng.Int(0, 8);
    for (int i = 0; i < 3; ++i) {
        const double x = stalls[i][0], y = stalls[i][1], w = stalls[i][2];
        // Height follows from width, so a 290 stall is 159.5 high and the 440 one 242, and posts,
        // counter and awning stay in proportion.
        const double h = w * 0.55;
        cairo_rectangle(cr, x + 8, y - h, 8, h + 30);
        cairo_rectangle(cr, x + w - 16, y - h, 8, h + 30);
        FillWith(cr, { 0.5, 0.35, 0.22 });
        cairo_rectangle(cr, x, y + 10, w, h * 0.45);
        FillLinear(cr, x, y, x, y + h * 0.45, { 0.7, 0.5, 0.3 }, { 0.5, 0.33, 0.2 });
        const int crates = 3;
        for (int c = 0; c < crates; ++c)
            Crate(cr, rng, x + 10 + c * (w - 20) / crates, y + 10, (w - 20) / crates - 8, produce[kind++ % 8]);
        Awning(cr, x - 10, y - h - 10, w + 20, h * 0.28, awnings[i]);
        for (int g = 0; g < 4; ++g) { // strings of garlic, peppers and baskets hanging from it
            const double gx = x + w * (0.15 + g * 0.23) + rng.Range(-8, 8), gy = y - h + h * 0.3;
            const double length = rng.Range(40, 90);
            cairo_move_to(cr, gx, gy);
            cairo_line_to(cr, gx, gy + length);
            StrokeWith(cr, { 0.5, 0.4, 0.3 }, 2);
            // Steps of three through a list of eight give four different entries. With kind at 3
            // they are 3, 6, 1 and 4. The counter itself does not move, so the next stall's crates
            // carry on from where this one's ended.
            const Rgb hanging = produce[(kind + g * 3) % 8];
            for (int k = 0; k < 3; ++k)
                FillEllipse(cr, gx, gy + length * (0.4 + k * 0.25), 9 - k, 11 - k, hanging);
        }
    }
    // A wicker basket of bread and a cat asleep on the cobbles.
    const double basketX = sunX < W / 2 ? 40 : W - 200;
    cairo_move_to(cr, basketX, H - 70);
    cairo_line_to(cr, basketX + 160, H - 70);
    cairo_line_to(cr, basketX + 140, H - 10);
    cairo_line_to(cr, basketX + 20, H - 10);
    cairo_close_path(cr);
    FillWith(cr, { 0.75, 0.55, 0.3 });
    for (int b = 0; b < 3; ++b)
        FillEllipse(cr, basketX + 40 + b * 40, H - 80, 26, 14, { 0.85, 0.6, 0.3 });
    const double catX = W * 0.5 + (sunX < W / 2 ? 60 : -60), catY = H - 40;
    FillEllipse(cr, catX, catY, 46, 22, { 0.3, 0.28, 0.28 });
    FillEllipse(cr, catX + 38, catY - 10, 18, 16, { 0.3, 0.28, 0.28 });
    // Each ear is an open path of three points, and filling closes it by itself. The colour must
    // match the body and the tail, so that the pieces read as one cat.
    for (int e = 0; e < 2; ++e) {
        cairo_move_to(cr, catX + 28 + e * 16, catY - 20);
        cairo_rel_line_to(cr, 4, -14);
        cairo_rel_line_to(cr, 6, 12);
        FillWith(cr, { 0.3, 0.28, 0.28 });
    }
    cairo_move_to(cr, catX - 44, catY);
    cairo_curve_to(cr, catX - 70, catY - 10, catX - 60, catY + 25, catX - 20, catY + 20);
    StrokeWith(cr, { 0.3, 0.28, 0.28 }, 8);
    // Flower buckets and a basket in front.
    for (int i = 0; i < Count(variant, 3); ++i) {
        const double bx = (sunX < W / 2 ? W - 90 : 20) + (i % 2) * 35;
        const double by = H - 30 - i * 45;
        RoundedRectPath(cr, bx, by - 50, 60, 50, 8);
        FillWith(cr, { 0.55, 0.6, 0.65 });
        for (int f = 0; f < 4; ++f)
            DrawFlower(cr, bx + 10 + f * 13, by - 60 - (f % 2) * 12, 10, 6, Hsv(rng.Range(300, 420), 0.6, 1), { 1, 0.9, 0.4 }, f);
    }
    DrawFinishingLight(cr, rng, sunX, 90, SkyFor(time, 0).glow);
}

// Paints the house row first and remembers the centre and wall colour of each house, so that the
// water can repeat them as reflections. The bridge, bicycles and boats then go over the water. The
// quay height anchors houses, water and bridge alike.
void DrawCanal(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = TimeForTake(TimeOfDay::Day, variant.take);
    const bool night = time == TimeOfDay::Night;
    const double sunX = SideX(rng);
    const double quay = H * 0.5;
    DrawSky(cr, rng, SkyFor(time, 0), quay - 250, sunX, 90);
    DrawSunOrMoon(cr, rng, time, sunX, 90, 38);
    // Narrow gabled canal houses side by side.
    const Rgb bricks[5] = { { 0.6, 0.28, 0.2 }, { 0.35, 0.25, 0.22 }, { 0.85, 0.75, 0.6 }, { 0.5, 0.35, 0.3 }, { 0.7, 0.45, 0.3 } };
    std::vector<std::pair<double, Rgb>> fronts;
    double x = -5;
    // The start in the list of bricks is random, but each further house takes the next colour, so
    // two neighbours never share one.
    int k = rng.Int(0, 5);
    while (x < W) {
        const double w = rng.Range(85, 115), h = rng.Range(230, 320);
        const Rgb wall = night ? Darker(bricks[k % 5], 0.5) : bricks[k % 5];
        ++k;
        cairo_move_to(cr, x, quay);
        cairo_line_to(cr, x, quay - h);
        for (int step = 0; step < 3; ++step) { // stepped gable
            cairo_line_to(cr, x + w * (0.1 + step * 0.12), quay - h);
            cairo_line_to(cr, x + w * (0.1 + step * 0.12), quay - h - 22 * (step + 1));
        }
        cairo_line_to(cr, x + w * 0.62, quay - h - 66);
        for (int step = 2; step >= 0; --step) {
            cairo_line_to(cr, x + w * (0.9 - step * 0.12), quay - h - 22 * (step + 1));
            cairo_line_to(cr, x + w * (0.9 - step * 0.12), quay - h);
        }
        cairo_line_to(cr, x + w, quay - h);
        cairo_line_to(cr, x + w, quay);
        cairo_close_path(cr);
        FillLinear(cr, x, 0, x + w, 0, wall, Darker(wall, 0.15));
        // Rows of windows repeat every 62 and stop 50 above the quay, which leaves room for a
        // window of 40. A house 230 high gets three rows and one 320 high gets five.
        for (double wy = quay - h + 20; wy < quay - 50; wy += 62)
            for (int c = 0; c < 2; ++c) {
                cairo_rectangle(cr, x + w * (0.15 + c * 0.45), wy, w * 0.28, 40);
                FillWith(cr, night && rng.Chance(0.7) ? Rgb { 1, 0.82, 0.45 } : Rgb { 0.85, 0.9, 0.95 });
                // The fill has used up the path, so the same rectangle is laid again for the
                // frame.
                cairo_rectangle(cr, x + w * (0.15 + c * 0.45), wy, w * 0.28, 40);
                StrokeWith(cr, { 0.95, 0.95, 0.92 }, 3);
            }
        // The wall colour is stored as painted, already darkened at night, so the reflections
        // follow the time of day without a test of their own.
        fronts.push_back({ x + w / 2, wall });
        x += w;
    }
    cairo_rectangle(cr, 0, quay, W, 24);
    FillWith(cr, night ? Rgb { 0.25, 0.22, 0.2 } : Rgb { 0.5, 0.45, 0.42 });
    // The canal mirrors the houses in wavering streaks.
    const SkyColors sky = SkyFor(time, 0);
    cairo_rectangle(cr, 0, quay + 24, W, H - quay - 24);
    FillLinear(cr, 0, quay + 24, 0, H, Mix(sky.bottom, { 0.2, 0.3, 0.3 }, 0.5), { 0.08, 0.18, 0.2 });
    // Twelve short streaks go under each house, with a random sideways shift of up to 6 to make
    // them waver. Opacity falls from 0.45 to 0.12 going down. More than fifteen rows would take it
    // below zero.
    for (const auto& front : fronts) {
        for (int i = 0; i < 12; ++i) {
            const double y = quay + 30 + i * 24;
            cairo_move_to(cr, front.first - 40 + rng.Range(-6, 6), y);
            cairo_rel_line_to(cr, 80, 0);
            StrokeWith(cr, front.second, 10, 0.45 - i * 0.03);
        }
    }
    // A humped brick bridge with bicycles against its rail.
    const double bridgeY = quay + 150;
    cairo_move_to(cr, 0, bridgeY - 10);
    cairo_curve_to(cr, W * 0.3, bridgeY - 60, W * 0.7, bridgeY - 60, W, bridgeY - 10);
    cairo_line_to(cr, W, bridgeY + 60);
    cairo_line_to(cr, W * 0.75, bridgeY + 60);
    cairo_arc_negative(cr, W * 0.5, bridgeY + 60, W * 0.25, 0, M_PI);
    cairo_line_to(cr, 0, bridgeY + 60);
    cairo_close_path(cr);
    FillLinear(cr, 0, bridgeY - 60, 0, bridgeY + 60, Darker({ 0.65, 0.35, 0.25 }, night ? 0.5 : 0), Darker({ 0.45, 0.25, 0.18 }, night ? 0.5 : 0));
    for (int b = 0; b < Count(variant, 2); ++b) {
        const double bx = 80 + b * 140 + rng.Range(-20, 20);
        const double t = (bx + 31) / W; // the wheels stand on the hump of the deck
        // This is the height of the deck's curve at t, less 24 for the wheels. The curve's ends
        // lie at bridgeY - 10 and its control points 50 higher, and 3 times 50 gives the 150. At t
        // = 0.5 the deck is 37.5 above its ends. If the control points change, the 150 has to
        // change with them.
        const double by = bridgeY - 10 - 150 * t * (1 - t) - 24;
        DrawBicycle(cr, bx, by, 22, b % 2 ? Rgb { 0.8, 0.2, 0.2 } : Rgb { 0.2, 0.4, 0.75 });
    }
    // Boats moored along the near water.
    for (int i = 0; i < Count(variant, 2); ++i) {
        // Odd boats are set 150 higher so that neighbours do not cover each other: the first lies
        // at H - 90 and the second at H - 200.
        const double by = H - 90 + i * 40 - (i % 2) * 150;
        // The hull is 240 long, so the upper limit leaves at least 20 free at the right edge.
        const double bx = rng.Range(60, W - 260);
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + 240, by);
        cairo_line_to(cr, bx + 210, by + 40);
        cairo_line_to(cr, bx + 20, by + 40);
        cairo_close_path(cr);
        FillWith(cr, i % 2 ? Rgb { 0.15, 0.35, 0.3 } : Rgb { 0.55, 0.3, 0.15 });
        cairo_rectangle(cr, bx + 60, by - 30, 90, 30);
        FillWith(cr, { 0.92, 0.9, 0.85 });
    }
    DrawFinishingLight(cr, rng, sunX, 90, sky.glow);
}

// One coin toss, wheelLeft, settles the layout. The wheel and tents take one side, and the sun or
// moon, the carousel and the popcorn stand take the other. New things should follow the same flag,
// or they will land on top of the large pieces.
void DrawFairground(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = variant.take % 2 ? TimeOfDay::Night : TimeOfDay::Sunset;
    const bool wheelLeft = rng.Chance(0.5);
    const double sunX = wheelLeft ? W - 120 : 120;
    const double ground = H * 0.66;
    DrawSky(cr, rng, SkyFor(time, 0), ground, sunX, ground - 200);
    DrawSunOrMoon(cr, rng, time, sunX, ground - 200, 45);
    // The ferris wheel.
    const double wx = wheelLeft ? W * 0.34 : W * 0.66, wy = ground - 260, r = 200;
    cairo_move_to(cr, wx - 90, ground);
    cairo_line_to(cr, wx, wy);
    cairo_line_to(cr, wx + 90, ground);
    StrokeWith(cr, { 0.35, 0.3, 0.35 }, 10);
    cairo_arc(cr, wx, wy, r, 0, 2 * M_PI);
    StrokeWith(cr, { 0.95, 0.9, 0.85 }, 8);
    cairo_arc(cr, wx, wy, r * 0.92, 0, 2 * M_PI);
    StrokeWith(cr, { 0.9, 0.35, 0.35 }, 3);
    const int cars = 12;
    for (int i = 0; i < cars; ++i) {
        // Twelve spokes lie 30 degrees apart. The 0.2 turns the wheel by about 11 degrees so that
        // it does not stand squarely upright. The cabin loop below uses the same expression and
        // has to keep it, or the cabins leave the ends of their spokes.
        const double a = i * 2 * M_PI / cars + 0.2;
        cairo_move_to(cr, wx, wy);
        cairo_line_to(cr, wx + r * std::cos(a), wy + r * std::sin(a));
        StrokeWith(cr, { 0.9, 0.88, 0.85 }, 2.5);
    }
    // The cabins have a loop of their own so that they lie over all the spokes. They are set by an
    // offset straight down from the rim and are not turned with the spoke, so they hang upright.
    // The hue step of 30 goes once round the colour circle.
    for (int i = 0; i < cars; ++i) {
        const double a = i * 2 * M_PI / cars + 0.2;
        const double cx = wx + r * std::cos(a), cy = wy + r * std::sin(a);
        RoundedRectPath(cr, cx - 18, cy + 4, 36, 28, 8);
        FillWith(cr, Hsv(i * 30, 0.7, 0.95));
    }
    FillEllipse(cr, wx, wy, 14, 14, { 0.9, 0.75, 0.3 });
    // The carousel: a striped roof, poles and horses.
    const double cx = wheelLeft ? W * 0.72 : W * 0.28, cy = ground + 40;
    cairo_rectangle(cr, cx - 150, cy - 160, 300, 160);
    FillWith(cr, time == TimeOfDay::Night ? Rgb { 0.35, 0.22, 0.3 } : Rgb { 0.6, 0.4, 0.45 });
    // Eight triangles share one peak, and 8 times 42.5 gives 340, so the roof runs from 170 left
    // of cx to 170 right and overhangs the 300 wide body by 20 on each side.
    for (int i = 0; i < 8; ++i) {
        cairo_move_to(cr, cx, cy - 280);
        cairo_line_to(cr, cx - 170 + i * 42.5, cy - 160);
        cairo_line_to(cr, cx - 170 + (i + 1) * 42.5, cy - 160);
        cairo_close_path(cr);
        FillWith(cr, i % 2 ? Rgb { 0.98, 0.95, 0.9 } : Rgb { 0.85, 0.15, 0.2 });
    }
    for (int i = 0; i < 5; ++i) {
        const double px = cx - 120 + i * 60;
        cairo_move_to(cr, px, cy - 160);
        cairo_line_to(cr, px, cy - 10);
        StrokeWith(cr, { 0.95, 0.8, 0.3 }, 4);
        // Every second horse is 25 lower, as if caught halfway through its ride. The same parity
        // picks the coat.
        const double hy = cy - 80 + (i % 2) * 25;
        FillEllipse(cr, px, hy, 26, 13, i % 2 ? Rgb { 1, 1, 1 } : Rgb { 0.95, 0.75, 0.5 });
        FillEllipse(cr, px + 22, hy - 14, 9, 12, i % 2 ? Rgb { 1, 1, 1 } : Rgb { 0.95, 0.75, 0.5 });
    }
    cairo_rectangle(cr, cx - 160, cy - 12, 320, 16);
    FillWith(cr, { 0.9, 0.7, 0.3 });
    // The ground, tents and strings of lights.
    cairo_rectangle(cr, 0, cy + 4, W, H - cy - 4);
    FillLinear(cr, 0, cy, W * 0.3, H, { 0.55, 0.5, 0.4 }, { 0.3, 0.26, 0.22 });
    const double tx = wheelLeft ? 30 : W - 250;
    for (int t = 0; t < 2; ++t) {
        // Each tent is six panels of 20, so 120 wide on a pitch of 110, and the second overlaps
        // the first by 10. The pair needs 230 in all, which leaves a margin of 20 when it starts
        // at W - 250.
        const double x0 = tx + t * 110, y0 = H * 0.92;
        for (int i = 0; i < 6; ++i) {
            cairo_move_to(cr, x0 + 55, y0 - 200);
            cairo_line_to(cr, x0 + i * 20, y0);
            cairo_line_to(cr, x0 + (i + 1) * 20, y0);
            cairo_close_path(cr);
            FillWith(cr, i % 2 ? Rgb { 0.98, 0.95, 0.9 } : (t ? Rgb { 0.2, 0.4, 0.8 } : Rgb { 0.95, 0.7, 0.15 }));
        }
    }
    StringLights(cr, 0, 60, W, 120, 80, 16, { 1, 0.85, 0.45 });
    StringLights(cr, 0, ground - 20, W, ground - 60, 60, 14, { 1, 0.6, 0.5 });
    for (int i = 0; i < Count(variant, 4); ++i) { // balloons on strings
        // A string hangs 90 below its balloon, so stopping at H - 120 keeps its lower end at least
        // 30 above the edge.
        const double bx = rng.Range(40, W - 40), by = rng.Range(ground + 120, H - 120);
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + 4, by + 90);
        StrokeWith(cr, { 0.9, 0.9, 0.9 }, 1.5);
        FillEllipse(cr, bx, by - 18, 16, 20, Hsv(rng.Range(0, 360), 0.7, 1));
    }
    // A popcorn stand with its striped roof.
    const double popX = wheelLeft ? W - 170 : 30, popY = H - 30;
    cairo_rectangle(cr, popX, popY - 110, 140, 110);
    FillWith(cr, { 0.95, 0.9, 0.8 });
    Awning(cr, popX - 10, popY - 150, 160, 40, { 0.85, 0.15, 0.2 });
    for (int k = 0; k < 14; ++k)
        FillEllipse(cr, popX + 20 + rng.Range(0, 100), popY - 95 + rng.Range(0, 30), 7, 6, { 1, 0.95, 0.75 });
    if (time == TimeOfDay::Night) { // a firework over the far side
        // The rays are gathered into one path and stroked together after the loop. Since the
        // stroke is half transparent, separate strokes would show darker spots wherever rays
        // crossed.
        for (int k = 0; k < 12; ++k) {
            const double a = k * M_PI / 6;
            cairo_move_to(cr, 500 + std::cos(a) * 14, 50 + std::sin(a) * 14);
            cairo_line_to(cr, 500 + std::cos(a) * 50, 50 + std::sin(a) * 50);
        }
        StrokeWith(cr, { 1, 0.8, 0.4 }, 3, 0.85);
    }
    // The last light is centred on the wheel's hub and not on the sun or moon, so the wheel
    // becomes the focus of the picture.
    DrawFinishingLight(cr, rng, wx, wy, { 1, 0.85, 0.6 });
}

// Treats the height in the picture as distance, in opposite ways above and below the river line:
// sky lanterns shrink as they rise, and floating candles grow as they come nearer the bottom edge.
// The sky, roofs and fireworks are done before the water, and the paper lanterns hang over the
// sky.
void DrawLanterns(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const double moonX = SideX(rng);
    const double river = H * 0.55;
    DrawSky(cr, rng, SkyFor(TimeOfDay::Night, 0), river, moonX, 110);
    DrawStars(cr, rng, river, 60);
    DrawMoon(cr, moonX, 110, 36);
    // Fireworks bursting over the roofs.
    for (int f = 0; f < Count(variant, 2); ++f) {
        const double fx = rng.Range(100, W - 100), fy = rng.Range(120, 280), fr = rng.Range(60, 100);
        const Rgb c = Hsv(rng.Range(0, 360), 0.6, 1);
        // Sixteen rays, 22.5 degrees apart, start at 0.3 of the radius and leave the centre empty.
        // Each is stroked at once, because the spark at its tip is a separate fill.
        for (int i = 0; i < 16; ++i) {
            const double a = i * M_PI / 8;
            cairo_move_to(cr, fx + std::cos(a) * fr * 0.3, fy + std::sin(a) * fr * 0.3);
            cairo_line_to(cr, fx + std::cos(a) * fr, fy + std::sin(a) * fr);
            StrokeWith(cr, c, 3, 0.85);
            FillEllipse(cr, fx + std::cos(a) * fr, fy + std::sin(a) * fr, 4, 4, Lighter(c, 0.5));
        }
    }
    // Curved temple roofs on the far bank.
    for (int i = 0; i < 4; ++i) {
        // Dividing by 3.5 puts the four roofs at 0, 0.29, 0.57 and 0.86 of the width, so the first
        // is cut by the left edge. The walls are drawn down to the river line whatever the roof's
        // height.
        const double rx = i * W / 3.5 + rng.Range(-20, 20), rw = rng.Range(130, 180), ry = river - rng.Range(60, 120);
        cairo_rectangle(cr, rx - rw * 0.35, ry, rw * 0.7, river - ry);
        FillWith(cr, { 0.2, 0.1, 0.12 });
        // The eaves reach 20 past half of rw on each side while the wall is only 0.7 rw wide. The
        // two curves mirror each other and rise 50 from the tips to the ridge, flat at first,
        // which gives the upturned look.
        cairo_move_to(cr, rx - rw / 2 - 20, ry + 10);
        cairo_curve_to(cr, rx - rw / 4, ry - 5, rx - rw / 6, ry - 30, rx, ry - 40);
        cairo_curve_to(cr, rx + rw / 6, ry - 30, rx + rw / 4, ry - 5, rx + rw / 2 + 20, ry + 10);
        cairo_close_path(cr);
        FillWith(cr, { 0.12, 0.08, 0.1 });
        for (int w = 0; w < 3; ++w) {
            cairo_rectangle(cr, rx - rw * 0.25 + w * rw * 0.18, ry + 20, rw * 0.1, 24);
            FillWith(cr, { 1, 0.75, 0.35 });
        }
    }
    // The river, with the glow of everything above on it.
    cairo_rectangle(cr, 0, river, W, H - river);
    FillLinear(cr, 0, river, 0, H, { 0.15, 0.12, 0.25 }, { 0.05, 0.05, 0.12 });
    // Sky lanterns rising, smaller and fainter as they go.
    for (int i = 0; i < Count(variant, 14); ++i) {
        const double y = rng.Range(60, river - 60);
        // Size grows with y, from about 8 at the very top to just under 30 at the river. A lantern
        // halfway down has s = 19. Glow and body both use s, so they shrink together.
        const double s = 8 + 22 * y / river;
        const double lx = rng.Range(20, W - 20);
        FillGlow(cr, lx, y, s * 2.5, { 1, 0.6, 0.25 }, 0.4);
        cairo_move_to(cr, lx - s * 0.6, y - s);
        cairo_line_to(cr, lx + s * 0.6, y - s);
        cairo_line_to(cr, lx + s * 0.45, y + s);
        cairo_line_to(cr, lx - s * 0.45, y + s);
        cairo_close_path(cr);
        FillLinear(cr, 0, y - s, 0, y + s, { 1, 0.85, 0.45 }, { 0.95, 0.45, 0.15 });
    }
    // Red paper lanterns on strings across the top.
    for (int row = 0; row < 2; ++row) {
        const double y0 = 30 + row * 60;
        cairo_move_to(cr, 0, y0);
        cairo_curve_to(cr, W * 0.3, y0 + 60, W * 0.7, y0 + 60, W, y0);
        StrokeWith(cr, { 0.2, 0.1, 0.1 }, 2);
        for (int i = 1; i < 7; ++i) {
            const double t = i / 7.0;
            // A flattened copy of the cord's sag plus 25 places the lanterns just under the cord.
            // At the middle the cord is 45 below y0 and the lantern's centre 58.75, so 13.75
            // lower. Changing the cord's control points means changing this too.
            const double lx = W * t, ly = y0 + 45 * 4 * t * (1 - t) * 0.75 + 25;
            FillEllipse(cr, lx, ly, 26, 22, { 0.9, 0.15, 0.12 });
            FillEllipse(cr, lx - 8, ly - 6, 8, 6, { 1, 0.6, 0.4 }, 0.7);
            cairo_rectangle(cr, lx - 10, ly - 26, 20, 6);
            cairo_rectangle(cr, lx - 10, ly + 20, 20, 6);
            FillWith(cr, { 0.95, 0.75, 0.2 });
        }
    }
    // Boats and floating candles on the water, each with its reflection.
    for (int i = 0; i < Count(variant, 10); ++i) {
        const double y = rng.Range(river + 30, H - 20);
        const double lx = rng.Range(20, W - 20);
        // Goes from 5 at the river line to 15 at the bottom edge, with 10 halfway, so near candles
        // are larger. The reflection is drawn before the candle so that the flame lies on top of
        // it.
        const double s = 5 + 10 * (y - river) / (H - river);
        cairo_move_to(cr, lx, y);
        cairo_rel_line_to(cr, 0, s * 5);
        StrokeWith(cr, { 1, 0.7, 0.3 }, s * 0.8, 0.35);
        FillEllipse(cr, lx, y, s * 1.5, s * 0.6, { 0.9, 0.55, 0.2 });
        FillEllipse(cr, lx, y - s * 0.8, s * 0.5, s * 0.8, { 1, 0.85, 0.4 });
    }
    for (int b = 0; b < 2; ++b) {
        const double bx = b ? W * 0.62 : W * 0.1, by = river + 120 + b * 170;
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + 200, by);
        cairo_line_to(cr, bx + 170, by + 30);
        cairo_line_to(cr, bx + 30, by + 30);
        cairo_close_path(cr);
        FillWith(cr, { 0.35, 0.18, 0.1 });
        cairo_move_to(cr, bx + 60, by);
        cairo_line_to(cr, bx + 60, by - 70);
        StrokeWith(cr, { 0.3, 0.15, 0.1 }, 4);
        FillEllipse(cr, bx + 60, by - 78, 14, 12, { 1, 0.3, 0.15 });
    }
    for (int i = 0; i < 6; ++i) { // more candles drifting near
        const double lx = rng.Range(W * 0.5, W - 20), ly = rng.Range(H * 0.85, H - 15);
        FillEllipse(cr, lx, ly, 12, 5, { 0.9, 0.55, 0.2 });
        FillEllipse(cr, lx, ly - 8, 5, 8, { 1, 0.85, 0.4 });
    }
    DrawFinishingLight(cr, rng, W / 2, river - 100, { 1, 0.7, 0.4 });
}

// The flag treeLeft divides the square: tree and snowman on one side, church, huts and lamp post
// on the other. Church and street go first, and the snow then begins at their foot.
void DrawWinterMarket(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const bool treeLeft = rng.Chance(0.5);
    const double square = H * 0.5;
    DrawSky(cr, rng, SkyFor(TimeOfDay::Night, 8), square, treeLeft ? W - 150 : 150, 120);
    DrawStars(cr, rng, square * 0.6, 40);
    // A church tower and snowy roofs behind.
    const double churchX = treeLeft ? W * 0.7 : W * 0.3;
    cairo_rectangle(cr, churchX - 40, square - 320, 80, 320);
    FillWith(cr, { 0.35, 0.32, 0.4 });
    cairo_move_to(cr, churchX - 50, square - 320);
    cairo_line_to(cr, churchX, square - 430);
    cairo_line_to(cr, churchX + 50, square - 320);
    cairo_close_path(cr);
    FillWith(cr, { 0.25, 0.35, 0.35 });
    cairo_arc(cr, churchX, square - 270, 20, 0, 2 * M_PI);
    FillWith(cr, { 1, 0.9, 0.6 });
    DrawStreet(cr, rng, square, true, 0.9);
    // Snow on the square, blue in the shadows and warm in the lamplight.
    cairo_rectangle(cr, 0, square, W, H - square);
    FillLinear(cr, 0, square, 0, H, { 0.78, 0.8, 0.92 }, { 0.6, 0.65, 0.82 });
    // The tree, with lights and a star.
    const double tx = treeLeft ? W * 0.24 : W * 0.76;
    // Each tier starts 90 above the last but is 150 high, so they overlap by 60. Half-widths are
    // 140, 112, 84 and 56. Going upwards lets every tier cover the tip of the one below it, and
    // its snowy edge stays visible.
    for (int tier = 0; tier < 4; ++tier) {
        const double bottom = H * 0.78 - tier * 90;
        const double half = 140 - tier * 28;
        cairo_move_to(cr, tx - half, bottom);
        cairo_line_to(cr, tx + half, bottom);
        cairo_line_to(cr, tx, bottom - 150);
        cairo_close_path(cr);
        FillLinear(cr, tx - half, 0, tx + half, 0, { 0.15, 0.45, 0.28 }, { 0.06, 0.25, 0.15 });
        cairo_move_to(cr, tx - half, bottom);
        cairo_line_to(cr, tx + half, bottom);
        StrokeWith(cr, { 0.95, 0.97, 1 }, 6);
    }
    for (int i = 0; i < Count(variant, 26); ++i) {
        // One number sets both height and spread, so the lights gather into a cone. At t = 0 they
        // lie up to 112 from the trunk's line, and at t = 1 up to 22.4. They are scattered after
        // the tiers so that no branch hides them.
        const double t = rng.Unit();
        const double y = H * 0.78 - 60 - t * 330;
        const double half = (140 - t * 112) * rng.Range(-0.8, 0.8);
        // About half of the lights take the same warm hue and the others any hue, which keeps the
        // tree mostly golden.
        FillEllipse(cr, tx + half, y, 5, 5, Hsv(rng.Chance(0.5) ? 45 : rng.Range(0, 360), 0.6, 1));
    }
    StarPath(cr, tx, H * 0.78 - 508, 14, 32);
    FillWith(cr, { 1, 0.85, 0.3 });
    // A child's snowman and a sled with its tracks in the snow.
    const double snowmanX = treeLeft ? W * 0.1 : W * 0.88;
    FillEllipse(cr, snowmanX, H - 60, 40, 36, { 0.95, 0.96, 1 });
    FillEllipse(cr, snowmanX, H - 118, 28, 26, { 0.95, 0.96, 1 });
    FillEllipse(cr, snowmanX, H - 160, 19, 18, { 0.95, 0.96, 1 });
    cairo_move_to(cr, snowmanX, H - 160);
    cairo_rel_line_to(cr, 22, 4);
    cairo_rel_line_to(cr, -22, 4);
    FillWith(cr, { 1, 0.5, 0.1 });
    cairo_rectangle(cr, snowmanX - 30, H - 140, 60, 10);
    FillWith(cr, { 0.85, 0.15, 0.15 });
    for (int i = 0; i < 10; ++i) {
        cairo_move_to(cr, W * 0.3 + i * 30, H - 20 - i * 8);
        cairo_rel_line_to(cr, 22, -6);
    }
    StrokeWith(cr, { 0.62, 0.66, 0.82 }, 3);
    // Wooden market huts with snow on their roofs and lit counters.
    const double hutsX = treeLeft ? W * 0.45 : 20;
    for (int h = 0; h < 2; ++h) {
        // The second hut stands 175 to the right and 40 higher, so it looks a little further off.
        const double hx = hutsX + h * 175, hy = H * 0.88 - h * 40;
        cairo_rectangle(cr, hx, hy - 150, 160, 150);
        FillLinear(cr, hx, 0, hx + 160, 0, { 0.55, 0.35, 0.2 }, { 0.4, 0.25, 0.14 });
        cairo_rectangle(cr, hx + 15, hy - 110, 130, 60);
        FillWith(cr, { 1, 0.82, 0.45 });
        for (int g = 0; g < 5; ++g)
            FillEllipse(cr, hx + 30 + g * 25, hy - 65, 9, 9, Hsv(g * 70, 0.6, 0.9));
        cairo_move_to(cr, hx - 20, hy - 150);
        cairo_line_to(cr, hx + 80, hy - 215);
        cairo_line_to(cr, hx + 180, hy - 150);
        cairo_close_path(cr);
        FillWith(cr, { 0.96, 0.97, 1 });
        StringLights(cr, hx - 10, hy - 150, hx + 170, hy - 150, 10, 7, { 1, 0.85, 0.5 });
    }
    StringLights(cr, 0, 60, W, 90, 70, 14, { 1, 0.85, 0.5 });
    // The flakes fall over everything painted so far, but the lamp post comes later and stays
    // clear of them.
    for (int i = 0; i < Count(variant, 60); ++i)
        FillEllipse(cr, rng.Range(0, W), rng.Range(0, H), rng.Range(1.5, 4), rng.Range(1.5, 4), { 1, 1, 1 }, 0.85);
    // A lamp post on the corner of the square.
    const double postX = treeLeft ? W - 50 : 50;
    cairo_move_to(cr, postX, H - 10);
    cairo_line_to(cr, postX, H * 0.68);
    StrokeWith(cr, { 0.15, 0.15, 0.18 }, 7);
    FillEllipse(cr, postX, H * 0.67, 14, 18, { 1, 0.88, 0.55 });
    // A sled left by the huts.
    cairo_rectangle(cr, 90, 850, 140, 18);
    FillWith(cr, { 0.75, 0.2, 0.15 });
    cairo_move_to(cr, 80, 872);
    cairo_line_to(cr, 230, 872);
    // Offsets count from the end of the runner at 230, 872, so the curve bulges forward and ends
    // at 238, 852, curling up at the front.
    cairo_rel_curve_to(cr, 20, 0, 20, -16, 8, -20);
    StrokeWith(cr, { 0.3, 0.3, 0.35 }, 4);
    FillEllipse(cr, 160, 548, 60, 18, { 0.95, 0.96, 1 }); // snow heaped against the houses
    FillEllipse(cr, 160, 555, 60, 10, { 0.7, 0.75, 0.9 });
    DrawFinishingLight(cr, rng, tx, H * 0.55, { 1, 0.8, 0.5 });
}

// Stacks sky, haze, two rows of towers, river, boat and bridge. The river rectangle starts at the
// same line on which the towers stand. The moon's side decides where the clouds, the aeroplane and
// the boat go.
void DrawNightCity(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = variant.take % 2 ? TimeOfDay::Sunset : TimeOfDay::Night;
    const double moonX = SideX(rng);
    const double river = H * 0.6;
    DrawSky(cr, rng, SkyFor(time, 0), river, moonX, 120);
    DrawSunOrMoon(cr, rng, time, moonX, 120, 40);
    DrawCloud(cr, W - moonX, 90, 70, 0.2);
    DrawCloud(cr, moonX + (moonX < W / 2 ? 160 : -160), 220, 50, 0.18);
    // The city's own glow, warm above the rooftops.
    cairo_rectangle(cr, 0, river - 420, W, 420);
    // Built by hand because the haze needs its own opacity at each end, from none at the top to
    // 0.35 at the river, which lets the sky show through without an edge.
    cairo_pattern_t* haze = cairo_pattern_create_linear(0, river - 420, 0, river);
    cairo_pattern_add_color_stop_rgba(haze, 0, 1, 0.6, 0.3, 0);
    cairo_pattern_add_color_stop_rgba(haze, 1, 1, 0.6, 0.3, 0.35);
    cairo_set_source(cr, haze);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up only the one taken on
    // creation. Without it the pattern would leak on every call.
    cairo_pattern_destroy(haze);
    // Towers in two rows, the far ones paler.
    for (int row = 0; row < 2; ++row) {
        double x = rng.Range(-30, 0);
        while (x < W) {
            const double w = rng.Range(50, 95);
            // The nearer row is 60 lower, so the pale far towers rise above it. Heights are 120 to
            // 320 behind and 60 to 260 in front.
            const double h = rng.Range(120, 320) - row * 60;
            const Rgb wall = row == 0 ? Rgb { 0.3, 0.32, 0.45 } : Rgb { 0.16, 0.17, 0.26 };
            Tower(cr, rng, x, river, w, h, time == TimeOfDay::Night ? wall : Lighter(wall, 0.15), row == 0 ? 0.35 : 0.55);
            if (rng.Chance(0.25)) {
                cairo_move_to(cr, x + w / 2, river - h);
                cairo_rel_line_to(cr, 0, -40);
                StrokeWith(cr, { 0.4, 0.4, 0.5 }, 3);
                FillEllipse(cr, x + w / 2, river - h - 40, 4, 4, { 1, 0.2, 0.2 });
            }
            // The gap may be negative, so towers can overlap by up to 5. With a width of at least
            // 50 the step is still 45 or more, and the loop ends.
            x += w + rng.Range(-5, 15);
        }
    }
    // The river, full of the city's lights.
    cairo_rectangle(cr, 0, river, W, H - river);
    const SkyColors sky = SkyFor(time, 0);
    FillLinear(cr, 0, river, 0, H, Darker(sky.bottom, 0.35), Darker(sky.top, 0.2));
    for (int i = 0; i < Count(variant, 60); ++i) {
        const double y = rng.Range(river + 8, H);
        cairo_move_to(cr, rng.Range(0, W), y);
        cairo_rel_line_to(cr, rng.Range(10, 50), 0);
        StrokeWith(cr, Hsv(rng.Range(35, 55), 0.5, 1), 2.5, 0.5);
    }
    // An aeroplane's lights crossing high over the city.
    const double planeX = W - moonX, planeY = rng.Range(50, 110);
    FillEllipse(cr, planeX, planeY, 4, 4, { 1, 0.3, 0.25 });
    FillEllipse(cr, planeX + 16, planeY + 2, 3, 3, { 1, 1, 1 });
    cairo_move_to(cr, planeX - 200, planeY + 40);
    cairo_line_to(cr, planeX - 10, planeY + 2);
    StrokeWith(cr, { 0.8, 0.8, 0.9 }, 3, 0.25);
    // A river boat with its cabin lit, and long reflections of the tallest towers.
    const double boatX = moonX < W / 2 ? W * 0.55 : W * 0.08, boatY = H * 0.93;
    cairo_move_to(cr, boatX, boatY);
    cairo_line_to(cr, boatX + 240, boatY);
    cairo_line_to(cr, boatX + 215, boatY + 30);
    cairo_line_to(cr, boatX + 20, boatY + 30);
    cairo_close_path(cr);
    FillWith(cr, { 0.12, 0.12, 0.18 });
    cairo_rectangle(cr, boatX + 40, boatY - 40, 150, 40);
    FillWith(cr, { 0.2, 0.2, 0.28 });
    for (int w = 0; w < 5; ++w) {
        cairo_rectangle(cr, boatX + 50 + w * 28, boatY - 32, 18, 18);
        FillWith(cr, { 1, 0.85, 0.5 });
    }
    for (int i = 0; i < 5; ++i) {
        const double rx = rng.Range(30, W - 30);
        // Opacity falls from 0.35 to 0.14 over the eight streaks, and each is shifted a little
        // sideways so that the column seems to shiver.
        for (int k = 0; k < 8; ++k) {
            cairo_move_to(cr, rx - 14 + rng.Range(-4, 4), river + 15 + k * 22);
            cairo_rel_line_to(cr, 28, 0);
            StrokeWith(cr, { 1, 0.8, 0.45 }, 4, 0.35 - k * 0.03);
        }
    }
    // A suspension bridge across the front.
    const double deck = H * 0.78;
    const double towers[2] = { W * 0.22, W * 0.78 };
    for (double tx : towers) {
        // The towers run from 230 above the deck to 100 below it. The deck is painted later and
        // crosses in front of them.
        cairo_rectangle(cr, tx - 14, deck - 230, 28, 330);
        FillWith(cr, { 0.55, 0.25, 0.22 });
    }
    cairo_move_to(cr, -20, deck - 120);
    cairo_curve_to(cr, towers[0] - 60, deck - 150, towers[0] - 20, deck - 200, towers[0], deck - 228);
    cairo_curve_to(cr, W * 0.4, deck - 30, W * 0.6, deck - 30, towers[1], deck - 228);
    cairo_curve_to(cr, towers[1] + 20, deck - 200, towers[1] + 60, deck - 150, W + 20, deck - 120);
    StrokeWith(cr, { 0.6, 0.3, 0.25 }, 6);
    // Leaving out 0 and 24 keeps hangers off the picture's edges. The 23 lines are collected and
    // stroked together after the loop.
    for (int i = 1; i < 24; ++i) {
        const double x = W * i / 24.0;
        double y;
        if (x < towers[0])
            y = deck - 120 - (x / towers[0]) * 100;
        else if (x > towers[1])
            y = deck - 120 - ((W - x) / (W - towers[1])) * 100;
        else {
            const double t = (x - towers[0]) / (towers[1] - towers[0]);
            y = deck - 228 + 4 * t * (1 - t) * 190;
        }
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, deck);
    }
    StrokeWith(cr, { 0.6, 0.3, 0.25 }, 2);
    cairo_rectangle(cr, 0, deck, W, 20);
    FillWith(cr, { 0.2, 0.18, 0.22 });
    StringLights(cr, 0, deck + 2, W, deck + 2, 0, 20, { 1, 0.9, 0.6 });
    // Cars' lights on the deck.
    for (int i = 0; i < Count(variant, 6); ++i)
        FillEllipse(cr, rng.Range(10, W - 10), deck + 10, 6, 3, i % 2 ? Rgb { 1, 0.25, 0.2 } : Rgb { 1, 1, 0.85 });
    for (int s = 0; s < 6; ++s) { // the brightest stars still showing over the glow
        const double sx = W * 0.5 + rng.Range(-150, 150), sy = rng.Range(20, 140);
        cairo_move_to(cr, sx - 7, sy);
        cairo_line_to(cr, sx + 7, sy);
        cairo_move_to(cr, sx, sy - 7);
        cairo_line_to(cr, sx, sy + 7);
        StrokeWith(cr, { 1, 1, 0.9 }, 2, 0.8);
    }
    // A lit buoy and a small launch on the river, near the bank.
    FillEllipse(cr, 100, 880, 10, 14, { 0.9, 0.2, 0.2 });
    FillEllipse(cr, 100, 866, 5, 5, { 1, 0.9, 0.6 });
    cairo_move_to(cr, 280, 860);
    cairo_line_to(cr, 400, 860);
    cairo_line_to(cr, 385, 880);
    cairo_line_to(cr, 295, 880);
    cairo_close_path(cr);
    FillWith(cr, { 0.85, 0.85, 0.9 });
    FillEllipse(cr, 340, 852, 5, 4, { 1, 0.85, 0.5 });
    DrawCloud(cr, 160, 70, 40, 0.18);
    for (int s = 0; s < 3; ++s)
        FillEllipse(cr, 280 + s * 40, 30 + (s % 2) * 25, 3, 3, { 1, 1, 0.9 });
    DrawCloud(cr, 330, 38, 30, 0.2);
    DrawFinishingLight(cr, rng, moonX, 120, sky.glow);
}

// The line of the deck at H * 0.5 carries the viaduct, the train and the valley's upper edge, so
// these move together. The valley and river must come before the arches, since they are what shows
// through them.
void DrawRailway(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = TimeForTake(TimeOfDay::Day, variant.take);
    const double sunX = SideX(rng);
    const double horizon = H * 0.35;
    DrawSky(cr, rng, SkyFor(time, 0), horizon, sunX, 110);
    DrawSunOrMoon(cr, rng, time, sunX, 110, 42);
    for (int i = 0; i < 3; ++i)
        DrawCloud(cr, rng.Range(50, W - 50), rng.Range(60, horizon - 80), rng.Range(35, 55), 0.85);
    // At night this scales the brightness of the landscape. The same number also gives the amount
    // for Darker as 1 - dim, which is 0 by day and 0.55 at night, so fixed colours and computed
    // ones dim together.
    const double dim = time == TimeOfDay::Night ? 0.45 : 1.0;
    DrawHill(cr, rng, horizon, 35, Hsv(140, 0.3, 0.55 * dim), Hsv(130, 0.25, 0.72 * dim));
    DrawHill(cr, rng, horizon + 90, 30, Hsv(100, 0.45, 0.55 * dim), Hsv(95, 0.35, 0.75 * dim));
    // The valley floor, a river down in it.
    const double deck = H * 0.5;
    cairo_rectangle(cr, 0, deck + 40, W, H - deck - 40);
    FillLinear(cr, 0, deck, W * 0.2, H, Hsv(95, 0.45, 0.6 * dim), Hsv(105, 0.55, 0.35 * dim));
    // Two curves bend the same way down the valley, and the gap between their ends grows from 0.15
    // W at the top to 0.3 W at the bottom, so the river seems to come towards us.
    cairo_move_to(cr, W * 0.3, deck + 40);
    cairo_curve_to(cr, W * 0.6, H * 0.7, W * 0.2, H * 0.85, W * 0.45, H);
    cairo_line_to(cr, W * 0.75, H);
    cairo_curve_to(cr, W * 0.45, H * 0.85, W * 0.85, H * 0.7, W * 0.45, deck + 40);
    cairo_close_path(cr);
    FillLinear(cr, 0, deck, 0, H, Darker({ 0.55, 0.75, 0.85 }, 1 - dim), Darker({ 0.25, 0.45, 0.6 }, 1 - dim));
    // A stone viaduct of tall arches.
    const Rgb stone = Darker({ 0.78, 0.7, 0.6 }, 1 - dim);
    cairo_rectangle(cr, 0, deck, W, 30);
    FillWith(cr, stone);
    const int arches = 5;
    for (int i = 0; i < arches; ++i) {
        const double x0 = i * W / arches, x1 = (i + 1) * W / arches;
        cairo_move_to(cr, x0, deck + 30);
        cairo_line_to(cr, x1, deck + 30);
        cairo_line_to(cr, x1, H * 0.8);
        cairo_line_to(cr, x1 - 18, H * 0.8);
        // Drawn the negative way from 0 to pi, the arc passes over the top and leaves the opening
        // below it unfilled. Piers are 18 wide on each side of a span, so 36 where two meet. The
        // crown lies at deck + 110 less the radius, so the radius must stay under 80 or it would
        // cut into the deck.
        cairo_arc_negative(cr, (x0 + x1) / 2, deck + 110, (x1 - x0) / 2 - 18, 0, M_PI);
        cairo_line_to(cr, x0 + 18, H * 0.8);
        cairo_line_to(cr, x0, H * 0.8);
        cairo_close_path(cr);
        FillLinear(cr, x0, 0, x1, 0, Lighter(stone, 0.08), Darker(stone, 0.15));
    }
    // A country road under the arches, a little red car on it.
    cairo_move_to(cr, 0, H * 0.74);
    cairo_curve_to(cr, W * 0.3, H * 0.72, W * 0.6, H * 0.78, W, H * 0.75);
    StrokeWith(cr, Darker({ 0.75, 0.7, 0.6 }, 1 - dim), 26);
    const double carX = sunX < W / 2 ? W * 0.72 : W * 0.18, carY = H * 0.745;
    RoundedRectPath(cr, carX - 40, carY - 30, 80, 26, 8);
    FillWith(cr, { 0.85, 0.15, 0.12 });
    RoundedRectPath(cr, carX - 22, carY - 48, 44, 22, 6);
    FillWith(cr, { 0.75, 0.85, 0.92 });
    FillEllipse(cr, carX - 24, carY - 4, 10, 10, { 0.15, 0.15, 0.15 });
    FillEllipse(cr, carX + 24, carY - 4, 10, 10, { 0.15, 0.15, 0.15 });
    // The steam train: engine, tender and three coaches.
    const double dir = sunX < W / 2 ? -1 : 1;
    const double trainY = deck;
    const double engineX = W * 0.5 + dir * 150;
    const Rgb coaches[3] = { { 0.75, 0.2, 0.18 }, { 0.2, 0.45, 0.3 }, { 0.2, 0.3, 0.6 } };
    for (int c = 0; c < 3; ++c) {
        // The rectangle starts 55 left of a point that moves back by 125 for each coach, and 115
        // of length leaves gaps of 10. Heading right, the first coach spans engineX - 225 to
        // engineX - 110, and heading left, engineX + 115 to engineX + 230.
        const double cx = engineX - dir * (170 + c * 125) - 55;
        RoundedRectPath(cr, cx, trainY - 70, 115, 62, 8);
        FillWith(cr, Darker(coaches[c], 1 - dim));
        for (int w = 0; w < 3; ++w) {
            cairo_rectangle(cr, cx + 12 + w * 34, trainY - 58, 24, 22);
            FillWith(cr, time == TimeOfDay::Night ? Rgb { 1, 0.82, 0.4 } : Rgb { 0.85, 0.92, 0.95 });
        }
        for (int w = 0; w < 2; ++w)
            FillEllipse(cr, cx + 25 + w * 65, trainY - 6, 11, 11, { 0.15, 0.15, 0.15 });
    }
    RoundedRectPath(cr, engineX - 80, trainY - 60, 120, 52, 10);
    FillWith(cr, { 0.15, 0.15, 0.18 });
    // The cab lies 60 behind engineX and the chimney 10 ahead of it. Both use dir, so they change
    // places when the train turns round.
    cairo_rectangle(cr, engineX - dir * 60 - 30, trainY - 100, 60, 92);
    FillWith(cr, { 0.15, 0.15, 0.18 });
    cairo_rectangle(cr, engineX + dir * 10 - 10, trainY - 95, 20, 35);
    FillWith(cr, { 0.2, 0.2, 0.22 });
    for (int w = 0; w < 3; ++w)
        FillEllipse(cr, engineX - 60 + w * 40, trainY - 6, 15, 15, { 0.7, 0.15, 0.12 });
    // Its smoke drifting back over the coaches.
    for (int p = 0; p < Count(variant, 6); ++p) {
        const double px = engineX + dir * 10 - dir * p * 55;
        const double py = trainY - 115 - p * 22;
        // Each puff is 55 further back, 22 higher, larger and fainter. Opacity stays above zero up
        // to p = 14, where it is 0.01, which limits how many puffs make sense.
        FillEllipse(cr, px, py, 26 + p * 6, 20 + p * 5, { 0.95, 0.95, 0.95 }, 0.85 - p * 0.06);
    }
    for (int i = 0; i < Count(variant, 4); ++i)
        DrawRoundTree(cr, rng.Chance(0.5) ? rng.Range(20, W * 0.3) : rng.Range(W * 0.7, W - 20), rng.Range(H * 0.85, H * 0.98), rng.Range(45, 70),
            Hsv(rng.Range(90, 130), 0.55, 0.5 * dim), { 0.42, 0.29, 0.19 });
    for (int c = 0; c < 2; ++c) { // cows grazing in the valley under the arches
        const double cx = (sunX < W / 2 ? W * 0.7 : W * 0.15) + c * 60, cy = H * 0.86 + c * 10;
        FillEllipse(cr, cx, cy, 26, 14, { 0.97, 0.96, 0.93 });
        FillEllipse(cr, cx - 6, cy - 2, 9, 7, { 0.15, 0.12, 0.1 });
        FillEllipse(cr, cx + 26, cy - 8, 9, 8, { 0.97, 0.96, 0.93 });
    }
    DrawRoundTree(cr, 500, 640, 40, Hsv(110, 0.5, 0.5 * dim), { 0.42, 0.29, 0.19 });
    DrawFinishingLight(cr, rng, sunX, 110, SkyFor(time, 0).glow);
}

// Paints sky, one plane in flight, then the field over the lower half, and the things standing on
// it from the horizon forwards. Both planes come from one local drawing routine. The sun's side
// decides where the hangar, the tower, the windsock and the parked plane stand.
void DrawAirfield(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = variant.take % 2 ? TimeOfDay::Sunset : TimeOfDay::Day;
    const double sunX = SideX(rng);
    const double horizon = H * 0.5;
    DrawSky(cr, rng, SkyFor(time, 0), horizon, sunX, 130);
    // The time is only ever day or sunset here, so there is no moon to choose.
    DrawSun(cr, sunX, 130, 42, { 1, 0.9, 0.55 });
    for (int i = 0; i < 4; ++i)
        DrawCloud(cr, rng.Range(40, W - 40), rng.Range(60, horizon - 100), rng.Range(35, 60), 0.9);
    // Draws a plane in its own small units, about 2 long with the nose to the right, and lets the
    // transform place it. Move, turn and scale must come in this order, so that the plane turns
    // about its own origin and is not shifted by the scale. Save and restore keep the transform
    // from reaching the rest of the scene.
    auto biplane = [&](double x, double y, double s, Rgb body, double tilt) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, tilt);
        cairo_scale(cr, s, s);
        RoundedRectPath(cr, -0.6, -0.55, 1.2, 0.12, 0.05);
        RoundedRectPath(cr, -0.6, -0.05, 1.2, 0.12, 0.05);
        FillWith(cr, Lighter(body, 0.2));
        cairo_move_to(cr, -0.3, -0.45);
        cairo_line_to(cr, -0.3, -0.05);
        cairo_move_to(cr, 0.3, -0.45);
        cairo_line_to(cr, 0.3, -0.05);
        // The line width is in the plane's units as well, so 0.03 comes out as 4.5 at a scale of
        // 150 and 6.9 at 230.
        StrokeWith(cr, { 0.3, 0.25, 0.2 }, 0.03);
        cairo_move_to(cr, -1.0, -0.3);
        cairo_curve_to(cr, -0.5, -0.45, 0.6, -0.4, 0.75, -0.25);
        cairo_curve_to(cr, 0.6, -0.1, -0.5, -0.1, -1.0, -0.25);
        cairo_close_path(cr);
        FillWith(cr, body);
        cairo_move_to(cr, -0.95, -0.28);
        cairo_line_to(cr, -1.1, -0.6);
        cairo_line_to(cr, -0.85, -0.35);
        FillWith(cr, body);
        FillEllipse(cr, 0.8, -0.25, 0.04, 0.3, { 0.35, 0.3, 0.3 });
        FillEllipse(cr, 0.1, -0.42, 0.12, 0.08, { 0.3, 0.35, 0.45 });
        cairo_restore(cr);
    };
    // The mirrored x keeps the plane away from the sun. With y growing downwards a negative angle
    // lifts the nose, so this one is climbing.
    biplane(W - sunX, rng.Range(180, 280), 150, { 0.85, 0.2, 0.15 }, rng.Range(-0.2, -0.05));
    // Grass, the runway running away from us, the hangar and the tower.
    cairo_rectangle(cr, 0, horizon, W, H - horizon);
    FillLinear(cr, 0, horizon, W * 0.2, H, { 0.6, 0.72, 0.4 }, { 0.3, 0.5, 0.2 });
    cairo_move_to(cr, W * 0.47, horizon);
    cairo_line_to(cr, W * 0.53, horizon);
    cairo_line_to(cr, W * 0.95, H);
    cairo_line_to(cr, W * 0.05, H);
    cairo_close_path(cr);
    FillLinear(cr, 0, horizon, 0, H, { 0.62, 0.62, 0.65 }, { 0.4, 0.4, 0.44 });
    for (int i = 0; i < 7; ++i) {
        // The power of 1.6 squeezes the marks together near the horizon. The first covers about
        // 1.5 percent of the depth, the last about 10.7 percent, from 0.78 to 0.89. The half-width
        // also grows with depth, from 1 towards 6.
        const double t0 = std::pow(i / 7.0, 1.6), t1 = std::pow((i + 0.5) / 7.0, 1.6);
        const double y0 = horizon + (H - horizon) * t0, y1 = horizon + (H - horizon) * t1;
        cairo_move_to(cr, W / 2 - 1 - 5 * t0, y0);
        cairo_line_to(cr, W / 2 + 1 + 5 * t0, y0);
        cairo_line_to(cr, W / 2 + 1 + 5 * t1, y1);
        cairo_line_to(cr, W / 2 - 1 - 5 * t1, y1);
        cairo_close_path(cr);
        FillWith(cr, { 0.98, 0.98, 0.95 });
    }
    const double hx = sunX < W / 2 ? W * 0.6 : 20;
    cairo_move_to(cr, hx, horizon + 40);
    cairo_line_to(cr, hx, horizon - 40);
    cairo_curve_to(cr, hx + 40, horizon - 110, hx + 200, horizon - 110, hx + 240, horizon - 40);
    cairo_line_to(cr, hx + 240, horizon + 40);
    cairo_close_path(cr);
    FillLinear(cr, hx, 0, hx + 240, 0, { 0.75, 0.78, 0.8 }, { 0.5, 0.55, 0.58 });
    for (int r = 1; r < 6; ++r) {
        // The tops follow a simple slope on both sides of the third rib, at horizon - 95 in the
        // middle and horizon - 67 for the outer two, as a rough match for the curved roof.
        cairo_move_to(cr, hx + r * 40, horizon - 95 + std::abs(r - 3) * 14);
        cairo_line_to(cr, hx + r * 40, horizon + 40);
        StrokeWith(cr, { 0.55, 0.58, 0.6 }, 2, 0.6);
    }
    cairo_rectangle(cr, hx + 60, horizon - 20, 120, 60);
    FillWith(cr, { 0.25, 0.25, 0.28 });
    const double tx = sunX < W / 2 ? 80 : W - 130;
    cairo_rectangle(cr, tx, horizon - 120, 44, 160);
    FillWith(cr, { 0.92, 0.9, 0.85 });
    cairo_rectangle(cr, tx - 14, horizon - 160, 72, 44);
    FillWith(cr, { 0.5, 0.7, 0.8 });
    // A windsock and a second plane waiting on the grass.
    const double sx = W - tx - 30;
    cairo_move_to(cr, sx, horizon + 140);
    cairo_line_to(cr, sx, horizon + 20);
    StrokeWith(cr, { 0.4, 0.4, 0.4 }, 4);
    // Upper and lower edges close in on each other from band to band. The sock is 24 high at the
    // pole, and at the far end of the fourth band both edges meet at horizon + 34, so it ends in a
    // point.
    for (int band = 0; band < 4; ++band) {
        cairo_move_to(cr, sx + band * 22, horizon + 20 + band * 3);
        cairo_line_to(cr, sx + (band + 1) * 22, horizon + 22 + (band + 1) * 3);
        cairo_line_to(cr, sx + (band + 1) * 22, horizon + 42 - (band + 1) * 2);
        cairo_line_to(cr, sx + band * 22, horizon + 44 - band * 2);
        cairo_close_path(cr);
        FillWith(cr, band % 2 ? Rgb { 1, 1, 1 } : Rgb { 1, 0.45, 0.1 });
    }
    biplane(sunX < W / 2 ? W * 0.3 : W * 0.7, H * 0.86, 230, { 0.95, 0.75, 0.15 }, 0.0);
    for (int s = -1; s <= 1; s += 2)
        FillEllipse(cr, (sunX < W / 2 ? W * 0.3 : W * 0.7) + s * 50, H * 0.86 + 30, 20, 20, { 0.15, 0.15, 0.15 });
    DrawGrassTufts(cr, rng, horizon + 150, H, Count(variant, 30), { 0.3, 0.5, 0.2 });
    for (int c = 0; c < 6; ++c) { // marker cones along the runway's edge
        // Depth runs from 0.15 to 0.85 and drives both place and size: the cones move left as they
        // come nearer, and their height grows from 15 to 29.
        const double t = 0.15 + c * 0.14;
        const double y = horizon + (H - horizon) * t;
        const double x = W * 0.5 - (W * 0.45) * t - 12;
        cairo_move_to(cr, x - 6 - 6 * t, y);
        cairo_line_to(cr, x, y - 12 - 20 * t);
        cairo_line_to(cr, x + 6 + 6 * t, y);
        cairo_close_path(cr);
        FillWith(cr, { 1, 0.5, 0.1 });
    }
    // A silver airship drifting low beyond the field.
    FillEllipse(cr, 210, 352, 60, 18, { 0.78, 0.8, 0.85 });
    FillEllipse(cr, 210, 346, 50, 8, { 0.9, 0.92, 0.95 });
    cairo_rectangle(cr, 196, 368, 28, 10);
    FillWith(cr, { 0.35, 0.35, 0.4 });
    cairo_move_to(cr, 150, 352);
    cairo_line_to(cr, 140, 336);
    cairo_line_to(cr, 140, 368);
    cairo_close_path(cr);
    FillWith(cr, { 0.7, 0.2, 0.2 });
    DrawFinishingLight(cr, rng, sunX, 130, SkyFor(time, 0).glow);
}

} // namespace assetgen
