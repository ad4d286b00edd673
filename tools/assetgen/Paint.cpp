/*
 * Turns colour values and shape sizes into cairo paths and paint. The work is split in two: path
 * helpers only add to the current path, while fill and stroke helpers paint it and leave it empty,
 * so a shape that is painted twice has to be traced twice. FillEllipse, FillVertical and FillGlow
 * do both halves in one call. The last colour or gradient stays set as the context's source
 * afterwards.
 */
#include "tools/assetgen/Paint.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Rgb Hsv(double hue, double saturation, double value)
{
    // fmod keeps the sign of its input, so -30 stays -30 here and the next step lifts it to 330;
    // 400 becomes 40.
    hue = std::fmod(hue, 360.0);
    if (hue < 0)
        hue += 360.0;
    const double c = value * saturation;
    // The middle channel rises and falls within each 60 degree sector. Hsv(30, 1, 1) has c = 1, x
    // = 0.5 and m = 0, which gives { 1, 0.5, 0 }.
    const double x = c * (1 - std::fabs(std::fmod(hue / 60.0, 2.0) - 1));
    const double m = value - c;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue / 60.0)) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    // Also catches a tiny negative hue that rounds to exactly 360 after the lift: x is then 0 and
    // the result is red.
    default: r = c; b = x; break;
    }
    return { r + m, g + m, b + m };
}

Rgb Mix(Rgb a, Rgb b, double t)
{
    return { a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t };
}

Rgb Lighter(Rgb c, double amount) { return Mix(c, { 1, 1, 1 }, amount); }
Rgb Darker(Rgb c, double amount) { return Mix(c, { 0, 0, 0 }, amount); }

void SetColor(cairo_t* cr, Rgb c, double alpha)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void FillWith(cairo_t* cr, Rgb c, double alpha)
{
    SetColor(cr, c, alpha);
    cairo_fill(cr);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    // A zero scale would make the matrix singular and put the context into an error state that
    // stops all later drawing.
    if (rx <= 0 || ry <= 0)
        return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path survives the restore but the scaling does not, so a later stroke has an even width
    // all round.
    cairo_restore(cr);
}

void FillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha)
{
    EllipsePath(cr, cx, cy, rx, ry);
    FillWith(cr, c, alpha);
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    // Corners may not overlap: a 10 by 40 box with radius 8 gets radius 5.
    radius = std::min({ radius, w / 2, h / 2 });
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void FillVertical(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom)
{
    cairo_rectangle(cr, x, y, w, h);
    FillLinear(cr, x, y, x, y + h, top, bottom);
}

void FillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer)
{
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(pattern, 0, inner.r, inner.g, inner.b);
    cairo_pattern_add_color_stop_rgb(pattern, 1, outer.r, outer.g, outer.b);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb from, Rgb to)
{
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgb(pattern, 0, from.r, from.g, from.b);
    cairo_pattern_add_color_stop_rgb(pattern, 1, to.r, to.g, to.b);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

void FillGlow(cairo_t* cr, double x, double y, double radius, Rgb c, double alpha)
{
    // The arc is joined by a line to any current point, so the path should be empty on entry.
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(glow, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(glow, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

void StarPath(cairo_t* cr, double x, double y, double inner, double outer)
{
    cairo_move_to(cr, x, y - outer);
    for (int k = 1; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5;
        // Even steps are points and odd ones notches, 36 degrees apart.
        const double r = k % 2 ? inner : outer;
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void StrokeWith(cairo_t* cr, Rgb c, double width, double alpha)
{
    SetColor(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

} // namespace assetgen
