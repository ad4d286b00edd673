// Board themes: the frames drawn around the picture (four pieces each,
// "<res>_01" top, "_02" bottom, "_03" left, "_04" right) and the full-screen
// backgrounds, each with the thumbnail the theme window lists ("<res>_s").
// The names match the rows of cfg/Theme.

#include "tools/assetgen/UiArtItem.h"

#include <cmath>

#include "tools/assetgen/PictureSize.h"

namespace assetgen::uiart {

using namespace palette;

namespace {

// Changing this resizes the frame pieces and shifts every ring, knob and dot, since the drawing
// code works from g.t. The thumbnails are not affected, because FrameThumb sets its own band of
// 36.
constexpr int kFrameBand = 30; // frame thickness: 660 + 2 * 30 = 720, the design width
constexpr int kScreenW = 720;
constexpr int kScreenH = 1280;

// A small deterministic generator for scattered decorations.
class Scatter {
public:
    // The multiply and add wrap as unsigned arithmetic and spread small neighbouring seeds such as
    // 1 and 2 far apart, so two themes don't start with nearly the same numbers.
    explicit Scatter(unsigned seed) : m_state(seed * 747796405u + 2891336453u) {}
    double Next() // 0..1
    {
        // One step of a linear congruential generator. Its low bits repeat after short periods, so
        // the line below drops eight of them and divides the remaining 24 bits by 2^24, which
        // keeps the result below 1.
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) / 16777216.0;
    }
    // The upper end is left out because Next() stays below 1. Each call moves the generator on, so
    // adding or removing a call shifts everything drawn after it from the same Scatter.
    double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

private:
    unsigned m_state;
};

// Only adds the circle to the current path; the caller fills or strokes. That lets several circles
// share one fill, so a translucent colour doesn't build up where they overlap.
void Circle(cairo_t* cr, double cx, double cy, double r)
{
    // Without this, cairo_arc would draw a straight line from the current point to the start of
    // the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

// ---- Frames. A frame is drawn whole over (W + 2T) x (H + 2T); the pieces cut it.

struct FrameGeometry {
    // Every frame painter takes its measures from these three values, so the same code draws the
    // full frame with t = 30 and the thumbnail with t = 36.
    double w, h, t; // picture size and band thickness
    double OuterW() const { return w + 2 * t; }
    double OuterH() const { return h + 2 * t; }
};

// The ring between the rectangle inset by `a` and the one inset by `b` (a < b) from the outside.
void RingPath(cairo_t* cr, const FrameGeometry& g, double a, double b, double radius = 0)
{
    // The corner radius shrinks with the inset so that nested rings stay parallel: with radius 10,
    // a ring at a = 3 gets 7, and from a = 10 on the corners are square. The inner rectangle is
    // always square, to fit the picture.
    RoundedRect(cr, a, a, g.OuterW() - 2 * a, g.OuterH() - 2 * a, std::max(radius - a, 0.0));
    cairo_rectangle(cr, b, b, g.OuterW() - 2 * b, g.OuterH() - 2 * b);
    // Under the even-odd rule the inner rectangle, covered twice, becomes a hole. The rule stays
    // set on the context, so whoever uses this path must put the winding rule back after filling
    // or clipping.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
}

// Paints one closed band between the insets a and b. The frames are built by stacking such bands,
// so a later call covers an earlier one where they overlap.
void FillRing(cairo_t* cr, const FrameGeometry& g, double a, double b, Rgb c, double alpha = 1)
{
    RingPath(cr, g, a, b, 10);
    SetColor(cr, c, alpha);
    cairo_fill(cr);
    // The fill rule is context state and would outlive this fill. Left at even-odd, it would punch
    // holes where the circles of a flower overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Limits drawing to the band so patterns can run over the whole frame without touching the picture
// opening. It doesn't save the context itself, so callers wrap it in cairo_save and cairo_restore
// to get the old clip back.
void ClipRing(cairo_t* cr, const FrameGeometry& g)
{
    RingPath(cr, g, 0, g.t, 10);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Light outer edge and dark inner lip, so every frame reads as raised.
void Bevel(cairo_t* cr, const FrameGeometry& g, Rgb base)
{
    // With t = 30 the four rings cover 0 to 3, 3 to 6, 25 to 28 and 28 to 30. They are painted
    // over whatever is there, so the place of the Bevel call decides whether a decoration lies
    // under or over the edges.
    FillRing(cr, g, 0, 3, Darker(base, 0.35));
    FillRing(cr, g, 3, 6, Lighter(base, 0.35), 0.8);
    FillRing(cr, g, g.t - 5, g.t - 2, Darker(base, 0.2), 0.9);
    FillRing(cr, g, g.t - 2, g.t, Darker(base, 0.5));
}

// Calls `at(x, y, angle)` at even steps along the middle line of the band.
void AlongBand(const FrameGeometry& g, double step, const std::function<void(double, double, double)>& at)
{
    // The walk keeps half a band away from the outer edges and starts half a step in: with t = 30
    // and step 14 the first x is 15 + 7 = 22. The step isn't fitted to the length, so the gap at
    // the far end varies.
    const double m = g.t / 2;
    for (double x = m + step / 2; x < g.OuterW() - m; x += step) {
        // The angle turns a motif so that its local up points out of the frame: 0 on top, pi at
        // the bottom, minus half pi on the left and half pi on the right. Calls come in pairs, top
        // with bottom and then left with right, an order FrameFlower's colours depend on.
        at(x, m, 0);
        at(x, g.OuterH() - m, M_PI);
    }
    for (double y = m + step / 2; y < g.OuterH() - m; y += step) {
        at(m, y, -M_PI / 2);
        at(g.OuterW() - m, y, M_PI / 2);
    }
}

// Centres one knob where the middle lines of two bars meet, so r should stay below half the band
// to keep the knob inside it.
void CornerKnobs(cairo_t* cr, const FrameGeometry& g, Rgb color, double r)
{
    const double m = g.t / 2;
    for (const auto& [x, y] : { std::pair { m, m }, std::pair { g.OuterW() - m, m }, std::pair { m, g.OuterH() - m },
                                std::pair { g.OuterW() - m, g.OuterH() - m } }) {
        Circle(cr, x, y, r);
        // The light centre sits 0.3 r up and to the left, which makes the disc look like a ball.
        // The outline below strokes the same circle, so this fill has to keep the path.
        FillRadial(cr, Lighter(color, 0.5), color, x - r * 0.3, y - r * 0.3, r * 1.2, true);
        SetColor(cr, Darker(color, 0.35));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

// Works in layers: flat wood, grain clipped to the band, then bevel and knobs once the clip is
// gone. The grain lines of neighbouring bars cross in the corners, and the knobs hide the middle
// of those crossings.
void FrameWood(cairo_t* cr, const FrameGeometry& g)
{
    const Rgb wood = Hex(0xB9773C);
    FillRing(cr, g, 0, g.t, wood);
    cairo_save(cr);
    ClipRing(cr, g);
    // Grain: wavy lines along each bar.
    SetColor(cr, Darker(wood, 0.25), 0.45);
    cairo_set_line_width(cr, 1.2);
    for (int i = 1; i < 6; ++i) {
        // Five lines split the band into six equal strips, so with t = 30 they lie at 5, 10, 15,
        // 20 and 25. The phase depends on i, which keeps neighbouring lines from waving in step.
        const double o = g.t * i / 6.0;
        for (double x = 0; x < g.OuterW(); x += 6) {
            const double y = o + 1.2 * std::sin(x * 0.03 + i * 1.7);
            // The loop starts at exactly 0, so the comparison holds for the first point only, and
            // that point opens the line. The stroke after each loop clears the path for the next
            // one.
            x == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        }
        cairo_stroke(cr);
        for (double x = 0; x < g.OuterW(); x += 6) {
            const double y = g.OuterH() - o + 1.2 * std::sin(x * 0.03 + i);
            x == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        }
        cairo_stroke(cr);
        for (double y = 0; y < g.OuterH(); y += 6) {
            const double x = o + 1.2 * std::sin(y * 0.03 + i * 2.1);
            y == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        }
        cairo_stroke(cr);
        for (double y = 0; y < g.OuterH(); y += 6) {
            const double x = g.OuterW() - o + 1.2 * std::sin(y * 0.03 + i * 0.7);
            y == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        }
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    Bevel(cr, g, wood);
    // A radius of 0.36 t gives 10.8 in a band of 30, so the knob is 21.6 wide and leaves the bevel
    // edges visible around it.
    CornerKnobs(cr, g, Hex(0xE9B872), g.t * 0.36);
}

// Diagonal stripes are laid over the whole frame and cut to the band by the clip, so they run on
// unbroken from one bar into the next.
void FrameCandy(cairo_t* cr, const FrameGeometry& g)
{
    FillRing(cr, g, 0, g.t, Hex(0xFFF4F7));
    cairo_save(cr);
    ClipRing(cr, g);
    SetColor(cr, Hex(0xFF7BAC));
    const double span = g.OuterW() + g.OuterH();
    // Each stripe is 12 wide, repeats every 28 and moves right by the full height on its way down,
    // which makes it 45 degrees. Starting at minus the height is what fills the lower left: the
    // first stripe only enters the frame at the bottom edge.
    for (double d = -g.OuterH(); d < span; d += 28) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + 12, 0);
        cairo_line_to(cr, d + 12 + g.OuterH(), g.OuterH());
        cairo_line_to(cr, d + g.OuterH(), g.OuterH());
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    Bevel(cr, g, Hex(0xFF9CC2));
}

// Five shaded rings, each 6 wide in a band of 30, imitate a rounded moulding. Dots and bevel
// follow, and the corner stars come last so that nothing cuts through them.
void FrameGold(cairo_t* cr, const FrameGeometry& g)
{
    const Rgb gold = Hex(0xE8B33C);
    const Rgb shades[] = { Hex(0xB07A18), Hex(0xFFE58A), Hex(0xE8B33C), Hex(0xFFF1B8), Hex(0xC98F22) };
    for (int i = 0; i < 5; ++i)
        FillRing(cr, g, g.t * i / 5.0, g.t * (i + 1) / 5.0, shades[i]);
    AlongBand(g, 14, [&](double x, double y, double) {
        Circle(cr, x, y, 2.6);
        SetColor(cr, Hex(0xFFF8D8));
        cairo_fill(cr);
    });
    Bevel(cr, g, gold);
    const double m = g.t / 2;
    for (const auto& [x, y] : { std::pair { m, m }, std::pair { g.OuterW() - m, m }, std::pair { m, g.OuterH() - m },
                                std::pair { g.OuterW() - m, g.OuterH() - m } }) {
        // With t = 30 the star's radius is 16.5, more than half the band, so its tips cross the
        // line between a horizontal and a vertical piece. They still meet, because each piece is
        // cut from a drawing of the whole frame.
        StarPath(cr, x, y, g.t * 0.55, g.t * 0.25, 8, 0.2);
        FillRadial(cr, Hex(0xFFF6C8), Hex(0xD99A20), x - 3, y - 3, g.t * 0.6, true);
        SetColor(cr, Hex(0x9A6A12));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

// Five circles of radius 0.5 r sit 0.6 r from the centre, so the flower reaches out to 1.1 r. They
// leave a gap of 0.1 r in the middle, which the yellow disc covers.
void Flower(cairo_t* cr, double x, double y, double r, Rgb petal)
{
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5;
        Circle(cr, x + r * 0.6 * std::cos(a), y + r * 0.6 * std::sin(a), r * 0.5);
    }
    SetColor(cr, petal);
    cairo_fill(cr);
    Circle(cr, x, y, r * 0.35);
    SetColor(cr, Hex(0xFFD23F));
    cairo_fill(cr);
}

// Here the bevel is drawn before the decoration, unlike in the wood or candy frames, so leaves and
// flowers lie on top of the raised edges.
void FrameFlower(cairo_t* cr, const FrameGeometry& g)
{
    const Rgb leaf = Hex(0x8BCF6A);
    FillRing(cr, g, 0, g.t, leaf);
    FillRing(cr, g, 6, g.t - 6, Hex(0xA8DD86));
    Bevel(cr, g, Hex(0x6DB64C));
    const unsigned petals[] = { 0xFF8FB1, 0xFFFFFF, 0xFFB347, 0xB39DFF };
    int n = 0;
    AlongBand(g, 46, [&](double x, double y, double a) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a + 0.6);
        // The squeeze turns the two circles into leaves 14 long and 7 wide on either side of the
        // flower. Cairo keeps path points already transformed, so restoring the context before the
        // fill leaves the shape as it is.
        cairo_scale(cr, 1, 0.5);
        Circle(cr, -13, 0, 7);
        Circle(cr, 13, 0, 7);
        cairo_restore(cr);
        SetColor(cr, Hex(0x4E9A36));
        cairo_fill(cr);
        // The counter runs through AlongBand's paired calls, so the top and left bars get entries
        // 0 and 2 of the petal list while the bottom and right bars get 1 and 3.
        Flower(cr, x, y, g.t * 0.32, Hex(petals[n++ % 4]));
    });
}

// Two rings give the water its colour, then wave crests and bubbles are drawn inside the clip. The
// bevel comes after the restore and covers the ends of anything that reaches the edges.
void FrameOcean(cairo_t* cr, const FrameGeometry& g)
{
    const Rgb sea = Hex(0x3BA7D9);
    FillRing(cr, g, 0, g.t, sea);
    FillRing(cr, g, 8, g.t, Hex(0x62C3EA));
    cairo_save(cr);
    ClipRing(cr, g);
    AlongBand(g, 22, [&](double x, double y, double a) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        // Cairo's y axis points down, so the arc from pi to 2 pi is the upper half of the circle.
        // With the rotation each crest bulges away from the picture on all four bars.
        cairo_arc(cr, 0, 4, 10, M_PI, 2 * M_PI);
        cairo_restore(cr);
        SetColor(cr, Hex(0xFFFFFF), 0.8);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    });
    Scatter rng(5);
    // A step of 37 against the 22 of the crests keeps the bubbles from falling into a regular
    // pattern with them, and the random shift breaks up the row further.
    AlongBand(g, 37, [&](double x, double y, double) {
        Circle(cr, x + rng.Range(-8, 8), y + rng.Range(-6, 6), rng.Range(2, 4));
        SetColor(cr, Hex(0xE6F8FF), 0.9);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    });
    cairo_restore(cr);
    Bevel(cr, g, sea);
}

void FrameStarry(cairo_t* cr, const FrameGeometry& g)
{
    const Rgb night = Hex(0x2B3A78);
    FillRing(cr, g, 0, g.t, night);
    FillRing(cr, g, 4, 6, Hex(0xFFD66B));
    FillRing(cr, g, g.t - 6, g.t - 4, Hex(0xFFD66B));
    Scatter rng(9);
    AlongBand(g, 30, [&](double x, double y, double) {
        // The radius is kept in a variable because the star needs it twice, for its tips and, at
        // 0.45 of that, for its inner corners. Two draws would give unrelated sizes.
        const double r = rng.Range(4, 7);
        StarPath(cr, x + rng.Range(-6, 6), y + rng.Range(-3, 3), r, r * 0.45, 5, 0.15);
        SetColor(cr, Hex(0xFFE27A));
        cairo_fill(cr);
    });
    Bevel(cr, g, night);
    CornerKnobs(cr, g, Hex(0xFFD66B), g.t * 0.3);
}

// Layers dough, an icing zigzag and sprinkles. Line width, joins and caps are set after
// cairo_save, so the restore also drops them before the bevel is drawn.
void FrameCookie(cairo_t* cr, const FrameGeometry& g)
{
    const Rgb dough = Hex(0xC98B4E);
    FillRing(cr, g, 0, g.t, dough);
    // White icing zigzag along the middle.
    cairo_save(cr);
    ClipRing(cr, g);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double m = g.t / 2, a = 6, step = 10;
    // Walks from (x0, y0) along (dx, dy) and steps sideways along (nx, ny), by turns -6 and +6. On
    // the top bar with t = 30 the points are (0, 9), (10, 21), (20, 9) and so on, so one lambda
    // serves all four bars.
    auto zig = [&](double x0, double y0, double dx, double dy, double length, double nx, double ny) {
        int i = 0;
        for (double s = 0; s <= length; s += step, ++i) {
            const double o = (i % 2 ? a : -a);
            const double x = x0 + dx * s + nx * o, y = y0 + dy * s + ny * o;
            i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        }
        cairo_stroke(cr);
    };
    zig(0, m, 1, 0, g.OuterW(), 0, 1);
    zig(0, g.OuterH() - m, 1, 0, g.OuterW(), 0, 1);
    zig(m, 0, 0, 1, g.OuterH(), 1, 0);
    zig(g.OuterW() - m, 0, 0, 1, g.OuterH(), 1, 0);
    Scatter rng(3);
    const unsigned sprinkles[] = { 0xFF6F91, 0x6FD0FF, 0xFFE066, 0x8BE07A };
    AlongBand(g, 17, [&](double x, double y, double) {
        cairo_save(cr);
        cairo_translate(cr, x + rng.Range(-8, 8), y + rng.Range(-8, 8));
        // Half a turn covers every direction, since a sprinkle looks the same when rotated by pi.
        cairo_rotate(cr, rng.Range(0, M_PI));
        RoundedRect(cr, -4, -1.5, 8, 3, 1.5);
        cairo_restore(cr);
        // The cast cuts off the fraction, so a range ending at 3.99 gives the indices 0 to 3 and
        // can't run past the four colours. A longer list needs a higher limit here.
        SetColor(cr, Hex(sprinkles[static_cast<int>(rng.Range(0, 3.99))]));
        cairo_fill(cr);
    });
    cairo_restore(cr);
    Bevel(cr, g, dough);
}

// Six equal rings, 5 wide in a band of 30, with the first colour outermost. Two thin translucent
// lines take the place of the bevel, so the colour bands stay flat.
void FrameRainbow(cairo_t* cr, const FrameGeometry& g)
{
    const unsigned bands[] = { 0xF2594B, 0xFF9F43, 0xFFD23F, 0x6CC644, 0x45A8EE, 0x9B72E0 };
    for (int i = 0; i < 6; ++i)
        FillRing(cr, g, g.t * i / 6.0, g.t * (i + 1) / 6.0, Hex(bands[i]));
    FillRing(cr, g, 0, 2, Hex(0xFFFFFF), 0.9);
    FillRing(cr, g, g.t - 2, g.t, Hex(0x5A3D1E), 0.6);
}

using FrameStyle = void (*)(cairo_t*, const FrameGeometry&);
// The position decides the file name: entry 0 becomes kuang1 and entry 7 kuang8. Reordering the
// list puts different art under existing names, and ThemeArt's loop bound has to match its length.
const FrameStyle kFrameStyles[] = { FrameWood, FrameCandy, FrameGold, FrameFlower,
                                    FrameOcean, FrameStarry, FrameCookie, FrameRainbow };

// Every piece draws the complete frame, shifted so that its own part lands at the origin, and the
// edges of the image cut off the rest. Patterns therefore continue across the joints without any
// extra work.
ArtItem FramePiece(int theme, int piece)
{
    const FrameGeometry g { static_cast<double>(kPictureWidth), static_cast<double>(kPictureHeight),
                            static_cast<double>(kFrameBand) };
    const char* suffix[] = { "_01", "_02", "_03", "_04" };
    ArtItem item;
    item.name = "kuang" + std::to_string(theme + 1) + suffix[piece];
    item.file = "art/frames/" + item.name + ".png";
    // The top and bottom pieces run the full outer width and own the corners. The side pieces are
    // only as tall as the picture and start one band down, at y = 30.
    const bool horizontal = piece < 2;
    item.width = horizontal ? static_cast<int>(g.OuterW()) : kFrameBand;
    item.height = horizontal ? kFrameBand : kPictureHeight;
    // Where the piece sits in the whole frame.
    const double ox = piece == 3 ? g.OuterW() - g.t : 0;
    const double oy = piece == 0 ? 0 : piece == 1 ? g.OuterH() - g.t : g.t;
    const FrameStyle style = kFrameStyles[theme];
    // Captures by value, because the lambda runs after this function has returned and its locals
    // are gone. The size arguments go unused, as the piece is drawn at its real size.
    item.draw = [=](cairo_t* cr, double, double) {
        cairo_translate(cr, -ox, -oy);
        style(cr, g);
    };
    return item;
}

// The thumbnail: a small landscape inside the frame.
void MiniPicture(cairo_t* cr, double x, double y, double w, double h)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, h);
    FillVertical(cr, Hex(0x8FD3FF), Hex(0xE6F6FF), y, y + h * 0.7);
    Circle(cr, x + w * 0.72, y + h * 0.28, w * 0.1);
    SetColor(cr, Hex(0xFFD45C));
    cairo_fill(cr);
    cairo_move_to(cr, x, y + h * 0.7);
    cairo_curve_to(cr, x + w * 0.3, y + h * 0.5, x + w * 0.6, y + h * 0.8, x + w, y + h * 0.6);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    FillVertical(cr, Hex(0x8BD35E), Hex(0x4FA33A), y + h * 0.5, y + h);
    cairo_restore(cr);
}

// Uses the same painters as the full frame, but on a small square geometry that is then scaled
// down, so a change to a frame style shows up in its thumbnail too.
ArtItem FrameThumb(int theme)
{
    ArtItem item;
    item.name = "kuang" + std::to_string(theme + 1) + "_s";
    item.file = "art/frames/" + item.name + ".png";
    item.width = item.height = 180;
    const FrameStyle style = kFrameStyles[theme];
    item.draw = [style](cairo_t* cr, double w, double) {
        // The outer size is 280 + 2 * 36 = 352, so the scale to 180 is about 0.51 and the band
        // ends up roughly 18 pixels thick. One factor serves both axes because the image is
        // square.
        const FrameGeometry g { 280, 280, 36 };
        cairo_scale(cr, w / g.OuterW(), w / g.OuterW());
        // The picture goes first, so that the inner lip of the frame lies over its edge.
        MiniPicture(cr, g.t, g.t, g.w, g.h);
        style(cr, g);
    };
    return item;
}

// ---- Backgrounds, drawn at 720 x 1280.

void Sky(cairo_t* cr, unsigned top, unsigned bottom)
{
    cairo_rectangle(cr, 0, 0, kScreenW, kScreenH);
    FillVertical(cr, Hex(top), Hex(bottom), 0, kScreenH);
}

// Three circles and a bar form one path with a single fill, so the translucent white stays even
// where they overlap. The shape reaches from x - 0.5 s to x + 1.5 s.
void Cloud(cairo_t* cr, double x, double y, double s, double alpha)
{
    Circle(cr, x, y, s * 0.5);
    Circle(cr, x + s * 0.5, y - s * 0.2, s * 0.6);
    Circle(cr, x + s * 1.05, y, s * 0.45);
    RoundedRect(cr, x - s * 0.2, y - s * 0.1, s * 1.5, s * 0.55, s * 0.27);
    SetColor(cr, Hex(0xFFFFFF), alpha);
    cairo_fill(cr);
}

// Builds a closed shape from the lower left corner along a sine crest to the lower right. A
// smaller top lies higher on the screen, so callers draw the hills from the smallest top to the
// largest.
void Hill(cairo_t* cr, double top, double wave, double phase, Rgb near, Rgb far)
{
    cairo_move_to(cr, 0, kScreenH);
    for (double x = 0; x <= kScreenW; x += 10)
        cairo_line_to(cr, x, top + wave * std::sin(x / kScreenW * 2.4 * M_PI + phase));
    cairo_line_to(cr, kScreenW, kScreenH);
    cairo_close_path(cr);
    FillVertical(cr, far, near, top - wave, kScreenH);
}

// Scatters soft discs, with centres up to 40 outside the screen so that some are cut by its edges
// instead of all sitting neatly inside.
void Bokeh(cairo_t* cr, unsigned seed, int count, Rgb color, double rMin, double rMax, double alpha)
{
    Scatter rng(seed);
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(-40, kScreenW + 40), y = rng.Range(-40, kScreenH + 40), r = rng.Range(rMin, rMax);
        cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
        cairo_pattern_add_color_stop_rgba(p, 0, color.r, color.g, color.b, alpha);
        // The disc still has 60 percent of its strength at 0.7 of the radius and then fades to
        // nothing at the rim, which gives a blurred spot without a hard outline.
        cairo_pattern_add_color_stop_rgba(p, 0.7, color.r, color.g, color.b, alpha * 0.6);
        cairo_pattern_add_color_stop_rgba(p, 1, color.r, color.g, color.b, 0);
        Circle(cr, x, y, r);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        // The context holds its own reference to the pattern once it is the source. This call
        // gives up the one from the create function, which would otherwise leak on every pass.
        cairo_pattern_destroy(p);
    }
}

void BgSunnySky(cairo_t* cr)
{
    Sky(cr, 0x6EC6FF, 0xDDF3FF);
    Scatter rng(1);
    for (int i = 0; i < 9; ++i)
        Cloud(cr, rng.Range(-60, kScreenW - 60), rng.Range(60, kScreenH - 200), rng.Range(70, 140), rng.Range(0.6, 0.95));
}

// Odd rows move by 33, half the column spacing of 66, so the dots sit in a staggered grid. All 360
// go into one path and are filled together.
void BgPeachDots(cairo_t* cr)
{
    Sky(cr, 0xFFD8C2, 0xFFB8A0);
    for (int row = 0; row < 30; ++row) {
        for (int col = 0; col < 12; ++col) {
            const double x = col * 66 + (row % 2) * 33, y = row * 46;
            Circle(cr, x, y, 9);
        }
    }
    SetColor(cr, Hex(0xFFFFFF), 0.35);
    cairo_fill(cr);
}

void BgMintStripes(cairo_t* cr)
{
    Sky(cr, 0xC8F2E3, 0xA6E6D0);
    // Each stripe drifts right by 0.6 * 1280 = 768 on its way down. Starting at -1280 makes sure
    // the lower left is striped as well.
    for (double d = -kScreenH; d < kScreenW + kScreenH; d += 80) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + 36, 0);
        cairo_line_to(cr, d + 36 + kScreenH * 0.6, kScreenH);
        cairo_line_to(cr, d + kScreenH * 0.6, kScreenH);
        cairo_close_path(cr);
    }
    SetColor(cr, Hex(0xFFFFFF), 0.28);
    cairo_fill(cr);
}

// The default background: a calm warm meadow under a soft sun.
void BgMeadow(cairo_t* cr)
{
    Sky(cr, 0xFFE9B8, 0xFFF7E4);
    // The halo's circle is 90 wide in radius and the solid sun drawn over it only 80, so the glow
    // shows as a soft ring around the disc.
    Glow(cr, [](cairo_t* c) { Circle(c, kScreenW * 0.75, 210, 90); }, 60, Hex(0xFFF3B0), 0.9);
    Circle(cr, kScreenW * 0.75, 210, 80);
    SetColor(cr, Hex(0xFFD976));
    cairo_fill(cr);
    Cloud(cr, 60, 160, 110, 0.8);
    Cloud(cr, 420, 380, 90, 0.7);
    // The hills go from back to front, each lower and darker than the one before, and each covers
    // the foot of its predecessor. The flowers follow last, on the lowest slopes.
    Hill(cr, 1010, 40, 0.3, Hex(0xA8D87A), Hex(0xC7E8A0));
    Hill(cr, 1100, 34, 2.1, Hex(0x7CC257), Hex(0x96D06E));
    Hill(cr, 1190, 26, 4.0, Hex(0x5EAE45), Hex(0x74BE55));
    Scatter rng(12);
    for (int i = 0; i < 26; ++i)
        Flower(cr, rng.Range(10, kScreenW - 10), rng.Range(1150, 1270), rng.Range(7, 11),
               Hex(i % 3 == 0 ? 0xFFFFFF : i % 3 == 1 ? 0xFF9FC0 : 0xFFD23F));
}

void BgLavender(cairo_t* cr)
{
    Sky(cr, 0xD9C8FF, 0xF4C8E8);
    Bokeh(cr, 13, 28, Hex(0xFFFFFF), 30, 110, 0.35);
}

// Small stars, larger golden ones and then the moon, in that order, so a star that falls behind
// the moon is covered.
void BgNight(cairo_t* cr)
{
    Sky(cr, 0x1E2A5C, 0x4A4E9A);
    Scatter rng(14);
    for (int i = 0; i < 140; ++i) {
        const double r = rng.Range(1, 3.2);
        Circle(cr, rng.Range(0, kScreenW), rng.Range(0, kScreenH), r);
        SetColor(cr, Hex(0xFFFFFF), rng.Range(0.4, 0.95));
        cairo_fill(cr);
    }
    for (int i = 0; i < 10; ++i) {
        const double r = rng.Range(6, 11);
        StarPath(cr, rng.Range(30, kScreenW - 30), rng.Range(30, kScreenH - 30), r, r * 0.4, 5, 0.15);
        SetColor(cr, Hex(0xFFE89A), 0.9);
        cairo_fill(cr);
    }
    Glow(cr, [](cairo_t* c) { Circle(c, 560, 170, 70); }, 40, Hex(0xFFF6C8), 0.6);
    Circle(cr, 560, 170, 62);
    SetColor(cr, Hex(0xFFF3C4));
    cairo_fill(cr);
    // A second disc, shifted up and right and in a tone close to the sky there, covers part of the
    // moon and leaves a crescent. If the sky's colours change, this one has to follow.
    Circle(cr, 590, 150, 58);
    SetColor(cr, Hex(0x2A3570));
    cairo_fill(cr);
}

void BgOcean(cairo_t* cr)
{
    Sky(cr, 0x8FE0F2, 0x2E9CCB);
    for (int i = 0; i < 6; ++i) {
        // Six waves start 90 apart, from 760 down to 1210, each overlapping the one before. The
        // mix factor i / 5 runs from 0 to 1, so the last wave takes the far end of the blend.
        const double top = 760 + i * 90;
        cairo_move_to(cr, 0, kScreenH);
        for (double x = 0; x <= kScreenW; x += 8)
            cairo_line_to(cr, x, top + 16 * std::sin(x / 60.0 + i * 1.3));
        cairo_line_to(cr, kScreenW, kScreenH);
        cairo_close_path(cr);
        SetColor(cr, Mix(Hex(0x5CC3E6), Hex(0x1E6FA8), i / 5.0), 0.85);
        cairo_fill(cr);
    }
    Bokeh(cr, 15, 18, Hex(0xFFFFFF), 8, 22, 0.45);
}

// The sun reaches down to 1030 while the first hill crests around 950 in the middle of the screen,
// so drawing the hills afterwards makes it look half set.
void BgSunset(cairo_t* cr)
{
    Sky(cr, 0xFF9E7A, 0xFFE0A3);
    Glow(cr, [](cairo_t* c) { Circle(c, kScreenW / 2.0, 900, 150); }, 80, Hex(0xFFF0B0), 0.8);
    Circle(cr, kScreenW / 2.0, 900, 130);
    SetColor(cr, Hex(0xFFD36E));
    cairo_fill(cr);
    Hill(cr, 1000, 50, 1.0, Hex(0xB4577A), Hex(0xD57A8A));
    Hill(cr, 1120, 38, 3.0, Hex(0x8E3F6B), Hex(0xA84D75));
}

void BgConfetti(cairo_t* cr)
{
    Sky(cr, 0xFFF6E3, 0xFFEBCB);
    Scatter rng(17);
    const unsigned colors[] = { 0xF2594B, 0xFFC23A, 0x6CC644, 0x45A8EE, 0x9B72E0, 0xFF7FB5 };
    for (int i = 0; i < 150; ++i) {
        cairo_save(cr);
        cairo_translate(cr, rng.Range(0, kScreenW), rng.Range(0, kScreenH));
        cairo_rotate(cr, rng.Range(0, M_PI));
        // Shape and colour both follow i. Since 3 divides 6, the round pieces only get colours 0
        // and 3, and the other four colours appear on the bars alone.
        if (i % 3 == 0)
            Circle(cr, 0, 0, 6);
        else
            RoundedRect(cr, -9, -4, 18, 8, 3);
        cairo_restore(cr);
        SetColor(cr, Hex(colors[i % 6]), 0.55);
        cairo_fill(cr);
    }
}

// Pointed-top hexagons of radius 44: columns are about 76 apart, rows 66, and every second row is
// moved by half a column so the cells interlock. Extra rows and columns on each side fill the
// edges.
void BgHoneycomb(cairo_t* cr)
{
    Sky(cr, 0xD6ECFF, 0xB8DCFA);
    const double r = 44;
    const double dx = r * std::sqrt(3.0), dy = r * 1.5;
    cairo_set_line_width(cr, 3);
    for (int row = -1; row < kScreenH / dy + 2; ++row) {
        for (int col = -1; col < kScreenW / dx + 2; ++col) {
            // For row -1 the remainder is -1, which still counts as true, so the row above the
            // screen is shifted like the other odd ones.
            const double cx = col * dx + (row % 2 ? dx / 2 : 0), cy = row * dy;
            for (int k = 0; k < 6; ++k) {
                const double a = M_PI / 6 + k * M_PI / 3;
                k == 0 ? cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a))
                       : cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
            }
            cairo_close_path(cr);
        }
    }
    SetColor(cr, Hex(0xFFFFFF), 0.5);
    // Neighbouring cells share edges and so draw them twice. One stroke for the whole path keeps
    // those lines at a single even strength.
    cairo_stroke(cr);
}

void BgPetals(cairo_t* cr)
{
    Sky(cr, 0xFFE1EC, 0xFFC7DA);
    Scatter rng(19);
    for (int i = 0; i < 60; ++i) {
        cairo_save(cr);
        cairo_translate(cr, rng.Range(0, kScreenW), rng.Range(0, kScreenH));
        cairo_rotate(cr, rng.Range(0, 2 * M_PI));
        const double s = rng.Range(10, 22);
        cairo_move_to(cr, 0, -s);
        // Two mirrored curves run from the tip at -s down to s and back, giving a petal with its
        // widest part above the middle.
        cairo_curve_to(cr, s * 0.9, -s * 0.6, s * 0.6, s * 0.8, 0, s);
        cairo_curve_to(cr, -s * 0.6, s * 0.8, -s * 0.9, -s * 0.6, 0, -s);
        cairo_restore(cr);
        SetColor(cr, Hex(i % 2 ? 0xFFFFFF : 0xFF9EBB), 0.6);
        cairo_fill(cr);
    }
}

// Needs no Sky call, since the planks cover the whole screen themselves. Each plank mixes its own
// shade, and grain and seam are darker versions of it.
void BgWood(cairo_t* cr)
{
    const double plank = 120;
    Scatter rng(20);
    for (int i = 0; i < kScreenW / plank + 1; ++i) {
        const Rgb base = Mix(Hex(0xD9A066), Hex(0xC88A4E), rng.Next());
        cairo_rectangle(cr, i * plank, 0, plank, kScreenH);
        SetColor(cr, base);
        cairo_fill(cr);
        SetColor(cr, Darker(base, 0.18), 0.35);
        cairo_set_line_width(cr, 1.5);
        for (int k = 0; k < 6; ++k) {
            // The lines start 12 to 102 into a plank of 120 and sway by only 3, so the grain never
            // crosses into the next plank.
            const double x0 = i * plank + 12 + k * 18;
            const double ph = rng.Range(0, 6);
            for (double y = 0; y <= kScreenH; y += 10) {
                const double x = x0 + 3 * std::sin(y / 90.0 + ph);
                y == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
            }
            cairo_stroke(cr);
        }
        cairo_rectangle(cr, i * plank, 0, 3, kScreenH);
        SetColor(cr, Darker(base, 0.35), 0.6);
        cairo_fill(cr);
    }
}

using Background = void (*)(cairo_t*);
struct BackgroundTheme {
    // Becomes part of the file name, so id 12 gives bg12.jpg and bg12_s.png.
    int id;
    Background draw;
};
// Ids 9 to 20 of the theme table; 12 (the meadow) is every new player's background.
const BackgroundTheme kBackgrounds[] = {
    { 9, BgSunnySky }, { 10, BgPeachDots }, { 11, BgMintStripes }, { 12, BgMeadow },
    { 13, BgLavender }, { 14, BgNight }, { 15, BgOcean }, { 16, BgSunset },
    { 17, BgConfetti }, { 18, BgHoneycomb }, { 19, BgPetals }, { 20, BgWood },
};

// Makes either the full image or its thumbnail from one painter. The format follows from the need
// for transparency: JPEG can't store the clear corners of the card, so the thumbnail is a PNG.
ArtItem BackgroundItem(const BackgroundTheme& bg, bool thumb)
{
    ArtItem item;
    item.name = "bg" + std::to_string(bg.id) + (thumb ? "_s" : "");
    // The full-screen ones are opaque; the thumbnails have rounded, clear corners.
    item.jpeg = !thumb;
    item.file = "art/backgrounds/" + item.name + (thumb ? ".png" : ".jpg");
    item.width = thumb ? 180 : kScreenW;
    item.height = thumb ? 320 : kScreenH;
    const Background draw = bg.draw;
    // Captures the function pointer and not bg, which is only a reference to the caller's entry.
    item.draw = [draw, thumb](cairo_t* cr, double w, double h) {
        if (thumb) {
            // Rounded card so the list entry reads as a tile.
            RoundedRect(cr, 0, 0, w, h, 18);
            cairo_clip(cr);
        }
        // Must come after the rounded clip, so the corner radius of 18 is in output pixels. The
        // thumbnail is scaled by 0.25 on both axes, 180 / 720 and 320 / 1280, and the full image
        // by 1.
        cairo_scale(cr, w / kScreenW, h / kScreenH);
        draw(cr);
    };
    return item;
}

} // namespace

// Returns 64 items: eight frames with four pieces and a thumbnail each, then twelve backgrounds
// with a thumbnail each. Nothing is painted here; every item carries a draw function for later.
std::vector<ArtItem> ThemeArt()
{
    std::vector<ArtItem> items;
    // Must equal the number of entries in kFrameStyles, which is indexed without a check.
    for (int theme = 0; theme < 8; ++theme) {
        for (int piece = 0; piece < 4; ++piece)
            items.push_back(FramePiece(theme, piece));
        items.push_back(FrameThumb(theme));
    }
    for (const BackgroundTheme& bg : kBackgrounds) {
        items.push_back(BackgroundItem(bg, false));
        items.push_back(BackgroundItem(bg, true));
    }
    return items;
}

} // namespace assetgen::uiart
