/*
 * Works out how much of a frame's front can be reused from one texture, and manages that texture.
 * A frame is reduced to signatures, which are compared in order with those of the texture's
 * content and of the previous frame. Once a front has settled, Target binds and clears the
 * texture, the caller draws into it, and Kept records what it shows. Setting the render target
 * back is left to the caller.
 */
#include "engine/render/StillLayerCache.h"

#include "engine/res/Texture.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

bool SameRect(const RectF& a, const RectF& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool SameLook(const DrawItem& a, const DrawItem& b)
{
    // Rectangles and rotation are compared exactly, so the slightest movement counts as a change.
    // A clipRect matters only while clipping is on.
    return a.kind == b.kind && SameRect(a.source, b.source) && SameRect(a.dest, b.dest) &&
           std::equal(a.nine, a.nine + 4, b.nine) && a.rotationDegrees == b.rotationDegrees && a.pivot == b.pivot &&
           a.flipX == b.flipX && a.color == b.color && a.blend == b.blend && a.clip == b.clip &&
           (!a.clip || SameRect(a.clipRect, b.clipRect));
}

} // namespace

bool StillLayerCache::Signature::operator==(const Signature& other) const
{
    return serial == other.serial && version == other.version && SameLook(item, other.item);
}

StillLayerCache::Signatures StillLayerCache::SignaturesOf(const DrawList& list)
{
    Signatures signatures;
    signatures.reserve(list.items.size());
    for (const DrawItem& item : list.items) {
        Signature& signature = signatures.emplace_back();
        signature.item = item;
        // Signatures are kept beyond their frame, when the texture may already be gone.
        signature.item.texture = nullptr;
        if (item.texture) {
            signature.serial = item.texture->Serial();
            signature.version = item.texture->Version();
        }
    }
    return signatures;
}

std::size_t StillLayerCache::CommonFront(const Signatures& a, const Signatures& b)
{
    const std::size_t most = std::min(a.size(), b.size());
    std::size_t same = 0;
    while (same < most && a[same] == b[same])
        ++same;
    return same;
}

StillLayerCache::~StillLayerCache() { Drop(); }

std::size_t StillLayerCache::Held(const Signatures& frame, int width, int height, Color clear) const
{
    if (!m_texture || m_held.empty() || width != m_width || height != m_height || !(clear == m_clear))
        return 0;
    // The texture is one flattened picture, so a change in any held item makes all of it unusable.
    if (frame.size() < m_held.size() || !std::equal(m_held.begin(), m_held.end(), frame.begin()))
        return 0;
    return m_held.size();
}

std::size_t StillLayerCache::Worth(const Signatures& frame, const Signatures& previous)
{
    const std::size_t front = CommonFront(frame, previous);
    // If only the last of 10 items moves, the shared front is 9: the first such frame stores 9 and
    // returns 0, the next returns 9. This changes m_lastFront, so call it once per frame.
    const bool steady = front == m_lastFront;
    m_lastFront = front;
    return steady && front >= MinItems && front < frame.size() ? front : 0;
}

SDL_Texture* StillLayerCache::Target(int width, int height, Color clear)
{
    // Emptied before anything can fail, so Held cannot report content that was cleared or never
    // redrawn.
    m_held.clear();
    if (m_texture && (width != m_width || height != m_height))
        Drop();
    if (!m_texture) {
        if (!SDL_RenderTargetSupported(m_renderer))
            return nullptr;
        m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!m_texture)
            return nullptr;
        // Without blending, the copy replaces whatever the output held, so no clear is needed
        // before it.
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_NONE);
        m_width = width;
        m_height = height;
    }
    if (SDL_SetRenderTarget(m_renderer, m_texture) != 0)
        return nullptr;
    m_clear = clear;
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(m_renderer);
    return m_texture;
}

void StillLayerCache::Kept(const Signatures& frame, std::size_t count)
{
    m_held.assign(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(std::min(count, frame.size())));
}

void StillLayerCache::Drop()
{
    // The destructor comes here too, so the renderer must still be alive: destroying it frees its
    // textures as well.
    if (m_texture)
        SDL_DestroyTexture(m_texture);
    m_texture = nullptr;
    m_held.clear();
}

} // namespace engine
