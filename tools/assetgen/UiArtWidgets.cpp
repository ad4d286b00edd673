// Panels, buttons, tabs, progress bars, stars and level cells. Sizes are in
// design pixels (the UI is laid out at 720 x 1280), so nothing is scaled up.

#include "tools/assetgen/UiArtItem.h"

#include <cmath>

namespace assetgen::uiart {

using namespace palette;

namespace {

// Pressed only moves the body down, while Disabled replaces the colour, so all disabled buttons of
// one size look the same whatever base they are given.
enum class ButtonState { Normal, Pressed, Disabled };

struct ButtonColors {
    // Goes into the item names after btn_ and round_, so renaming an entry renames its image
    // files.
    const char* name;
    Rgb base;
};

// Each row yields five images in WidgetArt: three states of the wide button and two of the round
// one.
const ButtonColors kButtonColors[] = {
    { "green", kGreen }, { "yellow", kYellow }, { "blue", kBlue }, { "red", kRed }, { "purple", kPurple },
};

// A chunky candy button: a darker lip under a glossy body. Pressing sinks the body onto the lip.
void DrawButton(cairo_t* cr, double w, double h, Rgb base, ButtonState state, double radius)
{
    // Swapped before anything is drawn, so lip, body and rim all derive their shades from the
    // grey.
    if (state == ButtonState::Disabled)
        base = kGrey;
    const double lip = 9;
    const double sink = state == ButtonState::Pressed ? 6 : 0;
    // Body and lip have the same size and differ only in height. At h = 110 both are 87 tall; the
    // lip starts at 13 and the body at 4, which shows 9 of the lip, or 3 when pressed puts the
    // body at 10.
    const double x = 6, y = 4 + sink, bw = w - 12, bh = h - 14 - lip;
    // The shadow follows the lip and not the body, so it stays in place between the normal and the
    // pressed image and only the body seems to move.
    SoftShadow(cr, [&](cairo_t* c) { RoundedRect(c, x, 4 + lip, bw, bh, radius); }, 8, 0, 3, kShadow, 0.35);
    RoundedRect(cr, x, 4 + lip, bw, bh, radius);
    SetColor(cr, Darker(base, 0.32));
    cairo_fill(cr);
    RoundedRect(cr, x, y, bw, bh, radius);
    FillVertical(cr, Lighter(base, 0.28), Darker(base, 0.06), y, y + bh);
    // A thin light rim inside the edge.
    RoundedRect(cr, x + 2.5, y + 2.5, bw - 5, bh - 5, radius - 2.5);
    cairo_set_line_width(cr, 2);
    SetColor(cr, Lighter(base, 0.5), 0.6);
    cairo_stroke(cr);
    Gloss(cr, x + 8, y + 5, bw - 16, bh - 6, radius - 6, state == ButtonState::Disabled ? 0.25 : 0.45);
}

// Describes one button image and leaves the painting to the lambda, which holds copies of the
// colour, state and radius because it runs later.
ArtItem Button(const std::string& name, int w, int h, Rgb base, ButtonState state, double radius)
{
    ArtItem item;
    item.name = name;
    item.file = "art/buttons/" + name + ".png";
    item.width = w;
    item.height = h;
    const int r = static_cast<int>(radius) + 8;
    // The margins grow with the corner radius so that the curves stay out of the stretched middle.
    // A radius of 34 gives 42, 38, 42 and 48. A radius of 52 gives 60 on both sides, which uses up
    // a 120 wide image, so WidgetArt clears these for round buttons.
    item.nine = { r, r - 4, r, r + 6 };
    item.draw = [=](cairo_t* cr, double ww, double hh) { DrawButton(cr, ww, hh, base, state, radius); };
    return item;
}

// Stacks a shadow, a golden border and a cream face. The 14 pixels left free around the panel give
// the shadow room inside the image.
void DrawPanel(cairo_t* cr, double w, double h)
{
    const double m = 14, r = 38;
    SoftShadow(cr, [&](cairo_t* c) { RoundedRect(c, m, m, w - 2 * m, h - 2 * m, r); }, 14, 0, 6, kShadow, 0.35);
    RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    FillVertical(cr, Hex(0xFFD27A), kBorder, m, h - m);
    // The face is inset by 8 and its radius drops from 38 to 30 by the same amount, which keeps
    // the border equally thick around the corners.
    RoundedRect(cr, m + 8, m + 8, w - 2 * m - 16, h - 2 * m - 16, r - 8);
    FillVertical(cr, kCream, kCreamDeep, m + 8, h - m - 8);
    RoundedRect(cr, m + 8, m + 8, w - 2 * m - 16, h - 2 * m - 16, r - 8);
    cairo_set_line_width(cr, 2);
    SetColor(cr, Darker(kBorder, 0.2), 0.5);
    cairo_stroke(cr);
}

// Draws a sunken field: a flat fill, a shadow cast inwards from the edge, then an outline that
// covers the clipped border.
void DrawInset(cairo_t* cr, double w, double h, Rgb fill)
{
    const double r = 22;
    RoundedRect(cr, 2, 2, w - 4, h - 4, r);
    SetColor(cr, fill);
    cairo_fill(cr);
    // Inner shadow along the top edge: a dark rim faded by a lighter body.
    cairo_save(cr);
    RoundedRect(cr, 2, 2, w - 4, h - 4, r);
    cairo_clip(cr);
    // The shadow comes from everything outside the field: a large rectangle with the field cut out
    // by the even-odd rule. The hole starts at 6, 4 below the field's edge, and runs past the
    // bottom, so the dark rim shows along the top and not at the foot. The clip keeps the rest off
    // the image.
    SoftShadow(cr, [&](cairo_t* c) {
        cairo_rectangle(c, -40, -40, w + 80, h + 80);
        RoundedRect(c, 2, 6, w - 4, h, r);
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    }, 8, 0, 0, kShadow, 0.25);
    cairo_restore(cr);
    RoundedRect(cr, 2, 2, w - 4, h - 4, r);
    cairo_set_line_width(cr, 2);
    SetColor(cr, Darker(fill, 0.15));
    cairo_stroke(cr);
}

// The title ribbon of a window: a banner with folded tails.
void DrawRibbon(cairo_t* cr, double w, double h)
{
    const Rgb body = Hex(0xF2774B);
    const double tail = 46, top = 10, bh = h - 34;
    for (int side = 0; side < 2; ++side) {
        const double x0 = side == 0 ? 4 : w - 4;
        // Mirrors the tail: all offsets are multiplied by dir, so the same five points serve the
        // left and the right end.
        const double dir = side == 0 ? 1 : -1;
        cairo_move_to(cr, x0, top + 22);
        // Each tail is 72 long and starts at 4, so it ends at 76, well under the body that begins
        // at 46. Drawing the tails first hides that overlap.
        cairo_line_to(cr, x0 + dir * (tail + 26), top + 22);
        cairo_line_to(cr, x0 + dir * (tail + 26), top + 22 + bh);
        cairo_line_to(cr, x0, top + 22 + bh);
        // Pulls the middle of the outer edge in by 18, which cuts the notch into the tail.
        cairo_line_to(cr, x0 + dir * 18, top + 22 + bh / 2);
        cairo_close_path(cr);
        SetColor(cr, Darker(body, 0.25));
        cairo_fill(cr);
    }
    auto bodyPath = [&](cairo_t* c) { RoundedRect(c, tail, top, w - 2 * tail, bh, 18); };
    SoftShadow(cr, bodyPath, 8, 0, 4, kShadow, 0.3);
    bodyPath(cr);
    FillVertical(cr, Lighter(body, 0.25), Darker(body, 0.05), top, top + bh);
    Gloss(cr, tail + 8, top + 4, w - 2 * tail - 16, bh - 4, 12, 0.35);
    RoundedRect(cr, tail + 6, top + 6, w - 2 * tail - 12, bh - 12, 13);
    cairo_set_line_width(cr, 2.5);
    SetColor(cr, Lighter(body, 0.6), 0.7);
    const double dash[] = { 8, 6 };
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    // The dash pattern is context state and would carry over to later strokes, so it is switched
    // off again.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Only the top corners are round. The sides run straight down to the image's lower edge, so the
// tab can sit flush on what lies below it.
void DrawTab(cairo_t* cr, double w, double h, bool on)
{
    const Rgb body = on ? Hex(0xFFB845) : Hex(0xD9B48A);
    const double r = 26;
    auto path = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 4, h);
        cairo_line_to(c, 4, r + 4);
        // The arc joins itself to the line before it, so the path needs no separate points where
        // the straight side meets the corner.
        cairo_arc(c, 4 + r, 4 + r, r, M_PI, 1.5 * M_PI);
        cairo_arc(c, w - 4 - r, 4 + r, r, 1.5 * M_PI, 2 * M_PI);
        cairo_line_to(c, w - 4, h);
        cairo_close_path(c);
    };
    // Only the active tab casts a shadow, and it is shifted up by 2, away from the edge where the
    // tab meets the page.
    if (on)
        SoftShadow(cr, path, 8, 0, -2, kShadow, 0.25);
    path(cr);
    FillVertical(cr, Lighter(body, on ? 0.3 : 0.1), body, 4, h);
    path(cr);
    cairo_set_line_width(cr, 3);
    SetColor(cr, Darker(body, 0.25));
    cairo_stroke(cr);
    if (on)
        Gloss(cr, 14, 8, w - 28, h - 10, 16, 0.35);
}

// Draws either the track or a fill. The track has fixed browns and returns early, so base and
// vertical have no effect on it.
void DrawBar(cairo_t* cr, double w, double h, Rgb base, bool back, bool vertical)
{
    // Half the shorter side makes the ends full half circles, whichever way the bar runs.
    const double r = std::min(w, h) / 2;
    RoundedRect(cr, 1, 1, w - 2, h - 2, r - 1);
    if (back) {
        SetColor(cr, Hex(0x7A5230));
        cairo_fill(cr);
        RoundedRect(cr, 4, 4, w - 8, h - 8, r - 4);
        SetColor(cr, Hex(0x5A3A20));
        cairo_fill(cr);
        return;
    }
    if (vertical)
        FillRadial(cr, Lighter(base, 0.3), base, w / 2, h / 2, std::max(w, h));
    else
        FillVertical(cr, Lighter(base, 0.35), Darker(base, 0.1), 1, h - 1);
    RoundedRect(cr, 5, 4, w - 10, h * 0.38, r * 0.6);
    SetColor(cr, Hex(0xFFFFFF), 0.4);
    cairo_fill(cr);
}

// All measures are fractions of the width or height, so the 96 and the 44 pixel star come from the
// same code and keep their proportions.
void DrawStar(cairo_t* cr, double w, double h, bool full)
{
    const double cx = w / 2, cy = h * 0.53, R = w * 0.46;
    if (full) {
        SoftShadow(cr, [&](cairo_t* c) { StarPath(c, cx, cy, R, R * 0.5, 5, 0.18); }, w * 0.06, 0, w * 0.03,
                   kShadow, 0.3);
        StarPath(cr, cx, cy, R, R * 0.5, 5, 0.18);
        SetColor(cr, Hex(0xE08A12));
        cairo_fill(cr);
        // The bright face is 0.86 of the dark star and sits slightly higher, so a rim remains all
        // around and is thickest at the bottom.
        StarPath(cr, cx, cy - w * 0.01, R * 0.86, R * 0.43, 5, 0.18);
        FillVertical(cr, Hex(0xFFEA7A), Hex(0xFFB319), cy - R, cy + R);
        // A glint on the upper left arm.
        cairo_save(cr);
        cairo_translate(cr, cx - R * 0.28, cy - R * 0.3);
        cairo_rotate(cr, -0.6);
        // Flattens the circle into a slanted highlight. The path keeps its shape after the
        // restore, so the fill can follow it.
        cairo_scale(cr, 1, 0.45);
        cairo_arc(cr, 0, 0, R * 0.18, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColor(cr, Hex(0xFFFFFF), 0.75);
        cairo_fill(cr);
    } else {
        StarPath(cr, cx, cy, R, R * 0.5, 5, 0.18);
        SetColor(cr, Hex(0x9C7A58), 0.55);
        cairo_fill(cr);
        // The smaller star is moved down a little inside the lighter one, which makes the empty
        // slot look pressed in. Both are translucent, so the background shows through.
        StarPath(cr, cx, cy + w * 0.015, R * 0.82, R * 0.41, 5, 0.18);
        SetColor(cr, Hex(0x6E5038), 0.55);
        cairo_fill(cr);
    }
}

enum class CellKind { Locked, Open, Last };

// The shackle is drawn first because its legs end at cy, while the lock's body starts 0.05 s above
// that and so covers their open ends.
void DrawLock(cairo_t* cr, double cx, double cy, double s)
{
    cairo_set_line_width(cr, s * 0.16);
    cairo_arc(cr, cx, cy - s * 0.2, s * 0.32, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + s * 0.32, cy);
    // Starts the left leg as a separate line. Continuing from the right leg would draw a bar
    // across the shackle.
    cairo_move_to(cr, cx - s * 0.32, cy);
    cairo_line_to(cr, cx - s * 0.32, cy - s * 0.2);
    SetColor(cr, Hex(0x8E8A99));
    cairo_stroke(cr);
    RoundedRect(cr, cx - s * 0.5, cy - s * 0.05, s, s * 0.72, s * 0.14);
    FillVertical(cr, Hex(0xFFD45C), Hex(0xF0A21F), cy - s * 0.05, cy + s * 0.67);
    cairo_arc(cr, cx, cy + s * 0.25, s * 0.09, 0, 2 * M_PI);
    SetColor(cr, Hex(0x8A5A12));
    cairo_fill(cr);
}

void DrawCell(cairo_t* cr, double w, double h, CellKind kind)
{
    const double m = 8, r = 26;
    // Six pixels of the height are kept for the lip under the face. A cell of 112 x 122 gets a
    // face of 96 x 100 with the lip showing from 108 to 114.
    const double x = m, y = m, cw = w - 2 * m, ch = h - 2 * m - 6;
    Rgb base = kind == CellKind::Locked ? Hex(0xC8C0D6) : kind == CellKind::Last ? Hex(0xFF9F43) : Hex(0x5BC0EB);
    // The last cell swaps the usual shadow for a bright glow, which marks it out without a
    // separate image.
    if (kind == CellKind::Last)
        Glow(cr, [&](cairo_t* c) { RoundedRect(c, x - 2, y - 2, cw + 4, ch + 10, r + 2); }, 14, Hex(0xFFE27A), 0.95);
    else
        SoftShadow(cr, [&](cairo_t* c) { RoundedRect(c, x, y + 6, cw, ch, r); }, 8, 0, 2, kShadow, 0.3);
    RoundedRect(cr, x, y + 6, cw, ch, r);
    SetColor(cr, Darker(base, 0.3));
    cairo_fill(cr);
    RoundedRect(cr, x, y, cw, ch, r);
    FillVertical(cr, Lighter(base, 0.3), base, y, y + ch);
    RoundedRect(cr, x + 3, y + 3, cw - 6, ch - 6, r - 3);
    cairo_set_line_width(cr, 2);
    SetColor(cr, Lighter(base, 0.6), 0.7);
    cairo_stroke(cr);
    Gloss(cr, x + 8, y + 5, cw - 16, ch - 8, r - 8, 0.4);
    if (kind == CellKind::Locked)
        DrawLock(cr, w / 2, y + ch * 0.45, cw * 0.36);
}

// Stars are squares as tall as the strip, and the width left over is split into two gaps. At 96 x
// 30 that is 30 per star and gaps of 3. The first filled stars from the left are full, so 0 gives
// three empty ones.
void DrawStarStrip(cairo_t* cr, double w, double h, int filled)
{
    const double s = h;
    const double gap = (w - 3 * s) / 2;
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, i * (s + gap), 0);
        DrawStar(cr, s, s, i < filled);
        cairo_restore(cr);
    }
}

// Shared by everything except the buttons, which have their own builder. Leaving out nine gives
// four zeros, as for stars and level cells.
ArtItem Item(const std::string& name, const std::string& folder, int w, int h,
             std::function<void(cairo_t*, double, double)> draw, std::array<int, 4> nine = {})
{
    ArtItem item;
    item.name = name;
    item.file = "art/" + folder + "/" + name + ".png";
    item.width = w;
    item.height = h;
    item.draw = std::move(draw);
    item.nine = nine;
    return item;
}

} // namespace

std::vector<ArtItem> WidgetArt()
{
    std::vector<ArtItem> items;
    // Buttons: wide ones for texts, round ones for icons.
    for (const ButtonColors& c : kButtonColors) {
        const std::string n = std::string("btn_") + c.name;
        items.push_back(Button(n, 240, 110, c.base, ButtonState::Normal, 34));
        items.push_back(Button(n + "_down", 240, 110, c.base, ButtonState::Pressed, 34));
        items.push_back(Button(n + "_off", 240, 110, c.base, ButtonState::Disabled, 34));
        items.push_back(Button("round_" + std::string(c.name), 120, 128, c.base, ButtonState::Normal, 52));
        items.push_back(Button("round_" + std::string(c.name) + "_down", 120, 128, c.base, ButtonState::Pressed, 52));
    }
    // This has to run while the list holds only buttons or at least before other names could
    // match. A result of 0 from rfind with start 0 means the name begins with the prefix.
    for (ArtItem& item : items) {
        if (item.name.rfind("round_", 0) == 0)
            item.nine = {};
    }
    // The margin of 64 covers the free border of 14 plus the corner radius of 38, so the curves
    // lie wholly inside the corners.
    items.push_back(Item("panel", "panels", 180, 180, DrawPanel, { 64, 64, 64, 64 }));
    items.push_back(Item("panel_inset", "panels", 100, 100,
                         [](cairo_t* cr, double w, double h) { DrawInset(cr, w, h, Hex(0xF3DDB8)); }, { 30, 30, 30, 30 }));
    items.push_back(Item("panel_row", "panels", 120, 120,
                         [](cairo_t* cr, double w, double h) { DrawInset(cr, w, h, Hex(0xFFFDF6)); }, { 32, 32, 32, 32 }));
    items.push_back(Item("ribbon", "panels", 480, 120, DrawRibbon, { 120, 50, 120, 50 }));
    // A single flat translucent colour looks the same at any size, so 8 x 8 pixels are enough.
    items.push_back(Item("dim", "panels", 8, 8, [](cairo_t* cr, double w, double h) {
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_set_source_rgba(cr, 0.12, 0.07, 0.03, 0.6);
        cairo_fill(cr);
    }, { 2, 2, 2, 2 }));
    // The top 8 rows stay clear. The darker strip from 8 to 16 overlaps the body, which starts at
    // 14, so no gap can show between them, and a light line follows below.
    items.push_back(Item("bottom_bar", "panels", 200, 160, [](cairo_t* cr, double w, double h) {
        cairo_rectangle(cr, 0, 14, w, h - 14);
        FillVertical(cr, Hex(0xFFE2A8), Hex(0xF2B463), 14, h);
        cairo_rectangle(cr, 0, 8, w, 8);
        FillVertical(cr, Hex(0xF7A94B), Hex(0xD9822E), 8, 16);
        cairo_rectangle(cr, 0, 16, w, 4);
        SetColor(cr, Hex(0xFFFFFF), 0.5);
        cairo_fill(cr);
    }, { 20, 30, 20, 20 }));
    items.push_back(Item("bottom_tab_on", "panels", 150, 150, [](cairo_t* cr, double w, double h) {
        Glow(cr, [&](cairo_t* c) { cairo_arc(c, w / 2, h / 2, w * 0.38, 0, 2 * M_PI); }, 16, Hex(0xFFFFFF), 0.9);
        cairo_arc(cr, w / 2, h / 2, w * 0.4, 0, 2 * M_PI);
        FillRadial(cr, Hex(0xFFF6C8), Hex(0xFFC857), w / 2, h * 0.4, w * 0.45);
    }));
    items.push_back(Item("tab_on", "panels", 200, 96, [](cairo_t* cr, double w, double h) { DrawTab(cr, w, h, true); },
                         { 44, 44, 44, 16 }));
    items.push_back(Item("tab_off", "panels", 200, 96, [](cairo_t* cr, double w, double h) { DrawTab(cr, w, h, false); },
                         { 44, 44, 44, 16 }));
    // The fill keeps its path so the outline can use the same one. The end radius is (68 - 8) / 2
    // = 30, which fits within the side margins of 34.
    items.push_back(Item("coin_pill", "panels", 200, 68, [](cairo_t* cr, double w, double h) {
        RoundedRect(cr, 2, 4, w - 4, h - 8, (h - 8) / 2);
        SetColor(cr, Hex(0x4A2C14), 0.55);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 3);
        SetColor(cr, Hex(0xFFFFFF), 0.35);
        cairo_stroke(cr);
    }, { 34, 30, 34, 30 }));
    // Progress bars: a dark track with green, yellow and blue fills.
    items.push_back(Item("bar_bg", "bars", 120, 40, [](cairo_t* cr, double w, double h) {
        DrawBar(cr, w, h, kGreen, true, false);
    }, { 20, 20, 20, 20 }));
    items.push_back(Item("bar_fill", "bars", 120, 40, [](cairo_t* cr, double w, double h) {
        DrawBar(cr, w, h, kGreen, false, false);
    }, { 20, 20, 20, 20 }));
    items.push_back(Item("bar_fill_yellow", "bars", 120, 40, [](cairo_t* cr, double w, double h) {
        DrawBar(cr, w, h, kYellow, false, false);
    }, { 20, 20, 20, 20 }));
    items.push_back(Item("bar_fill_blue", "bars", 120, 40, [](cairo_t* cr, double w, double h) {
        DrawBar(cr, w, h, kBlue, false, false);
    }, { 20, 20, 20, 20 }));
    items.push_back(Item("bar_v", "bars", 44, 160, [](cairo_t* cr, double w, double h) {
        DrawBar(cr, w, h, kYellow, false, true);
    }, { 22, 22, 22, 22 }));
    items.push_back(Item("bar_v_bg", "bars", 44, 160, [](cairo_t* cr, double w, double h) {
        DrawBar(cr, w, h, kYellow, true, true);
    }, { 22, 22, 22, 22 }));
    // Stars.
    items.push_back(Item("star_full", "stars", 96, 96, [](cairo_t* cr, double w, double h) { DrawStar(cr, w, h, true); }));
    items.push_back(Item("star_empty", "stars", 96, 96, [](cairo_t* cr, double w, double h) { DrawStar(cr, w, h, false); }));
    items.push_back(Item("star_s_full", "stars", 44, 44, [](cairo_t* cr, double w, double h) { DrawStar(cr, w, h, true); }));
    items.push_back(Item("star_s_empty", "stars", 44, 44, [](cairo_t* cr, double w, double h) { DrawStar(cr, w, h, false); }));
    // Level cells and their star strips.
    items.push_back(Item("level_locked", "levels", 112, 122,
                         [](cairo_t* cr, double w, double h) { DrawCell(cr, w, h, CellKind::Locked); }));
    items.push_back(Item("level_open", "levels", 112, 122,
                         [](cairo_t* cr, double w, double h) { DrawCell(cr, w, h, CellKind::Open); }));
    items.push_back(Item("level_last", "levels", 112, 122,
                         [](cairo_t* cr, double w, double h) { DrawCell(cr, w, h, CellKind::Last); }));
    // Makes level_stars0 to level_stars3. The count is captured by value, since the loop variable
    // no longer exists when the strip is drawn.
    for (int stars = 0; stars <= 3; ++stars) {
        items.push_back(Item("level_stars" + std::to_string(stars), "levels", 96, 30,
                             [stars](cairo_t* cr, double w, double h) { DrawStarStrip(cr, w, h, stars); }));
    }
    // Two discs with radii 16 and 13 leave a white ring of 3 around the red, which sets the dot
    // off from any colour behind it.
    items.push_back(Item("red_dot", "misc", 36, 36, [](cairo_t* cr, double w, double h) {
        cairo_arc(cr, w / 2, h / 2, w / 2 - 2, 0, 2 * M_PI);
        SetColor(cr, Hex(0xFFFFFF));
        cairo_fill(cr);
        cairo_arc(cr, w / 2, h / 2, w / 2 - 5, 0, 2 * M_PI);
        FillVertical(cr, Hex(0xFF7A6B), Hex(0xE0352B), 5, h - 5);
    }));
    return items;
}

} // namespace assetgen::uiart
