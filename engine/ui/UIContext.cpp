#include "engine/ui/UIContext.h"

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

} // namespace engine
