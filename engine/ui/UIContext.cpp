/*
 * Holds what one UI shares: resources, tweens, packages, text settings and the keyboard focus.
 * Changes to the text settings raise m_textGeneration, so an older number shows that text was made
 * under other settings.
 */
#include "engine/ui/UIContext.h"

#include "engine/ui/GTextInput.h"
#include "engine/ui/PackageRegistry.h"
#include "engine/ui/TweenManager.h"

namespace engine {

UIContext::UIContext(Resources& resources, TextRasterizer* rasterizer)
    : m_resources(resources), m_rasterizer(rasterizer), m_tweens(std::make_unique<TweenManager>()),
      m_packages(std::make_unique<PackageRegistry>(resources))
{
}

UIContext::~UIContext() = default;

void UIContext::SetRasterizer(TextRasterizer* rasterizer)
{
    m_rasterizer = rasterizer;
    ++m_textGeneration;
}

void UIContext::SetTextLanguage(std::string language)
{
    if (language == m_textLanguage)
        return;
    m_textLanguage = std::move(language);
    ++m_textGeneration;
}

// Null when nothing has the focus or the focused object is gone, since the cast passes null
// through.
GTextInput* UIContext::TextFocus() const { return dynamic_cast<GTextInput*>(m_textFocus.Get()); }

void UIContext::SetTextFocus(GTextInput* input)
{
    GTextInput* before = TextFocus();
    // Switched before Blur, so TextFocus already answers with the new input while the old one
    // reacts.
    m_textFocus = input ? input->WeakRef() : GObjectRef();
    // The input that lost the keyboard drops its caret.
    if (before && before != input)
        before->Blur();
}

} // namespace engine
