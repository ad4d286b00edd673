/*
 * Turns coloured spans into lines of runs ready to draw. Build decodes the spans into one list of
 * characters, gives each a font, cuts the list at line feeds and lays out each paragraph by
 * itself. Within a paragraph, direction levels are resolved first, then line ends are chosen from
 * measured widths, and last the runs of each line are put in drawing order. The steps depend on
 * that order: measuring needs the fonts and levels, and reordering needs the finished lines. Font
 * indices point into the result's face list, which may only grow at its end once extra fallbacks
 * are in it.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Bidi.h"
#include "engine/text/CharTraits.h"
#include "engine/text/FontCache.h"
#include "engine/text/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <functional>

namespace engine {

namespace {

// Checked once at the end of Build, so the cache may pass this size during a layout; it is then
// emptied as a whole instead of entry by entry.
constexpr size_t kWidthCacheLimit = 8192;

// The OpenType script of a run, from its first letter.
const char* ScriptOf(const std::string& text, bool rightToLeft)
{
    // The first character that settles the script wins; anything matching no test is skipped, so a
    // leading space or digit does not decide for the letters after it.
    for (char32_t code : DecodeUtf8(text)) {
        if (InRange(code, 0x0590, 0x05FF))
            return "Hebr";
        if (InRange(code, 0x0600, 0x08FF) || InRange(code, 0xFB50, 0xFDFF) || InRange(code, 0xFE70, 0xFEFF))
            return "Arab";
        if (InRange(code, 0x0400, 0x052F))
            return "Cyrl";
        if (InRange(code, 0x1100, 0x11FF) || InRange(code, 0x3130, 0x318F) || InRange(code, 0xAC00, 0xD7AF))
            return "Hang";
        if (InRange(code, 0x3040, 0x309F))
            return "Hira";
        if (InRange(code, 0x30A0, 0x30FF))
            return "Kana";
        // Comes after the kana and Hangul ranges, so those keep their own scripts. The direction
        // test lets CJK characters that are not left-to-right letters pass without deciding.
        if (IsCjk(code) && BidiClassOf(code) == BidiClass::Left)
            return "Hani";
        if (BidiClassOf(code) == BidiClass::Left)
            return "Latn";
    }
    // No letter was found, so only the direction is left to go by; "Zyyy" is the ISO 15924 code
    // for the common script.
    return rightToLeft ? "Arab" : "Zyyy";
}

// Characters that never need a glyph of their own.
bool Dropped(char32_t code) { return (code < 0x20 && code != '\n') || code == 0xFEFF || code == 0x200B; }

// Spaces, punctuation, numbers and marks may stay with the font before them.
bool StaysWithPrevious(char32_t code)
{
    return ClingsToPrevious(code) || IsSpace(code) || BidiClassOf(code) == BidiClass::Neutral
        || BidiClassOf(code) == BidiClass::Digit;
}

// Whether a line fits. Adding up the pieces' widths is close but not exact
// (kerning and rounding between pieces), so near the limit the whole line is
// measured.
bool Fits(int summedWidth, float maxWidth, const std::function<int()>& measureLine)
{
    // With maxWidth 100 the slack is 4: a sum up to 96 fits, a sum above 104 does not, and only
    // between them is the costlier exact measurement made.
    float slack = 2.0f + maxWidth * 0.02f;
    if (summedWidth <= maxWidth - slack)
        return true;
    if (summedWidth > maxWidth + slack)
        return false;
    return measureLine() <= maxWidth;
}

} // namespace

TextLayout::Result TextLayout::Build(const std::vector<TextSpan>& spans, const TextStyle& style, float maxWidth)
{
    Result result;
    // Starts with the first part of the font chain; AssignFaces loads the rest only when a
    // character needs it.
    result.faces = m_library.FirstFaces(style.language, style.bold);
    std::vector<Char> chars = Decode(spans);
    AssignFaces(chars, result, style);

    std::vector<Char> paragraph;
    for (const Char& c : chars) {
        if (c.code == '\n') {
            LayParagraph(paragraph, spans, style, maxWidth, result);
            paragraph.clear();
        } else {
            paragraph.push_back(c);
        }
    }
    // The text after the last line feed is a paragraph too, even when empty: "a\n" gives two lines
    // and an empty text gives one line without runs.
    LayParagraph(paragraph, spans, style, maxWidth, result);
    if (m_widths.size() > kWidthCacheLimit)
        m_widths.clear();
    return result;
}

std::vector<TextLayout::Char> TextLayout::Decode(const std::vector<TextSpan>& spans)
{
    std::vector<Char> chars;
    for (size_t s = 0; s < spans.size(); ++s) {
        for (char32_t code : DecodeUtf8(spans[s].text)) {
            // Must come before the Dropped test, which would otherwise remove the tab as a control
            // character. A carriage return is removed there, so "\r\n" acts as a single line feed.
            if (code == '\t')
                code = ' ';
            if (!Dropped(code))
                chars.push_back({ code, static_cast<int>(s), 0 });
        }
    }
    return chars;
}

bool TextLayout::FaceHas(const Result& result, int face, const TextStyle& style, char32_t code)
{
    // The font is looked up at the design size, the same size RangeWidth measures with. A null
    // font counts as having no glyphs, so the search moves on to the next face.
    TTF_Font* font = m_fonts.Get(result.faces[face], style.fontSize);
    return font && TTF_GlyphIsProvided32(font, code);
}

int TextLayout::FirstFaceWith(const Result& result, const TextStyle& style, char32_t code)
{
    for (int f = 0; f < static_cast<int>(result.faces.size()); ++f)
        if (FaceHas(result, f, style, code))
            return f;
    return -1;
}

void TextLayout::AssignFaces(std::vector<Char>& chars, Result& result, const TextStyle& style)
{
    int previous = -1;
    bool wholeChain = false;
    for (Char& c : chars) {
        // Line feeds keep the face 0 that Decode gave them, so the erase at the end spares them
        // for Build to split on. Forgetting the previous font lets each paragraph start its search
        // afresh.
        if (c.code == '\n') {
            previous = -1;
            continue;
        }
        if (previous >= 0 && StaysWithPrevious(c.code) && FaceHas(result, previous, style, c.code)) {
            c.face = previous;
            continue;
        }
        c.face = FirstFaceWith(result, style, c.code);
        if (c.face < 0 && !wholeChain) {
            // The faces so far are the start of the whole chain (no extra
            // faces yet), so the indices already given stay valid.
            wholeChain = true;
            result.faces = m_library.Faces(style.language, style.bold);
            c.face = FirstFaceWith(result, style, c.code);
        }
        if (c.face < 0) {
            if (std::optional<FontFace> extra = m_library.FaceWith(c.code, style.bold)) {
                // The face is added first because FaceHas looks it up by index, and taken off
                // again if it lacks the glyph. A face that stays is found by FirstFaceWith for
                // later characters.
                result.faces.push_back(*extra);
                if (FaceHas(result, static_cast<int>(result.faces.size()) - 1, style, c.code))
                    c.face = static_cast<int>(result.faces.size()) - 1;
                else
                    result.faces.pop_back();
            }
        }
        if (c.face < 0) {
            // Better a gap than a box; joiners and selectors need no glyph anyway.
            if (!ClingsToPrevious(c.code))
                result.missingGlyphs = true;
            continue;
        }
        previous = c.face;
    }
    // From here on every character has a valid face index, which RangeWidth relies on when it
    // indexes the face list without a check.
    chars.erase(std::remove_if(chars.begin(), chars.end(), [](const Char& c) { return c.face < 0; }), chars.end());
}

void TextLayout::LayParagraph(const std::vector<Char>& chars, const std::vector<TextSpan>& spans,
                              const TextStyle& style, float maxWidth, Result& result)
{
    std::vector<char32_t> codes;
    codes.reserve(chars.size());
    for (const Char& c : chars)
        codes.push_back(c.code);
    bool rightToLeft = IsRightToLeftParagraph(codes, FontLibrary::FontsForLanguage(style.language).rightToLeft);
    // Levels are resolved over the whole paragraph before it is broken, because the direction of a
    // neutral character can depend on text that ends up on another line.
    std::vector<std::uint8_t> levels = ResolveBidiLevels(codes, rightToLeft);

    size_t begin = 0;
    for (size_t end : LineEnds(chars, levels, maxWidth, result, style)) {
        // Spaces at the end of a line are left out of its runs. The next line still starts at the
        // untrimmed end, so they do not reappear there.
        size_t trimmed = end;
        while (trimmed > begin && IsSpace(chars[trimmed - 1].code))
            --trimmed;
        TextLine line;
        line.rightToLeft = rightToLeft;
        std::vector<TextRun> runs = MakeRuns(chars, levels, begin, trimmed, &spans);
        std::vector<std::uint8_t> runLevels;
        // Finds each run's level from its first character. Counting the code points in the run's
        // text gives the step to the next run, since MakeRuns encodes one code point for each
        // character.
        for (size_t i = begin, r = 0; r < runs.size(); ++r) {
            runLevels.push_back(levels[i]);
            i += DecodeUtf8(runs[r].text).size();
        }
        for (int index : VisualOrder(runLevels))
            line.runs.push_back(std::move(runs[index]));
        result.lines.push_back(std::move(line));
        begin = end;
    }
}

// Greedy filling: a line takes whole pieces (a word with its trailing
// spaces, or one CJK character) while they fit; a piece wider than the whole
// line is cut between its characters.
std::vector<size_t> TextLayout::LineEnds(const std::vector<Char>& chars, const std::vector<std::uint8_t>& levels,
                                         float maxWidth, const Result& result, const TextStyle& style)
{
    // An empty paragraph still answers one end, 0, so LayParagraph produces one blank line for it.
    if (maxWidth <= 0.0f || chars.empty())
        return { chars.size() };
    struct Piece {
        size_t begin, end;
        // False for the parts of a piece already cut, so they are not cut a second time.
        bool cuttable;
    };
    std::vector<Piece> pieces;
    size_t start = 0;
    // The extra turn at i == chars.size() closes the last piece; that test comes first so that
    // chars[i] is not read past the end.
    for (size_t i = 1; i <= chars.size(); ++i) {
        if (i == chars.size() || CanBreakBetween(chars[i - 1].code, chars[i].code)) {
            pieces.push_back({ start, i, true });
            start = i;
        }
    }

    std::vector<size_t> ends;
    size_t lineStart = 0;
    int lineWidth = 0;
    for (size_t p = 0; p < pieces.size();) {
        Piece piece = pieces[p];
        size_t trimmed = piece.end;
        while (trimmed > piece.begin && IsSpace(chars[trimmed - 1].code))
            --trimmed;
        // Only the visible part must fit; trailing spaces may hang over the edge because
        // LayParagraph trims them.
        int visible = RangeWidth(chars, levels, piece.begin, trimmed, result, style);
        // The spaces after a word measured on their own (the same few every
        // time): the running width is checked exactly near the edge anyway.
        int full = trimmed == piece.end ? visible : visible + RangeWidth(chars, levels, trimmed, piece.end, result, style);
        // Cutting waits until the piece stands at the start of a line. The parts replace it at the
        // same index, so the next turn begins with the first part; characters that cling stay with
        // the one before them.
        if (piece.begin == lineStart && visible > maxWidth && piece.cuttable && trimmed - piece.begin > 1) {
            std::vector<Piece> cut;
            size_t from = piece.begin;
            for (size_t i = piece.begin + 1; i <= piece.end; ++i) {
                if (i == piece.end || !ClingsToPrevious(chars[i].code)) {
                    cut.push_back({ from, i, false });
                    from = i;
                }
            }
            pieces.erase(pieces.begin() + p);
            pieces.insert(pieces.begin() + p, cut.begin(), cut.end());
            continue;
        }
        // The first piece of a line is taken even when too wide, which guarantees progress. Take
        // maxWidth 100 and three words 40 wide, each followed by a space of 5: the first makes the
        // width 45, the second is tested at 85 and makes it 90, and the third is tested at 130 and
        // refused.
        if (piece.begin == lineStart || Fits(lineWidth + visible, maxWidth, [&] {
                return RangeWidth(chars, levels, lineStart, trimmed, result, style);
            })) {
            lineWidth += full;
            ++p;
            continue;
        }
        // p is not advanced, so the refused piece is tried again as the first of the new line,
        // where it can also be cut.
        ends.push_back(piece.begin);
        lineStart = piece.begin;
        lineWidth = 0;
    }
    ends.push_back(chars.size());
    return ends;
}

int TextLayout::RangeWidth(const std::vector<Char>& chars, const std::vector<std::uint8_t>& levels, size_t begin,
                           size_t end, const Result& result, const TextStyle& style)
{
    int width = 0;
    // Passing no spans keeps colour changes from splitting runs, so colouring part of a word does
    // not alter where lines break.
    for (const TextRun& run : MakeRuns(chars, levels, begin, end, nullptr))
        width += RunWidth(result.faces[run.face], style.fontSize, run);
    return width;
}

// Runs in reading order: a new one starts wherever the font, the direction
// or (when spans are given) the colour changes.
std::vector<TextRun> TextLayout::MakeRuns(const std::vector<Char>& chars, const std::vector<std::uint8_t>& levels,
                                          size_t begin, size_t end, const std::vector<TextSpan>* spans)
{
    std::vector<TextRun> runs;
    for (size_t i = begin; i < end; ++i) {
        const Char& c = chars[i];
        bool rightToLeft = (levels[i] & 1) != 0;
        Color color = spans ? (*spans)[c.span].color : Color {};
        // The check for an empty list comes first, so levels[i - 1] is read only once i is past
        // begin. Levels are compared as well as directions: 0 and 2 both read left to right, yet
        // need separate runs to be reordered.
        bool same = !runs.empty() && runs.back().face == c.face && runs.back().rightToLeft == rightToLeft
            && runs.back().color == color && levels[i] == levels[i - 1];
        if (!same)
            runs.push_back({ std::string(), c.face, rightToLeft, color });
        AppendUtf8(runs.back().text, c.code);
    }
    return runs;
}

int TextLayout::RunWidth(const FontFace& face, int pixelSize, const TextRun& run)
{
    // Direction is part of the key because it changes how the text is shaped; colour is not, as it
    // has no effect on width.
    std::string key = face.Key() + "@" + std::to_string(pixelSize) + (run.rightToLeft ? "<" : ">") + run.text;
    auto it = m_widths.find(key);
    if (it != m_widths.end())
        return it->second;
    TTF_Font* font = m_fonts.Get(face, pixelSize);
    int width = 0, height = 0;
    // Without a font the width stays 0, and that is cached like any other. Direction and script
    // must be set before measuring, because the font still holds those of the run it last served.
    if (font) {
        PrepareFont(font, run);
        TTF_SizeUTF8(font, run.text.c_str(), &width, &height);
    }
    m_widths[key] = width;
    return width;
}

void TextLayout::PrepareFont(TTF_Font* font, const TextRun& run)
{
    TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, ScriptOf(run.text, run.rightToLeft));
}

} // namespace engine
