/*
 * Renders two preview images of generated assets so they can be checked by eye: contact_sheet.png
 * with the UI art and eight mock play screens, and contact_sheet_pictures.jpg with the pictures
 * named in the manifest. Both list their images as Entry records, then load each one, fit it into
 * a grid cell, release it and write its label beneath. A grid image that cannot be loaded shows as
 * a red cross instead of stopping the run. The first sheet fixes the width, which the second
 * reuses. The assets and manifest must already be in the output directory, since everything is
 * read back from disk.
 */
#include "tools/assetgen/ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/assetgen/JpegReader.h"
#include "tools/assetgen/JpegWriter.h"
#include "tools/assetgen/SpecialImages.h"
#include "tools/assetgen/UiArtItem.h"

namespace assetgen {

namespace {

constexpr int kColumns = 12;
constexpr int kCell = 170;        // square image box
constexpr int kLabel = 34;        // room for the name under it
constexpr int kPad = 12;
constexpr int kHeader = 70;
constexpr int kPictureColumns = 15;
// Applied to 660x901 pictures this gives cells of 132x180, the fraction being cut off.
constexpr double kPictureScale = 0.2;

// One image to load and the text under it. Entries are built from brace lists by position, so
// reordering the fields would break the callers.
struct Entry {
    std::string label;
    std::string path; // absolute
    bool jpeg = false;
    int shrink = 1; // a JPEG decodes at 1/shrink of its size
};

// Returns a surface the caller must destroy, or nullptr when the file is missing or is not a
// readable PNG. `shrink` matters for JPEGs alone.
cairo_surface_t* LoadImage(const Entry& entry)
{
    if (!std::filesystem::exists(entry.path))
        return nullptr;
    if (entry.jpeg)
        return ReadJpeg(entry.path, entry.shrink);
    cairo_surface_t* s = cairo_image_surface_create_from_png(entry.path.c_str());
    // On failure cairo hands back an error surface rather than null, so the status has to be
    // tested, and that surface still needs destroying.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return s;
}

// Draws one line of text centred on `cx`, with its baseline at `y`. Text wider than `maxWidth`
// gets a smaller font instead of being cut: 200 units wide at size 15 with room for 170 is drawn
// at 12.75.
void Label(cairo_t* cr, const std::string& text, double cx, double y, double size, double maxWidth)
{
    cairo_select_font_face(cr, "WenQuanYi Micro Hei", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    if (ext.width > maxWidth) {
        cairo_set_font_size(cr, size * maxWidth / ext.width);
        // Measured again because the centring below needs the extents at the reduced size.
        cairo_text_extents(cr, text.c_str(), &ext);
    }
    // Subtracting the bearing centres the visible ink, which need not start at the text origin.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, y);
    cairo_set_source_rgb(cr, 0.3, 0.22, 0.15);
    cairo_show_text(cr, text.c_str());
}

// Draws `image` fitted into the box (never enlarged beyond 1:1), on a checker so alpha shows.
void DrawFitted(cairo_t* cr, cairo_surface_t* image, double x, double y, double boxW, double boxH)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, boxW, boxH);
    // The 10-unit tiles can overrun the box: a width of 132 takes 14 columns, and the clip trims
    // the last one.
    cairo_clip(cr);
    for (int cy = 0; cy < boxH / 10; ++cy) {
        for (int cx = 0; cx < boxW / 10; ++cx) {
            const bool dark = (cx + cy) % 2 == 0;
            cairo_set_source_rgb(cr, dark ? 0.86 : 0.93, dark ? 0.84 : 0.91, dark ? 0.82 : 0.89);
            cairo_rectangle(cr, x + cx * 10, y + cy * 10, 10, 10);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    // A null image is allowed and leaves a red cross on the checker, so a missing file stands out
    // on the sheet.
    if (!image) {
        cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);
        cairo_set_line_width(cr, 4);
        cairo_move_to(cr, x + 20, y + 20);
        cairo_line_to(cr, x + boxW - 20, y + boxH - 20);
        cairo_move_to(cr, x + boxW - 20, y + 20);
        cairo_line_to(cr, x + 20, y + boxH - 20);
        cairo_stroke(cr);
        return;
    }
    const double w = cairo_image_surface_get_width(image);
    const double h = cairo_image_surface_get_height(image);
    // The smaller ratio wins, which keeps the proportions. A 340x170 image in a 170x170 box gets
    // 0.5, becoming 170x85 with 42.5 free above and below.
    const double scale = std::min({ 1.0, boxW / w, boxH / h });
    cairo_save(cr);
    cairo_translate(cr, x + (boxW - w * scale) / 2, y + (boxH - h * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, image, 0, 0);
    // The filter belongs to the source pattern, so it must be set after the source surface, which
    // installs a new pattern.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Every picture the manifest names, level pictures first in level order, each
// labelled with what it shows.
std::vector<Entry> AllPictures(const std::string& outDir)
{
    std::vector<Entry> out;
    std::ifstream in(outDir + "/imgs/manifest.json", std::ios::binary);
    // With exceptions turned off, an absent or malformed manifest yields a discarded value, and
    // the caller gets an empty list.
    const nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
    if (manifest.is_discarded() || !manifest.contains("pictures"))
        return out;
    for (const nlohmann::json& picture : manifest["pictures"]) {
        const std::string name = picture.value("name", "");
        std::string label = name + " " + picture.value("kind", "");
        if (picture.value("kind", "") == "baby animal" && !picture["subjects"].empty())
            label = name + " " + picture["subjects"][0].get<std::string>();
        // A quarter of 660x901 is about 165x225, still larger than the 132x180 cell, so the
        // quicker decode never leaves a picture too small to fill it.
        out.push_back({ label, outDir + "/" + picture.value("file", ""), true, 4 });
    }
    return out;
}

constexpr double kBoardScale = 0.3;
constexpr int kBoardTop = 190; // where the framed picture sits in the preview screen

// One screen as the play window shows it: a background, a picture and a frame's four pieces.
void DrawBoard(cairo_t* cr, const std::string& outDir, int frame, int background, int picture, double x, double y)
{
    // Positions are in the 720x1280 units of the full screen, because the scale below is already
    // in force when this runs. A file that fails to load is skipped, leaving whatever was painted
    // beneath.
    auto paint = [&](const std::string& file, double px, double py, bool jpeg) {
        cairo_surface_t* image = LoadImage({ "", outDir + "/" + file, jpeg });
        if (!image)
            return;
        cairo_set_source_surface(cr, image, px, py);
        cairo_paint(cr);
        cairo_surface_destroy(image);
    };
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, kBoardScale, kBoardScale);
    cairo_rectangle(cr, 0, 0, 720, 1280);
    cairo_clip(cr);
    paint("art/backgrounds/bg" + std::to_string(background) + ".jpg", 0, 0, true);
    // Painted after the background and before the frame, so the frame pieces lie on top. At
    // 660x901 the picture spans x 30 to 690 and y 220 to 1121, which is where the side and bottom
    // pieces begin.
    paint("imgs/" + std::to_string(picture) + ".jpg", 30, kBoardTop + 30, true);
    const std::string k = "art/frames/kuang" + std::to_string(frame);
    paint(k + "_01.png", 0, kBoardTop, false);
    paint(k + "_03.png", 0, kBoardTop + 30, false);
    paint(k + "_04.png", 690, kBoardTop + 30, false);
    paint(k + "_02.png", 0, kBoardTop + 30 + 901, false);
    cairo_restore(cr);
}


// The pictures page: the level pictures in level order fill rows of their
// own, then the special ones from a fresh row, each labelled with what it shows.
bool WritePictureSheet(const std::string& outDir, int width)
{
    const std::vector<Entry> pictures = AllPictures(outDir);
    if (pictures.empty()) {
        std::fprintf(stderr, "assetgen: no picture manifest for the contact sheet\n");
        return false;
    }
    const int picW = static_cast<int>(660 * kPictureScale), picH = static_cast<int>(901 * kPictureScale);
    // Capping at the list size keeps the later subtraction of `levels` from wrapping round when
    // the manifest is short.
    const std::size_t levels = std::min<std::size_t>(pictures.size(), kLevelPictureCount);
    // Division rounded up: 16 pictures in 15 columns need 2 rows, and none need 0.
    const int levelRows = static_cast<int>((levels + kPictureColumns - 1) / kPictureColumns);
    const int specialRows = static_cast<int>((pictures.size() - levels + kPictureColumns - 1) / kPictureColumns);
    const int height = kHeader + (levelRows + specialRows) * (picH + kLabel + kPad) + kPad;

    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 1.0, 0.97, 0.92);
    cairo_paint(cr);
    Label(cr, "Pictures: the " + std::to_string(levels) + " levels in order, then the " + std::to_string(pictures.size() - levels) + " special ones",
        width / 2.0, 46, 30, width);
    // Shares the leftover width over the 16 gaps around 15 columns: (2196 - 1980) / 16 = 13.5.
    const double gap = (width - kPictureColumns * picW) / (kPictureColumns + 1.0);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Special pictures count from zero again, so they start at column 0, below all the level
        // rows.
        const std::size_t k = i < levels ? i : i - levels;
        const int col = static_cast<int>(k % kPictureColumns);
        const int row = static_cast<int>(k / kPictureColumns) + (i < levels ? 0 : levelRows);
        const double x = gap + col * (picW + gap);
        const double y = kHeader + row * (picH + kLabel + kPad);
        cairo_surface_t* image = LoadImage(pictures[i]);
        DrawFitted(cr, image, x, y, picW, picH);
        if (image)
            cairo_surface_destroy(image);
        Label(cr, pictures[i].label, x + picW / 2.0, y + picH + 22, 13, picW);
    }
    cairo_destroy(cr);
    // Pending drawing must reach the pixel buffer before it is read directly. The surface also has
    // to outlive the JPEG write, which uses its memory.
    cairo_surface_flush(sheet);
    // JPEG: a PNG of this many photographs takes seconds to compress.
    const bool ok = WriteJpeg(outDir + "/contact_sheet_pictures.jpg", cairo_image_surface_get_data(sheet), width, height,
        cairo_image_surface_get_stride(sheet), 88);
    cairo_surface_destroy(sheet);
    if (!ok)
        std::fprintf(stderr, "assetgen: cannot write the picture contact sheet\n");
    return ok;
}

} // namespace

// Lays out the art grid with a strip of boards below it, then writes the picture sheet. Returns
// true only if both files were written.
bool GenerateContactSheet(const std::string& outDir, unsigned threads)
{
    std::vector<Entry> art;
    for (const uiart::ArtItem& item : uiart::AllUiArt())
        art.push_back({ item.name, outDir + "/" + item.file, false });

    const int artRows = static_cast<int>((art.size() + kColumns - 1) / kColumns);
    // One pad before the first column and one after each: 12 + 12 * 182 = 2196.
    const int width = kPad + kColumns * (kCell + kPad);
    const int artHeight = kHeader + artRows * (kCell + kLabel + kPad);
    const int boardW = static_cast<int>(720 * kBoardScale), boardH = static_cast<int>(1280 * kBoardScale);
    const int boardHeight = kHeader + boardH + kLabel + kPad;
    const int height = artHeight + boardHeight + kPad;

    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 1.0, 0.97, 0.92);
    cairo_paint(cr);
    Label(cr, "UI art (" + std::to_string(art.size()) + " images)", width / 2.0, 46, 30, width);
    for (size_t i = 0; i < art.size(); ++i) {
        const int col = static_cast<int>(i % kColumns), row = static_cast<int>(i / kColumns);
        const double x = kPad + col * (kCell + kPad);
        const double y = kHeader + row * (kCell + kLabel + kPad);
        cairo_surface_t* image = LoadImage(art[i]);
        DrawFitted(cr, image, x, y, kCell, kCell);
        // Matches only labels that begin with "icon_", not those containing it further on.
        if (image && art[i].label.rfind("icon_", 0) == 0) {
            // White glyphs: shown again on a button colour so they can be judged.
            cairo_arc(cr, x + kCell - 34, y + 34, 30, 0, 2 * M_PI);
            cairo_set_source_rgb(cr, 0.27, 0.66, 0.93);
            cairo_fill(cr);
            cairo_save(cr);
            cairo_translate(cr, x + kCell - 58, y + 10);
            // Scaling both axes by the width keeps the proportions. A square icon becomes 48x48,
            // centred on the disc of radius 30.
            cairo_scale(cr, 48.0 / cairo_image_surface_get_width(image), 48.0 / cairo_image_surface_get_width(image));
            cairo_set_source_surface(cr, image, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        if (image)
            cairo_surface_destroy(image);
        Label(cr, art[i].label, x + kCell / 2.0, y + kCell + 22, 15, kCell);
    }
    // The eight frames on the board, each over a different background.
    const int boardTop = artHeight;
    Label(cr, "Frames and backgrounds on the board", width / 2.0, boardTop + 46, 30, width);
    // Nine equal gaps surround the eight boards: (2196 - 8 * 216) / 9 = 52.
    const double boardGap = (width - 8 * boardW) / 9.0;
    for (int f = 1; f <= 8; ++f) {
        const double x = boardGap + (f - 1) * (boardW + boardGap);
        const int background = f == 1 ? 12 : 8 + f;
        DrawBoard(cr, outDir, f, background, f * 7, x, boardTop + kHeader);
        Label(cr, "kuang" + std::to_string(f) + " / bg" + std::to_string(background), x + boardW / 2.0,
              boardTop + kHeader + boardH + 22, 15, boardW);
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(sheet, (outDir + "/contact_sheet.png").c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    if (!ok)
        std::fprintf(stderr, "assetgen: cannot write the contact sheet\n");
    // The call comes before `ok` so that the picture sheet is still attempted when the PNG could
    // not be written.
    return WritePictureSheet(outDir, width) && ok;
}

} // namespace assetgen
