#pragma once
// PieceComposer: the CPU work behind a piece's look, done once when a level's
// picture arrives: the picture's block under the piece times the group's mask
// (stretched to the piece when the sizes differ by a pixel or two), and the
// soft shadow of a group's outline. Nothing here runs per frame.

#include <memory>

namespace engine {
class Texture;
}

// A block of picture pixels; `y` counts rows from the top.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

class PieceComposer {
public:
    // How many mask pixels one shadow pixel covers; the shadow is drawn
    // stretched back up, which softens it further.
    static constexpr int ShadowScale = 4;
    // Transparent border around the shadow, in shadow pixels, so the blur has room.
    static constexpr int ShadowPad = 3;

    // A `block.w` x `block.h` image: the colours of `picture` inside `block`
    // (transparent where the block leaves the picture), with the alpha of
    // `mask` stretched over the block. Null when the block is empty.
    static std::unique_ptr<engine::Texture> Compose(const engine::Texture& picture, PixelRect block,
                                                    const engine::Texture& mask);

    // A small black image whose alpha is the mask's, shrunk by ShadowScale,
    // padded by ShadowPad and blurred. Null when the mask is empty.
    static std::unique_ptr<engine::Texture> MakeShadow(const engine::Texture& mask);
};
