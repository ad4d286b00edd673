#pragma once
// FontCache: open SDL_ttf fonts by face, pixel size and outline width. It
// holds SDL_ttf open while it lives (TTF_Init and TTF_Quit are counted by
// SDL_ttf, so several caches in one process are fine). Each font file is
// mapped into memory once and every size is opened from there: FreeType reads
// a font in many small pieces, and from a file each piece costs a seek. Mapped,
// only the parts read take memory (a CJK font is 5 MB, a text uses a little).

#include "engine/text/FontLibrary.h"

#include <map>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    bool Ready() const { return m_ready; }

    // The font of `face` at `pixelSize` (its em size in pixels), drawn with an
    // outline of `outline` pixels; null (logged once) when it cannot be opened.
    TTF_Font* Get(const FontFace& face, int pixelSize, int outline = 0);

    // Closes every font once more than `limit` are open, so resizing a window
    // through many sizes does not pile them up. Call it between layouts only:
    // it invalidates every pointer Get returned.
    void Trim(size_t limit = 64);

private:
    struct MappedFile {
        void* data = nullptr; // null when the file cannot be mapped
        size_t size = 0;
    };

    // The bytes of `file`, mapped on first use; null data when it cannot be.
    const MappedFile& FileBytes(const std::string& file);

    bool m_ready = false;
    std::map<std::string, MappedFile> m_files; // outlives every font opened from it
    std::map<std::string, TTF_Font*> m_fonts;
};

} // namespace engine
