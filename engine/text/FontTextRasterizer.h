#pragma once
// FontTextRasterizer: the TextRasterizer of the game, on SDL_ttf (FreeType
// and HarfBuzz) with the fonts fontconfig finds. Text is laid out at the
// design size and drawn at the window's pixel density; rendered runs are
// cached, so drawing the same text again is cheap.
//
// Given a worker pool, the font library loads fontconfig there (see
// FontLibrary), so the first text drawn waits only for what is left of it;
// SDL_ttf itself stays on the main thread, as its FreeType is not shared
// safely between threads.

#include "engine/text/FontCache.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RunCache.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRasterizer.h"

namespace engine {

class FontTextRasterizer : public TextRasterizer {
public:
    // `firstLanguage`: the language the first texts are drawn in, as far as it is known.
    explicit FontTextRasterizer(TaskPool* workers = nullptr, std::string_view firstLanguage = "en");
    ~FontTextRasterizer() override;

    RasterizedText Render(const std::vector<TextSpan>& spans, const TextStyle& style, float maxWidth,
                          float pixelsPerUnit) override;
    Vec2 Measure(const std::vector<TextSpan>& spans, const TextStyle& style, float maxWidth) override;

    FontLibrary& Library() { return m_library; }
    const RunCache& Runs() const { return m_runs; }
    // Texts drawn so far in which some character had no font (drawn as a box).
    int MissingGlyphTexts() const { return m_missingGlyphTexts; }
    // Whether some character of the text has no font in the style's language,
    // found without drawing it (the checks of every text of every window).
    bool LacksGlyphs(const std::vector<TextSpan>& spans, const TextStyle& style);

private:
    struct PlacedRun {
        const TextRun* run = nullptr;
        int x = 0;        // pen start, pixels from the image's left edge
        int baseline = 0; // pixels from the image's top
    };
    struct Block {
        int width = 0;
        int height = 0;
        int pixelSize = 0;
        int outline = 0;
        std::vector<PlacedRun> runs;
    };

    Block Arrange(const TextLayout::Result& layout, const TextStyle& style, float maxWidth, float pixelsPerUnit);
    void Paint(Texture& image, const Block& block, const TextLayout::Result& layout, const TextStyle& style,
               bool outlinePass);
    const RunImage* RunImageFor(const TextRun& run, const FontFace& face, int pixelSize, int outline, Color color);

    FontLibrary m_library;
    FontCache m_fonts;
    TextLayout m_layout;
    RunCache m_runs;
    int m_missingGlyphTexts = 0;
};

} // namespace engine
