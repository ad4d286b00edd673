#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/NineSlice.h"
#include "engine/res/PngEncoder.h"
#include "engine/res/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace engine {

namespace {

SDL_Rect ToSdlRect(RectF rect)
{
    int left = static_cast<int>(std::lround(rect.x));
    int top = static_cast<int>(std::lround(rect.y));
    int right = static_cast<int>(std::lround(rect.x + rect.w));
    int bottom = static_cast<int>(std::lround(rect.y + rect.h));
    return { left, top, std::max(0, right - left), std::max(0, bottom - top) };
}

SDL_FRect ToSdlFRect(RectF rect) { return { rect.x, rect.y, rect.w, rect.h }; }

// Rounds each edge to the nearest whole output pixel. Items that meet at a
// fractional edge then meet at the same pixel: SDL would otherwise cut the
// position and the size of each one down on its own and leave a gap of one
// pixel between them at fractional window scales.
RectF SnapToPixels(RectF rect)
{
    float left = std::round(rect.x), top = std::round(rect.y);
    float right = std::round(rect.x + rect.w), bottom = std::round(rect.y + rect.h);
    // Something thinner than a pixel still shows as one.
    if (rect.w > 0 && right == left)
        right = left + 1;
    if (rect.h > 0 && bottom == top)
        bottom = top + 1;
    return { left, top, right - left, bottom - top };
}

RectF Intersect(RectF a, RectF b)
{
    float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    float right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    return { left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top) };
}

SDL_BlendMode ToSdlBlend(BlendMode blend)
{
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

bool HasNineSlice(const DrawItem& item)
{
    return item.nine[0] > 0 || item.nine[1] > 0 || item.nine[2] > 0 || item.nine[3] > 0;
}

// Whether the machine has a graphics device a GL driver could draw with (a
// render node under /dev/dri, or NVIDIA's own device).
bool HasGraphicsDevice()
{
    std::error_code error;
    if (std::filesystem::exists("/dev/nvidiactl", error))
        return true;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD"))
            return true;
    }
    return false;
}

} // namespace

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window, WindowDrawing drawing)
{
    if (!window) {
        Log::Error("renderer: no window");
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    const bool gpu = drawing == WindowDrawing::Gpu || (drawing == WindowDrawing::Auto && HasGraphicsDevice());
    SDL_Renderer* renderer = gpu ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                                 : nullptr;
    if (!renderer) {
        if (gpu)
            Log::Warning(std::string("renderer: no accelerated renderer, using software (") + SDL_GetError() + ")");
        // The window's own framebuffer: SDL would otherwise emulate it with a GL texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Error(std::string("renderer: cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(window, nullptr, renderer));
}

std::unique_ptr<Renderer> Renderer::CreateHeadless(int width, int height)
{
    if (width <= 0 || height <= 0) {
        Log::Error("renderer: headless size must be positive");
        return nullptr;
    }
    // Zeroed pages the system hands out untouched (SDL would clear its own):
    // a headless run pays for the picture only when it draws one.
    std::unique_ptr<void, void (*)(void*)> pixels(std::calloc(std::size_t(width) * height, 4), std::free);
    SDL_Surface* surface = pixels ? SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 32, width * 4,
                                                                      SDL_PIXELFORMAT_RGBA32)
                                  : nullptr;
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error(std::string("renderer: cannot create a software renderer: ") + SDL_GetError());
        if (surface)
            SDL_FreeSurface(surface);
        return nullptr;
    }
    auto made = std::unique_ptr<Renderer>(new Renderer(nullptr, surface, renderer));
    made->m_pixels = std::move(pixels);
    return made;
}

Renderer::Renderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer)
    : m_window(window), m_surface(surface), m_renderer(renderer),
      m_uploader(std::make_unique<TextureUploader>(renderer))
{
    if (window) {
        m_still = std::make_unique<StillLayerCache>(renderer);
        m_uploader->SetReleasePixels(true);
    }
}

Renderer::~Renderer()
{
    // The uploader goes first so GPU copies still held by textures know
    // their renderer is gone; SDL frees the textures with the renderer.
    m_uploader.reset();
    m_still.reset();
    SDL_DestroyRenderer(m_renderer);
    if (m_surface)
        SDL_FreeSurface(m_surface);
}

void Renderer::OutputSize(int& width, int& height) const
{
    width = height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
}

Viewport Renderer::CurrentViewport() const
{
    int width = 0, height = 0;
    OutputSize(width, height);
    return Viewport(width, height);
}

Vec2 Renderer::WindowToDesign(Vec2 windowPoint) const
{
    int outputWidth = 0, outputHeight = 0;
    OutputSize(outputWidth, outputHeight);
    Vec2 pixels = windowPoint;
    if (m_window) {
        int windowWidth = 0, windowHeight = 0;
        SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
        if (windowWidth > 0 && windowHeight > 0)
            pixels = { windowPoint.x * outputWidth / windowWidth, windowPoint.y * outputHeight / windowHeight };
    }
    return Viewport(outputWidth, outputHeight).ToDesign(pixels);
}

void Renderer::Draw(const DrawList& list)
{
    int width = 0, height = 0;
    OutputSize(width, height);
    if (width <= 0 || height <= 0)
        return; // a minimised window has nothing to draw into

    Viewport viewport(width, height);
    m_stillItems = m_still ? DrawStillFront(list, viewport, width, height) : 0;
    if (!m_still)
        ClearOutput(list.clearColor);
    for (std::size_t i = m_stillItems; i < list.items.size(); ++i)
        DrawItem(list.items[i], viewport);
    DrawOverlay(list.overlay);
    SDL_RenderPresent(m_renderer);
    if (m_window)
        m_lastList = list;
    ++m_framesDrawn;
}

void Renderer::ClearOutput(Color colour)
{
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, colour.r, colour.g, colour.b, 255);
    SDL_RenderClear(m_renderer);
}

// The overlay dims the whole output, letterbox included.
void Renderer::DrawOverlay(Color overlay)
{
    if (overlay.a == 0)
        return;
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, overlay.r, overlay.g, overlay.b, overlay.a);
    SDL_RenderFillRect(m_renderer, nullptr);
}

std::size_t Renderer::DrawStillFront(const DrawList& list, const Viewport& viewport, int width, int height)
{
    StillLayerCache::Signatures frame = StillLayerCache::SignaturesOf(list);
    std::size_t held = m_still->Held(frame, width, height, list.clearColor);
    // A longer still front than the one kept (the screen settled further) is kept instead.
    const std::size_t worth = m_still->Worth(frame, m_lastSignatures);
    if (worth > held) {
        held = 0;
        if (m_still->Target(width, height, list.clearColor)) {
            for (std::size_t i = 0; i < worth; ++i)
                DrawItem(list.items[i], viewport);
            m_still->Kept(frame, worth);
            held = worth;
        }
        SDL_SetRenderTarget(m_renderer, nullptr);
    }
    m_lastSignatures = std::move(frame);
    if (held == 0) {
        ClearOutput(list.clearColor);
        return 0;
    }
    // The kept layers cover the whole output, letterbox included.
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_RenderCopy(m_renderer, m_still->Texture(), nullptr, nullptr);
    return held;
}

void Renderer::DrawItem(const engine::DrawItem& item, const Viewport& viewport)
{
    if (item.color.a == 0)
        return;
    ApplyClip(item, viewport);
    if (item.kind == DrawItem::Kind::Rect)
        DrawRect(item, viewport);
    else
        DrawImage(item, viewport);
}

// Nothing is drawn into the letterbox; an item's own clip narrows that further.
void Renderer::ApplyClip(const engine::DrawItem& item, const Viewport& viewport)
{
    RectF clip = viewport.Area();
    if (item.clip)
        clip = Intersect(clip, viewport.ToOutput(item.clipRect));
    SDL_Rect rect = ToSdlRect(clip);
    SDL_RenderSetClipRect(m_renderer, &rect);
}

void Renderer::DrawRect(const engine::DrawItem& item, const Viewport& viewport)
{
    SDL_SetRenderDrawBlendMode(m_renderer, ToSdlBlend(item.blend));
    SDL_SetRenderDrawColor(m_renderer, item.color.r, item.color.g, item.color.b, item.color.a);
    SDL_FRect rect = ToSdlFRect(SnapToPixels(viewport.ToOutput(item.dest)));
    SDL_RenderFillRectF(m_renderer, &rect);
}

void Renderer::DrawImage(const engine::DrawItem& item, const Viewport& viewport)
{
    if (!item.texture)
        return;
    SDL_Texture* gpu = m_uploader->Upload(*item.texture);
    if (!gpu)
        return;
    SDL_SetTextureColorMod(gpu, item.color.r, item.color.g, item.color.b);
    SDL_SetTextureAlphaMod(gpu, item.color.a);
    SDL_SetTextureBlendMode(gpu, ToSdlBlend(item.blend));

    RectF source = item.source;
    if (source.w <= 0 || source.h <= 0)
        source = { 0.0f, 0.0f, static_cast<float>(item.texture->Width()), static_cast<float>(item.texture->Height()) };
    RectF dest = SnapToPixels(viewport.ToOutput(item.dest));
    if (dest.w <= 0 || dest.h <= 0)
        return;
    Vec2 pivot = { dest.x + item.pivot.x * viewport.Scale(), dest.y + item.pivot.y * viewport.Scale() };
    SDL_RendererFlip flip = item.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;

    std::vector<NinePatch> patches;
    if (HasNineSlice(item))
        patches = SliceNine(source, dest, item.nine, viewport.Scale());
    else
        patches.push_back({ source, dest });

    for (NinePatch& patch : patches) {
        // A flipped image mirrors where its patches go as well as each patch.
        if (item.flipX)
            patch.dest.x = dest.x + dest.w - (patch.dest.x - dest.x) - patch.dest.w;
        SDL_Rect src = ToSdlRect(patch.source);
        SDL_FRect dst = ToSdlFRect(patch.dest);
        // Every patch turns around the same point, so the image turns as one.
        SDL_FPoint center = { pivot.x - dst.x, pivot.y - dst.y };
        SDL_RenderCopyExF(m_renderer, gpu, &src, &dst, item.rotationDegrees, &center, flip);
    }
}

std::unique_ptr<Texture> Renderer::ReadFrame()
{
    if (m_framesDrawn == 0) {
        Log::Warning("renderer: no frame drawn yet to read back");
        return nullptr;
    }
    int width = 0, height = 0;
    OutputSize(width, height);
    // A window's frame went to the screen: it is drawn again off screen.
    SDL_Texture* target = nullptr;
    if (m_window) {
        target = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!target || SDL_SetRenderTarget(m_renderer, target) != 0) {
            Log::Warning(std::string("renderer: cannot draw the frame off screen: ") + SDL_GetError());
            if (target)
                SDL_DestroyTexture(target);
            return nullptr;
        }
        const Viewport viewport(width, height);
        ClearOutput(m_lastList.clearColor);
        for (const engine::DrawItem& item : m_lastList.items)
            DrawItem(item, viewport);
        DrawOverlay(m_lastList.overlay);
    }
    std::unique_ptr<Texture> frame = Texture::Create(width, height);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    bool read = frame && SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame->Surface()->pixels,
                                              frame->Surface()->pitch) == 0;
    if (target) {
        SDL_SetRenderTarget(m_renderer, nullptr);
        SDL_DestroyTexture(target);
    }
    if (!read) {
        Log::Warning(std::string("renderer: cannot read the frame back: ") + SDL_GetError());
        return nullptr;
    }
    return frame;
}

bool Renderer::Screenshot(const std::string& file)
{
    std::unique_ptr<Texture> frame = ReadFrame();
    if (!frame)
        return false;
    // The frame is opaque; a PNG without alpha is what viewers expect of it.
    std::string bytes, error;
    bool saved = PngEncoder::Encode(*frame->Surface(), PngEncoder::Alpha::Drop, bytes, error);
    if (saved) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        saved = out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) && out.flush();
        if (!saved)
            error = "cannot write the file";
    }
    if (!saved)
        Log::Warning("screenshot failed: " + file + " (" + error + ")");
    return saved;
}

} // namespace engine
