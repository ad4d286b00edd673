/*
 * Opens fonts on request and keeps them under a key of face, size and outline, reading them from
 * font files mapped into memory. Get looks up the key, and on a miss takes the mapping from
 * FileBytes and opens the font on top of it. Fonts read from their mapping for as long as they are
 * open, so they must be closed before it goes; Trim closes fonts but leaves the mappings for the
 * next Get.
 */
#include "engine/text/FontCache.h"

#include "engine/core/Log.h"

#include <SDL_ttf.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // The order is fixed: fonts close first, then the memory they read from is unmapped, then
    // SDL_ttf shuts down.
    Trim(0);
    for (auto& [file, mapped] : m_files)
        if (mapped.data)
            munmap(mapped.data, mapped.size);
    if (m_ready)
        TTF_Quit();
}

TTF_Font* FontCache::Get(const FontFace& face, int pixelSize, int outline)
{
    if (!m_ready)
        return nullptr;
    pixelSize = std::max(1, pixelSize);
    // A 24 pixel font with an outline of 2 ends in "@24/2". Sizes below 1 were raised above, so
    // they share the entry for 1.
    std::string key = face.Key() + "@" + std::to_string(pixelSize) + "/" + std::to_string(outline);
    auto it = m_fonts.find(key);
    if (it != m_fonts.end())
        return it->second;

    const MappedFile& bytes = FileBytes(face.file);
    // The 1 makes SDL_ttf close the stream along with the font; the mapped memory stays ours. A
    // file that could not be mapped is opened by its path instead.
    TTF_Font* font = bytes.data ? TTF_OpenFontIndexRW(SDL_RWFromConstMem(bytes.data, static_cast<int>(bytes.size)), 1,
                                                      pixelSize, face.index)
                                : TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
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
    // A failure is stored as null too, so it is not retried or logged again until Trim empties the
    // map.
    m_fonts[key] = font;
    return font;
}

const FontCache::MappedFile& FontCache::FileBytes(const std::string& file)
{
    auto it = m_files.find(file);
    if (it != m_files.end())
        return it->second;
    MappedFile mapped;
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    // An empty file is left out because mmap refuses a length of 0.
    if (fd >= 0 && fstat(fd, &info) == 0 && info.st_size > 0) {
        void* data = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (data != MAP_FAILED)
            mapped = { data, static_cast<size_t>(info.st_size) };
    }
    if (fd >= 0)
        close(fd); // the mapping stays valid without it
    // Failed mappings are stored as well. The returned reference survives later insertions, as
    // std::map does not move its entries.
    return m_files.emplace(file, mapped).first->second;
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
