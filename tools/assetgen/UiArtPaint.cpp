/*
 * Builds cairo paths and paints gradients, blurred shadows, gloss and outlined text on a context
 * supplied by the caller. Path helpers only append to the current path, and a later fill or stroke
 * consumes it. Shadows go another way: the shape is drawn into a separate alpha mask as large as
 * the target, blurred there pixel by pixel, then painted back in one colour, so a shadow must be
 * drawn before the shape it lies under. Some helpers save and restore the context, while others
 * leave their source, line style or font set for whatever is drawn next.
 */
#include "tools/assetgen/UiArtPaint.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen::uiart {

namespace {

constexpr double kPi = 3.141592653589793;

// Three box blurs approximate a Gaussian; runs on an A8 surface in place.
void BlurA8(cairo_surface_t* surface, int radius)
{
    if (radius < 1)
        return;
    // Flushing before the direct pixel access, and marking the surface dirty after it, keeps
    // cairo's own view of the surface in step with the bytes.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Each row or column is copied here first, because the pass overwrites the pixels that it
    // still has to subtract later. The longer side fits both directions.
    std::vector<int> line(static_cast<size_t>(std::max(w, h)));
    auto pass = [&](int count, int step, unsigned char* base) {
        for (int i = 0; i < count; ++i)
            line[static_cast<size_t>(i)] = base[i * step];
        int sum = 0;
        const int window = 2 * radius + 1;
        // Indices past either end repeat the border pixel, so the window always holds 2 * radius +
        // 1 samples. With radius 2, a lone 255 in a row of zeros becomes five pixels of 51.
        for (int i = -radius; i <= radius; ++i)
            sum += line[static_cast<size_t>(std::clamp(i, 0, count - 1))];
        for (int i = 0; i < count; ++i) {
            base[i * step] = static_cast<unsigned char>(sum / window);
            // Sliding the sum by one sample in and one out keeps the cost per pixel the same for
            // any radius.
            sum += line[static_cast<size_t>(std::min(i + radius + 1, count - 1))];
            sum -= line[static_cast<size_t>(std::max(i - radius, 0))];
        }
    };
    for (int round = 0; round < 3; ++round) {
        for (int y = 0; y < h; ++y)
            pass(w, 1, data + y * stride);
        for (int x = 0; x < w; ++x)
            pass(h, stride, data + x);
    }
    cairo_surface_mark_dirty(surface);
}

} // namespace

Rgb Mix(Rgb a, Rgb b, double t)
{
    // t is not clamped: 0 gives a, 1 gives b, and values outside that range extrapolate.
    return { a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t };
}

Rgb Lighter(Rgb c, double t) { return Mix(c, Hex(0xFFFFFF), t); }
Rgb Darker(Rgb c, double t) { return Mix(c, Hex(0x000000), t); }

void RoundStroke(cairo_t* cr, double width)
{
    // Width, cap and join stay set on the context after the stroke.
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void SetColor(cairo_t* cr, Rgb c, double alpha)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // A radius over half the shorter side would make the corner arcs overlap. Gloss on a 78 high
    // box passes height 39, so a radius of 36 becomes 19.5.
    r = std::min({ r, w / 2, h / 2 });
    // Without a new sub-path, cairo would draw a line from the current point to the first arc. It
    // also lets several rectangles share one path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double roundness)
{
    // Corners are rounded by curving through points pulled towards the neighbours.
    std::vector<std::pair<double, double>> v;
    for (int i = 0; i < points * 2; ++i) {
        // The first vertex points straight up, since y grows downwards. Five points give ten
        // vertices 36 degrees apart, alternating outer and inner radius.
        const double a = -kPi / 2 + i * kPi / points;
        const double r = i % 2 == 0 ? outer : inner;
        v.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    const size_t n = v.size();
    auto lerp = [](std::pair<double, double> a, std::pair<double, double> b, double t) {
        return std::pair<double, double>(a.first + (b.first - a.first) * t, a.second + (b.second - a.second) * t);
    };
    cairo_new_sub_path(cr);
    for (size_t i = 0; i < n; ++i) {
        const auto prev = v[(i + n - 1) % n];
        const auto cur = v[i];
        const auto next = v[(i + 1) % n];
        const auto a = lerp(cur, prev, roundness);
        const auto b = lerp(cur, next, roundness);
        if (i == 0)
            cairo_move_to(cr, a.first, a.second);
        else
            cairo_line_to(cr, a.first, a.second);
        // Both control points sit on the corner, so the curve bends towards it without reaching
        // it. Roundness 0 keeps the corner sharp; at 0.5 neighbouring curves meet halfway along
        // the edge.
        cairo_curve_to(cr, cur.first, cur.second, cur.first, cur.second, b.first, b.second);
    }
    cairo_close_path(cr);
}

void HeartPath(cairo_t* cr, double cx, double cy, double s)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.2, cy + s * 0.1, cx - s * 0.9, cy - s * 0.9, cx, cy - s * 0.35);
    cairo_curve_to(cr, cx + s * 0.9, cy - s * 0.9, cx + s * 1.2, cy + s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

void FillVertical(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, bool preserve)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
    // The context holds its own reference to the pattern, so this drops only ours. The gradient
    // remains the current source.
    cairo_pattern_destroy(p);
}

void FillRadial(cairo_t* cr, Rgb inner, Rgb outer, double cx, double cy, double r, bool preserve)
{
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, inner.r, inner.g, inner.b);
    cairo_pattern_add_color_stop_rgb(p, 1, outer.r, outer.g, outer.b);
    cairo_set_source(cr, p);
    preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void ShadowOf(cairo_t* cr, const std::function<void(cairo_t*)>& paint, double blur, double dx, double dy,
              Rgb color, double alpha)
{
    // The target has to be an image surface, as the mask takes its pixel size from it.
    cairo_surface_t* target = cairo_get_target(cr);
    const int width = cairo_image_surface_get_width(target);
    const int height = cairo_image_surface_get_height(target);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* m = cairo_create(mask);
    // Same user space as the caller, shifted by the offset in device pixels.
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    // The translation applies after any scaling, so a dy of 3 stays 3 pixels even in a scaled-down
    // drawing.
    matrix.x0 += dx;
    matrix.y0 += dy;
    cairo_set_matrix(m, &matrix);
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    paint(m);
    cairo_destroy(m);
    // A blur of 8 gives box radius 4, and 5 rounds up to 3. Below 1 the radius is 0 and the shadow
    // keeps its hard edge.
    BlurA8(mask, static_cast<int>(std::lround(blur / 2)));
    cairo_save(cr);
    // The mask already holds device pixels, so the caller's transform must not be applied a second
    // time.
    cairo_identity_matrix(cr);
    SetColor(cr, color, alpha);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

void SoftShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double blur, double dx, double dy,
                Rgb color, double alpha)
{
    ShadowOf(cr, [&](cairo_t* m) {
        shape(m);
        cairo_fill(m);
    }, blur, dx, dy, color, alpha);
}

void Glow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double blur, Rgb color, double alpha)
{
    SoftShadow(cr, shape, blur, 0, 0, color, alpha);
}

void Gloss(cairo_t* cr, double x, double y, double w, double h, double r, double alpha)
{
    cairo_save(cr);
    RoundedRect(cr, x, y, w, h * 0.5, r);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h * 0.5);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, alpha * 0.1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

namespace {

void SelectFont(cairo_t* cr, const TextLook& look)
{
    cairo_select_font_face(cr, look.family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           look.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, look.size);
}

} // namespace

double FitTextSize(cairo_t* cr, const std::string& utf8, const TextLook& look, double maxWidth)
{
    TextLook probe = look;
    SelectFont(cr, probe);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, utf8.c_str(), &ext);
    // Text is never enlarged, and text without ink, such as spaces, skips the division. At size
    // 40, an ink width of 250 against a limit of 200 gives 32. The outline is not counted.
    if (ext.width <= maxWidth || ext.width <= 0)
        return look.size;
    return look.size * maxWidth / ext.width;
}

void CentredText(cairo_t* cr, const std::string& utf8, double cx, double cy, const TextLook& look)
{
    cairo_save(cr);
    SelectFont(cr, look);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, utf8.c_str(), &ext);
    // Bearings lead from the text origin to the ink box. With cy 50, height 20 and y_bearing -20,
    // the baseline lands at 60 and the ink spans 40 to 60.
    const double x = cx - ext.width / 2 - ext.x_bearing;
    const double y = cy - ext.height / 2 - ext.y_bearing;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, utf8.c_str());
    if (look.outline > 0) {
        SetColor(cr, look.outlineColor);
        // The stroke straddles the letter edge and the fill then covers its inner half, so
        // doubling the width leaves `outline` units visible outside.
        cairo_set_line_width(cr, look.outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    SetColor(cr, look.fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace assetgen::uiart
