#pragma once
// One image of the UI art and the catalogues that list them. Each catalogue
// lives in its own source file (UiArtWidgets, UiArtIcons, UiArtThemes,
// UiArtLanguages, UiArtBoard, UiArtAds, UiArtPhotos, UiArtServices); UiArt renders
// them all and writes the package items files.

#include <cairo.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/UiArtPaint.h"

namespace assetgen::uiart {

struct ArtItem {
    std::string name;                 // item name in its UI package
    std::string file;                 // PNG (or, with `jpeg`, JPEG) path below OUTDIR
    int width = 0;
    int height = 0;
    std::function<void(cairo_t*, double w, double h)> draw;
    std::array<int, 4> nine = {};     // left, top, right, bottom; all 0 = not sliced
    std::string package = "PT";
    // Opaque full-screen art is written as JPEG: the splash and the play window
    // decode it at start-up, and a JPEG decodes in a fraction of a PNG's time.
    bool jpeg = false;
};

// The warm palette every catalogue draws with.
namespace palette {
constexpr Rgb kInk = Hex(0x5A3D1E);       // outlines and dark text
constexpr Rgb kCream = Hex(0xFFF7E6);
constexpr Rgb kCreamDeep = Hex(0xF8E6C6);
constexpr Rgb kBorder = Hex(0xE3A35B);
constexpr Rgb kShadow = Hex(0x4A2A10);
constexpr Rgb kGreen = Hex(0x6CC644);
constexpr Rgb kYellow = Hex(0xFFC23A);
constexpr Rgb kBlue = Hex(0x45A8EE);
constexpr Rgb kRed = Hex(0xF2594B);
constexpr Rgb kPurple = Hex(0x9B72E0);
constexpr Rgb kGrey = Hex(0xB9B1A6);
constexpr Rgb kGem = Hex(0x3EC8F2);
constexpr Rgb kGold = Hex(0xFFC83D);
} // namespace palette

// A white glyph for a round button, drawn in a 100 x 100 box with a soft
// shadow, `slashed` for an "off" look (UiArtIcons).
ArtItem Glyph(const std::string& name, int size, std::function<void(cairo_t*)> glyph, bool slashed = false);

std::vector<ArtItem> WidgetArt();   // panels, buttons, tabs, bars, stars, level cells
std::vector<ArtItem> IconArt();     // icons, coins, hint bulbs, gift, lock, effect sprites
std::vector<ArtItem> ThemeArt();    // board frames, backgrounds and their thumbnails
std::vector<ArtItem> LanguageArt(); // the 13 language badges
std::vector<ArtItem> BoardArt();    // the play window's undo and peek glyphs
std::vector<ArtItem> AdArt();       // the pictures of the house ads
std::vector<ArtItem> PhotoArt();    // the "My photos" icons and the picker's folder
std::vector<ArtItem> ServicesArt(); // the leaderboard's medals and the name pencil

// A colourful picture centred in its item, drawn in a 100 x 100 box (the
// icon catalogue's maker, for the other catalogues).
ArtItem CentredPicture(const std::string& name, const std::string& folder, int w, int h,
                       std::function<void(cairo_t*)> draw);
// False (with a log line) when a badge's font lacks one of its letters: it would show a box.
bool LanguageGlyphsCovered();

// All of them, in a fixed order.
std::vector<ArtItem> AllUiArt();

} // namespace assetgen::uiart
