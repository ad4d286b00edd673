#pragma once
// PieceOutline: lines along a group's outline, made once from its mask, so
// the keyboard's focus and the high-contrast setting show the piece's shape
// on any picture, whatever colours the player can tell apart:
//
//   FocusRing     along the shape outside it a black line and around that a
//                 white one (a double outline), and inside it a dashed line of
//                 black and white dashes
//   ContrastLine  just inside the edge a black line, then a white one
//
// Both images are the mask's size plus Pad pixels on every side (the ring
// lies partly outside the piece), one pixel per mask pixel.

#include <memory>

namespace engine {
class Texture;
}

class PieceOutline {
public:
    static constexpr int Pad = 9;

    // Null when the mask is empty.
    static std::unique_ptr<engine::Texture> MakeFocusRing(const engine::Texture& mask);
    static std::unique_ptr<engine::Texture> MakeContrastLine(const engine::Texture& mask);
};
