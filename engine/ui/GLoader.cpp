/*
 * Draws one picture from either of two sources: a package item found by address, or a texture that
 * someone else owns. Setting one source drops the other, and GetTexture asks the item first.
 * Nothing about the placement is cached: Draw calls ContentRect each time, so a new size, fill or
 * alignment takes effect with the next draw.
 */
#include "engine/ui/GLoader.h"

#include "engine/res/Texture.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/GRoot.h"
#include "engine/ui/PackageItem.h"
#include "engine/ui/UIPackage.h"

#include <algorithm>

namespace engine {

namespace {

// On the root and not hidden there: drawn on the next frame.
bool ShownOnRoot(const GObject& object)
{
    // The loop checks the objects that have a parent; the topmost one is left for the return,
    // where it must be shown and be a GRoot. A tree not yet added to a root therefore fails.
    const GObject* at = &object;
    for (; at->Parent(); at = at->Parent()) {
        if (!at->IsShown())
            return false;
    }
    return at->IsShown() && dynamic_cast<const GRoot*>(at);
}

} // namespace

GLoader::GLoader() = default;
GLoader::~GLoader() = default;

void GLoader::SetURL(std::string url)
{
    // With a texture set the address is empty, so clearing with an empty address must still get
    // past this test to drop the texture.
    if (url == m_url && !m_texture)
        return;
    m_url = std::move(url);
    m_texture = nullptr;
    m_item = m_url.empty() ? nullptr : UIPackage::GetItemByURL(m_url);
    if (m_item && ShownOnRoot(*this))
        m_item->PrefetchTexture();
    MarkDirty();
}

void GLoader::SetTexture(Texture* texture)
{
    m_url.clear();
    m_item.reset();
    m_texture = texture;
    MarkDirty();
}

Texture* GLoader::GetTexture() const { return m_item ? m_item->GetTexture() : m_texture; }

void GLoader::SetFill(LoaderFill fill)
{
    if (fill == m_fill)
        return;
    m_fill = fill;
    MarkDirty();
}

void GLoader::SetAlign(TextAlign align, TextVAlign vAlign)
{
    m_align = align;
    m_vAlign = vAlign;
    MarkDirty();
}

void GLoader::SetColor(Color color)
{
    if (color == m_color)
        return;
    m_color = color;
    MarkDirty();
}

RectF GLoader::ContentRect() const
{
    Texture* texture = GetTexture();
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0)
        return {};
    const float tw = static_cast<float>(texture->Width());
    const float th = static_cast<float>(texture->Height());
    float w = tw;
    float h = th;
    switch (m_fill) {
    case LoaderFill::None: break;
    case LoaderFill::Fill:
        w = Width();
        h = Height();
        break;
    case LoaderFill::Fit:
    case LoaderFill::Cover: {
        const float sx = Width() / tw;
        const float sy = Height() / th;
        // A 200x100 picture in a 100x100 box gives sx 0.5 and sy 1: Fit takes 0.5 (100x50), Cover
        // takes 1 (200x100).
        const float s = m_fill == LoaderFill::Fit ? std::min(sx, sy) : std::max(sx, sy);
        w = tw * s;
        h = th * s;
        break;
    }
    }
    float x = 0.0f;
    // A picture wider than the box gets a negative x: 200 centred in 100 starts at -50.
    if (m_align == TextAlign::Center)
        x = (Width() - w) * 0.5f;
    else if (m_align == TextAlign::Right)
        x = Width() - w;
    float y = 0.0f;
    if (m_vAlign == TextVAlign::Middle)
        y = (Height() - h) * 0.5f;
    else if (m_vAlign == TextVAlign::Bottom)
        y = Height() - h;
    return { x, y, w, h };
}

void GLoader::Draw(const DrawContext& context)
{
    Texture* texture = GetTexture();
    if (!texture)
        return;
    const RectF content = ContentRect();
    DrawContext clipped = context;
    if (m_fill == LoaderFill::Cover)
        clipped.ClipTo({ 0.0f, 0.0f, Width(), Height() });
    const int* nine = m_item && m_item->HasNine() && m_fill == LoaderFill::Fill ? m_item->Nine() : nullptr;
    clipped.AddImage(texture, content, {}, nine, m_color, false, false);
}

} // namespace engine
