#pragma once
// Renderer: draws a DrawList with SDL_Renderer, into a window (accelerated,
// vsync) or headless into a software surface (no video device needed). Items
// are in design units; they are scaled to the output with "match width or
// height" and the rest of the output is letterboxed in the list's clear colour.
//
// Nothing is drawn into the letterbox, not even items that reach past the
// design area; only the list's overlay covers the whole output. Rect items are filled axis-aligned (they do not rotate).
//
// In a window, a front of the list that stays the same from frame to frame is
// kept drawn in a texture (StillLayerCache), so a frame where only a little
// moves costs one copy of that texture and the items after it. The window's
// textures keep no CPU copy of pixels their owners allow to be freed.
//
// The last frame can be read back (screenshots): headless from the surface
// drawn into; in a window by drawing the last list again off screen, so read
// it before the textures of that frame go.

#include "engine/core/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/render/StillLayerCache.h"
#include "engine/render/TextureUploader.h"
#include "engine/render/Viewport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Texture;

// Who draws a window's frames. Auto: the GPU when the machine has one, else
// SDL's own software renderer straight into the window's framebuffer. Without
// a GPU the GL driver rasterises in software as well, and its shader compiler
// alone keeps some 50 MB of code and buffers resident for the same frames.
enum class WindowDrawing { Auto, Gpu, Software };

class Renderer {
public:
    // A renderer for `window` (borrowed; it must outlive the renderer), drawn
    // as `drawing` says; the software renderer when no GPU renderer can be
    // made. Null and a log line when SDL cannot make any.
    static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window, WindowDrawing drawing = WindowDrawing::Auto);
    // A renderer into memory of `width` x `height` pixels. Null and a log line
    // when the size is not positive or SDL fails.
    static std::unique_ptr<Renderer> CreateHeadless(int width, int height);

    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws `list` as one frame and shows it.
    void Draw(const DrawList& list);

    // The last frame as an RGBA image; null (and a log line) before the first
    // frame or when SDL cannot read it back. In a window the last list is
    // drawn again: its textures must still live.
    std::unique_ptr<Texture> ReadFrame();
    // Writes the last frame as a PNG file; false (and a log line) on failure.
    bool Screenshot(const std::string& file);

    // Frames drawn so far (an idle game should not add to it).
    std::uint64_t FramesDrawn() const { return m_framesDrawn; }
    // Pixels sent to the GPU so far (first uploads and refreshes).
    std::uint64_t TextureUploads() const { return m_uploader->UploadCount(); }
    // How many leading items of the last frame came from the kept still layers.
    std::size_t StillItemsLastFrame() const { return m_stillItems; }

    bool IsHeadless() const { return m_window == nullptr; }
    // The output size in pixels (a window's drawable size may exceed its
    // size in screen points on high-density displays).
    void OutputSize(int& width, int& height) const;
    // Output pixels per design unit; the text rasterizer draws at this scale.
    float PixelsPerUnit() const { return CurrentViewport().Scale(); }
    // Maps a point in window coordinates (mouse events) to design units.
    Vec2 WindowToDesign(Vec2 windowPoint) const;

    SDL_Renderer* Native() const { return m_renderer; }

private:
    Renderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer);

    Viewport CurrentViewport() const;
    void ClearOutput(Color colour);
    void DrawOverlay(Color overlay);
    // Shows the still front of `list` (kept, or drawn into the cache now) and
    // returns how many of its items that covered; 0 with the output cleared.
    std::size_t DrawStillFront(const DrawList& list, const Viewport& viewport, int width, int height);
    void DrawItem(const engine::DrawItem& item, const Viewport& viewport);
    void DrawImage(const engine::DrawItem& item, const Viewport& viewport);
    void DrawRect(const engine::DrawItem& item, const Viewport& viewport);
    void ApplyClip(const engine::DrawItem& item, const Viewport& viewport);

    SDL_Window* m_window = nullptr;       // borrowed; null when headless
    SDL_Surface* m_surface = nullptr;     // owned; headless output
    // The headless output's pixels (the surface only borrows them), freed after it.
    std::unique_ptr<void, void (*)(void*)> m_pixels { nullptr, std::free };
    SDL_Renderer* m_renderer = nullptr;   // owned
    std::unique_ptr<TextureUploader> m_uploader;
    std::unique_ptr<StillLayerCache> m_still; // window mode only
    StillLayerCache::Signatures m_lastSignatures;
    DrawList m_lastList;                      // window mode: for reading the frame back
    std::size_t m_stillItems = 0;
    std::uint64_t m_framesDrawn = 0;
};

} // namespace engine
