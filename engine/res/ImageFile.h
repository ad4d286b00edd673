#pragma once
// ImageFile: one image of the resources ("art/panels/panel.png"), decoded on
// first use. Resources::Image hands out one ImageFile per path to everyone
// who names it while any of them holds it, so two packages that show the same
// picture (the splash and the play window share their background) decode it
// once; it is freed when the last holder lets go.
//
// Prefetch starts the decode on the resources' workers, so a window's first
// frame finds its pictures ready instead of decoding them one after another.

#include "engine/core/TaskPool.h"

#include <memory>
#include <string>

namespace engine {

class Resources;
class Texture;

class ImageFile {
public:
    ImageFile(std::string path, const Resources& resources);
    ~ImageFile();
    ImageFile(const ImageFile&) = delete;
    ImageFile& operator=(const ImageFile&) = delete;

    const std::string& Path() const { return m_path; }
    // Decodes the image on first call (or takes the prefetched one, waiting
    // for it if need be); null when the file is missing or cannot be decoded.
    Texture* Get();
    // Starts decoding on the workers when there are any and the image is
    // neither decoded nor decoding; otherwise does nothing (Get decodes).
    void Prefetch();
    // After Get (or Prefetch): whether the file was found at all.
    bool Found() const { return m_found; }
    // Frees the decoded pixels of an image needed only now and then (the
    // next Get decodes it again). Textures handed out before are gone; a
    // decode still running is let go and its result thrown away.
    void Unload();
    bool Loaded() const { return m_texture != nullptr; }
    // A prefetch was started and its result not yet taken by Get.
    bool Decoding() const { return m_decode != nullptr; }

private:
    // What a worker's decode writes; shared so the task may outlive this image.
    struct Decoded {
        std::unique_ptr<Texture> texture;
        std::string error;
    };

    void TakeDecoded();
    void AllowRelease();

    std::string m_path;
    const Resources& m_resources;
    bool m_loadTried = false;
    bool m_found = false;
    std::unique_ptr<Texture> m_texture;
    std::string m_file;
    std::shared_ptr<Decoded> m_decode;
    TaskHandle m_decodeDone;
};

} // namespace engine
