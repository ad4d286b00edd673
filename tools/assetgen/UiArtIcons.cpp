// Icons: white glyphs for the round buttons, colourful pictures for the
// navigation bar, and the named game items (coins "zhuans", hint bulbs
// "tishi" and "djdengp", the coin pack "yxzuais", lock, gift, effect sprites).
// Every drawing works in a 100 x 100 box scaled to the item's size.

#include "tools/assetgen/UiArtItem.h"

#include <cmath>

namespace assetgen::uiart {

using namespace palette;

namespace {

using Draw = std::function<void(cairo_t*)>;

// Starts with a move, so consecutive calls add separate segments that a single stroke can paint
// together.
void Line(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

// Adds a circle without painting it. The new sub-path prevents a stray line from the previous
// point to the start of the arc.
void Circle(cairo_t* cr, double cx, double cy, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

// ---- White glyphs (drawn with the current source; the caller picks the colour).

void GearGlyph(cairo_t* cr)
{
    // Each tooth takes four outline points, two on the outer radius 40 and two on the inner 31,
    // which makes 32 points 11.25 degrees apart.
    const int teeth = 8;
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth * 4; ++i) {
        // The half step centres a tooth on angle zero: points 0 and 1 fall at about -5.6 and +5.6
        // degrees, both on the outer radius.
        const double a = (i - 0.5) * 2 * M_PI / (teeth * 4);
        const double r = (i % 4 == 0 || i % 4 == 1) ? 40 : 31;
        i == 0 ? cairo_move_to(cr, 50 + r * std::cos(a), 50 + r * std::sin(a))
               : cairo_line_to(cr, 50 + r * std::cos(a), 50 + r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_set_line_width(cr, 6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    // The hub is added after the outline stroke, so that stroke does not narrow it. Even-odd
    // filling then turns it into a hole; under the winding rule it would be filled, since both
    // shapes run the same way round.
    Circle(cr, 50, 50, 13);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    // Goes back to cairo's default, because the context is used again after the glyph and
    // overlapping shapes would otherwise cancel out.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void CloseGlyph(cairo_t* cr)
{
    // Both bars go into one path and are painted by one stroke.
    Line(cr, 28, 28, 72, 72);
    Line(cr, 72, 28, 28, 72);
    RoundStroke(cr, 15);
}

void SpeakerBody(cairo_t* cr)
{
    cairo_move_to(cr, 14, 38);
    cairo_line_to(cr, 30, 38);
    cairo_line_to(cr, 52, 20);
    cairo_line_to(cr, 52, 80);
    cairo_line_to(cr, 30, 62);
    cairo_line_to(cr, 14, 62);
    cairo_close_path(cr);
    // The stroke rounds the corners and adds 3 units all round; preserving the path lets the fill
    // close the middle.
    cairo_set_line_width(cr, 6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void SoundGlyph(cairo_t* cr, bool on)
{
    SpeakerBody(cr);
    if (on) {
        // Both waves are centred on the speaker's front edge at x = 52 and open about 52 degrees
        // up and down. Without the new sub-path a line would run into the arc from any earlier
        // point.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 52, 50, 16, -0.9, 0.9);
        RoundStroke(cr, 7);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 52, 50, 30, -0.9, 0.9);
        RoundStroke(cr, 7);
    } else {
        Line(cr, 64, 38, 86, 62);
        Line(cr, 86, 38, 64, 62);
        RoundStroke(cr, 8);
    }
}

void NoteGlyph(cairo_t* cr)
{
    // Each head is a circle stretched and tilted about its own centre. The path keeps that shape
    // after the restore, so the fill works in the plain coordinates again.
    for (const auto& [x, y] : { std::pair { 30.0, 74.0 }, std::pair { 68.0, 66.0 } }) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -0.35);
        cairo_scale(cr, 1.3, 1.0);
        Circle(cr, 0, 0, 10);
        cairo_restore(cr);
        cairo_fill(cr);
    }
    Line(cr, 41, 72, 41, 26);
    Line(cr, 79, 64, 79, 18);
    RoundStroke(cr, 6);
    // The beam runs from x = 38 to 82, the outer edges of the two 6-wide stems at 41 and 79, so it
    // must move with them.
    cairo_move_to(cr, 38, 22);
    cairo_line_to(cr, 82, 12);
    cairo_line_to(cr, 82, 26);
    cairo_line_to(cr, 38, 36);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void PhoneGlyph(cairo_t* cr, bool waves)
{
    RoundedRect(cr, 34, 16, 32, 68, 8);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    Circle(cr, 50, 74, 3.5);
    cairo_fill(cr);
    // The plain phone serves the "off" icon, which gets its slash from Glyph.
    if (!waves)
        return;
    for (int side = -1; side <= 1; side += 2) {
        // The sign mirrors the zigzag: it starts at x = 21 and swings out to 15 on the left, and
        // goes from 79 to 85 on the right.
        const double x = 50 + side * 29;
        cairo_move_to(cr, x, 30);
        cairo_line_to(cr, x + side * 6, 38);
        cairo_line_to(cr, x, 46);
        cairo_line_to(cr, x + side * 6, 54);
        cairo_line_to(cr, x, 62);
        cairo_line_to(cr, x + side * 6, 70);
        RoundStroke(cr, 5);
    }
}

// A red slash with a white edge over an "off" glyph.
void OffSlash(cairo_t* cr)
{
    // The save keeps the caller's colour, since this is the one glyph helper that sets its own.
    cairo_save(cr);
    Line(cr, 20, 82, 82, 20);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // The white line is 15 wide and the red one over it 8, which leaves an edge of 3.5 on either
    // side.
    RoundStroke(cr, 15);
    Line(cr, 20, 82, 82, 20);
    SetColor(cr, Hex(0xE53935));
    RoundStroke(cr, 8);
    cairo_restore(cr);
}

void HouseGlyph(cairo_t* cr)
{
    cairo_move_to(cr, 12, 50);
    cairo_line_to(cr, 50, 16);
    cairo_line_to(cr, 88, 50);
    RoundStroke(cr, 10);
    // The outline walks around the doorway as part of the same polygon, so the door stays
    // see-through. The 4-wide stroke takes 2 units from each side and narrows the opening from 16
    // to 12.
    cairo_move_to(cr, 24, 48);
    cairo_line_to(cr, 50, 26);
    cairo_line_to(cr, 76, 48);
    cairo_line_to(cr, 76, 82);
    cairo_line_to(cr, 58, 82);
    cairo_line_to(cr, 58, 62);
    cairo_line_to(cr, 42, 62);
    cairo_line_to(cr, 42, 82);
    cairo_line_to(cr, 24, 82);
    cairo_close_path(cr);
    cairo_set_line_width(cr, 4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void PauseGlyph(cairo_t* cr)
{
    RoundedRect(cr, 26, 20, 17, 60, 6);
    RoundedRect(cr, 57, 20, 17, 60, 6);
    cairo_fill(cr);
}

void PlayGlyph(cairo_t* cr)
{
    cairo_move_to(cr, 32, 20);
    cairo_line_to(cr, 80, 50);
    cairo_line_to(cr, 32, 80);
    cairo_close_path(cr);
    // Half of the stroke lies outside the triangle, so the shape grows by 5 units and gets round
    // corners. Allow for that when moving the points.
    cairo_set_line_width(cr, 10);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void RestartGlyph(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    // Angles grow clockwise on screen, as y points down. The arc covers 324 degrees, from -63 to
    // 261, and leaves a gap just right of the top where the arrow head sits.
    cairo_arc(cr, 50, 52, 28, -M_PI * 0.35, M_PI * 1.45);
    RoundStroke(cr, 11);
    cairo_move_to(cr, 58, 10);
    cairo_line_to(cr, 82, 28);
    cairo_line_to(cr, 54, 38);
    cairo_close_path(cr);
    cairo_set_line_width(cr, 4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void ShareGlyph(cairo_t* cr)
{
    Line(cr, 30, 50, 70, 26);
    Line(cr, 30, 50, 70, 74);
    RoundStroke(cr, 7);
    // The discs are added after the links are stroked and cover their ends.
    Circle(cr, 30, 50, 13);
    Circle(cr, 70, 26, 13);
    Circle(cr, 70, 74, 13);
    cairo_fill(cr);
}

void VideoGlyph(cairo_t* cr)
{
    RoundedRect(cr, 12, 24, 76, 52, 12);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_move_to(cr, 42, 36);
    cairo_line_to(cr, 64, 50);
    cairo_line_to(cr, 42, 64);
    cairo_close_path(cr);
    cairo_set_line_width(cr, 4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void GlobeGlyph(cairo_t* cr)
{
    Circle(cr, 50, 50, 34);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    // The meridian is the outline circle squeezed to 0.45 of its width. Restoring before the
    // stroke matters: the pen would otherwise be squeezed too, and the line would vary in
    // thickness.
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_scale(cr, 0.45, 1);
    Circle(cr, 0, 0, 34);
    cairo_restore(cr);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // At 10 units above and below the centre a circle of radius 34 is about 32.5 wide to each
    // side, so lines from 18 to 82 end on the outline.
    Line(cr, 18, 40, 82, 40);
    Line(cr, 18, 60, 82, 60);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void ShieldGlyph(cairo_t* cr)
{
    cairo_move_to(cr, 50, 12);
    cairo_curve_to(cr, 62, 20, 74, 22, 84, 22);
    cairo_curve_to(cr, 84, 56, 72, 76, 50, 88);
    cairo_curve_to(cr, 28, 76, 16, 56, 16, 22);
    cairo_curve_to(cr, 26, 22, 38, 20, 50, 12);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_save(cr);
    // The check mark is erased rather than painted, down to full transparency, which also removes
    // the shadow laid under it earlier. The restore brings back the normal operator for whatever
    // is drawn next.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_move_to(cr, 34, 50);
    cairo_line_to(cr, 46, 62);
    cairo_line_to(cr, 68, 38);
    RoundStroke(cr, 8);
    cairo_restore(cr);
}

void ExitGlyph(cairo_t* cr)
{
    cairo_move_to(cr, 52, 16);
    cairo_line_to(cr, 20, 16);
    cairo_line_to(cr, 20, 84);
    cairo_line_to(cr, 52, 84);
    RoundStroke(cr, 8);
    Line(cr, 40, 50, 82, 50);
    RoundStroke(cr, 9);
    // The arrow head is an open line, stroked as wide as the shaft so that the two merge.
    cairo_move_to(cr, 68, 34);
    cairo_line_to(cr, 86, 50);
    cairo_line_to(cr, 68, 66);
    RoundStroke(cr, 9);
}

// Only builds the path, so the shadow, the fill and the outline can all use the same shape;
// BulbGlyph and DrawBulb share it.
void BulbShape(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    // The arc runs over the top from 140.4 to 399.6 degrees and ends near (70, 57). The lines then
    // taper to the neck, and closing the path draws the left side.
    cairo_arc(cr, 50, 40, 26, M_PI * 0.78, M_PI * 2.22);
    cairo_line_to(cr, 62, 70);
    cairo_line_to(cr, 38, 70);
    cairo_close_path(cr);
}

void BulbGlyph(cairo_t* cr)
{
    BulbShape(cr);
    cairo_fill(cr);
    RoundedRect(cr, 38, 74, 24, 7, 3);
    RoundedRect(cr, 41, 84, 18, 6, 3);
    cairo_fill(cr);
}

void StarGlyph(cairo_t* cr)
{
    StarPath(cr, 50, 53, 42, 20, 5, 0.16);
    cairo_fill(cr);
}

void TaskGlyph(cairo_t* cr)
{
    RoundedRect(cr, 20, 18, 60, 70, 10);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    // The solid clip lies across the board's top edge at y = 18 and hides the line there.
    RoundedRect(cr, 36, 10, 28, 16, 5);
    cairo_fill(cr);
    cairo_move_to(cr, 34, 54);
    cairo_line_to(cr, 46, 66);
    cairo_line_to(cr, 68, 42);
    RoundStroke(cr, 8);
}

void MoreGlyph(cairo_t* cr)
{
    for (int i = 0; i < 4; ++i)
        RoundedRect(cr, 18 + (i % 2) * 35, 18 + (i / 2) * 35, 29, 29, 8);
    cairo_fill(cr);
}

void BackGlyph(cairo_t* cr)
{
    Line(cr, 76, 50, 28, 50);
    RoundStroke(cr, 11);
    // The tip at x = 26 reaches just past the shaft's end at 28, so the two strokes join without a
    // notch.
    cairo_move_to(cr, 50, 26);
    cairo_line_to(cr, 26, 50);
    cairo_line_to(cr, 50, 74);
    RoundStroke(cr, 11);
}

void PlusGlyph(cairo_t* cr)
{
    Line(cr, 50, 22, 50, 78);
    Line(cr, 22, 50, 78, 50);
    RoundStroke(cr, 15);
}

void CheckGlyph(cairo_t* cr)
{
    cairo_move_to(cr, 24, 52);
    cairo_line_to(cr, 42, 70);
    cairo_line_to(cr, 78, 32);
    RoundStroke(cr, 13);
}

void RankGlyph(cairo_t* cr)
{
    // The three steps differ in height but all end at y = 86; keep top plus height constant when
    // changing one.
    cairo_rectangle(cr, 36, 40, 28, 46);
    cairo_rectangle(cr, 10, 56, 26, 30);
    cairo_rectangle(cr, 64, 64, 26, 22);
    cairo_fill(cr);
    StarPath(cr, 50, 22, 12, 5.5, 5, 0.1);
    cairo_fill(cr);
}

// ---- Colourful items.

void GemShape(cairo_t* cr)
{
    // The facets in DrawGem repeat these corner points as plain numbers, so a change here has to
    // be made there as well.
    cairo_move_to(cr, 28, 20);
    cairo_line_to(cr, 72, 20);
    cairo_line_to(cr, 92, 40);
    cairo_line_to(cr, 50, 90);
    cairo_line_to(cr, 8, 40);
    cairo_close_path(cr);
}

// Points are joined in the order given and the last is closed back to the first. An empty list
// paints nothing, but the source colour is replaced in any case.
void FillPolygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, Rgb color, double alpha = 1)
{
    bool first = true;
    for (const auto& [x, y] : points) {
        first ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
    SetColor(cr, color, alpha);
    cairo_fill(cr);
}

// The coin of the game: a faceted blue diamond.
void DrawGem(cairo_t* cr, Rgb base, bool sparkle, bool shadow)
{
    // Gems placed inside a larger picture skip their own shadow; the standalone coin asks for it.
    if (shadow)
        SoftShadow(cr, GemShape, 5, 0, 3, kShadow, 0.35);
    GemShape(cr);
    SetColor(cr, Darker(base, 0.45));
    // The dark edge is stroked first. The body fill then covers its inner half, which leaves 3
    // units visible outside the shape.
    cairo_set_line_width(cr, 6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    FillVertical(cr, Lighter(base, 0.2), Darker(base, 0.15), 20, 90);
    // Facets: a light crown, a bright table and darker lower facets.
    FillPolygon(cr, { { 28, 20 }, { 72, 20 }, { 62, 40 }, { 38, 40 } }, Lighter(base, 0.55));
    // Light comes from the upper left: the left crown facet is lightened by 0.3 and the right by
    // only 0.1, while the lower facets go from lighter through the base colour to darker.
    // Neighbours share the points (38, 40) and (62, 40), so they meet without gaps.
    FillPolygon(cr, { { 28, 20 }, { 38, 40 }, { 8, 40 } }, Lighter(base, 0.3));
    FillPolygon(cr, { { 72, 20 }, { 92, 40 }, { 62, 40 } }, Lighter(base, 0.1));
    FillPolygon(cr, { { 8, 40 }, { 38, 40 }, { 50, 90 } }, Lighter(base, 0.15));
    FillPolygon(cr, { { 38, 40 }, { 62, 40 }, { 50, 90 } }, base);
    FillPolygon(cr, { { 62, 40 }, { 92, 40 }, { 50, 90 } }, Darker(base, 0.22));
    FillPolygon(cr, { { 32, 24 }, { 46, 24 }, { 40, 36 } }, Hex(0xFFFFFF), 0.7);
    if (sparkle) {
        StarPath(cr, 80, 18, 12, 3, 4, 0.05);
        SetColor(cr, Hex(0xFFFFFF), 0.95);
        cairo_fill(cr);
    }
}

void DrawBulb(cairo_t* cr, bool rays)
{
    if (rays) {
        // The glow and the rays go down before the bulb, which then covers their inner parts.
        Glow(cr, [](cairo_t* c) { Circle(c, 50, 42, 34); }, 16, Hex(0xFFE066), 0.9);
        for (int i = 0; i < 9; ++i) {
            // Nine rays fan over the upper half in steps of 22.5 degrees. The first, at 180
            // degrees, runs from (14, 42) to (4, 42), and the fifth points straight up.
            const double a = M_PI + i * M_PI / 8;
            Line(cr, 50 + 36 * std::cos(a), 42 + 36 * std::sin(a), 50 + 46 * std::cos(a), 42 + 46 * std::sin(a));
        }
        SetColor(cr, Hex(0xFFB300));
        RoundStroke(cr, 5);
    }
    SoftShadow(cr, BulbShape, 5, 0, 3, kShadow, 0.3);
    BulbShape(cr);
    // The final true keeps the path, so the stroke below outlines the same bulb.
    FillRadial(cr, Hex(0xFFFBD0), Hex(0xFFC928), 44, 32, 40, true);
    SetColor(cr, Hex(0xE09600));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Filament.
    cairo_move_to(cr, 42, 62);
    cairo_line_to(cr, 44, 46);
    cairo_curve_to(cr, 47, 40, 53, 40, 56, 46);
    cairo_line_to(cr, 58, 62);
    SetColor(cr, Hex(0xF08C00));
    RoundStroke(cr, 3);
    // Screw base.
    RoundedRect(cr, 37, 70, 26, 18, 5);
    FillVertical(cr, Hex(0xC9D2DC), Hex(0x7F8C99), 70, 88);
    Line(cr, 38, 76, 62, 76);
    Line(cr, 38, 82, 62, 82);
    SetColor(cr, Hex(0x6B7785));
    RoundStroke(cr, 2);
    RoundedRect(cr, 44, 88, 12, 5, 2);
    SetColor(cr, Hex(0x56606B));
    cairo_fill(cr);
    // The highlight is a flattened, tilted circle. Only its path is made under the transform, and
    // the fill follows after the restore.
    cairo_save(cr);
    cairo_translate(cr, 38, 30);
    cairo_rotate(cr, -0.7);
    cairo_scale(cr, 1, 0.5);
    Circle(cr, 0, 0, 8);
    cairo_restore(cr);
    SetColor(cr, Hex(0xFFFFFF), 0.8);
    cairo_fill(cr);
}

void DrawGift(cairo_t* cr)
{
    SoftShadow(cr, [](cairo_t* c) { RoundedRect(c, 14, 40, 72, 50, 8); }, 6, 0, 3, kShadow, 0.35);
    RoundedRect(cr, 18, 44, 64, 46, 6);
    FillVertical(cr, Hex(0xFF6F61), Hex(0xD93B30), 44, 90);
    // The lid is wider than the box and overlaps its top by 8 units, so the order matters: box,
    // lid, ribbon, then bow.
    RoundedRect(cr, 12, 34, 76, 18, 6);
    FillVertical(cr, Hex(0xFF8A7A), Hex(0xE5483D), 34, 52);
    cairo_rectangle(cr, 43, 34, 14, 56);
    FillVertical(cr, Hex(0xFFE37A), Hex(0xF5B323), 34, 90);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 50, 34);
        // The sign mirrors the loop about x = 50: the left one ends at (28, 32), the right one at
        // (72, 32).
        cairo_curve_to(cr, 50 + side * 10, 10, 50 + side * 34, 14, 50 + side * 22, 32);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xFFC93C));
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0xD99412));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // The knot is painted after both loops to hide the point where they meet.
    Circle(cr, 50, 33, 6);
    SetColor(cr, Hex(0xFFD95A));
    cairo_fill(cr);
    Gloss(cr, 20, 36, 60, 26, 6, 0.35);
}

void DrawPadlock(cairo_t* cr)
{
    // The shackle is drawn before the body, which covers its legs from y = 46 down. The arc is the
    // upper half circle, and the two legs continue it in the same stroke.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 40, 20, M_PI, 2 * M_PI);
    Line(cr, 30, 40, 30, 50);
    Line(cr, 70, 40, 70, 50);
    SetColor(cr, Hex(0x9AA3AE));
    RoundStroke(cr, 10);
    SoftShadow(cr, [](cairo_t* c) { RoundedRect(c, 20, 46, 60, 44, 10); }, 5, 0, 3, kShadow, 0.35);
    RoundedRect(cr, 20, 46, 60, 44, 10);
    FillVertical(cr, Hex(0xFFD95A), Hex(0xF0A020), 46, 90, true);
    SetColor(cr, Hex(0xC07A10));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The round part of the keyhole sets no colour and takes the one from the outline stroke; the
    // slot below it sets a darker one.
    Circle(cr, 50, 62, 6);
    cairo_fill(cr);
    RoundedRect(cr, 47, 64, 6, 14, 3);
    SetColor(cr, Hex(0x8A5A12));
    cairo_fill(cr);
    Gloss(cr, 24, 48, 52, 30, 8, 0.35);
}

// The coin pack: a pouch brimming with gems.
void DrawCoinPack(cairo_t* cr)
{
    // Kept as a path function because the shadow and the body both need it.
    auto pouch = [](cairo_t* c) {
        cairo_move_to(c, 30, 40);
        cairo_curve_to(c, 6, 56, 10, 92, 50, 92);
        cairo_curve_to(c, 90, 92, 94, 56, 70, 40);
        cairo_close_path(c);
    };
    SoftShadow(cr, pouch, 6, 0, 3, kShadow, 0.35);
    pouch(cr);
    FillRadial(cr, Hex(0xB98AF0), Hex(0x7C4DCC), 40, 56, 50, true);
    SetColor(cr, Hex(0x5B33A0));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Gems and colours are paired by index, and the loop below counts to four, so all three have
    // to change together.
    const std::pair<double, double> gems[] = { { 30, 22 }, { 54, 14 }, { 44, 30 }, { 68, 26 } };
    const Rgb colors[] = { kGem, Hex(0x4FD18B), kGem, Hex(0xFF6FA8) };
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        // At scale 0.3 a gem is about 25 wide, and the offsets bring its middle near the listed
        // point: { 30, 22 } covers roughly x 18 to 44 and y 18 to 39.
        cairo_translate(cr, gems[i].first - 14, gems[i].second - 10);
        cairo_scale(cr, 0.3, 0.3);
        DrawGem(cr, colors[i], false, false);
        cairo_restore(cr);
    }
    // Painted after the gems, so the band covers the lower tips and they seem to sit in the pouch.
    RoundedRect(cr, 28, 38, 44, 8, 4);
    SetColor(cr, Hex(0xFFC93C));
    cairo_fill(cr);
    // A gold clasp with a gem on the front of the pouch.
    Circle(cr, 50, 66, 11);
    SetColor(cr, Hex(0xFFC93C));
    cairo_fill(cr);
    cairo_save(cr);
    // The offset puts the middle of the 0.16-scale gem at about (50, 67), within the clasp's
    // circle around (50, 66).
    cairo_translate(cr, 42, 58);
    cairo_scale(cr, 0.16, 0.16);
    DrawGem(cr, kGem, false, false);
    cairo_restore(cr);
}

void DrawTrophy(cairo_t* cr)
{
    auto cup = [](cairo_t* c) {
        cairo_move_to(c, 28, 18);
        cairo_line_to(c, 72, 18);
        cairo_curve_to(c, 72, 50, 62, 60, 50, 62);
        cairo_curve_to(c, 38, 60, 28, 50, 28, 18);
        cairo_close_path(c);
    };
    // The handles come first so that the cup covers their inner ends.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_sub_path(cr);
        // Each side needs its own angles to open inwards: the left arc goes from 90 to 270 degrees
        // and the right from -90 to 90, which are the outer halves.
        cairo_arc(cr, 50 + side * 24, 32, 10, side < 0 ? M_PI * 0.5 : -M_PI * 0.5, side < 0 ? M_PI * 1.5 : M_PI * 0.5);
        SetColor(cr, Hex(0xE0A010));
        RoundStroke(cr, 6);
    }
    SoftShadow(cr, cup, 5, 0, 3, kShadow, 0.3);
    cup(cr);
    FillVertical(cr, Hex(0xFFE37A), Hex(0xF5A623), 18, 62);
    RoundedRect(cr, 44, 60, 12, 14, 2);
    SetColor(cr, Hex(0xE09A18));
    cairo_fill(cr);
    RoundedRect(cr, 30, 74, 40, 14, 5);
    FillVertical(cr, Hex(0xB5835A), Hex(0x7E5634), 74, 88);
    StarPath(cr, 50, 36, 10, 4.5, 5, 0.1);
    SetColor(cr, Hex(0xFFFFFF), 0.9);
    cairo_fill(cr);
}

void DrawCalendar(cairo_t* cr)
{
    SoftShadow(cr, [](cairo_t* c) { RoundedRect(c, 14, 18, 72, 70, 12); }, 6, 0, 3, kShadow, 0.35);
    RoundedRect(cr, 14, 18, 72, 70, 12);
    SetColor(cr, Hex(0xFFFDF6));
    cairo_fill(cr);
    // The clip gives the square header the page's rounded corners. It has to end before the tabs,
    // which stick out above the page at y = 18.
    cairo_save(cr);
    RoundedRect(cr, 14, 18, 72, 70, 12);
    cairo_clip(cr);
    cairo_rectangle(cr, 14, 18, 72, 22);
    FillVertical(cr, Hex(0xFF7A6B), Hex(0xE5483D), 18, 40);
    cairo_restore(cr);
    for (int x : { 32, 68 }) {
        RoundedRect(cr, x - 4, 10, 8, 18, 4);
        SetColor(cr, Hex(0x8A6A4A));
        cairo_fill(cr);
    }
    StarPath(cr, 50, 64, 18, 8, 5, 0.12);
    FillVertical(cr, Hex(0xFFE37A), Hex(0xF5A623), 46, 82);
}

void DrawHouse(cairo_t* cr)
{
    // The shadow shape reaches 2 units past the walls at the sides and top, but ends on the same
    // ground line at y = 88.
    SoftShadow(cr, [](cairo_t* c) { cairo_rectangle(c, 22, 44, 56, 44); }, 6, 0, 3, kShadow, 0.35);
    cairo_rectangle(cr, 24, 46, 52, 42);
    FillVertical(cr, Hex(0xFFF3D6), Hex(0xF4D9A8), 46, 88);
    cairo_move_to(cr, 10, 50);
    cairo_line_to(cr, 50, 14);
    cairo_line_to(cr, 90, 50);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Half of this wide stroke lies outside the triangle and forms the rounded eaves; the fill
    // that follows covers the inner half.
    cairo_set_line_width(cr, 8);
    SetColor(cr, Hex(0xD9432F));
    cairo_stroke_preserve(cr);
    FillVertical(cr, Hex(0xFF7A5C), Hex(0xE5483D), 14, 50);
    RoundedRect(cr, 42, 60, 16, 28, 6);
    SetColor(cr, Hex(0x9C6B3F));
    cairo_fill(cr);
    RoundedRect(cr, 62, 56, 10, 10, 2);
    SetColor(cr, Hex(0x7FD1F5));
    cairo_fill(cr);
}

void DrawShop(cairo_t* cr)
{
    SoftShadow(cr, [](cairo_t* c) { RoundedRect(c, 16, 40, 68, 48, 6); }, 6, 0, 3, kShadow, 0.35);
    RoundedRect(cr, 18, 40, 64, 48, 6);
    FillVertical(cr, Hex(0xFFF3D6), Hex(0xF4D9A8), 40, 88);
    // Striped awning with scalloped edge.
    for (int i = 0; i < 5; ++i) {
        // Five stripes of 15.2 cover 12 to 88.
        const double x = 12 + i * 15.2;
        cairo_move_to(cr, x, 20);
        cairo_line_to(cr, x + 15.2, 20);
        cairo_line_to(cr, x + 15.2, 40);
        // The scallop begins exactly where the last line ended, on the stripe's right edge, and
        // swings through the bottom to the left edge, reaching y = 47.6.
        cairo_arc(cr, x + 7.6, 40, 7.6, 0, M_PI);
        cairo_close_path(cr);
        // Even stripes are blue, so with five of them both ends of the awning match.
        SetColor(cr, i % 2 ? Hex(0xFFFFFF) : Hex(0x4FB3F0));
        cairo_fill(cr);
    }
    RoundedRect(cr, 10, 14, 80, 8, 4);
    SetColor(cr, Hex(0x2F86C9));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 34, 52);
    cairo_scale(cr, 0.32, 0.32);
    DrawGem(cr, kGem, true, false);
    cairo_restore(cr);
}

void PuzzlePiecePath(cairo_t* cr)
{
    cairo_move_to(cr, 20, 30);
    cairo_line_to(cr, 40, 30);
    // The control points only pull the curve: with them at y = 14 the top knob reaches y = 18. The
    // left and right knobs also bulge outwards, and the bottom edge stays straight.
    cairo_curve_to(cr, 34, 14, 66, 14, 60, 30);
    cairo_line_to(cr, 80, 30);
    cairo_line_to(cr, 80, 48);
    cairo_curve_to(cr, 94, 42, 94, 72, 80, 66);
    cairo_line_to(cr, 80, 86);
    cairo_line_to(cr, 20, 86);
    cairo_line_to(cr, 20, 66);
    cairo_curve_to(cr, 6, 72, 6, 42, 20, 48);
    cairo_close_path(cr);
}

void DrawSpecial(cairo_t* cr)
{
    SoftShadow(cr, PuzzlePiecePath, 6, 0, 3, kShadow, 0.35);
    PuzzlePiecePath(cr);
    FillVertical(cr, Hex(0xC39BFF), Hex(0x8A5BE0), 14, 86, true);
    SetColor(cr, Hex(0x6A3FC0));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A paw print: the baby animals series.
    SetColor(cr, Hex(0xFFFFFF), 0.95);
    cairo_save(cr);
    // The main pad is a circle widened to 10.8 x 9; the toes around it stay round.
    cairo_translate(cr, 50, 66);
    cairo_scale(cr, 1.2, 1);
    Circle(cr, 0, 0, 9);
    cairo_restore(cr);
    cairo_fill(cr);
    for (const auto& [x, y] : { std::pair { 35.0, 52.0 }, std::pair { 45.0, 44.0 }, std::pair { 55.0, 44.0 },
                                std::pair { 65.0, 52.0 } }) {
        Circle(cr, x, y, 5);
        cairo_fill(cr);
    }
}

void DrawPalette(cairo_t* cr)
{
    auto board = [](cairo_t* c) {
        cairo_move_to(c, 50, 12);
        cairo_curve_to(c, 90, 12, 96, 48, 84, 62);
        cairo_curve_to(c, 76, 72, 62, 60, 60, 74);
        cairo_curve_to(c, 58, 88, 40, 90, 28, 84);
        cairo_curve_to(c, 6, 72, 6, 20, 50, 12);
        cairo_close_path(c);
        Circle(c, 66, 72, 0.1);
    };
    SoftShadow(cr, board, 6, 0, 3, kShadow, 0.35);
    board(cr);
    FillVertical(cr, Hex(0xF6D7A7), Hex(0xD9A866), 12, 90, true);
    SetColor(cr, Hex(0xA8743C));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Blobs and colours are matched by index and the loop runs to five, so a new paint needs an
    // entry in both lists and a higher bound.
    const std::pair<double, double> blobs[] = { { 32, 30 }, { 52, 24 }, { 72, 32 }, { 26, 52 }, { 40, 72 } };
    const unsigned colors[] = { 0xF2594B, 0xFFC23A, 0x6CC644, 0x45A8EE, 0x9B72E0 };
    for (int i = 0; i < 5; ++i) {
        Circle(cr, blobs[i].first, blobs[i].second, 7.5);
        SetColor(cr, Hex(colors[i]));
        cairo_fill(cr);
        // The small white spot sits up and to the left of the blob's centre and moves with it.
        Circle(cr, blobs[i].first - 2, blobs[i].second - 2.5, 2.2);
        SetColor(cr, Hex(0xFFFFFF), 0.7);
        cairo_fill(cr);
    }
}

void DrawHand(cairo_t* cr)
{
    // The hand is five overlapping rounded rectangles in one path. Each is a closed shape of its
    // own, so stroking also draws lines inside the hand.
    auto hand = [](cairo_t* c) {
        RoundedRect(c, 40, 8, 16, 50, 8);           // pointing finger
        RoundedRect(c, 30, 44, 46, 44, 16);         // palm
        RoundedRect(c, 54, 40, 14, 24, 7);
        RoundedRect(c, 66, 44, 14, 24, 7);
        RoundedRect(c, 20, 50, 22, 14, 7);          // thumb
    };
    SoftShadow(cr, hand, 6, 0, 4, kShadow, 0.4);
    cairo_save(cr);
    hand(cr);
    cairo_set_line_width(cr, 6);
    SetColor(cr, Hex(0x8A5A32));
    cairo_stroke(cr);
    cairo_restore(cr);
    // The path is laid again because the stroke used it up. Filling after the stroke hides the
    // inner lines and leaves a 3-unit outline around the joined shape; filling first would show
    // every seam.
    hand(cr);
    FillVertical(cr, Hex(0xFFE2C6), Hex(0xF5B98C), 8, 88);
    RoundedRect(cr, 43, 11, 10, 9, 4);
    SetColor(cr, Hex(0xFFFFFF), 0.6);
    cairo_fill(cr);
}

void DrawSparkle(cairo_t* cr, Rgb color)
{
    Glow(cr, [](cairo_t* c) { Circle(c, 50, 50, 18); }, 20, color, 0.9);
    StarPath(cr, 50, 50, 46, 8, 4, 0.05);
    SetColor(cr, Lighter(color, 0.6));
    cairo_fill(cr);
    // This star stays in the path and is filled in white together with the turned one below.
    StarPath(cr, 50, 50, 24, 5, 4, 0.05);
    cairo_save(cr);
    // Moving to the centre, turning and moving back rotates by 45 degrees about (50, 50). Points
    // already in the path are not affected, so only the second star is turned.
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, M_PI / 4);
    cairo_translate(cr, -50, -50);
    StarPath(cr, 50, 50, 26, 6, 4, 0.05);
    cairo_restore(cr);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
}

// Wraps a drawing made for the 100 x 100 box into an item of any size. The wrapper holds its own
// copy of the callback, since drawing happens long after this returns.
ArtItem Picture(const std::string& name, const std::string& folder, int w, int h,
                std::function<void(cairo_t*)> draw, const std::string& package = "PT")
{
    ArtItem item;
    item.name = name;
    item.file = "art/" + folder + "/" + name + ".png";
    item.width = w;
    item.height = h;
    item.package = package;
    item.draw = [draw](cairo_t* cr, double ww, double hh) {
        // The smaller side sets the scale, so the picture is never stretched, and the rest is
        // split evenly. An item of 200 x 100 gets scale 1 and a shift of 50 to the right. The
        // shift comes before the scaling and so counts in pixels.
        const double s = std::min(ww, hh) / 100;
        cairo_translate(cr, (ww - 100 * s) / 2, (hh - 100 * s) / 2);
        cairo_scale(cr, s, s);
        draw(cr);
    };
    return item;
}

} // namespace

// Glyph items are square, so the width alone gives the scale. The callback runs twice, once for
// the shadow and once for the white glyph, and should not rely on state left by an earlier run.
ArtItem Glyph(const std::string& name, int size, std::function<void(cairo_t*)> glyph, bool slashed)
{
    ArtItem item;
    item.name = name;
    item.file = "art/icons/" + name + ".png";
    item.width = item.height = size;
    item.draw = [glyph, slashed](cairo_t* cr, double w, double) {
        cairo_scale(cr, w / 100, w / 100);
        // Shrinks the box to 88 units, covering 6 to 94 across and 5 to 93 down, which leaves a
        // margin for the shadow.
        cairo_translate(cr, 6, 5);
        cairo_scale(cr, 0.88, 0.88);
        // The shadow grows with the icon: at size 80 the two factors give 4 and 2.4.
        ShadowOf(cr, glyph, w * 0.05, 0, w * 0.03, kShadow, 0.45);
        // Glyphs paint with whatever source is current, so white is set after the shadow and right
        // before the call.
        cairo_set_source_rgb(cr, 1, 1, 1);
        glyph(cr);
        // The slash goes on top of the finished glyph and takes no part in the shadow.
        if (slashed)
            OffSlash(cr);
    };
    return item;
}

ArtItem CentredPicture(const std::string& name, const std::string& folder, int w, int h,
                       std::function<void(cairo_t*)> draw)
{
    // Picture is local to this file; this function offers it to other catalogues, with the default
    // package.
    return Picture(name, folder, w, h, std::move(draw));
}

// Builds descriptions only. The callbacks run later, possibly several at once on different
// threads, so they must not share data that changes. Item names also become file names and JSON
// keys, so each has to be unique within its package.
std::vector<ArtItem> IconArt()
{
    std::vector<ArtItem> items;
    // Game items named by the windows.
    items.push_back(Picture("zhuans", "items", 96, 96, [](cairo_t* cr) { DrawGem(cr, kGem, true, true); }));
    items.push_back(Picture("tishi", "items", 96, 96, [](cairo_t* cr) { DrawBulb(cr, false); }));
    items.push_back(Picture("djdengp", "items", 160, 160, [](cairo_t* cr) { DrawBulb(cr, true); }));
    items.push_back(Picture("yxzuais", "items", 160, 160, DrawCoinPack));
    items.push_back(Picture("lock", "items", 80, 80, DrawPadlock));
    items.push_back(Picture("gift", "items", 128, 128, DrawGift));
    items.push_back(Picture("trophy", "items", 96, 96, DrawTrophy));
    // Navigation bar pictures.
    items.push_back(Picture("nav_shop", "nav", 112, 112, DrawShop));
    items.push_back(Picture("nav_challenge", "nav", 112, 112, DrawCalendar));
    items.push_back(Picture("nav_home", "nav", 112, 112, DrawHouse));
    items.push_back(Picture("nav_special", "nav", 112, 112, DrawSpecial));
    items.push_back(Picture("nav_themes", "nav", 112, 112, DrawPalette));
    // White glyphs for the round buttons.
    items.push_back(Glyph("icon_settings", 80, GearGlyph));
    items.push_back(Glyph("icon_close", 72, CloseGlyph));
    items.push_back(Glyph("icon_home", 80, HouseGlyph));
    items.push_back(Glyph("icon_sound_on", 80, [](cairo_t* cr) { SoundGlyph(cr, true); }));
    // The muted speaker has a cross of its own and takes no slash, unlike the music and vibration
    // icons.
    items.push_back(Glyph("icon_sound_off", 80, [](cairo_t* cr) { SoundGlyph(cr, false); }));
    items.push_back(Glyph("icon_music_on", 80, NoteGlyph));
    items.push_back(Glyph("icon_music_off", 80, NoteGlyph, true));
    items.push_back(Glyph("icon_vibration_on", 80, [](cairo_t* cr) { PhoneGlyph(cr, true); }));
    items.push_back(Glyph("icon_vibration_off", 80, [](cairo_t* cr) { PhoneGlyph(cr, false); }, true));
    items.push_back(Glyph("icon_pause", 80, PauseGlyph));
    items.push_back(Glyph("icon_play", 80, PlayGlyph));
    items.push_back(Glyph("icon_restart", 80, RestartGlyph));
    items.push_back(Glyph("icon_share", 80, ShareGlyph));
    items.push_back(Glyph("icon_video", 80, VideoGlyph));
    items.push_back(Glyph("icon_language", 80, GlobeGlyph));
    items.push_back(Glyph("icon_privacy", 80, ShieldGlyph));
    items.push_back(Glyph("icon_exit", 80, ExitGlyph));
    items.push_back(Glyph("icon_hint", 80, BulbGlyph));
    items.push_back(Glyph("icon_star", 80, StarGlyph));
    items.push_back(Glyph("icon_task", 80, TaskGlyph));
    items.push_back(Glyph("icon_more", 80, MoreGlyph));
    items.push_back(Glyph("icon_back", 80, BackGlyph));
    items.push_back(Glyph("icon_plus", 48, PlusGlyph));
    items.push_back(Glyph("icon_check", 80, CheckGlyph));
    items.push_back(Glyph("icon_rank", 80, RankGlyph));
    // Small helpers for the shared package: the flying coin, the touch sparkle, the guide hand.
    items.push_back(Picture("iconfly_Nolight_icon", "utils", 72, 72,
                            [](cairo_t* cr) { DrawGem(cr, kGem, false, false); }, "UtilsPkg"));
    // The last argument lists the item under the shared package instead of the default one.
    items.push_back(Picture("fasan_spark", "utils", 96, 96,
                            [](cairo_t* cr) { DrawSparkle(cr, Hex(0xFFE27A)); }, "UtilsPkg"));
    items.push_back(Picture("guide_hand", "utils", 128, 128, DrawHand, "UtilsPkg"));
    // Particle sprites for the spray and confetti effects.
    items.push_back(Picture("fx_spark", "fx", 48, 48, [](cairo_t* cr) { DrawSparkle(cr, Hex(0xFFFFFF)); }, "UtilsPkg"));
    items.push_back(Picture("fx_dot", "fx", 32, 32, [](cairo_t* cr) {
        cairo_arc(cr, 50, 50, 48, 0, 2 * M_PI);
        // The gradient has the same centre and radius as the circle and reaches zero alpha at the
        // rim, so the dot has no hard edge.
        cairo_pattern_t* p = cairo_pattern_create_radial(50, 50, 0, 50, 50, 48);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        // Drops the reference from the create call; the context keeps its own while the pattern is
        // its source.
        cairo_pattern_destroy(p);
    }, "UtilsPkg"));
    const unsigned confetti[] = { 0xF2594B, 0xFFC23A, 0x6CC644, 0x45A8EE, 0x9B72E0, 0xFF7FB5 };
    // The bound has to match the colour list. Names count from 1, so i = 0 gives fx_confetti1.
    for (int i = 0; i < 6; ++i) {
        const Rgb c = Hex(confetti[i]);
        // The colour and index are captured by value, as the loop variables are gone when the
        // callback runs.
        items.push_back(Picture("fx_confetti" + std::to_string(i + 1), "fx", 28, 28, [c, i](cairo_t* cr) {
            // Shapes alternate: pieces 1, 3 and 5 are strips, and 2, 4 and 6 are discs.
            if (i % 2 == 0)
                RoundedRect(cr, 20, 32, 60, 36, 6);
            else
                Circle(cr, 50, 50, 30);
            FillVertical(cr, Lighter(c, 0.3), c, 30, 70);
        }, "UtilsPkg"));
    }
    return items;
}

} // namespace assetgen::uiart
