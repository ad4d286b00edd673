// The "layouts" generator: for the forty board layouts it writes
//   art/pieces/tuxingN_M.png  the shape ("_Mask": white, alpha = the piece) and
//                             seam ("_Wmask": a white line along the outline)
//                             image of every group, sized to the piece's view;
//   UI/PT@layouts.json        the layout components, one piece component per
//                             group with its "_Duang" bump, and "PtBg";
//   layouts/<Name>.json       a summary per layout for the game's checks and tests.

#include <cairo.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/assetgen/Generators.h"
#include "tools/assetgen/LayoutCatalogue.h"
#include "tools/assetgen/PictureSize.h"
#include "tools/assetgen/PieceOutline.h"

namespace assetgen {
namespace {

using nlohmann::ordered_json;

// Width in pixels of the strong part of the seam line, measured inward from the outline.
constexpr double kSeamWidth = 3.0;

// Group 0 has no number: Pieces_8_D_Unit, then Pieces_8_D_Unit1. The components are defined and
// referred to through this one function, so the names cannot drift apart.
std::string PieceComponentName(const LayoutModel& layout, int group)
{
    return layout.name + "_Unit" + (group == 0 ? std::string() : std::to_string(group));
}

// The first piece stands for its group: its view gives the size of the shape images and of the
// piece component. The fallback needs a layout with at least one piece.
const PieceModel& FirstOfGroup(const LayoutModel& layout, int group)
{
    for (const PieceModel& piece : layout.pieces) {
        if (piece.group == group)
            return piece;
    }
    return layout.pieces.front();
}

bool WriteShapeImage(const std::string& path, const LayoutModel& layout, const PieceModel& piece, bool seam)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, piece.view.w, piece.view.h);
    cairo_t* cr = cairo_create(surface);
    TraceOutline(cr, piece, layout.knob, piece.view.x, piece.view.y);
    // The clip cuts off the outer half of each stroke, so both widths below are double what stays
    // visible. The path has to survive the clip, since the strokes still need it.
    if (seam) {
        // The line lies inside the shape, so nothing of it shows past the piece.
        cairo_clip_preserve(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // A faint wide line goes down first, 7.5 pixels visible, and the strong 3 pixel line is
        // drawn over it. The first stroke must preserve the path for the second.
        cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
        cairo_set_line_width(cr, kSeamWidth * 5);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
        cairo_set_line_width(cr, kSeamWidth * 2);
        cairo_stroke(cr);
    } else {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    // Cairo keeps an error in the surface itself, so a surface that could not be created is also
    // reported here.
    const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok)
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
    return ok;
}

double NudgeOf(const LayoutModel& layout, int index)
{
    for (const auto& [piece, dy] : layout.nudges) {
        if (piece == index)
            return dy;
    }
    return 0.0;
}

// Two tweens back to back: up to 1.1 until 0.15, then down to 1 again, so the piece ends at the
// scale it started with.
ordered_json Duang()
{
    return ordered_json::array({
        { { "target", "" }, { "prop", "scale" }, { "from", 1 }, { "to", 1.1 }, { "at", 0 }, { "dur", 0.15 }, { "ease", "sineOut" } },
        { { "target", "" }, { "prop", "scale" }, { "from", 1.1 }, { "to", 1 }, { "at", 0.15 }, { "dur", 0.15 }, { "ease", "sineIn" } },
    });
}

ordered_json LayoutComponent(const LayoutModel& layout)
{
    ordered_json children = ordered_json::array();
    children.push_back({ { "type", "component" }, { "name", "_PtBg" }, { "component", "PtBg" }, { "xy", { 0, 0 } } });
    for (const PieceModel& piece : layout.pieces) {
        // The centre of the view, not of the body: a 30 pixel tab on the right moves it 15 pixels
        // to the right. The pivot of 0.5 with `anchor` goes with these centre coordinates.
        const double cx = piece.view.x + piece.view.w / 2.0;
        const double cy = piece.view.y + piece.view.h / 2.0 - NudgeOf(layout, piece.index);
        const std::string component = PieceComponentName(layout, piece.group);
        children.push_back({ { "type", "component" }, { "name", std::to_string(piece.index) }, { "component", component },
            { "xy", { cx, cy } }, { "anchor", true }, { "pivot", { 0.5, 0.5 } }, { "size", { piece.view.w, piece.view.h } },
            { "data", component } });
    }
    return { { "size", { kPictureWidth, kPictureHeight } }, { "children", children } };
}

// One letter per side in the order of piece.sides: F for flat, T for tab, B for blank.
std::string SideCode(const PieceModel& piece)
{
    std::string code;
    for (Side side : piece.sides)
        code += side == Side::Flat ? 'F' : side == Side::Tab ? 'T' : 'B';
    return code;
}

ordered_json Summary(const LayoutModel& layout)
{
    ordered_json groups = ordered_json::array();
    // Position g in mask and wmask is the group number that the pieces refer to.
    for (std::size_t g = 0; g < layout.mask.size(); ++g) {
        groups.push_back({ { "component", PieceComponentName(layout, static_cast<int>(g)) }, { "wmask", layout.wmask[g] },
            { "mask", layout.mask[g] }, { "wmaskFile", "art/pieces/" + layout.wmask[g] + ".png" },
            { "maskFile", "art/pieces/" + layout.mask[g] + ".png" } });
    }
    ordered_json pieces = ordered_json::array();
    for (const PieceModel& piece : layout.pieces) {
        const auto& b = piece.body;
        const auto& v = piece.view;
        // `home` is the plain centre of the view and `nudge` is listed beside it, whereas
        // LayoutComponent has already subtracted the nudge from its xy.
        pieces.push_back({ { "index", piece.index }, { "group", piece.group }, { "body", { b.x, b.y, b.w, b.h } },
            { "view", { v.x, v.y, v.w, v.h } }, { "home", { v.x + v.w / 2.0, v.y + v.h / 2.0 } },
            { "nudge", NudgeOf(layout, piece.index) }, { "sides", SideCode(piece) } });
    }
    return { { "name", layout.name }, { "width", kPictureWidth }, { "height", kPictureHeight },
        { "homeProgress", layout.homeProgress }, { "knob", layout.knob }, { "groups", groups }, { "pieces", pieces } };
}

// Without indentation: the game parses the package part at every start (it
// halves its bytes); `jq .` shows it laid out.
bool WriteJson(const std::string& path, const ordered_json& json)
{
    // Binary mode keeps the newline a single byte on every platform.
    std::ofstream out(path, std::ios::binary);
    out << json.dump() << '\n';
    // A failed open leaves the stream in an error state that the output above does not clear, so
    // this one test covers opening too.
    return static_cast<bool>(out);
}

} // namespace

bool GenerateLayouts(const std::string& outDir, unsigned threads)
{
    // Errors in creating folders are not thrown; a folder that is really missing shows up as a
    // failed write below.
    std::error_code ec;
    std::filesystem::create_directories(outDir + "/art/pieces", ec);
    std::filesystem::create_directories(outDir + "/layouts", ec);
    std::filesystem::create_directories(outDir + "/UI", ec);
    const std::vector<LayoutModel> layouts = BuildAllLayouts();

    bool ok = true;
    // Also serves as the record of images already drawn. The insertion order is kept, so the same
    // layouts give the same file.
    ordered_json items = ordered_json::object();
    ordered_json components = ordered_json::object();
    components["PtBg"] = { { "size", { kPictureWidth, kPictureHeight } },
        { "children", ordered_json::array({ { { "type", "loader" }, { "name", "icon" }, { "xy", { 0, 0 } },
            { "size", { kPictureWidth, kPictureHeight } }, { "fill", "fill" } } }) } };
    for (const LayoutModel& layout : layouts) {
        for (std::size_t g = 0; g < layout.mask.size(); ++g) {
            const PieceModel& reference = FirstOfGroup(layout, static_cast<int>(g));
            // Shared images are drawn once, from the first layout that names them.
            for (const auto& [name, seam] : { std::pair { layout.wmask[g], true }, std::pair { layout.mask[g], false } }) {
                // For example, Pieces_15_S and Pieces_21_S both use the tuxing15 images, which are
                // drawn from Pieces_15_S as it comes first.
                if (items.contains(name))
                    continue;
                const std::string file = "art/pieces/" + name + ".png";
                items[name] = file;
                // The write stands before `&& ok` so that it still runs after an earlier failure;
                // the other writes follow the same pattern.
                ok = WriteShapeImage(outDir + "/" + file, layout, reference, seam) && ok;
            }
            // Defined for each layout even when the images are shared, because the piece size may
            // differ between them.
            components[PieceComponentName(layout, static_cast<int>(g))] = { { "size", { reference.view.w, reference.view.h } },
                { "transitions", { { "_Duang", Duang() } } } };
        }
        components[layout.name] = LayoutComponent(layout);
        ok = WriteJson(outDir + "/layouts/" + layout.name + ".json", Summary(layout)) && ok;
    }
    const ordered_json package = { { "name", "PT" }, { "items", items }, { "components", components } };
    ok = WriteJson(outDir + "/UI/PT@layouts.json", package) && ok;
    return ok;
}

} // namespace assetgen
