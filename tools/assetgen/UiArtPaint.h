#pragma once
// Drawing helpers shared by the UI art: colours, rounded shapes, gradients,
// soft shadows and text. Everything draws on a plain cairo context.

#include <cairo.h>

#include <functional>
#include <string>

namespace assetgen::uiart {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb Hex(unsigned rgb) // 0xRRGGBB
{
    return { ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0 };
}
Rgb Mix(Rgb a, Rgb b, double t);             // a..b
Rgb Lighter(Rgb c, double t);                // towards white
Rgb Darker(Rgb c, double t);                 // towards black
void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);

// Strokes the current path `width` wide with round ends and joins.
void RoundStroke(cairo_t* cr, double width);

// Paths (they only build the path; fill or stroke afterwards).
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double roundness);
void HeartPath(cairo_t* cr, double cx, double cy, double size);

// Fills the current path with a vertical gradient from `top` (at y0) to `bottom` (at y1).
void FillVertical(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, bool preserve = false);
void FillRadial(cairo_t* cr, Rgb inner, Rgb outer, double cx, double cy, double r, bool preserve = false);

// A blurred shadow of whatever `shape` fills, drawn under the later drawing.
// `blur` is the blur radius in device pixels, (dx, dy) the offset in device pixels.
void SoftShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double blur, double dx, double dy,
                Rgb color, double alpha);
// The same for a drawing that fills and strokes by itself (its alpha makes the shadow).
void ShadowOf(cairo_t* cr, const std::function<void(cairo_t*)>& paint, double blur, double dx, double dy,
              Rgb color, double alpha);
// A soft glow: the same, without offset, in a light colour.
void Glow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double blur, Rgb color, double alpha);

// A gloss highlight over the upper part of a rounded rectangle.
void Gloss(cairo_t* cr, double x, double y, double w, double h, double r, double alpha);

// Text with the toy API: centred at (cx, cy) by its ink box, optional outline.
struct TextLook {
    std::string family = "Noto Sans";
    double size = 32;
    bool bold = true;
    Rgb fill = Hex(0xFFFFFF);
    double outline = 0; // stroke width, 0 = none
    Rgb outlineColor = Hex(0x5A3D1E);
};
void CentredText(cairo_t* cr, const std::string& utf8, double cx, double cy, const TextLook& look);
// Scales the size down until the text's ink width fits `maxWidth`.
double FitTextSize(cairo_t* cr, const std::string& utf8, const TextLook& look, double maxWidth);

} // namespace assetgen::uiart
