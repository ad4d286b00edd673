#pragma once
// TextureUploader: keeps the GPU copy of each engine::Texture for one
// SDL_Renderer, in the texture's own gpu slot. A copy is made on first use and
// refreshed when Texture::Version() moves on. Copies made by another (or a
// destroyed) renderer are replaced, since SDL textures belong to one renderer.
// Set to release pixels, it frees the CPU copy of every texture that allows
// it once its pixels are on the GPU (a window: the picture stays there).

#include <cstdint>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

class TextureUploader {
public:
    explicit TextureUploader(SDL_Renderer* renderer);
    ~TextureUploader();
    TextureUploader(const TextureUploader&) = delete;
    TextureUploader& operator=(const TextureUploader&) = delete;

    // The up-to-date GPU copy of `texture`; null (and a log line) when SDL
    // cannot make one.
    SDL_Texture* Upload(Texture& texture);

    // How many times pixels went to the GPU (first uploads and refreshes).
    std::uint64_t UploadCount() const { return m_uploadCount; }

    void SetReleasePixels(bool release) { m_releasePixels = release; }

    // Shared with every GPU copy this uploader made, so a copy outliving its
    // renderer knows not to free an SDL texture that is already gone.
    struct Owner {
        SDL_Renderer* renderer = nullptr;
    };

private:
    SDL_Texture* CreateCopy(Texture& texture);
    void Uploaded(Texture& texture);

    std::shared_ptr<Owner> m_owner;
    std::uint64_t m_uploadCount = 0;
    bool m_releasePixels = false;
};

} // namespace engine
