#pragma once
// StillLayerCache: the front of a frame that stays the same, kept drawn in one
// texture. Where little moves over a still screen (the tutorial's hand over
// the board), a frame is then one copy of that texture and the few items
// after it, rather than every layer drawn again: under a software GL driver
// drawing the layers cost far more than presenting the frame.
//
// Which items count as the same is told by their signatures (the item with
// its texture's serial and version, never a pointer a later texture may
// reuse). The cache is filled only with a front that has stayed the same for
// two frames while something after it changed, so a screen that changes all
// over does not pay for filling it every frame.
//
//   every frame: Held(frame), Worth(frame, previous); when worth > held,
//                draw that many items into Target(), Kept(frame, worth)
//                then: copy the texture, draw the items after the held ones

#include "engine/render/DrawList.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class StillLayerCache {
public:
    struct Signature {
        DrawItem item;              // its texture pointer is not compared
        std::uint64_t serial = 0;   // of the texture, 0 for none
        std::uint64_t version = 0;
        bool operator==(const Signature& other) const;
    };
    using Signatures = std::vector<Signature>;

    // Fewer leading items than this are not worth a texture of the window's size.
    static constexpr std::size_t MinItems = 4;

    static Signatures SignaturesOf(const DrawList& list);
    static std::size_t CommonFront(const Signatures& a, const Signatures& b);

    explicit StillLayerCache(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~StillLayerCache();
    StillLayerCache(const StillLayerCache&) = delete;
    StillLayerCache& operator=(const StillLayerCache&) = delete;

    // How many leading items of `frame` the texture shows, for an output of
    // `width` x `height` cleared in `clear`; 0 when it shows none of them.
    std::size_t Held(const Signatures& frame, int width, int height, Color clear) const;
    // How many leading items of `frame` to draw into the texture now: the
    // front shared with the previous frame, when it was shared the frame
    // before too and something after it changed; 0 for none.
    std::size_t Worth(const Signatures& frame, const Signatures& previous);
    // The texture to draw the front into, made or kept at the output's size
    // and cleared; null when the renderer cannot draw into textures.
    SDL_Texture* Target(int width, int height, Color clear);
    // The texture now shows the first `count` items of `frame`.
    void Kept(const Signatures& frame, std::size_t count);
    void Drop();

    SDL_Texture* Texture() const { return m_texture; }

private:
    SDL_Renderer* m_renderer; // borrowed from the Renderer that owns this
    SDL_Texture* m_texture = nullptr;
    int m_width = 0;
    int m_height = 0;
    Color m_clear;
    Signatures m_held;
    std::size_t m_lastFront = 0;
};

} // namespace engine
