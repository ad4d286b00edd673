#pragma once
// The geometry of a board layout: pieces as body rectangles on the picture
// area (integer pixels), each side flat or carrying a knob (a tab pushing out
// or the matching blank pushing in), and the shape group of each piece.

#include <string>
#include <vector>

namespace assetgen {

enum class Side { Flat, Tab, Blank };
enum SideIndex { kTop = 0, kRight = 1, kBottom = 2, kLeft = 3 };

struct RectI {
    int x = 0, y = 0, w = 0, h = 0;
};

struct PieceModel {
    int index = 0;
    int group = 0;
    RectI body;          // the part of the picture the piece owns
    Side sides[4] {};    // top, right, bottom, left
    RectI view;          // body plus the tabs: the piece's element and mask size
};

struct LayoutModel {
    std::string name;
    std::vector<std::string> wmask; // seam image per group
    std::vector<std::string> mask;  // shape image per group
    double homeProgress = 0.98;
    // The vertical offsets the game applies to some pieces after creating them;
    // the component places those pieces the other way so they end up exact.
    std::vector<std::pair<int, double>> nudges;
    int knob = 0;                   // how far a tab reaches out of its side, in pixels
    std::vector<PieceModel> pieces;
};

// Sets each piece's view from its body, its tabs and the layout's knob size.
void ComputeViews(LayoutModel& layout);

} // namespace assetgen
