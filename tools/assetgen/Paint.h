#pragma once
// Small drawing helpers over cairo shared by the picture scenes.

#include <cairo.h>

namespace assetgen {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// Hue in degrees, saturation and value 0..1.
Rgb Hsv(double hue, double saturation, double value);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double amount); // towards white
Rgb Darker(Rgb c, double amount);  // towards black

void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);
void FillWith(cairo_t* cr, Rgb c, double alpha = 1.0); // fill and clear the path

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void FillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha = 1.0);
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
// A vertical gradient over the rectangle from `top` to `bottom`.
void FillVertical(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom);
// Fills the current path with a radial shading: `inner` at (cx, cy), `outer` at radius r.
void FillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer);
// Fills the current path with a linear gradient from (x0, y0) to (x1, y1).
void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb from, Rgb to);
// A disc of `c` at `alpha` in the middle, fading to nothing at `radius`: a glow.
void FillGlow(cairo_t* cr, double x, double y, double radius, Rgb c, double alpha);
// A five-pointed star around (x, y) as the current path.
void StarPath(cairo_t* cr, double x, double y, double inner, double outer);
// A stroke of the current path with round caps.
void StrokeWith(cairo_t* cr, Rgb c, double width, double alpha = 1.0);

} // namespace assetgen
