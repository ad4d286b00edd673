#pragma once
// The elements the picture scenes are built from: skies, hills, trees,
// houses, boats, balloons, fish, flowers and the finishing light. Each draws
// with cairo in picture pixels; sizes are given by the caller.

#include <cairo.h>

#include "tools/assetgen/Paint.h"
#include "tools/assetgen/PictureSize.h"
#include "tools/assetgen/Scenes.h"
#include "tools/assetgen/SeededRandom.h"

namespace assetgen {

// The picture area in the unit every scene draws in.
inline constexpr double W = kPictureWidth;
inline constexpr double H = kPictureHeight;

enum class TimeOfDay { Dawn, Day, Sunset, Night };

// How many of something a scene carries: `base` on the first levels, up to
// twice that on the last.
int Count(const SceneVariant& variant, int base);
// A place for the sun off the middle, on the side the seed picks.
double SideX(SeededRandom& rng);

// Four colours from the top of the sky down to the horizon, and the light
// around the sun (or moon).
struct SkyColors {
    Rgb top, upper, lower, bottom, glow;
};

SkyColors SkyFor(TimeOfDay time, double hueShift);
// A cheerful colour of any hue, for painted things: boats, kites, doors.
Rgb RandomBright(SeededRandom& rng);
// The time of day of the `take`-th showing of a scene, starting from `first`.
TimeOfDay TimeForTake(TimeOfDay first, int take);

// A sky gradient down to `horizon` (and a little past it, under what stands
// there), brighter around the sun at (sunX, sunY): the light falls off across
// the sky as well as down it, so no two patches of sky look alike.
// High veils of cloud streak the upper sky (moonlit grey at night).
void DrawSky(cairo_t* cr, SeededRandom& rng, const SkyColors& sky, double horizon, double sunX, double sunY);
// The sun by day, at dawn and sunset; the moon and stars at night.
void DrawSunOrMoon(cairo_t* cr, SeededRandom& rng, TimeOfDay time, double x, double y, double r);
void DrawSun(cairo_t* cr, double x, double y, double r, Rgb color);
void DrawMoon(cairo_t* cr, double x, double y, double r);
void DrawStars(cairo_t* cr, SeededRandom& rng, double bottom, int count);
void DrawCloud(cairo_t* cr, double x, double y, double size, double alpha);
// A hill band: a wavy top at about `top`, filled down to the picture's bottom,
// shading from `far` to `near` with a drift of hue across.
void DrawHill(cairo_t* cr, SeededRandom& rng, double top, double wave, Rgb near, Rgb far);
void DrawRoundTree(cairo_t* cr, double x, double baseY, double size, Rgb crown, Rgb trunk);
void DrawPineTree(cairo_t* cr, double x, double baseY, double size, Rgb color, bool snowy);
void DrawHouse(cairo_t* cr, double x, double baseY, double w, double h, Rgb wall, Rgb roof, bool lit);
// A red barn `w` wide standing on `baseY`, its white door crossed.
void DrawBarn(cairo_t* cr, double x, double baseY, double w);
// A bicycle with wheels of radius `wheel`, the back one touching (x, wheelY + wheel).
void DrawBicycle(cairo_t* cr, double x, double wheelY, double wheel, Rgb frame);
void DrawBoat(cairo_t* cr, double x, double waterY, double size, Rgb hull, Rgb sail, Rgb sail2);
// A rowing boat `length` long from (x, waterY) to the right, its oars out.
void DrawRowingBoat(cairo_t* cr, double x, double waterY, double length, Rgb hull);
void DrawBalloon(cairo_t* cr, double x, double y, double size, Rgb a, Rgb b, Rgb c);
void DrawFish(cairo_t* cr, double x, double y, double size, bool facingLeft, Rgb body, Rgb stripe);
void DrawFlower(cairo_t* cr, double x, double y, double size, int petals, Rgb petal, Rgb heart, double turn);
void DrawButterfly(cairo_t* cr, double x, double y, double size, Rgb wing);
void DrawPalm(cairo_t* cr, double x, double baseY, double height, double lean, Rgb leaf);
// A flying bird seen from afar: two curved wing strokes.
void DrawBird(cairo_t* cr, double x, double y, double span, Rgb color);
// Short blades of grass scattered between `top` and `bottom`, larger nearer.
void DrawGrassTufts(cairo_t* cr, SeededRandom& rng, double top, double bottom, int count, Rgb color);
// A striped awning, scalloped along its lower edge.
void Awning(cairo_t* cr, double x, double y, double w, double h, Rgb stripe);
// Coloured triangle flags on a string sagging by `sag` from (x0, y0) to (x1, y1).
void Bunting(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int flags, double hue);
// Small glowing bulbs along a sagging wire.
void StringLights(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int bulbs, Rgb light);
void DrawWaves(cairo_t* cr, SeededRandom& rng, double top, double bottom, Rgb shallow, Rgb deep);
// The light of the scene from (x, y): a soft glow, sunlit on that side and in
// cool shade on the other, a darker rim, and the dapple of light and shade
// that clouds and leaves throw. It ties the picture together and makes
// otherwise alike regions (two patches of sky, a row of windows) differ by
// where they lie.
void DrawFinishingLight(cairo_t* cr, SeededRandom& rng, double x, double y, Rgb light);

} // namespace assetgen
