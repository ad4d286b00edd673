// The "My photos" art: white glyphs for its buttons (a photo, a bin, an
// arrow up a folder) and the picker's colourful folder. Every drawing works
// in a 100 x 100 box scaled to the item's size.

#include "tools/assetgen/UiArtItem.h"

#include <cmath>

namespace assetgen::uiart {

using namespace palette;

namespace {

// A framed picture: a mountain under the sun.
void PhotoGlyph(cairo_t* cr)
{
    RoundedRect(cr, 12, 22, 76, 58, 9);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_move_to(cr, 20, 72);
    cairo_line_to(cr, 40, 46);
    cairo_line_to(cr, 52, 60);
    cairo_line_to(cr, 62, 50);
    cairo_line_to(cr, 80, 72);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 66, 38, 7, 0, 2 * M_PI);
    cairo_fill(cr);
}

void BinGlyph(cairo_t* cr)
{
    RoundedRect(cr, 16, 22, 68, 10, 4);
    RoundedRect(cr, 40, 13, 20, 11, 3);
    cairo_fill(cr);
    cairo_move_to(cr, 23, 36);
    cairo_line_to(cr, 77, 36);
    cairo_line_to(cr, 72, 88);
    cairo_line_to(cr, 28, 88);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Slots cut into the body.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (double x : { 38.0, 50.0, 62.0 }) {
        cairo_move_to(cr, x, 46);
        cairo_line_to(cr, x, 78);
    }
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void FolderShape(cairo_t* cr)
{
    cairo_move_to(cr, 10, 30);
    cairo_line_to(cr, 10, 22);
    cairo_line_to(cr, 40, 22);
    cairo_line_to(cr, 48, 30);
    cairo_line_to(cr, 90, 30);
    cairo_line_to(cr, 90, 82);
    cairo_line_to(cr, 10, 82);
    cairo_close_path(cr);
}

// One level up: an arrow pointing up out of a folder.
void UpGlyph(cairo_t* cr)
{
    cairo_move_to(cr, 50, 14);
    cairo_line_to(cr, 78, 44);
    cairo_line_to(cr, 60, 44);
    cairo_line_to(cr, 60, 84);
    cairo_line_to(cr, 40, 84);
    cairo_line_to(cr, 40, 44);
    cairo_line_to(cr, 22, 44);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void DrawFolder(cairo_t* cr)
{
    SoftShadow(cr, FolderShape, 4, 0, 3, kShadow, 0.35);
    FolderShape(cr);
    FillVertical(cr, Lighter(kYellow, 0.25), Darker(kYellow, 0.1), 22, 82);
    // The front flap, a shade lighter.
    RoundedRect(cr, 10, 40, 80, 42, 4);
    FillVertical(cr, Lighter(kYellow, 0.45), kYellow, 40, 82);
}

} // namespace

std::vector<ArtItem> PhotoArt()
{
    std::vector<ArtItem> items;
    items.push_back(Glyph("icon_photo", 80, PhotoGlyph));
    items.push_back(Glyph("icon_bin", 80, BinGlyph));
    items.push_back(Glyph("icon_up", 80, UpGlyph));
    items.push_back(CentredPicture("photo_folder", "items", 160, 160, DrawFolder));
    return items;
}

} // namespace assetgen::uiart
