// The open country: fields, orchards, mountains and gardens by season and
// time of day. Each scene lights its sky from the sun's side and shades its
// ground from far and hazy to near and deep, so every part of the picture has
// a light of its own.

#include <cmath>

#include "tools/assetgen/SceneDrawers.h"
#include "tools/assetgen/SceneParts.h"

namespace assetgen {
namespace {

// Paints twelve outdoor scenes onto a cairo context, back to front, so whatever is drawn later
// covers what stands behind it. Each scene function reads `variant.take` to choose a time of day
// or a planting, then uses `rng` to place the sun and scatter details, and derives the side of
// houses, trees and animals from the sun's side. The helpers in the unnamed namespace draw
// repeated pieces such as trees, crop rows and mountain ranges. A scene hands the one `rng` on to
// its helpers, so an added, removed or reordered draw shifts the random values that follow it.
// DrawSky comes before the other painting, and DrawFinishingLight comes last so that its light
// falls over the finished picture.
const Rgb kTrunk { 0.42, 0.29, 0.19 };

// A field band from `top` down to the bottom: hazy and light far away, deep near.
void FieldBand(cairo_t* cr, double top, Rgb far, Rgb near)
{
    cairo_rectangle(cr, 0, top, W, H - top);
    FillLinear(cr, 0, top, W * 0.2, H, far, near);
}

// Rows of a crop running from a vanishing point on the horizon to the bottom
// edge, `rows` of them, alternately `crop` and `soil`.
void PerspectiveRows(cairo_t* cr, double vanishX, double horizon, int rows, Rgb crop, Rgb soil)
{
    for (int i = 0; i < rows; ++i) {
        const double x0 = -W * 0.8 + (W * 2.6) * i / rows;
        const double x1 = -W * 0.8 + (W * 2.6) * (i + 1) / rows;
        // The far ends keep 2% of their spread instead of meeting in one point, so the strips stay
        // visible at the horizon. With `vanishX` at 0.5 W the fan is 0.052 W wide up there, and
        // its sides reach the picture's edges only about 37% of the way down. Whatever was painted
        // before shows beside it above that.
        cairo_move_to(cr, vanishX + (x0 - vanishX) * 0.02, horizon);
        cairo_line_to(cr, vanishX + (x1 - vanishX) * 0.02, horizon);
        cairo_line_to(cr, x1, H);
        cairo_line_to(cr, x0, H);
        cairo_close_path(cr);
        const Rgb c = i % 2 ? soil : crop;
        FillLinear(cr, 0, horizon, 0, H, Lighter(c, 0.3), c);
    }
}

// Draws the trunk first and the crown over its upper ends. `baseY` is the foot of the trunk, the
// branches end 0.95 `size` above it and the crown is centred one `size` above it, so the blossom
// hides the branch tips. Lengths scale with `size`, which lets DrawOrchard shrink the distant
// rows.
void BlossomTree(cairo_t* cr, SeededRandom& rng, double x, double baseY, double size, Rgb blossom)
{
    cairo_move_to(cr, x - size * 0.06, baseY);
    cairo_curve_to(cr, x - size * 0.04, baseY - size * 0.5, x - size * 0.2, baseY - size * 0.7, x - size * 0.3, baseY - size * 0.95);
    // The second branch is its own subpath, starting halfway up at 0.5 `size`. Both are still in
    // the path when StrokeWith runs, so they get one colour and one thickness.
    cairo_move_to(cr, x, baseY - size * 0.5);
    cairo_curve_to(cr, x + size * 0.1, baseY - size * 0.7, x + size * 0.25, baseY - size * 0.8, x + size * 0.35, baseY - size * 0.95);
    StrokeWith(cr, kTrunk, size * 0.09);
    for (int i = 0; i < 9; ++i) {
        // Nine steps of 0.7 radians end at 5.6, just short of a full turn of 6.28, so the puffs go
        // once round the crown. The random distances keep the outline from being a clean ring; the
        // vertical spread is smaller, which makes the crown wider than it is tall.
        const double a = i * 0.7;
        const double px = x + std::cos(a) * size * rng.Range(0.15, 0.45);
        const double py = baseY - size * 1.0 + std::sin(a) * size * rng.Range(0.1, 0.28);
        cairo_arc(cr, px, py, size * rng.Range(0.2, 0.3), 0, 2 * M_PI);
        // The gradient's centre sits up and to the left of the puff, giving it a light side and a
        // darker rim. The neighbouring puffs overlap, and this shading is what keeps them apart to
        // the eye.
        FillRadial(cr, px - size * 0.1, py - size * 0.1, size * 0.35, Lighter(blossom, 0.5), Darker(blossom, 0.08));
    }
}

// The chimney hangs on the same proportions as the walls: for `w` = 130 they are 91 high, and the
// chimney is 13 wide and runs from about 112 to 140 above `baseY`. It is painted after the house,
// so it stands in front of the roof.
void Farmhouse(cairo_t* cr, double x, double baseY, double w, Rgb wall, Rgb roof, bool lit)
{
    DrawHouse(cr, x, baseY, w, w * 0.7, wall, roof, lit);
    cairo_rectangle(cr, x + w * 0.7, baseY - w * 0.7 - w * 0.38, w * 0.1, w * 0.22);
    FillWith(cr, Darker(wall, 0.3));
}

// `x`, `y` is the centre of the flower head, not the foot of the plant. Stem and leaves go first,
// then the petals cover the stem's top, then the seeds go on the disc. `turn` is passed to
// DrawFlower alone, so the stem and leaves don't rotate with it.
void Sunflower(cairo_t* cr, double x, double y, double size, double turn)
{
    cairo_move_to(cr, x, y);
    // The stem runs to 10 below the bottom edge whatever the flower's height, so no stem end
    // shows. Plants in a nearer row are drawn later and cover the stems of those behind.
    cairo_curve_to(cr, x - size * 0.1, y + size, x + size * 0.1, y + size * 2, x, H + 10);
    StrokeWith(cr, { 0.3, 0.5, 0.18 }, size * 0.12);
    for (int s = -1; s <= 1; s += 2) {
        cairo_save(cr);
        cairo_translate(cr, x + s * size * 0.35, y + size * 1.2);
        // The sign of `s` mirrors the turn, so on both sides the outer tip of the leaf droops.
        cairo_rotate(cr, s * 0.5);
        EllipsePath(cr, 0, 0, size * 0.38, size * 0.18);
        // Cairo keeps the current path through a restore, so the leaf stays rotated while the fill
        // below works in picture coordinates again. Restoring after the fill would place the
        // gradient relative to the leaf instead and shift its colours.
        cairo_restore(cr);
        FillLinear(cr, x, y + size, x + s * size * 0.6, y + size * 1.3, { 0.25, 0.5, 0.15 }, { 0.4, 0.65, 0.2 });
    }
    DrawFlower(cr, x, y, size, 14, { 1.0, 0.78, 0.1 }, { 0.4, 0.24, 0.08 }, turn);
    for (int i = 0; i < 10; ++i) {
        // Steps of 2.4 radians, about 137 degrees, put successive seeds on far sides of the ring.
        // Ten of them go round nearly four times without landing on each other.
        const double a = i * 2.4;
        FillEllipse(cr, x + std::cos(a) * size * 0.14, y + std::sin(a) * size * 0.14, size * 0.04, size * 0.04, { 0.25, 0.15, 0.05 });
    }
}

// Only the two outer points and the peak follow the mountain; the three points between them zigzag
// from 0.75 to 1.1 of `depth` to give a ragged snow line. MountainRange passes 30% of the peak's
// height as `depth`, where the slope is 0.3 `halfWidth` from the centre, so the outer points at
// 0.35 stand slightly proud of the rock.
void SnowCap(cairo_t* cr, double peakX, double peakY, double halfWidth, double depth)
{
    cairo_move_to(cr, peakX, peakY);
    cairo_line_to(cr, peakX + halfWidth * 0.35, peakY + depth);
    cairo_line_to(cr, peakX + halfWidth * 0.15, peakY + depth * 0.8);
    cairo_line_to(cr, peakX, peakY + depth * 1.1);
    cairo_line_to(cr, peakX - halfWidth * 0.18, peakY + depth * 0.75);
    cairo_line_to(cr, peakX - halfWidth * 0.35, peakY + depth);
    cairo_close_path(cr);
    FillLinear(cr, peakX - halfWidth * 0.35, 0, peakX + halfWidth * 0.35, 0, { 1, 1, 1 }, { 0.78, 0.84, 0.95 });
}

// A range of peaks along `base`, lit from the left or right.
void MountainRange(cairo_t* cr, SeededRandom& rng, double base, double height, int peaks, Rgb rock, bool snow, bool litLeft)
{
    const double step = W * 1.3 / peaks;
    for (int i = 0; i < peaks; ++i) {
        // The widest gap between two neighbouring peaks is 1.6 `step`, from 0.2 in one slot to 0.8
        // in the next, and two half widths of at least 0.8 `step` add up to the same. The feet
        // therefore at least touch, and the range has no hole down to `base`. Narrowing `half`
        // below would break that.
        const double px = -W * 0.15 + step * (i + rng.Range(0.2, 0.8));
        const double py = base - height * rng.Range(0.6, 1.0);
        const double half = step * rng.Range(0.8, 1.2);
        cairo_move_to(cr, px - half, base);
        cairo_line_to(cr, px, py);
        cairo_line_to(cr, px + half, base);
        cairo_close_path(cr);
        // Both gradient points have y = 0, so the colour changes only from left to right. It
        // changes within the middle half of the mountain, which gives a fairly sharp turn from the
        // lit face to the shaded one near the ridge.
        FillLinear(cr, px - half * 0.5, 0, px + half * 0.5, 0, litLeft ? Lighter(rock, 0.2) : Darker(rock, 0.2), litLeft ? Darker(rock, 0.2) : Lighter(rock, 0.2));
        if (snow)
            SnowCap(cr, px, py, half, (base - py) * 0.3);
    }
}

} // namespace

// Takes repeat after four. Sunset serves two of them, so the time alone doesn't tell winter from
// the summer evening: `winter` is a separate flag, and the season's colours, trees and ground
// cover depend on it.
void DrawLandscape(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    // The countryside through the year: summer, summer evening, spring dawn, winter dusk.
    const TimeOfDay times[4] = { TimeOfDay::Day, TimeOfDay::Sunset, TimeOfDay::Dawn, TimeOfDay::Sunset };
    const TimeOfDay time = times[variant.take % 4];
    const bool winter = variant.take % 4 == 3;
    const double sunX = SideX(rng);
    const double sunY = rng.Range(130, 240);
    DrawSky(cr, rng, SkyFor(time, rng.Range(-8, 8)), H * 0.5, sunX, sunY);
    DrawSunOrMoon(cr, rng, time, sunX, sunY, 52);
    for (int i = 0; i < 4; ++i)
        DrawCloud(cr, rng.Range(40, W - 40), rng.Range(70, 330), rng.Range(40, 75), 0.85);
    // The winter hue is fixed and takes no random draw, so from this line on a winter take uses up
    // the random values in a different order from the other takes.
    const double baseHue = winter ? 210 : rng.Range(85, 120);
    for (int layer = 0; layer < 4; ++layer) {
        // Four hills start at 0.45, 0.57, 0.69 and 0.81 H. Their colour goes from pale to strong
        // on the way down: outside winter, saturation climbs from 0.35 to 0.71 while brightness
        // falls from 0.82 to 0.52.
        const double top = H * (0.45 + layer * 0.12);
        const Rgb far = winter ? Hsv(215, 0.12 + layer * 0.04, 0.95 - layer * 0.06)
                               : Hsv(baseHue + layer * 6 + rng.Range(-6, 6), 0.35 + layer * 0.12, 0.82 - layer * 0.1);
        DrawHill(cr, rng, top, 28 + layer * 8, Darker(far, 0.18), Lighter(far, 0.15));
        const int trees = rng.Int(2, 5);
        for (int t = 0; t < trees; ++t) {
            // Trees grow with the layer, 30, 52, 74 and 96, to match the depth of the hill they
            // stand on. They are drawn straight after their own hill, so the next hill can cover
            // their feet.
            const double size = 30 + layer * 22;
            const double x = rng.Range(30, W - 30);
            // In winter the test stops at the flag, so every tree is a pine and Chance is not
            // called. Otherwise about 40% are pines.
            if (winter || rng.Chance(0.4))
                DrawPineTree(cr, x, top + 40 + layer * 6, size * 1.4, Hsv(145 + rng.Range(-15, 15), 0.5, 0.35 + layer * 0.05), winter);
            else
                DrawRoundTree(cr, x, top + 40 + layer * 6, size, Hsv(baseHue + rng.Range(-20, 20), 0.6, 0.5 + layer * 0.05), kTrunk);
        }
        // The farmhouse belongs to the third hill and is drawn before the fourth, which puts it
        // behind the nearest slope. Its windows are lit in the three takes that are not full day.
        if (layer == 2)
            Farmhouse(cr, rng.Range(60, W - 200), top + 60, 130, { 0.96, 0.9, 0.78 }, Hsv(rng.Range(5, 25), 0.7, 0.65), time != TimeOfDay::Day);
    }
    if (winter) {
        // Snowflakes are spread over the whole picture, sky included, and replace the grass and
        // flowers of the other seasons.
        for (int i = 0; i < 70; ++i)
            FillEllipse(cr, rng.Range(0, W), rng.Range(0, H), 3, 3, { 1, 1, 1 }, 0.8);
    } else {
        DrawGrassTufts(cr, rng, H * 0.8, H, Count(variant, 30), Hsv(baseHue, 0.6, 0.45));
        for (int i = 0; i < Count(variant, 12); ++i)
            DrawFlower(cr, rng.Range(20, W - 20), rng.Range(H * 0.86, H - 15), rng.Range(10, 18), 5,
                Hsv(rng.Chance(0.5) ? rng.Range(0, 20) : rng.Range(40, 60), 0.7, 1.0), { 1, 0.9, 0.3 }, rng.Range(0, 3));
    }
    for (int s = 0; s < 4; ++s) { // sheep dotted on the middle slope
        // The sheep keep to the left 45% and are drawn in every take. In winter the wool is greyer
        // so that it still shows against pale ground.
        const double sx = rng.Range(30, W * 0.45), sy = H * 0.62 + rng.Range(-20, 40);
        FillEllipse(cr, sx, sy, 16, 10, winter ? Rgb { 0.85, 0.85, 0.8 } : Rgb { 0.97, 0.96, 0.92 });
        FillEllipse(cr, sx + 13, sy - 4, 6, 5, { 0.25, 0.2, 0.2 });
    }
    // This cloud is placed behind the kite on purpose of order: it has to come first, so that the
    // red diamond is drawn over it. Cloud and kite share x = 160 and fixed positions, independent
    // of `rng`.
    DrawCloud(cr, 160, 305, 28, winter ? 0.6 : 0.75);
    cairo_move_to(cr, 160, 282); // a red kite flown from the hill
    cairo_line_to(cr, 178, 300);
    cairo_line_to(cr, 160, 324);
    cairo_line_to(cr, 142, 300);
    cairo_close_path(cr);
    FillWith(cr, { 0.85, 0.2, 0.2 });
    // The string starts at the diamond's lowest point, 160, 324. Moving the kite means moving both
    // paths together.
    cairo_move_to(cr, 160, 324);
    cairo_curve_to(cr, 150, 360, 180, 400, 200, 470);
    StrokeWith(cr, { 0.3, 0.3, 0.35 }, 1.5);
    // The glow is looked up with a shift of 0, so it depends on the time of day alone and not on
    // the random shift given to the sky above. The sun's position is the same one used for the sky
    // and the sun.
    DrawFinishingLight(cr, rng, sunX, sunY, SkyFor(time, 0).glow);
}

// Time is fixed to day here, and `take` decides only the planting. The sun's height of 120 is
// written out in the sky, the sun and the finishing light; the three have to stay equal for the
// light to come from the sun.
void DrawMeadow(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    // The first take is every colour of wild flower; the next, poppies and cornflowers.
    const bool poppies = variant.take % 2 == 1;
    const double sunX = SideX(rng);
    DrawSky(cr, rng, SkyFor(TimeOfDay::Day, rng.Range(-8, 8)), H * 0.4, sunX, 120);
    DrawSun(cr, sunX, 120, 50, { 1, 0.9, 0.4 });
    // `W - sunX` mirrors the sun's place, so this cloud balances it from the other half of the
    // sky. Other scenes place clouds and birds the same way.
    DrawCloud(cr, W - sunX + rng.Range(-60, 60), 230, 55, 0.9);
    DrawCloud(cr, rng.Range(60, W - 60), 300, 40, 0.8);
    DrawCloud(cr, W * 0.5, 110, 36, 0.75);
    const double grass = rng.Range(85, 110);
    DrawHill(cr, rng, H * 0.38, 25, Hsv(grass, 0.5, 0.72), Hsv(grass + 15, 0.35, 0.88));
    DrawHill(cr, rng, H * 0.55, 30, Hsv(grass - 8, 0.65, 0.55), Hsv(grass, 0.5, 0.75));
    DrawGrassTufts(cr, rng, H * 0.55, H, Count(variant, 40), Hsv(grass, 0.65, 0.5));
    for (int i = 0; i < Count(variant, 40); ++i) { // far flowers, dots of colour
        const double y = rng.Range(H * 0.42, H * 0.6);
        // In the poppy take about 70% of the dots are red and the rest blue, the same split as the
        // large flowers below, so that near and far look like one field. Otherwise a dot can have
        // any hue.
        FillEllipse(cr, rng.Range(0, W), y, 4, 3, poppies ? Hsv(rng.Chance(0.7) ? 2 : 225, 0.8, 0.95) : Hsv(rng.Range(0, 360), 0.5, 1.0));
    }
    // Kept in a variable because the count is also the divisor that spaces the flowers.
    const int flowers = Count(variant, 9);
    for (int i = 0; i < flowers; ++i) {
        // Each flower has its own slot across the picture and stays within 0.1 to 0.9 of it, so
        // neighbours are at least a fifth of a slot apart. Purely random x values would leave
        // bunches and bare patches.
        const double t = (i + rng.Range(0.1, 0.9)) / flowers;
        const double x = 40 + t * (W - 80);
        const double y = rng.Range(H * 0.45, H - 70);
        // Size follows height in the picture: 30 at 0.45 H, 60 at 0.725 H, and approaching 90
        // towards the bottom. A flower lower down is taken as nearer.
        const double size = 30 + (y - H * 0.45) / (H * 0.55) * 60;
        cairo_move_to(cr, x, y);
        // The stem reaches the bottom edge and is drawn before the bloom, which covers its upper
        // end.
        cairo_curve_to(cr, x - 10, y + size, x + 10, y + size * 2, x, H);
        StrokeWith(cr, Hsv(115, 0.6, 0.42), size * 0.12);
        EllipsePath(cr, x + size * 0.4, y + size * 1.3, size * 0.35, size * 0.14);
        FillWith(cr, Hsv(110, 0.6, 0.5));
        const Rgb petal = poppies ? (rng.Chance(0.7) ? Rgb { 0.9, 0.12, 0.1 } : Rgb { 0.35, 0.45, 0.95 })
                                  : Hsv(rng.Range(0, 360), 0.55, 1.0);
        DrawFlower(cr, x, y, size, poppies ? 5 : rng.Int(5, 9), petal, poppies ? Rgb { 0.15, 0.1, 0.1 } : Hsv(rng.Range(35, 50), 0.9, 1.0), rng.Range(0, 3));
    }
    for (int i = 0; i < 3; ++i)
        DrawButterfly(cr, rng.Range(50, W - 50), rng.Range(200, H * 0.5), rng.Range(30, 45), Hsv(rng.Range(20, 60), 0.8, 1.0));
    for (int b = 0; b < 3; ++b) { // bees
        const double bx = rng.Range(60, W - 60), by = rng.Range(H * 0.45, H * 0.8);
        FillEllipse(cr, bx, by, 10, 7, { 1, 0.8, 0.1 });
        // The stripe is as tall as the body, 7, but only 3 wide, so it reaches from top to bottom.
        // The wings follow at partial opacity, letting the back show through.
        FillEllipse(cr, bx, by, 3, 7, { 0.15, 0.1, 0.05 });
        FillEllipse(cr, bx - 2, by - 8, 6, 5, { 1, 1, 1 }, 0.7);
    }
    DrawFinishingLight(cr, rng, sunX, 120, { 1, 0.96, 0.82 });
}

// The sun's side fixes the whole layout. With the sun on the right, the farmhouse and wheelbarrow
// go left and the chapel, hives and first birds go right; with the sun on the left, it is the
// reverse. The test `W - sunX < W / 2` is written out for the house, the chapel and `houseLeft`,
// and these have to agree.
void DrawOrchard(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = variant.take % 2 ? TimeOfDay::Dawn : TimeOfDay::Day;
    const double sunX = SideX(rng);
    // The horizon varies from picture to picture, and hills, buildings, trees and the tulip field
    // are placed by distances from it, so they move together.
    const double horizon = H * rng.Range(0.36, 0.42);
    DrawSky(cr, rng, SkyFor(time, rng.Range(-6, 6)), horizon, sunX, 140);
    DrawSun(cr, sunX, 140, 46, { 1, 0.92, 0.6 });
    for (int i = 0; i < 3; ++i)
        DrawCloud(cr, rng.Range(60, W - 60), rng.Range(80, horizon - 80), rng.Range(35, 55), 0.85);
    DrawHill(cr, rng, horizon, 20, Hsv(95, 0.35, 0.75), Hsv(105, 0.25, 0.88));
    Farmhouse(cr, W - sunX < W / 2 ? 60 : W - 200, horizon + 30, 120, { 0.98, 0.94, 0.86 }, { 0.7, 0.3, 0.2 }, false);
    // A row of poplars and a little chapel on the far hill, across from the farmhouse.
    const double chapelX = W - sunX < W / 2 ? W - 200 : 70;
    for (int p = 0; p < 5; ++p) {
        // The poplars run from 40 left of `chapelX` to 64 right of it. The chapel starts at +100,
        // which leaves it clear of the last tree.
        EllipsePath(cr, chapelX - 40 + p * 26, horizon - 10, 9, 36);
        FillWith(cr, { 0.3, 0.5, 0.28 });
    }
    cairo_rectangle(cr, chapelX + 100, horizon - 30, 50, 45);
    FillWith(cr, { 0.95, 0.92, 0.86 });
    // The roof overhangs the 50 wide wall by 4 on each side, with its tip over the middle at +125.
    // The tower is added after it and stands on the level of the wall's top, flush with the
    // right-hand wall.
    cairo_move_to(cr, chapelX + 96, horizon - 30);
    cairo_line_to(cr, chapelX + 125, horizon - 52);
    cairo_line_to(cr, chapelX + 154, horizon - 30);
    cairo_close_path(cr);
    FillWith(cr, { 0.7, 0.35, 0.25 });
    cairo_rectangle(cr, chapelX + 136, horizon - 80, 14, 50);
    FillWith(cr, { 0.9, 0.88, 0.82 });
    // This nearer hill is drawn after the buildings and poplars so that it can lap over their feet
    // and set them back in the distance.
    DrawHill(cr, rng, horizon + 40, 18, Hsv(88, 0.5, 0.68), Hsv(95, 0.4, 0.82));
    // Rows of blossoming trees, smaller towards the horizon.
    for (int row = 0; row < 3; ++row) {
        // The rows stand 70, 145 and 220 below the horizon, with 6, 5 and 4 trees of size 55, 85
        // and 115. Drawing the far row first lets the near trees overlap it.
        const double baseY = horizon + 70 + row * 75;
        const double size = 55 + row * 30;
        const int trees = 6 - row;
        for (int i = 0; i < trees; ++i) {
            // A tree moves at most a fifth of its slot either way, so two in a row stay at least
            // 0.6 of a slot apart.
            const double x = (i + 0.5 + rng.Range(-0.2, 0.2)) * W / trees;
            // One draw decides the kind of tree: 40% pale pink, 25% deeper pink, 20% white and 15%
            // green. It is stored because the chain below compares it several times; a new draw in
            // each test would change these shares.
            const double pick = rng.Unit();
            const Rgb blossom = pick < 0.4 ? Hsv(rng.Range(335, 350), rng.Range(0.18, 0.3), 1.0)
                : pick < 0.65 ? Hsv(rng.Range(330, 345), rng.Range(0.4, 0.55), 0.95)
                : pick < 0.85 ? Rgb { 0.99, 0.97, 0.95 }
                              : Hsv(rng.Range(85, 110), 0.45, 0.75); // an apple tree already in leaf
            BlossomTree(cr, rng, x, baseY, size, blossom);
        }
    }
    // Beehives under the trees and a flock of birds on the side away from the house.
    const bool houseLeft = W - sunX < W / 2;
    for (int b = 0; b < 3; ++b) {
        // Hives are 46 wide and 62 apart, the middle one set 12 lower so the row looks less stiff.
        // Even the lowest foot, at `horizon + 262`, stays above the tulip field, which starts at
        // `horizon + 300`.
        const double bx = (houseLeft ? W * 0.62 : W * 0.06) + b * 62, by = horizon + 250 + (b % 2) * 12;
        cairo_rectangle(cr, bx, by - 44, 46, 44);
        FillLinear(cr, bx, 0, bx + 46, 0, { 0.98, 0.95, 0.85 }, { 0.75, 0.72, 0.65 });
        // The lid is 5 wider on each side and reaches 2 below the top of the box, so no line of
        // background shows between them.
        cairo_rectangle(cr, bx - 5, by - 52, 56, 10);
        FillWith(cr, { 0.55, 0.4, 0.3 });
        cairo_rectangle(cr, bx + 16, by - 10, 14, 6);
        FillWith(cr, { 0.2, 0.15, 0.1 });
    }
    for (int i = 0; i < 7; ++i)
        DrawBird(cr, (houseLeft ? W * 0.7 : W * 0.25) + rng.Range(-110, 110), rng.Range(60, horizon - 40), rng.Range(14, 24), { 0.3, 0.28, 0.3 });
    // A wheelbarrow and a ladder left under the trees across from the hives.
    const double barrowX = houseLeft ? W * 0.12 : W * 0.7, barrowY = horizon + 262;
    cairo_move_to(cr, barrowX, barrowY - 40);
    cairo_line_to(cr, barrowX + 110, barrowY - 40);
    cairo_line_to(cr, barrowX + 90, barrowY - 5);
    cairo_line_to(cr, barrowX + 20, barrowY - 5);
    cairo_close_path(cr);
    FillWith(cr, { 0.25, 0.5, 0.7 });
    FillEllipse(cr, barrowX + 100, barrowY, 14, 14, { 0.2, 0.2, 0.2 });
    cairo_move_to(cr, barrowX, barrowY - 40);
    // The relative line starts at the tray's upper left corner and runs back and down, away from
    // the wheel at the other end.
    cairo_rel_line_to(cr, -40, 20);
    StrokeWith(cr, { 0.5, 0.35, 0.2 }, 5);
    // Tulip rows in the front, red, yellow and pink between green.
    const double field = horizon + 300;
    // Rows and tulip heads are confined to the field's rectangle, since the rows are drawn far
    // wider than the picture. The matching restore after the heads lifts the clip; without it the
    // birds, clouds and finishing light that follow would show only inside the field.
    cairo_save(cr);
    cairo_rectangle(cr, 0, field, W, H - field);
    cairo_clip(cr);
    const Rgb tulips[3] = { { 0.9, 0.15, 0.18 }, { 1.0, 0.8, 0.15 }, { 0.98, 0.45, 0.65 } };
    for (int i = 0; i < 10; ++i) {
        // Ten strips share a span from -W to 2 W at the bottom, 0.3 W each, and are drawn in to
        // 15% about the middle at the top. The tulip heads below rely on these same figures to
        // find their strip.
        const double x0 = -W + W * 3 * i / 10.0, x1 = -W + W * 3 * (i + 1) / 10.0;
        cairo_move_to(cr, W * 0.5 + (x0 - W * 0.5) * 0.15, field);
        cairo_line_to(cr, W * 0.5 + (x1 - W * 0.5) * 0.15, field);
        cairo_line_to(cr, x1, H);
        cairo_line_to(cr, x0, H);
        cairo_close_path(cr);
        // Even strips carry tulips and odd ones are green. Strips 0, 2, 4, 6 and 8 become red,
        // yellow, pink, red and yellow.
        const Rgb c = i % 2 ? Rgb { 0.35, 0.58, 0.2 } : tulips[(i / 2) % 3];
        FillLinear(cr, 0, field, 0, H, Lighter(c, 0.35), c);
    }
    // Tulip heads on the rows nearest the bottom.
    for (int i = 0; i < Count(variant, 22); ++i) {
        const double y = rng.Range(field + 120, H - 10);
        // `t` is the depth within the field, 0 at its top and 1 at the bottom edge. It sets both
        // the head's size, 6 to 22, and the spread of the strips at that height.
        const double t = (y - field) / (H - field);
        const double x = rng.Range(0, W);
        const double s = 6 + 16 * t;
        // Finds the strip under the point by undoing the perspective. At depth `t` the strips are
        // scaled by 0.15 + 0.85 t about the middle, so dividing by that gives the matching x on
        // the bottom edge, and shifting by W and dividing by 0.3 W gives the index. For x = 0.7 W
        // and t = 0.5 the scale is 0.575, the bottom x about 0.85 W and the result 6.16: strip 6,
        // which is red. Floor matters for values under zero, which a plain cast would move up to
        // strip 0.
        const int row = static_cast<int>(std::floor(((x - W * 0.5) / (0.15 + 0.85 * t) + W * 0.5 + W) / (W * 0.3)));
        // Heads falling on a green strip are dropped, not moved, so fewer are drawn than the loop
        // counts.
        if (row % 2)
            continue;
        // Must match the strip colouring above, or the heads would differ from the row they stand
        // in.
        const Rgb c = tulips[(row / 2) % 3];
        cairo_move_to(cr, x - s, y - s);
        cairo_line_to(cr, x - s * 0.5, y - s * 0.3);
        cairo_line_to(cr, x, y - s * 1.1);
        cairo_line_to(cr, x + s * 0.5, y - s * 0.3);
        cairo_line_to(cr, x + s, y - s);
        // The zigzag so far is the open top of the flower with its three tips; this one curve
        // makes the rounded cup and returns to the first point.
        cairo_curve_to(cr, x + s, y + s * 0.4, x - s, y + s * 0.4, x - s, y - s);
        FillWith(cr, Darker(c, 0.05));
    }
    cairo_restore(cr);
    for (int i = 0; i < 4; ++i)
        DrawBird(cr, rng.Range(60, W - 60), rng.Range(90, horizon - 60), rng.Range(18, 30), { 0.25, 0.25, 0.3 });
    DrawCloud(cr, W * 0.5, 60, 40, 0.8);
    DrawCloud(cr, 330, 205, 34, 0.75);
    DrawFinishingLight(cr, rng, sunX, 140, SkyFor(time, 0).glow);
}

// The barn goes on the side away from the sun and the other objects are placed from `barnX`, so
// that test is made only once. Sky, sun and finishing light all take the sun's height as 180.
void DrawSunflowers(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = variant.take % 2 ? TimeOfDay::Sunset : TimeOfDay::Day;
    const double sunX = SideX(rng);
    const double horizon = H * 0.45;
    DrawSky(cr, rng, SkyFor(time, 0), horizon, sunX, 180);
    DrawSun(cr, sunX, 180, 50, time == TimeOfDay::Day ? Rgb { 1, 0.92, 0.5 } : Rgb { 1, 0.6, 0.25 });
    for (int i = 0; i < 4; ++i)
        DrawCloud(cr, rng.Range(40, W - 40), rng.Range(70, horizon - 90), rng.Range(40, 70), 0.9);
    DrawHill(cr, rng, horizon - 10, 12, Hsv(100, 0.35, 0.6), Hsv(110, 0.25, 0.75));
    // A wheat field behind, a red barn on it.
    FieldBand(cr, horizon, { 0.95, 0.82, 0.5 }, { 0.85, 0.62, 0.25 });
    for (int i = 0; i < 12; ++i) {
        // The square makes the furrows spread out towards the viewer: they lie 8, 10.2 and 16.8
        // below the horizon at first and 274.2 at the end. They also thicken from 1.5 to 4.8.
        const double y = horizon + 8 + i * i * 2.2;
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, W * 0.3, y + 4, W * 0.7, y - 4, W, y + 2);
        StrokeWith(cr, { 0.78, 0.58, 0.25 }, 1.5 + i * 0.3, 0.5);
    }
    const double barnX = sunX < W / 2 ? W - 210 : 50;
    DrawBarn(cr, barnX, horizon + 40, 110);
    // The tree stands on the barn's inner side: right of a barn on the left, left of a barn on the
    // right.
    DrawRoundTree(cr, barnX + (barnX < W / 2 ? 200 : -40), horizon + 40, 50, { 0.3, 0.5, 0.2 }, kTrunk);
    // A windmill on the far side of the wheat.
    const double millX = barnX < W / 2 ? W * 0.8 : W * 0.2;
    cairo_move_to(cr, millX - 30, horizon + 50);
    cairo_line_to(cr, millX - 16, horizon - 90);
    cairo_line_to(cr, millX + 16, horizon - 90);
    cairo_line_to(cr, millX + 30, horizon + 50);
    cairo_close_path(cr);
    FillLinear(cr, millX - 30, 0, millX + 30, 0, { 0.95, 0.92, 0.85 }, { 0.7, 0.66, 0.6 });
    // A quarter turn is enough, because four sails at right angles look the same after it.
    const double sails = rng.Range(0, M_PI / 2);
    for (int k = 0; k < 4; ++k) {
        const double a = sails + k * M_PI / 2;
        cairo_move_to(cr, millX, horizon - 95);
        // The far corners lie 90 along the sail's direction and 10 to either side of it, the
        // second part being the same direction turned by 90 degrees. At angle 0 they are 90, 10
        // and 90, -10 from the hub, so a sail is a triangle widening to 20 at its tip.
        cairo_line_to(cr, millX + std::cos(a) * 90 - std::sin(a) * 10, horizon - 95 + std::sin(a) * 90 + std::cos(a) * 10);
        cairo_line_to(cr, millX + std::cos(a) * 90 + std::sin(a) * 10, horizon - 95 + std::sin(a) * 90 - std::cos(a) * 10);
        cairo_close_path(cr);
        FillWith(cr, { 0.55, 0.35, 0.25 });
    }
    for (int i = 0; i < 3; ++i) { // hay bales drying on the wheat, away from the barn
        // The bales lie in the half without the barn. Each one is lower and larger than the last,
        // with radii of 18, 22 and 26, to suggest that it is nearer.
        const double hx = (barnX < W / 2 ? W * 0.62 : W * 0.1) + i * 70 + rng.Range(-10, 10);
        const double hy = horizon + 30 + i * 14;
        cairo_arc(cr, hx, hy, 18 + i * 4, 0, 2 * M_PI);
        FillRadial(cr, hx - 6, hy - 6, 26, { 0.98, 0.85, 0.5 }, { 0.75, 0.55, 0.25 });
    }
    // Sunflowers, far rows small and many, the front ones large.
    const double turn = sunX < W / 2 ? -0.2 : 0.2;
    for (int row = 0; row < 4; ++row) {
        // Height and size both grow with the square of the row, so the steps get larger towards
        // the viewer: rows start 110, 205, 410 and 725 below the horizon with base sizes of 16,
        // 36, 80 and 148.
        const double y = horizon + 110 + row * row * 55 + row * 40;
        const double size = 16 + row * row * 12 + row * 8;
        // The extra one rounds the count up, so flowers stand slightly less than 1.7 of their base
        // size apart. Small far flowers thus come in large numbers and big ones in small numbers.
        const int count = static_cast<int>(W / (size * 1.7)) + 1;
        for (int i = 0; i < count; ++i)
            Sunflower(cr, (i + 0.5) * W / count + rng.Range(-size * 0.4, size * 0.4), y + rng.Range(-size * 0.35, size * 0.35),
                size * rng.Range(0.75, 1.2), turn + rng.Range(0, 0.3));
    }
    for (int i = 0; i < Count(variant, 2); ++i)
        DrawButterfly(cr, rng.Range(60, W - 60), rng.Range(horizon - 40, horizon + 200), 28, { 1.0, 0.55, 0.1 });
    DrawFinishingLight(cr, rng, sunX, 180, SkyFor(time, 0).glow);
}

// Hills, trees, path and then the things lying on the ground are painted in that order, so the
// path runs over the foot of any tree that reaches it. The sun's height is 130 in the sky, the sun
// and the finishing light.
void DrawAutumn(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = variant.take % 2 ? TimeOfDay::Sunset : TimeOfDay::Day;
    const double sunX = SideX(rng);
    DrawSky(cr, rng, SkyFor(time, rng.Range(-5, 5)), H * 0.5, sunX, 130);
    DrawSun(cr, sunX, 130, 50, { 1, 0.72, 0.3 });
    DrawCloud(cr, W - sunX, 230, 50, 0.8);
    DrawHill(cr, rng, H * 0.45, 30, Hsv(45, 0.45, 0.7), Hsv(55, 0.35, 0.85));
    DrawHill(cr, rng, H * 0.62, 30, Hsv(32, 0.6, 0.58), Hsv(42, 0.5, 0.8));
    const int trees = Count(variant, 6);
    for (int i = 0; i < trees; ++i) {
        const double t = (i + rng.Range(0.1, 0.9)) / trees;
        const double base = rng.Range(H * 0.55, H * 0.9);
        // Size follows the height of the foot: 50 at 0.55 H, 75 at 0.725 H and 100 at 0.9 H. The x
        // position uses one slot per tree, as in DrawMeadow.
        const double size = 50 + (base - H * 0.55) / (H * 0.35) * 50;
        DrawRoundTree(cr, 30 + t * (W - 60), base, size, Hsv(rng.Range(5, 50), 0.8, 0.9), kTrunk);
    }
    cairo_move_to(cr, W * 0.45, H * 0.62);
    cairo_curve_to(cr, W * 0.3, H * 0.75, W * 0.7, H * 0.85, W * 0.5, H);
    cairo_line_to(cr, W * 0.8, H);
    // The right edge has to be traced upwards, since the outline went down the left edge and
    // across the bottom. The path widens from 0.1 W at the top to 0.3 W at the bottom.
    cairo_curve_to(cr, W * 0.9, H * 0.85, W * 0.5, H * 0.75, W * 0.55, H * 0.62);
    cairo_close_path(cr);
    FillLinear(cr, 0, H * 0.62, 0, H, { 0.85, 0.72, 0.5 }, { 0.68, 0.5, 0.33 });
    // Pumpkins and a heap of leaves on the grass across the path from the bench.
    for (int i = 0; i < 3; ++i) {
        // The pumpkins shrink from 34 by 26 to 26 by 20, and the middle one sits 30 lower so that
        // they don't form a straight line.
        const double px = W * 0.72 + i * 55 + rng.Range(-10, 10), py = H * 0.9 + (i % 2) * 30;
        FillEllipse(cr, px, py, 34 - i * 4, 26 - i * 3, { 0.95, 0.5, 0.1 });
        for (int k = -1; k <= 1; k += 2)
            FillEllipse(cr, px + k * 12, py, 8, 24 - i * 3, { 0.85, 0.42, 0.08 });
        cairo_move_to(cr, px, py - 24);
        cairo_rel_line_to(cr, 4, -12);
        StrokeWith(cr, { 0.35, 0.45, 0.2 }, 5);
    }
    for (int i = 0; i < 24; ++i)
        FillEllipse(cr, W * 0.78 + rng.Range(-70, 70), H * 0.8 + rng.Range(-20, 15) + std::abs(rng.Range(-1, 1)) * 20, 9, 5, Hsv(rng.Range(5, 45), 0.8, 0.85));
    // A wooden bench by the path.
    const double bx = W * 0.12;
    // Seat and backrest are two rectangles in one path and are filled together. The darker legs
    // follow and overlap the seat; they are set in 15 from either end.
    cairo_rectangle(cr, bx, H * 0.83, 150, 14);
    cairo_rectangle(cr, bx, H * 0.79, 150, 12);
    FillWith(cr, { 0.5, 0.32, 0.18 });
    cairo_rectangle(cr, bx + 15, H * 0.83, 10, 40);
    cairo_rectangle(cr, bx + 125, H * 0.83, 10, 40);
    FillWith(cr, { 0.3, 0.2, 0.12 });
    for (int i = 0; i < Count(variant, 40); ++i) {
        const double x = rng.Range(0, W);
        const double y = rng.Range(H * 0.3, H);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Half a turn covers every direction a leaf can show, because an ellipse looks the same
        // after 180 degrees. As with the sunflower's leaves, the path keeps its rotation past the
        // restore.
        cairo_rotate(cr, rng.Range(0, 3.14));
        EllipsePath(cr, 0, 0, 10, 5);
        cairo_restore(cr);
        FillWith(cr, Hsv(rng.Range(5, 50), 0.85, 0.9));
    }
    for (int g = 0; g < 7; ++g) { // geese leaving in a V
        // Integer division pairs the birds: bird 0 has rank 0 and leads, birds 1 and 2 have rank
        // 1, 3 and 4 rank 2, 5 and 6 rank 3. Odd ones go to the right and even ones to the left,
        // each rank 24 further out and 16 lower than the one before.
        const int arm = g % 2 ? 1 : -1, rank = (g + 1) / 2;
        DrawBird(cr, W - sunX + arm * rank * 24, 90 + rank * 16, 20, { 0.25, 0.22, 0.2 });
    }
    DrawCloud(cr, 500, 300, 38, 0.75);
    for (int b = 0; b < 8; ++b) // starlings swirling over the path
        DrawBird(cr, 360 + b * 34, 250 + (b % 3) * 9, 30, { 0.15, 0.13, 0.12 });
    DrawFinishingLight(cr, rng, sunX, 130, SkyFor(time, 0).glow);
}

// The sun's side places the other things: bird house, bushes and fence go on that side and the
// snowman on the opposite one. The sled then goes across from the snowman. The near hill is drawn
// after the cottage and pines, so that it can cover their feet.
void DrawWinter(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = variant.take % 2 ? TimeOfDay::Dawn : TimeOfDay::Day;
    const double sunX = SideX(rng);
    DrawSky(cr, rng, SkyFor(time, rng.Range(-6, 6)), H * 0.5, sunX, 140);
    DrawSun(cr, sunX, 140, 45, { 1, 0.92, 0.7 });
    DrawHill(cr, rng, H * 0.45, 50, Hsv(215, 0.18, 0.85), Hsv(210, 0.08, 1.0));
    const double cottageX = sunX < W / 2 ? W * 0.3 : W * 0.56; // a cottage on the far slope, smoke rising
    DrawHouse(cr, cottageX, H * 0.5, 90, 60, { 0.7, 0.45, 0.3 }, { 0.95, 0.96, 1 }, true);
    // Each puff is further along, higher, larger and fainter than the one before; opacity falls
    // from 0.7 to 0.3, so the smoke thins as it drifts.
    for (int p = 0; p < 5; ++p)
        FillEllipse(cr, cottageX + 70 + p * 12, H * 0.5 - 110 - p * 26, 12 + p * 4, 10 + p * 3, { 0.9, 0.92, 0.95 }, 0.7 - p * 0.1);
    for (int i = 0; i < Count(variant, 5); ++i)
        DrawPineTree(cr, rng.Range(20, W - 20), H * 0.55 + rng.Range(0, 60), rng.Range(90, 140), Hsv(rng.Range(145, 165), 0.55, 0.4), true);
    DrawCloud(cr, W - sunX, 120, 55, 0.85);
    // Both side clouds are shifted by 150 towards the middle, whichever side the sun is on, which
    // keeps them from sliding out of the picture.
    DrawCloud(cr, sunX + (sunX < W / 2 ? 150 : -150), 215, 40, 0.8);
    DrawCloud(cr, W - sunX + (sunX < W / 2 ? -150 : 150), 240, 40, 0.75);
    DrawHill(cr, rng, H * 0.66, 30, Hsv(218, 0.22, 0.82), Hsv(205, 0.06, 1.0));
    const double houseX = sunX < W / 2 ? W * 0.12 : W * 0.88; // a bird house on its post, and a robin
    cairo_rectangle(cr, houseX - 5, H * 0.56, 10, 120);
    FillWith(cr, { 0.45, 0.32, 0.22 });
    cairo_rectangle(cr, houseX - 30, H * 0.52, 60, 50);
    FillWith(cr, { 0.75, 0.3, 0.25 });
    cairo_move_to(cr, houseX - 40, H * 0.52);
    cairo_line_to(cr, houseX, H * 0.49);
    cairo_line_to(cr, houseX + 40, H * 0.52);
    cairo_close_path(cr);
    FillWith(cr, { 1, 1, 1 });
    FillEllipse(cr, houseX, H * 0.545, 9, 9, { 0.2, 0.12, 0.1 });
    FillEllipse(cr, houseX + 30, H * 0.595, 13, 10, { 0.5, 0.35, 0.25 });
    FillEllipse(cr, houseX + 34, H * 0.6, 7, 6, { 0.9, 0.35, 0.15 });
    for (int i = 0; i < 4; ++i)
        DrawBird(cr, W - sunX + rng.Range(-100, 100), rng.Range(60, 260), rng.Range(16, 26), { 0.3, 0.3, 0.35 });
    // Snowman with a scarf.
    const double sx = sunX < W / 2 ? rng.Range(W * 0.55, W - 150) : rng.Range(150, W * 0.45);
    const double sy = H * 0.84;
    const double sizes[3] = { 95, 70, 50 };
    double y = sy;
    for (double r : sizes) {
        // `y` is the lowest point of the ball, so its centre is one radius higher.
        cairo_arc(cr, sx, y - r, r, 0, 2 * M_PI);
        FillRadial(cr, sx - r * 0.3, y - r * 1.3, r * 1.5, { 1, 1, 1 }, { 0.75, 0.8, 0.92 });
        // Moving up by 1.8 radii instead of 2 sinks the next ball into this one, by 19 for the
        // lowest. Without the overlap they would only touch.
        y -= r * 1.8;
    }
    // Recovers the centre of the head. The loop left `y` 1.8 radii above the head's lowest point
    // and the centre is one radius above it, so 0.8 of 50 is added back: with `y` at `sy - 387`
    // this gives `sy - 347`. Scarf, nose, eyes and hat are all measured from here.
    const double headY = y + sizes[2] * 0.8;
    const Rgb scarf = rng.Chance(0.5) ? Rgb { 0.85, 0.15, 0.15 } : Rgb { 0.15, 0.45, 0.8 };
    cairo_rectangle(cr, sx - 55, headY + 30, 110, 20);
    // The hanging end overlaps the band by 10 within one path. Both rectangles are traced in the
    // same direction, so cairo's default winding rule fills the overlap instead of leaving a hole.
    // The hat and its brim depend on the same thing.
    cairo_rectangle(cr, sx + 20, headY + 40, 22, 60);
    FillWith(cr, scarf);
    cairo_move_to(cr, sx, headY - 5);
    cairo_line_to(cr, sx + 45, headY + 2);
    // The outline is left open, as a cairo fill closes it by itself.
    cairo_line_to(cr, sx, headY + 8);
    FillWith(cr, { 1, 0.5, 0.1 });
    for (int e = -1; e <= 1; e += 2) {
        cairo_arc(cr, sx + e * 17, headY - 18, 6, 0, 2 * M_PI);
        FillWith(cr, { 0.1, 0.1, 0.15 });
    }
    cairo_rectangle(cr, sx - 40, headY - 95, 80, 55);
    cairo_rectangle(cr, sx - 58, headY - 45, 116, 12);
    FillWith(cr, { 0.15, 0.15, 0.2 });
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, sx, sy - 130 - i * 30, 7, 0, 2 * M_PI);
        FillWith(cr, { 0.2, 0.15, 0.15 });
    }
    for (int b = 0; b < 4; ++b) { // bushes under snow on the near slope
        const double bx = (sunX < W / 2 ? W * 0.05 : W * 0.6) + b * 60, by = H * 0.66 + (b % 2) * 16;
        FillEllipse(cr, bx, by, 34, 22, { 0.25, 0.4, 0.3 });
        // The snow is narrower than the bush and lies 12 higher, so green shows under it. It has
        // to be drawn second.
        FillEllipse(cr, bx, by - 12, 30, 12, { 0.97, 0.98, 1 });
    }
    DrawCloud(cr, W - sunX + (sunX < W / 2 ? -60 : 60), 300, 34, 0.7);
    // Drifts with blue shadows on their lee side, and a half-buried fence.
    for (int i = 0; i < 4; ++i) {
        const double y = H * (0.72 + i * 0.07);
        const double x = rng.Range(-100, W * 0.6);
        // The drift's foot is the straight line made by closing the path. Drifts are drawn after
        // the snowman and can therefore bank up in front of him.
        cairo_move_to(cr, x, y + 30);
        cairo_curve_to(cr, x + 60, y - 20, x + 200, y - 25, x + 320, y + 30);
        cairo_close_path(cr);
        FillLinear(cr, 0, y - 25, 0, y + 30, { 1, 1, 1 }, { 0.62, 0.7, 0.88 });
    }
    const double fenceX = sunX < W / 2 ? 10 : W - 230;
    for (int p = 0; p < 5; ++p) {
        // Each post is 6 lower than the last, so the fence runs down the slope. The snow on top is
        // 2 wider on both sides and overlaps the post by 2.
        cairo_rectangle(cr, fenceX + p * 48, H * 0.7 + p * 6, 12, 50);
        FillWith(cr, { 0.5, 0.36, 0.25 });
        cairo_rectangle(cr, fenceX + p * 48 - 2, H * 0.7 + p * 6 - 6, 16, 8);
        FillWith(cr, { 1, 1, 1 });
    }
    // A sled and footprints in the snow.
    const double sledX = sx < W / 2 ? W - 230 : 60;
    cairo_move_to(cr, sledX, H * 0.93);
    cairo_line_to(cr, sledX + 160, H * 0.93);
    cairo_curve_to(cr, sledX + 185, H * 0.93, sledX + 185, H * 0.9, sledX + 175, H * 0.89);
    StrokeWith(cr, { 0.3, 0.3, 0.35 }, 6);
    cairo_rectangle(cr, sledX + 10, H * 0.88, 150, 18);
    FillWith(cr, { 0.75, 0.22, 0.15 });
    for (int i = 0; i < 8; ++i)
        FillEllipse(cr, sledX + 80 + (i % 2) * 18 + (sx - sledX) * i / 10.0, H * 0.95 - i * 12, 8, 4, { 0.7, 0.76, 0.9 });
    for (int i = 0; i < Count(variant, 50); ++i) {
        cairo_arc(cr, rng.Range(0, W), rng.Range(0, H), rng.Range(2, 6), 0, 2 * M_PI);
        FillWith(cr, { 1, 1, 1 }, 0.85);
    }
    DrawCloud(cr, 160, 280, 36, 0.75);
    FillEllipse(cr, 160, 545, 40, 20, { 0.25, 0.4, 0.3 }); // a bush under snow
    FillEllipse(cr, 160, 532, 36, 12, { 0.97, 0.98, 1 });
    for (int b = 0; b < 7; ++b) // a flock of rooks crossing the winter sky
        DrawBird(cr, 40 + b * 28, 250 + (b % 3) * 9, 30, { 0.15, 0.15, 0.2 });
    DrawCloud(cr, 110, 318, 24, 0.85);
    DrawFinishingLight(cr, rng, sunX, 140, SkyFor(time, 0).glow);
}

// A coin toss picks the lit side first and `sunX` follows from it, so the ridges are shaded to
// suit the sun. Boat and chalet use the same flag. `take` is doubled before TimeForTake, so
// successive takes ask for every second entry: 0, 2, 4.
void DrawMountains(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = TimeForTake(TimeOfDay::Day, variant.take * 2);
    const bool litLeft = rng.Chance(0.5);
    const double sunX = litLeft ? 110 : W - 110;
    const double lake = H * 0.52;
    DrawSky(cr, rng, SkyFor(time, 0), lake, sunX, 120);
    DrawSun(cr, sunX, 120, 42, { 1, 0.92, 0.6 });
    DrawCloud(cr, W - sunX, 160, 45, 0.7);
    MountainRange(cr, rng, lake, 330, 3, time == TimeOfDay::Day ? Rgb { 0.55, 0.6, 0.72 } : Rgb { 0.62, 0.5, 0.6 }, true, litLeft);
    // The nearer range shares the far one's base but is lower: its summits reach 108 to 180, the
    // far ones 198 to 330, so the far peaks rise above it.
    MountainRange(cr, rng, lake, 180, 4, { 0.4, 0.48, 0.5 }, true, litLeft);
    // Forest along the far shore.
    for (int i = 0; i < 22; ++i)
        DrawPineTree(cr, i * 32 + rng.Range(-8, 8), lake + 6, rng.Range(45, 75), Hsv(150, 0.5, 0.3 + rng.Range(0, 0.1)), false);
    // The lake mirrors the sky, darker near the shore.
    cairo_rectangle(cr, 0, lake, W, H * 0.2);
    const SkyColors sky = SkyFor(time, 0);
    FillLinear(cr, 0, lake, 0, lake + H * 0.2, Darker(sky.upper, 0.25), Darker(sky.top, 0.2));
    cairo_rectangle(cr, 0, lake, W, H * 0.2);
    FillLinear(cr, sunX, 0, W - sunX, 0, { 1, 1, 0.9 }, Darker(sky.top, 0.4));
    // The far forest upside down in the water, ragged and dark.
    for (int i = 0; i < 22; ++i) {
        const double x = i * 32 + rng.Range(-8, 8);
        const double depth = rng.Range(30, 80);
        // A reflection is a triangle hanging from the waterline with its tip moved up to 6
        // sideways. Its width is 0.7 of its depth, so long reflections are also broad, and partial
        // opacity lets the water colour through.
        cairo_move_to(cr, x - depth * 0.35, lake);
        cairo_line_to(cr, x + depth * 0.35, lake);
        cairo_line_to(cr, x + rng.Range(-6, 6), lake + depth);
        cairo_close_path(cr);
        FillWith(cr, { 0.05, 0.18, 0.14 }, 0.45);
    }
    for (int i = 0; i < 10; ++i) {
        const double y = lake + 12 + i * 16;
        cairo_move_to(cr, rng.Range(0, W * 0.4), y);
        cairo_rel_line_to(cr, rng.Range(80, 240), 0);
        StrokeWith(cr, { 1, 1, 1 }, 2, 0.35);
    }
    // A red rowing boat out on the lake, its ripples around it.
    const double boatX = litLeft ? W * 0.22 : W * 0.62, boatY = lake + H * 0.12;
    DrawRowingBoat(cr, boatX, boatY, 110, { 0.75, 0.2, 0.15 });
    for (int r = 1; r <= 3; ++r) {
        // Centred 55 to the right of `boatX`, half of the boat's 110, with flat rings of 90, 120
        // and 150 by 9, 12 and 15. Changing the boat's length means changing this offset.
        EllipsePath(cr, boatX + 55, boatY + 22, 60 + r * 30, 6 + r * 3);
        StrokeWith(cr, { 1, 1, 1 }, 1.5, 0.35);
    }
    // A meadow in front with a chalet and flowers.
    const double meadow = lake + H * 0.2;
    DrawHill(cr, rng, meadow, 18, Hsv(95, 0.6, 0.5), Hsv(85, 0.45, 0.78));
    // The chalet stands away from the sun. At `W - 260` its 200 wide wall and the 30 of
    // overhanging roof still end 30 inside the right edge.
    const double chaletX = litLeft ? W - 260 : 50;
    cairo_rectangle(cr, chaletX, meadow + 10, 200, 120);
    FillLinear(cr, chaletX, 0, chaletX + 200, 0, { 0.62, 0.4, 0.22 }, { 0.45, 0.28, 0.15 });
    cairo_move_to(cr, chaletX - 30, meadow + 20);
    cairo_line_to(cr, chaletX + 100, meadow - 70);
    cairo_line_to(cr, chaletX + 230, meadow + 20);
    cairo_close_path(cr);
    FillWith(cr, { 0.35, 0.2, 0.14 });
    for (int i = 0; i < 3; ++i) {
        // Windows of 40 stand 62 apart and a box of red flowers sits 6 below each. The panes are
        // pale blue by day and warm yellow at other times.
        cairo_rectangle(cr, chaletX + 20 + i * 62, meadow + 40, 40, 34);
        FillWith(cr, time == TimeOfDay::Day ? Rgb { 0.75, 0.88, 0.95 } : Rgb { 1, 0.8, 0.4 });
        cairo_rectangle(cr, chaletX + 20 + i * 62, meadow + 80, 40, 12);
        FillWith(cr, { 0.85, 0.2, 0.25 });
    }
    DrawGrassTufts(cr, rng, meadow + 60, H, Count(variant, 35), { 0.3, 0.5, 0.2 });
    for (int i = 0; i < Count(variant, 16); ++i)
        DrawFlower(cr, rng.Range(10, W - 10), rng.Range(meadow + 140, H - 10), rng.Range(8, 15), 5,
            Hsv(rng.Chance(0.5) ? 280 : 50, 0.5, 1.0), { 1, 0.9, 0.4 }, rng.Range(0, 3));
    DrawBird(cr, W - sunX, 90, 44, { 0.25, 0.2, 0.18 }); // an eagle high over the peaks
    DrawCloud(cr, 500, 50, 40, 0.75);
    DrawFinishingLight(cr, rng, sunX, 120, sky.glow);
}

// Even takes are sunset and odd ones day, the other way round from DrawSunflowers. The sun hangs
// 90 above the horizon and moves with it, and the same expression is used for the sky, the sun and
// the finishing light.
void DrawLavender(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = variant.take % 2 ? TimeOfDay::Day : TimeOfDay::Sunset;
    const double sunX = SideX(rng);
    const double horizon = H * 0.42;
    DrawSky(cr, rng, SkyFor(time, 0), horizon, sunX, horizon - 90);
    DrawSun(cr, sunX, horizon - 90, 48, time == TimeOfDay::Day ? Rgb { 1, 0.92, 0.5 } : Rgb { 1, 0.6, 0.3 });
    DrawCloud(cr, W - sunX, 150, 50, 0.7);
    DrawCloud(cr, W * 0.5 + (sunX < W / 2 ? 40 : -40), 70, 38, 0.7);
    DrawHill(cr, rng, horizon - 20, 18, { 0.55, 0.55, 0.62 }, { 0.72, 0.7, 0.75 });
    DrawHill(cr, rng, horizon, 10, { 0.55, 0.6, 0.35 }, { 0.72, 0.72, 0.5 });
    // A stone farmhouse and dark cypresses on the horizon.
    const double houseX = sunX < W / 2 ? W * 0.55 : W * 0.15;
    cairo_rectangle(cr, houseX, horizon - 50, 140, 60);
    FillLinear(cr, houseX, 0, houseX + 140, 0, { 0.92, 0.82, 0.65 }, { 0.75, 0.62, 0.48 });
    cairo_move_to(cr, houseX - 8, horizon - 50);
    cairo_line_to(cr, houseX + 70, horizon - 80);
    cairo_line_to(cr, houseX + 148, horizon - 50);
    cairo_close_path(cr);
    FillWith(cr, { 0.78, 0.42, 0.28 });
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, houseX + 15 + i * 45, horizon - 35, 18, 22);
        FillWith(cr, { 0.35, 0.5, 0.55 });
    }
    for (int i = 0; i < 5; ++i) {
        // Three cypresses stand left of the house at -30, -56 and -82, two right of it at 170 and
        // 196. The wall is 140 wide, so both groups start 30 from it.
        const double x = houseX + (i < 3 ? -30 - i * 26 : 170 + (i - 3) * 26);
        EllipsePath(cr, x, horizon - 30, 9, 45);
        FillWith(cr, { 0.15, 0.3, 0.18 });
    }
    // Lavender rows meeting at a point on the horizon.
    PerspectiveRows(cr, W * 0.5, horizon + 8, 18, { 0.55, 0.35, 0.75 }, { 0.5, 0.55, 0.28 });
    // Flower spikes on the near rows.
    for (int i = 0; i < Count(variant, 120); ++i) {
        const double y = rng.Range(horizon + 150, H);
        const double x = rng.Range(0, W);
        // Depth below the horizon sets length and thickness: halfway down a spike is 23 long and
        // 4.5 thick, at the bottom edge 38 and 7. Starting 150 below the horizon leaves the far
        // rows as plain strips.
        const double t = (y - horizon) / (H - horizon);
        const double len = 8 + 30 * t;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.Range(-3, 3), y - len);
        StrokeWith(cr, Hsv(rng.Range(268, 285), 0.5, 0.8 + rng.Range(0, 0.15)), 2 + 5 * t, 0.9);
    }
    for (int i = 0; i < 3; ++i)
        DrawBird(cr, rng.Range(60, W - 60), rng.Range(80, horizon - 140), 24, { 0.3, 0.25, 0.3 });
    for (int s = 0; s < 5; ++s) // swallows darting high up
        DrawBird(cr, W * 0.5 + rng.Range(-220, 220), rng.Range(40, 130), rng.Range(14, 22), { 0.2, 0.18, 0.25 });
    DrawFinishingLight(cr, rng, sunX, horizon - 90, SkyFor(time, 0).glow);
}

// `side` chooses which way the river bends, and the mill and its wheel follow from it. The sun's
// side is drawn separately, so sun and bend can combine in any way.
void DrawRiver(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = TimeForTake(TimeOfDay::Day, variant.take);
    const double sunX = SideX(rng);
    const double horizon = H * 0.34;
    DrawSky(cr, rng, SkyFor(time, 0), horizon, sunX, 110);
    DrawSunOrMoon(cr, rng, time, sunX, 110, 44);
    for (int i = 0; i < 3; ++i)
        DrawCloud(cr, rng.Range(60, W - 60), rng.Range(70, horizon - 60), rng.Range(35, 60), time == TimeOfDay::Night ? 0.25 : 0.85);
    // Multiplied into the brightness of the land, buildings and trees, leaving hue and saturation
    // as they are. At night a brightness of 0.8 becomes 0.36. A new object here needs the factor
    // too, or it would look lit by day.
    const double dim = time == TimeOfDay::Night ? 0.45 : 1.0;
    DrawHill(cr, rng, horizon, 30, Hsv(150, 0.3, 0.55 * dim), Hsv(140, 0.25, 0.7 * dim));
    DrawHill(cr, rng, horizon + 70, 30, Hsv(100, 0.5, 0.55 * dim), Hsv(95, 0.4, 0.78 * dim));
    // The river winds down from the hills and widens towards us.
    const double side = rng.Chance(0.5) ? 1 : -1;
    cairo_move_to(cr, W * 0.5, horizon + 60);
    cairo_curve_to(cr, W * (0.5 + side * 0.35), horizon + 200, W * (0.5 - side * 0.45), horizon + 330, W * (0.5 - side * 0.1), H);
    cairo_line_to(cr, W * (0.5 + side * 0.55), H);
    // Traces the other bank from the bottom back up, ending 0.03 W from the starting point. At the
    // bottom the banks are 0.65 W apart, which gives the river its depth.
    cairo_curve_to(cr, W * (0.5 - side * 0.15), horizon + 330, W * (0.5 + side * 0.45), horizon + 200, W * 0.53, horizon + 60);
    cairo_close_path(cr);
    const SkyColors sky = SkyFor(time, 0);
    FillLinear(cr, 0, horizon + 60, W * 0.3, H, Lighter(sky.bottom, 0.1), Darker(sky.top, 0.15));
    for (int i = 0; i < 14; ++i) {
        // The ripples spread out with the square of the index, from 90 to about 529 below the
        // horizon, while their length grows from 20 to 98. The sine makes them swing from side to
        // side along the bends.
        const double y = horizon + 90 + i * i * 2.6;
        const double x = W * (0.5 + side * 0.25 * std::sin(i * 0.5)) + rng.Range(-30, 30);
        cairo_move_to(cr, x - 10 - i * 3, y);
        cairo_rel_line_to(cr, 20 + i * 6, 0);
        StrokeWith(cr, { 1, 1, 1 }, 1.5 + i * 0.2, 0.45);
    }
    // An arched stone bridge over the middle reach.
    const double bridgeY = horizon + 250;
    cairo_move_to(cr, W * 0.05, bridgeY);
    cairo_line_to(cr, W * 0.95, bridgeY);
    cairo_line_to(cr, W * 0.95, bridgeY + 40);
    for (int a = 0; a < 3; ++a) {
        // The arches are visited from right to left, at 0.8, 0.5 and 0.2 W, because the outline is
        // on its way back along the underside. The negative arc starts at the arch's right end and
        // goes over the top to the left; cairo_arc would go round below.
        const double cx = W * (0.8 - a * 0.3);
        cairo_line_to(cr, cx + 60, bridgeY + 40);
        cairo_arc_negative(cr, cx, bridgeY + 40, 60, 0, M_PI);
    }
    cairo_line_to(cr, W * 0.05, bridgeY + 40);
    cairo_close_path(cr);
    FillLinear(cr, 0, bridgeY, W, bridgeY, Hsv(30, 0.2, 0.8 * dim), Hsv(25, 0.25, 0.6 * dim));
    cairo_rectangle(cr, W * 0.05, bridgeY - 14, W * 0.9, 14);
    FillWith(cr, Hsv(30, 0.2, 0.7 * dim));
    // A water mill on the near bank.
    const double millX = side > 0 ? 40 : W - 230;
    cairo_rectangle(cr, millX, H * 0.7, 190, 130);
    FillLinear(cr, millX, 0, millX + 190, 0, Hsv(35, 0.2, 0.9 * dim), Hsv(30, 0.25, 0.7 * dim));
    cairo_move_to(cr, millX - 15, H * 0.7);
    cairo_line_to(cr, millX + 95, H * 0.7 - 80);
    cairo_line_to(cr, millX + 205, H * 0.7);
    cairo_close_path(cr);
    FillWith(cr, Hsv(8, 0.6, 0.55 * dim));
    cairo_rectangle(cr, millX + 30, H * 0.7 + 30, 40, 40);
    cairo_rectangle(cr, millX + 120, H * 0.7 + 30, 40, 40);
    FillWith(cr, time == TimeOfDay::Night ? Rgb { 1, 0.8, 0.4 } : Rgb { 0.35, 0.4, 0.5 });
    // Puts the wheel on the wall facing the river, its axle 25 outside: 190 + 25 on the right, or
    // -25 on the left.
    const double wheelX = side > 0 ? millX + 215 : millX - 25;
    cairo_arc(cr, wheelX, H * 0.82, 70, 0, 2 * M_PI);
    StrokeWith(cr, Hsv(25, 0.5, 0.4 * dim), 12);
    for (int s = 0; s < 8; ++s) {
        cairo_move_to(cr, wheelX, H * 0.82);
        // Every spoke is a separate subpath from the axle, 45 degrees from the last, and a single
        // stroke draws the eight together.
        cairo_rel_line_to(cr, 70 * std::cos(s * M_PI / 4), 70 * std::sin(s * M_PI / 4));
    }
    StrokeWith(cr, Hsv(25, 0.5, 0.35 * dim), 7);
    for (int i = 0; i < Count(variant, 4); ++i) {
        // Trees go only in the outer 30% on either side, which keeps them off the middle of the
        // river and bridge.
        const double x = rng.Chance(0.5) ? rng.Range(20, W * 0.3) : rng.Range(W * 0.7, W - 20);
        DrawRoundTree(cr, x, rng.Range(horizon + 120, horizon + 220), rng.Range(40, 60), Hsv(rng.Range(90, 130), 0.55, 0.5 * dim), kTrunk);
    }
    DrawGrassTufts(cr, rng, H * 0.85, H, Count(variant, 20), Hsv(100, 0.6, 0.45 * dim));
    for (int b = 0; b < 4; ++b)
        DrawBird(cr, W - sunX + rng.Range(-90, 90), rng.Range(60, horizon - 60), rng.Range(16, 26), { 0.3, 0.3, 0.35 });
    DrawCloud(cr, 160, 240, 40, 0.7);
    DrawFinishingLight(cr, rng, sunX, 110, sky.glow);
}

// Placement follows `moonX`, which is the sun's position in the sunset take. With it on the left,
// the tent is on the right with the fire between them and the owl at the right edge; otherwise the
// order is mirrored.
void DrawCamping(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = variant.take % 2 ? TimeOfDay::Sunset : TimeOfDay::Night;
    const double moonX = SideX(rng);
    const double lake = H * 0.5;
    DrawSky(cr, rng, SkyFor(time, 0), lake, moonX, 130);
    // The milky way, a pale band across the night.
    if (time == TimeOfDay::Night) {
        cairo_move_to(cr, -50, 380);
        cairo_curve_to(cr, W * 0.3, 200, W * 0.6, 120, W + 50, -20);
        StrokeWith(cr, { 0.7, 0.7, 0.9 }, 120, 0.12);
        // The same curve is laid again because stroking uses up the path. The second, narrower
        // band lies inside the first, and two layers of 0.12 add up to about 0.23, so the middle
        // is brighter and the rim softer.
        cairo_move_to(cr, -50, 380);
        cairo_curve_to(cr, W * 0.3, 200, W * 0.6, 120, W + 50, -20);
        StrokeWith(cr, { 0.85, 0.85, 1 }, 50, 0.12);
    }
    DrawSunOrMoon(cr, rng, time, moonX, 130, 48);
    MountainRange(cr, rng, lake, 200, 4, time == TimeOfDay::Night ? Rgb { 0.18, 0.2, 0.32 } : Rgb { 0.4, 0.3, 0.45 }, false, moonX < W / 2);
    for (int i = 0; i < 24; ++i)
        DrawPineTree(cr, i * 30 + rng.Range(-8, 8), lake + 4, rng.Range(40, 80), { 0.08, 0.15, 0.14 }, false);
    // The water reaches 40 further down than the shoreline, so no gap is left where the uneven top
    // of the shore hill, drawn next, dips below it.
    cairo_rectangle(cr, 0, lake, W, H * 0.18 + 40);
    const SkyColors sky = SkyFor(time, 0);
    FillLinear(cr, 0, lake, 0, lake + H * 0.18, Darker(sky.lower, 0.3), Darker(sky.top, 0.3));
    for (int i = 0; i < 9; ++i) { // the moon's path on the water
        const double y = lake + 14 + i * 16;
        // The streaks stay centred on `moonX` while they lengthen from 40 to 136 and fade from 0.6
        // to 0.2 towards the viewer.
        cairo_move_to(cr, moonX - 20 - i * 6, y);
        cairo_rel_line_to(cr, 40 + i * 12, 0);
        StrokeWith(cr, sky.glow, 3, 0.6 - i * 0.05);
    }
    // The shore with the tent and the fire.
    const double shore = lake + H * 0.18;
    DrawHill(cr, rng, shore, 14, { 0.06, 0.1, 0.07 }, { 0.13, 0.17, 0.11 });
    const double tentX = moonX < W / 2 ? W * 0.6 : W * 0.1;
    cairo_move_to(cr, tentX, H * 0.9);
    cairo_line_to(cr, tentX + 120, H * 0.68);
    cairo_line_to(cr, tentX + 240, H * 0.9);
    cairo_close_path(cr);
    FillLinear(cr, tentX, 0, tentX + 240, 0, { 0.95, 0.55, 0.2 }, { 0.7, 0.3, 0.1 });
    // The opening shares the tent's centre and ground line. Its bright fill makes the tent look
    // lit from inside.
    cairo_move_to(cr, tentX + 90, H * 0.9);
    cairo_line_to(cr, tentX + 120, H * 0.75);
    cairo_line_to(cr, tentX + 150, H * 0.9);
    cairo_close_path(cr);
    FillWith(cr, { 1, 0.85, 0.45 });
    const double fireX = moonX < W / 2 ? W * 0.32 : W * 0.72;
    const double fireY = H * 0.9;
    // The circle has the same centre and radius as the gradient, which reaches zero opacity at
    // 200, so the glow ends without a visible rim. It is painted before logs and flames and stays
    // behind them.
    cairo_arc(cr, fireX, fireY - 30, 200, 0, 2 * M_PI);
    cairo_pattern_t* glow = cairo_pattern_create_radial(fireX, fireY - 30, 0, fireX, fireY - 30, 200);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.7, 0.3, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.5, 0.2, 0);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    // Setting the source gave the context its own reference, so this releases only the one held
    // here. Leaving it out would leak a pattern with every picture.
    cairo_pattern_destroy(glow);
    for (int s = -1; s <= 1; s += 2) {
        // The sign flips the slant: one log falls by 14 from left to right and the other rises by
        // 14, so they cross under the flames.
        cairo_move_to(cr, fireX - 45, fireY + s * 4);
        cairo_line_to(cr, fireX + 45, fireY - s * 10);
        StrokeWith(cr, { 0.35, 0.2, 0.1 }, 12);
    }
    cairo_move_to(cr, fireX - 30, fireY);
    cairo_curve_to(cr, fireX - 40, fireY - 40, fireX - 5, fireY - 50, fireX, fireY - 95);
    cairo_curve_to(cr, fireX + 15, fireY - 50, fireX + 40, fireY - 40, fireX + 30, fireY);
    cairo_close_path(cr);
    FillLinear(cr, 0, fireY - 95, 0, fireY, { 1, 0.85, 0.3 }, { 0.95, 0.35, 0.05 });
    for (int i = 0; i < Count(variant, 10); ++i) // sparks
        FillEllipse(cr, fireX + rng.Range(-50, 50), fireY - rng.Range(90, 220), 2.5, 2.5, { 1, 0.8, 0.4 }, 0.8);
    DrawGrassTufts(cr, rng, shore + 30, H, Count(variant, 25), { 0.2, 0.3, 0.15 });
    // An owl on a dead branch across the lake, against the sky.
    const double branchX = moonX < W / 2 ? W - 40 : 40;
    cairo_move_to(cr, branchX, lake + 30);
    // Offsets are mirrored by the moon's side so that the branch leans into the picture. The owl
    // sits at 70, and its eyes are 6 to either side of that, hence 76 and 64, swapped for the
    // other side.
    cairo_line_to(cr, branchX + (moonX < W / 2 ? -30 : 30), lake - 160);
    cairo_line_to(cr, branchX + (moonX < W / 2 ? -90 : 90), lake - 200);
    StrokeWith(cr, { 0.08, 0.08, 0.1 }, 9);
    FillEllipse(cr, branchX + (moonX < W / 2 ? -70 : 70), lake - 228, 18, 24, { 0.1, 0.1, 0.12 });
    FillEllipse(cr, branchX + (moonX < W / 2 ? -76 : 64), lake - 236, 3, 3, { 1, 0.85, 0.3 });
    FillEllipse(cr, branchX + (moonX < W / 2 ? -64 : 76), lake - 236, 3, 3, { 1, 0.85, 0.3 });
    // A canoe pulled up on the far side of the lake, a shooting star overhead.
    cairo_move_to(cr, 420, 530);
    // Two curves between the same end points make the hull, the lower one bulging down and the
    // upper one slightly up.
    cairo_curve_to(cr, 470, 545, 560, 545, 610, 530);
    cairo_curve_to(cr, 560, 520, 470, 520, 420, 530);
    FillWith(cr, { 0.75, 0.3, 0.15 });
    cairo_move_to(cr, 300, 40);
    cairo_line_to(cr, 380, 70);
    StrokeWith(cr, { 1, 1, 0.9 }, 2, 0.7);
    const double plough[7][2] = { { 430, 120 }, { 470, 112 }, { 505, 125 }, { 540, 140 }, { 548, 175 }, { 600, 178 }, { 605, 145 } };
    for (int s = 0; s < 7; ++s) { // the Plough, low over the far shore
        FillEllipse(cr, plough[s][0], plough[s][1], 4, 4, { 1, 1, 0.9 });
        // A line joins each star to the one before it, so the first has none; the test also keeps
        // the index from going below zero.
        if (s > 0) {
            cairo_move_to(cr, plough[s - 1][0], plough[s - 1][1]);
            cairo_line_to(cr, plough[s][0], plough[s][1]);
            StrokeWith(cr, { 0.8, 0.8, 1 }, 1, 0.25);
        }
    }
    FillEllipse(cr, 500, 215, 6, 5, { 1, 0.8, 0.4 }); // a hut's lit window high on the mountainside
    FillGlow(cr, 500, 215, 40, { 1, 0.8, 0.4 }, 0.35);
    // Unlike the other scenes, the light is centred on the fire and uses a fire colour, since the
    // fire and not the moon is the main light here.
    DrawFinishingLight(cr, rng, fireX, fireY - 40, { 1, 0.75, 0.45 });
}

// Ground is painted after the greenhouse and before the fence, then the beds from far to near, and
// the scarecrow and can last, so they stand in front of the crops.
void DrawVegetableGarden(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = variant.take % 2 ? TimeOfDay::Dawn : TimeOfDay::Day;
    const double sunX = SideX(rng);
    const double horizon = H * 0.3;
    DrawSky(cr, rng, SkyFor(time, 0), horizon, sunX, 100);
    DrawSun(cr, sunX, 100, 40, { 1, 0.92, 0.55 });
    DrawCloud(cr, W - sunX, 120, 40, 0.85);
    DrawHill(cr, rng, horizon, 15, Hsv(100, 0.4, 0.62), Hsv(95, 0.3, 0.8));
    // A glass greenhouse on the far side.
    const double gx = sunX < W / 2 ? W - 250 : 30;
    cairo_move_to(cr, gx, horizon + 120);
    cairo_line_to(cr, gx, horizon + 50);
    cairo_line_to(cr, gx + 110, horizon - 10);
    cairo_line_to(cr, gx + 220, horizon + 50);
    cairo_line_to(cr, gx + 220, horizon + 120);
    cairo_close_path(cr);
    FillLinear(cr, gx, horizon, gx + 220, horizon + 120, { 0.85, 0.95, 0.98 }, { 0.55, 0.72, 0.75 });
    for (int i = 0; i <= 5; ++i) {
        cairo_move_to(cr, gx + i * 44, horizon + 120);
        // The bars end on the roof line. The roof rises 60 over 110, which is 24 for every 44
        // across, so the tops lie at 50, 26 and 2 below the horizon and then mirror back through 2
        // and 26 to 50.
        cairo_line_to(cr, gx + i * 44, horizon + 50 - (i <= 2.5 ? i : 5 - i) * 24);
    }
    StrokeWith(cr, { 0.95, 0.97, 0.97 }, 3);
    // A wooden fence along the garden.
    const double fenceY = horizon + 150;
    // Starts 40 above the foot of the fence, which is 10 above the greenhouse's lower edge, so the
    // grass covers its foot and no gap shows behind the boards.
    cairo_rectangle(cr, 0, fenceY - 40, W, H - fenceY + 40);
    FillLinear(cr, 0, fenceY - 40, 0, H, { 0.55, 0.72, 0.3 }, { 0.35, 0.52, 0.2 });
    for (double x = 8; x < W; x += 38) {
        cairo_rectangle(cr, x, fenceY - 60, 16, 60);
        FillWith(cr, { 0.78, 0.62, 0.42 });
    }
    cairo_rectangle(cr, 0, fenceY - 45, W, 8);
    FillWith(cr, { 0.65, 0.5, 0.32 });
    // Beds of dark soil with a crop each, nearer beds larger.
    const double beds[4][2] = { { fenceY + 20, 70 }, { fenceY + 110, 95 }, { fenceY + 225, 120 }, { fenceY + 365, 150 } };
    for (int b = 0; b < 4; ++b) {
        const double y = beds[b][0], h = beds[b][1];
        RoundedRectPath(cr, 20, y, W - 40, h, 16);
        FillLinear(cr, 0, y, W, y + h, { 0.5, 0.34, 0.22 }, { 0.36, 0.24, 0.16 });
        // The four beds get four different crops, and every new take moves them on by one: the
        // farthest bed has cabbages in take 0 and carrots in take 1.
        const int crop = (b + variant.take) % 4;
        const int plants = 5 + b;
        for (int i = 0; i < plants; ++i) {
            const double x = 60 + (W - 120) * (i + 0.5) / plants;
            const double cy = y + h * 0.45;
            // The unit for drawing a plant. It follows the bed's height, from 24.5 in the farthest
            // bed to 52.5 in the nearest, so the same drawing code serves near and far.
            const double s = h * 0.35;
            switch (crop) {
            case 0: // cabbages
                // Later leaves are lighter and lie on top, brightness going from 0.55 to 0.83,
                // which gives the head a pale heart.
                for (int k = 0; k < 5; ++k)
                    FillEllipse(cr, x + std::cos(k * 1.3) * s * 0.4, cy + std::sin(k * 1.3) * s * 0.25, s * 0.6, s * 0.45, Hsv(100 + k * 4, 0.45, 0.55 + k * 0.07));
                break;
            case 1: // carrots: orange shoulders and green tops
                for (int k = -1; k <= 1; ++k) {
                    cairo_move_to(cr, x, cy);
                    // Three leaf stalks fan out from one point and are stroked together. The
                    // carrot's shoulder is drawn afterwards and hides where they meet.
                    cairo_line_to(cr, x + k * s * 0.5, cy - s * 1.2);
                }
                StrokeWith(cr, { 0.3, 0.6, 0.2 }, s * 0.15);
                FillEllipse(cr, x, cy + s * 0.2, s * 0.3, s * 0.2, { 0.95, 0.5, 0.1 });
                break;
            case 2: // tomatoes on stakes
                cairo_move_to(cr, x, cy + s);
                // The stake reaches higher than the plant, whose top is at 1.3 `s`, so its tip
                // shows above the leaves.
                cairo_line_to(cr, x, cy - s * 1.6);
                StrokeWith(cr, { 0.6, 0.45, 0.3 }, 4);
                FillEllipse(cr, x, cy - s * 0.4, s * 0.7, s * 0.9, { 0.25, 0.5, 0.2 });
                for (int k = 0; k < 3; ++k)
                    FillEllipse(cr, x + (k - 1) * s * 0.35, cy - s * (0.2 + 0.3 * (k % 2)), s * 0.22, s * 0.22, { 0.9, 0.15, 0.1 });
                break;
            default: // pumpkins
                FillEllipse(cr, x, cy + s * 0.2, s * 0.75, s * 0.55, { 0.95, 0.55, 0.1 });
                for (int k = -1; k <= 1; k += 2)
                    FillEllipse(cr, x + k * s * 0.3, cy + s * 0.2, s * 0.12, s * 0.5, { 0.85, 0.45, 0.08 });
                cairo_move_to(cr, x, cy - s * 0.3);
                cairo_rel_line_to(cr, s * 0.1, -s * 0.3);
                StrokeWith(cr, { 0.3, 0.45, 0.2 }, 4);
                break;
            }
        }
    }
    // A scarecrow keeping watch and a watering can.
    const double sx = sunX < W / 2 ? W * 0.72 : W * 0.25;
    cairo_move_to(cr, sx, fenceY + 250);
    cairo_line_to(cr, sx, fenceY - 30);
    // The crossbar is a second subpath, so pole and arms share one stroke. The coat, head and hat
    // are drawn after it in turn, each covering the joint below.
    cairo_move_to(cr, sx - 90, fenceY + 40);
    cairo_line_to(cr, sx + 90, fenceY + 40);
    StrokeWith(cr, { 0.45, 0.3, 0.18 }, 9);
    cairo_move_to(cr, sx - 55, fenceY + 30);
    cairo_line_to(cr, sx + 55, fenceY + 30);
    cairo_line_to(cr, sx + 45, fenceY + 160);
    cairo_line_to(cr, sx - 45, fenceY + 160);
    cairo_close_path(cr);
    FillWith(cr, { 0.3, 0.45, 0.75 });
    FillEllipse(cr, sx, fenceY - 5, 32, 36, { 0.95, 0.85, 0.6 });
    cairo_move_to(cr, sx - 60, fenceY - 25);
    cairo_line_to(cr, sx + 60, fenceY - 25);
    cairo_line_to(cr, sx + 28, fenceY - 40);
    cairo_line_to(cr, sx + 18, fenceY - 80);
    cairo_line_to(cr, sx - 18, fenceY - 80);
    cairo_line_to(cr, sx - 28, fenceY - 40);
    cairo_close_path(cr);
    FillWith(cr, { 0.75, 0.6, 0.3 });
    // Mirrors the scarecrow's position, less 20, which puts the can in the other half of the
    // garden.
    const double cx = W - sx - 20;
    RoundedRectPath(cr, cx - 40, H - 110, 80, 70, 12);
    FillLinear(cr, cx - 40, 0, cx + 40, 0, { 0.4, 0.75, 0.6 }, { 0.2, 0.5, 0.4 });
    cairo_move_to(cr, cx + 35, H - 90);
    cairo_line_to(cr, cx + 90, H - 130);
    StrokeWith(cr, { 0.25, 0.55, 0.45 }, 10);
    DrawFinishingLight(cr, rng, sunX, 100, SkyFor(time, 0).glow);
}

// `pagodaRight` arranges the scene: the sun goes to the opposite side, and so does the cherry tree
// leaning in from the edge. The bridge and the pond are centred and don't depend on it.
void DrawZenGarden(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = variant.take % 2 ? TimeOfDay::Sunset : TimeOfDay::Dawn;
    const bool pagodaRight = rng.Chance(0.5);
    const double sunX = pagodaRight ? 140 : W - 140;
    const double horizon = H * 0.45;
    DrawSky(cr, rng, SkyFor(time, 0), horizon, sunX, 150);
    DrawSun(cr, sunX, 150, 55, { 1, 0.55, 0.4 });
    // Misty mountains in layers.
    for (int layer = 0; layer < 3; ++layer)
        MountainRange(cr, rng, horizon - 40 + layer * 40, 160 - layer * 40, 3 + layer, Mix({ 0.55, 0.6, 0.72 }, { 0.3, 0.42, 0.4 }, layer / 2.0), false, !pagodaRight);
    // A five-roofed pagoda.
    const double px = pagodaRight ? W * 0.72 : W * 0.28;
    for (int level = 0; level < 5; ++level) {
        // A storey is 62 high, which is also the height of its roof ridge, so each storey stands
        // on the ridge of the one below. Half widths shrink from 90 to 42 on the way up.
        const double y = horizon + 60 - level * 62;
        const double half = 90 - level * 12;
        cairo_rectangle(cr, px - half * 0.6, y - 40, half * 1.2, 40);
        FillWith(cr, { 0.7, 0.15, 0.1 });
        cairo_move_to(cr, px - half - 20, y - 30);
        // The roof starts 20 outside the half width and curves up to the ridge, and the mirrored
        // curve leads down again. It is drawn after the wall and covers its upper part.
        cairo_curve_to(cr, px - half * 0.5, y - 45, px - half * 0.3, y - 55, px, y - 62);
        cairo_curve_to(cr, px + half * 0.3, y - 55, px + half * 0.5, y - 45, px + half + 20, y - 30);
        cairo_close_path(cr);
        FillWith(cr, { 0.2, 0.2, 0.25 });
    }
    // Five storeys of 62 above the base is the ridge of the top roof, where the spire begins. The
    // 5 has to match the number of levels in the loop.
    cairo_move_to(cr, px, horizon + 60 - 5 * 62);
    cairo_rel_line_to(cr, 0, -40);
    StrokeWith(cr, { 0.6, 0.5, 0.2 }, 6);
    // The pond with koi, and the red bridge over it.
    const double pond = horizon + 90;
    cairo_rectangle(cr, 0, horizon + 60, W, H);
    FillLinear(cr, 0, horizon + 60, 0, H, { 0.5, 0.62, 0.35 }, { 0.3, 0.45, 0.22 });
    // The half width of 0.62 W is more than half the picture, so the pond runs out at both sides.
    // It reaches from 40 to 420 below `pond`, the same range as the gradient that follows.
    EllipsePath(cr, W * 0.5, pond + 230, W * 0.62, 190);
    FillLinear(cr, 0, pond + 40, W * 0.3, pond + 420, { 0.55, 0.72, 0.78 }, { 0.15, 0.35, 0.45 });
    for (int i = 0; i < Count(variant, 5); ++i) {
        const double kx = rng.Range(W * 0.15, W * 0.85);
        const double ky = rng.Range(pond + 140, pond + 380);
        DrawFish(cr, kx, ky, rng.Range(45, 65), rng.Chance(0.5), i % 2 ? Rgb { 1, 0.5, 0.1 } : Rgb { 0.98, 0.95, 0.9 }, { 0.9, 0.2, 0.1 });
    }
    for (int i = 0; i < 4; ++i) { // lily pads
        const double lx = rng.Range(W * 0.1, W * 0.9), ly = rng.Range(pond + 120, pond + 380);
        // Starting at the centre makes the arc leave out a wedge: it stops 0.6 radians, about 34
        // degrees, short of a full circle, which forms the notch in the leaf.
        cairo_move_to(cr, lx, ly);
        cairo_arc(cr, lx, ly, 26, 0.4, 2 * M_PI - 0.2);
        cairo_close_path(cr);
        FillWith(cr, { 0.3, 0.55, 0.25 });
    }
    cairo_move_to(cr, W * 0.05, pond + 120);
    cairo_curve_to(cr, W * 0.3, pond + 20, W * 0.7, pond + 20, W * 0.95, pond + 120);
    StrokeWith(cr, { 0.8, 0.15, 0.1 }, 22);
    for (int i = 1; i < 8; ++i) {
        const double t = i / 8.0;
        const double x = W * (0.05 + 0.9 * t);
        // The height of the deck at `t`. Both ends of its curve are at `pond + 120` and both
        // control points 100 higher, so it rises by 300 t (1 - t), which is what this product
        // gives: 75 in the middle. The posts therefore stand on the deck, and a new arch needs new
        // figures here.
        const double y = pond + 120 - 100 * 4 * t * (1 - t) * 0.75;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y - 45);
    }
    StrokeWith(cr, { 0.75, 0.12, 0.08 }, 6);
    cairo_move_to(cr, W * 0.05, pond + 75);
    // The deck's curve again, raised by 45, the length of the posts, so the rail runs along their
    // tops.
    cairo_curve_to(cr, W * 0.3, pond - 25, W * 0.7, pond - 25, W * 0.95, pond + 75);
    StrokeWith(cr, { 0.8, 0.15, 0.1 }, 7);
    // A cherry tree leaning in from the corner, petals drifting.
    const double tx = pagodaRight ? -20 : W + 20;
    const double dir = pagodaRight ? 1 : -1;
    cairo_move_to(cr, tx, H * 0.98);
    cairo_curve_to(cr, tx + dir * 80, H * 0.7, tx + dir * 60, H * 0.35, tx + dir * 200, H * 0.15);
    StrokeWith(cr, { 0.3, 0.2, 0.18 }, 28);
    cairo_move_to(cr, tx + dir * 70, H * 0.45);
    cairo_curve_to(cr, tx + dir * 160, H * 0.4, tx + dir * 250, H * 0.32, tx + dir * 320, H * 0.3);
    StrokeWith(cr, { 0.3, 0.2, 0.18 }, 14);
    for (int i = 0; i < Count(variant, 26); ++i) {
        const double bx = tx + dir * rng.Range(30, 330);
        const double by = rng.Range(H * 0.05, H * 0.45);
        cairo_arc(cr, bx, by, rng.Range(26, 48), 0, 2 * M_PI);
        // The gradient's radius of 50 is larger than the largest puff, 48, and its centre is set
        // to the upper left, so each puff is light on that side and pinker on the other.
        FillRadial(cr, bx - 10, by - 10, 50, { 1, 0.88, 0.92 }, Hsv(340, rng.Range(0.25, 0.45), 0.95));
    }
    for (int i = 0; i < Count(variant, 30); ++i)
        FillEllipse(cr, rng.Range(0, W), rng.Range(H * 0.3, H), 4, 2.5, { 1, 0.8, 0.86 }, 0.9);
    DrawFinishingLight(cr, rng, sunX, 150, SkyFor(time, 0).glow);
}

} // namespace assetgen
