#pragma once
// The elements the picture scenes are built from: skies, hills, trees,
// houses, boats, balloons, fish, flowers and the finishing light. Each draws
// with cairo in picture pixels; sizes are given by the caller.

#include <cairo.h>

#include "tools/assetgen/Paint.h"
#include "tools/assetgen/SeededRandom.h"

namespace assetgen {

enum class TimeOfDay { Dawn, Day, Sunset, Night };

// Four colours from the top of the sky down to the horizon.
struct SkyColors {
    Rgb top, upper, lower, bottom;
};

SkyColors SkyFor(TimeOfDay time, double hueShift);

// A sky gradient down to `horizon`, with a warm-to-cool tint across: every
// patch of sky gets a colour of its own, so no two sky pieces look alike.
void DrawSky(cairo_t* cr, const SkyColors& sky, double horizon, double warmHue, double coolHue);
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
void DrawBoat(cairo_t* cr, double x, double waterY, double size, Rgb hull, Rgb sail, Rgb sail2);
void DrawBalloon(cairo_t* cr, double x, double y, double size, Rgb a, Rgb b, Rgb c);
void DrawFish(cairo_t* cr, double x, double y, double size, bool facingLeft, Rgb body, Rgb stripe);
void DrawFlower(cairo_t* cr, double x, double y, double size, int petals, Rgb petal, Rgb heart, double turn);
void DrawButterfly(cairo_t* cr, double x, double y, double size, Rgb wing);
void DrawWaves(cairo_t* cr, SeededRandom& rng, double top, double bottom, Rgb shallow, Rgb deep);
// A soft light from (x, y) and a darker rim: it ties the picture together and
// makes otherwise similar regions differ by where they lie.
void DrawFinishingLight(cairo_t* cr, double x, double y, Rgb light);

} // namespace assetgen
