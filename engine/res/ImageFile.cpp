#include "engine/res/ImageFile.h"

#include "engine/res/Resources.h"
#include "engine/res/Texture.h"

namespace engine {

ImageFile::ImageFile(std::string path, const Resources& resources) : m_path(std::move(path)), m_resources(resources) {}

ImageFile::~ImageFile() = default;

Texture* ImageFile::Get()
{
    if (!m_loadTried) {
        m_loadTried = true;
        const std::string file = m_resources.Resolve(m_path);
        m_found = !file.empty();
        if (m_found)
            m_texture = Texture::Load(file);
    }
    return m_texture.get();
}

void ImageFile::Unload()
{
    m_texture.reset();
    m_loadTried = false;
}

} // namespace engine
