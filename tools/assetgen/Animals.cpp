/*
 * Paints sixteen animal portraits on a cairo canvas and gives the name and setting that go with
 * each index. DrawAnimal picks a drawing from a table, runs it, then lays a finishing light over
 * the result. A drawing makes its own random generator from a constant seed, paints a background
 * with it, and builds the animal from back to front out of shared features such as eyes, noses and
 * paws. Later shapes cover earlier ones, so the order of calls decides what is hidden. The three
 * tables are matched by index alone and must stay in the same order.
 */
#include "tools/assetgen/Animals.h"

#include <cmath>

#include "tools/assetgen/Paint.h"
#include "tools/assetgen/PictureSize.h"
#include "tools/assetgen/SceneParts.h"
#include "tools/assetgen/SeededRandom.h"

namespace assetgen {
namespace {

// The shared features mirror themselves about this x. Across, the bodies follow the canvas width
// through it, but their heights are mostly plain numbers, while the scenery is placed by fractions
// of H. A change of H would therefore move the hills and leave the animals where they are.
constexpr double kCx = W / 2; // the animal stands in the middle
const Rgb kInk { 0.12, 0.09, 0.1 };
const Rgb kWhite { 1, 1, 1 };
const Rgb kPink { 1.0, 0.62, 0.68 };

// ---- Backgrounds -----------------------------------------------------------

void Meadow(cairo_t* cr, SeededRandom& rng, double grassHue, TimeOfDay time)
{
    // The sun goes to the left or right at random, and the rest of the sky is arranged around that
    // choice. Everything here draws from the caller's generator, so one more or one fewer draw
    // changes the values of whatever comes after it, in this background and in the animal's own
    // scene.
    const double sunX = rng.Chance(0.5) ? 100 : W - 100;
    DrawSky(cr, rng, SkyFor(time, rng.Range(-6, 6)), H * 0.55, sunX, 110);
    // The same x and y go to DrawSky and DrawSun; move them together so that sky and sun agree.
    DrawSun(cr, sunX, 110, 50, { 1, 0.86, 0.3 });
    // Clouds and birds on both sides of the sky.
    const double far = W - sunX;
    DrawCloud(cr, far + rng.Range(-40, 40), rng.Range(80, 140), 48, 0.9);
    DrawCloud(cr, rng.Range(W * 0.35, W * 0.65), rng.Range(220, 280), 42, 0.85);
    // This cloud sits 60 from the sun towards the middle: for a sun at 100 it is at 160, for one
    // at W - 100 at W - 160. It hangs lower than the sun, at 280 to 340 against 110.
    DrawCloud(cr, sunX + (sunX < W / 2 ? 60 : -60), rng.Range(280, 340), 34, 0.8);
    for (int i = 0; i < 3; ++i)
        DrawBird(cr, far + rng.Range(-120, 120), rng.Range(170, 330), rng.Range(18, 30), { 0.3, 0.3, 0.35 });
    // The kite is on the side away from the sun and 20 nearer the edge than `far`: with the sun at
    // W - 100, `far` is 100 and the kite is at 80.
    const double kiteX = far + (far < W / 2 ? -20 : 20), kiteY = rng.Range(150, 230); // a kite far off on the wind
    cairo_move_to(cr, kiteX, kiteY - 30);
    cairo_line_to(cr, kiteX + 20, kiteY);
    cairo_line_to(cr, kiteX, kiteY + 36);
    cairo_line_to(cr, kiteX - 20, kiteY);
    cairo_close_path(cr);
    FillWith(cr, Hsv(rng.Range(0, 360), 0.75, 0.95));
    // The string starts at the kite's lower tip, kiteY + 36, and ends at H * 0.5, where the far
    // hill is painted next.
    cairo_move_to(cr, kiteX, kiteY + 36);
    cairo_curve_to(cr, kiteX - 20, kiteY + 90, kiteX + 30, kiteY + 140, kiteX + 10, H * 0.5);
    StrokeWith(cr, { 0.35, 0.35, 0.4 }, 1.5);
    // The far hill is paler and brighter than the near one (saturation 0.45 and value 0.72 against
    // 0.65 and 0.55), which makes it look distant. The trees are painted between the two hills, so
    // the near one can cover their feet.
    DrawHill(cr, rng, H * 0.5, 25, Hsv(grassHue + 10, 0.45, 0.72), Hsv(grassHue + 25, 0.35, 0.85));
    for (int i = 0; i < 7; ++i)
        DrawRoundTree(cr, rng.Range(10, W - 10), H * 0.52 + rng.Range(0, 30), rng.Range(22, 34), Hsv(grassHue + rng.Range(-15, 15), 0.5, 0.5), { 0.42, 0.3, 0.2 });
    DrawHill(cr, rng, H * 0.66, 20, Hsv(grassHue, 0.65, 0.55), Hsv(grassHue + 10, 0.5, 0.75));
    for (int i = 0; i < 10; ++i)
        DrawFlower(cr, rng.Range(20, W - 20), rng.Range(H * 0.72, H - 20), rng.Range(9, 16), 5,
            Hsv(rng.Range(0, 360), 0.55, 1), { 1, 0.85, 0.3 }, rng.Range(0, 3));
}

// Posts are 24 wide and repeat every 70 from x = 15 until they pass the right edge. They run from
// y - 110 to y + 10, so `y` is close to the ground line and not the top of the fence.
void Fence(cairo_t* cr, double y)
{
    for (double x = 15; x < W; x += 70) {
        RoundedRectPath(cr, x, y - 110, 24, 120, 6);
        FillWith(cr, { 0.93, 0.88, 0.8 });
    }
    // Both rails go into one path and are filled together. They come after the posts and so run in
    // front of them.
    cairo_rectangle(cr, 0, y - 85, W, 16);
    cairo_rectangle(cr, 0, y - 45, W, 16);
    FillWith(cr, { 0.88, 0.8, 0.7 });
}

// With `sea` the snow in front starts at H * 0.72 and leaves a band of waves from H * 0.5 down to
// it; without, the snow starts at H * 0.52, just under the horizon. DrawWaves also takes the
// generator, so the two forms can differ in their snowflakes too.
void Snowfield(cairo_t* cr, SeededRandom& rng, bool sea)
{
    DrawSky(cr, rng, SkyFor(TimeOfDay::Day, rng.Range(-6, 4)), H * 0.5, W - 110, 120);
    DrawSun(cr, W - 110, 120, 45, { 1, 0.95, 0.7 });
    DrawCloud(cr, 120, 110, 55, 0.9);
    DrawCloud(cr, rng.Range(200, 380), 230, 40, 0.8);
    DrawBird(cr, rng.Range(80, 250), rng.Range(260, 320), 34, { 0.35, 0.35, 0.4 });
    DrawBird(cr, rng.Range(300, 450), rng.Range(60, 140), 26, { 0.35, 0.35, 0.4 });
    DrawCloud(cr, rng.Range(420, 560), rng.Range(250, 300), 36, 0.75);
    DrawCloud(cr, rng.Range(230, 330), rng.Range(50, 80), 30, 0.7);
    // Icebergs on the horizon.
    for (int i = 0; i < 3; ++i) {
        // The icebergs stand at about 60, 290 and 520, each 180 wide at the base. The gap of 50
        // between neighbours can close, since each may shift by 30: two moving towards each other
        // overlap by up to 10.
        const double x = 60 + i * 230 + rng.Range(-30, 30);
        cairo_move_to(cr, x - 90, H * 0.5);
        cairo_line_to(cr, x - 30, H * 0.5 - rng.Range(90, 160));
        cairo_line_to(cr, x + 20, H * 0.5 - rng.Range(60, 120));
        cairo_line_to(cr, x + 90, H * 0.5);
        cairo_close_path(cr);
        // Both ends of the gradient have y = 0 because it runs sideways: only the x values matter,
        // white on the left edge to pale blue on the right.
        FillLinear(cr, x - 90, 0, x + 90, 0, { 1, 1, 1 }, { 0.72, 0.85, 0.95 });
    }
    if (sea)
        DrawWaves(cr, rng, H * 0.5, H * 0.72, Hsv(195, 0.5, 0.85), Hsv(210, 0.75, 0.6));
    DrawHill(cr, rng, sea ? H * 0.72 : H * 0.52, 20, { 0.8, 0.88, 0.98 }, { 0.97, 0.99, 1.0 });
    // Snowflakes come last in the background, so they lie over the hill and sky but the animal,
    // painted afterwards, covers those behind it.
    for (int i = 0; i < 50; ++i) {
        cairo_arc(cr, rng.Range(0, W), rng.Range(0, H), rng.Range(2, 5), 0, 2 * M_PI);
        FillWith(cr, kWhite, 0.8);
    }
}

// Only Night has a form of its own, with stars, moon and faint clouds; any other time gets the
// sun. DrawSky is given the x of whichever light follows, W - 120 for the moon and 110 for the
// sun, and these must be kept in step.
void Forest(cairo_t* cr, SeededRandom& rng, double leafHue, TimeOfDay time)
{
    DrawSky(cr, rng, SkyFor(time, 0), H * 0.5, time == TimeOfDay::Night ? W - 120 : 110, 125);
    if (time == TimeOfDay::Night) {
        DrawStars(cr, rng, H * 0.45, 80);
        DrawMoon(cr, W - 120, 130, 55);
        DrawCloud(cr, 140, 120, 60, 0.22);
        DrawCloud(cr, 330, 260, 45, 0.18);
    } else {
        DrawSun(cr, 110, 120, 48, { 1, 0.8, 0.35 });
    }
    // Night halves the brightness of leaves and hills but not their hue or saturation: a leaf
    // value of 0.8 becomes 0.4. The trunks keep their colour.
    const double dim = time == TimeOfDay::Night ? 0.5 : 1.0;
    DrawHill(cr, rng, H * 0.5, 20, Hsv(leafHue + 40, 0.45, 0.55 * dim), Hsv(leafHue + 50, 0.35, 0.7 * dim));
    for (int i = 0; i < 6; ++i)
        DrawRoundTree(cr, 40 + i * 118 + rng.Range(-20, 20), H * 0.56 + rng.Range(0, 40), rng.Range(60, 90),
            Hsv(leafHue + rng.Range(-20, 20), 0.7, 0.8 * dim), { 0.4, 0.26, 0.16 });
    // The ground's hue is counted from the leaves' hue, so it turns with the season. The fox cub's
    // leaf hue of 25 gives orange trees over ground of hue 85, a yellowish green.
    DrawHill(cr, rng, H * 0.68, 18, Hsv(leafHue + 60, 0.5, 0.5 * dim), Hsv(leafHue + 70, 0.4, 0.68 * dim));
}

void Bamboo(cairo_t* cr, SeededRandom& rng)
{
    DrawSky(cr, rng, SkyFor(TimeOfDay::Dawn, rng.Range(-6, 6)), H * 0.6, 120, 140);
    DrawSun(cr, 120, 140, 50, { 1, 0.7, 0.4 });
    for (int i = 0; i < 7; ++i) {
        const double x = 20 + i * 100 + rng.Range(-20, 20);
        const double w = rng.Range(20, 30);
        const Rgb stem = Hsv(95 + rng.Range(-10, 15), 0.6, 0.6 + rng.Range(0, 0.2));
        cairo_rectangle(cr, x, 0, w, H);
        FillLinear(cr, x, 0, x + w, 0, Lighter(stem, 0.3), Darker(stem, 0.2));
        // Joints start at a random height on each stalk so that they do not line up across the
        // grove, then repeat every 140 to the bottom.
        for (double y = rng.Range(40, 120); y < H; y += 140) {
            cairo_rectangle(cr, x - 2, y, w + 4, 6);
            FillWith(cr, Darker(stem, 0.35));
            cairo_save(cr);
            // The leaf turns about the stalk's right edge. Its centre is 38 out and its half
            // length 40, so it reaches 2 back over the stalk and leaves no gap. A negative angle
            // tips it upwards, as y grows downwards here.
            cairo_translate(cr, x + w, y);
            cairo_rotate(cr, -0.5);
            EllipsePath(cr, 38, 0, 40, 10);
            // Cairo stores path points already transformed and does not save the path with the
            // state. Restoring before the fill therefore keeps the shape tilted, while the fill
            // itself works in plain canvas coordinates. Many of the tilted parts below use this
            // order.
            cairo_restore(cr);
            FillWith(cr, Hsv(110, 0.6, 0.55));
        }
    }
    DrawHill(cr, rng, H * 0.72, 15, Hsv(90, 0.55, 0.5), Hsv(100, 0.45, 0.7));
}

void Pond(cairo_t* cr, SeededRandom& rng)
{
    DrawSky(cr, rng, SkyFor(TimeOfDay::Day, 0), H * 0.45, 110, 110);
    DrawSun(cr, 110, 110, 48, { 1, 0.85, 0.3 });
    DrawCloud(cr, W - 150, 170, 50, 0.9);
    DrawHill(cr, rng, H * 0.4, 20, Hsv(100, 0.5, 0.6), Hsv(110, 0.4, 0.8));
    DrawWaves(cr, rng, H * 0.5, H, Hsv(185, 0.45, 0.9), Hsv(205, 0.7, 0.6));
    for (int i = 0; i < 5; ++i) {
        const double x = rng.Range(40, W - 40);
        const double y = rng.Range(H * 0.58, H - 40);
        // Starting at the centre makes cairo join it to the arc with a straight line, and closing
        // the path adds the second one. The arc stops 0.5 radians short of a full turn, which
        // leaves the pad's notch, facing right.
        cairo_move_to(cr, x, y);
        cairo_arc(cr, x, y, 38, 0.3, 2 * M_PI - 0.2);
        cairo_close_path(cr);
        FillWith(cr, Hsv(115, 0.6, 0.6));
        // Pads 0, 2 and 4 carry a flower.
        if (i % 2 == 0)
            DrawFlower(cr, x + 5, y - 8, 16, 7, { 1, 0.7, 0.85 }, { 1, 0.9, 0.4 }, 0.2);
    }
    for (int i = 0; i < 6; ++i) { // reeds
        // Three reeds stand at each side, at 20, 45 and 70 on the left and W - 90, W - 65 and W -
        // 40 on the right, which keeps the middle free for the animal.
        const double x = i < 3 ? 20 + i * 25 : W - 90 + (i - 3) * 25;
        cairo_move_to(cr, x, H * 0.62);
        cairo_line_to(cr, x + 5, H * 0.38);
        StrokeWith(cr, Hsv(90, 0.6, 0.5), 6);
        EllipsePath(cr, x + 5, H * 0.38, 7, 24);
        FillWith(cr, { 0.5, 0.3, 0.15 });
    }
}

// ---- Shared features -------------------------------------------------------

void Shaded(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb color)
{
    // The light centre is up and to the left of the ellipse's middle, which gives flat shapes
    // their roundness. For a radius of 100 it is off by 35 and 40, so the farthest rim is about
    // 153 away while the gradient is 135 long: the dark end is reached just inside the lower right
    // edge.
    EllipsePath(cr, cx, cy, rx, ry);
    FillRadial(cr, cx - rx * 0.35, cy - ry * 0.4, std::max(rx, ry) * 1.35, Lighter(color, 0.35), Darker(color, 0.12));
}

// `dx` is the distance of each eye from kCx, so this suits only heads that face forward in the
// middle. `r` is half the width; the height is 1.15 times that.
void Eyes(cairo_t* cr, double cy, double dx, double r)
{
    for (int s = -1; s <= 1; s += 2) {
        const double x = kCx + s * dx;
        EllipsePath(cr, x, cy, r, r * 1.15);
        FillWith(cr, kInk);
        // The highlights use the same offset in both eyes and are not mirrored with `s`, so that
        // both reflect one light. For r = 30 the large one has a radius of 11.4 and sits 9 right
        // and 12 up.
        cairo_arc(cr, x + r * 0.3, cy - r * 0.4, r * 0.38, 0, 2 * M_PI);
        FillWith(cr, kWhite);
        cairo_arc(cr, x - r * 0.35, cy + r * 0.35, r * 0.16, 0, 2 * M_PI);
        FillWith(cr, kWhite);
    }
}

void Cheeks(cairo_t* cr, double cy, double dx, double r)
{
    for (int s = -1; s <= 1; s += 2)
        FillEllipse(cr, kCx + s * dx, cy, r, r * 0.6, kPink, 0.55);
}

// Two curves meet at (kCx, cy) and make the double curve of a muzzle. `cy` is the height of the
// corners and the middle; the line sags below it by about 0.41 * w, so w = 30 reaches some 12
// lower.
void Smile(cairo_t* cr, double cy, double w)
{
    cairo_move_to(cr, kCx - w, cy);
    cairo_curve_to(cr, kCx - w * 0.6, cy + w * 0.6, kCx - w * 0.1, cy + w * 0.5, kCx, cy);
    cairo_curve_to(cr, kCx + w * 0.1, cy + w * 0.5, kCx + w * 0.6, cy + w * 0.6, kCx + w, cy);
    StrokeWith(cr, kInk, 5);
}

// The shape is not centred on `cy`: it reaches about 0.95 * r above it and 0.18 * r below. The
// puppy's nose, with cy = 505 and r = 30, runs from about 476 to 510. Allow for this when placing
// a mouth beneath it.
void Nose(cairo_t* cr, double cy, double r, Rgb color)
{
    cairo_move_to(cr, kCx - r, cy - r * 0.5);
    cairo_curve_to(cr, kCx - r, cy - r * 1.1, kCx + r, cy - r * 1.1, kCx + r, cy - r * 0.5);
    cairo_curve_to(cr, kCx + r * 0.7, cy + r * 0.4, kCx - r * 0.7, cy + r * 0.4, kCx - r, cy - r * 0.5);
    FillWith(cr, color);
    FillEllipse(cr, kCx - r * 0.3, cy - r * 0.6, r * 0.3, r * 0.15, kWhite, 0.7);
}

void Whiskers(cairo_t* cr, double cy, double from, double length)
{
    // On each side three lines fan out from starts 12 apart to ends 22 apart. The -6 lifts the
    // ends, which lie at -28, -6 and 16 from `cy`. All six are one path with one stroke.
    for (int s = -1; s <= 1; s += 2) {
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, kCx + s * from, cy + k * 12);
            cairo_line_to(cr, kCx + s * (from + length), cy + k * 22 - 6);
        }
    }
    StrokeWith(cr, kInk, 3, 0.8);
}

// Ears as triangles with a pink inside; `spread` is the distance from the middle.
void PointedEars(cairo_t* cr, double baseY, double spread, double height, double width, Rgb fur, Rgb inner, double tilt)
{
    // Call this before painting the head, which must cover the flat base. For the kitten the base
    // is at 360 and the head's edge above the middle of each ear is at about 320, so some 40 is
    // hidden there. `tilt` moves the tips outwards on both sides.
    for (int s = -1; s <= 1; s += 2) {
        const double x = kCx + s * spread;
        cairo_move_to(cr, x - width / 2, baseY);
        cairo_line_to(cr, x + s * tilt, baseY - height);
        cairo_line_to(cr, x + width / 2, baseY);
        cairo_close_path(cr);
        FillWith(cr, fur);
        // The inner triangle is narrower and stops at three quarters of the height. Its tip takes
        // 0.8 of the tilt, so it leans with the ear and leaves a rim of fur around it.
        cairo_move_to(cr, x - width * 0.28, baseY - 5);
        cairo_line_to(cr, x + s * tilt * 0.8, baseY - height * 0.75);
        cairo_line_to(cr, x + width * 0.28, baseY - 5);
        cairo_close_path(cr);
        FillWith(cr, inner);
    }
}

void Paws(cairo_t* cr, double y, double dx, double r, Rgb color)
{
    for (int s = -1; s <= 1; s += 2)
        Shaded(cr, kCx + s * dx, y, r, r * 0.7, color);
}

// ---- The animals -----------------------------------------------------------

void Chick(cairo_t* cr)
{
    SeededRandom rng(101);
    Meadow(cr, rng, 95, TimeOfDay::Day);
    Fence(cr, H * 0.62);
    DrawFlower(cr, W - 90, H - 90, 34, 6, { 1, 1, 1 }, { 1, 0.85, 0.2 }, 0.2); // a daisy with a ladybird on it
    FillEllipse(cr, W - 78, H - 112, 12, 10, { 0.9, 0.1, 0.1 });
    FillEllipse(cr, W - 78, H - 112, 2, 10, { 0.1, 0.1, 0.1 });
    DrawButterfly(cr, 90, H * 0.42, 46, { 0.95, 0.55, 0.15 });
    const Rgb yellow { 1.0, 0.85, 0.2 };
    for (int s = -1; s <= 1; s += 2) { // feet
        // The legs start at 760, a little inside the body, whose lower edge is at about 772 there.
        // The body is painted next and hides the joint.
        cairo_move_to(cr, kCx + s * 60, 760);
        cairo_line_to(cr, kCx + s * 60, 800);
        StrokeWith(cr, { 1, 0.55, 0.1 }, 12);
        FillEllipse(cr, kCx + s * 60, 805, 34, 12, { 1, 0.55, 0.1 });
    }
    Shaded(cr, kCx, 560, 230, 220, yellow);
    for (int s = -1; s <= 1; s += 2) { // wings
        cairo_save(cr);
        cairo_translate(cr, kCx + s * 205, 600);
        cairo_rotate(cr, s * 0.5);
        EllipsePath(cr, 0, 0, 50, 90);
        cairo_restore(cr);
        FillWith(cr, Darker(yellow, 0.1));
    }
    // The three strands share one root at 350, just inside the top of the body at 340, and `k`
    // bends them left, straight up and right.
    for (int k = -1; k <= 1; ++k) { // head tuft
        cairo_move_to(cr, kCx, 350);
        cairo_curve_to(cr, kCx + k * 20, 300, kCx + k * 45, 290, kCx + k * 35, 270);
        StrokeWith(cr, Darker(yellow, 0.05), 12);
    }
    Eyes(cr, 500, 80, 26);
    cairo_move_to(cr, kCx - 40, 560);
    cairo_line_to(cr, kCx, 530);
    cairo_line_to(cr, kCx + 40, 560);
    cairo_line_to(cr, kCx, 600);
    cairo_close_path(cr);
    FillWith(cr, { 1, 0.5, 0.1 });
    Cheeks(cr, 575, 120, 30);
    // Eggshell beside it.
    cairo_move_to(cr, 70, 800);
    cairo_curve_to(cr, 60, 720, 190, 720, 180, 800);
    // The zigzag between 775 and 800 is the broken edge of the shell; closing the path brings it
    // back to the starting corner.
    cairo_line_to(cr, 160, 780);
    cairo_line_to(cr, 140, 800);
    cairo_line_to(cr, 115, 775);
    cairo_line_to(cr, 95, 800);
    cairo_close_path(cr);
    FillWith(cr, { 0.98, 0.95, 0.88 });
}

void Kitten(cairo_t* cr)
{
    SeededRandom rng(102);
    Meadow(cr, rng, 110, TimeOfDay::Dawn);
    const Rgb fur { 0.98, 0.62, 0.3 };
    cairo_move_to(cr, kCx + 150, 760); // tail
    cairo_curve_to(cr, kCx + 320, 740, kCx + 300, 560, kCx + 240, 540);
    StrokeWith(cr, fur, 34);
    Shaded(cr, kCx, 690, 170, 150, fur);
    // The pale belly must follow the body it lies on and come before the head, which covers the
    // top of both.
    FillEllipse(cr, kCx, 710, 90, 100, { 1, 0.92, 0.82 });
    Paws(cr, 830, 80, 55, fur);
    PointedEars(cr, 360, 110, 150, 120, fur, kPink, 10);
    Shaded(cr, kCx, 450, 190, 160, fur);
    for (int k = -1; k <= 1; ++k) { // forehead stripes
        cairo_move_to(cr, kCx + k * 35, 300);
        cairo_line_to(cr, kCx + k * 28, 350);
        StrokeWith(cr, Darker(fur, 0.3), 12);
    }
    FillEllipse(cr, kCx, 520, 80, 55, { 1, 0.93, 0.85 });
    Eyes(cr, 440, 75, 30);
    Nose(cr, 505, 16, { 1, 0.45, 0.55 });
    Smile(cr, 515, 30);
    Whiskers(cr, 515, 80, 110);
    Cheeks(cr, 500, 125, 28);
    // A ball of wool.
    cairo_arc(cr, 120, 790, 60, 0, 2 * M_PI);
    FillRadial(cr, 100, 770, 80, { 0.7, 0.85, 1 }, { 0.25, 0.45, 0.85 });
    // The strands have radii 20, 32, 44 and 56, all inside the ball's 60, and each starts one
    // radian further round. Each needs its own stroke: in one path cairo would join the end of one
    // arc to the start of the next.
    for (int k = 0; k < 4; ++k) {
        cairo_arc(cr, 120, 790, 20 + k * 12, 3.5 + k, 5.5 + k);
        StrokeWith(cr, { 0.8, 0.9, 1 }, 3);
    }
}

void Puppy(cairo_t* cr)
{
    SeededRandom rng(103);
    Meadow(cr, rng, 100, TimeOfDay::Day);
    const Rgb fur { 0.85, 0.65, 0.42 };
    const Rgb dark { 0.45, 0.28, 0.16 };
    Shaded(cr, kCx, 700, 175, 150, fur);
    FillEllipse(cr, kCx, 720, 85, 95, { 1, 0.95, 0.85 });
    Paws(cr, 835, 85, 55, fur);
    Shaded(cr, kCx, 460, 185, 165, fur);
    // The patch is centred almost on the right eye (70 and 420 against 72 and 430) and has to come
    // before Eyes, or it would cover it.
    EllipsePath(cr, kCx + 70, 420, 60, 55); // eye patch
    FillWith(cr, dark);
    // These ears hang over the sides of the head and so are painted after it, unlike upright ears,
    // whose base the head must hide.
    for (int s = -1; s <= 1; s += 2) { // floppy ears
        cairo_save(cr);
        cairo_translate(cr, kCx + s * 175, 460);
        cairo_rotate(cr, s * 0.25);
        EllipsePath(cr, 0, 0, 55, 125);
        cairo_restore(cr);
        FillWith(cr, dark);
    }
    FillEllipse(cr, kCx, 535, 95, 65, { 1, 0.95, 0.85 });
    Eyes(cr, 430, 72, 28);
    Nose(cr, 505, 30, kInk);
    Smile(cr, 530, 35);
    // The tongue begins at 545, level with the lowest part of the smile: 530 + 0.41 * 35 is about
    // 544. If the smile moves, this must move too.
    cairo_move_to(cr, kCx - 18, 545); // tongue
    cairo_curve_to(cr, kCx - 20, 600, kCx + 20, 600, kCx + 18, 545);
    FillWith(cr, { 1, 0.45, 0.5 });
    Cheeks(cr, 510, 120, 25);
    cairo_arc(cr, 540, 810, 55, 0, 2 * M_PI); // a ball
    FillRadial(cr, 520, 790, 75, { 1, 0.6, 0.6 }, { 0.85, 0.1, 0.15 });
    cairo_arc(cr, 540, 810, 55, 2.4, 5.6);
    StrokeWith(cr, kWhite, 8);
}

void Bunny(cairo_t* cr)
{
    SeededRandom rng(104);
    Meadow(cr, rng, 120, TimeOfDay::Day);
    const Rgb fur { 0.93, 0.9, 0.92 };
    for (int s = -1; s <= 1; s += 2) { // long ears
        cairo_save(cr);
        cairo_translate(cr, kCx + s * 70, 240);
        cairo_rotate(cr, s * 0.18);
        EllipsePath(cr, 0, 0, 48, 150);
        // Both fills happen before the restore here because the pink inside is a second ellipse
        // that needs the same tilt, set 10 further down the ear.
        FillWith(cr, fur);
        EllipsePath(cr, 0, 10, 24, 115);
        FillWith(cr, kPink);
        cairo_restore(cr);
    }
    Shaded(cr, kCx, 710, 165, 150, fur);
    FillEllipse(cr, kCx + 160, 760, 40, 40, kWhite); // tail
    Paws(cr, 840, 70, 60, fur);
    Shaded(cr, kCx, 470, 170, 150, fur);
    Eyes(cr, 450, 70, 28);
    Nose(cr, 515, 14, { 1, 0.5, 0.6 });
    // Two teeth of 17 leave a gap of 2 in the middle, and the outline of 36 goes round the pair.
    cairo_rectangle(cr, kCx - 18, 535, 17, 26); // teeth
    cairo_rectangle(cr, kCx + 1, 535, 17, 26);
    FillWith(cr, kWhite);
    cairo_rectangle(cr, kCx - 18, 535, 36, 26);
    StrokeWith(cr, { 0.6, 0.55, 0.6 }, 2);
    Smile(cr, 530, 26);
    Cheeks(cr, 515, 110, 28);
    // A carrot.
    cairo_move_to(cr, 90, 720);
    cairo_line_to(cr, 170, 720);
    cairo_line_to(cr, 130, 870);
    cairo_close_path(cr);
    FillLinear(cr, 90, 0, 170, 0, { 1, 0.65, 0.2 }, { 0.9, 0.4, 0.05 });
    for (int k = -1; k <= 1; ++k) {
        cairo_move_to(cr, 130, 720);
        cairo_line_to(cr, 130 + k * 30, 660);
        StrokeWith(cr, { 0.2, 0.65, 0.25 }, 10);
    }
}

void Duckling(cairo_t* cr)
{
    SeededRandom rng(105);
    Pond(cr, rng);
    for (int p = 0; p < 3; ++p) { // lily pads drifting near
        // The pads are at 0.55, 0.70 and 0.85 of the width, the middle one lower by 0.06 of the
        // height. They are painted before the duckling, so its body covers whatever reaches under
        // it.
        const double px = W * (0.55 + p * 0.15), py = H * (0.86 + (p % 2) * 0.06);
        cairo_move_to(cr, px, py);
        cairo_arc(cr, px, py, 36, 0.4, 2 * M_PI - 0.2);
        cairo_close_path(cr);
        FillWith(cr, { 0.35, 0.6, 0.25 });
    }
    for (int l = 0; l < 3; ++l) { // leaves drifting on the water
        cairo_save(cr);
        cairo_translate(cr, 70 + l * 55, H - 60 - l * 28);
        cairo_rotate(cr, l * 0.9);
        EllipsePath(cr, 0, 0, 22, 9);
        cairo_restore(cr);
        FillWith(cr, Hsv(30 + l * 12, 0.7, 0.85));
    }
    const Rgb yellow { 1.0, 0.88, 0.3 };
    EllipsePath(cr, kCx, 720, 240, 30); // ripple
    StrokeWith(cr, kWhite, 5, 0.7);
    // The last curve ends on the starting point, so the outline is closed without a separate call.
    // It is painted over the ripple and leaves only the part outside the body in sight.
    cairo_move_to(cr, kCx - 230, 650); // body with a raised tail
    cairo_curve_to(cr, kCx - 240, 560, kCx - 130, 540, kCx, 560);
    cairo_curve_to(cr, kCx + 150, 560, kCx + 260, 500, kCx + 250, 600);
    cairo_curve_to(cr, kCx + 240, 720, kCx - 220, 740, kCx - 230, 650);
    FillRadial(cr, kCx - 60, 580, 280, Lighter(yellow, 0.3), Darker(yellow, 0.1));
    cairo_save(cr);
    cairo_translate(cr, kCx + 40, 620);
    cairo_rotate(cr, -0.3);
    EllipsePath(cr, 0, 0, 110, 55);
    cairo_restore(cr);
    FillWith(cr, Darker(yellow, 0.12));
    Shaded(cr, kCx - 80, 410, 150, 140, yellow);
    cairo_move_to(cr, kCx - 250, 440); // wide flat bill
    cairo_curve_to(cr, kCx - 260, 400, kCx - 180, 395, kCx - 150, 420);
    cairo_curve_to(cr, kCx - 150, 460, kCx - 230, 475, kCx - 250, 440);
    FillWith(cr, { 1, 0.55, 0.15 });
    // The head is 80 left of the middle, so Eyes and Cheeks, which mirror about kCx, cannot be
    // used. The eyes are made here around kCx - 80, and a single cheek is placed by hand.
    for (int s = -1; s <= 1; s += 2) {
        const double x = kCx - 80 + s * 55;
        EllipsePath(cr, x, 380, 22, 26);
        FillWith(cr, kInk);
        cairo_arc(cr, x + 7, 371, 8, 0, 2 * M_PI);
        FillWith(cr, kWhite);
    }
    FillEllipse(cr, kCx - 20, 440, 26, 16, kPink, 0.5);
}

void Piglet(cairo_t* cr)
{
    SeededRandom rng(106);
    Meadow(cr, rng, 80, TimeOfDay::Day);
    DrawBarn(cr, 40, H * 0.6, 170);
    const Rgb pink { 1.0, 0.7, 0.75 };
    FillEllipse(cr, kCx, 850, 260, 45, { 0.55, 0.38, 0.25 }); // mud puddle
    cairo_move_to(cr, kCx + 190, 660); // curly tail
    cairo_curve_to(cr, kCx + 260, 640, kCx + 250, 590, kCx + 225, 600);
    cairo_curve_to(cr, kCx + 200, 610, kCx + 230, 650, kCx + 270, 620);
    StrokeWith(cr, Darker(pink, 0.1), 10);
    Shaded(cr, kCx, 690, 200, 150, pink);
    FillEllipse(cr, kCx + 110, 650, 50, 40, { 0.3, 0.22, 0.22 }, 0.85); // the spots of its breed
    FillEllipse(cr, kCx - 120, 720, 36, 30, { 0.3, 0.22, 0.22 }, 0.85);
    // The splashes come after the body and its spots but before paws and head, so they show on the
    // belly and not on the face. Their numbers come from the same generator as the meadow.
    for (int i = 0; i < 9; ++i) // splashes of mud from the puddle
        FillEllipse(cr, kCx + rng.Range(-170, 170), rng.Range(720, 820), rng.Range(8, 22), rng.Range(6, 14), { 0.55, 0.38, 0.25 }, 0.85);
    Paws(cr, 830, 110, 45, Darker(pink, 0.1));
    PointedEars(cr, 360, 110, 100, 110, Darker(pink, 0.05), Darker(pink, 0.2), 30);
    Shaded(cr, kCx, 470, 185, 160, pink);
    Eyes(cr, 430, 80, 24);
    EllipsePath(cr, kCx, 520, 70, 50); // snout
    FillRadial(cr, kCx - 20, 505, 90, Lighter(pink, 0.2), Darker(pink, 0.2));
    for (int s = -1; s <= 1; s += 2)
        FillEllipse(cr, kCx + s * 25, 520, 11, 17, Darker(pink, 0.5));
    Cheeks(cr, 500, 125, 30);
    Smile(cr, 585, 25);
}

void Lamb(cairo_t* cr)
{
    SeededRandom rng(107);
    Meadow(cr, rng, 105, TimeOfDay::Day);
    DrawCloud(cr, W * 0.5, 90, 46, 0.85);
    const Rgb wool { 0.98, 0.97, 0.93 };
    const Rgb face { 0.35, 0.28, 0.28 };
    for (int s = -1; s <= 1; s += 2) { // legs
        // `k` picks the inner or outer leg of a side, 60 or 150 from the middle; -18 centres the
        // width of 36 on it. The body comes later and covers the tops.
        for (int k = 0; k < 2; ++k) {
            RoundedRectPath(cr, kCx + s * (60 + k * 90) - 18, 740, 36, 110, 14);
            FillWith(cr, face);
        }
    }
    for (int i = 0; i < 14; ++i) { // fluffy body of many puffs
        // The puffs stand about 26 degrees apart on an ellipse of 190 by 110. They form the bumpy
        // outline, and the large ellipse after the loop fills the hole they leave in the middle.
        const double a = i * 2 * M_PI / 14;
        Shaded(cr, kCx + std::cos(a) * 190, 650 + std::sin(a) * 110, 70, 65, wool);
    }
    Shaded(cr, kCx, 650, 200, 120, wool);
    FillEllipse(cr, kCx + 20, 730, 190, 45, { 0.8, 0.78, 0.72 }, 0.5); // shade under the fleece
    for (int i = 0; i < 40; ++i) { // curls in the fleece
        const double cx = kCx + rng.Range(-210, 210), cy = 650 + rng.Range(-110, 110);
        // The arc starts at 0 to 3 and ends at 4 to 6, so the end is at least one radian past the
        // start. Cairo adds full turns to an end angle that is smaller than the start, so these
        // ranges should not overlap.
        cairo_arc(cr, cx, cy, rng.Range(10, 18), rng.Range(0, 3), rng.Range(4, 6));
        StrokeWith(cr, { 0.82, 0.8, 0.75 }, 4, 0.8);
    }
    for (int s = -1; s <= 1; s += 2) { // ears sideways
        cairo_save(cr);
        cairo_translate(cr, kCx + s * 140, 440);
        cairo_rotate(cr, s * -0.4);
        EllipsePath(cr, 0, 0, 70, 28);
        cairo_restore(cr);
        FillWith(cr, face);
    }
    Shaded(cr, kCx, 470, 115, 135, face);
    // Six puffs step by 40 from kCx - 100 to kCx + 100, every other one 12 lower, which gives the
    // cap an uneven edge. They follow the face to overlap its top.
    for (int i = 0; i < 6; ++i) // wool cap
        Shaded(cr, kCx - 100 + i * 40, 350 + (i % 2) * 12, 42, 40, wool);
    Eyes(cr, 460, 48, 22);
    cairo_move_to(cr, kCx - 70, 590); // a ribbon with a bell round its neck
    cairo_curve_to(cr, kCx - 30, 615, kCx + 30, 615, kCx + 70, 590);
    StrokeWith(cr, { 0.85, 0.15, 0.2 }, 10);
    FillEllipse(cr, kCx, 625, 20, 18, { 0.95, 0.78, 0.25 });
    FillEllipse(cr, kCx, 632, 5, 4, { 0.4, 0.3, 0.1 });
    FillEllipse(cr, kCx, 540, 50, 35, Lighter(face, 0.2));
    Nose(cr, 530, 14, { 0.95, 0.6, 0.65 });
    Smile(cr, 552, 20);
    Cheeks(cr, 515, 80, 20);
}

void FoxCub(cairo_t* cr)
{
    SeededRandom rng(108);
    Forest(cr, rng, 25, TimeOfDay::Day);
    const Rgb orange { 0.95, 0.5, 0.15 };
    // The outline is left open, since a fill closes it by itself. The short straight edge this
    // makes, near the body, is covered when the body is painted.
    cairo_move_to(cr, kCx + 120, 780); // bushy tail
    cairo_curve_to(cr, kCx + 330, 780, kCx + 330, 520, kCx + 230, 500);
    cairo_curve_to(cr, kCx + 250, 600, kCx + 220, 700, kCx + 100, 720);
    FillWith(cr, orange);
    FillEllipse(cr, kCx + 236, 510, 30, 22, kWhite);
    Shaded(cr, kCx, 700, 165, 150, orange);
    FillEllipse(cr, kCx, 720, 80, 110, { 1, 0.96, 0.9 });
    Paws(cr, 840, 80, 50, { 0.3, 0.18, 0.12 });
    PointedEars(cr, 380, 110, 190, 120, orange, { 0.3, 0.18, 0.12 }, 15);
    Shaded(cr, kCx, 470, 190, 150, orange);
    // The upper edge dips to about 507 in the middle and the lower one comes to a point at 560, so
    // the nose at 545 rests on the white. The orange head has to be painted first.
    cairo_move_to(cr, kCx - 185, 470); // white cheeks down to the muzzle
    cairo_curve_to(cr, kCx - 120, 600, kCx - 30, 600, kCx, 560);
    cairo_curve_to(cr, kCx + 30, 600, kCx + 120, 600, kCx + 185, 470);
    cairo_curve_to(cr, kCx + 100, 520, kCx - 100, 520, kCx - 185, 470);
    FillWith(cr, { 1, 0.97, 0.92 });
    Eyes(cr, 450, 75, 26);
    Nose(cr, 545, 20, kInk);
    Cheeks(cr, 520, 115, 25);
}

void PandaCub(cairo_t* cr)
{
    SeededRandom rng(109);
    Bamboo(cr, rng);
    const Rgb white { 0.97, 0.97, 0.95 };
    const Rgb black { 0.15, 0.14, 0.16 };
    Shaded(cr, kCx, 700, 180, 160, white);
    for (int s = -1; s <= 1; s += 2) {
        Shaded(cr, kCx + s * 150, 660, 55, 95, black); // arms
        Shaded(cr, kCx + s * 100, 840, 70, 50, black); // feet
    }
    for (int s = -1; s <= 1; s += 2)
        Shaded(cr, kCx + s * 140, 320, 55, 55, black);
    Shaded(cr, kCx, 460, 200, 170, white);
    for (int s = -1; s <= 1; s += 2) { // eye patches
        cairo_save(cr);
        cairo_translate(cr, kCx + s * 78, 455);
        cairo_rotate(cr, s * 0.6);
        EllipsePath(cr, 0, 0, 42, 58);
        cairo_restore(cr);
        FillWith(cr, black);
    }
    // Eyes would put dark ink on the black patches, where it would hardly show. A white disc with
    // a smaller dark one on top is used instead, close to the middle of each patch.
    for (int s = -1; s <= 1; s += 2) {
        cairo_arc(cr, kCx + s * 75, 450, 16, 0, 2 * M_PI);
        FillWith(cr, kWhite);
        cairo_arc(cr, kCx + s * 75, 452, 9, 0, 2 * M_PI);
        FillWith(cr, kInk);
    }
    Nose(cr, 525, 20, black);
    Smile(cr, 545, 26);
    Cheeks(cr, 530, 125, 28);
    cairo_move_to(cr, kCx - 150, 700); // a bamboo sprig in its paws
    cairo_line_to(cr, kCx - 60, 560);
    StrokeWith(cr, { 0.45, 0.7, 0.3 }, 14);
    EllipsePath(cr, kCx - 40, 560, 40, 12);
    FillWith(cr, { 0.3, 0.6, 0.25 });
}

void Owlet(cairo_t* cr)
{
    SeededRandom rng(110);
    Forest(cr, rng, 120, TimeOfDay::Night);
    const Rgb brown { 0.62, 0.45, 0.32 };
    cairo_move_to(cr, 0, 800); // branch
    cairo_curve_to(cr, 200, 770, 450, 800, W, 760);
    StrokeWith(cr, { 0.4, 0.26, 0.16 }, 40);
    PointedEars(cr, 330, 130, 90, 80, brown, Darker(brown, 0.2), 25);
    Shaded(cr, kCx, 560, 210, 250, brown);
    FillEllipse(cr, kCx, 650, 130, 140, { 0.92, 0.85, 0.7 });
    for (int row = 0; row < 3; ++row) { // breast feathers
        for (int k = -1; k <= 1; ++k) {
            // Angles grow clockwise on the canvas, so 0.2 to M_PI - 0.2 is the lower half of the
            // circle and gives a hanging scallop. The middle row is shifted by 25, as overlapping
            // feathers are.
            cairo_arc(cr, kCx + k * 55 + (row % 2) * 25, 600 + row * 55, 18, 0.2, M_PI - 0.2);
            StrokeWith(cr, Darker(brown, 0.1), 5);
        }
    }
    for (int s = -1; s <= 1; s += 2) {
        cairo_arc(cr, kCx + s * 85, 450, 80, 0, 2 * M_PI); // facial discs
        FillWith(cr, { 0.97, 0.92, 0.82 });
        cairo_arc(cr, kCx + s * 85, 450, 48, 0, 2 * M_PI);
        FillWith(cr, { 1, 0.75, 0.2 });
    }
    // The 85 must equal the distance used for the discs above, or the pupils leave the middle of
    // the yellow.
    Eyes(cr, 450, 85, 30);
    cairo_move_to(cr, kCx - 20, 505);
    cairo_line_to(cr, kCx + 20, 505);
    cairo_line_to(cr, kCx, 550);
    cairo_close_path(cr);
    FillWith(cr, { 1, 0.6, 0.15 });
    // Three toes on each side, 18 apart. They come after both branch and body, so that they appear
    // to grip the wood.
    for (int s = -1; s <= 1; s += 2)
        for (int k = -1; k <= 1; ++k)
            FillEllipse(cr, kCx + s * 70 + k * 18, 790, 9, 18, { 1, 0.65, 0.2 });
}

void Fawn(cairo_t* cr)
{
    SeededRandom rng(111);
    Forest(cr, rng, 100, TimeOfDay::Dawn);
    const Rgb fur { 0.8, 0.52, 0.3 };
    for (int s = -1; s <= 1; s += 2) {
        for (int k = 0; k < 2; ++k) { // thin legs
            RoundedRectPath(cr, kCx + s * (40 + k * 110) - 14, 700, 28, 170, 12);
            FillWith(cr, Darker(fur, 0.08));
            FillEllipse(cr, kCx + s * (40 + k * 110), 870, 16, 10, kInk);
        }
    }
    Shaded(cr, kCx, 680, 200, 100, fur);
    // The spots step evenly by 35 from -140 to 140 while their height goes through 640, 665 and
    // 690. No random draws are used, so the pattern stays put when the forest changes.
    for (int i = 0; i < 9; ++i) // spots
        FillEllipse(cr, kCx - 140 + i * 35, 640 + (i % 3) * 25, 12, 9, { 1, 0.97, 0.9 });
    for (int s = -1; s <= 1; s += 2) { // big ears
        cairo_save(cr);
        cairo_translate(cr, kCx + s * 150, 360);
        cairo_rotate(cr, s * 0.9);
        EllipsePath(cr, 0, 0, 45, 95);
        FillWith(cr, fur);
        EllipsePath(cr, 0, 5, 25, 70);
        FillWith(cr, kPink);
        cairo_restore(cr);
    }
    Shaded(cr, kCx, 440, 140, 140, fur);
    EllipsePath(cr, kCx, 540, 75, 70);
    FillWith(cr, { 1, 0.92, 0.82 });
    Eyes(cr, 430, 62, 27);
    Nose(cr, 530, 22, kInk);
    Smile(cr, 560, 22);
    Cheeks(cr, 490, 105, 24);
}

void PenguinChick(cairo_t* cr)
{
    SeededRandom rng(112);
    Snowfield(cr, rng, false);
    DrawCloud(cr, 330, 140, 34, 0.75);
    for (int g = 0; g < 3; ++g) // skuas wheeling over the ice
        DrawBird(cr, 70 + g * 60, 150 + (g % 2) * 40, 30, { 0.35, 0.3, 0.3 });
    const Rgb grey { 0.6, 0.62, 0.68 };
    for (int s = -1; s <= 1; s += 2)
        FillEllipse(cr, kCx + s * 60, 845, 50, 20, { 1, 0.6, 0.2 });
    for (int s = -1; s <= 1; s += 2) { // flippers
        cairo_save(cr);
        cairo_translate(cr, kCx + s * 190, 640);
        cairo_rotate(cr, s * -0.4);
        EllipsePath(cr, 0, 0, 40, 100);
        cairo_restore(cr);
        FillWith(cr, Darker(grey, 0.2));
    }
    Shaded(cr, kCx, 650, 190, 200, grey);
    FillEllipse(cr, kCx, 680, 120, 150, { 0.9, 0.91, 0.93 });
    Shaded(cr, kCx, 420, 165, 150, { 0.18, 0.18, 0.22 });
    FillEllipse(cr, kCx, 455, 125, 100, kWhite);
    Eyes(cr, 440, 55, 24);
    cairo_move_to(cr, kCx - 25, 490);
    cairo_line_to(cr, kCx + 25, 490);
    cairo_line_to(cr, kCx, 520);
    cairo_close_path(cr);
    FillWith(cr, { 0.2, 0.2, 0.25 });
    Cheeks(cr, 495, 95, 24);
    // The crown closes in a straight line at 340, and the white band from 320 to 356 covers that
    // edge. The crown's curve peaks at 250, so the bobble at 240 with a radius of 28 sits on its
    // top.
    cairo_move_to(cr, kCx - 140, 340); // woolly hat
    cairo_curve_to(cr, kCx - 140, 220, kCx + 140, 220, kCx + 140, 340);
    cairo_close_path(cr);
    FillWith(cr, { 0.9, 0.25, 0.3 });
    cairo_rectangle(cr, kCx - 150, 320, 300, 36);
    FillWith(cr, kWhite);
    cairo_arc(cr, kCx, 240, 28, 0, 2 * M_PI);
    FillWith(cr, kWhite);
}

void Calf(cairo_t* cr)
{
    SeededRandom rng(113);
    Meadow(cr, rng, 90, TimeOfDay::Day);
    DrawBarn(cr, W - 210, H * 0.6, 170);
    const Rgb white { 0.97, 0.96, 0.93 };
    const Rgb patch { 0.2, 0.18, 0.2 };
    for (int s = -1; s <= 1; s += 2)
        for (int k = 0; k < 2; ++k) {
            RoundedRectPath(cr, kCx + s * (50 + k * 110) - 20, 740, 40, 120, 14);
            FillWith(cr, white);
            // The square hoof covers the rounded lower corners of the leg, which ends at 860, and
            // goes 3 beyond it.
            cairo_rectangle(cr, kCx + s * (50 + k * 110) - 20, 845, 40, 18);
            FillWith(cr, patch);
        }
    Shaded(cr, kCx, 690, 220, 110, white);
    FillEllipse(cr, kCx - 100, 670, 70, 50, patch);
    FillEllipse(cr, kCx + 120, 710, 55, 40, patch);
    for (int s = -1; s <= 1; s += 2) { // ears and horn nubs
        cairo_save(cr);
        cairo_translate(cr, kCx + s * 165, 410);
        cairo_rotate(cr, s * -0.3);
        EllipsePath(cr, 0, 0, 65, 30);
        cairo_restore(cr);
        FillWith(cr, patch);
        // The nubs are painted before the head, whose edge passes through about 328 at this
        // distance. Roughly the upper half of each stays in sight.
        FillEllipse(cr, kCx + s * 75, 330, 18, 26, { 0.92, 0.85, 0.7 });
    }
    Shaded(cr, kCx, 450, 140, 145, white);
    FillEllipse(cr, kCx + 60, 390, 60, 55, patch);
    EllipsePath(cr, kCx, 545, 100, 62);
    FillRadial(cr, kCx - 20, 530, 110, { 1, 0.85, 0.85 }, { 0.95, 0.65, 0.7 });
    for (int s = -1; s <= 1; s += 2)
        FillEllipse(cr, kCx + s * 38, 545, 12, 16, Darker(kPink, 0.45));
    Eyes(cr, 440, 62, 25);
    Cheeks(cr, 490, 105, 22);
}

void Foal(cairo_t* cr)
{
    SeededRandom rng(114);
    Meadow(cr, rng, 85, TimeOfDay::Sunset);
    Fence(cr, H * 0.64);
    const Rgb fur { 0.65, 0.4, 0.25 };
    const Rgb mane { 0.3, 0.18, 0.12 };
    for (int s = -1; s <= 1; s += 2)
        for (int k = 0; k < 2; ++k) {
            RoundedRectPath(cr, kCx + s * (40 + k * 120) - 17, 720, 34, 150, 14);
            FillWith(cr, Darker(fur, 0.05));
            cairo_rectangle(cr, kCx + s * (40 + k * 120) - 19, 850, 38, 22);
            FillWith(cr, mane);
        }
    Shaded(cr, kCx, 690, 215, 100, fur);
    FillEllipse(cr, kCx + 20, 730, 150, 40, Lighter(fur, 0.25), 0.7); // paler belly
    for (int i = 0; i < 10; ++i) { // the lie of the coat
        const double fx = kCx + rng.Range(-180, 180), fy = rng.Range(630, 720);
        // The curve that follows is relative and needs this current point; without one cairo puts
        // the whole context into an error state. Each hair ends 34 right and 6 down from where it
        // starts.
        cairo_move_to(cr, fx, fy);
        cairo_rel_curve_to(cr, 10, 6, 22, 8, 34, 6);
        StrokeWith(cr, Darker(fur, 0.2), 3, 0.6);
    }
    cairo_move_to(cr, kCx - 210, 680); // tail
    cairo_curve_to(cr, kCx - 290, 700, kCx - 280, 800, kCx - 250, 840);
    StrokeWith(cr, mane, 30);
    // The puffs run from (kCx + 95, 290) down to (kCx + 25, 515), beginning outside the face and
    // passing behind it. The face is painted later and leaves only the mane's outer part visible.
    for (int i = 0; i < 6; ++i) // mane
        FillEllipse(cr, kCx + 95 - i * 14, 290 + i * 45, 34, 40, mane);
    for (int s = -1; s <= 1; s += 2) // upright ears
        FillEllipse(cr, kCx + s * 60, 290, 24, 55, fur);
    cairo_save(cr); // long face
    cairo_translate(cr, kCx, 440);
    EllipsePath(cr, 0, 0, 115, 160);
    cairo_restore(cr);
    // With the translation undone, the light's centre is given in canvas coordinates, 40 left of
    // and 60 above the middle of the face.
    FillRadial(cr, kCx - 40, 380, 200, Lighter(fur, 0.3), Darker(fur, 0.1));
    cairo_move_to(cr, kCx - 12, 320); // white blaze
    cairo_curve_to(cr, kCx - 30, 420, kCx - 25, 480, kCx, 520);
    cairo_curve_to(cr, kCx + 25, 480, kCx + 30, 420, kCx + 12, 320);
    FillWith(cr, { 1, 0.97, 0.92 });
    EllipsePath(cr, kCx, 545, 80, 55);
    FillWith(cr, Lighter(fur, 0.4));
    for (int s = -1; s <= 1; s += 2)
        FillEllipse(cr, kCx + s * 30, 545, 10, 14, mane);
    Eyes(cr, 410, 65, 24);
    Cheeks(cr, 475, 90, 20);
}

void SealPup(cairo_t* cr)
{
    SeededRandom rng(115);
    Snowfield(cr, rng, true);
    DrawCloud(cr, 330, 100, 36, 0.75);
    DrawCloud(cr, 120, 235, 32, 0.7);
    DrawFish(cr, 130, H - 70, 70, false, { 0.6, 0.7, 0.8 }, { 0.4, 0.5, 0.6 }); // its catch on the ice
    EllipsePath(cr, W - 140, H - 60, 70, 18); // a breathing hole
    FillWith(cr, { 0.2, 0.4, 0.6 });
    const Rgb fur { 0.96, 0.95, 0.9 };
    cairo_move_to(cr, kCx - 120, 560); // long body with a tail flipper
    cairo_curve_to(cr, kCx - 60, 860, kCx + 260, 860, kCx + 270, 770);
    cairo_curve_to(cr, kCx + 300, 720, kCx + 280, 660, kCx + 240, 700);
    cairo_curve_to(cr, kCx + 160, 720, kCx + 120, 600, kCx + 110, 520);
    cairo_close_path(cr);
    FillRadial(cr, kCx, 650, 300, kWhite, { 0.82, 0.84, 0.86 });
    for (int s = -1; s <= 1; s += 2) { // front flippers
        cairo_save(cr);
        // The extra 10 moves the pair to the right, to -100 and 120 from the middle, following the
        // body, which stretches away to that side.
        cairo_translate(cr, kCx + s * 110 + 10, 740);
        cairo_rotate(cr, s * 0.9);
        EllipsePath(cr, 0, 0, 30, 70);
        cairo_restore(cr);
        FillWith(cr, { 0.85, 0.86, 0.88 });
    }
    Shaded(cr, kCx, 470, 170, 150, fur);
    Eyes(cr, 450, 70, 36);
    FillEllipse(cr, kCx, 525, 60, 40, { 1, 0.98, 0.95 });
    Nose(cr, 510, 16, kInk);
    Smile(cr, 532, 22);
    Whiskers(cr, 530, 50, 90);
    Cheeks(cr, 510, 115, 24);
}

void BearCub(cairo_t* cr)
{
    SeededRandom rng(116);
    Forest(cr, rng, 90, TimeOfDay::Day);
    const Rgb fur { 0.55, 0.35, 0.2 };
    const Rgb light { 0.85, 0.68, 0.48 };
    Shaded(cr, kCx, 700, 190, 160, fur);
    FillEllipse(cr, kCx, 720, 100, 110, light);
    // Feet and ears share a loop because both lie beneath the head in the painting order. The ears
    // are centred at 290 and the head's top is at 280, so the head painted next hides their inner
    // lower part.
    for (int s = -1; s <= 1; s += 2) {
        Shaded(cr, kCx + s * 110, 845, 70, 45, fur);
        FillEllipse(cr, kCx + s * 110, 848, 35, 22, light);
        Shaded(cr, kCx + s * 140, 290, 60, 60, fur);
        FillEllipse(cr, kCx + s * 140, 290, 32, 32, light);
    }
    Shaded(cr, kCx, 450, 195, 170, fur);
    FillEllipse(cr, kCx, 530, 85, 65, light);
    Eyes(cr, 430, 75, 26);
    Nose(cr, 505, 26, kInk);
    Smile(cr, 540, 28);
    Cheeks(cr, 505, 125, 26);
    // A honey pot.
    RoundedRectPath(cr, 440, 700, 150, 140, 40);
    FillLinear(cr, 440, 0, 590, 0, { 0.95, 0.7, 0.35 }, { 0.75, 0.45, 0.15 });
    cairo_rectangle(cr, 430, 690, 170, 30);
    FillWith(cr, { 0.6, 0.35, 0.15 });
    // The drip starts at 720, the lower edge of the rim, and ends there at x = 540; the fill
    // closes it along that edge. It must come after the pot and the rim.
    cairo_move_to(cr, 450, 720);
    cairo_curve_to(cr, 470, 760, 500, 740, 510, 770);
    cairo_line_to(cr, 540, 720);
    FillWith(cr, { 1, 0.8, 0.2 });
}

// To add an animal, put it at the same position in this table, kNames and kSettings, and raise
// kAnimalCount. One entry too many does not compile, but one too few leaves a null pointer at the
// end, which DrawAnimal would call.
void (*const kDrawings[kAnimalCount])(cairo_t*) = {
    Chick, Kitten, Puppy, Bunny, Duckling, Piglet, Lamb, FoxCub,
    PandaCub, Owlet, Fawn, PenguinChick, Calf, Foal, SealPup, BearCub,
};

const char* const kNames[kAnimalCount] = {
    "chick", "kitten", "puppy", "bunny", "duckling", "piglet", "lamb", "fox cub",
    "panda cub", "owlet", "fawn", "penguin chick", "calf", "foal", "seal pup", "bear cub",
};

// These describe what the drawings show, so a changed background or prop may need a new text here.
// They are not unique: "meadow" and "farmyard" each occur twice, so a setting cannot stand for an
// index.
const char* const kSettings[kAnimalCount] = {
    "farmyard fence", "ball of wool", "meadow", "carrot patch", "duck pond", "farmyard", "meadow", "autumn wood",
    "bamboo grove", "night forest", "woodland", "snowfield", "farmyard", "paddock", "ice floe", "honey pot",
};

} // namespace

// An index outside 0 to kAnimalCount - 1 gives an empty string, never null. Valid results are
// string literals, which live as long as the program and must not be freed.
const char* AnimalName(int index)
{
    return index >= 0 && index < kAnimalCount ? kNames[index] : "";
}

const char* AnimalSetting(int index)
{
    return index >= 0 && index < kAnimalCount ? kSettings[index] : "";
}

// An index out of range leaves the canvas untouched, without the finishing light either.
void DrawAnimal(cairo_t* cr, int index)
{
    if (index < 0 || index >= kAnimalCount)
        return;
    kDrawings[index](cr);
    // The light has its own generator, seeded from the index (903 for the bunny at 3), so more or
    // fewer draws inside a scene do not alter it. It comes last because it goes over the whole
    // picture.
    SeededRandom rng(900 + index);
    DrawFinishingLight(cr, rng, W * 0.3, H * 0.25, { 1, 0.95, 0.85 });
}

} // namespace assetgen
