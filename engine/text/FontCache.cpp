#include "engine/text/FontCache.h"

#include "engine/core/Log.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace engine {

FontCache::FontCache()
{
    m_ready = TTF_Init() == 0;
    if (!m_ready)
        Log::Error(std::string("font: SDL_ttf did not start: ") + TTF_GetError());
}

FontCache::~FontCache()
{
    Trim(0);
    if (m_ready)
        TTF_Quit();
}

TTF_Font* FontCache::Get(const FontFace& face, int pixelSize, int outline)
{
    if (!m_ready)
        return nullptr;
    pixelSize = std::max(1, pixelSize);
    std::string key = face.Key() + "@" + std::to_string(pixelSize) + "/" + std::to_string(outline);
    auto it = m_fonts.find(key);
    if (it != m_fonts.end())
        return it->second;

    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    if (!font) {
        Log::Warning("font: cannot open " + face.file + " (" + TTF_GetError() + ")");
    } else {
        // Light hinting keeps widths close from one size to the next, so text
        // laid out at the design size fits when drawn at the window's size.
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (face.syntheticBold)
            TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        if (outline > 0)
            TTF_SetFontOutline(font, outline);
    }
    m_fonts[key] = font;
    return font;
}

void FontCache::Trim(size_t limit)
{
    if (m_fonts.size() <= limit)
        return;
    for (auto& [key, font] : m_fonts)
        if (font)
            TTF_CloseFont(font);
    m_fonts.clear();
}

} // namespace engine
