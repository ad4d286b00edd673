// The air and space above: hot-air balloons, outer space and a moon base.

#include <cmath>

#include "tools/assetgen/SceneDrawers.h"
#include "tools/assetgen/SceneParts.h"

namespace assetgen {

// Paints three complete pictures of the sky and space with cairo, back to front, so a later shape
// covers an earlier one and the order of the blocks is the depth order. The base fill or sky comes
// first, then the far scenery, then the near objects, and DrawFinishingLight goes over the
// finished picture. The three functions share no state of their own: random choices come from the
// caller's rng, and variant sets the take and, through Count, how many of some objects appear. The
// rng is drawn from in sequence, so adding, removing or moving a draw changes the choices after
// it.
void DrawBalloons(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = TimeForTake(TimeOfDay::Day, variant.take);
    // The light sits 80 to 200 in from the left or right edge. The sky, the disc and the finishing
    // light all use this same point, so they must be moved together.
    const double sunX = rng.Chance(0.5) ? rng.Range(80, 200) : rng.Range(W - 200, W - 80);
    DrawSky(cr, rng, SkyFor(time, rng.Range(-6, 6)), H * 0.8, sunX, 150);
    DrawSunOrMoon(cr, rng, time, sunX, 150, 50);
    for (int i = 0; i < 5; ++i)
        DrawCloud(cr, rng.Range(30, W - 30), rng.Range(60, H * 0.7), rng.Range(35, 70), 0.8);
    const double hillHue = rng.Range(60, 140);
    // The far hill goes first and the nearer one, lower by a tenth of H, overlaps its foot.
    DrawHill(cr, rng, H * 0.8, 30, Hsv(hillHue, 0.6, 0.5), Hsv(hillHue + 20, 0.4, 0.75));
    DrawHill(cr, rng, H * 0.9, 20, Hsv(hillHue - 15, 0.7, 0.4), Hsv(hillHue, 0.55, 0.6));
    const int count = Count(variant, 6);
    for (int i = 0; i < count; ++i) {
        const double size = rng.Range(90, 190);
        // Gives balloon i its own slot across the width and jitters it inside that slot, so the
        // balloons spread out instead of bunching. With a count of 6, balloon 2 lands between 2.1
        // / 6 = 0.35 and 2.9 / 6 = 0.48 of the span.
        const double col = (i + rng.Range(0.1, 0.9)) / count;
        const double x = 60 + col * (W - 120);
        // The limits depend on the size: a balloon of 100 has its y between 70 and H * 0.72 - 30,
        // so larger ones stay further from the top.
        const double y = rng.Range(size * 0.7, H * 0.72 - size * 0.3);
        const double h0 = rng.Range(0, 360);
        DrawBalloon(cr, x, y, size, Hsv(h0, 0.75, 0.95), Hsv(h0 + rng.Range(60, 180), 0.65, 1.0), Hsv(h0 + 200, 0.3, 1.0));
    }
    const double flockX = rng.Range(W * 0.2, W * 0.8), flockY = rng.Range(H * 0.3, H * 0.6); // geese in a V
    for (int b = 0; b < 9; ++b) {
        // Bird 0 has rank 0 and leads at the flock point; the other eight form four pairs, odd
        // ones to the right and even ones to the left. Bird 3 has rank 2, so it flies 52 to the
        // right and 36 below the leader, y growing downwards.
        const int arm = b % 2 ? 1 : -1, rank = (b + 1) / 2;
        DrawBird(cr, flockX + arm * rank * 26, flockY + rank * 18, 22, { 0.25, 0.25, 0.3 });
    }
    // From here to the small balloons the places are fixed and take nothing from rng, so these
    // shapes stay put whatever the seed.
    DrawCloud(cr, W - 110, H * 0.42, 42, 0.8);
    DrawCloud(cr, 110, 70, 36, 0.75);
    DrawCloud(cr, 500, 50, 34, 0.75);
    DrawBalloon(cr, 160, 494, 34, { 0.15, 0.25, 0.6 }, { 0.7, 0.12, 0.12 }, { 0.12, 0.45, 0.28 }); // two small dark ones far off
    DrawBalloon(cr, 105, 398, 30, { 0.5, 0.12, 0.4 }, { 0.85, 0.45, 0.05 }, { 0.15, 0.15, 0.45 });
    DrawFinishingLight(cr, rng, sunX, 150, SkyFor(time, 0).glow);
}

// Layers the night from far to near: nebula, stars, galaxy, planets, then the station, comet,
// rocks and rocket. No sun is drawn, so the finishing light falls on a random point.
void DrawSpace(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    // Each take its own night: violet, deep teal, rose.
    const double hues[3] = { 255, 195, 315 };
    // Takes 0 and 3 share a base hue, and the shift of up to 15 either way still keeps the three
    // nights apart. The nebula and the comet's tail are coloured from this hue too.
    const double hue = hues[variant.take % 3] + rng.Range(-15, 15);
    cairo_rectangle(cr, 0, 0, W, H);
    FillLinear(cr, 0, 0, W * 0.5, H, Hsv(hue, 0.75, 0.3), Hsv(hue + 40, 0.7, 0.55));
    for (int i = 0; i < 14; ++i) { // nebula clouds
        const double x = rng.Range(0, W);
        // One cloud for each of 14 level bands, so the glow reaches down the whole height: cloud 3
        // lies between 3/14 and 4/14 of H.
        const double y = (i + rng.Range(0, 1)) * H / 14;
        const double r = rng.Range(120, 220);
        const Rgb c = Hsv(hue + rng.Range(-60, 60), 0.6, 0.9);
        FillGlow(cr, x, y, r, c, 0.5);
    }
    DrawStars(cr, rng, H, 160);
    const double gx = rng.Range(W * 0.15, W * 0.85), gy = rng.Range(H * 0.35, H * 0.65);
    for (int arm = 0; arm < 2; ++arm) { // a spiral galaxy far away
        cairo_move_to(cr, gx, gy);
        for (int k = 1; k <= 30; ++k) {
            // The second arm starts half a turn round from the first. At k = 30 the angle is 6.6
            // radians, a little over one full turn, and the arm reaches 96 sideways but half that
            // up and down, which makes the disc look tilted.
            const double a = arm * M_PI + k * 0.22;
            cairo_line_to(cr, gx + std::cos(a) * k * 3.2, gy + std::sin(a) * k * 1.6);
        }
        StrokeWith(cr, { 0.9, 0.85, 1 }, 6, 0.35);
    }
    FillEllipse(cr, gx, gy, 14, 8, { 1, 0.95, 0.85 }, 0.9);
    const int planets = rng.Int(3, 5);
    for (int i = 0; i < planets; ++i) {
        const double r = rng.Range(40, 120);
        // Keeps the disc within the left and right edges; its ring is wider, at 1.7 times the
        // radius, and may run past them.
        const double x = rng.Range(r, W - r);
        // Gives the planets a band of the height each: with 4 planets, planet 1 lies between 0.3
        // and 0.45 of H.
        const double y = (i + rng.Range(0.2, 0.8)) * H / planets;
        const Rgb c = RandomBright(rng);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        // The highlight sits up and to the left. The far rim is about 1.57 r from that point, so a
        // gradient radius of 1.6 r still covers the whole disc.
        FillRadial(cr, x - r * 0.4, y - r * 0.4, r * 1.6, Lighter(c, 0.4), Darker(c, 0.5));
        if (rng.Chance(0.5)) {
            EllipsePath(cr, x, y, r * 1.7, r * 0.35);
            StrokeWith(cr, Lighter(c, 0.5), r * 0.12, 0.8);
        }
    }
    // A space station turning slowly, and a few bright stars with four-pointed flares.
    const double sx = rng.Chance(0.5) ? W * 0.2 : W * 0.8, sy = rng.Range(H * 0.55, H * 0.7);
    cairo_arc(cr, sx, sy, 55, 0, 2 * M_PI);
    StrokeWith(cr, { 0.85, 0.85, 0.9 }, 10);
    cairo_move_to(cr, sx - 55, sy);
    cairo_line_to(cr, sx + 55, sy);
    cairo_move_to(cr, sx, sy - 55);
    cairo_line_to(cr, sx, sy + 55);
    StrokeWith(cr, { 0.75, 0.75, 0.8 }, 5);
    FillEllipse(cr, sx, sy, 14, 14, { 0.9, 0.9, 0.95 });
    for (int p = -1; p <= 1; p += 2) {
        // A rectangle grows to the right from its corner, so the left panel is moved back by its
        // own width of 60. The panels then span 70 to 130 on both sides of the hub, clear of the
        // ring.
        cairo_rectangle(cr, sx + p * 70 - (p < 0 ? 60 : 0), sy - 14, 60, 28);
        FillWith(cr, { 0.2, 0.35, 0.7 });
    }
    for (int i = 0; i < 8; ++i) {
        const double bx = rng.Range(0, W), by = rng.Range(0, H), len = rng.Range(8, 18);
        cairo_move_to(cr, bx - len, by);
        cairo_line_to(cr, bx + len, by);
        cairo_move_to(cr, bx, by - len);
        cairo_line_to(cr, bx, by + len);
        StrokeWith(cr, { 1, 1, 0.95 }, 2, 0.85);
    }
    // A comet with its tail, and a belt of tumbling rocks.
    const double cx = rng.Range(W * 0.2, W * 0.8), cy = rng.Range(H * 0.1, H * 0.3);
    const double tail = rng.Chance(0.5) ? 1 : -1;
    // The tail is 16 high at the head and 50 high at the far end. The white head is drawn
    // afterwards and hides the narrow end.
    cairo_move_to(cr, cx, cy - 8);
    cairo_line_to(cr, cx + tail * 260, cy - 90);
    cairo_line_to(cr, cx + tail * 250, cy - 40);
    cairo_line_to(cr, cx, cy + 8);
    cairo_close_path(cr);
    FillLinear(cr, cx, cy, cx + tail * 260, cy - 70, { 0.9, 0.95, 1 }, Hsv(hue, 0.4, 0.5));
    FillEllipse(cr, cx, cy, 12, 12, { 1, 1, 1 });
    for (int i = 0; i < Count(variant, 12); ++i) {
        const double t = rng.Unit();
        // One value t sets both the place across and the slope, so the rocks form a belt falling
        // from left to right: the middle of the belt is 80 above H * 0.75 at the left edge and 80
        // below it at the right, with a scatter of 40.
        const double ax = t * W, ay = H * 0.75 + (t - 0.5) * 160 + rng.Range(-40, 40);
        const double r = rng.Range(5, 18);
        EllipsePath(cr, ax, ay, r, r * 0.7);
        FillLinear(cr, ax - r, ay - r, ax + r, ay + r, { 0.7, 0.62, 0.55 }, { 0.3, 0.25, 0.25 });
    }
    // A little rocket.
    const double rx = rng.Range(150, W - 150);
    // The flame's tip, 170 from the rocket's origin, is its farthest point, so a margin of 250
    // keeps the rocket inside the top and bottom at whatever tilt is drawn.
    const double ry = rng.Range(250, H - 250);
    // The rocket is drawn upright around its own origin, and the matching restore must follow its
    // last part, or the tilt would carry over to the moon and everything after it.
    cairo_save(cr);
    cairo_translate(cr, rx, ry);
    cairo_rotate(cr, rng.Range(-0.6, 0.6));
    // The flame goes first so that the hull, which reaches down to 100, covers its upper edge at
    // 90.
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
    // A little grey moon close to the edge.
    const double moonX = rng.Chance(0.5) ? W - 70 : 70, moonY = rng.Range(H * 0.35, H * 0.6);
    cairo_arc(cr, moonX, moonY, 34, 0, 2 * M_PI);
    FillRadial(cr, moonX - 10, moonY - 10, 44, { 0.9, 0.9, 0.92 }, { 0.45, 0.45, 0.5 });
    FillEllipse(cr, moonX + 8, moonY + 6, 7, 5, { 0.5, 0.5, 0.55 });
    for (int corner = 0; corner < 2; ++corner) { // a planet's edge rising at each lower corner
        const double px = corner ? W + 30 : -30;
        // The centre lies 30 outside the corner both ways, so of the radius of 120 about 86 shows
        // along the bottom and along the side.
        cairo_arc(cr, px, H + 30, 120, 0, 2 * M_PI);
        FillRadial(cr, px, H - 60, 170, corner ? Rgb { 0.95, 0.7, 0.5 } : Rgb { 0.55, 0.8, 0.9 }, corner ? Rgb { 0.5, 0.25, 0.15 } : Rgb { 0.15, 0.3, 0.5 });
    }
    EllipsePath(cr, 160, 735, 18, 12); // a tumbling rock
    FillLinear(cr, 142, 723, 178, 747, { 0.7, 0.62, 0.55 }, { 0.3, 0.25, 0.25 });
    DrawFinishingLight(cr, rng, rng.Range(0, W), rng.Range(0, H), { 0.9, 0.85, 1 });
}

// One coin toss, earthLeft, arranges the whole scene: the earth, dish and rover go to one side and
// the lander to the other, and the shading follows. A new object that depends on the light should
// take its side from earthLeft or earthX as well.
void DrawMoonBase(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const bool earthLeft = rng.Chance(0.5);
    const double earthX = earthLeft ? 170 : W - 170, earthY = 170;
    cairo_rectangle(cr, 0, 0, W, H);
    // W - earthX is the mirrored position, so the lighter colour stays on the earth's side without
    // swapping the two colours. The ground's fill works the same way.
    FillLinear(cr, earthX, 0, W - earthX, H * 0.5, { 0.08, 0.1, 0.22 }, { 0.01, 0.01, 0.05 });
    // The milky way, a pale dusty band across the black sky.
    for (int pass = 0; pass < 3; ++pass) {
        cairo_move_to(cr, earthLeft ? W + 40 : -40, H * 0.05);
        cairo_curve_to(cr, W * 0.5, H * 0.12, W * 0.4, H * 0.3, earthLeft ? -40 : W + 40, H * 0.45);
        // The strokes are 200, 140 and 80 wide at an opacity of 0.08, so they add up to about 0.22
        // along the middle and the band fades towards its edges.
        StrokeWith(cr, { 0.75, 0.7, 0.9 }, 200 - pass * 60, 0.08);
    }
    for (int i = 0; i < 8; ++i) {
        const double t = rng.Unit();
        // Follows the band from the same end and over the same fall, 0.05 to 0.45 of H, so the
        // dust stays close to it.
        const double nx = earthLeft ? W + 40 - t * (W + 80) : -40 + t * (W + 80);
        const double ny = H * (0.05 + 0.4 * t) + rng.Range(-60, 60);
        cairo_arc(cr, nx, ny, 90, 0, 2 * M_PI);
        cairo_pattern_t* dust = cairo_pattern_create_radial(nx, ny, 0, nx, ny, 90);
        const Rgb c = Hsv(rng.Range(200, 320), 0.4, 0.8);
        cairo_pattern_add_color_stop_rgba(dust, 0, c.r, c.g, c.b, 0.18);
        // Same colour at zero opacity, so the puff fades out with no visible rim.
        cairo_pattern_add_color_stop_rgba(dust, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, dust);
        cairo_fill(cr);
        // The context holds its own reference to the source, so this gives up ours; without it a
        // pattern would leak on every pass.
        cairo_pattern_destroy(dust);
    }
    DrawStars(cr, rng, H * 0.55, 220);
    // The earth, half lit, with seas and clouds.
    cairo_arc(cr, earthX, earthY, 240, 0, 2 * M_PI);
    // The halo starts at radius 90, just inside the globe's 95, so the globe drawn over it leaves
    // no gap.
    cairo_pattern_t* halo = cairo_pattern_create_radial(earthX, earthY, 90, earthX, earthY, 240);
    cairo_pattern_add_color_stop_rgba(halo, 0, 0.4, 0.6, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(halo, 1, 0.4, 0.6, 1, 0);
    cairo_set_source(cr, halo);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    cairo_save(cr);
    cairo_arc(cr, earthX, earthY, 95, 0, 2 * M_PI);
    // Cuts the seas, clouds and shadow off at the globe's rim. Clipping uses up the path, so the
    // disc is traced again for its fill, and the restore below is needed to lift the clip for the
    // rest of the scene.
    cairo_clip(cr);
    cairo_arc(cr, earthX, earthY, 95, 0, 2 * M_PI);
    FillRadial(cr, earthX - 30, earthY - 30, 130, { 0.35, 0.6, 0.95 }, { 0.1, 0.25, 0.6 });
    for (int i = 0; i < 5; ++i)
        FillEllipse(cr, earthX + rng.Range(-70, 70), earthY + rng.Range(-70, 70), rng.Range(20, 45), rng.Range(15, 30), { 0.35, 0.65, 0.3 });
    for (int i = 0; i < 6; ++i)
        FillEllipse(cr, earthX + rng.Range(-80, 80), earthY + rng.Range(-80, 80), rng.Range(20, 40), 7, { 1, 1, 1 }, 0.8);
    // The night side is a larger dark disc pushed 60 towards the middle of the picture. It starts
    // 50 short of the globe's centre, leaving a bright crescent 45 wide at mid height.
    cairo_arc(cr, earthX + (earthLeft ? 60 : -60), earthY, 110, 0, 2 * M_PI);
    FillWith(cr, { 0.02, 0.02, 0.06 }, 0.55);
    cairo_restore(cr);
    // The grey ground with craters, lit from the earth's side.
    const double ground = H * 0.52;
    for (int i = 0; i < 6; ++i) { // far crater rims and hills on the horizon
        // One hill for each sixth of the width. Its feet at ground + 30 lie below the ground's
        // edge, so the ground painted next hides them. The curve does not reach its control
        // points: an hh of 55 gives a crest about 19 above ground.
        const double hx = (i + rng.Range(0, 1)) * W / 6, hw = rng.Range(60, 130), hh = rng.Range(20, 55);
        cairo_move_to(cr, hx - hw, ground + 30);
        cairo_curve_to(cr, hx - hw * 0.5, ground + 20 - hh, hx + hw * 0.5, ground + 20 - hh, hx + hw, ground + 30);
        cairo_close_path(cr);
        FillLinear(cr, hx - hw, 0, hx + hw, 0, earthLeft ? Rgb { 0.7, 0.7, 0.7 } : Rgb { 0.4, 0.4, 0.42 }, earthLeft ? Rgb { 0.4, 0.4, 0.42 } : Rgb { 0.7, 0.7, 0.7 });
    }
    cairo_move_to(cr, 0, ground + 20);
    cairo_curve_to(cr, W * 0.3, ground - 20, W * 0.6, ground + 30, W, ground);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    FillLinear(cr, earthX, ground, W - earthX, H, { 0.82, 0.8, 0.78 }, { 0.35, 0.34, 0.36 });
    for (int i = 0; i < Count(variant, 16); ++i) {
        const double y = rng.Range(ground + 30, H - 20);
        // Craters grow towards the viewer: halfway down the ground the radius is 12 plus 15 to 30.
        // They are dark above and light below, so they look sunken, while the boulders are lit
        // from above.
        const double r = 12 + 60 * (y - ground) / (H - ground) * rng.Range(0.5, 1.0);
        const double x = rng.Range(0, W);
        EllipsePath(cr, x, y, r, r * 0.35);
        FillLinear(cr, x, y - r * 0.35, x, y + r * 0.35, { 0.3, 0.3, 0.32 }, { 0.75, 0.73, 0.72 });
    }
    for (int i = 0; i < Count(variant, 8); ++i) { // boulders
        const double y = rng.Range(ground + 40, H - 10);
        const double r = 6 + 30 * (y - ground) / (H - ground);
        const double x = rng.Range(0, W);
        EllipsePath(cr, x, y, r, r * 0.6);
        FillLinear(cr, x - r, y - r, x + r, y + r, { 0.75, 0.74, 0.72 }, { 0.28, 0.28, 0.3 });
    }
    // A moon rover parked by its tracks.
    const double roverX = earthLeft ? W * 0.08 : W * 0.7, roverY = ground + 90;
    cairo_rectangle(cr, roverX, roverY - 40, 150, 30);
    FillLinear(cr, roverX, 0, roverX + 150, 0, { 0.85, 0.85, 0.88 }, { 0.55, 0.56, 0.6 });
    cairo_rectangle(cr, roverX + 20, roverY - 70, 60, 30);
    FillWith(cr, { 0.3, 0.45, 0.75 });
    cairo_move_to(cr, roverX + 120, roverY - 40);
    cairo_rel_line_to(cr, 10, -50);
    StrokeWith(cr, { 0.7, 0.7, 0.72 }, 3);
    FillEllipse(cr, roverX + 130, roverY - 92, 16, 6, { 0.85, 0.85, 0.88 });
    for (int w = 0; w < 3; ++w)
        FillEllipse(cr, roverX + 25 + w * 50, roverY - 6, 18, 18, { 0.2, 0.2, 0.22 });
    for (int t = 0; t < 2; ++t) {
        cairo_move_to(cr, roverX - 10, roverY + 8 + t * 10);
        cairo_curve_to(cr, roverX - 80, roverY + 30 + t * 10, roverX - 100, roverY + 120, roverX - 60, roverY + 200 + t * 10);
        StrokeWith(cr, { 0.45, 0.45, 0.47 }, 4);
    }
    // The lander on its legs, a flag and the astronaut.
    const double lx = earthLeft ? W * 0.68 : W * 0.3, ly = ground + 130;
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, lx + s * 40, ly - 60);
        cairo_line_to(cr, lx + s * 100, ly);
        StrokeWith(cr, { 0.7, 0.7, 0.72 }, 7);
        FillEllipse(cr, lx + s * 100, ly, 18, 5, { 0.6, 0.6, 0.62 });
    }
    cairo_rectangle(cr, lx - 70, ly - 120, 140, 65);
    FillLinear(cr, lx - 70, 0, lx + 70, 0, { 1, 0.85, 0.35 }, { 0.75, 0.55, 0.15 });
    cairo_move_to(cr, lx - 50, ly - 120);
    cairo_line_to(cr, lx - 35, ly - 190);
    cairo_line_to(cr, lx + 35, ly - 190);
    cairo_line_to(cr, lx + 50, ly - 120);
    cairo_close_path(cr);
    FillLinear(cr, lx - 50, 0, lx + 50, 0, { 0.92, 0.92, 0.95 }, { 0.6, 0.62, 0.66 });
    FillEllipse(cr, lx, ly - 158, 16, 14, { 0.2, 0.25, 0.4 });
    // Puts the pole on the other side of the picture from the lander. The cloth flies to the right
    // in both layouts.
    const double fx = W - lx - 40;
    cairo_move_to(cr, fx, ground + 170);
    cairo_line_to(cr, fx, ground + 20);
    StrokeWith(cr, { 0.85, 0.85, 0.85 }, 4);
    cairo_rectangle(cr, fx, ground + 20, 80, 50);
    FillWith(cr, { 0.9, 0.2, 0.2 });
    // The border needs the rectangle traced again, because the fill before it has used up the
    // path.
    cairo_rectangle(cr, fx, ground + 20, 80, 50);
    StrokeWith(cr, { 1, 1, 1 }, 3);
    // ay is the ground under the boots. The limbs are drawn before the trunk, which overlaps the
    // legs by 10 and the arms by 13, and the helmet then covers the top 12 of the trunk, so no
    // joints show.
    const double ax = W * 0.5 + (earthLeft ? -60 : 60), ay = H * 0.9;
    for (int s = -1; s <= 1; s += 2) {
        RoundedRectPath(cr, ax + s * 28 - 20, ay - 110, 40, 110, 16);
        FillWith(cr, { 0.93, 0.93, 0.95 });
        RoundedRectPath(cr, ax + s * 75 - 18, ay - 250, 36, 100, 16);
        FillWith(cr, { 0.9, 0.9, 0.92 });
    }
    RoundedRectPath(cr, ax - 70, ay - 270, 140, 170, 40);
    FillLinear(cr, ax - 70, 0, ax + 70, 0, { 1, 1, 1 }, { 0.75, 0.76, 0.8 });
    // The minus sign turns -70 into a shift to the right: the box spans ax - 110 to ax - 70 with
    // the earth on the left, and ax + 70 to ax + 110 otherwise.
    RoundedRectPath(cr, ax - (earthLeft ? 110 : -70), ay - 250, 40, 110, 10);
    FillWith(cr, { 0.75, 0.75, 0.78 });
    cairo_arc(cr, ax, ay - 320, 62, 0, 2 * M_PI);
    FillWith(cr, { 0.95, 0.95, 0.97 });
    EllipsePath(cr, ax + (earthLeft ? -8 : 8), ay - 318, 44, 36);
    FillLinear(cr, ax - 44, ay - 354, ax + 44, ay - 282, { 1, 0.85, 0.4 }, { 0.55, 0.35, 0.1 });
    FillEllipse(cr, ax + (earthLeft ? -20 : 20), ay - 332, 12, 8, { 1, 1, 1 }, 0.7);
    cairo_rectangle(cr, ax - 30, ay - 220, 60, 30);
    FillWith(cr, { 0.3, 0.55, 0.85 });
    // The prints lead from the astronaut towards the flagpole in eighths of the way, rising 10 a
    // step; print 4 is halfway. Odd ones shift 14 to the right to suggest two feet.
    for (int i = 0; i < Count(variant, 6); ++i) // footprints
        FillEllipse(cr, ax + (fx - ax) * i / 8.0 + (i % 2) * 14, ay + 8 - i * 10, 10, 4, { 0.4, 0.4, 0.42 });
    // A dish aerial by the base, pointing at the earth.
    const double dishX = earthLeft ? W * 0.15 : W * 0.85, dishY = ground + 60;
    cairo_move_to(cr, dishX, dishY);
    cairo_line_to(cr, dishX, dishY - 60);
    StrokeWith(cr, { 0.7, 0.7, 0.72 }, 4);
    cairo_save(cr);
    cairo_translate(cr, dishX, dishY - 70);
    cairo_rotate(cr, earthLeft ? -0.6 : 0.6);
    EllipsePath(cr, 0, 0, 40, 16);
    // Restoring before the fill is fine, since cairo keeps the path outside the saved state and
    // its points were already turned when they were added.
    cairo_restore(cr);
    FillWith(cr, { 0.9, 0.9, 0.92 });
    for (int s = 0; s < 3; ++s) // a cluster of bright stars low over the horizon
        FillEllipse(cr, 110 + s * 45, 320 + (s % 2) * 20, 4, 4, { 1, 1, 0.9 });
    cairo_move_to(cr, 90, 300);
    cairo_line_to(cr, 280, 350);
    StrokeWith(cr, { 0.9, 0.9, 1 }, 2, 0.5);
    for (int s = 0; s < 4; ++s)
        FillEllipse(cr, 90 + s * 50, 80 + (s % 2) * 22, 4.5, 4.5, { 1, 1, 0.92 });
    DrawFinishingLight(cr, rng, earthX, earthY, { 0.75, 0.85, 1 });
}

} // namespace assetgen
