#pragma once
// TextLayout: splits styled text into lines of runs. Each character gets the
// first font of the language's chain that has it (marks, spaces and
// punctuation stay with the font before them so runs hold together), each
// paragraph gets its direction, and lines break at spaces or between CJK
// characters to fit the width. Widths are measured at the design size, so a
// text breaks the same way at every window size.

#include "engine/core/Geometry.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextTypes.h"

#include <map>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontCache;

// A piece of one line drawn with one font, in one direction and one colour.
struct TextRun {
    std::string text; // UTF-8, in reading order
    int face = 0;     // index into TextLayout::Result::faces
    bool rightToLeft = false;
    Color color;
};

struct TextLine {
    std::vector<TextRun> runs; // in drawing order, left to right
    bool rightToLeft = false;  // the paragraph's direction
};

class TextLayout {
public:
    struct Result {
        std::vector<FontFace> faces; // the language's chain (as far as it was needed), then any extra fallbacks
        std::vector<TextLine> lines;
        bool missingGlyphs = false;  // some character had no font at all (it is left out)
    };

    TextLayout(FontLibrary& library, FontCache& fonts) : m_library(library), m_fonts(fonts) {}

    // Lines of `spans` wrapped at `maxWidth` design units (0: only at "\n").
    Result Build(const std::vector<TextSpan>& spans, const TextStyle& style, float maxWidth);

    // The width of `run` drawn with `face` at `pixelSize`, in pixels (cached).
    int RunWidth(const FontFace& face, int pixelSize, const TextRun& run);

    // Sets the font's direction and script for `run` (SDL_ttf keeps them per font).
    static void PrepareFont(TTF_Font* font, const TextRun& run);

private:
    struct Char {
        char32_t code = 0;
        int span = 0;
        int face = 0;
    };

    std::vector<Char> Decode(const std::vector<TextSpan>& spans);
    void AssignFaces(std::vector<Char>& chars, Result& result, const TextStyle& style);
    void LayParagraph(const std::vector<Char>& chars, const std::vector<TextSpan>& spans, const TextStyle& style,
                      float maxWidth, Result& result);
    std::vector<size_t> LineEnds(const std::vector<Char>& chars, const std::vector<std::uint8_t>& levels,
                                 float maxWidth, const Result& result, const TextStyle& style);
    int RangeWidth(const std::vector<Char>& chars, const std::vector<std::uint8_t>& levels, size_t begin, size_t end,
                   const Result& result, const TextStyle& style);
    static std::vector<TextRun> MakeRuns(const std::vector<Char>& chars, const std::vector<std::uint8_t>& levels,
                                         size_t begin, size_t end, const std::vector<TextSpan>* spans);
    bool FaceHas(const Result& result, int face, const TextStyle& style, char32_t code);
    // The first of the result's faces that has `code`, or -1.
    int FirstFaceWith(const Result& result, const TextStyle& style, char32_t code);

    FontLibrary& m_library;
    FontCache& m_fonts;
    std::map<std::string, int> m_widths; // measured runs, by font, direction and text
};

} // namespace engine
