/*
 * Gives a Texture an SDL copy on first use and refreshes it when the version changes. The copy
 * sits in the texture's own gpuHandle slot beside its deleter, and a weak reference to the
 * uploader's Owner tells whether that uploader still lives. Upload chooses between reusing,
 * refreshing and replacing the copy. Both a new copy and a refresh end in Uploaded, which records
 * the version and may release the CPU pixels.
 */
#include "engine/render/TextureUploader.h"

#include "engine/core/Log.h"
#include "engine/res/Texture.h"

#include <SDL.h>

namespace engine {

namespace {

// What a Texture's gpuHandle points at when this uploader filled it.
struct GpuCopy {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::weak_ptr<TextureUploader::Owner> owner;
};

void DeleteGpuCopy(void* handle)
{
    auto* copy = static_cast<GpuCopy*>(handle);
    // SDL_DestroyRenderer already freed the textures of a dead renderer.
    if (!copy->owner.expired())
        SDL_DestroyTexture(copy->texture);
    delete copy;
}

void ReleaseSlot(Texture& texture)
{
    if (texture.gpuHandle && texture.gpuDeleter)
        texture.gpuDeleter(texture.gpuHandle);
    // Cleared so that the deleted copy can be neither used nor deleted a second time.
    texture.gpuHandle = nullptr;
    texture.gpuDeleter = nullptr;
    texture.gpuVersion = 0;
}

bool CopyPixels(SDL_Texture* target, SDL_Surface* surface)
{
    bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    int result = SDL_UpdateTexture(target, nullptr, surface->pixels, surface->pitch);
    if (locked)
        SDL_UnlockSurface(surface);
    return result == 0;
}

} // namespace

TextureUploader::TextureUploader(SDL_Renderer* renderer) : m_owner(std::make_shared<Owner>(Owner { renderer })) {}

// Once m_owner is gone, the weak references in the copies expire, and DeleteGpuCopy leaves their
// SDL textures alone.
TextureUploader::~TextureUploader() = default;

SDL_Texture* TextureUploader::Upload(Texture& texture)
{
    auto* copy = static_cast<GpuCopy*>(texture.gpuHandle);
    // The deleter is checked before owner is read, because a handle with another deleter may not
    // be a GpuCopy. A copy made by another uploader fails the owner test and is replaced.
    bool ours = copy && texture.gpuDeleter == &DeleteGpuCopy && copy->owner.lock() == m_owner;
    if (!ours) {
        ReleaseSlot(texture);
        return CreateCopy(texture);
    }
    // Released pixels cannot change: the copy is all there is.
    if (texture.gpuVersion == texture.Version() || !texture.Surface())
        return copy->texture;
    // An SDL texture's size is fixed when it is created, so an image of a new size needs a new
    // one.
    if (copy->width != texture.Width() || copy->height != texture.Height()) {
        ReleaseSlot(texture);
        return CreateCopy(texture);
    }
    if (!CopyPixels(copy->texture, texture.Surface())) {
        // gpuVersion keeps its old value here, so the next Upload tries the refresh again.
        Log::Warning(std::string("texture refresh failed: ") + SDL_GetError());
        return copy->texture;
    }
    Uploaded(texture);
    return copy->texture;
}

SDL_Texture* TextureUploader::CreateCopy(Texture& texture)
{
    SDL_Surface* surface = texture.Surface();
    if (!surface)
        return nullptr;
    SDL_Texture* gpu = SDL_CreateTexture(m_owner->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         surface->w, surface->h);
    if (!gpu || !CopyPixels(gpu, surface)) {
        Log::Warning(std::string("texture upload failed: ") + SDL_GetError());
        if (gpu)
            SDL_DestroyTexture(gpu);
        return nullptr;
    }
    SDL_SetTextureScaleMode(gpu, SDL_ScaleModeLinear);
    // The size is read from the surface before Uploaded runs, as that may release the pixels.
    texture.gpuHandle = new GpuCopy { gpu, surface->w, surface->h, m_owner };
    texture.gpuDeleter = &DeleteGpuCopy;
    Uploaded(texture);
    return gpu;
}

void TextureUploader::Uploaded(Texture& texture)
{
    texture.gpuVersion = texture.Version();
    ++m_uploadCount;
    if (m_releasePixels)
        texture.ReleasePixels();
}

} // namespace engine
