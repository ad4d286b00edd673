#pragma once
// PieceLikeness: how alike two pieces look, by the colour measure the shipped
// pictures are checked with. A piece is summed up by the mean colour, in
// CIELAB, of each cell of a 3 x 3 grid over it; two pieces differ by the
// largest colour difference (delta E 1976) between matching cells. Below
// AlikeBelow nobody can tell them apart (a clear sky, a white wall): on such a
// picture either piece counts as home in the other's slot (PieceLayout).
//
// The cells keep the arrangement inside a piece (sky above grass is not grass
// above sky); cell means are too coarse to be swayed by JPEG noise. Delta E
// 2.3 is a just noticeable difference; 5, about twice that, is plain to see
// when two pieces lie side by side.

#include <array>

namespace engine {
class Texture;
}

class PieceLikeness {
public:
    static constexpr int Cells = 3;
    static constexpr double AlikeBelow = 5.0;

    using Lab = std::array<double, 3>;
    using Look = std::array<Lab, Cells * Cells>;

    // An sRGB colour (0..255 per channel) in CIELAB (D65).
    static Lab ToLab(double r, double g, double b);
    // The look of a composed piece: each cell's colours weighted by their
    // alpha, so only what the piece shows counts (a cell it does not cover is black).
    static Look LookOf(const engine::Texture& piece);
    static double Difference(const Look& a, const Look& b);
    static bool Alike(const Look& a, const Look& b) { return Difference(a, b) < AlikeBelow; }
};
