// The sea, the coast and under water: beaches, cliffs, islands, harbours,
// reefs and the deep.

#include <cmath>

#include "tools/assetgen/SceneDrawers.h"
#include "tools/assetgen/SceneParts.h"

namespace assetgen {
namespace {

// Rocks along a shore: rounded grey stones, lit on top.
void Rocks(cairo_t* cr, SeededRandom& rng, double x0, double x1, double y, double size, int count)
{
    // Horizontal radii run from half of size to size, and heights are 0.6 of that: with size 40 a
    // rock is 20 to 40 wide from its centre and 12 to 24 high. The gradient hangs from the
    // unshifted y, so a stone moved down by the jitter shows more of the dark end.
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(x0, x1);
        const double r = size * rng.Range(0.5, 1.0);
        EllipsePath(cr, x, y + rng.Range(-size * 0.3, size * 0.3), r, r * 0.6);
        FillLinear(cr, x, y - r, x, y + r, { 0.62, 0.6, 0.58 }, { 0.3, 0.3, 0.32 });
    }
}

void Gull(cairo_t* cr, double x, double y, double span) { DrawBird(cr, x, y, span, { 0.35, 0.35, 0.4 }); }

// A fishing boat with a cabin, seen from the side.
void FishingBoat(cairo_t* cr, double x, double waterY, double s, Rgb hull)
{
    // x is the middle of the hull, s about half its length, and waterY the waterline. With s = 50
    // the hull runs from x - 50 to x + 52.5 and dips 2.5 below the water, so a larger s scales the
    // whole boat about that point.
    cairo_move_to(cr, x - s, waterY - s * 0.35);
    cairo_line_to(cr, x + s * 1.05, waterY - s * 0.45);
    cairo_line_to(cr, x + s * 0.8, waterY + s * 0.05);
    cairo_line_to(cr, x - s * 0.85, waterY + s * 0.05);
    cairo_close_path(cr);
    // Both x values are 0, which makes the gradient purely vertical.
    FillLinear(cr, 0, waterY - s * 0.45, 0, waterY, Lighter(hull, 0.15), Darker(hull, 0.2));
    cairo_rectangle(cr, x - s, waterY - s * 0.4, s * 2.0, s * 0.08);
    FillWith(cr, { 0.95, 0.95, 0.92 });
    // The cabin's foot ends at 0.4 s above the water, exactly the top of the white strip, so the
    // two meet without a gap at any scale.
    cairo_rectangle(cr, x - s * 0.3, waterY - s * 0.85, s * 0.6, s * 0.45);
    FillWith(cr, { 0.96, 0.94, 0.88 });
    cairo_rectangle(cr, x - s * 0.2, waterY - s * 0.75, s * 0.15, s * 0.15);
    cairo_rectangle(cr, x + s * 0.05, waterY - s * 0.75, s * 0.15, s * 0.15);
    FillWith(cr, { 0.3, 0.45, 0.6 });
    // Mast and stay are one open line: up to 1.5 s, then down towards the bow. The floor of 1.5
    // keeps it visible on small boats; it takes effect below s = 37.5.
    cairo_move_to(cr, x + s * 0.5, waterY - s * 0.4);
    cairo_line_to(cr, x + s * 0.5, waterY - s * 1.5);
    cairo_line_to(cr, x + s * 1.1, waterY - s * 0.5);
    StrokeWith(cr, { 0.3, 0.25, 0.2 }, std::max(1.5, s * 0.04));
}

// Lines of light on water that shimmer towards the sun's side.
void Glitter(cairo_t* cr, SeededRandom& rng, double top, double bottom, double sunX, Rgb light, int count)
{
    for (int i = 0; i < count; ++i) {
        const double y = rng.Range(top, bottom);
        // t is 0 at the far edge and 1 at the near one. The floor of 1.0 avoids a division by zero
        // when top and bottom coincide.
        const double t = (y - top) / std::max(1.0, bottom - top);
        // Perspective comes from t: the spread around sunX grows from 60 to 240 each way, the dash
        // from 16 to 76 long, and the line width from 1.5 to 3.5.
        const double x = sunX + rng.Range(-60, 60) * (1 + 3 * t);
        // Starting 8 + 30t to the left and drawing twice that length keeps the dash centred on x.
        cairo_move_to(cr, x - 8 - 30 * t, y);
        cairo_rel_line_to(cr, 16 + 60 * t, 0);
        StrokeWith(cr, light, 1.5 + 2 * t, 0.7);
    }
}

} // namespace

// Painted strictly back to front, so a later step covers an earlier one. Props choose their side
// from sunX, ux or towelX rather than from fresh random draws, which keeps related things apart;
// moving one of those anchors moves the props that hang on it.
void DrawSeaside(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = TimeForTake(TimeOfDay::Day, variant.take);
    const double horizon = rng.Range(H * 0.36, H * 0.46);
    // The sun stays near one side and never in the middle, so the later tests of sunX < W / 2 pick
    // a clear bright side and a clear free side.
    const double sunX = rng.Chance(0.5) ? rng.Range(100, 220) : rng.Range(W - 220, W - 100);
    // y grows downwards, so subtracting puts the sun 90 to 220 above the horizon.
    const double sunY = horizon - rng.Range(90, 220);
    DrawSky(cr, rng, SkyFor(time, rng.Range(-6, 6)), horizon, sunX, sunY);
    DrawSunOrMoon(cr, rng, time, sunX, sunY, 55);
    for (int i = 0; i < 3; ++i)
        DrawCloud(cr, rng.Range(40, W - 40), rng.Range(60, horizon - 80), rng.Range(35, 65), 0.85);
    const double beach = H * rng.Range(0.74, 0.8);
    // The water reaches 20 below the beach line because the sand edge painted later swings 12
    // either way. Its lowest dip is beach + 12, so no bare strip can show between sand and water.
    DrawWaves(cr, rng, horizon, beach + 20, Hsv(rng.Range(175, 190), 0.55, 0.85), Hsv(rng.Range(205, 225), 0.8, 0.55));
    // An island with a palm on the horizon.
    const double islandX = rng.Range(90, W - 90);
    // The ellipse is centred just below the horizon and spans horizon - 20 to horizon + 32, which
    // sets the island in the water. The palm's foot at horizon + 2 lies inside it.
    EllipsePath(cr, islandX, horizon + 6, 110, 26);
    FillWith(cr, { 0.86, 0.75, 0.5 });
    DrawPalm(cr, islandX, horizon + 2, 130, 20, { 0.25, 0.5, 0.2 });
    const int boats = Count(variant, 2) + rng.Int(0, 2);
    for (int i = 0; i < boats; ++i) {
        // Boats step towards the viewer by a fixed quarter of the water: 25%, 50% and 75% of the
        // way for i = 0, 1, 2, with sizes 60, 95 and 130. The step does not depend on the number
        // of boats, so i = 3 lands on the beach line itself, where the sand is painted over it.
        const double y = horizon + (beach - horizon) * (0.25 + 0.25 * i);
        DrawBoat(cr, rng.Range(90, W - 90), y, 60 + 35 * i, Hsv(rng.Range(0, 360), 0.6, 0.6), RandomBright(rng), Lighter(RandomBright(rng), 0.3));
    }
    // A red and white swimming ring bobbing on the water, away from the rocks.
    const double ringX = sunX < W / 2 ? W * 0.22 : W * 0.72, ringY = horizon + (beach - horizon) * 0.7;
    // Four quarter arcs, red for even q and white for odd. A radius of 28 stroked 14 wide gives a
    // ring from 21 to 35, leaving the hole open without any cutting out.
    for (int q = 0; q < 4; ++q) {
        cairo_arc(cr, ringX, ringY, 28, q * M_PI / 2, (q + 1) * M_PI / 2);
        StrokeWith(cr, q % 2 ? Rgb { 1, 1, 1 } : Rgb { 0.9, 0.15, 0.12 }, 14);
    }
    // A windsurfer leaning into the wind.
    const double surfX = sunX < W / 2 ? W * 0.8 : W * 0.15, surfY = horizon + (beach - horizon) * 0.4;
    // The surfer stands on the opposite side from the ring: with the sun on the left the ring is
    // at 0.22 W and the surfer at 0.8 W, otherwise 0.72 W and 0.15 W.
    FillEllipse(cr, surfX, surfY, 40, 6, { 0.95, 0.95, 0.95 });
    cairo_move_to(cr, surfX, surfY - 4);
    cairo_line_to(cr, surfX - 10, surfY - 90);
    cairo_line_to(cr, surfX + 40, surfY - 20);
    cairo_close_path(cr);
    FillWith(cr, { 1, 0.45, 0.1 });
    // A ferry far out on the horizon.
    const double ferryX = sunX < W / 2 ? W * 0.75 : W * 0.2;
    // Hull and upper deck share the edge at horizon - 14 and go into one fill, so they read as one
    // white shape. The funnel needs a separate path for its own colour and stands on the deck's
    // top at horizon - 26.
    cairo_rectangle(cr, ferryX - 50, horizon - 14, 100, 12);
    cairo_rectangle(cr, ferryX - 30, horizon - 26, 50, 12);
    FillWith(cr, { 0.95, 0.95, 0.97 });
    cairo_rectangle(cr, ferryX, horizon - 36, 10, 10);
    FillWith(cr, { 0.85, 0.2, 0.15 });
    // Rocks breaking the water on one side, and a line of buoys marking where to swim.
    const double rocksX = sunX < W / 2 ? W - 140 : 30;
    for (int i = 0; i < 4; ++i) {
        // The rocks shrink outwards from the first, with half-widths 34, 30, 26 and 22. The odd
        // ones drop by 30 while the row climbs by 14 a step, giving offsets from the beach of -40,
        // -24, -68 and -52, so they do not line up.
        const double rx = rocksX + i * 28, ry = beach - 40 + (i % 2) * 30 - i * 14;
        EllipsePath(cr, rx, ry, 34 - i * 4, 20 - i * 2);
        FillLinear(cr, rx, ry - 20, rx, ry + 20, { 0.6, 0.58, 0.55 }, { 0.3, 0.3, 0.32 });
        // The foam is drawn inside the loop, right after its rock, so it lies over that rock's
        // foot but may be covered by the next rock.
        cairo_move_to(cr, rx - 36, ry + 14);
        cairo_rel_curve_to(cr, 20, -6, 50, 6, 72, 0);
        StrokeWith(cr, { 1, 1, 1 }, 3, 0.8);
    }
    for (int i = 0; i < 8; ++i) {
        // Dividing by 7.0 gives t from 0 to 1 over eight buoys; an integer 7 would leave t at 0
        // until the last. The line slants towards the viewer, from 55% to 80% of the way to the
        // beach, and the buoys grow from 6 to 10 in half-width to match.
        const double t = i / 7.0;
        const double bx = W * (0.08 + 0.84 * t), by = horizon + (beach - horizon) * (0.55 + 0.25 * t);
        FillEllipse(cr, bx, by, 6 + 4 * t, 5 + 3 * t, i % 2 ? Rgb { 1, 0.45, 0.1 } : Rgb { 1, 0.95, 0.9 });
    }
    // The sand's upper edge is a sine sampled at 21 points. The wet sand further down repeats the
    // same formula, so a change to the amplitude or the 0.7 has to be made in both places.
    cairo_move_to(cr, 0, beach);
    for (int s = 0; s <= 20; ++s)
        cairo_line_to(cr, W * s / 20.0, beach + 12 * std::sin(s * 0.7));
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    FillLinear(cr, 0, beach, W, H, { 0.98, 0.88, 0.62 }, { 0.88, 0.68, 0.45 });
    // A striped umbrella and shells on the sand.
    const double ux = rng.Range(120, W - 120);
    // The pole ends at (ux + 10, beach - 40), which is also the centre of the canopy's arcs. It is
    // painted first, so the canopy hides its upper part.
    cairo_move_to(cr, ux, H - 30);
    cairo_line_to(cr, ux + 10, beach - 40);
    StrokeWith(cr, { 0.4, 0.3, 0.25 }, 6);
    // Kept in a variable because the towel reuses it, darkened, as a match to the umbrella.
    const Rgb stripeA = RandomBright(rng);
    for (int i = 0; i < 6; ++i) {
        // Wedges start at a tip 30 above the arc's centre, which makes the canopy look domed. With
        // y pointing down, the angles from pi to 2 pi are the upper half; cairo_arc joins the tip
        // to the start of the arc and the close brings the second seam back.
        cairo_move_to(cr, ux + 10, beach - 70);
        cairo_arc(cr, ux + 10, beach - 40, 95, M_PI + i * M_PI / 6, M_PI + (i + 1) * M_PI / 6);
        cairo_close_path(cr);
        FillWith(cr, i % 2 ? Rgb { 1, 1, 1 } : stripeA);
    }
    // Wet sand along the water, a towel, a sandcastle with its bucket, shells and footprints.
    cairo_move_to(cr, 0, beach);
    for (int s = 0; s <= 20; ++s)
        cairo_line_to(cr, W * s / 20.0, beach + 12 * std::sin(s * 0.7));
    // The lower edge is walked from right to left, so that together with the upper edge it closes
    // into a ribbon. It lies 30 to 50 below the beach line and the upper edge at most 12 below, so
    // the two never cross.
    for (int s = 20; s >= 0; --s)
        cairo_line_to(cr, W * s / 20.0, beach + 40 + 10 * std::sin(s * 0.5));
    cairo_close_path(cr);
    FillWith(cr, { 0.75, 0.6, 0.42 }, 0.45);
    // Towel and sandcastle both go to the half without the umbrella: with ux on the left they
    // start at 0.55 W and 0.62 W, otherwise at 0.08 W and 0.18 W.
    const double towelX = ux < W / 2 ? W * 0.55 : W * 0.08;
    cairo_move_to(cr, towelX + 20, H - 150);
    cairo_line_to(cr, towelX + 230, H - 160);
    cairo_line_to(cr, towelX + 250, H - 40);
    cairo_line_to(cr, towelX, H - 30);
    cairo_close_path(cr);
    FillWith(cr, Darker(stripeA, 0.1));
    for (int i = 0; i < 4; ++i) {
        // The stripes widen by 5 at both ends per step to follow the towel's flaring sides: from
        // towelX + 30 to towelX + 232 at the top, and from towelX + 15 to towelX + 247 for the
        // fourth.
        cairo_move_to(cr, towelX + 20 - i * 5 + 10, H - 150 + i * 30 + 12);
        cairo_line_to(cr, towelX + 230 + i * 5 + 2, H - 160 + i * 30 + 12);
        StrokeWith(cr, { 1, 1, 1 }, 8);
    }
    const double castleX = ux < W / 2 ? W * 0.62 : W * 0.18, castleY = beach + 95;
    // Wall, two towers and keep form one path, so a single gradient runs across the castle without
    // seams. The towers overlap the wall by 5; under cairo's default winding rule overlapping
    // rectangles drawn in the same direction stay filled.
    cairo_rectangle(cr, castleX - 60, castleY - 50, 120, 50);
    cairo_rectangle(cr, castleX - 70, castleY - 85, 40, 40);
    cairo_rectangle(cr, castleX + 30, castleY - 85, 40, 40);
    cairo_rectangle(cr, castleX - 20, castleY - 110, 40, 60);
    FillLinear(cr, castleX - 70, 0, castleX + 70, 0, { 0.95, 0.82, 0.55 }, { 0.75, 0.58, 0.35 });
    // The bucket stands upside down: 50 wide on the sand and 34 at the top.
    cairo_move_to(cr, castleX + 90, castleY);
    cairo_line_to(cr, castleX + 140, castleY);
    cairo_line_to(cr, castleX + 132, castleY - 50);
    cairo_line_to(cr, castleX + 98, castleY - 50);
    cairo_close_path(cr);
    FillWith(cr, { 0.2, 0.55, 0.9 });
    for (int i = 0; i < Count(variant, 6); ++i)
        FillEllipse(cr, rng.Range(20, W - 20), rng.Range(beach + 40, H - 15), 12, 9, Hsv(rng.Range(0, 40), 0.4, 1.0));
    // Footprints climb 14 and move 70 to the right per step, with the odd ones shifted by 12 for
    // the other foot.
    for (int i = 0; i < 7; ++i)
        FillEllipse(cr, W * 0.05 + i * 70 + (i % 2) * 12, H - 20 - i * 14, 9, 5, { 0.75, 0.6, 0.4 });
    // towelX holds one of two values, 0.55 W or 0.08 W, so this test really asks which half the
    // towel took. Crab and gull go to the other one.
    const double crabX = towelX < W / 2 ? W * 0.85 : W * 0.1, crabY = H - 40; // a crab scuttling sideways
    FillEllipse(cr, crabX, crabY, 24, 15, { 0.9, 0.3, 0.15 });
    for (int side = -1; side <= 1; side += 2) {
        FillEllipse(cr, crabX + side * 30, crabY - 14, 9, 7, { 0.9, 0.3, 0.15 });
        for (int leg = 0; leg < 3; ++leg) {
            cairo_move_to(cr, crabX + side * 18, crabY + 2 + leg * 4);
            cairo_rel_line_to(cr, side * 14, 6 + leg * 2);
        }
    }
    StrokeWith(cr, { 0.85, 0.28, 0.12 }, 3);
    const double gullX = towelX < W / 2 ? W * 0.78 : W * 0.3, gullY = beach + 150; // a gull strolling on the sand
    FillEllipse(cr, gullX, gullY, 30, 15, { 0.97, 0.97, 0.97 });
    FillEllipse(cr, gullX + 26, gullY - 14, 11, 10, { 0.97, 0.97, 0.97 });
    FillEllipse(cr, gullX - 10, gullY - 4, 22, 8, { 0.6, 0.62, 0.68 });
    // The beak is left open with two sides drawn; filling closes it into a triangle.
    cairo_move_to(cr, gullX + 36, gullY - 14);
    cairo_rel_line_to(cr, 12, 3);
    cairo_rel_line_to(cr, -12, 3);
    FillWith(cr, { 1, 0.75, 0.2 });
    for (int leg = -1; leg <= 1; leg += 2) {
        cairo_move_to(cr, gullX + leg * 8, gullY + 12);
        cairo_rel_line_to(cr, 0, 18);
    }
    StrokeWith(cr, { 1, 0.7, 0.2 }, 3);
    // A yacht far out on the right and a beach ball on the sand.
    DrawBoat(cr, 560, 430, 60, { 0.95, 0.95, 0.97 }, { 0.98, 0.97, 0.94 }, { 0.2, 0.4, 0.8 });
    cairo_arc(cr, 500, 770, 30, 0, 2 * M_PI);
    FillWith(cr, { 1, 1, 1 });
    // The steps of 2.09 and 1.05 approximate a third and a sixth of a circle, so three coloured
    // wedges alternate with three gaps where the white ball shows. The hues come out as 0, 120 and
    // 240.
    for (int q = 0; q < 3; ++q) {
        cairo_move_to(cr, 500, 770);
        cairo_arc(cr, 500, 770, 30, q * 2.09, q * 2.09 + 1.05);
        cairo_close_path(cr);
        FillWith(cr, Hsv(q * 120, 0.8, 0.95));
    }
    // Last, so the light falls over the finished picture, and with the same sunX and sunY as the
    // sky and the sun. The glow is taken from an unshifted sky, without the random shift used for
    // the backdrop.
    DrawFinishingLight(cr, rng, sunX, sunY, SkyFor(time, 0).glow);
}

// Built from the back forwards: water, light, sand, plants, then animals. lightX, drawn halfway
// through, decides the side of the hull, and hullX in turn places the turtle, the jellyfish and
// the seahorse.
void DrawUnderwater(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    // One hue drives the whole water: hue - 10 at the surface and hue + 20 in the depths. A draw
    // of 200 gives 190 above and 220 below.
    const double hue = rng.Range(180, 215);
    cairo_rectangle(cr, 0, 0, W, H);
    FillLinear(cr, 0, 0, W * 0.4, H, Hsv(hue - 10, 0.45, 0.95), Hsv(hue + 20, 0.9, 0.35));
    // The rays widen from 60 at the surface to 120 at their foot, all leaning right. At an opacity
    // of 0.07 they add up where they cross, and they stop at 0.8 H, just above the sand at 0.82 H.
    for (int i = 0; i < 5; ++i) { // light rays
        const double x = rng.Range(0, W);
        cairo_move_to(cr, x - 20, 0);
        cairo_line_to(cr, x + 40, 0);
        cairo_line_to(cr, x + 160, H * 0.8);
        cairo_line_to(cr, x + 40, H * 0.8);
        cairo_close_path(cr);
        FillWith(cr, { 1, 1, 1 }, 0.07);
    }
    for (int i = 0; i < 9; ++i) // glints where the sun strikes the surface
        FillEllipse(cr, rng.Range(0, W), rng.Range(4, 60), rng.Range(14, 40), rng.Range(3, 7), { 1, 1, 0.95 }, rng.Range(0.3, 0.7));
    for (int i = 0; i < 6; ++i) { // the bright, rippling surface far above
        // Ripples fade downwards: width falls from 3 to 1 and opacity from 0.5 to 0.15. Both
        // formulas turn negative from i = 8, so the loop cannot simply be made longer. Adding i to
        // the sine shifts the phase, so the lines do not run parallel.
        const double y = 10 + i * 14;
        cairo_move_to(cr, 0, y);
        for (int k = 1; k <= 24; ++k)
            cairo_line_to(cr, W * k / 24.0, y + 5 * std::sin(k * 1.3 + i));
        StrokeWith(cr, { 1, 1, 1 }, 3 - i * 0.4, 0.5 - i * 0.07);
    }
    const double sandY = H * 0.82;
    DrawHill(cr, rng, sandY, 18, { 0.85, 0.7, 0.45 }, { 0.97, 0.88, 0.65 });
    for (int i = 0; i < 7; ++i) { // seaweed
        const double x = rng.Range(20, W - 20);
        // Stalks root at the bottom of the canvas rather than at sandY, so they stand in front of
        // the sand. The height is split into ten steps, and i shifts the sway so that neighbours
        // bend differently.
        const double h = rng.Range(150, 330);
        cairo_move_to(cr, x, H);
        for (int s = 1; s <= 10; ++s)
            cairo_line_to(cr, x + 18 * std::sin(s * 0.9 + i), H - h * s / 10.0);
        StrokeWith(cr, Hsv(rng.Range(90, 150), 0.7, 0.6), rng.Range(10, 18));
    }
    for (int i = 0; i < 3; ++i) { // coral fans
        const double x = rng.Range(40, W - 40);
        // The range crosses 360 to run unbroken from pink through red to orange, so Hsv has to
        // accept hues above 360.
        const Rgb coral = Hsv(rng.Range(330, 390), 0.6, 1.0);
        for (int b = 0; b < 5; ++b) {
            cairo_move_to(cr, x, H - 20);
            // b - 2 runs from -2 to 2 and fans the branches out to 80 on either side. The odd ones
            // end 25 higher, which breaks up the outline: 150 and 175 above the canvas bottom.
            cairo_curve_to(cr, x + (b - 2) * 15, H - 80, x + (b - 2) * 35, H - 110, x + (b - 2) * 40, H - 150 - (b % 2) * 25);
            StrokeWith(cr, coral, 12);
        }
    }
    // A treasure chest half sunk in the sand, starfish around it.
    const double chestX = rng.Chance(0.5) ? W * 0.66 : W * 0.12, chestY = sandY + 40;
    // The box top, the lid's base, the coins and the lock plate all key to chestY - 60. The lid
    // must come before the plate, which covers the seam from chestY - 70 to chestY - 46, and the
    // coins go on last so they spill along it.
    cairo_rectangle(cr, chestX, chestY - 60, 130, 60);
    FillLinear(cr, chestX, 0, chestX + 130, 0, { 0.6, 0.38, 0.2 }, { 0.4, 0.24, 0.12 });
    cairo_move_to(cr, chestX, chestY - 60);
    cairo_curve_to(cr, chestX + 10, chestY - 100, chestX + 120, chestY - 100, chestX + 130, chestY - 60);
    cairo_close_path(cr);
    FillWith(cr, { 0.55, 0.34, 0.18 });
    cairo_rectangle(cr, chestX + 55, chestY - 70, 20, 24);
    FillWith(cr, { 0.95, 0.8, 0.3 });
    for (int c = 0; c < 6; ++c)
        FillEllipse(cr, chestX + 20 + c * 18, chestY - 60, 7, 4, { 1, 0.85, 0.3 });
    for (int st = 0; st < 3; ++st) {
        const double fx = rng.Range(40, W - 40), fy = rng.Range(sandY + 40, H - 20);
        StarPath(cr, fx, fy, 7, 18);
        FillWith(cr, st % 2 ? Rgb { 1, 0.5, 0.3 } : Rgb { 0.95, 0.3, 0.4 });
    }
    // A boat's hull and its anchor line seen from below, at the surface.
    const double lightX = rng.Range(0, W);
    // The hull goes on the half away from the light. With the light on the left it sits at 0.72 W,
    // which puts the turtle and jellyfish around W - hullX = 0.28 W and the seahorse straight
    // under the hull.
    const double hullX = lightX < W / 2 ? W * 0.72 : W * 0.28;
    cairo_move_to(cr, hullX - 150, 0);
    cairo_line_to(cr, hullX + 150, 0);
    cairo_curve_to(cr, hullX + 120, 60, hullX - 90, 70, hullX - 150, 0);
    cairo_close_path(cr);
    FillLinear(cr, hullX - 150, 0, hullX + 150, 60, { 0.3, 0.32, 0.38 }, { 0.12, 0.14, 0.2 });
    cairo_move_to(cr, hullX + 40, 50);
    cairo_curve_to(cr, hullX + 60, 250, hullX + 20, 420, hullX + 50, sandY - 10);
    StrokeWith(cr, { 0.35, 0.3, 0.25 }, 4, 0.8);
    // A sea turtle gliding on the other side.
    const double tx = W - hullX, ty = rng.Range(H * 0.18, H * 0.3);
    // The turtle is drawn facing right, with its head at x = 88, and mirrored when the hull is on
    // the left. Either way it swims towards the hull.
    const double facing = hullX > W / 2 ? 1 : -1;
    // Up to the matching restore, coordinates are relative to the turtle's centre. Without the
    // restore, what follows would be shifted and possibly mirrored too.
    cairo_save(cr);
    cairo_translate(cr, tx, ty);
    cairo_scale(cr, facing, 1);
    const Rgb skin { 0.55, 0.65, 0.45 }, shell { 0.45, 0.36, 0.2 };
    // Multiplying y by side mirrors the flippers across the body's long axis. They come before the
    // shell so that it covers their roots.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 30, side * 25); // front flippers, long and swept back
        cairo_curve_to(cr, 60, side * 70, 20, side * 100, -20, side * 95);
        cairo_curve_to(cr, 0, side * 70, 10, side * 45, 30, side * 25);
        FillWith(cr, skin);
        FillEllipse(cr, -62, side * 26, 20, 9, skin); // back flippers
    }
    FillEllipse(cr, 88, 0, 24, 17, skin);
    FillEllipse(cr, 100, -5, 4, 4, { 0.1, 0.1, 0.1 });
    // The dark ellipse is larger by 7 across and 6 down, and what the lighter one leaves uncovered
    // becomes the rim.
    FillEllipse(cr, 0, 0, 75, 50, Darker(shell, 0.2));
    FillEllipse(cr, 0, 0, 68, 44, shell);
    for (int k = 0; k < 3; ++k) // the plates of the shell
        FillEllipse(cr, -38 + k * 38, 0, 16, 20, Lighter(shell, 0.25));
    for (int k = 0; k < 4; ++k)
        FillEllipse(cr, -34 + (k % 2) * 68 * 0.6 + (k / 2) * 12, k < 2 ? -27 : 27, 14, 10, Lighter(shell, 0.15));
    cairo_restore(cr);
    // A seahorse holding still by the seaweed, on the side of the hull.
    for (int j = 0; j < 2; ++j) { // two small jellyfish drifting on the turtle's side
        const double jx = W - hullX + (j ? 60 : -60), jy = H * (0.45 + j * 0.08);
        // The arc from pi to 2 pi is the upper half of a circle, and closing it gives the bell its
        // flat underside. The tentacles start on that line and share one stroke.
        cairo_arc(cr, jx, jy, 20, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        FillWith(cr, { 0.95, 0.7, 0.9 }, 0.8);
        for (int t = 0; t < 4; ++t) {
            cairo_move_to(cr, jx - 14 + t * 9, jy);
            cairo_rel_curve_to(cr, -5, 15, 5, 25, 0, 40);
        }
        StrokeWith(cr, { 0.95, 0.7, 0.9 }, 2, 0.8);
    }
    const double horseX = hullX, horseY = H * 0.55;
    // The body is one open curve stroked 16 wide, so the thick line itself is the shape, with the
    // last segment curling the tail. Head, snout and eye are set on its upper end.
    cairo_move_to(cr, horseX, horseY - 60);
    cairo_curve_to(cr, horseX + 30, horseY - 50, horseX + 30, horseY - 10, horseX + 10, horseY + 10);
    cairo_curve_to(cr, horseX - 5, horseY + 30, horseX + 20, horseY + 60, horseX + 5, horseY + 75);
    cairo_curve_to(cr, horseX - 15, horseY + 85, horseX - 20, horseY + 65, horseX - 5, horseY + 60);
    StrokeWith(cr, { 1, 0.65, 0.2 }, 16);
    FillEllipse(cr, horseX - 2, horseY - 62, 16, 13, { 1, 0.65, 0.2 });
    cairo_move_to(cr, horseX - 12, horseY - 62);
    cairo_rel_line_to(cr, -26, 6);
    StrokeWith(cr, { 1, 0.65, 0.2 }, 8);
    FillEllipse(cr, horseX + 2, horseY - 65, 3.5, 3.5, { 0.1, 0.1, 0.1 });
    const int fish = Count(variant, 6);
    for (int i = 0; i < fish; ++i) {
        // The height from 80 to sandY - 80 is cut into as many slots as there are fish, and the
        // jitter of 0.1 to 0.9 keeps a fish inside its own. No two share a height, however many
        // there are; with none, the loop and its division are skipped.
        const double y = 80 + (i + rng.Range(0.1, 0.9)) * (sandY - 160) / fish;
        DrawFish(cr, rng.Range(70, W - 70), y, rng.Range(60, 120), rng.Chance(0.5), RandomBright(rng), RandomBright(rng));
    }
    for (int i = 0; i < 25; ++i) {
        const double r = rng.Range(4, 14);
        cairo_arc(cr, rng.Range(0, W), rng.Range(0, sandY), r, 0, 2 * M_PI);
        StrokeWith(cr, { 1, 1, 1 }, 2, 0.6);
    }
    for (int g = 0; g < 5; ++g) // glints on the surface to the right
        FillEllipse(cr, 420 + g * 50, 20 + (g % 2) * 30, 24, 5, { 1, 1, 0.95 }, 0.55);
    DrawFish(cr, 460, 85, 44, false, { 1, 0.75, 0.2 }, { 0.2, 0.2, 0.6 });
    DrawFinishingLight(cr, rng, lightX, 0, { 0.9, 1, 1 });
}

// One coin toss, cliffLeft, mirrors the scene. The cliff and what stands on it are measured
// inwards from its side, while sun, buoy, sails and rowing boat go to the open water opposite.
void DrawLighthouse(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    // Odd takes are sunset and even ones day. No other time occurs here, so the later comparisons
    // with Day tell the two apart completely.
    const TimeOfDay time = variant.take % 2 ? TimeOfDay::Sunset : TimeOfDay::Day;
    const bool cliffLeft = rng.Chance(0.5);
    const double sunX = cliffLeft ? W - 150 : 150;
    const double horizon = H * 0.4;
    DrawSky(cr, rng, SkyFor(time, 0), horizon, sunX, horizon - 110);
    DrawSun(cr, sunX, horizon - 110, 45, time == TimeOfDay::Day ? Rgb { 1, 0.92, 0.55 } : Rgb { 1, 0.55, 0.25 });
    for (int i = 0; i < 3; ++i)
        DrawCloud(cr, rng.Range(60, W - 60), rng.Range(60, horizon - 160), rng.Range(35, 60), 0.8);
    DrawWaves(cr, rng, horizon, H, { 0.35, 0.65, 0.75 }, { 0.1, 0.3, 0.5 });
    // Drawn before the cliff, which then covers any glints that stray behind it.
    Glitter(cr, rng, horizon + 5, H * 0.7, sunX, SkyFor(time, 0).glow, Count(variant, 30));
    // The cliff: layered rock with grass on top, on one side.
    const double dir = cliffLeft ? 1 : -1;
    // edge + dir * W * f is the point a fraction f of the width in from the cliff's side. For f =
    // 0.45 that is 0.45 W with the cliff on the left and 0.55 W on the right, so one set of
    // numbers serves both.
    const double edge = cliffLeft ? 0 : W;
    // The outline is needed twice, first to fill the rock and then as a clip, and filling uses the
    // path up. The lambda keeps both outlines identical.
    auto cliff = [&] {
        cairo_move_to(cr, edge, H * 0.42);
        cairo_line_to(cr, edge + dir * W * 0.45, H * 0.44);
        cairo_line_to(cr, edge + dir * W * 0.5, H * 0.55);
        cairo_line_to(cr, edge + dir * W * 0.58, H * 0.68);
        cairo_line_to(cr, edge + dir * W * 0.52, H * 0.82);
        cairo_line_to(cr, edge + dir * W * 0.62, H);
        cairo_line_to(cr, edge, H);
        cairo_close_path(cr);
    };
    cliff();
    FillLinear(cr, edge, 0, edge + dir * W * 0.6, 0, { 0.45, 0.38, 0.32 }, { 0.7, 0.6, 0.5 });
    // A second, vertical gradient over the horizontal one: clear at the top and darkening to 45%
    // at the foot, which gives the flat shape some height.
    cairo_pattern_t* down = cairo_pattern_create_linear(0, H * 0.42, 0, H);
    cairo_pattern_add_color_stop_rgba(down, 0, 1, 0.95, 0.85, 0.0);
    cairo_pattern_add_color_stop_rgba(down, 1, 0.1, 0.08, 0.12, 0.45);
    // A clip can be narrowed but not widened again, so the state is saved first and the restore
    // after the stair lifts it. In between, the shading, the ledges and the stair are cut off at
    // the rock's edge.
    cairo_save(cr);
    cliff();
    cairo_clip(cr);
    cairo_set_source(cr, down);
    cairo_paint(cr);
    // cairo_set_source holds its own reference, so this gives up only the one from the create
    // call. Leaving it out would leak a pattern per picture.
    cairo_pattern_destroy(down);
    for (int i = 0; i < Count(variant, 8); ++i) { // ledges with grass
        const double ly = rng.Range(H * 0.5, H * 0.95);
        const double lx = edge + dir * rng.Range(W * 0.05, W * 0.4);
        FillEllipse(cr, lx, ly, rng.Range(25, 50), 8, { 0.35, 0.5, 0.25 });
    }
    // A stair zigzagging down the face to a boathouse at the water.
    for (int flight = 0; flight < 5; ++flight) {
        const double y0 = H * (0.47 + flight * 0.09), y1 = y0 + H * 0.09;
        // Even flights run from xa out to xb and odd ones back, and y1 of one is y0 of the next:
        // flight 0 ends at xb and 0.56 H, exactly where flight 1 starts. The fifth ends at 0.92 H,
        // near the boathouse.
        const double xa = edge + dir * W * 0.12, xb = edge + dir * W * 0.36;
        cairo_move_to(cr, flight % 2 ? xb : xa, y0);
        cairo_line_to(cr, flight % 2 ? xa : xb, y1);
        StrokeWith(cr, { 0.85, 0.78, 0.65 }, 7);
    }
    cairo_restore(cr);
    // The current path is not part of what cairo saves and restores, so it is cleared separately
    // before the next shape.
    cairo_new_path(cr);
    const double boathouseX = edge + dir * W * 0.42 - (cliffLeft ? 0 : 110);
    // The house extends to the right from its x. With the cliff on the right, boathouseX is
    // therefore moved back by the full width of 110, so that the building mirrors correctly.
    DrawHouse(cr, boathouseX, H * 0.96, 110, 60, { 0.75, 0.3, 0.25 }, { 0.3, 0.3, 0.32 }, time != TimeOfDay::Day);
    const double buoyX = cliffLeft ? W * 0.82 : W * 0.16, buoyY = H * 0.7; // a bell buoy rocking on the swell
    // The body narrows from 44 at the water to 20 at the top. The float is painted after it and
    // hides its straight lower edge.
    cairo_move_to(cr, buoyX - 22, buoyY);
    cairo_line_to(cr, buoyX - 10, buoyY - 60);
    cairo_line_to(cr, buoyX + 10, buoyY - 60);
    cairo_line_to(cr, buoyX + 22, buoyY);
    cairo_close_path(cr);
    FillWith(cr, { 0.85, 0.15, 0.12 });
    FillEllipse(cr, buoyX, buoyY, 30, 10, { 0.6, 0.1, 0.08 });
    FillEllipse(cr, buoyX, buoyY - 64, 8, 8, { 1, 0.9, 0.5 });
    cairo_move_to(cr, buoyX - 40, buoyY + 8);
    cairo_rel_curve_to(cr, 25, -8, 55, 8, 80, 0);
    StrokeWith(cr, { 1, 1, 1 }, 3, 0.8);
    for (int i = 0; i < 2; ++i) // sails on the open sea
        DrawBoat(cr, cliffLeft ? rng.Range(W * 0.7, W - 50) : rng.Range(50, W * 0.3), horizon + 40 + i * 180, 40 + i * 40,
            { 0.3, 0.3, 0.4 }, { 0.98, 0.97, 0.94 }, { 0.9, 0.35, 0.3 });
    for (int i = 1; i < 6; ++i) {
        cairo_move_to(cr, edge, H * (0.44 + i * 0.09));
        cairo_line_to(cr, edge + dir * W * (0.5 + 0.04 * (i % 3)), H * (0.45 + i * 0.09));
        StrokeWith(cr, { 0.38, 0.32, 0.27 }, 3, 0.6);
    }
    // The turf starts 0.01 H above the cliff's top at the edge and reaches down to 0.46 H, so it
    // covers the rock's upper rim instead of merely touching it.
    cairo_move_to(cr, edge, H * 0.41);
    cairo_line_to(cr, edge + dir * W * 0.46, H * 0.435);
    cairo_line_to(cr, edge + dir * W * 0.44, H * 0.46);
    cairo_line_to(cr, edge, H * 0.45);
    cairo_close_path(cr);
    FillWith(cr, { 0.4, 0.6, 0.28 });
    // The lighthouse: red and white bands, a lantern room and its beam.
    const double lx = edge + dir * W * 0.24;
    const double base = H * 0.435;
    // 200 is five bands of 40. Changing the number of bands or their height means changing this
    // too, or the lantern room will float or sink.
    const double top = base - 200;
    for (int band = 0; band < 5; ++band) {
        const double y0 = base - band * 40, y1 = y0 - 40;
        // w1 of one band equals w0 of the next, so the sides run straight from a half-width of 40
        // at the foot to 22.5 at the top. Bands 0, 2 and 4 are red, so the tower begins and ends
        // in red.
        const double w0 = 40 - band * 3.5, w1 = 40 - (band + 1) * 3.5;
        cairo_move_to(cr, lx - w0, y0);
        cairo_line_to(cr, lx + w0, y0);
        cairo_line_to(cr, lx + w1, y1);
        cairo_line_to(cr, lx - w1, y1);
        cairo_close_path(cr);
        FillLinear(cr, lx - w0, 0, lx + w0, 0, band % 2 ? Rgb { 0.98, 0.97, 0.95 } : Rgb { 0.85, 0.15, 0.15 }, band % 2 ? Rgb { 0.75, 0.75, 0.78 } : Rgb { 0.6, 0.1, 0.1 });
    }
    // The lantern room stands on top, and the dark gallery is painted afterwards across its foot,
    // 8 wider on both sides. The roof starts at the room's upper edge, top - 42.
    cairo_rectangle(cr, lx - 28, top - 42, 56, 42);
    FillWith(cr, { 1, 0.92, 0.55 });
    cairo_rectangle(cr, lx - 36, top - 6, 72, 8);
    FillWith(cr, { 0.2, 0.2, 0.22 });
    cairo_move_to(cr, lx - 34, top - 42);
    cairo_line_to(cr, lx, top - 76);
    cairo_line_to(cr, lx + 34, top - 42);
    cairo_close_path(cr);
    FillWith(cr, { 0.2, 0.2, 0.22 });
    cairo_move_to(cr, lx, top - 22);
    // The beam leaves the lantern's middle away from the sun, over the cliff's side. lx is 0.24 W
    // from that side and the beam is a whole W long, so its blunt end always lies off the canvas.
    // It is twice as strong at sunset as by day.
    cairo_line_to(cr, lx - dir * W, top - 120);
    cairo_line_to(cr, lx - dir * W, top + 60);
    cairo_close_path(cr);
    FillWith(cr, { 1, 0.95, 0.7 }, time == TimeOfDay::Day ? 0.12 : 0.25);
    // A keeper's cottage, surf on the rocks, gulls.
    const double cottageX = lx + dir * 60 - (cliffLeft ? 0 : 120);
    // As with the boathouse, the x was moved back by the full width of 120 when the cliff is on
    // the right, leaving the same gap of 60 beside the tower's axis.
    DrawHouse(cr, cottageX, base + 5, 120, 70, { 0.96, 0.95, 0.9 }, { 0.3, 0.35, 0.45 }, time != TimeOfDay::Day);
    Rocks(cr, rng, cliffLeft ? W * 0.45 : W * 0.2, cliffLeft ? W * 0.8 : W * 0.55, H * 0.9, 40, Count(variant, 5));
    for (int i = 0; i < Count(variant, 12); ++i)
        FillEllipse(cr, edge + dir * W * rng.Range(0.5, 0.65), rng.Range(H * 0.5, H), rng.Range(8, 20), rng.Range(4, 8), { 1, 1, 1 }, 0.7);
    for (int i = 0; i < Count(variant, 4); ++i)
        Gull(cr, rng.Range(W * 0.3, W * 0.9) * (cliffLeft ? 1 : 0.8), rng.Range(top - 60, horizon), rng.Range(20, 40));
    // A rowing boat out from the cove.
    const double rowX = cliffLeft ? W * 0.7 : W * 0.12, rowY = H * 0.88;
    DrawRowingBoat(cr, rowX, rowY, 120, { 0.2, 0.45, 0.35 });
    EllipsePath(cr, 170, 660, 50, 18); // a rock awash on the swell
    FillLinear(cr, 120, 642, 220, 678, { 0.5, 0.48, 0.46 }, { 0.25, 0.25, 0.27 });
    cairo_move_to(cr, 110, 672);
    cairo_rel_curve_to(cr, 30, -10, 90, 10, 120, 0);
    StrokeWith(cr, { 1, 1, 1 }, 3, 0.8);
    DrawFinishingLight(cr, rng, sunX, horizon - 110, SkyFor(time, 0).glow);
}

// ix is set away from the sun and the rest of the island hangs on it. The water comes first, then
// turtle, island, palms and hut, and the front sand last, because it has to cover the lagoon's
// lower rim.
void DrawIsland(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = variant.take % 2 ? TimeOfDay::Sunset : TimeOfDay::Day;
    const double sunX = SideX(rng);
    const double horizon = H * 0.3;
    DrawSky(cr, rng, SkyFor(time, -8), horizon, sunX, 100);
    DrawSun(cr, sunX, 100, 42, { 1, 0.9, 0.5 });
    for (int i = 0; i < 4; ++i)
        DrawCloud(cr, rng.Range(40, W - 40), rng.Range(60, horizon - 40), rng.Range(30, 50), 0.9);
    // The open sea, deep blue, then the turquoise lagoon over white sand.
    cairo_rectangle(cr, 0, horizon, W, H - horizon);
    // The gradient is complete at 0.45 H although the rectangle goes to the bottom, since the
    // lagoon soon takes over below that.
    FillLinear(cr, 0, horizon, 0, H * 0.45, { 0.1, 0.35, 0.6 }, { 0.15, 0.55, 0.7 });
    const double ix = sunX < W / 2 ? W * 0.62 : W * 0.38;
    // The half-width of 0.7 W overshoots the canvas on both sides: at ix = 0.62 W it runs from
    // -0.08 W to 1.32 W. Its ends are never seen, and the lagoon reads as a band from 0.38 H to
    // 0.86 H.
    EllipsePath(cr, ix, H * 0.62, W * 0.7, H * 0.24);
    FillLinear(cr, 0, H * 0.4, W * 0.2, H * 0.85, { 0.35, 0.85, 0.82 }, { 0.55, 0.92, 0.85 });
    // A sea turtle in the shallow water.
    const double tx = W - ix + rng.Range(-40, 40), ty = H * 0.5;
    // The turtle's centre is within 40 of W - ix, the mirror image of the island, and so on the
    // sun's side.
    EllipsePath(cr, tx, ty, 60, 42);
    FillRadial(cr, tx - 15, ty - 10, 70, { 0.55, 0.6, 0.3 }, { 0.3, 0.38, 0.18 });
    for (int k = 0; k < 4; ++k)
        FillEllipse(cr, tx + (k % 2 ? 50 : -50), ty + (k < 2 ? -30 : 30), 24, 10, { 0.45, 0.55, 0.35 });
    FillEllipse(cr, tx + 72, ty, 18, 14, { 0.45, 0.55, 0.35 });
    // The island: sand, palms, a hut on stilts.
    EllipsePath(cr, ix, H * 0.7, W * 0.42, H * 0.12);
    FillLinear(cr, 0, H * 0.6, 0, H * 0.82, { 0.99, 0.93, 0.75 }, { 0.9, 0.78, 0.55 });
    // The grass is smaller and sits higher than the sand, so a sandy rim remains: about 0.07 H in
    // front but 0.03 H behind, which tilts the island towards the viewer.
    EllipsePath(cr, ix + 20, H * 0.68, W * 0.3, H * 0.07);
    FillWith(cr, { 0.45, 0.65, 0.3 });
    for (int i = 0; i < Count(variant, 3); ++i)
        DrawPalm(cr, ix - 140 + i * 110 + rng.Range(-20, 20), H * 0.7 + rng.Range(-10, 20), rng.Range(200, 300), rng.Range(-60, 60), { 0.2, 0.55, 0.25 });
    // The hut stands on the side away from the sun. It is 110 wide and placed by its left edge,
    // hence -190 rather than -90 on the left. It is painted after the palms and so covers trunks
    // behind it.
    const double hx = ix + (sunX < W / 2 ? 90 : -190);
    cairo_rectangle(cr, hx, H * 0.6, 110, 60);
    FillWith(cr, { 0.75, 0.55, 0.3 });
    // The roof overhangs the 110 wide wall by 20 on both sides, with its ridge over the middle at
    // hx + 55.
    cairo_move_to(cr, hx - 20, H * 0.6);
    cairo_line_to(cr, hx + 55, H * 0.53);
    cairo_line_to(cr, hx + 130, H * 0.6);
    cairo_close_path(cr);
    FillWith(cr, { 0.85, 0.72, 0.4 });
    // Sand and shells along the front, waves lapping.
    cairo_move_to(cr, 0, H * 0.88);
    cairo_curve_to(cr, W * 0.3, H * 0.85, W * 0.7, H * 0.9, W, H * 0.86);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    FillLinear(cr, 0, H * 0.85, W, H, { 0.99, 0.92, 0.72 }, { 0.9, 0.75, 0.5 });
    for (int i = 0; i < Count(variant, 6); ++i) {
        const double y = rng.Range(H * 0.9, H - 10);
        FillEllipse(cr, rng.Range(20, W - 20), y, 12, 8, Hsv(rng.Range(0, 30), 0.35, 1));
    }
    for (int i = 0; i < 8; ++i) {
        cairo_move_to(cr, rng.Range(0, W), rng.Range(H * 0.82, H * 0.87));
        cairo_rel_curve_to(cr, 30, -6, 60, 6, 90, 0);
        StrokeWith(cr, { 1, 1, 1 }, 3, 0.8);
    }
    Glitter(cr, rng, horizon + 4, H * 0.45, sunX, { 1, 1, 0.9 }, Count(variant, 20));
    for (int st = 0; st < 2; ++st) { // starfish washed up on the front sand
        const double fx = (sunX < W / 2 ? W * 0.75 : W * 0.12) + st * 60, fy = H - 40 + st * 10;
        StarPath(cr, fx, fy, 6, 16);
        FillWith(cr, { 1, 0.5, 0.3 });
    }
    DrawFinishingLight(cr, rng, sunX, 100, SkyFor(time, 0).glow);
}

// quay is the line that holds the scene together: houses and crates stand on it, the wall is the
// 30 below, and the water starts under that. sunX decides the side of pier, crates and crane.
void DrawHarbour(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = TimeForTake(TimeOfDay::Dawn, variant.take);
    const bool night = time == TimeOfDay::Night;
    const double sunX = SideX(rng);
    const double quay = H * 0.42;
    DrawSky(cr, rng, SkyFor(time, 0), quay, sunX, 110);
    DrawSunOrMoon(cr, rng, time, sunX, 110, 40);
    // Tall narrow houses along the quay, each its own colour.
    const double dim = night ? 0.5 : 1.0;
    // Below, Darker(colour, 1 - dim) handles day and night with one expression: the amount is 0 by
    // day and 0.5 at night.
    const Rgb walls[6] = { { 0.95, 0.75, 0.45 }, { 0.75, 0.35, 0.3 }, { 0.95, 0.9, 0.8 }, { 0.45, 0.6, 0.7 }, { 0.9, 0.6, 0.5 }, { 0.6, 0.7, 0.5 } };
    // Starting at -10 lets the left edge cut through the first house, and the loop goes on until
    // the right edge is covered. x grows by at least 82 a round, so it always ends.
    double x = -10;
    int k = rng.Int(0, 6);
    while (x < W) {
        const double w = rng.Range(80, 120);
        const double h = rng.Range(160, 240);
        // Walking through the list in order, from a random start, means that neighbours never
        // share a colour. The remainder keeps the index inside the six entries.
        const Rgb wall = Darker(walls[k++ % 6], 1 - dim);
        cairo_rectangle(cr, x, quay - h, w, h);
        FillLinear(cr, x, 0, x + w, 0, wall, Darker(wall, 0.15));
        // The eaves stick out by 4 on both sides while the gap between houses is 2, so a house
        // painted later covers the end of its neighbour's roof. The gable rises by 0.4 of the
        // width.
        cairo_move_to(cr, x - 4, quay - h);
        cairo_line_to(cr, x + w / 2, quay - h - w * 0.4);
        cairo_line_to(cr, x + w + 4, quay - h);
        cairo_close_path(cr);
        FillWith(cr, Darker({ 0.55, 0.25, 0.2 }, 1 - dim));
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 2; ++col) {
                // Columns start at 0.18 and 0.6 of the width and take 0.22, leaving nearly even
                // margins of 0.18, 0.2 and 0.18. Rows are a third of h - 40 apart: 40 for the
                // lowest house of 160, so windows 28 high still leave 12 between them.
                cairo_rectangle(cr, x + w * (0.18 + col * 0.42), quay - h + 20 + row * (h - 40) / 3, w * 0.22, 28);
                FillWith(cr, night ? Rgb { 1, 0.8, 0.4 } : Rgb { 0.3, 0.4, 0.5 });
            }
        x += w + 2;
    }
    cairo_rectangle(cr, 0, quay, W, 30);
    FillLinear(cr, 0, quay, W, quay, Darker({ 0.65, 0.6, 0.55 }, 1 - dim), Darker({ 0.5, 0.45, 0.42 }, 1 - dim));
    // The harbour water, with the houses' colours wavering in it.
    const SkyColors sky = SkyFor(time, 0);
    cairo_rectangle(cr, 0, quay + 30, W, H - quay - 30);
    FillLinear(cr, 0, quay + 30, W * 0.3, H, Mix(sky.lower, { 0.2, 0.4, 0.45 }, 0.6), Darker({ 0.1, 0.28, 0.35 }, 0.2));
    for (int i = 0; i < Count(variant, 40); ++i) {
        const double y = rng.Range(quay + 40, H);
        cairo_move_to(cr, rng.Range(0, W), y);
        cairo_rel_line_to(cr, rng.Range(20, 70), 0);
        // By day the streaks cycle through the lightened wall colours, at night they take the
        // colour of the lit windows, so the reflections match the houses above.
        StrokeWith(cr, night ? Rgb { 1, 0.8, 0.4 } : Lighter(walls[i % 6], 0.3), 2.5, 0.35);
    }
    // Fishing boats moored at different depths.
    const Rgb hulls[4] = { { 0.2, 0.4, 0.7 }, { 0.8, 0.25, 0.2 }, { 0.2, 0.55, 0.4 }, { 0.95, 0.75, 0.2 } };
    const int boats = Count(variant, 3);
    for (int i = 0; i < boats; ++i) {
        // The water is shared out by the number of boats, from quay + 90 to short of H - 50. Boats
        // come nearer and larger as i grows (50, 80, 110), so painting in this order lets a near
        // boat cover a far one.
        const double y = quay + 90 + i * (H - quay - 140) / boats;
        FishingBoat(cr, rng.Range(110, W - 130), y, 50 + i * 30, Darker(hulls[i % 4], 1 - dim));
    }
    // A wooden pier with its posts reaching into the water, a rowing boat and buoys.
    const double pierX = sunX < W / 2 ? W - 150 : 0;
    // The deck and the posts go into one path and one fill.
    cairo_rectangle(cr, pierX, quay + 30, 150, 24);
    for (int p = 0; p < 6; ++p)
        cairo_rectangle(cr, pierX + 8 + (p % 2) * 120, quay + 40 + (p / 2) * 160, 16, 180);
    FillWith(cr, Darker({ 0.5, 0.35, 0.22 }, 1 - dim));
    for (int p = 0; p < 3; ++p)
        cairo_rectangle(cr, pierX, quay + 120 + p * 160, 150, 14);
    FillWith(cr, Darker({ 0.42, 0.3, 0.2 }, 1 - dim));
    for (int b = 0; b < Count(variant, 3); ++b) {
        const double bx = rng.Range(40, W - 40), by = rng.Range(quay + 80, H - 30);
        FillEllipse(cr, bx, by, 12, 10, b % 2 ? Rgb { 0.95, 0.35, 0.15 } : Rgb { 0.98, 0.95, 0.9 });
    }
    // The boat lies opposite the pier: a pier at W - 150 gives 30, and a pier at 0 gives W - 120.
    const double rowX = W - pierX - 120, rowY = H - 60;
    EllipsePath(cr, rowX + 75, rowY, 85, 22);
    FillWith(cr, Darker({ 0.85, 0.8, 0.7 }, 1 - dim));
    // The smaller ellipse, 6 higher, is the inside of the boat; what remains of the larger one is
    // its rim and side.
    EllipsePath(cr, rowX + 75, rowY - 6, 70, 12);
    FillWith(cr, Darker({ 0.55, 0.4, 0.25 }, 1 - dim));
    // Crates and a bollard on the quay, gulls above.
    for (int i = 0; i < 3; ++i) {
        // Crates are 30 wide in steps of 32, so a gap of 2 separates them, and their lower edge is
        // exactly at quay. They stand on the same side as the pier.
        const double cx = (sunX < W / 2 ? W - 150 : 40) + i * 32;
        cairo_rectangle(cr, cx, quay - 28, 30, 28);
        FillWith(cr, Darker({ 0.7, 0.5, 0.3 }, 1 - dim));
    }
    for (int i = 0; i < Count(variant, 4); ++i)
        Gull(cr, rng.Range(40, W - 40), rng.Range(60, quay - 200), rng.Range(18, 32));
    // A harbour crane over the quay, on the far side from the pier.
    const double craneX = sunX < W / 2 ? 60 : W - 60;
    // Multiplying by reach turns the jib towards the middle of the picture on either side.
    const double reach = sunX < W / 2 ? 1 : -1;
    cairo_move_to(cr, craneX, quay + 30);
    cairo_line_to(cr, craneX, quay - 260);
    cairo_line_to(cr, craneX + reach * 200, quay - 230);
    StrokeWith(cr, Darker({ 0.9, 0.6, 0.15 }, 1 - dim), 8);
    // At 180 of the jib's 200 its centre line is at quay - 233, so the cable starts within the 8
    // wide stroke and looks attached. The load hangs from the cable's end, centred by the -20.
    cairo_move_to(cr, craneX + reach * 180, quay - 232);
    cairo_line_to(cr, craneX + reach * 180, quay - 120);
    StrokeWith(cr, { 0.2, 0.2, 0.2 }, 2);
    cairo_rectangle(cr, craneX + reach * 180 - 20, quay - 120, 40, 30);
    FillWith(cr, Darker({ 0.3, 0.5, 0.7 }, 1 - dim));
    FillEllipse(cr, 500, 570, 12, 10, { 1, 0.45, 0.1 }); // a mooring buoy
    cairo_move_to(cr, 470, 580);
    cairo_rel_curve_to(cr, 20, -6, 40, 6, 60, 0);
    StrokeWith(cr, { 1, 1, 1 }, 2, 0.5);
    DrawFinishingLight(cr, rng, sunX, 110, sky.glow);
}

// lightX sets the bright side and dir follows from it: whale, submarine beam, shoal and bubble
// trail all use dir to pick their direction. The far things come first, so the seabed and the
// glowing animals lie over them.
void DrawDeepSea(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const double lightX = SideX(rng);
    cairo_rectangle(cr, 0, 0, W, H);
    // The gradient runs diagonally from the light at the surface to the mirrored point on the
    // bottom, which makes the lower corner opposite the light the darkest.
    FillLinear(cr, lightX, 0, W - lightX, H, { 0.2, 0.55, 0.75 }, { 0.02, 0.08, 0.22 });
    // Shafts of light from the surface, fading with depth.
    for (int i = 0; i < 6; ++i) {
        const double x = lightX + rng.Range(-200, 200);
        cairo_move_to(cr, x - 30, 0);
        cairo_line_to(cr, x + 30, 0);
        cairo_line_to(cr, x + 150, H * 0.7);
        cairo_line_to(cr, x + 40, H * 0.7);
        cairo_close_path(cr);
        cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, H * 0.7);
        // The colour stays the same and the opacity alone falls from 0.22 to 0 at 0.7 H, where the
        // shaft ends, so no lower edge is visible. The pattern is created and released within the
        // pass.
        cairo_pattern_add_color_stop_rgba(fade, 0, 0.8, 0.95, 1, 0.22);
        cairo_pattern_add_color_stop_rgba(fade, 1, 0.8, 0.95, 1, 0);
        cairo_set_source(cr, fade);
        cairo_fill(cr);
        cairo_pattern_destroy(fade);
    }
    // A whale gliding through.
    const double wx = W * 0.5, wy = H * rng.Range(0.3, 0.42);
    // The whale is drawn facing right and dir = -1 flips it, so it always swims away from the
    // light. The value is used again below for things drawn outside the flipped coordinates.
    const double dir = lightX < W / 2 ? 1 : -1;
    cairo_save(cr);
    cairo_translate(cr, wx, wy);
    cairo_scale(cr, dir, 1);
    cairo_move_to(cr, -260, 10);
    cairo_curve_to(cr, -200, -90, 120, -110, 230, -20);
    cairo_curve_to(cr, 260, 10, 240, 60, 180, 70);
    cairo_curve_to(cr, 40, 100, -150, 70, -260, 10);
    cairo_close_path(cr);
    FillLinear(cr, 0, -110, 0, 100, { 0.35, 0.45, 0.6 }, { 0.15, 0.2, 0.32 });
    // The tail starts at -250, inside the body's tip at -260, so the two shapes overlap and leave
    // no gap.
    cairo_move_to(cr, -250, 10);
    cairo_line_to(cr, -330, -50);
    cairo_line_to(cr, -300, 15);
    cairo_line_to(cr, -330, 70);
    cairo_close_path(cr);
    FillWith(cr, { 0.2, 0.26, 0.38 });
    cairo_move_to(cr, 10, 60);
    cairo_curve_to(cr, 40, 100, 80, 130, 120, 130);
    cairo_curve_to(cr, 90, 100, 70, 80, 60, 70);
    FillWith(cr, { 0.22, 0.28, 0.4 });
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, 40 + i * 25, 65 + i * 2);
        cairo_line_to(cr, 20 + i * 30, 85);
        StrokeWith(cr, { 0.55, 0.62, 0.72 }, 3, 0.6);
    }
    FillEllipse(cr, 150, 10, 8, 8, { 0.05, 0.05, 0.1 });
    cairo_restore(cr);
    // A small yellow submarine with its lamp on, near the surface on the dark side.
    const double subX = lightX < W / 2 ? W * 0.8 : W * 0.2, subY = H * 0.08;
    EllipsePath(cr, subX, subY, 70, 28);
    FillLinear(cr, subX, subY - 28, subX, subY + 28, { 1, 0.85, 0.3 }, { 0.8, 0.6, 0.1 });
    // The tower reaches down to subY - 24, 4 below the hull's top at subY - 28, which hides the
    // joint on the curved hull.
    cairo_rectangle(cr, subX - 18, subY - 48, 36, 24);
    FillWith(cr, { 0.95, 0.78, 0.25 });
    for (int w = -1; w <= 1; ++w)
        FillEllipse(cr, subX + w * 28, subY, 9, 9, { 0.6, 0.85, 1 });
    // The submarine sits away from the light, and -dir points its beam back towards the lit half.
    // The far edge is 120 high and lies mostly below the lamp, so the beam slants down.
    cairo_move_to(cr, subX - dir * 60, subY);
    cairo_line_to(cr, subX - dir * 250, subY + 90);
    cairo_line_to(cr, subX - dir * 250, subY - 30);
    cairo_close_path(cr);
    FillWith(cr, { 1, 1, 0.8 }, 0.15);
    // The seabed far below, dark rocks with anemones glowing on them.
    cairo_move_to(cr, 0, H - 60);
    // The ridge is random between H - 90 and H - 35. The gradient below starts at H - 90 so that
    // it also covers the highest possible peak.
    for (int k = 1; k <= 12; ++k)
        cairo_line_to(cr, W * k / 12.0, H - 60 + rng.Range(-30, 25));
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    FillLinear(cr, 0, H - 90, 0, H, { 0.08, 0.12, 0.2 }, { 0.02, 0.04, 0.08 });
    for (int a = 0; a < 7; ++a) {
        const double ax = rng.Range(20, W - 20), ay = H - rng.Range(15, 55);
        const Rgb glow = Hsv(rng.Range(160, 340), 0.5, 0.9);
        for (int t = -3; t <= 3; ++t) {
            cairo_move_to(cr, ax, ay);
            // Seven arms spring from one point, their sideways reach growing with t, and share one
            // stroke. The end factor is smaller than the middle one (6 against 7), so the tips
            // bend slightly inwards.
            cairo_rel_curve_to(cr, t * 4, -12, t * 7, -20, t * 6, -30);
        }
        StrokeWith(cr, glow, 3, 0.85);
    }
    // A shoal of small silver fish turning together near the light, and a manta ray.
    const double shoalX = lightX < W / 2 ? W * 0.75 : W * 0.25, shoalY = H * 0.12;
    for (int i = 0; i < 26; ++i) {
        // Steps of 0.7 radians with a growing radius lay the 26 fish on a flat spiral of nearly
        // three turns, from 20 to 107.5 wide and 12 to 62 high. They get the same direction flag,
        // so they swim as one.
        const double a = i * 0.7;
        DrawFish(cr, shoalX + std::cos(a) * (20 + i * 3.5), shoalY + std::sin(a) * (12 + i * 2), 18, dir < 0, { 0.8, 0.85, 0.9 }, { 0.6, 0.68, 0.75 });
    }
    const double mx = W - shoalX, my = H * 0.6;
    // The outline starts and ends at the left wing tip, passing the notch between the fins at my -
    // 20 and the lowest point at my + 40. The tail starts at that lowest point, so it joins the
    // body.
    cairo_move_to(cr, mx - 120, my);
    cairo_curve_to(cr, mx - 60, my - 50, mx - 20, my - 40, mx, my - 20);
    cairo_curve_to(cr, mx + 20, my - 40, mx + 60, my - 50, mx + 120, my);
    cairo_curve_to(cr, mx + 50, my + 10, mx + 20, my + 30, mx, my + 40);
    cairo_curve_to(cr, mx - 20, my + 30, mx - 50, my + 10, mx - 120, my);
    FillLinear(cr, mx, my - 50, mx, my + 40, { 0.25, 0.3, 0.42 }, { 0.1, 0.12, 0.2 });
    cairo_move_to(cr, mx, my + 40);
    cairo_curve_to(cr, mx + 5, my + 80, mx - 5, my + 110, mx + 10, my + 150);
    StrokeWith(cr, { 0.15, 0.18, 0.28 }, 3);
    // Jellyfish glowing in the dark below, bubbles rising.
    for (int i = 0; i < Count(variant, 5); ++i) {
        const double jx = rng.Range(50, W - 50);
        const double jy = rng.Range(H * 0.55, H - 80);
        const double r = rng.Range(22, 42);
        const Rgb glow = Hsv(rng.Range(280, 340), 0.45, 1.0);
        // The halo has to come before the bell: it is 2.2 times as wide and would otherwise veil
        // it.
        FillGlow(cr, jx, jy, r * 2.2, glow, 0.35);
        cairo_arc(cr, jx, jy, r, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        FillRadial(cr, jx, jy - r * 0.5, r * 1.2, Lighter(glow, 0.5), glow);
        for (int t = 0; t < 5; ++t) {
            // Tentacles sit at -0.8, -0.4, 0, 0.4 and 0.8 of the radius, all within the bell's
            // flat edge, and hang 2.4 radii down. For r = 30 that is -24 to 24 across and 72 long.
            const double sx = jx - r * 0.8 + t * r * 0.4;
            cairo_move_to(cr, sx, jy);
            cairo_curve_to(cr, sx - 10, jy + r, sx + 10, jy + r * 1.5, sx, jy + r * 2.4);
            StrokeWith(cr, glow, 2.5, 0.8);
        }
    }
    for (int i = 0; i < Count(variant, 25); ++i) {
        cairo_arc(cr, rng.Range(0, W), rng.Range(0, H), rng.Range(3, 9), 0, 2 * M_PI);
        StrokeWith(cr, { 0.8, 0.95, 1 }, 1.5, 0.5);
    }
    // A trail of bubbles rising from the whale's blowhole to the surface.
    for (int i = 0; i < 12; ++i) {
        // The whale's transform is already undone, so its position and direction are worked in by
        // hand. Bubbles rise in twelfths of the way: the first is at wy - 30 and the last a
        // twelfth below the surface, while the radius grows from 4 to 12.8 and the sine makes the
        // trail waver.
        const double bx = wx + dir * (150 + i * 8) + std::sin(i * 1.3) * 10, by = wy - 30 - i * (wy - 30) / 12;
        cairo_arc(cr, bx, by, 4 + i * 0.8, 0, 2 * M_PI);
        StrokeWith(cr, { 0.85, 0.95, 1 }, 2, 0.7);
    }
    for (int i = 0; i < Count(variant, 4); ++i)
        DrawFish(cr, rng.Range(60, W - 60), rng.Range(H * 0.1, H * 0.25), rng.Range(30, 50), dir > 0, { 0.75, 0.8, 0.85 }, { 0.5, 0.6, 0.7 });
    for (int g = 0; g < 6; ++g) // light playing on the surface far above
        FillEllipse(cr, 380 + g * 45, 12 + (g % 3) * 18, 26, 5, { 0.85, 0.95, 1 }, 0.45);
    DrawFish(cr, 500, 75, 40, true, { 0.75, 0.85, 0.9 }, { 0.5, 0.6, 0.7 });
    cairo_arc(cr, 500, 740, 24, M_PI, 2 * M_PI); // one more jellyfish low down
    cairo_close_path(cr);
    FillWith(cr, { 0.95, 0.6, 0.85 }, 0.85);
    for (int t = 0; t < 4; ++t) {
        cairo_move_to(cr, 484 + t * 10, 740);
        cairo_rel_curve_to(cr, -5, 15, 5, 25, 0, 45);
    }
    StrokeWith(cr, { 0.95, 0.6, 0.85 }, 2, 0.8);
    // The same point as the start of the water's gradient, so the finishing light comes from where
    // the water is brightest.
    DrawFinishingLight(cr, rng, lightX, 0, { 0.8, 0.95, 1 });
}

} // namespace assetgen
