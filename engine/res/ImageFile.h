#pragma once
// ImageFile: one image of the resources ("art/panels/panel.png"), decoded on
// first use. Resources::Image hands out one ImageFile per path to everyone
// who names it while any of them holds it, so two packages that show the same
// picture (the splash and the play window share their background) decode it
// once; it is freed when the last holder lets go.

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
    // Decodes the image on first call; null when the file is missing or cannot be decoded.
    Texture* Get();
    // After Get: whether the file was found at all.
    bool Found() const { return m_found; }
    // Frees the decoded pixels of an image needed only now and then (the
    // next Get decodes it again). Textures handed out before are gone.
    void Unload();
    bool Loaded() const { return m_texture != nullptr; }

private:
    std::string m_path;
    const Resources& m_resources;
    bool m_loadTried = false;
    bool m_found = false;
    std::unique_ptr<Texture> m_texture;
};

} // namespace engine
