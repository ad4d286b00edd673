/*
 * Gives an image a name within its package and passes texture calls on to the shared ImageFile.
 */
#include "engine/ui/PackageItem.h"

#include "engine/core/Log.h"
#include "engine/res/ImageFile.h"
#include "engine/res/Resources.h"

namespace engine {

// m_image is made from m_file, since the parameter has been moved from, so m_file must stay
// declared before it.
PackageItem::PackageItem(std::string packageName, std::string name, std::string file, Resources& resources)
    : m_packageName(std::move(packageName)), m_name(std::move(name)), m_file(std::move(file)), m_image(resources.Image(m_file))
{
}

PackageItem::~PackageItem() = default;

std::string PackageItem::URL() const { return "ui://" + m_packageName + "/" + m_name; }

void PackageItem::SetNine(int left, int top, int right, int bottom)
{
    m_nine[0] = left;
    m_nine[1] = top;
    m_nine[2] = right;
    m_nine[3] = bottom;
    // One positive border is enough: 0, 12, 0, 0 counts.
    m_hasNine = left > 0 || top > 0 || right > 0 || bottom > 0;
}

Texture* PackageItem::GetTexture()
{
    Texture* texture = m_image->Get();
    if (!m_loadTried) {
        // Set once and not cleared by UnloadTexture, so later loads do not repeat the warning.
        m_loadTried = true;
        if (!m_image->Found())
            Log::Warning("UI image not found: " + m_file + " (" + URL() + ")");
    }
    return texture;
}

void PackageItem::PrefetchTexture() { m_image->Prefetch(); }

void PackageItem::UnloadTexture() { m_image->Unload(); }

bool PackageItem::TextureLoaded() const { return m_image->Loaded(); }

bool PackageItem::TextureDecoding() const { return m_image->Decoding(); }

} // namespace engine
