/*
 * Shows either a package image or a texture lent by code, never both: setting one source drops the
 * other. Draw asks for the current texture each time and passes it, with tint and flips, to the
 * draw context. Without a texture nothing is drawn.
 */
#include "engine/ui/GImage.h"

#include "engine/res/Texture.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/PackageItem.h"

namespace engine {

GImage::GImage() = default;
GImage::~GImage() = default;

void GImage::SetItem(std::shared_ptr<PackageItem> item, bool fitSize)
{
    m_item = std::move(item);
    m_texture = nullptr;
    if (fitSize) {
        // GetTexture reads m_item, so the new item must be stored first. Without a texture the
        // size stays as it was.
        if (Texture* texture = GetTexture())
            SetSize({ static_cast<float>(texture->Width()), static_cast<float>(texture->Height()) });
    }
    MarkDirty();
}

void GImage::SetTexture(Texture* texture, bool fitSize)
{
    m_item.reset();
    m_texture = texture;
    if (fitSize && texture)
        SetSize({ static_cast<float>(texture->Width()), static_cast<float>(texture->Height()) });
    MarkDirty();
}

Texture* GImage::GetTexture() const { return m_item ? m_item->GetTexture() : m_texture; }

void GImage::SetColor(Color color)
{
    if (color == m_color)
        return;
    m_color = color;
    MarkDirty();
}

void GImage::SetFlip(FlipType flip)
{
    if (flip == m_flip)
        return;
    m_flip = flip;
    MarkDirty();
}

void GImage::Draw(const DrawContext& context)
{
    Texture* texture = GetTexture();
    if (!texture)
        return;
    const bool flipX = m_flip == FlipType::Horizontal || m_flip == FlipType::Both;
    // Both sets the two flags, which DrawContext turns into a half turn without a mirror.
    const bool flipY = m_flip == FlipType::Vertical || m_flip == FlipType::Both;
    // The empty source rectangle means the whole texture. Nine-slice borders come only from a
    // package item.
    context.AddImage(texture, { 0.0f, 0.0f, Width(), Height() }, {}, m_item ? m_item->Nine() : nullptr, m_color,
                     flipX, flipY);
}

} // namespace engine
