// Animals in their places and the hot, wild and frozen lands.

#include <cmath>

#include "tools/assetgen/SceneDrawers.h"
#include "tools/assetgen/SceneParts.h"

namespace assetgen {
namespace {

// Paints seven outdoor scenes onto a cairo context from back to front, so order is the only depth
// there is: a later shape hides what lies beneath it. The helpers in the unnamed namespace draw
// one animal or plant each, and the scene functions place them between sky, ground and foreground.
// A scene first settles where its light comes from, then derives from that which side its large
// props stand on, and ends with the finishing light. Random placement comes from the one generator
// passed in, so adding or reordering a draw shifts the values that later shapes receive.
const Rgb kInk { 0.12, 0.1, 0.1 };


// Works in a unit space where s is the pixel size of one unit and the head points to +x. Here y is
// the middle of the body, not the ground as in the other animals: the feet end 0.55 units lower,
// so a cow of size 110 at y stands on y + 60.5. A size of zero would give cairo a matrix it can't
// invert and put the context in an error state.
void Cow(cairo_t* cr, double x, double y, double s, bool facingLeft)
{
    // The save and restore pair keeps the translation and the mirroring scale from leaking into
    // whatever the scene draws next.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, facingLeft ? -s : s, s);
    // Legs go first so that the body, which reaches down to 0.2, hides their square tops at 0.1.
    for (int leg = 0; leg < 4; ++leg) {
        cairo_rectangle(cr, -0.5 + leg * 0.3, 0.1, 0.1, 0.45);
        FillWith(cr, { 0.9, 0.88, 0.85 });
    }
    RoundedRectPath(cr, -0.6, -0.35, 1.2, 0.55, 0.22);
    FillWith(cr, { 0.97, 0.96, 0.93 });
    FillEllipse(cr, -0.2, -0.15, 0.2, 0.15, kInk);
    FillEllipse(cr, 0.25, -0.05, 0.15, 0.18, kInk);
    FillEllipse(cr, 0.0, 0.14, 0.15, 0.07, { 1, 0.75, 0.78 });
    // The head's left edge is at 0.52 and the body's right edge at 0.6, so the two overlap and no
    // neck is needed.
    FillEllipse(cr, 0.72, -0.38, 0.2, 0.22, { 0.97, 0.96, 0.93 });
    FillEllipse(cr, 0.8, -0.26, 0.14, 0.1, { 1, 0.75, 0.78 });
    FillEllipse(cr, 0.7, -0.45, 0.04, 0.04, kInk);
    // Two separate lines collected in one path, so a single stroke draws both horns. They start at
    // -0.58, just inside the head, whose top is at -0.6.
    cairo_move_to(cr, 0.6, -0.58);
    cairo_line_to(cr, 0.55, -0.72);
    cairo_move_to(cr, 0.84, -0.58);
    cairo_line_to(cr, 0.9, -0.72);
    StrokeWith(cr, { 0.85, 0.8, 0.65 }, 0.06);
    cairo_move_to(cr, -0.6, -0.25);
    cairo_curve_to(cr, -0.75, -0.1, -0.72, 0.1, -0.75, 0.25);
    StrokeWith(cr, { 0.3, 0.25, 0.2 }, 0.04);
    cairo_restore(cr);
}

// Here baseY is the ground line, as the legs run from -0.9 to 0. The horn tip at -2.35 makes the
// whole animal 2.35 times s tall, about 352 pixels for a size of 150.
void Giraffe(cairo_t* cr, double x, double baseY, double s, bool facingLeft)
{
    cairo_save(cr);
    cairo_translate(cr, x, baseY);
    cairo_scale(cr, facingLeft ? -s : s, s);
    const Rgb coat { 0.95, 0.72, 0.35 };
    for (int leg = 0; leg < 4; ++leg) {
        // The extra 0.1 from the third leg on splits the legs into a rear and a front pair: they
        // start at -0.35, -0.13, 0.19 and 0.41.
        cairo_rectangle(cr, -0.35 + leg * 0.22 + (leg > 1 ? 0.1 : 0), -0.9, 0.07, 0.9);
        FillWith(cr, Darker(coat, 0.1));
    }
    EllipsePath(cr, 0, -1.0, 0.5, 0.24);
    FillWith(cr, coat);
    // The neck's foot lies inside the body ellipse and its top under the head ellipse, and all
    // three share one colour, so no seams show.
    cairo_move_to(cr, 0.3, -1.1);
    cairo_line_to(cr, 0.62, -2.1);
    cairo_line_to(cr, 0.78, -2.05);
    cairo_line_to(cr, 0.5, -0.95);
    cairo_close_path(cr);
    FillWith(cr, coat);
    EllipsePath(cr, 0.78, -2.12, 0.18, 0.09);
    FillWith(cr, coat);
    // Ten patches in two rows of five. The integer division i / 5 gives the row and i % 5 the
    // column, with the second row shifted by 0.08 so the spots don't line up. For i = 7 that is
    // column 2 of row 1, at (0.07, -0.92).
    for (int i = 0; i < 10; ++i) {
        const double px = -0.35 + (i % 5) * 0.17 + (i / 5) * 0.08;
        const double py = -1.08 + (i / 5) * 0.16;
        FillEllipse(cr, px, py, 0.06, 0.05, { 0.6, 0.35, 0.15 });
    }
    // These spots climb along the slant of the neck, 0.07 forward for each 0.22 up, from (0.4,
    // -1.25) to (0.61, -1.91).
    for (int i = 0; i < 4; ++i)
        FillEllipse(cr, 0.4 + i * 0.07, -1.25 - i * 0.22, 0.05, 0.06, { 0.6, 0.35, 0.15 });
    cairo_move_to(cr, 0.7, -2.2);
    cairo_line_to(cr, 0.68, -2.35);
    StrokeWith(cr, { 0.5, 0.3, 0.15 }, 0.04);
    cairo_restore(cr);
}

void Elephant(cairo_t* cr, double x, double baseY, double s, bool facingLeft)
{
    cairo_save(cr);
    cairo_translate(cr, x, baseY);
    cairo_scale(cr, facingLeft ? -s : s, s);
    const Rgb skin { 0.55, 0.55, 0.6 };
    for (int leg = 0; leg < 4; ++leg) {
        cairo_rectangle(cr, -0.55 + leg * 0.3, -0.5, 0.2, 0.5);
        // Odd legs are darker, which makes the second and fourth read as the pair on the far side.
        FillWith(cr, Darker(skin, leg % 2 ? 0.1 : 0));
    }
    EllipsePath(cr, 0, -0.75, 0.7, 0.42);
    FillRadial(cr, -0.2, -0.95, 0.9, Lighter(skin, 0.2), skin);
    EllipsePath(cr, 0.7, -0.85, 0.3, 0.3);
    FillWith(cr, skin);
    // The ear has to follow both body and head, because it spans 0.3 to 0.74 and covers the join
    // between them.
    EllipsePath(cr, 0.52, -0.8, 0.22, 0.3);
    FillWith(cr, Darker(skin, 0.12));
    cairo_move_to(cr, 0.92, -0.8);
    cairo_curve_to(cr, 1.05, -0.5, 1.0, -0.2, 1.1, -0.05);
    StrokeWith(cr, skin, 0.14);
    FillEllipse(cr, 0.8, -0.92, 0.035, 0.035, kInk);
    // Drawn after the trunk so that the tusk passes in front of it.
    cairo_move_to(cr, 0.85, -0.68);
    cairo_curve_to(cr, 0.95, -0.6, 1.0, -0.6, 1.02, -0.66);
    StrokeWith(cr, { 0.98, 0.96, 0.9 }, 0.05);
    cairo_restore(cr);
}

// Draws straight in canvas pixels without a transform, so each distance is multiplied by size
// instead. The crown is 1.4 times size wide and its top lies 1.04 times size above baseY: a tree
// of size 260 rises about 270 pixels.
void Acacia(cairo_t* cr, double x, double baseY, double size, Rgb leaf)
{
    cairo_move_to(cr, x, baseY);
    cairo_curve_to(cr, x + size * 0.05, baseY - size * 0.4, x - size * 0.1, baseY - size * 0.6, x - size * 0.35, baseY - size * 0.8);
    // The second limb forks off 0.45 of the way up. Both limbs share one path and hence one
    // stroke.
    cairo_move_to(cr, x + size * 0.02, baseY - size * 0.45);
    cairo_curve_to(cr, x + size * 0.2, baseY - size * 0.6, x + size * 0.3, baseY - size * 0.7, x + size * 0.4, baseY - size * 0.82);
    StrokeWith(cr, { 0.25, 0.17, 0.12 }, size * 0.05);
    // The crown comes after the limbs to hide their ends, which stop at 0.8 and 0.82 of the size,
    // inside the main disc that spans 0.76 to 1.0.
    EllipsePath(cr, x, baseY - size * 0.88, size * 0.7, size * 0.12);
    EllipsePath(cr, x - size * 0.25, baseY - size * 0.95, size * 0.35, size * 0.09);
    FillWith(cr, leaf);
}

// There is no facing flag: the head is at +x, so this camel looks to the right wherever it is
// placed. One flat coat colour makes it a silhouette, meant to be seen small.
void Camel(cairo_t* cr, double x, double baseY, double s, Rgb coat)
{
    cairo_save(cr);
    cairo_translate(cr, x, baseY);
    cairo_scale(cr, s, s);
    for (int leg = 0; leg < 4; ++leg) {
        cairo_rectangle(cr, -0.4 + leg * 0.24, -0.7, 0.06, 0.7);
        FillWith(cr, coat);
    }
    // One closed outline holds the whole upper body. The two curves are the humps and meet in the
    // dip at (-0.15, -0.95). The lines then trace neck and head, and closing the path draws the
    // belly along -0.7, exactly where the legs begin.
    cairo_move_to(cr, -0.5, -0.7);
    cairo_curve_to(cr, -0.5, -1.0, -0.3, -1.15, -0.15, -0.95);
    cairo_curve_to(cr, 0.0, -1.2, 0.25, -1.1, 0.3, -0.8);
    cairo_line_to(cr, 0.45, -0.95);
    cairo_line_to(cr, 0.55, -1.15);
    cairo_line_to(cr, 0.75, -1.12);
    cairo_line_to(cr, 0.75, -1.04);
    cairo_line_to(cr, 0.6, -1.02);
    cairo_line_to(cr, 0.45, -0.7);
    cairo_close_path(cr);
    FillWith(cr, coat);
    cairo_restore(cr);
}

// All measures follow from the height h. With h = 100 the trunk is 16 wide, the arms reach 20.8 to
// each side and then rise by 25, stroked 11.2 thick.
void Cactus(cairo_t* cr, double x, double baseY, double h, Rgb green)
{
    const double w = h * 0.16;
    RoundedRectPath(cr, x - w / 2, baseY - h, w, h, w / 2);
    // Both gradient ends have the same y, so the shade changes only from left to right and rounds
    // the trunk. The flat-coloured arms are stroked over it.
    FillLinear(cr, x - w / 2, 0, x + w / 2, 0, Lighter(green, 0.2), Darker(green, 0.25));
    // s is the side, -1 for the left arm and 1 for the right. The left arm leaves the trunk at
    // 0.55 of the height and the right at 0.4, so they don't mirror each other, and both end below
    // the trunk's top.
    for (int s = -1; s <= 1; s += 2) {
        const double armY = baseY - h * (s < 0 ? 0.55 : 0.4);
        cairo_move_to(cr, x, armY);
        cairo_line_to(cr, x + s * w * 1.3, armY);
        cairo_line_to(cr, x + s * w * 1.3, armY - h * 0.25);
        StrokeWith(cr, green, w * 0.7);
    }
}

// The feet are centred on baseY and the head top is at -1.13, so a size of 190 gives a bird about
// 215 pixels tall. Belly, eye and beak are shifted towards +x, which is what shows the way it
// faces.
void Penguin(cairo_t* cr, double x, double baseY, double s, bool facingLeft)
{
    cairo_save(cr);
    cairo_translate(cr, x, baseY);
    cairo_scale(cr, facingLeft ? -s : s, s);
    EllipsePath(cr, 0, -0.5, 0.28, 0.5);
    FillWith(cr, { 0.1, 0.12, 0.18 });
    EllipsePath(cr, 0.06, -0.45, 0.19, 0.4);
    FillWith(cr, { 0.98, 0.98, 1 });
    FillEllipse(cr, 0.02, -0.95, 0.2, 0.18, { 0.1, 0.12, 0.18 });
    FillEllipse(cr, 0.1, -0.97, 0.04, 0.04, { 1, 1, 1 });
    // The three points are left open because filling closes a path by itself.
    cairo_move_to(cr, 0.18, -0.93);
    cairo_line_to(cr, 0.34, -0.9);
    cairo_line_to(cr, 0.18, -0.86);
    FillWith(cr, { 1, 0.6, 0.1 });
    // Laid half over the join between the dark head and the white belly to soften that edge.
    FillEllipse(cr, 0.08, -0.78, 0.12, 0.05, { 1, 0.8, 0.3 }, 0.8);
    FillEllipse(cr, -0.05, 0, 0.14, 0.05, { 1, 0.6, 0.1 });
    cairo_restore(cr);
}

} // namespace

void DrawFarm(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = TimeForTake(TimeOfDay::Day, variant.take);
    const double sunX = SideX(rng);
    const double horizon = H * 0.36;
    DrawSky(cr, rng, SkyFor(time, 0), horizon, sunX, 120);
    DrawSunOrMoon(cr, rng, time, sunX, 120, 46);
    for (int i = 0; i < 3; ++i)
        DrawCloud(cr, rng.Range(50, W - 50), rng.Range(70, horizon - 70), rng.Range(35, 60), 0.85);
    // Patchwork fields on the far hills.
    DrawHill(cr, rng, horizon, 20, { 0.45, 0.6, 0.3 }, { 0.62, 0.72, 0.42 });
    // Neighbouring patches share their upper corners' x, but the lower edges slide right by 10 to
    // 20 pixels. Each patch therefore overlaps the one before by 10 at the bottom, and no gap
    // opens between them. The colour repeats every third patch.
    for (int i = 0; i < 6; ++i) {
        const double x = i * W / 6.0;
        cairo_move_to(cr, x, horizon + 30);
        cairo_line_to(cr, x + W / 6.0, horizon + 25);
        cairo_line_to(cr, x + W / 6.0 + 20, horizon + 80);
        cairo_line_to(cr, x + 10, horizon + 85);
        cairo_close_path(cr);
        const Rgb patch = i % 3 == 0 ? Rgb { 0.9, 0.8, 0.45 } : i % 3 == 1 ? Rgb { 0.55, 0.7, 0.3 } : Rgb { 0.7, 0.55, 0.35 };
        FillWith(cr, patch, 0.8);
    }
    // The yard starts 5 pixels below the lowest patch corner and covers the rest of the hill down
    // to the canvas edge.
    const double yard = horizon + 90;
    cairo_rectangle(cr, 0, yard, W, H - yard);
    FillLinear(cr, 0, yard, W * 0.2, H, { 0.55, 0.72, 0.32 }, { 0.3, 0.5, 0.18 });
    // The red barn with a silo, on the side away from the sun.
    const double barnX = sunX < W / 2 ? W - 330 : 40;
    cairo_rectangle(cr, barnX, yard - 20, 220, 170);
    FillLinear(cr, barnX, 0, barnX + 220, 0, { 0.8, 0.22, 0.16 }, { 0.6, 0.14, 0.1 });
    cairo_move_to(cr, barnX - 15, yard - 20);
    cairo_line_to(cr, barnX + 40, yard - 100);
    cairo_line_to(cr, barnX + 180, yard - 100);
    cairo_line_to(cr, barnX + 235, yard - 20);
    cairo_close_path(cr);
    FillWith(cr, { 0.35, 0.3, 0.3 });
    // The door ends at yard + 150, level with the foot of the wall. The silo ends there too, so
    // all three must move together.
    cairo_rectangle(cr, barnX + 70, yard + 50, 80, 100);
    FillWith(cr, { 0.96, 0.94, 0.88 });
    cairo_move_to(cr, barnX + 70, yard + 50);
    cairo_line_to(cr, barnX + 150, yard + 150);
    cairo_move_to(cr, barnX + 150, yard + 50);
    cairo_line_to(cr, barnX + 70, yard + 150);
    StrokeWith(cr, { 0.75, 0.2, 0.15 }, 7);
    // The silo stands on the barn's inner side. Beside a left barn at 40 it starts at 280, 20 past
    // the wall's end at 260. Beside a right barn it starts 70 before the wall and is 60 wide,
    // which leaves 10.
    const double siloX = barnX < W / 2 ? barnX + 240 : barnX - 70;
    RoundedRectPath(cr, siloX, yard - 130, 60, 280, 30);
    FillLinear(cr, siloX, 0, siloX + 60, 0, { 0.85, 0.85, 0.82 }, { 0.6, 0.62, 0.62 });
    // A wooden fence, hay bales, a tractor and the cows.
    for (double x = 0; x < W; x += 55) {
        cairo_rectangle(cr, x, yard + 190, 12, 60);
        FillWith(cr, { 0.75, 0.6, 0.42 });
    }
    // Rails follow the posts so they run across their fronts. The last post may stick out past the
    // right edge, where cairo simply cuts it off.
    cairo_rectangle(cr, 0, yard + 200, W, 9);
    cairo_rectangle(cr, 0, yard + 225, W, 9);
    FillWith(cr, { 0.68, 0.52, 0.35 });
    for (int i = 0; i < Count(variant, 2); ++i) {
        // The row starts near the edge on the sun's side and grows inwards by 75 per bale. Bales
        // are 68 across, so neighbours stay 7 pixels apart, and odd ones sit 10 lower to look less
        // regular.
        const double hx = sunX < W / 2 ? 60 + i * 75 : W - 120 - i * 75;
        const double hy = yard + 150 + (i % 2) * 10;
        cairo_arc(cr, hx, hy, 34, 0, 2 * M_PI);
        FillRadial(cr, hx - 10, hy - 10, 40, { 0.98, 0.88, 0.5 }, { 0.8, 0.62, 0.25 });
        cairo_arc(cr, hx, hy, 20, 0, 2 * M_PI);
        StrokeWith(cr, { 0.75, 0.58, 0.25 }, 3);
    }
    const double tx = sunX < W / 2 ? W * 0.25 : W * 0.6;
    const double ty = H * 0.83;
    // Hull and cab overlap by 10 pixels in one path. Both rectangles run the same way round, so
    // cairo's default winding rule fills their union without a hole.
    cairo_rectangle(cr, tx, ty - 90, 150, 60);
    cairo_rectangle(cr, tx + 80, ty - 150, 70, 70);
    FillWith(cr, { 0.2, 0.6, 0.25 });
    cairo_rectangle(cr, tx + 90, ty - 140, 50, 40);
    FillWith(cr, { 0.75, 0.9, 0.98 });
    // The wheels cover the lower edge of the hull. The large one reaches 32 pixels below ty and
    // the small one 22, so ty is a reference height and not the ground.
    cairo_arc(cr, tx + 115, ty - 20, 52, 0, 2 * M_PI);
    FillWith(cr, { 0.15, 0.15, 0.15 });
    cairo_arc(cr, tx + 115, ty - 20, 24, 0, 2 * M_PI);
    FillWith(cr, { 0.95, 0.8, 0.2 });
    cairo_arc(cr, tx + 20, ty - 10, 32, 0, 2 * M_PI);
    FillWith(cr, { 0.15, 0.15, 0.15 });
    cairo_arc(cr, tx + 20, ty - 10, 14, 0, 2 * M_PI);
    FillWith(cr, { 0.95, 0.8, 0.2 });
    cairo_rectangle(cr, tx + 20, ty - 130, 10, 45);
    FillWith(cr, { 0.3, 0.3, 0.3 });
    // Cows grazing on the hill pasture away from the barn, and one close by.
    for (int i = 0; i < Count(variant, 2); ++i) {
        const double cowX = barnX < W / 2 ? rng.Range(W * 0.58, W - 80) : rng.Range(50, W * 0.3);
        // Each further cow is 60 lower and 12 larger, 45 and then 57, so lower on the canvas reads
        // as nearer. The jitter of 8 either way is too small to upset that order.
        Cow(cr, cowX, yard + 10 + i * 60 + rng.Range(-8, 8), 45 + i * 12, rng.Chance(0.5));
    }
    DrawGrassTufts(cr, rng, yard + 250, H, Count(variant, 30), { 0.3, 0.5, 0.18 });
    for (int i = 0; i < Count(variant, 3); ++i) { // hens pecking in the grass
        // The range starts 40 pixels below the foot of the fence, so the hens stay on the near
        // side of it.
        const double hx = rng.Range(30, W - 30), hy = rng.Range(yard + 290, H - 30);
        const Rgb feathers = i % 2 ? Rgb { 0.95, 0.93, 0.88 } : Rgb { 0.7, 0.38, 0.18 };
        FillEllipse(cr, hx, hy, 24, 18, feathers);
        FillEllipse(cr, hx + 18, hy - 16, 10, 10, feathers);
        FillEllipse(cr, hx + 18, hy - 26, 5, 5, { 0.9, 0.15, 0.1 });
        cairo_move_to(cr, hx + 26, hy - 16);
        cairo_rel_line_to(cr, 9, 3);
        cairo_rel_line_to(cr, -9, 3);
        FillWith(cr, { 1, 0.7, 0.15 });
        cairo_move_to(cr, hx - 22, hy - 6);
        cairo_rel_line_to(cr, -12, -14);
        cairo_rel_line_to(cr, 4, 18);
        FillWith(cr, Darker(feathers, 0.2));
    }
    // The x mirrors the tractor's across the canvas, and the flag turns the cow towards it. With
    // its feet 60.5 below the given y, it stands 9.5 pixels above the bottom edge.
    Cow(cr, W - tx - 60, H - 70, 110, tx < W / 2);
    // Comes last so that it acts on the finished picture, and takes the same point as the sun
    // above so that glow and sun agree.
    DrawFinishingLight(cr, rng, sunX, 120, SkyFor(time, 0).glow);
}

// Even takes are by day and odd ones at dawn. The sun's side decides the rest: willow and frog go
// opposite, heron and jetty to the sun's side, and the ducks swim towards it.
void DrawPond(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = variant.take % 2 ? TimeOfDay::Dawn : TimeOfDay::Day;
    const double sunX = SideX(rng);
    const double horizon = H * 0.3;
    DrawSky(cr, rng, SkyFor(time, 0), horizon, sunX, 110);
    DrawSun(cr, sunX, 110, 42, { 1, 0.9, 0.55 });
    DrawCloud(cr, W - sunX, 150, 45, 0.85);
    DrawHill(cr, rng, horizon, 18, { 0.4, 0.58, 0.3 }, { 0.58, 0.72, 0.42 });
    // A willow on the far bank, its fronds hanging to the water.
    const double willowX = sunX < W / 2 ? W * 0.72 : W * 0.28;
    cairo_rectangle(cr, willowX - 12, horizon - 40, 24, 140);
    FillWith(cr, { 0.4, 0.3, 0.2 });
    // Twenty-six fronds all leave the same point above the trunk, and their control points are
    // spread 12 apart from 150 left to 150 right, which gives the domed crown. Small random shifts
    // in hue and brightness keep the strands apart.
    for (int i = 0; i < 26; ++i) {
        const double x = willowX - 150 + i * 12;
        cairo_move_to(cr, willowX, horizon - 120);
        cairo_curve_to(cr, x, horizon - 150, x, horizon - 60, x + rng.Range(-8, 8), horizon + 60 + rng.Range(0, 40));
        StrokeWith(cr, Hsv(85 + rng.Range(-10, 10), 0.55, 0.5 + rng.Range(0, 0.2)), 9);
    }
    const double water = horizon + 90;
    // Painted over the foot of the trunk, so the willow seems to stand behind the bank. Its last
    // 10 pixels lie under the water that follows.
    cairo_rectangle(cr, 0, horizon + 40, W, 60);
    FillWith(cr, { 0.42, 0.6, 0.28 });
    const SkyColors sky = SkyFor(time, 0);
    cairo_rectangle(cr, 0, water, W, H - water);
    FillLinear(cr, 0, water, W * 0.2, H, Lighter(sky.lower, 0.05), Darker(Mix(sky.top, { 0.2, 0.45, 0.35 }, 0.5), 0.2));
    cairo_rectangle(cr, 0, water, W, H - water);
    FillLinear(cr, sunX, 0, W - sunX, 0, { 1, 1, 0.9 }, { 0.1, 0.25, 0.3 });
    for (int i = 0; i < 16; ++i) {
        // Squaring i makes the ripples spread towards the viewer: the first two are 2.4 pixels
        // apart and the last two 69.6. The strokes thicken from 1.5 to 3.75 for the same reason.
        const double y = water + 20 + i * i * 2.4;
        cairo_move_to(cr, rng.Range(-20, W * 0.6), y);
        cairo_rel_line_to(cr, rng.Range(60, 200), 0);
        StrokeWith(cr, { 1, 1, 1 }, 1.5 + i * 0.15, 0.3);
    }
    // Lily pads with flowers, larger in front.
    for (int i = 0; i < Count(variant, 8); ++i) {
        const double y = rng.Range(water + 60, H - 30);
        // The radius grows with nearness, from 14 at the water line to 54 at the bottom edge. A
        // pad halfway down gets 34.
        const double r = 14 + 40 * (y - water) / (H - water);
        const double x = rng.Range(20, W - 20);
        // The centre is set before the scale, and the arc then runs from 0.3 to just short of a
        // full turn. Cairo joins the centre to the arc's start and the close joins its end, which
        // leaves the notch of 0.4 radians.
        cairo_move_to(cr, x, y);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, 0.5);
        cairo_arc(cr, 0, 0, r, 0.3, 2 * M_PI - 0.1);
        // Restoring undoes the flattening but keeps the path, since cairo doesn't save the path
        // with the state. The squashed outline is thus still there to be closed and filled.
        cairo_restore(cr);
        cairo_close_path(cr);
        FillLinear(cr, x - r, y, x + r, y, { 0.45, 0.7, 0.3 }, { 0.25, 0.48, 0.18 });
        if (i % 3 == 0)
            DrawFlower(cr, x + r * 0.2, y - r * 0.25, r * 0.4, 8, { 1, 0.75, 0.85 }, { 1, 0.85, 0.3 }, 0.3);
    }
    // A heron standing still in the shallows by the far bank.
    const double heronX = sunX < W / 2 ? W * 0.15 : W * 0.85, heronY = water + 60;
    // The legs come before the body, which reaches 20 pixels below heronY and hides their tops.
    cairo_move_to(cr, heronX - 8, heronY);
    cairo_line_to(cr, heronX - 8, heronY + 60);
    cairo_move_to(cr, heronX + 8, heronY);
    cairo_line_to(cr, heronX + 8, heronY + 60);
    StrokeWith(cr, { 0.35, 0.35, 0.35 }, 3);
    FillEllipse(cr, heronX, heronY - 10, 22, 30, { 0.7, 0.72, 0.78 });
    cairo_move_to(cr, heronX + 5, heronY - 30);
    cairo_curve_to(cr, heronX + 25, heronY - 60, heronX - 10, heronY - 70, heronX + 8, heronY - 95);
    StrokeWith(cr, { 0.75, 0.77, 0.82 }, 7);
    cairo_move_to(cr, heronX + 8, heronY - 98);
    cairo_rel_line_to(cr, 32, 6);
    StrokeWith(cr, { 0.9, 0.7, 0.2 }, 3);
    // A family of ducks swimming across.
    const double dir = sunX < W / 2 ? -1 : 1;
    for (int i = 0; i < 4; ++i) {
        // The first duck is full size and the three ducklings 0.55 of it. Since further ducks lie
        // further along dir, the big one swims behind its young: with dir = -1 it is 120 right of
        // the middle and the last duckling 135 left of it.
        const double s = i == 0 ? 1.0 : 0.55;
        const double dx = W * 0.5 + dir * (i * 85 - 120);
        const double dy = water + 200 + i * 18;
        EllipsePath(cr, dx, dy, 50 * s, 24 * s);
        FillWith(cr, i == 0 ? Rgb { 0.55, 0.4, 0.25 } : Rgb { 1, 0.85, 0.3 });
        FillEllipse(cr, dx + dir * 42 * s, dy - 30 * s, 20 * s, 18 * s, i == 0 ? Rgb { 0.15, 0.45, 0.25 } : Rgb { 1, 0.85, 0.3 });
        cairo_move_to(cr, dx + dir * 58 * s, dy - 32 * s);
        cairo_line_to(cr, dx + dir * 78 * s, dy - 27 * s);
        cairo_line_to(cr, dx + dir * 58 * s, dy - 22 * s);
        FillWith(cr, { 1, 0.55, 0.1 });
        FillEllipse(cr, dx + dir * 46 * s, dy - 34 * s, 3.5 * s, 3.5 * s, kInk);
        // A pale line across the lower body marks where the duck sits in the water. Its length
        // scales with the duck, its width of 2 does not.
        cairo_move_to(cr, dx - 55 * s, dy + 8 * s);
        cairo_rel_line_to(cr, 110 * s, 0);
        StrokeWith(cr, { 1, 1, 1 }, 2, 0.5);
    }
    // A small wooden jetty reaching into the pond on the willow's far side.
    const double jettyX = willowX > W / 2 ? 0 : W - 230;
    cairo_rectangle(cr, jettyX, water + 80, 230, 22);
    FillLinear(cr, jettyX, 0, jettyX + 230, 0, { 0.7, 0.5, 0.32 }, { 0.5, 0.34, 0.2 });
    for (int p = 0; p < 4; ++p) {
        // Posts start at 15, 80, 145 and 210, so the last ends 10 before the deck does. They begin
        // 2 pixels inside the planks to leave no gap.
        cairo_rectangle(cr, jettyX + 15 + p * 65, water + 100, 10, 50);
        FillWith(cr, { 0.35, 0.24, 0.16 });
    }
    // Reeds at the sides and a frog on a stone.
    for (int i = 0; i < Count(variant, 8); ++i) {
        // Odd reeds stand in the left 90 pixels and even ones in the right, which keeps the middle
        // of the pond open.
        const double x = i % 2 ? rng.Range(0, 90) : rng.Range(W - 90, W);
        const double top = rng.Range(H * 0.6, H * 0.75);
        cairo_move_to(cr, x, H);
        cairo_line_to(cr, x + rng.Range(-10, 10), top);
        StrokeWith(cr, { 0.35, 0.5, 0.2 }, 6);
        EllipsePath(cr, x, top + 20, 8, 26);
        FillWith(cr, { 0.45, 0.3, 0.16 });
    }
    const double fx = W * 0.5 - dir * 160;
    EllipsePath(cr, fx, H - 70, 70, 30);
    FillWith(cr, { 0.55, 0.55, 0.55 });
    // The frog's lower edge is at H - 86 and the stone's top at H - 100, so the frog overlaps the
    // stone and looks seated on it.
    FillEllipse(cr, fx, H - 110, 36, 24, { 0.35, 0.7, 0.25 });
    for (int s = -1; s <= 1; s += 2) {
        FillEllipse(cr, fx + s * 16, H - 132, 10, 10, { 0.35, 0.7, 0.25 });
        FillEllipse(cr, fx + s * 16, H - 133, 5, 5, kInk);
    }
    // These pads have fixed pixel positions. They don't follow the sun's side and take nothing
    // from the generator, so later random values don't depend on them.
    for (int p = 0; p < 3; ++p) { // a cluster of lily pads near the left bank
        const double px = 110 + p * 55, py = 650 + (p % 2) * 30;
        cairo_move_to(cr, px, py);
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_scale(cr, 1, 0.5);
        cairo_arc(cr, 0, 0, 34, 0.4, 2 * M_PI - 0.1);
        cairo_restore(cr);
        cairo_close_path(cr);
        FillWith(cr, { 0.3, 0.55, 0.22 });
    }
    // A little duck house floating by the far bank.
    cairo_rectangle(cr, 130, 400, 70, 40);
    FillWith(cr, { 0.75, 0.4, 0.25 });
    cairo_move_to(cr, 120, 400);
    cairo_line_to(cr, 165, 370);
    cairo_line_to(cr, 210, 400);
    cairo_close_path(cr);
    FillWith(cr, { 0.4, 0.3, 0.25 });
    FillEllipse(cr, 165, 425, 10, 10, { 0.2, 0.12, 0.08 });
    cairo_rectangle(cr, 115, 440, 100, 10);
    FillWith(cr, { 0.6, 0.45, 0.3 });
    DrawFinishingLight(cr, rng, sunX, 110, sky.glow);
}

// Even takes are at sunset and odd ones by day. The horizon lies low, at 0.58 of the height, and
// the sun hangs 140 above it, so its position has to be passed to sky, sun and finishing light
// alike.
void DrawSavanna(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = variant.take % 2 ? TimeOfDay::Day : TimeOfDay::Sunset;
    const double sunX = SideX(rng);
    const double horizon = H * 0.58;
    DrawSky(cr, rng, SkyFor(time, 0), horizon, sunX, horizon - 140);
    DrawSun(cr, sunX, horizon - 140, 80, time == TimeOfDay::Sunset ? Rgb { 1, 0.62, 0.25 } : Rgb { 1, 0.92, 0.6 });
    for (int i = 0; i < 5; ++i)
        DrawBird(cr, rng.Range(40, W - 40), rng.Range(80, horizon - 250), rng.Range(16, 28), { 0.25, 0.15, 0.12 });
    DrawHill(cr, rng, horizon - 25, 12, { 0.55, 0.42, 0.38 }, { 0.7, 0.55, 0.45 });
    cairo_rectangle(cr, 0, horizon, W, H - horizon);
    FillLinear(cr, 0, horizon, W * 0.2, H, { 0.92, 0.72, 0.42 }, { 0.7, 0.48, 0.22 });
    for (int i = 0; i < 14; ++i) {
        // Furrows widen with the square of i, as the pond's ripples do: the last is about 331
        // below the horizon and the strokes grow from 1.5 to about 6.
        const double y = horizon + 10 + i * i * 1.9;
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, W * 0.3, y + 5, W * 0.7, y - 5, W, y + 3);
        StrokeWith(cr, { 0.75, 0.55, 0.28 }, 1.5 + i * 0.35, 0.45);
    }
    // Darker at sunset, when the trees stand against the light. The thorn bushes further down
    // reuse it, so trees and bushes change together.
    const Rgb leaf = time == TimeOfDay::Sunset ? Rgb { 0.25, 0.3, 0.15 } : Rgb { 0.35, 0.5, 0.2 };
    // The large tree takes the sun's mirrored x and the smaller ones root closer to the horizon,
    // at 5 and 2 pixels below it instead of 30, so size and height on the canvas agree.
    Acacia(cr, W - sunX, horizon + 30, 260, leaf);
    Acacia(cr, sunX < W / 2 ? 70 : W - 70, horizon + 5, 120, leaf);
    for (int i = 0; i < Count(variant, 2); ++i)
        Acacia(cr, rng.Range(40, W - 40), horizon + 2, rng.Range(50, 80), leaf);
    // True when the sun is on the right. It puts zebras, mound and pool on the left, the elephants
    // on the right, and makes those elephants face left into the picture.
    const bool left = sunX > W / 2;
    for (int z = 0; z < Count(variant, 2); ++z) { // zebras grazing far off
        const double zx = left ? W * 0.12 + z * 60 : W * 0.72 + z * 60, zy = horizon + 60 + z * 10;
        cairo_save(cr);
        cairo_translate(cr, zx, zy);
        // Scaling by 1 or -1 only mirrors, so the numbers below stay in pixels. The zebras face
        // right on the left side and left on the right side, towards the middle either way.
        cairo_scale(cr, left ? 1 : -1, 1);
        FillEllipse(cr, 0, 0, 26, 14, { 0.97, 0.97, 0.95 });
        for (int k = -2; k <= 2; ++k) {
            cairo_move_to(cr, k * 9, -14);
            cairo_rel_line_to(cr, 3, 28);
        }
        StrokeWith(cr, { 0.1, 0.1, 0.1 }, 3);
        cairo_move_to(cr, 22, -6);
        cairo_line_to(cr, 40, 8);
        StrokeWith(cr, { 0.97, 0.97, 0.95 }, 9);
        for (int leg = 0; leg < 4; ++leg) {
            cairo_move_to(cr, -18 + leg * 11, 10);
            cairo_rel_line_to(cr, 0, 22);
        }
        StrokeWith(cr, { 0.2, 0.2, 0.2 }, 3);
        cairo_restore(cr);
    }
    const double moundX = left ? W * 0.12 : W * 0.85;
    cairo_move_to(cr, moundX - 50, H - 40);
    cairo_curve_to(cr, moundX - 30, H - 120, moundX - 10, H - 200, moundX, H - 210);
    cairo_curve_to(cr, moundX + 15, H - 190, moundX + 35, H - 110, moundX + 55, H - 40);
    cairo_close_path(cr);
    FillLinear(cr, moundX - 50, 0, moundX + 55, 0, { 0.8, 0.5, 0.3 }, { 0.55, 0.3, 0.18 });
    Giraffe(cr, W * 0.35, horizon + 150, 150, left);
    // The flag is inverted so that the two giraffes face opposite ways. The smaller one stands 50
    // pixels higher, which sets it further back.
    Giraffe(cr, W * 0.55, horizon + 100, 95, !left);
    for (int v = 0; v < 3; ++v) // vultures circling high up
        DrawBird(cr, (left ? W * 0.75 : W * 0.25) + v * 40, 90 + v * 25, 36, { 0.2, 0.14, 0.12 });
    const double poolX = left ? W * 0.3 : W * 0.7, poolY = horizon + 150; // a watering hole
    // Follows the giraffes, so hooves within its 240 by 48 pixels disappear under the water. The
    // colours come from the sky to make it look like a reflection.
    EllipsePath(cr, poolX, poolY, 120, 24);
    FillLinear(cr, poolX - 120, poolY, poolX + 120, poolY, Lighter(SkyFor(time, 0).lower, 0.1), Darker(SkyFor(time, 0).top, 0.1));
    for (int b = 0; b < 4; ++b) { // thorn bushes dotted about
        const double bx = rng.Range(20, W - 20), by = rng.Range(horizon + 60, H - 20);
        // The size runs from 12 at the horizon to 42 at the bottom edge, so a bush halfway down
        // gets 27.
        const double s = 12 + 30 * (by - horizon) / (H - horizon);
        FillEllipse(cr, bx, by - s * 0.5, s * 1.4, s * 0.7, Darker(leaf, 0.1));
        FillEllipse(cr, bx - s * 0.5, by - s * 0.7, s * 0.8, s * 0.5, leaf);
    }
    Elephant(cr, left ? W * 0.8 : W * 0.18, H * 0.9, 130, left);
    // The young elephant appears only above this level of detail. It shares the adult's ground
    // line and stands nearer the middle, so it walks ahead.
    if (variant.detail > 0.3)
        Elephant(cr, left ? W * 0.62 : W * 0.36, H * 0.9, 70, left);
    // Comes after the animals so that blades can cross their feet.
    DrawGrassTufts(cr, rng, horizon + 100, H, Count(variant, 30), { 0.6, 0.45, 0.2 });
    DrawCloud(cr, W - sunX, 130, 50, 0.65);
    DrawCloud(cr, 460, 140, 44, 0.6);
    for (int b = 0; b < 2; ++b) { // two more thorn bushes
        // The fixed places are (160, 805) and (500, 575), so these bushes are there whatever the
        // random ones do.
        const double bx = b ? 500 : 160, by = b ? 575 : 805;
        FillEllipse(cr, bx, by, 50, 22, Darker(leaf, 0.15));
        FillEllipse(cr, bx - 18, by - 12, 30, 14, leaf);
    }
    DrawFinishingLight(cr, rng, sunX, horizon - 140, SkyFor(time, 0).glow);
}

// Even takes are by day and odd ones at sunset. Caravan, tent and oasis are drawn inside the dune
// loop, right after the dune they stand on, so that nearer dunes can cover their feet.
void DrawDesert(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = variant.take % 2 ? TimeOfDay::Sunset : TimeOfDay::Day;
    const double sunX = SideX(rng);
    const double horizon = H * 0.42;
    DrawSky(cr, rng, SkyFor(time, 0), horizon, sunX, 150);
    DrawSun(cr, sunX, 150, 55, { 1, 0.9, 0.5 });
    // A pyramid on the far horizon, lit on the sun's side.
    const double pyramidX = sunX < W / 2 ? W * 0.78 : W * 0.22;
    // The pyramid is two triangles that share the upright line at its centre. With the sun on the
    // left the left face gets the light colour, otherwise the right one does.
    cairo_move_to(cr, pyramidX - 90, horizon + 5);
    cairo_line_to(cr, pyramidX, horizon - 75);
    cairo_line_to(cr, pyramidX, horizon + 5);
    cairo_close_path(cr);
    FillWith(cr, sunX < W / 2 ? Rgb { 0.92, 0.78, 0.55 } : Rgb { 0.7, 0.55, 0.4 });
    cairo_move_to(cr, pyramidX, horizon - 75);
    cairo_line_to(cr, pyramidX + 90, horizon + 5);
    cairo_line_to(cr, pyramidX, horizon + 5);
    cairo_close_path(cr);
    FillWith(cr, sunX < W / 2 ? Rgb { 0.7, 0.55, 0.4 } : Rgb { 0.92, 0.78, 0.55 });
    // Dunes in layers, each lit on the sun's side and shaded on the other.
    const Rgb sand[4] = { { 0.95, 0.78, 0.5 }, { 0.92, 0.7, 0.4 }, { 0.88, 0.62, 0.32 }, { 0.85, 0.56, 0.28 } };
    for (int layer = 0; layer < 4; ++layer) {
        const double top = horizon + layer * 110;
        const double crest = rng.Range(W * 0.2, W * 0.8);
        // The two curves meet at the crest, 35 above top. The outline then runs down to the bottom
        // of the canvas, so each dune covers the lower part of the one behind and no sky can show
        // between them.
        cairo_move_to(cr, 0, top + 50);
        cairo_curve_to(cr, crest * 0.5, top + 10, crest - 60, top - 30, crest, top - 35);
        cairo_curve_to(cr, crest + 80, top - 20, W * 0.85, top + 40, W, top + 20);
        cairo_line_to(cr, W, H);
        cairo_line_to(cr, 0, H);
        cairo_close_path(cr);
        const bool litLeft = sunX < W / 2;
        FillLinear(cr, 0, 0, W, 0, litLeft ? Lighter(sand[layer], 0.2) : Darker(sand[layer], 0.15), litLeft ? Darker(sand[layer], 0.15) : Lighter(sand[layer], 0.2));
        cairo_save(cr);
        // Filling used up the path, so the same outline is built again as a clip. A change to one
        // copy must be made in the other, or the shading will spill over or fall short.
        cairo_move_to(cr, 0, top + 50);
        cairo_curve_to(cr, crest * 0.5, top + 10, crest - 60, top - 30, crest, top - 35);
        cairo_curve_to(cr, crest + 80, top - 20, W * 0.85, top + 40, W, top + 20);
        cairo_line_to(cr, W, H);
        cairo_line_to(cr, 0, H);
        cairo_close_path(cr);
        cairo_clip(cr);
        // A see-through wash from pale at the crest to brown 175 pixels lower. Beyond that point
        // the gradient keeps its last colour, so the rest of the dune is tinted evenly.
        cairo_pattern_t* shade = cairo_pattern_create_linear(0, top - 35, 0, top + 140);
        cairo_pattern_add_color_stop_rgba(shade, 0, 1, 0.95, 0.8, 0.25);
        cairo_pattern_add_color_stop_rgba(shade, 1, 0.45, 0.25, 0.1, 0.3);
        cairo_set_source(cr, shade);
        cairo_paint(cr);
        // The context holds its own reference to the pattern, so this releases ours. Without it
        // one pattern would leak per dune.
        cairo_pattern_destroy(shade);
        // Lifts the clip. Cairo can only shrink a clip within one state, so without this the later
        // dunes and the foreground would be cut to this shape.
        cairo_restore(cr);
        for (int r = 0; r < 4; ++r) { // wind ripples
            cairo_move_to(cr, crest - 200 + r * 30, top + 30 + r * 18);
            cairo_curve_to(cr, crest - 80, top + 10 + r * 18, crest + 60, top + 40 + r * 18, crest + 220, top + 25 + r * 18);
            StrokeWith(cr, Darker(sand[layer], 0.12), 2, 0.5);
        }
        if (layer == 0) {
            // The caravan along the first crest.
            for (int c = 0; c < Count(variant, 3); ++c)
                Camel(cr, crest - 180 + c * 70, top - 10 + std::abs(c - 2) * 6, 48, { 0.35, 0.24, 0.16 });
        }
        if (layer == 1) {
            // A nomad's tent beside the oasis.
            const double tentX = sunX < W / 2 ? W * 0.42 : W * 0.5;
            cairo_move_to(cr, tentX - 70, top + 70);
            cairo_line_to(cr, tentX - 40, top + 20);
            cairo_line_to(cr, tentX + 40, top + 20);
            cairo_line_to(cr, tentX + 70, top + 70);
            cairo_close_path(cr);
            FillLinear(cr, tentX - 70, 0, tentX + 70, 0, { 0.55, 0.2, 0.15 }, { 0.35, 0.12, 0.1 });
            cairo_rectangle(cr, tentX - 12, top + 40, 24, 30);
            FillWith(cr, { 0.2, 0.1, 0.08 });
            // An oasis: palms over a pool.
            const double ox = sunX < W / 2 ? W * 0.72 : W * 0.25;
            EllipsePath(cr, ox, top + 60, 110, 22);
            FillLinear(cr, ox - 110, 0, ox + 110, 0, { 0.3, 0.65, 0.75 }, { 0.15, 0.45, 0.6 });
            DrawPalm(cr, ox - 50, top + 55, 150, -30, { 0.3, 0.55, 0.2 });
            DrawPalm(cr, ox + 40, top + 60, 120, 25, { 0.25, 0.5, 0.18 });
        }
    }
    // Stones, dry shrubs and the caravan's trail in the near sand.
    for (int i = 0; i < Count(variant, 8); ++i) {
        const double y = rng.Range(H * 0.72, H - 10);
        // Grows from 4 at 0.72 of the height to 22 at the bottom edge, so it is 13 halfway. Stones
        // and shrubs take turns on it.
        const double s = 4 + 18 * (y - H * 0.72) / (H * 0.28);
        const double x = rng.Range(0, W);
        if (i % 2) {
            EllipsePath(cr, x, y, s * 1.4, s * 0.8);
            FillLinear(cr, x - s, y - s, x + s, y + s, { 0.8, 0.65, 0.5 }, { 0.45, 0.32, 0.22 });
        } else {
            // Seven twigs fan out from one root, the outer ones shorter. For s = 10 the middle
            // twig rises 20, and the outermost goes 15 sideways and 11 up.
            for (int k = -3; k <= 3; ++k) {
                cairo_move_to(cr, x, y);
                cairo_rel_line_to(cr, k * s * 0.5, -s * (2 - std::abs(k) * 0.3));
            }
            // The floor of 1.5 takes over when s is under 10, so that far shrubs don't fade to
            // hairlines.
            StrokeWith(cr, { 0.55, 0.45, 0.25 }, std::max(1.5, s * 0.15));
        }
    }
    // Footprints recede to the right and upwards, shrinking as they go. For i = 6, t is 0.5: the
    // print is at the middle of the width, 100 above the start, with radii 6 and 3. Odd prints are
    // shifted by 14 to look like alternate steps.
    for (int i = 0; i < 12; ++i) {
        const double t = i / 12.0;
        FillEllipse(cr, W * (0.2 + 0.6 * t) + (i % 2) * 14, H * 0.98 - t * 200, 8 - t * 4, 4 - t * 2, { 0.6, 0.42, 0.22 }, 0.7);
    }
    for (int corner = 0; corner < 2; ++corner) { // tufts of dry grass in the near corners
        const double bx = corner ? W - 60 : 60;
        for (int k = -4; k <= 4; ++k) {
            cairo_move_to(cr, bx, H - 12);
            cairo_rel_line_to(cr, k * 9, -40 + std::abs(k) * 4);
        }
        StrokeWith(cr, { 0.6, 0.5, 0.25 }, 3);
    }
    // A camel resting close by, legs folded under it, its saddle cloth on.
    const double restX = sunX < W / 2 ? W * 0.7 : W * 0.3, restY = H * 0.9;
    const double face = sunX < W / 2 ? -1 : 1; // it looks towards the middle
    const Rgb coat { 0.52, 0.34, 0.18 };
    FillEllipse(cr, restX, restY + 34, 110, 12, { 0.4, 0.25, 0.12 }, 0.35);
    for (int leg = -1; leg <= 1; leg += 2)
        FillEllipse(cr, restX + leg * 55, restY + 26, 34, 11, Darker(coat, 0.2));
    FillEllipse(cr, restX, restY, 95, 36, coat);
    FillEllipse(cr, restX - face * 10, restY - 36, 46, 34, coat);
    // The cloth follows the hump in order to cover its top and sides.
    cairo_move_to(cr, restX - face * 50, restY - 40);
    cairo_curve_to(cr, restX - face * 30, restY - 75, restX + face * 20, restY - 75, restX + face * 35, restY - 40);
    cairo_line_to(cr, restX + face * 25, restY + 10);
    cairo_line_to(cr, restX - face * 40, restY + 10);
    cairo_close_path(cr);
    FillWith(cr, { 0.75, 0.15, 0.12 });
    // Six tassels 13 apart run from -40 to 25 along the facing direction, which is exactly the
    // lower edge of the cloth.
    for (int f = 0; f < 6; ++f)
        FillEllipse(cr, restX - face * 40 + face * f * 13, restY + 12, 4, 6, { 0.95, 0.75, 0.2 });
    // The neck starts 80 out, inside the body's half width of 95, so the thick stroke grows out of
    // it without a gap. The head then covers the upper end.
    cairo_move_to(cr, restX + face * 80, restY - 5);
    cairo_curve_to(cr, restX + face * 120, restY - 40, restX + face * 112, restY - 95, restX + face * 130, restY - 112);
    StrokeWith(cr, coat, 28);
    FillEllipse(cr, restX + face * 148, restY - 112, 30, 17, Darker(coat, 0.05));
    FillEllipse(cr, restX + face * 145, restY - 120, 4, 4, { 0.1, 0.08, 0.08 });
    FillEllipse(cr, restX + face * 126, restY - 128, 6, 9, Darker(coat, 0.15));
    // A flat rock in the near sand and a shrub on the middle dune.
    EllipsePath(cr, 200, 730, 60, 16);
    FillLinear(cr, 140, 714, 260, 746, { 0.6, 0.48, 0.36 }, { 0.3, 0.22, 0.16 });
    EllipsePath(cr, 600, 600, 48, 18);
    FillLinear(cr, 552, 582, 648, 618, { 0.6, 0.48, 0.36 }, { 0.3, 0.22, 0.16 });
    EllipsePath(cr, 160, 688, 44, 14);
    FillLinear(cr, 116, 674, 204, 702, { 0.6, 0.48, 0.36 }, { 0.3, 0.22, 0.16 });
    for (int k = -3; k <= 3; ++k) {
        cairo_move_to(cr, 520, 580);
        cairo_rel_line_to(cr, k * 8, -30 + std::abs(k) * 3);
    }
    StrokeWith(cr, { 0.55, 0.48, 0.25 }, 3);
    DrawFinishingLight(cr, rng, sunX, 150, SkyFor(time, 0).glow);
}

// Even takes are by day and odd ones at sunset. Three rows of mesas come first, then the floor
// that hides their feet, and last what stands on the floor.
void DrawCanyon(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = variant.take % 2 ? TimeOfDay::Sunset : TimeOfDay::Day;
    const double sunX = SideX(rng);
    const double horizon = H * 0.45;
    DrawSky(cr, rng, SkyFor(time, 0), horizon, sunX, 120);
    DrawSun(cr, sunX, 120, 44, { 1, 0.9, 0.55 });
    DrawCloud(cr, W - sunX, 170, 50, 0.75);
    // Flat-topped mesas in layers: far ones hazy rose, near ones deep red.
    for (int layer = 0; layer < 3; ++layer) {
        const double base = horizon + layer * 70;
        // Dividing by 2.0 gives the blends 0, 0.5 and 1. An integer division would give the middle
        // row the same colour as the far one.
        const Rgb rock = Mix({ 0.85, 0.6, 0.55 }, { 0.7, 0.3, 0.15 }, layer / 2.0);
        const int mesas = 2 + layer;
        for (int m = 0; m < mesas; ++m) {
            // Each mesa gets an equal slot of the width and lands between 20 and 80 per cent of
            // it. In the first row of two, the second falls between 0.6 and 0.9 of the canvas, so
            // a row can't bunch up on one side.
            const double cx = (m + rng.Range(0.2, 0.8)) * W / mesas;
            const double half = rng.Range(50, 110) + layer * 20;
            // Height is 120 to 220 less 20 per row, so the nearest row is 80 to 180 tall but up to
            // 40 wider per side. That leaves the far rows visible above it.
            const double top = base - rng.Range(120, 220) + layer * 20;
            cairo_move_to(cr, cx - half - 40, base + 10);
            cairo_line_to(cr, cx - half, top + 20);
            cairo_line_to(cr, cx - half + 10, top);
            cairo_line_to(cr, cx + half - 10, top);
            cairo_line_to(cr, cx + half, top + 20);
            cairo_line_to(cr, cx + half + 40, base + 10);
            cairo_close_path(cr);
            const bool litLeft = sunX < W / 2;
            FillLinear(cr, cx - half, 0, cx + half, 0, litLeft ? Lighter(rock, 0.15) : Darker(rock, 0.2), litLeft ? Darker(rock, 0.2) : Lighter(rock, 0.15));
            // Strata at a quarter, half and three quarters of the height. Each is 8 wider per side
            // than the one above, roughly following the slope of the foot.
            for (int band = 1; band < 4; ++band) {
                cairo_move_to(cr, cx - half - band * 8, top + (base - top) * band / 4.0);
                cairo_line_to(cr, cx + half + band * 8, top + (base - top) * band / 4.0);
                StrokeWith(cr, Darker(rock, 0.2), 3, 0.5);
            }
        }
    }
    // The desert floor with a river winding through it.
    const double floor = horizon + 145;
    cairo_rectangle(cr, 0, floor, W, H - floor);
    FillLinear(cr, 0, floor, W * 0.2, H, { 0.9, 0.65, 0.45 }, { 0.72, 0.42, 0.25 });
    // Goes down one bank, across the bottom edge and back up the other. The river is 0.05 of the
    // width where it starts and 0.25 at the viewer, which makes it run into the distance.
    cairo_move_to(cr, W * 0.45, floor);
    cairo_curve_to(cr, W * 0.8, floor + 100, W * 0.1, floor + 250, W * 0.3, H);
    cairo_line_to(cr, W * 0.55, H);
    cairo_curve_to(cr, W * 0.35, floor + 250, W * 0.95, floor + 100, W * 0.5, floor);
    cairo_close_path(cr);
    FillLinear(cr, 0, floor, 0, H, { 0.5, 0.7, 0.8 }, { 0.2, 0.45, 0.6 });
    for (int i = 0; i < Count(variant, 5); ++i) {
        // Cacti keep to the outer parts of the floor, odd ones on the left and even ones on the
        // right, which leaves the centre to the river.
        const double x = i % 2 ? rng.Range(20, W * 0.3) : rng.Range(W * 0.65, W - 20);
        const double y = rng.Range(floor + 60, H - 20);
        // The height goes from 50 at the far edge to 200 at the near one, so a cactus halfway down
        // is 125 tall.
        Cactus(cr, x, y, 50 + 150 * (y - floor) / (H - floor), { 0.3, 0.55, 0.3 });
    }
    for (int i = 0; i < Count(variant, 10); ++i)
        FillEllipse(cr, rng.Range(0, W), rng.Range(floor + 20, H), rng.Range(6, 16), rng.Range(4, 9), { 0.6, 0.4, 0.3 });
    // An eagle circling.
    DrawBird(cr, W - sunX + rng.Range(-60, 60), rng.Range(120, 260), 70, { 0.3, 0.2, 0.15 });
    // A tall rock spire standing alone on the floor.
    const double spireX = sunX < W / 2 ? W * 0.82 : W * 0.16;
    // The spire narrows to 40 pixels at floor - 150 and widens again to 60 at its cap, which gives
    // it an overhang. The light face is chosen by the sun's side as on the mesas.
    cairo_move_to(cr, spireX - 34, floor + 60);
    cairo_line_to(cr, spireX - 20, floor - 150);
    cairo_line_to(cr, spireX - 30, floor - 190);
    cairo_line_to(cr, spireX + 30, floor - 190);
    cairo_line_to(cr, spireX + 20, floor - 150);
    cairo_line_to(cr, spireX + 34, floor + 60);
    cairo_close_path(cr);
    FillLinear(cr, spireX - 34, 0, spireX + 34, 0, sunX < W / 2 ? Rgb { 0.85, 0.5, 0.35 } : Rgb { 0.55, 0.28, 0.18 }, sunX < W / 2 ? Rgb { 0.55, 0.28, 0.18 } : Rgb { 0.85, 0.5, 0.35 });
    EllipsePath(cr, 560, 475, 34, 22); // a cave in the mesa wall
    FillWith(cr, { 0.25, 0.12, 0.08 });
    DrawFinishingLight(cr, rng, sunX, 120, SkyFor(time, 0).glow);
}

// Has no time of day and ignores the take: the light's side is a coin toss, and the variant only
// changes how many framing leaves there are.
void DrawJungle(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    // No sky: a cliff with a waterfall, deep green all round, light from one side.
    const bool lightLeft = rng.Chance(0.5);
    cairo_rectangle(cr, 0, 0, W, H);
    FillLinear(cr, lightLeft ? 0 : W, 0, lightLeft ? W : 0, H, { 0.75, 0.88, 0.6 }, { 0.08, 0.28, 0.15 });
    // Far trees, misty.
    for (int i = 0; i < 8; ++i) {
        const double x = rng.Range(0, W);
        cairo_arc(cr, x, rng.Range(50, 260), rng.Range(70, 120), 0, 2 * M_PI);
        FillWith(cr, Hsv(rng.Range(95, 130), 0.4, rng.Range(0.45, 0.7)), 0.7);
    }
    // The cliff and the waterfall.
    const double fallX = W * rng.Range(0.42, 0.58);
    cairo_move_to(cr, fallX - 200, 140);
    cairo_line_to(cr, fallX + 200, 120);
    cairo_line_to(cr, fallX + 230, H * 0.68);
    cairo_line_to(cr, fallX - 230, H * 0.68);
    cairo_close_path(cr);
    FillLinear(cr, fallX - 230, 0, fallX + 230, 0, { 0.5, 0.48, 0.42 }, { 0.3, 0.3, 0.28 });
    // The cliff's top edge slopes from 140 to 120, and across the fall it lies between about 133
    // and 127. Starting at 125 leaves no strip of rock above the water.
    cairo_rectangle(cr, fallX - 70, 125, 140, H * 0.68 - 125);
    FillLinear(cr, fallX - 70, 0, fallX + 70, 0, { 0.8, 0.92, 0.98 }, { 0.6, 0.8, 0.92 });
    // Nine strands from -60 to 60 in steps of 15. With the wobble of 4 they stay inside the fall,
    // which reaches 70 to each side.
    for (int i = 0; i < 9; ++i) {
        cairo_move_to(cr, fallX - 60 + i * 15, 130);
        cairo_line_to(cr, fallX - 60 + i * 15 + rng.Range(-4, 4), H * 0.68);
        StrokeWith(cr, { 1, 1, 1 }, rng.Range(2, 5), 0.6);
    }
    for (int r = 0; r < 3; ++r) { // ledges the water breaks over
        const double ry = 200 + r * 110, rx = fallX + (r % 2 ? 40 : -45);
        // The foam is wider than the rock and 8 lower, so it covers the ledge's lower part as if
        // water broke over it. The ledges swing left, right, left.
        FillEllipse(cr, rx, ry, 40, 14, { 0.35, 0.35, 0.32 });
        FillEllipse(cr, rx, ry + 8, 55, 10, { 1, 1, 1 }, 0.6);
    }
    // The pool it falls into, with spray.
    EllipsePath(cr, fallX, H * 0.76, W * 0.55, 110);
    FillLinear(cr, 0, H * 0.66, 0, H * 0.88, { 0.4, 0.72, 0.7 }, { 0.12, 0.4, 0.42 });
    for (int i = 0; i < 20; ++i)
        FillEllipse(cr, fallX + rng.Range(-110, 110), H * 0.68 + rng.Range(-20, 20), rng.Range(10, 25), rng.Range(6, 12), { 1, 1, 1 }, 0.5);
    // Big leaves framing the sides and the bottom.
    for (int i = 0; i < Count(variant, 12); ++i) {
        const bool leftSide = i % 2 == 0;
        const double bx = leftSide ? rng.Range(-40, 140) : rng.Range(W - 140, W + 40);
        const double by = rng.Range(100, H);
        // Angles turn clockwise on the canvas, so left leaves point right and mostly upwards. On
        // the right half a turn is added and the range mirrored, so those point inwards and mostly
        // up as well.
        const double a = leftSide ? rng.Range(-0.6, 0.3) : M_PI + rng.Range(-0.3, 0.6);
        const double len = rng.Range(120, 200);
        cairo_save(cr);
        cairo_translate(cr, bx, by);
        // Rotating after the translation turns the leaf about its stalk. The blade is then drawn
        // along +x from there, and the gradient, set in the same space, turns with it.
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, len * 0.3, -len * 0.35, len * 0.8, -len * 0.25, len, 0);
        cairo_curve_to(cr, len * 0.8, len * 0.25, len * 0.3, len * 0.35, 0, 0);
        cairo_close_path(cr);
        FillLinear(cr, 0, -len * 0.3, 0, len * 0.3, Hsv(rng.Range(95, 135), 0.65, 0.7), Hsv(rng.Range(110, 140), 0.7, 0.35));
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, len * 0.95, 0);
        StrokeWith(cr, { 0.7, 0.85, 0.5 }, 3, 0.7);
        cairo_restore(cr);
    }
    // Parrots on a hanging vine.
    cairo_move_to(cr, 0, 90);
    cairo_curve_to(cr, W * 0.3, 220, W * 0.7, 180, W, 70);
    StrokeWith(cr, { 0.35, 0.28, 0.15 }, 8);
    const Rgb parrots[3] = { { 0.9, 0.15, 0.12 }, { 0.15, 0.45, 0.9 }, { 0.2, 0.75, 0.3 } };
    for (int p = 0; p < 3; ++p) {
        const double t = 0.2 + p * 0.3;
        const double px = W * t;
        // The vine's own curve in y, written as offsets from its start at 90: the control heights
        // 220, 180 and 70 become 130, 90 and -20, with 10 added at the end. For t = 0.5 this gives
        // 180. A change to the vine must be repeated here, or the birds will float.
        const double py = 90 + (1 - t) * (1 - t) * 0 + 3 * t * (1 - t) * (1 - t) * 130 + 3 * t * t * (1 - t) * 90 - t * t * t * 20 + 10;
        EllipsePath(cr, px, py - 30, 20, 36);
        FillWith(cr, parrots[p]);
        FillEllipse(cr, px, py - 70, 17, 17, parrots[p]);
        cairo_move_to(cr, px + 12, py - 76);
        cairo_curve_to(cr, px + 30, py - 74, px + 28, py - 58, px + 14, py - 60);
        FillWith(cr, { 0.95, 0.85, 0.5 });
        FillEllipse(cr, px + 5, py - 74, 4, 4, kInk);
        cairo_move_to(cr, px - 5, py);
        cairo_line_to(cr, px - 12, py + 60);
        cairo_line_to(cr, px + 8, py + 2);
        // The tail borrows the next bird's colour, and the remainder wraps the last one round to
        // the first.
        FillWith(cr, Darker(parrots[(p + 1) % 3], 0.1));
    }
    // A tree frog on a leaf and red flowers low down.
    const double frogX = lightLeft ? W * 0.82 : W * 0.18, frogY = H * 0.92;
    FillEllipse(cr, frogX, frogY, 28, 18, { 0.3, 0.75, 0.25 });
    FillEllipse(cr, frogX - 10, frogY - 16, 8, 8, { 0.9, 0.2, 0.1 });
    FillEllipse(cr, frogX + 10, frogY - 16, 8, 8, { 0.9, 0.2, 0.1 });
    for (int fl = 0; fl < 3; ++fl)
        DrawFlower(cr, W * 0.5 + (fl - 1) * 70, H - 50 - (fl % 2) * 30, 22, 5, { 0.95, 0.2, 0.25 }, { 1, 0.85, 0.3 }, fl);
    // With no sun to point at, the light starts from the upper corner on the bright side and
    // brings its own pale yellow.
    DrawFinishingLight(cr, rng, lightLeft ? 0 : W, 0, { 1, 1, 0.85 });
}

// Even takes are by day and odd ones at dawn. Bergs, sea, small floes and the big front floe are
// laid down in that order, and the animals follow.
void DrawPolar(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant)
{
    const TimeOfDay time = variant.take % 2 ? TimeOfDay::Dawn : TimeOfDay::Day;
    const double sunX = SideX(rng);
    const double horizon = H * 0.42;
    DrawSky(cr, rng, SkyFor(time, 0), horizon, sunX, horizon - 60);
    DrawSun(cr, sunX, horizon - 60, 40, { 1, 0.9, 0.7 });
    // Icebergs on the horizon.
    for (int i = 0; i < 3; ++i) {
        // Bergs are 220 wide and start out 230 apart, so the jitter of 40 can make two of them
        // overlap into one mass.
        const double x = 60 + i * 230 + rng.Range(-40, 40);
        const double peak = rng.Range(90, 170);
        cairo_move_to(cr, x - 110, horizon);
        cairo_line_to(cr, x - 50, horizon - peak * 0.7);
        cairo_line_to(cr, x - 10, horizon - peak);
        cairo_line_to(cr, x + 40, horizon - peak * 0.6);
        cairo_line_to(cr, x + 110, horizon);
        cairo_close_path(cr);
        FillLinear(cr, x - 110, 0, x + 110, 0, sunX < W / 2 ? Rgb { 1, 1, 1 } : Rgb { 0.7, 0.82, 0.95 }, sunX < W / 2 ? Rgb { 0.7, 0.82, 0.95 } : Rgb { 1, 1, 1 });
    }
    DrawWaves(cr, rng, horizon, H * 0.66, { 0.45, 0.7, 0.85 }, { 0.12, 0.35, 0.6 });
    // Ice floes drifting, and the big floe in front.
    for (int i = 0; i < Count(variant, 3); ++i) {
        const double y = rng.Range(horizon + 40, H * 0.62);
        // The half width is 40 plus half the distance below the horizon. At the nearest allowed
        // height, 40 below, that is 60, and the thickness follows from it.
        const double w = 40 + (y - horizon) * 0.5;
        EllipsePath(cr, rng.Range(40, W - 40), y, w, w * 0.18);
        FillWith(cr, { 0.92, 0.96, 1 });
    }
    // The front floe is painted over the lower part of the sea, so its wavy edge forms the
    // shoreline. Its fill runs to the bottom of the canvas.
    cairo_move_to(cr, 0, H * 0.66);
    cairo_curve_to(cr, W * 0.3, H * 0.63, W * 0.6, H * 0.68, W, H * 0.64);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    FillLinear(cr, 0, H * 0.64, W * 0.3, H, { 0.98, 0.99, 1 }, { 0.7, 0.8, 0.92 });
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, rng.Range(0, W), rng.Range(H * 0.7, H));
        cairo_rel_curve_to(cr, 40, -10, 90, 5, 140, -5);
        StrokeWith(cr, { 0.75, 0.85, 0.95 }, 3, 0.7);
    }
    // A group of penguins, big in front and small behind.
    const int penguins = Count(variant, 4);
    for (int i = 0; i < penguins; ++i) {
        // The half puts each bird in the middle of its slot. Four birds get 0.125, 0.375, 0.625
        // and 0.875, which the line below turns into 0.2, 0.4, 0.6 and 0.8 of the width before the
        // jitter.
        const double t = (i + 0.5) / penguins;
        // Holds 0 or 1 and serves as a flag: odd birds stand in front and are larger, even ones
        // behind, so the two rows interleave.
        const double near = i % 2;
        const double y = near ? H * 0.93 : H * 0.8;
        Penguin(cr, W * (0.1 + 0.8 * t) + rng.Range(-20, 20), y, near ? 190 : 120, rng.Chance(0.5));
    }
    // A seal hauled out on a floe.
    const double sealX = sunX < W / 2 ? W * 0.2 : W * 0.78, sealY = H * 0.58;
    EllipsePath(cr, sealX, sealY + 14, 80, 14);
    FillWith(cr, { 0.95, 0.97, 1 });
    FillEllipse(cr, sealX, sealY, 50, 16, { 0.45, 0.45, 0.5 });
    FillEllipse(cr, sealX + 44, sealY - 10, 16, 13, { 0.45, 0.45, 0.5 });
    FillEllipse(cr, sealX + 50, sealY - 12, 3, 3, { 0.05, 0.05, 0.05 });
    DrawFinishingLight(cr, rng, sunX, horizon - 60, SkyFor(time, 0).glow);
}

} // namespace assetgen
