/*
 * Turns styled text into a texture. Render lays the spans out in design units, has Arrange place
 * the runs in pixels, then lets Paint blend each run's image onto the texture, outlines first.
 * Measure takes the same path but stops after Arrange. Run images come from RunImageFor, which
 * renders one only when m_runs does not hold it. A Block points into the layout it was arranged
 * from, so the two must be kept together until painting ends.
 */
#include "engine/text/FontTextRasterizer.h"

#include "engine/res/Texture.h"
#include "engine/text/Utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int ToPixels(float units, float pixelsPerUnit) { return static_cast<int>(std::lround(units * pixelsPerUnit)); }

// The share of the free space that goes before the text: with 100 pixels free, Center shifts it by
// 50 and Right by 100.
float AlignFactor(TextAlign align)
{
    return align == TextAlign::Center ? 0.5f : align == TextAlign::Right ? 1.0f : 0.0f;
}

float AlignFactor(TextVAlign align)
{
    return align == TextVAlign::Middle ? 0.5f : align == TextVAlign::Bottom ? 1.0f : 0.0f;
}

// Lines of a right-to-left paragraph start at the right: "left" means the
// start of the line there.
TextAlign LineAlign(TextAlign align, bool rightToLeft)
{
    // Only Left flips; Right stays right, so both put a right-to-left line at the right edge.
    return rightToLeft && align == TextAlign::Left ? TextAlign::Right : align;
}

// Rows a run's image reaches above the font's ascent (tall stacked marks
// make SDL_ttf grow the image upwards).
int RowsAboveAscent(TTF_Font* font, const std::string& text, int imageHeight, int expectedHeight)
{
    if (imageHeight <= expectedHeight)
        return 0;
    int highest = 0;
    for (char32_t code : DecodeUtf8(text)) {
        int minX, maxX, minY, maxY, advance;
        if (TTF_GlyphMetrics32(font, code, &minX, &maxX, &minY, &maxY, &advance) == 0)
            highest = std::max(highest, maxY);
    }
    // The image's growth caps the result: with ascent 20, a highest mark at 26 and 4 extra rows,
    // the answer is 4, not 6. Growth below the baseline alone gives 0.
    return std::clamp(highest - TTF_FontAscent(font), 0, imageHeight - expectedHeight);
}

// Non-premultiplied "over": the run's pixels onto the image.
void Composite(SDL_Surface* source, SDL_Surface* target, int left, int top)
{
    // Starting at -top skips source rows above the target: with top -3, source row 3 lands on
    // target row 0. Columns are clipped the same way.
    for (int y = std::max(0, -top); y < source->h && top + y < target->h; ++y) {
        const auto* src = static_cast<const std::uint8_t*>(source->pixels) + y * source->pitch;
        auto* dst = static_cast<std::uint8_t*>(target->pixels) + (top + y) * target->pitch;
        for (int x = std::max(0, -left); x < source->w && left + x < target->w; ++x) {
            const std::uint8_t* s = src + x * 4;
            std::uint8_t* d = dst + (left + x) * 4;
            int sa = s[3];
            // This also keeps outA above zero, so the division below is defined even on a
            // transparent target.
            if (sa == 0)
                continue;
            int da = d[3];
            // Half-covering white (alpha 128) over opaque black gives outA 65025, so the colour
            // becomes 128 and the alpha 255. Over a transparent target the source colour comes
            // through unchanged.
            int outA = sa * 255 + da * (255 - sa); // scaled by 255
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<std::uint8_t>((s[c] * sa * 255 + d[c] * da * (255 - sa)) / outA);
            d[3] = static_cast<std::uint8_t>(outA / 255);
        }
    }
}

// Transparent pixels take the text's colour, so scaling the image does not
// pull dark fringes into the glyph edges.
void FillTransparent(Texture& image, Color color)
{
    SDL_Surface* surface = image.Surface();
    for (int y = 0; y < surface->h; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            row[x * 4] = color.r, row[x * 4 + 1] = color.g, row[x * 4 + 2] = color.b, row[x * 4 + 3] = 0;
        }
    }
}

} // namespace

// Members are built in the order the class declares them, so m_library and m_fonts must stay
// declared before m_layout, which receives both.
FontTextRasterizer::FontTextRasterizer(TaskPool* workers, std::string_view firstLanguage)
    : m_library(workers, firstLanguage), m_layout(m_library, m_fonts)
{
}

FontTextRasterizer::~FontTextRasterizer() = default;

RasterizedText FontTextRasterizer::Render(const std::vector<TextSpan>& spans, const TextStyle& style, float maxWidth,
                                          float pixelsPerUnit)
{
    // The density divides the block's size below, so zero or less falls back to one pixel per
    // unit.
    if (pixelsPerUnit <= 0.0f)
        pixelsPerUnit = 1.0f;
    m_fonts.Trim();
    // The density is not passed here, so line breaks do not depend on it.
    TextLayout::Result layout = m_layout.Build(spans, style, maxWidth);
    RasterizedText result;
    result.missingGlyphs = layout.missingGlyphs;
    if (layout.missingGlyphs)
        ++m_missingGlyphTexts;
    Block block = Arrange(layout, style, maxWidth, pixelsPerUnit);
    if (block.runs.empty() && style.boxHeight <= 0.0f)
        return result;
    // Whole pixels go back to design units: 45 pixels at 1.5 per unit make 30.
    result.size = { block.width / pixelsPerUnit, block.height / pixelsPerUnit };
    result.texture = Texture::Create(block.width, block.height);
    if (!result.texture)
        return result;
    // This overwrites every pixel, so it must come before both passes.
    FillTransparent(*result.texture, spans.empty() ? Color {} : spans.front().color);
    // All outlines go down before any fill; otherwise one run's outline could cover its
    // neighbour's letters.
    if (block.outline > 0)
        Paint(*result.texture, block, layout, style, true);
    Paint(*result.texture, block, layout, style, false);
    // A text's image is drawn, never read again (a new text makes a new one).
    result.texture->AllowPixelRelease();
    return result;
}

// Stops after the layout and leaves m_missingGlyphTexts alone, so checking a text does not count
// as drawing it.
bool FontTextRasterizer::LacksGlyphs(const std::vector<TextSpan>& spans, const TextStyle& style)
{
    return m_layout.Build(spans, style, 0.0f).missingGlyphs;
}

Vec2 FontTextRasterizer::Measure(const std::vector<TextSpan>& spans, const TextStyle& style, float maxWidth)
{
    m_fonts.Trim();
    TextLayout::Result layout = m_layout.Build(spans, style, maxWidth);
    // At one pixel per unit the block's pixels are design units. Render rounds at its own density,
    // so its size can differ slightly.
    Block block = Arrange(layout, style, maxWidth, 1.0f);
    if (block.runs.empty() && style.boxHeight <= 0.0f)
        return {};
    return { static_cast<float>(block.width), static_cast<float>(block.height) };
}

// Places every run: lines stack at the fonts' heights, runs of different
// fonts share the line's baseline.
FontTextRasterizer::Block FontTextRasterizer::Arrange(const TextLayout::Result& layout, const TextStyle& style,
                                                      float maxWidth, float pixelsPerUnit)
{
    Block block;
    if (layout.faces.empty())
        return block;
    // Small sizes round to at least one pixel: an outline of 1 at density 0.3 stays 1, while an
    // outline of 0 stays off.
    block.pixelSize = std::max(1, ToPixels(static_cast<float>(style.fontSize), pixelsPerUnit));
    block.outline = style.outlineSize > 0 ? std::max(1, ToPixels(static_cast<float>(style.outlineSize), pixelsPerUnit)) : 0;
    TTF_Font* primary = m_fonts.Get(layout.faces.front(), block.pixelSize);
    if (!primary)
        return block;

    struct LineBox {
        int width = 0, ascent = 0, descent = 0;
    };
    std::vector<LineBox> boxes;
    for (const TextLine& line : layout.lines) {
        // Starting from the primary font gives a line without runs its normal height. SDL_ttf
        // reports descent as negative, hence the sign change.
        LineBox box { 0, TTF_FontAscent(primary), -TTF_FontDescent(primary) };
        for (const TextRun& run : line.runs) {
            if (TTF_Font* font = m_fonts.Get(layout.faces[run.face], block.pixelSize)) {
                // Ascent and descent grow separately: fonts of 20+5 and 24+4 make a line of 24+5,
                // 29 pixels high.
                box.ascent = std::max(box.ascent, TTF_FontAscent(font));
                box.descent = std::max(box.descent, -TTF_FontDescent(font));
            }
            box.width += m_layout.RunWidth(layout.faces[run.face], block.pixelSize, run);
        }
        boxes.push_back(box);
    }

    int spacing = ToPixels(static_cast<float>(style.lineSpacing), pixelsPerUnit);
    int contentWidth = 0, contentHeight = 0;
    for (const LineBox& box : boxes) {
        contentWidth = std::max(contentWidth, box.width);
        contentHeight += box.ascent + box.descent;
    }
    // Spacing goes between lines only, so three lines get two gaps.
    contentHeight += spacing * (static_cast<int>(boxes.size()) - 1);
    contentWidth += 2 * block.outline;
    contentHeight += 2 * block.outline;
    block.width = contentWidth;
    block.height = contentHeight;
    // The box is a minimum: text larger than it enlarges the image instead of being cut off.
    if (style.boxHeight > 0.0f) {
        if (maxWidth > 0.0f)
            block.width = std::max(block.width, ToPixels(maxWidth, pixelsPerUnit));
        block.height = std::max(block.height, ToPixels(style.boxHeight, pixelsPerUnit));
    }

    int top = static_cast<int>(std::lround((block.height - contentHeight) * AlignFactor(style.vAlign))) + block.outline;
    for (size_t l = 0; l < layout.lines.size(); ++l) {
        const TextLine& line = layout.lines[l];
        const LineBox& box = boxes[l];
        // In a block 200 wide with outline 2, a line of 96 leaves 100 free; centred, it starts at
        // 2 + 50 = 52.
        float free = static_cast<float>(block.width - 2 * block.outline - box.width);
        int x = block.outline + static_cast<int>(std::lround(free * AlignFactor(LineAlign(style.align, line.rightToLeft))));
        for (const TextRun& run : line.runs) {
            // Runs advance rightwards in the order the line holds them, in right-to-left lines
            // too.
            block.runs.push_back({ &run, x, top + box.ascent });
            x += m_layout.RunWidth(layout.faces[run.face], block.pixelSize, run);
        }
        top += box.ascent + box.descent + spacing;
    }
    return block;
}

void FontTextRasterizer::Paint(Texture& image, const Block& block, const TextLayout::Result& layout,
                               const TextStyle& style, bool outlinePass)
{
    for (const PlacedRun& placed : block.runs) {
        const TextRun& run = *placed.run;
        Color color = outlinePass ? style.outlineColor : run.color;
        // The pointer is good only until the next RunImageFor call, whose insertion may evict this
        // image, so it is used at once.
        const RunImage* runImage = RunImageFor(run, layout.faces[run.face], block.pixelSize,
                                               outlinePass ? block.outline : 0, color);
        // With outline 2 and the pen at 52, the outline image starts at 50 and the fill at 52,
        // which centres the letters in their outline.
        if (runImage && runImage->surface)
            Composite(runImage->surface, image.Surface(), placed.x - runImage->originX, placed.baseline - runImage->baseline);
    }
}

const RunImage* FontTextRasterizer::RunImageFor(const TextRun& run, const FontFace& face, int pixelSize, int outline,
                                                Color color)
{
    // Whatever changes the pixels has to be in the key, or a run would be drawn with another's
    // image.
    std::string key = face.Key() + "@" + std::to_string(pixelSize) + "/" + std::to_string(outline)
        + (run.rightToLeft ? "<" : ">") + std::to_string(color.r) + "," + std::to_string(color.g) + ","
        + std::to_string(color.b) + "," + std::to_string(color.a) + "|" + run.text;
    if (const RunImage* cached = m_runs.Find(key))
        return cached;

    TTF_Font* font = m_fonts.Get(face, pixelSize, outline);
    // The font without outline is the one Arrange measured, so its metrics keep both passes on the
    // same baseline.
    TTF_Font* fill = m_fonts.Get(face, pixelSize);
    if (!font || !fill)
        return nullptr;
    TextLayout::PrepareFont(font, run);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, run.text.c_str(), { color.r, color.g, color.b, color.a });
    RunImage image;
    if (rendered) {
        // Composite reads bytes as red, green, blue, alpha, the order RGBA32 has on any platform.
        image.surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
    }
    if (image.surface) {
        // An outlined glyph grows by the outline on every side.
        int expected = TTF_FontHeight(fill) + 2 * outline;
        image.baseline = TTF_FontAscent(fill) + outline + RowsAboveAscent(font, run.text, image.surface->h, expected);
        image.originX = outline;
    }
    // A failed rendering is stored too, with a null surface that Paint skips, so it is not retried
    // while cached.
    return m_runs.Insert(key, image);
}

} // namespace engine
