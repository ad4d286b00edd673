// The play window's own glyphs: undo (an arrow turning back) and peek (an
// eye), white on the round buttons beside the progress bar.

#include "tools/assetgen/UiArtItem.h"

#include <cmath>

namespace assetgen::uiart {

namespace {

// An arc from the bottom round the right and over the top, ending on the
// left in an arrow head that points down: a turn back.
void UndoGlyph(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 54, 56, 28, M_PI * 0.5, M_PI * 1.08);
    RoundStroke(cr, 11);
    cairo_move_to(cr, 11, 46);
    cairo_line_to(cr, 43, 46);
    cairo_line_to(cr, 27, 72);
    cairo_close_path(cr);
    cairo_set_line_width(cr, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void EyeGlyph(cairo_t* cr)
{
    cairo_move_to(cr, 8, 50);
    cairo_curve_to(cr, 28, 20, 72, 20, 92, 50);
    cairo_curve_to(cr, 72, 80, 28, 80, 8, 50);
    cairo_close_path(cr);
    RoundStroke(cr, 9);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 50, 15, 0, 2 * M_PI);
    cairo_fill(cr);
}

} // namespace

std::vector<ArtItem> BoardArt()
{
    return { Glyph("icon_undo", 80, UndoGlyph), Glyph("icon_peek", 80, EyeGlyph) };
}

} // namespace assetgen::uiart
