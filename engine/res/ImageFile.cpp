#include "engine/res/ImageFile.h"

#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/res/Texture.h"

namespace engine {

ImageFile::ImageFile(std::string path, const Resources& resources) : m_path(std::move(path)), m_resources(resources) {}

// A decode still running keeps its own share of the result and frees it.
ImageFile::~ImageFile() = default;

Texture* ImageFile::Get()
{
    if (m_decode)
        TakeDecoded();
    if (!m_loadTried) {
        m_loadTried = true;
        m_file = m_resources.Resolve(m_path);
        m_found = !m_file.empty();
        if (m_found)
            m_texture = Texture::Load(m_file);
        AllowRelease();
    }
    return m_texture.get();
}

void ImageFile::Prefetch()
{
    TaskPool* workers = m_resources.Workers();
    if (!workers || m_loadTried)
        return;
    m_loadTried = true;
    m_file = m_resources.Resolve(m_path);
    m_found = !m_file.empty();
    if (!m_found)
        return;
    auto decode = std::make_shared<Decoded>();
    m_decode = decode;
    m_decodeDone = workers->Submit([decode, file = m_file] {
        decode->texture = Texture::Decode(file, decode->error);
    });
}

void ImageFile::TakeDecoded()
{
    m_decodeDone.Wait();
    m_texture = std::move(m_decode->texture);
    if (!m_texture)
        Log::Warning("image load failed: " + m_file + " (" + m_decode->error + ")");
    AllowRelease();
    m_decode.reset();
    m_decodeDone = {};
}

// The art of the packages is drawn; the masks that pieces are cut with are
// read, and never drawn, so a window never frees their pixels.
void ImageFile::AllowRelease()
{
    if (m_texture)
        m_texture->AllowPixelRelease();
}

void ImageFile::Unload()
{
    m_decode.reset();
    m_decodeDone = {};
    m_texture.reset();
    m_loadTried = false;
}

} // namespace engine
