// The leaderboard's own art: medals for the first three ranks ("medal_1" to
// "medal_3": a ribbon and a round medal with its number) and the pencil glyph
// of the button that changes the player's name ("icon_pencil"). Drawn in a
// 100 x 100 box scaled to the item's size.

#include "tools/assetgen/UiArtItem.h"

#include <cmath>

namespace assetgen::uiart {

using namespace palette;

namespace {

struct MedalLook {
    Rgb light;
    Rgb dark;
    Rgb ribbon;
};

void DrawMedal(cairo_t* cr, int rank, const MedalLook& look)
{
    // Two ribbon tails behind the medal.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 50 + side * 6, 8);
        cairo_line_to(cr, 50 + side * 26, 8);
        cairo_line_to(cr, 50 + side * 16, 48);
        cairo_line_to(cr, 50 - side * 4, 48);
        cairo_close_path(cr);
        SetColor(cr, side < 0 ? look.ribbon : Darker(look.ribbon, 0.18));
        cairo_fill(cr);
    }
    const auto disc = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, 50, 60, 33, 0, 2 * M_PI);
    };
    SoftShadow(cr, disc, 5, 0, 3, kShadow, 0.35);
    disc(cr);
    FillRadial(cr, Lighter(look.light, 0.35), look.dark, 42, 50, 40);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 60, 25, 0, 2 * M_PI);
    SetColor(cr, Darker(look.dark, 0.15), 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    TextLook number;
    number.size = 34;
    number.fill = Hex(0xFFFFFF);
    number.outline = 4;
    number.outlineColor = Darker(look.dark, 0.35);
    CentredText(cr, std::to_string(rank), 50, 61, number);
}

void PencilGlyph(cairo_t* cr)
{
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, M_PI / 4);
    // Body, with the eraser end rounded and the point sharpened.
    RoundedRect(cr, -11, -40, 22, 58, 5);
    cairo_fill(cr);
    cairo_move_to(cr, -11, 22);
    cairo_line_to(cr, 11, 22);
    cairo_line_to(cr, 0, 42);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

ArtItem Item(const std::string& name, const std::string& folder, int size, std::function<void(cairo_t*)> draw)
{
    ArtItem item;
    item.name = name;
    item.file = "art/" + folder + "/" + name + ".png";
    item.width = item.height = size;
    item.draw = [draw](cairo_t* cr, double w, double) {
        cairo_scale(cr, w / 100, w / 100);
        draw(cr);
    };
    return item;
}

} // namespace

std::vector<ArtItem> ServicesArt()
{
    const MedalLook looks[] = {
        {Hex(0xFFD54A), Hex(0xE09A18), Hex(0xE5483D)}, // gold
        {Hex(0xE4E8EE), Hex(0x9AA3AE), Hex(0x45A8EE)}, // silver
        {Hex(0xF0B07A), Hex(0xB06A34), Hex(0x6CC644)}, // bronze
    };
    std::vector<ArtItem> items;
    for (int rank = 1; rank <= 3; ++rank)
        items.push_back(Item("medal_" + std::to_string(rank), "items", 96,
                             [rank, look = looks[rank - 1]](cairo_t* cr) { DrawMedal(cr, rank, look); }));
    items.push_back(Item("icon_pencil", "icons", 72, [](cairo_t* cr) {
        cairo_translate(cr, 6, 5);
        cairo_scale(cr, 0.88, 0.88);
        ShadowOf(cr, PencilGlyph, 3.6, 0, 2.2, kShadow, 0.45);
        cairo_set_source_rgb(cr, 1, 1, 1);
        PencilGlyph(cr);
    }));
    return items;
}

} // namespace assetgen::uiart
