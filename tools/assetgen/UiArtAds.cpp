// House ads: the pictures of the game's own ads, one per advertised feature
// (the special series, the themes, the daily challenge), drawn as 600 x 450
// cards for the full-screen ads and the big banner (opaque, so JPEG), and the
// soft light behind them.

#include "tools/assetgen/UiArtItem.h"

#include <cmath>

namespace assetgen::uiart {

using namespace palette;

namespace {

// The drawings use fixed pixel positions and ignore the size passed to them, so changing these two
// numbers resizes the canvas and backdrop but not the pictures.
constexpr int kW = 600;
constexpr int kH = 450;

// Only adds to the path. The new sub-path keeps cairo from joining the arc to the previous point,
// so several circles can share one fill.
void Circle(cairo_t* cr, double cx, double cy, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

// Cairo transforms points as they are added, so the ellipse stays in the path after the restore.
// With rx 100 and ry 80 a circle of 80 is stretched by 1.25. ry must not be zero.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx / ry, 1.0);
    Circle(cr, 0, 0, ry);
    cairo_restore(cr);
}

void Backdrop(cairo_t* cr, Rgb top, Rgb bottom)
{
    cairo_rectangle(cr, 0, 0, kW, kH);
    FillVertical(cr, top, bottom, 0, kH);
    // Soft light spots.
    for (int i = 0; i < 7; ++i) {
        // Spots step through three rows with two alternating sizes: i = 4 gives centre (400, 190)
        // and radius 26.
        Circle(cr, 60 + i * 85, 60 + (i % 3) * 130, 26 + (i % 2) * 14);
        SetColor(cr, Hex(0xFFFFFF), 0.10);
        cairo_fill(cr);
    }
}

// A card tilted by `angle` (radians) around its centre, drawn by `inside` in a 150 x 180 box.
void TiltedCard(cairo_t* cr, double cx, double cy, double angle, const std::function<void(cairo_t*)>& inside)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // The card is laid around the origin, so the rotation turns it about its own centre.
    auto card = [](cairo_t* c) { RoundedRect(c, -85, -105, 170, 210, 14); };
    SoftShadow(cr, card, 10, 4, 8, kShadow, 0.35);
    card(cr);
    SetColor(cr, kCream);
    cairo_fill(cr);
    RoundedRect(cr, -72, -92, 144, 150, 8);
    // This inner save holds the clip and the shift. `inside` then draws from (0, 0) in the 144 x
    // 150 opening, and whatever reaches past the rounded edge is cut off.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_translate(cr, -72, -92);
    inside(cr);
    cairo_restore(cr);
    // The path is not part of the state cairo_restore brings back, so leftovers of the clip shape
    // are dropped before the next card.
    cairo_new_path(cr);
    cairo_restore(cr);
}

// An animal face in a 144 x 150 box: round head, two ears, eyes, nose.
void AnimalFace(cairo_t* cr, Rgb sky, Rgb fur, bool longEars)
{
    cairo_rectangle(cr, 0, 0, 144, 150);
    FillVertical(cr, Lighter(sky, 0.3), sky, 0, 150);
    SetColor(cr, fur);
    if (longEars) {
        // The long ears are 15.3 x 34 in half-axes and end at y = 74, well inside the head drawn
        // next, so no gap shows.
        Ellipse(cr, 50, 40, 0.45 * 34, 34);
        Ellipse(cr, 94, 40, 0.45 * 34, 34);
    } else {
        Circle(cr, 38, 58, 20);
        Circle(cr, 106, 58, 20);
    }
    cairo_fill(cr);
    Circle(cr, 72, 96, 44);
    cairo_fill(cr);
    SetColor(cr, kInk);
    Circle(cr, 56, 90, 6);
    Circle(cr, 88, 90, 6);
    cairo_fill(cr);
    SetColor(cr, Hex(0xF08A8A));
    Circle(cr, 72, 106, 7);
    cairo_fill(cr);
}

void DrawSeries(cairo_t* cr, double, double)
{
    Backdrop(cr, Hex(0x7FD3FF), Hex(0xFFE7B8));
    TiltedCard(cr, 150, 225, -0.18, [](cairo_t* c) { AnimalFace(c, Hex(0x9BE07A), Hex(0xF2A65A), false); });
    TiltedCard(cr, 450, 225, 0.16, [](cairo_t* c) { AnimalFace(c, Hex(0xF7B2D0), Hex(0xFFFFFF), true); });
    // The middle card comes last because it overlaps both neighbours.
    TiltedCard(cr, 300, 215, 0.0, [](cairo_t* c) { AnimalFace(c, Hex(0xB9A6F2), Hex(0x9A6A48), false); });
    StarPath(cr, 520, 70, 34, 15, 5, 0.3);
    SetColor(cr, kGold);
    cairo_fill(cr);
    StarPath(cr, 80, 380, 24, 10, 5, 0.3);
    cairo_fill(cr);
}

void DrawThemes(cairo_t* cr, double, double)
{
    Backdrop(cr, Hex(0xC58CF2), Hex(0xFFB7D5));
    // A framed landscape.
    auto frame = [](cairo_t* c) { RoundedRect(c, 110, 60, 330, 290, 18); };
    SoftShadow(cr, frame, 12, 4, 10, kShadow, 0.35);
    frame(cr);
    FillVertical(cr, Hex(0xD8A25E), Hex(0x9C6430), 60, 350);
    cairo_rectangle(cr, 140, 90, 270, 230);
    FillVertical(cr, Hex(0x9FE0FF), Hex(0xE8F8FF), 90, 320);
    // The hills are big circles reaching far below the frame (the first down to y = 490); the clip
    // keeps only what lies within the window.
    cairo_save(cr);
    cairo_rectangle(cr, 140, 90, 270, 230);
    cairo_clip(cr);
    Circle(cr, 350, 140, 30);
    SetColor(cr, Hex(0xFFD94A));
    cairo_fill(cr);
    Circle(cr, 200, 360, 130);
    SetColor(cr, Hex(0x7BC96F));
    cairo_fill(cr);
    Circle(cr, 380, 390, 140);
    SetColor(cr, Hex(0x5DB35C));
    cairo_fill(cr);
    cairo_restore(cr);
    // A palette with its colours.
    cairo_save(cr);
    cairo_translate(cr, 450, 320);
    auto palette = [](cairo_t* c) { Ellipse(c, 0, 0, 100, 80); };
    SoftShadow(cr, palette, 10, 3, 8, kShadow, 0.35);
    palette(cr);
    SetColor(cr, Hex(0xF4E1C1));
    cairo_fill(cr);
    const Rgb paints[] = { kRed, kYellow, kGreen, kBlue, kPurple };
    for (int i = 0; i < 5; ++i) {
        // The angles run from -2.6 to -0.4, where the sine is negative, so the paints follow the
        // upper edge. The first lands near (-66, -22) from the palette's centre.
        const double a = -2.6 + i * 0.55;
        Circle(cr, 62 * std::cos(a) * 1.25, 50 * std::sin(a) + 4, 17);
        SetColor(cr, paints[i]);
        cairo_fill(cr);
    }
    // The thumb hole is painted, not cut out: it repeats the top colour of the Backdrop call
    // above, so the two should change together.
    Circle(cr, 40, 30, 14);
    SetColor(cr, Hex(0xC58CF2));
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawChallenge(cairo_t* cr, double, double)
{
    Backdrop(cr, Hex(0x54D6B8), Hex(0xD8F7A6));
    auto page = [](cairo_t* c) { RoundedRect(c, 160, 70, 280, 300, 24); };
    SoftShadow(cr, page, 12, 4, 10, kShadow, 0.35);
    page(cr);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
    // The red header and the rings.
    cairo_save(cr);
    // Clipping to the page rounds the header's upper corners. The restore must come before the
    // rings, which start at y = 48, above the page's edge at 70.
    page(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 160, 70, 280, 80);
    FillVertical(cr, Hex(0xFF7A6B), kRed, 70, 150);
    cairo_restore(cr);
    for (int x : { 220, 380 }) {
        RoundedRect(cr, x - 9, 48, 18, 50, 9);
        SetColor(cr, kInk);
        cairo_fill(cr);
    }
    // The star of the day.
    auto star = [](cairo_t* c) { StarPath(c, 300, 262, 78, 34, 5, 0.35); };
    Glow(cr, star, 16, Hex(0xFFF3B0), 0.9);
    star(cr);
    FillVertical(cr, Hex(0xFFE27A), Hex(0xFFB21E), 184, 340);
    // Confetti.
    const Rgb bits[] = { kRed, kBlue, kPurple, kYellow, kGreen };
    for (int i = 0; i < 14; ++i) {
        // Fixed steps and remainders scatter the pieces the same way on every run.
        const double x = 40 + (i * 97) % 540;
        const double y = 30 + (i * 61) % 400;
        // Keeps the confetti off the page and its rings, with a margin. For i = 2 the point is
        // (234, 152), on the page, so it is skipped.
        if (x > 140 && x < 460 && y > 40 && y < 390)
            continue;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, i * 0.7);
        cairo_rectangle(cr, -9, -5, 18, 10);
        SetColor(cr, bits[i % 5]);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// A soft round light, white, fading out to the edge; tinted where it is used.
void DrawGlow(cairo_t* cr, double w, double h)
{
    // Past the outer radius cairo repeats the last stop, which is transparent, so the corners stay
    // empty.
    cairo_pattern_t* light = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
    cairo_pattern_add_color_stop_rgba(light, 0.0, 1, 1, 1, 1.0);
    cairo_pattern_add_color_stop_rgba(light, 0.6, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(light, 1.0, 1, 1, 1, 0.0);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    // The context holds its own reference; this releases the one from the create call.
    cairo_pattern_destroy(light);
}

} // namespace

std::vector<ArtItem> AdArt()
{
    std::vector<ArtItem> items;
    auto add = [&](const char* name, std::function<void(cairo_t*, double, double)> draw) {
        ArtItem item;
        item.name = name;
        // The extension and the jpeg flag are set separately and have to agree, as the writer
        // picks the format by the flag alone. Backdrop covers the full card, which the JPEG path
        // needs.
        item.file = std::string("art/ads/") + name + ".jpg";
        item.width = kW;
        item.height = kH;
        item.draw = std::move(draw);
        item.jpeg = true;
        items.push_back(std::move(item));
    };
    add("ad_series", DrawSeries);
    add("ad_themes", DrawThemes);
    add("ad_challenge", DrawChallenge);
    // The light fades to transparent, so it leaves the jpeg flag alone and is saved as PNG.
    ArtItem glow;
    glow.name = "ad_glow";
    glow.file = "art/ads/ad_glow.png";
    glow.width = 128;
    glow.height = 128;
    glow.draw = DrawGlow;
    items.push_back(std::move(glow));
    return items;
}

} // namespace assetgen::uiart
