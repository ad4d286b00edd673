#pragma once
// Texture: an image in memory (an RGBA32 SDL surface). The renderer uploads it
// to the GPU on first use and again after MarkChanged(); the CPU copy stays so
// pieces can be composed and headless frames drawn without a GPU. An owner
// that never reads the pixels again once they are drawn (art, texts, pieces)
// says so with AllowPixelRelease(): a window's renderer then frees the CPU
// copy after the upload, and only the GPU's remains.

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

class Texture {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Takes ownership of `surface` (converted to RGBA32 when needed); null on failure.
    static std::unique_ptr<Texture> FromSurface(SDL_Surface* surface);
    // A blank (transparent) image; null when the size is not positive.
    static std::unique_ptr<Texture> Create(int width, int height);
    // Decodes a PNG or JPEG file; null (and a log line) when it cannot.
    static std::unique_ptr<Texture> Load(const std::string& file);
    // Load for worker threads: logs nothing, puts the reason in `error`
    // (SDL keeps its own per thread, so it must be read on the decoding thread).
    // JPEGs decode straight to RGBA with libjpeg, PNGs with libpng.
    static std::unique_ptr<Texture> Decode(const std::string& file, std::string& error);
    // The same for the bytes of a PNG or JPEG in memory (a download). Other
    // formats fail, and so does a picture of more than MaxDecodedPixels.
    static std::unique_ptr<Texture> DecodeBytes(const std::string& bytes, std::string& error);

    // The largest picture decoded, 64 MiB of RGBA: a file of a few bytes may
    // claim billions of pixels, and is refused before they are allocated.
    static constexpr std::uint64_t MaxDecodedPixels = 4096 * 4096;

    // The image as PNG file bytes; false (with the reason in `error`) when
    // it cannot be encoded. Safe on a worker thread.
    bool EncodePng(std::string& bytes, std::string& error) const;

    // A smaller copy that fits `maxWidth` x `maxHeight` keeping the aspect
    // (a thumbnail); each halving averages the pixels, so stripes do not
    // alias. A picture that fits already is copied as it is. Null on failure.
    std::unique_ptr<Texture> ShrunkToFit(int maxWidth, int maxHeight) const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The pixels; null once released.
    SDL_Surface* Surface() const { return m_surface; }

    // Bumps the version so the renderer uploads the pixels again.
    void MarkChanged() { ++m_version; }
    std::uint64_t Version() const { return m_version; }
    // Different for every texture the process makes, unlike its address,
    // which a later texture may take: with the version it tells whether a
    // texture drawn before is the same picture now.
    std::uint64_t Serial() const { return m_serial; }

    void AllowPixelRelease() { m_releasable = true; }
    bool PixelsReleasable() const { return m_releasable; }
    // Frees the CPU copy (the size stays known); only when releasable.
    void ReleasePixels();

    // Slot for the renderer's uploaded copy; owned and freed by the renderer
    // through the deleter it sets.
    void* gpuHandle = nullptr;
    std::uint64_t gpuVersion = 0;
    void (*gpuDeleter)(void*) = nullptr;

private:
    explicit Texture(SDL_Surface* surface);
    SDL_Surface* m_surface = nullptr;
    int m_width = 0;
    int m_height = 0;
    std::uint64_t m_version = 1;
    std::uint64_t m_serial = 0;
    bool m_releasable = false;
};

} // namespace engine
