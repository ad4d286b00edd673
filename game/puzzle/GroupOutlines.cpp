/*
 * Makes two outline textures from one group mask, each on its first request, and hands out
 * borrowed pointers to the copies it keeps.
 */
#include "game/puzzle/GroupOutlines.h"

#include "engine/res/Texture.h"
#include "engine/ui/PackageItem.h"
#include "game/puzzle/PieceOutline.h"

GroupOutlines::GroupOutlines(std::shared_ptr<engine::PackageItem> mask) : m_mask(std::move(mask)) {}

GroupOutlines::~GroupOutlines() = default;

template <class Make>
std::unique_ptr<engine::Texture> GroupOutlines::FromMask(Make make)
{
    if (!m_mask)
        return nullptr;
    // Must be read before GetTexture, which may load the mask; a mask already loaded stays loaded.
    const bool wasLoaded = m_mask->TextureLoaded();
    engine::Texture* pixels = m_mask->GetTexture();
    std::unique_ptr<engine::Texture> made = pixels ? make(*pixels) : nullptr;
    if (!wasLoaded)
        m_mask->UnloadTexture();
    return made;
}

engine::Texture* GroupOutlines::FocusRing()
{
    // A failed make leaves this null, so the next call tries again.
    if (!m_focusRing)
        m_focusRing = FromMask(&PieceOutline::MakeFocusRing);
    return m_focusRing.get();
}

engine::Texture* GroupOutlines::ContrastLine()
{
    if (!m_contrastLine)
        m_contrastLine = FromMask(&PieceOutline::MakeContrastLine);
    return m_contrastLine.get();
}
