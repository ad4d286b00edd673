/*
 * Turns a compact table of board layouts into full models with a rectangle, group and side shapes
 * for every piece. Each table entry is expanded into one grid or two stacked bands, and its cut
 * then decides which sides carry knobs. The knob size follows from the finished pieces, is evened
 * out between layouts that share shape images, and only then are the views computed. That order
 * matters: sides must be set before the knob is measured, and the knob must be final before a view
 * is derived from it.
 */
#include "tools/assetgen/LayoutCatalogue.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "tools/assetgen/PictureSize.h"

namespace assetgen {
namespace {

// The groups a cut hands out must match the entry's `groups`, because Build makes image names from
// that number alone.
enum class Cut {
    Plain,         // one group of rectangles
    ColumnPairs,   // columns 2k and 2k+1 joined by knobs: groups 0 and 1
    RowPairs,      // rows 2k and 2k+1 joined by knobs: groups 0 and 1
    ColumnTriples, // three columns joined by knobs: groups 0, 1 and 2
    Blocks,        // 2x2 blocks joined by knobs: groups 0 to 3
    TwoBands,      // two bands of plain rectangles of different sizes: groups 0 and 1
};

struct Band {
    int cols = 0, rows = 0, rowHeight = 0;
};

// The grid or bands decide how many pieces are built, and the number in the name need not agree:
// Pieces_6_A is a 2x2 grid. Entries with the same `image` and group count share their shape
// images.
struct Entry {
    const char* name;
    int count;
    int groups;
    int image;          // the N of the "tuxingN_M" shape images
    double homeProgress;
    Cut cut;
    int cols, rows;     // the grid, for every cut but TwoBands
    Band first, second; // TwoBands: top band (group 0 unless secondOnTop) and bottom band
    std::vector<std::pair<int, double>> nudges;
};

// Gives every listed piece the same offset. LayoutGenerator subtracts it from the centre's y, so
// -0.5 moves a piece half a pixel down.
std::vector<std::pair<int, double>> Shift(std::initializer_list<int> pieces, double dy)
{
    std::vector<std::pair<int, double>> out;
    for (int piece : pieces)
        out.emplace_back(piece, dy);
    return out;
}

std::vector<Entry> Entries()
{
    const Band none {};
    // Both helpers fill Entry by position, so a change to the order of its fields must be repeated
    // here and in `bands`.
    auto grid = [&](const char* name, int count, int groups, int image, double progress, Cut cut, int cols, int rows) {
        return Entry { name, count, groups, image, progress, cut, cols, rows, none, none, {} };
    };
    // Always two groups, one per band. The grid size stays 0, so such an entry must not reach
    // ApplyCut, which divides by the column count.
    auto bands = [&](const char* name, int count, int image, double progress, Band a, Band b) {
        return Entry { name, count, 2, image, progress, Cut::TwoBands, 0, 0, a, b, {} };
    };
    std::vector<Entry> e = {
        grid("Pieces_6_A", 4, 1, 1, 0.98, Cut::Plain, 2, 2),
        grid("Pieces_8_A", 8, 1, 1, 0.98, Cut::Plain, 2, 4),
        grid("Pieces_8_B", 8, 1, 3, 0.98, Cut::Plain, 4, 2),
        grid("Pieces_8_D", 8, 2, 4, 0.96, Cut::ColumnPairs, 2, 4),
        grid("Pieces_10_G", 10, 1, 5, 0.98, Cut::Plain, 2, 5),
        grid("Pieces_10_H", 10, 1, 6, 0.98, Cut::Plain, 2, 5),
        grid("Pieces_10_P", 10, 2, 7, 0.98, Cut::ColumnPairs, 2, 5),
        grid("Pieces_12_C", 12, 1, 8, 0.98, Cut::Plain, 3, 4),
        grid("Pieces_12_I", 12, 2, 9, 0.975, Cut::ColumnPairs, 4, 3),
        grid("Pieces_12_K", 12, 2, 10, 0.99, Cut::RowPairs, 3, 4),
        grid("Pieces_12_O", 12, 2, 11, 0.97, Cut::ColumnPairs, 2, 6),
        grid("Pieces_12_T", 12, 1, 12, 0.98, Cut::Plain, 4, 3),
        grid("Pieces_12_V", 10, 1, 13, 0.97, Cut::Plain, 2, 5),
        grid("Pieces_15_A", 15, 1, 14, 0.98, Cut::Plain, 3, 5),
        grid("Pieces_15_S", 15, 3, 15, 0.97, Cut::ColumnTriples, 3, 5),
        grid("Pieces_16_G", 16, 1, 16, 0.97, Cut::Plain, 4, 4),
        grid("Pieces_18_B", 18, 1, 17, 0.96, Cut::Plain, 3, 6),
        bands("Pieces_18_D", 18, 18, 0.97, { 3, 4, 130 }, { 2, 3, 127 }),
        grid("Pieces_19_W", 18, 1, 19, 0.96, Cut::Plain, 3, 6),
        grid("Pieces_20_A", 20, 1, 20, 0.98, Cut::Plain, 4, 5),
        grid("Pieces_20_M", 20, 2, 21, 0.98, Cut::ColumnPairs, 4, 5),
        grid("Pieces_20_Q", 20, 2, 22, 0.98, Cut::RowPairs, 5, 4),
        grid("Pieces_20_U", 20, 1, 29, 0.97, Cut::Plain, 4, 5),
        grid("Pieces_21_S", 21, 3, 15, 0.98, Cut::ColumnTriples, 3, 7),
        bands("Pieces_22_D", 22, 18, 0.96, { 4, 3, 151 }, { 5, 2, 224 }),
        grid("Pieces_24_A", 24, 1, 26, 0.97, Cut::Plain, 4, 6),
        grid("Pieces_24_O", 24, 2, 27, 0.98, Cut::ColumnPairs, 4, 6),
        grid("Pieces_24_R", 24, 1, 28, 0.98, Cut::Plain, 4, 6),
        grid("Pieces_24_U", 24, 1, 29, 0.97, Cut::Plain, 4, 6),
        grid("Pieces_24_V", 24, 2, 39, 0.95, Cut::RowPairs, 4, 6),
        grid("Pieces_24_W", 24, 4, 30, 0.98, Cut::Blocks, 4, 6),
        bands("Pieces_26_D", 26, 18, 0.96, { 4, 5, 135 }, { 3, 2, 113 }),
        grid("Pieces_28_A", 28, 1, 31, 0.98, Cut::Plain, 4, 7),
        grid("Pieces_28_G", 28, 1, 32, 0.96, Cut::Plain, 4, 7),
        bands("Pieces_32_P", 26, 33, 0.98, { 4, 5, 145 }, { 3, 2, 88 }),
        bands("Pieces_35_M", 35, 34, 0.98, { 4, 5, 113 }, { 5, 3, 112 }),
        bands("Pieces_35_Q", 35, 35, 0.98, { 5, 4, 94 }, { 3, 5, 105 }),
        grid("Pieces_38_G", 38, 1, 36, 0.95, Cut::Plain, 2, 19),
        grid("Pieces_39_B", 39, 1, 37, 0.96, Cut::Plain, 3, 13),
        grid("Pieces_40_A", 40, 1, 38, 0.98, Cut::Plain, 5, 8),
    };
    // Nudges are tied to layouts by name; a renamed entry silently loses its own.
    for (Entry& entry : e) {
        const std::string name = entry.name;
        if (name == "Pieces_10_G")
            entry.nudges = Shift({ 1, 2, 6, 9 }, -0.5);
        else if (name == "Pieces_10_H")
            entry.nudges = Shift({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }, -0.5);
        else if (name == "Pieces_20_A")
            entry.nudges = Shift({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 17, 19 }, -0.5);
        else if (name == "Pieces_20_M")
            entry.nudges = Shift({ 0 }, -0.5);
        else if (name == "Pieces_24_V")
            entry.nudges = Shift({ 1 }, 1.0);
        else if (name == "Pieces_32_P") {
            entry.nudges = Shift({ 0, 1, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19 }, -0.5);
            // Together the two lists cover all 26 pieces without overlap.
            const auto down = Shift({ 3, 7, 20, 21, 22, 23, 24, 25 }, 0.5);
            entry.nudges.insert(entry.nudges.end(), down.begin(), down.end());
        }
    }
    return e;
}

// Row edges of `rows` rows that share `height` pixels as evenly as whole pixels allow.
std::vector<int> RowEdges(int top, int height, int rows)
{
    // Each edge is rounded on its own, so errors do not add up and the last edge is exactly top +
    // height. 901 pixels in 4 rows give edges 0, 225, 451, 676 and 901, that is heights 225, 226,
    // 225 and 225.
    std::vector<int> edges;
    for (int j = 0; j <= rows; ++j)
        edges.push_back(top + (2 * j * height + rows) / (2 * rows));
    return edges;
}

// Appends pieces row by row and numbers them on from those already present, so a second band
// continues the first one's indices.
void AddGrid(LayoutModel& layout, int cols, int top, const std::vector<int>& rowEdges, int group)
{
    const int rows = static_cast<int>(rowEdges.size()) - 1;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            PieceModel piece;
            piece.index = static_cast<int>(layout.pieces.size());
            piece.group = group;
            // A piece's right edge is computed by the same formula as its neighbour's left edge,
            // so rounding leaves neither gap nor overlap between columns.
            const int x0 = c * kPictureWidth / cols;
            const int x1 = (c + 1) * kPictureWidth / cols;
            piece.body = { x0, rowEdges[r], x1 - x0, rowEdges[r + 1] - rowEdges[r] };
            layout.pieces.push_back(piece);
        }
    }
    (void)top;
}

// Recovers column and row from the index, which holds only for a single grid numbered row by row
// from 0.
void ApplyCut(LayoutModel& layout, Cut cut, int cols)
{
    for (PieceModel& piece : layout.pieces) {
        const int c = piece.index % cols;
        const int r = piece.index / cols;
        switch (cut) {
        case Cut::Plain:
        case Cut::TwoBands:
            break;
        // Even columns get a tab on the right and odd ones the matching blank on the left. The
        // column count must be even, or the last column would carry a tab on the border; RowPairs
        // needs the same of its rows.
        case Cut::ColumnPairs:
            piece.group = c % 2;
            piece.sides[c % 2 ? kLeft : kRight] = c % 2 ? Side::Blank : Side::Tab;
            break;
        case Cut::RowPairs:
            piece.group = r % 2;
            piece.sides[r % 2 ? kTop : kBottom] = r % 2 ? Side::Blank : Side::Tab;
            break;
        // The middle column has a blank on the left and a tab on the right, the outer two only the
        // side facing it. The column count must be a multiple of three.
        case Cut::ColumnTriples:
            piece.group = c % 3;
            if (c % 3 < 2)
                piece.sides[kRight] = Side::Tab;
            if (c % 3 > 0)
                piece.sides[kLeft] = Side::Blank;
            break;
        case Cut::Blocks:
            // Numbers the block row by row: 0 and 1 on top, 2 and 3 below.
            piece.group = (c % 2) + 2 * (r % 2);
            piece.sides[c % 2 ? kLeft : kRight] = c % 2 ? Side::Blank : Side::Tab;
            piece.sides[r % 2 ? kTop : kBottom] = r % 2 ? Side::Blank : Side::Tab;
            break;
        }
    }
}

LayoutModel Build(const Entry& entry)
{
    LayoutModel layout;
    layout.name = entry.name;
    layout.homeProgress = entry.homeProgress;
    layout.nudges = entry.nudges;
    const std::string base = "tuxing" + std::to_string(entry.image) + "_";
    // Seam images take the first numbers and shape images the next: image 4 with two groups has
    // wmask tuxing4_1 and tuxing4_2, and mask tuxing4_3 and tuxing4_4.
    for (int g = 0; g < entry.groups; ++g) {
        layout.wmask.push_back(base + std::to_string(g + 1));
        layout.mask.push_back(base + std::to_string(entry.groups + g + 1));
    }
    if (entry.cut == Cut::TwoBands) {
        const int firstHeight = entry.first.rows * entry.first.rowHeight;
        AddGrid(layout, entry.first.cols, 0, RowEdges(0, firstHeight, entry.first.rows), 0);
        // The bottom band takes whatever height the top one leaves, so the picture is always
        // filled. In Pieces_18_D the top uses 4 * 130 = 520 of 901 rows and leaves 381, three rows
        // of 127.
        AddGrid(layout, entry.second.cols, firstHeight, RowEdges(firstHeight, kPictureHeight - firstHeight, entry.second.rows), 1);
    } else {
        AddGrid(layout, entry.cols, 0, RowEdges(0, kPictureHeight, entry.rows), 0);
        ApplyCut(layout, entry.cut, entry.cols);
    }
    return layout;
}

// Three tenths of the smaller side of the smallest knobbed piece makes a knob
// that reads clearly without eating the neighbour.
int DefaultKnob(const LayoutModel& layout)
{
    // 0 means that no knobbed piece has been seen yet; a plain layout keeps it and so gets knob 0.
    int smallest = 0;
    for (const PieceModel& piece : layout.pieces) {
        const bool knobbed = std::any_of(std::begin(piece.sides), std::end(piece.sides), [](Side s) { return s != Side::Flat; });
        if (!knobbed)
            continue;
        const int dim = std::min(piece.body.w, piece.body.h);
        smallest = smallest == 0 ? dim : std::min(smallest, dim);
    }
    return static_cast<int>(std::lround(smallest * 0.3));
}

} // namespace

// Only tabs stick out, so only they enlarge the view; blanks are cut into the body. With knob 30,
// a tab on the left moves x back by 30 and widens the view by 30.
void ComputeViews(LayoutModel& layout)
{
    for (PieceModel& piece : layout.pieces) {
        const int k = layout.knob;
        const int top = piece.sides[kTop] == Side::Tab ? k : 0;
        const int right = piece.sides[kRight] == Side::Tab ? k : 0;
        const int bottom = piece.sides[kBottom] == Side::Tab ? k : 0;
        const int left = piece.sides[kLeft] == Side::Tab ? k : 0;
        piece.view = { piece.body.x - left, piece.body.y - top, piece.body.w + left + right, piece.body.h + top + bottom };
    }
}

std::vector<LayoutModel> BuildAllLayouts()
{
    std::vector<LayoutModel> layouts;
    for (const Entry& entry : Entries()) {
        layouts.push_back(Build(entry));
        layouts.back().knob = DefaultKnob(layouts.back());
    }
    // Layouts that share shape images must share the knob size too, so that
    // one image fits both (only the length along the knobbed side may differ).
    std::map<std::string, int> knobByImage;
    // Keeps the smallest nonzero knob per image, so that it suits the smallest piece: 40 and 32
    // give 32. A knob of 0 never replaces a real one.
    for (const LayoutModel& layout : layouts) {
        auto [it, added] = knobByImage.emplace(layout.mask[0], layout.knob);
        if (!added && layout.knob > 0)
            it->second = it->second == 0 ? layout.knob : std::min(it->second, layout.knob);
    }
    // Needs its own pass, because a later layout may still lower the knob of an earlier one.
    for (LayoutModel& layout : layouts) {
        layout.knob = knobByImage[layout.mask[0]];
        ComputeViews(layout);
    }
    return layouts;
}

} // namespace assetgen
